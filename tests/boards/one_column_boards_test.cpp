/*
 * Checks the two one-column subtraction boards, first their draw functions alone and then the
 * boards as a player uses them. The draw tests feed scripted random values to draw_exercise_1 and
 * draw_exercise_2 and count how many values were used, which shows whether a pair was kept or
 * drawn again. The board tests script the draws, show the board, then type into its box and click
 * its button with simulated Qt events. The script has to be in place first, because showing a
 * board already draws an exercise. Results are read from the form's labels and from global state:
 * the game state, the points and results per player, and the counters per board.
 */
#include "boards/DADAZA1.h"
#include "boards/DADAZA2.h"
#include "platform/gradient_button.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/random.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/boards/board_test.h"
#include "tests/support/game_test.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

using platform::ScopedProgramRandom;
using platform::ScriptedRandom;
using test_support::BoardTest;
using test_support::hit_wave_name;
using test_support::key_wave_name;
using test_support::miss_wave_name;
using test_support::ModalAnswers;
using test_support::WindowsTest;

// Every value a draw of r mod 10 or r mod 20 can see.
std::vector<std::uint32_t> with_fallback(std::vector<std::uint32_t> values,
                                         std::vector<std::uint32_t> fallback)
{
    // The fallback goes last, so it is reached only when the pair under test is rejected. It must
    // itself be an acceptable pair, or the draw would go on past the end of the script.
    values.insert(values.end(), fallback.begin(), fallback.end());
    return values;
}

// Runs through all 100 digit pairs. For m = 3 and s = 7 the script is 33, 17, 9, 4: the first pair
// reads as 3 - 7 and is rejected, so the exercise becomes 9 - 4 after four draws.
TEST(BoardOneDraw, KeepsExactlyThePairsWhoseSubtrahendIsNotLarger)
{
    int kept = 0;
    for (std::uint32_t m = 0; m < 10; ++m) {
        for (std::uint32_t s = 0; s < 10; ++s) {
            // Large values too: only r mod 10 counts.
            ScriptedRandom random(with_fallback({m + 30, s + 10}, {9, 4}));
            const OneColumnExercise e = draw_exercise_1(random);
            if (s <= m) {
                ++kept;
                EXPECT_EQ(random.drawn(), 2u) << m << " - " << s;
                EXPECT_EQ(e.minuend, static_cast<int>(m));
                EXPECT_EQ(e.subtrahend, static_cast<int>(s));
            } else {
                // A rejected pair is replaced as a whole. Both numbers are drawn anew, which makes
                // four draws and not three.
                EXPECT_EQ(random.drawn(), 4u) << m << " - " << s << " is drawn again";
                EXPECT_EQ(e.minuend, 9);
                EXPECT_EQ(e.subtrahend, 4);
            }
            EXPECT_EQ(e.answer, e.minuend - e.subtrahend);
        }
    }
    // A minuend m allows the m + 1 subtrahends from 0 to m, so the total is 1 + 2 + ... + 10 = 55.
    EXPECT_EQ(kept, 55);
}

// Equal numbers are kept, even at the lowest end of the range: two draws are enough and the answer
// is 0.
TEST(BoardOneDraw, ZeroMinusZeroIsAnExercise)
{
    ScriptedRandom random({0, 0});
    const OneColumnExercise e = draw_exercise_1(random);
    EXPECT_EQ(e.minuend, 0);
    EXPECT_EQ(e.subtrahend, 0);
    EXPECT_EQ(e.answer, 0);
}

TEST(BoardTwoDraw, KeepsMinuendsFrom10To18OverALargerUnitsDigit)
{
    int kept = 0;
    for (std::uint32_t m = 0; m < 20; ++m) {
        for (std::uint32_t s = 0; s < 10; ++s) {
            ScriptedRandom random(with_fallback({m + 40, s + 20}, {13, 5}));
            const OneColumnExercise e = draw_exercise_2(random);
            // A pair is kept when the minuend has two digits and the answer fits in one. With m =
            // 14, s = 4 gives 10 and is rejected, while s = 5 gives 9 and is kept. The test on m
            // comes first, so the unsigned m - s is evaluated only where it cannot wrap below
            // zero.
            const bool keep = m >= 10 && m - s <= 9;
            EXPECT_EQ(random.drawn(), keep ? 2u : 4u) << m << " - " << s;
            if (keep) {
                ++kept;
                EXPECT_EQ(e.minuend, static_cast<int>(m));
                EXPECT_EQ(e.subtrahend, static_cast<int>(s));
            }
            // Never 19, never a subtrahend of 0, always a borrow.
            EXPECT_GE(e.minuend, 10);
            EXPECT_LE(e.minuend, 18);
            // An answer of at most 9 from a minuend of 10 or more forces the subtrahend above the
            // units digit: 14 - 5 passes and 5 > 4.
            EXPECT_GT(e.subtrahend, e.minuend % 10);
            EXPECT_EQ(e.answer, e.minuend - e.subtrahend);
            EXPECT_GE(e.answer, 1);
            EXPECT_LE(e.answer, 9);
        }
    }
    // 10 - 1 ... 10 - 9 up to 18 - 9: 9 + 8 + ... + 1.
    EXPECT_EQ(kept, 45);
}

TEST(BoardTwoDraw, NineteenAndASubtrahendOfZeroAreDrawnAgain)
{
    // The first three pairs give 10, 19 and 15, all above 9, so only the fourth, 11 - 3 = 8, is
    // kept. That is four pairs and eight draws.
    ScriptedRandom random({19, 9, 19, 0, 15, 0, 11, 3});
    const OneColumnExercise e = draw_exercise_2(random);
    EXPECT_EQ(random.drawn(), 8u);
    EXPECT_EQ(e.minuend, 11);
    EXPECT_EQ(e.subtrahend, 3);
    EXPECT_EQ(e.answer, 8);
}

// Board 1 on show, its draws scripted.
class BoardOne : public BoardTest {
protected:
    // Shows board 1 with these draws to come.
    void show_with(std::vector<std::uint32_t> draws)
    {
        script(std::move(draws));
        show_board(kind_one_column);
        // Keyboard focus belongs to the active window, so the hasFocus checks need the board to be
        // made active explicitly.
        QApplication::setActiveWindow(Form_dadaza1);
    }
    static void type(const char *text) { QTest::keyClicks(Form_dadaza1->Memo_res, text); }
    static void check() { QTest::mouseClick(Form_dadaza1->Color95Button1, Qt::LeftButton); }
    static QString minuend() { return Form_dadaza1->Label_u_f1->text(); }
    static QString subtrahend() { return Form_dadaza1->Label_u_f2->text(); }
};

// Covers the layout of both boards, which differ by a few pixels and in the width of the minuend
// label, where board 2 has two digits to show.
TEST_F(BoardOne, TheComponentsStandAtTheirPlaces)
{
    EXPECT_EQ(Form_dadaza1->Image1->geometry(), QRect(150, 0, 291, 301));
    EXPECT_EQ(Form_dadaza1->Label_u_f1->geometry(), QRect(315, 15, 51, 56));
    EXPECT_EQ(Form_dadaza1->Label_u_f2->geometry(), QRect(315, 70, 51, 56));
    EXPECT_EQ(Form_dadaza1->Label_signo_mas->pos(), QPoint(250, 75));
    EXPECT_EQ(Form_dadaza1->Label_signo_mas->text(), QStringLiteral("-"));
    EXPECT_EQ(Form_dadaza1->Shape1->geometry(), QRect(245, 131, 121, 4));
    EXPECT_EQ(Form_dadaza1->Memo_res->geometry(), QRect(310, 150, 56, 61));
    // One character is enough because every kept answer lies between 0 and 9.
    EXPECT_EQ(Form_dadaza1->Memo_res->maxLength(), 1);
    EXPECT_EQ(Form_dadaza1->Color95Button1->geometry(), QRect(195, 240, 211, 51));
    EXPECT_EQ(Form_dadaza1->Color95Button1->text(), QStringLiteral("&Comprobar"));
    EXPECT_EQ(Form_dadaza1->Color95Button1->face_colour(), QColor(83, 169, 255));
    EXPECT_EQ(Form_dadaza1->GroupBox1->pos(), QPoint(15, 30));
    EXPECT_EQ(Form_dadaza1->GroupBox1->title(), QStringLiteral(" Aciertos :  "));
    EXPECT_EQ(Form_dadaza1->GroupBox2->pos(), QPoint(15, 160));
    EXPECT_EQ(Form_dadaza1->GroupBox2->title(), QStringLiteral(" Fallos :  "));

    EXPECT_EQ(Form_dadaza2->Image1->geometry(), QRect(150, 0, 296, 301));
    EXPECT_EQ(Form_dadaza2->Label_u_f1->geometry(), QRect(290, 15, 76, 56));
    EXPECT_TRUE(Form_dadaza2->Label_u_f1->alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(Form_dadaza2->Label_u_f2->alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(Form_dadaza2->Memo_res->geometry(), QRect(315, 150, 56, 61));
    EXPECT_EQ(Form_dadaza2->Color95Button1->geometry(), QRect(195, 235, 211, 51));
    EXPECT_EQ(Form_dadaza2->GroupBox1->pos(), QPoint(20, 30));
    EXPECT_EQ(Form_dadaza2->GroupBox2->pos(), QPoint(20, 155));
}

TEST_F(BoardOne, AShowingDrawsAnExerciseAndStartsTheClock)
{
    // A leftover value, so that the 0 expected below can only come from the showing.
    game_state.exercise_seconds = 33;
    show_with({7, 2});
    EXPECT_EQ(minuend(), QStringLiteral("7"));
    EXPECT_EQ(subtrahend(), QStringLiteral("2"));
    EXPECT_EQ(Form_dadaza1->answer, 5);
    EXPECT_EQ(Form_dadaza1->Label_aciertos->text(), QStringLiteral("0"));
    EXPECT_EQ(Form_dadaza1->Label_fallos->text(), QStringLiteral("0"));
    EXPECT_EQ(game_state.current_kind, kind_one_column);
    EXPECT_EQ(game_state.clock_running, 1);
    EXPECT_EQ(game_state.exercise_seconds, 0);
    EXPECT_TRUE(Form_dadaza1->Memo_res->hasFocus());
    EXPECT_TRUE(sounds_played().empty());
}

// A typed 0 must count as an answer and not be taken for an empty box. The script holds a second
// pair because a hit draws the next exercise at once.
TEST_F(BoardOne, ZeroMinusZeroAnsweredZeroIsAHit)
{
    show_with({0, 0, 6, 1});
    EXPECT_EQ(minuend(), QStringLiteral("0"));
    EXPECT_EQ(subtrahend(), QStringLiteral("0"));
    type("0");
    check();
    EXPECT_EQ(hit_count_1, 1);
    EXPECT_EQ(Form_dadaza1->Label_aciertos->text(), QStringLiteral("1"));
    // The points are indexed from 1 by player number, while the results are indexed from 0, so
    // both lines speak of player 1. A hit is worth 2 points.
    EXPECT_EQ(player_points[1].points, 2);
    EXPECT_EQ(player_results[0].hits[col_no_borrow], 1);
    EXPECT_EQ(sounds_played(), (std::vector<QString>{key_wave_name, hit_wave_name}));
    EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>{300});
    // The next exercise is on show, its box empty.
    EXPECT_EQ(minuend(), QStringLiteral("6"));
    EXPECT_EQ(subtrahend(), QStringLiteral("1"));
    EXPECT_EQ(Form_dadaza1->Memo_res->text(), QString());
}

TEST_F(BoardOne, CheckingAnEmptyBoxOnlyFocusesIt)
{
    show_with({4, 1});
    // Focus is moved away from the box first, so that finding it there afterwards is the work of
    // the check.
    Form_dadaza1->Color95Button1->setFocus();
    check();
    EXPECT_TRUE(Form_dadaza1->Memo_res->hasFocus());
    EXPECT_TRUE(sounds_played().empty());
    EXPECT_EQ(hit_count_1, 0);
    EXPECT_EQ(miss_count_1, 0);
    EXPECT_EQ(player_points[1].points, 0);
    // Still the two draws of the showing: an empty check does not move on to another exercise.
    EXPECT_EQ(drawn(), 2u);
}

TEST_F(BoardOne, ADigitGivesAKeyClickAndBackspaceNone)
{
    show_with({4, 1});
    // The letter is refused without a sound. It must not enter the box either, since it would fill
    // the only place and keep the 3 out.
    type("x");
    EXPECT_TRUE(sounds_played().empty());
    type("3");
    EXPECT_EQ(sounds_played(), std::vector<QString>{key_wave_name});
    // The box holds one digit: a second one changes nothing.
    type("8");
    EXPECT_EQ(Form_dadaza1->Memo_res->text(), QStringLiteral("3"));
    QTest::keyClick(Form_dadaza1->Memo_res, Qt::Key_Backspace);
    EXPECT_EQ(Form_dadaza1->Memo_res->text(), QString());
    EXPECT_EQ(sounds_played(), std::vector<QString>{key_wave_name});
    // Enter neither checks nor types.
    type("3");
    QTest::keyClick(Form_dadaza1->Memo_res, Qt::Key_Return);
    EXPECT_EQ(hit_count_1, 0);
    EXPECT_EQ(sounds_played(), (std::vector<QString>{key_wave_name, key_wave_name}));
}

TEST_F(BoardOne, AWrongAnswerKeepsTheExerciseAndCountsOneMissEachTime)
{
    show_with({8, 3});
    // Holds one entry per dialog seen so far, so its size is also the number of misses already
    // counted: 0 in the first dialog and 1 in the second.
    std::vector<int> clock_in_dialog;
    const ModalAnswers answers([&](platform::Form &dialog) {
        EXPECT_EQ(&dialog, Form_aviso_error);
        EXPECT_EQ(sounds_played().back(), miss_wave_name);
        EXPECT_EQ(miss_count_1, static_cast<int>(clock_in_dialog.size()))
            << "the miss is counted after the dialog";
        clock_in_dialog.push_back(game_state.clock_running);
        dialog.close();
    });
    // Set after the showing, which puts the seconds back to 0. A miss must leave this 9 alone.
    game_state.exercise_seconds = 9;
    for (int miss = 1; miss <= 2; ++miss) {
        type("4");
        check();
        EXPECT_EQ(miss_count_1, miss);
        EXPECT_EQ(Form_dadaza1->Label_fallos->text(), QString::number(miss));
        // A miss costs one point and the score may fall below zero, here to -1 and then -2.
        EXPECT_EQ(player_points[1].points, -miss);
        EXPECT_EQ(player_results[0].misses[col_no_borrow], miss);
        EXPECT_EQ(Form_dadaza1->Memo_res->text(), QString());
        EXPECT_TRUE(Form_dadaza1->Memo_res->hasFocus());
    }
    // The clock went on under the dialog and was not started again.
    EXPECT_EQ(clock_in_dialog, (std::vector<int>{1, 1}));
    EXPECT_EQ(game_state.exercise_seconds, 9);
    EXPECT_EQ(minuend(), QStringLiteral("8"));
    EXPECT_EQ(subtrahend(), QStringLiteral("3"));
    EXPECT_EQ(drawn(), 2u);
    EXPECT_EQ(hit_count_1, 0);
    EXPECT_EQ(hits_since_reward, 0);
}

// Pasting and setText get characters into the box that typing would refuse. The exercise is 5 - 5
// on purpose: if such text were read as 0 it would be a hit, whereas -1 can never equal an answer.
TEST_F(BoardOne, PastedTextIsReadAsMinusOneAndCountsAMiss)
{
    show_with({5, 5});
    int dialogs = 0;
    const ModalAnswers answers([&](platform::Form &dialog) {
        ++dialogs;
        dialog.close();
    });
    QGuiApplication::clipboard()->setText(QStringLiteral("a"));
    Form_dadaza1->Memo_res->paste();
    EXPECT_EQ(Form_dadaza1->Memo_res->text(), QStringLiteral("a"));
    check();
    Form_dadaza1->Memo_res->setText(QStringLiteral("-"));
    check();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(miss_count_1, 2);
    EXPECT_EQ(hit_count_1, 0);
}

TEST_F(BoardOne, OnTheFifthHitTheRewardComesBeforeTheHitIsCounted)
{
    // One short of the reward, so the single hit below is the fifth.
    hits_since_reward = 4;
    show_with({9, 9, 3, 2});
    game_state.exercise_seconds = 21;
    int rewards = 0;
    const ModalAnswers answers([&](platform::Form &dialog) {
        ASSERT_EQ(&dialog, Form_Acierto);
        ++rewards;
        EXPECT_EQ(hit_count_1, 0);
        EXPECT_EQ(player_results[0].hits[col_no_borrow], 0);
        EXPECT_EQ(sounds_played().back(), hit_wave_name);
        EXPECT_EQ(minuend(), QStringLiteral("9")) << "the next exercise comes afterwards";
        // The reward dialog stops the clock while it is open.
        game_state.clock_running = 0;
        dialog.close();
    });
    type("0");
    check();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(hits_since_reward, 0);
    EXPECT_EQ(hit_count_1, 1);
    EXPECT_EQ(player_results[0].hits[col_no_borrow], 1);
    // The next exercise starts the clock again from 0.
    EXPECT_EQ(minuend(), QStringLiteral("3"));
    // The handler left the clock stopped, so this 1 shows that drawing the next exercise restarts
    // it.
    EXPECT_EQ(game_state.clock_running, 1);
    EXPECT_EQ(game_state.exercise_seconds, 0);
}

TEST_F(BoardOne, WithAutomaticTurnChangeEachHitPassesTheTurnBeforeTheNextDraw)
{
    game_state.player_count = 3;
    // Each exercise is 5 - 1; the player on turn is noted at every draw.
    std::vector<int> players_at_draws;
    class WatchingRandom : public platform::Random {
    public:
        explicit WatchingRandom(std::vector<int> &players) : players_(players) {}
        std::uint32_t next() override
        {
            players_.push_back(game_state.current_player);
            // The size is taken after the push, so odd draws give the minuend 5 and even ones the
            // subtrahend 1. No pair is ever rejected, which keeps the log at two entries per
            // exercise.
            return players_.size() % 2 == 1 ? 5 : 1;
        }

    private:
        std::vector<int> &players_;
    } random(players_at_draws);
    const ScopedProgramRandom scripted(random);
    show_board(kind_one_column);
    QSignalSpy clicks(Form_menu->Color95Button_jugadorsiguiente, &QPushButton::clicked);
    for (int hit = 0; hit < 3; ++hit) {
        type("4");
        check();
    }
    EXPECT_EQ(clicks.count(), 3);
    // Four exercises are drawn, one at the showing and one after each of three hits. Each pair of
    // entries already names the next player, so the turn passes before the draw, and after player
    // 3 it returns to player 1.
    EXPECT_EQ(players_at_draws, (std::vector<int>{1, 1, 2, 2, 3, 3, 1, 1}));
    // Each player got the hit of the exercise that was theirs.
    for (int player = 0; player < 3; ++player) {
        EXPECT_EQ(player_results[player].hits[col_no_borrow], 1) << player;
        EXPECT_EQ(player_points[player + 1].points, 2) << player;
    }
    EXPECT_EQ(game_state.current_player, 1);
}

// QAbstractButton::click() does nothing on a disabled button, so the count of 1 holds only if the
// clicked signal is raised in another way.
TEST_F(BoardOne, WithOnePlayerTheDisabledSiguienteIsStillClickedAndKeepsPlayerOne)
{
    Form_menu->Color95Button_jugadorsiguiente->setEnabled(false);
    show_with({5, 1, 2, 2});
    QSignalSpy clicks(Form_menu->Color95Button_jugadorsiguiente, &QPushButton::clicked);
    type("4");
    check();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(game_state.current_player, 1);
    // The menu shows the new hit although the turn stays with the same player.
    EXPECT_EQ(Form_menu->Label_pacertadas->text(), QStringLiteral("1"));
}

TEST_F(BoardOne, WithManualTurnChangeAHitLeavesSiguienteAlone)
{
    // Three players are set so that the turn could pass; only the manual setting holds it back.
    game_state.turn_change = turn_manual;
    game_state.player_count = 3;
    show_with({5, 1, 2, 2});
    QSignalSpy clicks(Form_menu->Color95Button_jugadorsiguiente, &QPushButton::clicked);
    type("4");
    check();
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(game_state.current_player, 1);
    EXPECT_EQ(hit_count_1, 1);
}

TEST_F(BoardOne, ClosingAndShowingAgainKeepsTheCountersAndDrawsANewExercise)
{
    // Three exercises: 5 - 1 is missed with 1 and then solved with 4, 2 - 2 is left open at
    // closing, and 7 - 0 belongs to the second showing.
    show_with({5, 1, 2, 2, 7, 0});
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    type("1");
    check();
    type("4");
    check();
    ASSERT_EQ(miss_count_1, 1);
    ASSERT_EQ(hit_count_1, 1);
    // This is the right answer to 2 - 2 but is never checked. Closing must not count it, and the
    // next showing must clear it from the box.
    type("0");
    Form_dadaza1->close();
    EXPECT_FALSE(Form_dadaza1->isVisible());
    EXPECT_EQ(game_state.clock_running, 0);
    EXPECT_EQ(game_state.current_kind, kind_none);
    game_state.exercise_seconds = 40;

    show_board(kind_one_column);
    EXPECT_EQ(minuend(), QStringLiteral("7"));
    EXPECT_EQ(subtrahend(), QStringLiteral("0"));
    EXPECT_EQ(Form_dadaza1->Memo_res->text(), QString());
    EXPECT_EQ(Form_dadaza1->Label_aciertos->text(), QStringLiteral("1"));
    EXPECT_EQ(Form_dadaza1->Label_fallos->text(), QStringLiteral("1"));
    EXPECT_EQ(game_state.current_kind, kind_one_column);
    EXPECT_EQ(game_state.clock_running, 1);
    EXPECT_EQ(game_state.exercise_seconds, 0);
}

TEST_F(BoardOne, ACounterResetShowsAtTheNextExercise)
{
    show_with({5, 1, 2, 2});
    type("4");
    check();
    reset_all_board_counters();
    // The reset changes the counters but not the label, which keeps its old text until
    // new_exercise_1 writes it again.
    EXPECT_EQ(Form_dadaza1->Label_aciertos->text(), QStringLiteral("1"));
    script({3, 3});
    new_exercise_1();
    EXPECT_EQ(Form_dadaza1->Label_aciertos->text(), QStringLiteral("0"));
}

TEST_F(BoardOne, TheCountersAreTheBoardsForAllPlayers)
{
    game_state.player_count = 2;
    // Manual turn change keeps a hit from passing the turn, so the test alone decides who is
    // playing.
    game_state.turn_change = turn_manual;
    show_with({5, 1, 2, 2, 4, 4});
    type("4");
    check();
    game_state.current_player = 2;
    type("0");
    check();
    EXPECT_EQ(hit_count_1, 2);
    EXPECT_EQ(Form_dadaza1->Label_aciertos->text(), QStringLiteral("2"));
    EXPECT_EQ(player_results[0].hits[col_no_borrow], 1);
    EXPECT_EQ(player_results[1].hits[col_no_borrow], 1);
}

// Board 2 plays the same way, with its own draw and counters.
class BoardTwo : public BoardOne {};

// The fixture's helpers all act on board 1, so this test addresses the form of board 2 directly.
// The script rejects 19 - 4 = 15 and 14 - 0 = 14, shows 14 - 6 = 8, and keeps 11 - 2 for after the
// hit.
TEST_F(BoardTwo, ShowsTheDrawnNumbersAndCountsInTheBorrowColumn)
{
    script({19, 4, 14, 0, 14, 6, 11, 2});
    show_board(kind_one_column_borrow);
    QApplication::setActiveWindow(Form_dadaza2);
    EXPECT_EQ(Form_dadaza2->Label_u_f1->text(), QStringLiteral("14"));
    EXPECT_EQ(Form_dadaza2->Label_u_f2->text(), QStringLiteral("6"));
    EXPECT_EQ(Form_dadaza2->answer, 8);
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    QTest::keyClicks(Form_dadaza2->Memo_res, "9");
    QTest::mouseClick(Form_dadaza2->Color95Button1, Qt::LeftButton);
    QTest::keyClicks(Form_dadaza2->Memo_res, "8");
    QTest::mouseClick(Form_dadaza2->Color95Button1, Qt::LeftButton);
    EXPECT_EQ(hit_count_2, 1);
    EXPECT_EQ(miss_count_2, 1);
    // Board 1 has counters of its own, which play on board 2 must not touch.
    EXPECT_EQ(hit_count_1, 0);
    EXPECT_EQ(miss_count_1, 0);
    EXPECT_EQ(player_results[0].hits[col_borrow], 1);
    EXPECT_EQ(player_results[0].misses[col_borrow], 1);
    // The miss takes 1 point and the hit adds 2, which leaves 1.
    EXPECT_EQ(player_points[1].points, 1);
    EXPECT_EQ(Form_dadaza2->Label_u_f1->text(), QStringLiteral("11"));
    EXPECT_EQ(Form_dadaza2->Label_u_f2->text(), QStringLiteral("2"));
}

} // namespace
