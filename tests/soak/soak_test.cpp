#include "bench/peak_memory.h"
#include "boards/DADAZA1.h"
#include "boards/DADAZA2.h"
#include "boards/cmental1.h"
#include "boards/dadaza3.h"
#include "boards/dadaza3b.h"
#include "boards/dadaza4.h"
#include "boards/dadaza4b.h"
#include "boards/dadaza5.h"
#include "platform/dialog_button.h"
#include "platform/gradient_button.h"
#include "platform/memo.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/ticks.h"
#include "platform/transparent_button.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"
#include "shell/jugadors.h"
#include "shell/menu.h"
#include "shell/muchos_aciertos.h"
#include "tests/support/game_test.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

// Long play: ten thousand exercises over every board, with right and wrong
// digits, both turn modes, every borrowing method and marking mode, rewards
// and new games. The test keeps its own tally of what the children earned,
// worked out from the digits on screen, and the game must agree with it; the
// memory of the process must not grow with the exercises.

namespace {

using test_support::ModalAnswers;

constexpr int soak_exercises = 10'000;
constexpr int warm_exercises = 1'000;
constexpr long allowed_growth_kb = 5 * 1024;
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back on purpose: the counts are checked,
// the memory only in the plain build.
constexpr bool memory_measurable = false;
#else
constexpr bool memory_measurable = true;
#endif

int shown_number(const QLabel *label)
{
    return label->text().toInt();
}

// A number written one digit per label, units first.
int digits_number(const std::vector<QLabel *> &labels)
{
    int number = 0;
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        number = 10 * number + shown_number(*label);
    }
    return number;
}

// What the child works out from the screen: the difference of the two rows,
// or the missing term of the mental board.
using ShownAnswer = std::function<int()>;

// The minuend (upper) or subtrahend row of a column board, units first.
template <typename Board> std::vector<QLabel *> digit_row(const Board *board, bool upper)
{
    std::vector<QLabel *> row{upper ? board->Label_u_f1 : board->Label_u_f2,
                              upper ? board->Label_d_f1 : board->Label_d_f2};
    if constexpr (requires { board->Label_c_f1; }) {
        row.push_back(upper ? board->Label_c_f1 : board->Label_c_f2);
    }
    if constexpr (requires { board->Label_um_f1; }) {
        row.push_back(upper ? board->Label_um_f1 : board->Label_um_f2);
    }
    return row;
}

template <typename Board> ShownAnswer column_difference(const Board *board)
{
    return [board] {
        return digits_number(digit_row(board, true)) - digits_number(digit_row(board, false));
    };
}

template <typename Board> ShownAnswer one_column_difference(const Board *board)
{
    return [board] { return shown_number(board->Label_u_f1) - shown_number(board->Label_u_f2); };
}

int mental_missing_term()
{
    const int minuend = shown_number(Form_cmental1->Label_minuendo);
    const int subtrahend = shown_number(Form_cmental1->Label_sustraendo);
    const int result = shown_number(Form_cmental1->Label_resultado);
    switch (Form_cmental1->missing_term()) {
    case MissingTerm::minuend:
        return subtrahend + result;
    case MissingTerm::subtrahend:
        return minuend - result;
    case MissingTerm::result:
        return minuend - subtrahend;
    }
    return -1;
}

// One board the soak plays: its kind, the results family its answers count
// in, how the child answers (digit by digit, or whole with the check button)
// and what the child reads off it. A new board is one more row.
enum class Answering { by_column, whole };
struct SoakBoard {
    std::int32_t kind;
    ResultsColumn family;
    Answering answering;
    ShownAnswer answer;
};

std::vector<SoakBoard> soak_boards()
{
    return {
        {kind_one_column, col_no_borrow, Answering::whole, one_column_difference(Form_dadaza1)},
        {kind_one_column_borrow, col_borrow, Answering::whole, one_column_difference(Form_dadaza2)},
        {kind_two_columns, col_no_borrow, Answering::by_column, column_difference(Form_dadaza3)},
        {kind_three_columns, col_no_borrow, Answering::by_column, column_difference(Form_dadaza3b)},
        {kind_two_columns_borrow, col_borrow, Answering::by_column,
         column_difference(Form_dadaza4)},
        {kind_three_columns_borrow, col_borrow, Answering::by_column,
         column_difference(Form_dadaza4b)},
        {kind_four_columns_borrow, col_borrow, Answering::by_column,
         column_difference(Form_dadaza5)},
        {kind_mental, col_mental, Answering::whole, mental_missing_term},
    };
}

// What the test itself counts, from what it typed.
struct PlayerTally {
    std::int32_t points = 0;
    std::int32_t hits[results_columns] = {};
    std::int32_t misses[results_columns] = {};
};

struct Tally {
    std::vector<PlayerTally> players;
    int current = 1;
    // Each board's own counters, all players together (3b counts in 3's).
    std::map<const std::int32_t *, std::int32_t> board_hits;
    std::map<const std::int32_t *, std::int32_t> board_misses;
    // Across games: completed exercises that gave the feedback, the rewards
    // they led to, and the mental board's every-second-answer toggle.
    int feedbacks = 0;
    int rewards = 0;
    int wrong_answers = 0;
    bool mental_feedback_next = false;
};

class Soak : public test_support::WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        random_.seed(20'240'209);
        scope_ = std::make_unique<platform::ScopedProgramRandom>(random_);
        // The rewards and the wrong-answer dialogs, answered as a child does.
        answers_ = std::make_unique<ModalAnswers>([this](platform::Form &shown) {
            if (&shown == Form_aviso_error) {
                ++wrong_dialogs_;
                QTest::mouseClick(Form_aviso_error->MTranBtn1, Qt::LeftButton);
            } else if (&shown == Form_Acierto) {
                ++reward_dialogs_;
                QTest::mouseClick(Form_Acierto->MTranBtn1, Qt::LeftButton);
            } else if (&shown == Form_muchos_aciertos) {
                Form_muchos_aciertos->Timer1Timer();
                Form_muchos_aciertos->close();
            } else if (&shown == Form_jugadores) {
                enter_names();
            } else {
                ADD_FAILURE() << "an unexpected window";
                shown.close();
            }
        });
    }

    void TearDown() override
    {
        close_current_board();
        answers_.reset();
        scope_.reset();
        WindowsTest::TearDown();
    }

    // A new game through the menu, its players named in the dialog, and
    // options of its own.
    void new_game()
    {
        // Every size of a group from 1 to 10, one game after another.
        players_in_dialog_ = 1 + (3 * games_) % names_per_showing;
        ++games_;
        // Unsaved results: "No" goes on to the new game.
        if (game_state.results_saved == 0) {
            platform::message_boxes::queue_answer(platform::MessageAnswer::no);
        }
        Form_menu->Iniciarnuevojuego1->trigger();
        ASSERT_EQ(game_state.player_count, players_in_dialog_);
        tally_.players.assign(static_cast<std::size_t>(players_in_dialog_), PlayerTally{});
        tally_.current = 1;
        tally_.board_hits.clear();
        tally_.board_misses.clear();

        QAction *const turns[] = {Form_menu->Cambiodeturnojugadoresautomtico1,
                                  Form_menu->Cambiodeturnojugadoresmanual1};
        QAction *const methods[] = {Form_menu->Modo1sumaralacolumnasiguiente1,
                                    Form_menu->Modo2lumboralsustraendosiguiente1};
        QAction *const markings[] = {Form_menu->Nomarcarnuncacuandomellevo1,
                                     Form_menu->Marcarautomticamentesimellevo,
                                     Form_menu->Marcarmanualmentecuandomellevo};
        turns[choose(2)]->trigger();
        methods[choose(2)]->trigger();
        markings[choose(3)]->trigger();
        board_ = nullptr;
    }

    void enter_names()
    {
        for (int number = 1; number <= players_in_dialog_; ++number) {
            QTest::keyClicks(Form_jugadores->name_boxes()[number - 1],
                             QStringLiteral("Jugador %1").arg(number));
        }
        QTest::mouseClick(Form_jugadores->xpButton2, Qt::LeftButton);
    }

    void switch_board()
    {
        static const std::vector<SoakBoard> boards = soak_boards();
        const SoakBoard &next = boards[choose(boards.size())];
        if (board_ == &next) {
            return;
        }
        close_current_board();
        show_board(next.kind);
        board_ = &next;
        window_ = board_of_kind(next.kind);
        ASSERT_NE(window_, nullptr);
        QApplication::setActiveWindow(window_);
    }

    // One exercise answered to the end, wrong answers on the way now and then.
    void play_exercise()
    {
        const int answer = board_->answer();
        if (board_->answering == Answering::by_column) {
            auto *const board = dynamic_cast<ColumnBoard *>(window_);
            int rest = answer;
            for (int column = 1; column <= board->column_count(); ++column) {
                const int digit = rest % 10;
                rest /= 10;
                while (choose(6) == 0) {
                    type_digit(*board, (digit + 1 + static_cast<int>(choose(9))) % 10);
                    count_miss();
                }
                type_digit(*board, digit);
                count_hit();
            }
            complete_exercise(true);
            return;
        }
        auto *const board = dynamic_cast<AnswerBoard *>(window_);
        const bool one_digit = board_->kind != kind_mental;
        while (choose(5) == 0) {
            const int wrong = one_digit ? (answer + 1 + static_cast<int>(choose(9))) % 10
                                        : (answer + 1 + static_cast<int>(choose(200))) % 1000;
            answer_whole(*board, wrong);
            count_miss();
        }
        bool feedback = true;
        if (board_->kind == kind_mental) {
            feedback = tally_.mental_feedback_next;
            tally_.mental_feedback_next = !tally_.mental_feedback_next;
        }
        answer_whole(*board, answer);
        count_hit();
        complete_exercise(feedback);
    }

    // A digit typed on a column board; refused before its borrow is marked,
    // the child asks for the marks with "&Me llevo..." and types it again.
    void type_digit(ColumnBoard &board, int digit)
    {
        const std::size_t boxes_before = platform::message_boxes::shown().size();
        QTest::keyClicks(board.Memo_res, QString::number(digit));
        if (platform::message_boxes::shown().size() == boxes_before) {
            return;
        }
        auto &borrowing = dynamic_cast<BorrowBoard &>(board);
        ASSERT_EQ(game_state.borrow_marking, mark_manual);
        ASSERT_FALSE(borrowing.Color95Button_ayuda->isHidden());
        QTest::mouseClick(borrowing.Color95Button_ayuda, Qt::LeftButton);
        ++help_presses_;
        QTest::keyClicks(board.Memo_res, QString::number(digit));
        ASSERT_EQ(platform::message_boxes::shown().size(), boxes_before + 1)
            << "refused again after the marks";
    }

    static void answer_whole(AnswerBoard &board, int value)
    {
        QTest::keyClicks(board.Memo_res, QString::number(value));
        QTest::mouseClick(board.Color95Button1, Qt::LeftButton);
    }

    PlayerTally &current_tally()
    {
        return tally_.players[static_cast<std::size_t>(tally_.current - 1)];
    }

    void count_hit()
    {
        current_tally().points += 2;
        ++current_tally().hits[board_->family];
        ++tally_.board_hits[counters().first];
    }

    void count_miss()
    {
        current_tally().points -= 1;
        ++current_tally().misses[board_->family];
        ++tally_.board_misses[counters().second];
        ++tally_.wrong_answers;
    }

    std::pair<const std::int32_t *, const std::int32_t *> counters() const
    {
        const auto *board = dynamic_cast<const BoardForm *>(window_);
        return {board->design().hit_count, board->design().miss_count};
    }

    void complete_exercise(bool feedback)
    {
        if (feedback && ++tally_.feedbacks % hits_per_reward == 0) {
            ++tally_.rewards;
            for (PlayerTally &player : tally_.players) {
                player.points += reward_points;
            }
        }
        if (game_state.turn_change == turn_auto) {
            tally_.current = tally_.current % game_state.player_count + 1;
        }
    }

    // Between exercises under manual turns, a child passes the turn by hand.
    void maybe_pass_turn_by_hand()
    {
        if (game_state.turn_change != turn_manual || game_state.player_count < 2 ||
            choose(3) != 0) {
            return;
        }
        const int players = game_state.player_count;
        if (choose(2) == 0) {
            QTest::mouseClick(Form_menu->Color95Button_jugadorsiguiente, Qt::LeftButton);
            tally_.current = tally_.current % players + 1;
        } else {
            QTest::mouseClick(Form_menu->Color95Button_jugadoranterior, Qt::LeftButton);
            tally_.current = tally_.current == 1 ? players : tally_.current - 1;
        }
        QApplication::setActiveWindow(window_);
    }

    void expect_game_agrees_with_tally(int exercise)
    {
        SCOPED_TRACE("after exercise " + std::to_string(exercise));
        ASSERT_EQ(game_state.player_count, static_cast<int>(tally_.players.size()));
        EXPECT_EQ(game_state.current_player, tally_.current);
        for (int number = 1; number <= game_state.player_count; ++number) {
            const PlayerTally &expected = tally_.players[static_cast<std::size_t>(number - 1)];
            EXPECT_EQ(player_points[number].points, expected.points) << "player " << number;
            for (int column = 0; column < results_columns; ++column) {
                EXPECT_EQ(player_results[number - 1].hits[column], expected.hits[column])
                    << "player " << number << " column " << column;
                EXPECT_EQ(player_results[number - 1].misses[column], expected.misses[column])
                    << "player " << number << " column " << column;
            }
        }
        for (const auto &[counter, hits] : tally_.board_hits) {
            EXPECT_EQ(*counter, hits);
        }
        for (const auto &[counter, misses] : tally_.board_misses) {
            EXPECT_EQ(*counter, misses);
        }
        EXPECT_EQ(reward_dialogs_, tally_.rewards);
        EXPECT_EQ(wrong_dialogs_, tally_.wrong_answers);
    }

    std::size_t choose(std::size_t choices) { return choices_() % choices; }

    // What the game's event loop does between a child's keys: repaints,
    // and the windows let go later.
    static void run_event_loop()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The recordings of the test hooks would grow with the exercises.
    static void forget_recordings()
    {
        platform::sounds::clear();
        platform::waits::clear_requested();
        platform::message_boxes::clear();
    }

    platform::SeededRandom random_;
    std::unique_ptr<platform::ScopedProgramRandom> scope_;
    std::unique_ptr<ModalAnswers> answers_;
    std::mt19937 choices_{7};
    int games_ = 0;
    int players_in_dialog_ = 1;
    const SoakBoard *board_ = nullptr;
    platform::Form *window_ = nullptr;
    Tally tally_;
    int wrong_dialogs_ = 0;
    int reward_dialogs_ = 0;
    int help_presses_ = 0;
};

TEST_F(Soak, TenThousandExercisesKeepEveryCountAndTheMemoryFlat)
{
    new_game();
    long warm_kb = 0;
    for (int exercise = 1; exercise <= soak_exercises; ++exercise) {
        if (board_ == nullptr || choose(8) == 0) {
            switch_board();
        }
        maybe_pass_turn_by_hand();
        play_exercise();
        run_event_loop();
        forget_recordings();
        if (HasFatalFailure()) {
            return;
        }
        if (exercise == warm_exercises) {
            warm_kb = resident_kb();
        }
        if (exercise % 500 == 0 || exercise == soak_exercises) {
            expect_game_agrees_with_tally(exercise);
        }
        if (exercise % 400 == 0) {
            expect_game_agrees_with_tally(exercise);
            new_game();
        }
    }
    const long end_kb = resident_kb();
    std::cout << "soak: " << soak_exercises << " exercises in " << games_ << " games, "
              << tally_.rewards << " rewards, " << tally_.wrong_answers << " wrong answers, "
              << help_presses_ << " borrows marked by hand; resident memory " << warm_kb
              << " kB after " << warm_exercises << ", " << end_kb << " kB after " << soak_exercises
              << std::endl;
    if (memory_measurable) {
        EXPECT_LE(end_kb - warm_kb, allowed_growth_kb);
    }
}

} // namespace
