/*
 * Tests the two subtraction boards without borrowing, the two-column board 3 and the three-column
 * board 3b, from the drawing of digits to the feedback after an exercise. Digits are drawn in
 * pairs, units first, and answered in the same order, with one answer box moving left over the
 * columns. Each digit counts as a hit or a miss at once, while the hit sound, the turn change and
 * the step towards the reward come once, after the last column. That last key press also draws the
 * next exercise, so tests script its numbers beforehand. Both boards share hit_count_3 and
 * miss_count_3, and the tests reach board 3b through board 3's button.
 */
#include "boards/dadaza3.h"
#include "boards/dadaza3b.h"
#include "platform/gradient_button.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/random.h"
#include "platform/round_button.h"
#include "platform/sound.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/boards/board_test.h"
#include "tests/support/game_test.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <string>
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

// Checks the drawing without a board. Each draw is reduced modulo 10, and a pair whose lower digit
// is larger is thrown away whole, so both digits are drawn afresh before the next column begins.
TEST(NoBorrowDraw, EachColumnIsAPairDrawnAgainUntilTheLowerDigitIsNotLarger)
{
    struct Case {
        const char *name;
        int columns;
        std::vector<std::uint32_t> draws;
        // The exact number of draws used; it shows that a rejected pair costs two draws and that
        // nothing is drawn after the last column.
        std::size_t drawn;
        std::vector<std::vector<int>> pairs; // upper, lower, expected; units first
    };
    // In the third case 3 and 5 are rejected, 3 and 1 give 2, then 7 and 7 give 0: six draws for
    // two columns. In the second, 17 and 32 count as 7 and 2, and 49 and 10 as 9 and 0.
    const Case cases[] = {
        {"05 - 03", 2, {5, 3, 0, 0}, 4, {{5, 3, 2}, {0, 0, 0}}},
        {"only r mod 10 counts", 2, {17, 32, 49, 10}, 4, {{7, 2, 5}, {9, 0, 9}}},
        {"a units pair drawn again before the tens",
         2,
         {3, 5, 3, 1, 7, 7},
         6,
         {{3, 1, 2}, {7, 7, 0}}},
        {"a tens pair drawn again twice", 2, {9, 0, 0, 1, 4, 8, 6, 6}, 8, {{9, 0, 9}, {6, 6, 0}}},
        {"007 - 005", 3, {7, 5, 0, 0, 0, 0}, 6, {{7, 5, 2}, {0, 0, 0}, {0, 0, 0}}},
        {"the hundreds drawn again",
         3,
         {8, 3, 4, 0, 1, 2, 9, 9},
         8,
         {{8, 3, 5}, {4, 0, 4}, {9, 9, 0}}},
    };
    for (const Case &c : cases) {
        ScriptedRandom random(c.draws);
        const std::vector<OneColumnExercise> pairs = draw_columns_without_borrow(random, c.columns);
        EXPECT_EQ(random.drawn(), c.drawn) << c.name;
        // The sizes must agree before the loop uses one index for both lists.
        ASSERT_EQ(pairs.size(), c.pairs.size()) << c.name;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_EQ(pairs[i].minuend, c.pairs[i][0]) << c.name << " column " << i + 1;
            EXPECT_EQ(pairs[i].subtrahend, c.pairs[i][1]) << c.name << " column " << i + 1;
            EXPECT_EQ(pairs[i].answer, c.pairs[i][2]) << c.name << " column " << i + 1;
        }
    }
}

// Boards 3 and 3b with their draws scripted; board 3 shown from the menu.
class NoBorrowBoards : public BoardTest {
protected:
    // Board 3 chosen in the "Juegos" menu, with these draws to come.
    void choose_board_3(std::vector<std::uint32_t> draws)
    {
        // The numbers go in first because the menu choice draws the exercise immediately. They are
        // listed as upper and lower digit, units first, so {5, 3, 0, 0} is 05 - 03.
        script(std::move(draws));
        Form_menu->Dadazasinllevarse1->trigger();
        // Without an active window the answer box could not report focus, which several tests
        // check.
        QApplication::setActiveWindow(Form_dadaza3);
    }
    // Board 3's "Más dificil...", with these draws to come for board 3b.
    void go_to_board_3b(std::vector<std::uint32_t> draws)
    {
        // Board 3 must be on show, as the way to board 3b is a real click on its button. Six
        // numbers make one exercise there, provided that no pair is rejected.
        script(std::move(draws));
        QTest::mouseClick(Form_dadaza3->HemisphereButton1, Qt::LeftButton);
        QApplication::setActiveWindow(Form_dadaza3b);
    }
    static void type(ColumnBoard *board, const char *digits)
    {
        // Each key is judged as it arrives, so a string of several digits answers several columns,
        // units first.
        QTest::keyClicks(board->Memo_res, digits);
    }
    // One column as "upper lower", so both labels are compared in one check.
    static QString digits(const QLabel *upper, const QLabel *lower)
    {
        return upper->text() + QStringLiteral(" ") + lower->text();
    }
};

TEST_F(NoBorrowBoards, BoardThreesComponentsStandAtTheirPlaces)
{
    const TForm_dadaza3 *board = Form_dadaza3;
    struct Place {
        const char *name;
        const QWidget *widget;
        QRect place;
    };
    // Columns are 60 pixels apart, units at 370 and tens at 310. The answer box starts over the
    // units; the tests of play expect it at 310 for the tens.
    const Place places[] = {
        {"Label_u_f1", board->Label_u_f1, {370, 15, 51, 56}},
        {"Label_u_f2", board->Label_u_f2, {370, 70, 51, 56}},
        {"Label_d_f1", board->Label_d_f1, {310, 15, 51, 56}},
        {"Label_d_f2", board->Label_d_f2, {310, 70, 51, 56}},
        {"Label_res_u", board->Label_res_u, {370, 150, 51, 56}},
        {"Label_res_d", board->Label_res_d, {310, 150, 51, 56}},
        {"Shape1", board->Shape1, {245, 131, 171, 4}},
        {"Memo_res", board->Memo_res, {370, 145, 51, 61}},
        {"HemisphereButton1", board->HemisphereButton1, {15, 205, 141, 61}},
        {"Image1", board->Image1, {165, 0, 296, 281}},
    };
    for (const Place &p : places) {
        EXPECT_EQ(p.widget->geometry(), p.place) << p.name;
    }
    EXPECT_EQ(board->Label_signo_mas->pos(), QPoint(250, 75));
    EXPECT_EQ(board->Label_signo_mas->text(), QStringLiteral("-"));
    EXPECT_EQ(board->GroupBox1->pos(), QPoint(25, 15));
    EXPECT_EQ(board->GroupBox2->pos(), QPoint(25, 105));
    EXPECT_EQ(board->Image1->toolTip(), QStringLiteral("Comprobación  automática"));

    const platform::RoundButton *button = board->HemisphereButton1;
    EXPECT_EQ(button->text(), QStringLiteral("Más dificil..."));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Para hacer ravediz de tres columnas"));
    EXPECT_EQ(button->face_colour(), QColor(0, 151, 75));
    EXPECT_TRUE(button->font().bold());
    EXPECT_EQ(button->font().pixelSize(), 13);

    // A sample from different columns and rows stands for the digit labels, which share one look.
    for (const QLabel *digit : {board->Label_u_f1, board->Label_d_f2, board->Label_res_d}) {
        EXPECT_EQ(digit->font().pixelSize(), 48);
        EXPECT_TRUE(digit->font().bold());
        EXPECT_TRUE(digit->alignment().testFlag(Qt::AlignHCenter));
    }
}

TEST_F(NoBorrowBoards, BoardThreeBsComponentsStandAtTheirPlaces)
{
    const TForm_dadaza3b *board = Form_dadaza3b;
    struct Place {
        const char *name;
        const QWidget *widget;
        QRect place;
    };
    // The third column is added on the right: units move to 430, tens to 370, and the hundreds
    // take 310, where board 3 has its tens. Positions checked for one board therefore do not carry
    // over to the other.
    const Place places[] = {
        {"Label_u_f1", board->Label_u_f1, {430, 15, 51, 56}},
        {"Label_u_f2", board->Label_u_f2, {430, 70, 51, 56}},
        {"Label_d_f1", board->Label_d_f1, {370, 15, 51, 56}},
        {"Label_d_f2", board->Label_d_f2, {370, 70, 51, 56}},
        {"Label_c_f1", board->Label_c_f1, {310, 15, 51, 56}},
        {"Label_c_f2", board->Label_c_f2, {310, 70, 51, 56}},
        {"Label_res_u", board->Label_res_u, {430, 150, 51, 56}},
        {"Label_res_d", board->Label_res_d, {370, 150, 51, 56}},
        {"Label_res_c", board->Label_res_c, {310, 150, 51, 56}},
        {"Shape1", board->Shape1, {245, 131, 231, 4}},
        {"Memo_res", board->Memo_res, {430, 150, 51, 61}},
        {"Image1", board->Image1, {170, 0, 336, 286}},
    };
    for (const Place &p : places) {
        EXPECT_EQ(p.widget->geometry(), p.place) << p.name;
    }
    EXPECT_EQ(board->Label_signo_mas->pos(), QPoint(250, 75));
    EXPECT_EQ(board->GroupBox1->pos(), QPoint(25, 30));
    EXPECT_EQ(board->GroupBox2->pos(), QPoint(25, 160));
    EXPECT_EQ(board->Image1->toolTip(), QStringLiteral("Comprobación  automática"));
    EXPECT_TRUE(board->findChildren<platform::RoundButton *>().isEmpty())
        << "board 3b has no way on or back";
}

TEST_F(NoBorrowBoards, BoardThreeDrawsBothColumnsAndWaitsForTheUnits)
{
    // A value other than zero, so that the check below proves that showing the board starts the
    // time again.
    game_state.exercise_seconds = 17;
    // Units 4 - 1 = 3 and tens 8 - 6 = 2; the columns keep separate answers.
    choose_board_3({4, 1, 8, 6});
    EXPECT_EQ(digits(Form_dadaza3->Label_u_f1, Form_dadaza3->Label_u_f2), QStringLiteral("4 1"));
    EXPECT_EQ(digits(Form_dadaza3->Label_d_f1, Form_dadaza3->Label_d_f2), QStringLiteral("8 6"));
    EXPECT_EQ(Form_dadaza3->answer_u, 3);
    EXPECT_EQ(Form_dadaza3->answer_d, 2);
    // Columns count from 1, starting at the units.
    EXPECT_EQ(Form_dadaza3->column, 1);
    EXPECT_EQ(Form_dadaza3->Memo_res->x(), 370);
    EXPECT_TRUE(Form_dadaza3->Memo_res->hasFocus());
    EXPECT_FALSE(Form_dadaza3->Label_res_u->isVisible());
    EXPECT_FALSE(Form_dadaza3->Label_res_d->isVisible());
    EXPECT_EQ(game_state.current_kind, kind_two_columns);
    EXPECT_EQ(game_state.clock_running, 1);
    EXPECT_EQ(game_state.exercise_seconds, 0);
    EXPECT_TRUE(sounds_played().empty());
}

// A whole exercise answered right, digit by digit from the units.
TEST_F(NoBorrowBoards, ARightExerciseCountsEveryDigitAndGivesTheFeedbackOnce)
{
    struct Case {
        const char *name;
        // Selects board 3b for the case; otherwise board 3 is used.
        bool three_columns;
        std::vector<std::uint32_t> draws;
        const char *typed;
    };
    // The typed string is the result written backwards: 968 - 123 is 845, typed as "548". Zeros
    // have to be typed too, so 05 - 03 needs "20".
    const Case cases[] = {
        {"05 - 03", false, {5, 3, 0, 0}, "20"},
        {"equal digits: 77 - 77", false, {7, 7, 7, 7}, "00"},
        {"99 - 10", false, {9, 0, 9, 1}, "98"},
        {"007 - 005", true, {7, 5, 0, 0, 0, 0}, "200"},
        {"equal digits: 444 - 444", true, {4, 4, 4, 4, 4, 4}, "000"},
        {"968 - 123", true, {8, 3, 6, 2, 9, 1}, "548"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Counters and points are globals that the cases would otherwise add up.
        reset_all_board_counters();
        player_points[1].points = 0;
        platform::sounds::clear();
        // A reward dialog opens when this count reaches five finished exercises. Without the
        // reset, the fifth case would run into it.
        hits_since_reward = 0;
        // Board 3b is reached through board 3, so a three-column case first opens board 3 with a
        // throwaway exercise. It is left unanswered and counts nothing.
        choose_board_3(c.three_columns ? std::vector<std::uint32_t>{1, 0, 1, 0} : c.draws);
        ColumnBoard *board = Form_dadaza3;
        if (c.three_columns) {
            go_to_board_3b(c.draws);
            board = Form_dadaza3b;
        }
        // The next exercise, drawn after the last digit.
        std::vector<std::uint32_t> next(static_cast<std::size_t>(board->column_count()) * 2, 1);
        script(next);
        // Drops the sounds of getting to the board, leaving only those of the answers.
        platform::sounds::clear();
        // Watches the button that passes the turn. It has to be pressed once per exercise, not
        // once per digit.
        QSignalSpy turns(Form_menu->Color95Button_jugadorsiguiente, &QPushButton::clicked);

        type(board, c.typed);
        const int columns = board->column_count();
        EXPECT_EQ(hit_count_3, columns);
        EXPECT_EQ(miss_count_3, 0);
        // Two points for each right digit, so 4 on board 3 and 6 on board 3b.
        EXPECT_EQ(player_points[1].points, 2 * columns);
        // Counts whole exercises, unlike hit_count_3, which counts digits.
        EXPECT_EQ(hits_since_reward, 1);
        // One key sound per digit, then a single hit sound at the very end: key, key, hit for two
        // columns.
        std::vector<QString> sounds(static_cast<std::size_t>(columns), key_wave_name);
        sounds.push_back(hit_wave_name);
        EXPECT_EQ(sounds_played(), sounds);
        EXPECT_EQ(turns.count(), 1);
        // The next exercise is on show, from the units again.
        EXPECT_EQ(drawn(), next.size());
        EXPECT_EQ(board->Label_aciertos->text(), QString::number(columns));
        EXPECT_EQ(board->column, 1);
        EXPECT_EQ(board->Memo_res->text(), QString());
        EXPECT_EQ(board->Memo_res->x(), c.three_columns ? 430 : 370);
        // Leaves no board on show, so the next case starts from the menu like the first.
        close_current_board();
    }
}

TEST_F(NoBorrowBoards, FiveZeroMinusZeroThreeShowsTheZerosAndTheUnitsResult)
{
    // Units 5 - 3 and tens 0 - 0. The zeros in the tens are written out, and that column has to be
    // answered as well.
    choose_board_3({5, 3, 0, 0});
    EXPECT_EQ(digits(Form_dadaza3->Label_u_f1, Form_dadaza3->Label_u_f2), QStringLiteral("5 3"));
    EXPECT_EQ(digits(Form_dadaza3->Label_d_f1, Form_dadaza3->Label_d_f2), QStringLiteral("0 0"));
    type(Form_dadaza3, "2");
    EXPECT_TRUE(Form_dadaza3->Label_res_u->isVisible());
    EXPECT_EQ(Form_dadaza3->Label_res_u->text(), QStringLiteral("2"));
    EXPECT_FALSE(Form_dadaza3->Label_res_d->isVisible());
    EXPECT_EQ(Form_dadaza3->column, 2);
    // One column to the left of the units, at 370 - 60.
    EXPECT_EQ(Form_dadaza3->Memo_res->x(), 310);
    EXPECT_EQ(Form_dadaza3->Memo_res->text(), QString());
    EXPECT_TRUE(Form_dadaza3->Memo_res->hasFocus());
    // The label follows each digit at once, without waiting for the exercise to be finished.
    EXPECT_EQ(Form_dadaza3->Label_aciertos->text(), QStringLiteral("1"));
    EXPECT_EQ(player_results[0].hits[col_no_borrow], 1);
    // The menu's press of the choice panel, then the pause of the hit.
    EXPECT_EQ(waits_requested(), (std::vector<std::uint32_t>{100, 300}));
}

TEST_F(NoBorrowBoards, AWrongTensDigitCountsOneMissKeepsTheUnitsResultAndWaitsForTheTens)
{
    // 56 - 32, so the right answers are 4 for the units and 2 for the tens.
    choose_board_3({6, 2, 5, 3});
    type(Form_dadaza3, "4");
    int dialogs = 0;
    // Has to exist before the wrong digit is typed: the error dialog is modal and opens inside
    // that key press, so the handler must be ready to close it.
    const ModalAnswers answers([&](platform::Form &dialog) {
        EXPECT_EQ(&dialog, Form_aviso_error);
        ++dialogs;
        dialog.close();
    });
    type(Form_dadaza3, "3");
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(miss_count_3, 1);
    EXPECT_EQ(hit_count_3, 1);
    EXPECT_EQ(Form_dadaza3->Label_fallos->text(), QStringLiteral("1"));
    // Two points for the right units less one for the miss. The same answers appear at index 1 of
    // player_points but at index 0 of player_results.
    EXPECT_EQ(player_points[1].points, 1);
    EXPECT_EQ(player_results[0].misses[col_no_borrow], 1);
    // The right units digit gives only its key sound, as the hit sound waits for the whole
    // exercise.
    EXPECT_EQ(sounds_played(),
              (std::vector<QString>{key_wave_name, key_wave_name, miss_wave_name}));
    // The same exercise, the units result still shown, the tens asked again.
    EXPECT_EQ(digits(Form_dadaza3->Label_d_f1, Form_dadaza3->Label_d_f2), QStringLiteral("5 3"));
    EXPECT_TRUE(Form_dadaza3->Label_res_u->isVisible());
    EXPECT_EQ(Form_dadaza3->Label_res_u->text(), QStringLiteral("4"));
    EXPECT_EQ(Form_dadaza3->column, 2);
    EXPECT_EQ(Form_dadaza3->Memo_res->x(), 310);
    EXPECT_EQ(Form_dadaza3->Memo_res->text(), QString());
    // Still the four numbers of the opening, so the miss drew nothing new.
    EXPECT_EQ(drawn(), 4u);

    script({1, 1, 1, 1});
    type(Form_dadaza3, "2");
    EXPECT_EQ(hit_count_3, 2);
    // A miss on the way does not keep the exercise from counting towards the reward once it is
    // completed.
    EXPECT_EQ(hits_since_reward, 1);
}

TEST_F(NoBorrowBoards, TheLastColumnsResultLabelNeverShows)
{
    struct Seen {
        bool last_result_visible;
        QString box;
    };
    std::vector<Seen> seen;
    // The turn button is pressed after the last digit is judged and before the new exercise clears
    // the board. Looking from this handler is how the test sees that moment, which is over by the
    // time type() returns.
    QObject::connect(
        Form_menu->Color95Button_jugadorsiguiente, &QPushButton::clicked, Form_menu, [&] {
            // The cast relies on the board on show being one of the two column boards, which holds
            // throughout this test.
            const auto *board = static_cast<ColumnBoard *>(board_of_kind(game_state.current_kind));
            const QLabel *last =
                board == Form_dadaza3 ? Form_dadaza3->Label_res_d : Form_dadaza3b->Label_res_c;
            seen.push_back({last->isVisible(), board->Memo_res->text()});
        });
    // Units 3 - 1 = 2 and tens 8 - 2 = 6.
    choose_board_3({3, 1, 8, 2});
    type(Form_dadaza3, "2");
    script({1, 1, 1, 1});
    type(Form_dadaza3, "6");
    EXPECT_FALSE(Form_dadaza3->Label_res_d->isVisible());
    EXPECT_FALSE(Form_dadaza3->Label_res_u->isVisible()) << "a new exercise hides the results";

    // 649 - 542 = 107, so "70" answers the units and tens and "1" the hundreds.
    go_to_board_3b({9, 2, 4, 4, 6, 5});
    type(Form_dadaza3b, "70");
    EXPECT_TRUE(Form_dadaza3b->Label_res_d->isVisible());
    script({1, 1, 1, 1, 1, 1});
    type(Form_dadaza3b, "1");
    EXPECT_FALSE(Form_dadaza3b->Label_res_c->isVisible());
    for (const QLabel *result : {Form_dadaza3b->Label_res_u, Form_dadaza3b->Label_res_d}) {
        EXPECT_FALSE(result->isVisible()) << "a new exercise hides the results";
    }

    // The last digit stays in the box through the feedback and the turn change.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].last_result_visible);
    EXPECT_EQ(seen[0].box, QStringLiteral("6"));
    EXPECT_FALSE(seen[1].last_result_visible);
    EXPECT_EQ(seen[1].box, QStringLiteral("1"));
}

TEST_F(NoBorrowBoards, BoardThreeBMovesTheAnswerBoxOverEachColumnInTurn)
{
    choose_board_3({1, 0, 1, 0});
    // 968 - 123, answered 5, 4 and 8 from the units to the hundreds.
    go_to_board_3b({8, 3, 6, 2, 9, 1});
    EXPECT_EQ(digits(Form_dadaza3b->Label_u_f1, Form_dadaza3b->Label_u_f2), QStringLiteral("8 3"));
    EXPECT_EQ(digits(Form_dadaza3b->Label_d_f1, Form_dadaza3b->Label_d_f2), QStringLiteral("6 2"));
    EXPECT_EQ(digits(Form_dadaza3b->Label_c_f1, Form_dadaza3b->Label_c_f2), QStringLiteral("9 1"));
    struct Step {
        const char *digit;
        int column;
        int box_left;
        bool units_shown;
        bool tens_shown;
    };
    // The first step types nothing and checks the starting state. After that each right digit
    // shows its own result and moves the box 60 pixels left, from 430 to 370 to 310.
    const Step steps[] = {
        {"", 1, 430, false, false},
        {"5", 2, 370, true, false},
        {"4", 3, 310, true, true},
    };
    for (const Step &step : steps) {
        type(Form_dadaza3b, step.digit);
        EXPECT_EQ(Form_dadaza3b->column, step.column) << step.digit;
        EXPECT_EQ(Form_dadaza3b->Memo_res->x(), step.box_left) << step.digit;
        EXPECT_EQ(Form_dadaza3b->Label_res_u->isVisible(), step.units_shown) << step.digit;
        EXPECT_EQ(Form_dadaza3b->Label_res_d->isVisible(), step.tens_shown) << step.digit;
        EXPECT_FALSE(Form_dadaza3b->Label_res_c->isVisible()) << step.digit;
        EXPECT_TRUE(Form_dadaza3b->Memo_res->hasFocus()) << step.digit;
    }
    EXPECT_EQ(Form_dadaza3b->Label_res_u->text(), QStringLiteral("5"));
    EXPECT_EQ(Form_dadaza3b->Label_res_d->text(), QStringLiteral("4"));

    // A wrong hundreds digit: one miss, the hundreds asked again.
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    // The right digit is 8. The miss must leave the column and the results already shown as they
    // are.
    type(Form_dadaza3b, "9");
    EXPECT_EQ(miss_count_3, 1);
    EXPECT_EQ(Form_dadaza3b->column, 3);
    EXPECT_TRUE(Form_dadaza3b->Label_res_d->isVisible());
    script({1, 1, 1, 1, 1, 1});
    type(Form_dadaza3b, "8");
    EXPECT_EQ(hit_count_3, 3);
    // Three right digits at two points each, less one point for the miss.
    EXPECT_EQ(player_points[1].points, 6 - 1);
}

// Each column is 2 - 1, so "1" is right and "7" is wrong. Both answers must land in the column of
// results without borrowing, which board 3 uses too, and leave the one with borrowing at zero.
TEST_F(NoBorrowBoards, BoardThreeBsDigitsAreRecordedUnderItsKindWithoutBorrowing)
{
    choose_board_3({1, 0, 1, 0});
    go_to_board_3b({2, 1, 2, 1, 2, 1});
    type(Form_dadaza3b, "1");
    EXPECT_EQ(game_state.current_kind, kind_three_columns);
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    type(Form_dadaza3b, "7");
    EXPECT_EQ(player_results[0].hits[col_no_borrow], 1);
    EXPECT_EQ(player_results[0].misses[col_no_borrow], 1);
    EXPECT_EQ(player_results[0].hits[col_borrow], 0);
    EXPECT_EQ(player_results[0].misses[col_borrow], 0);
    // The menu shows the player's hits and misses in labels of its own, which must follow answers
    // given on board 3b.
    EXPECT_EQ(Form_menu->Label_pacertadas->text(), QStringLiteral("1"));
    EXPECT_EQ(Form_menu->Label_pfalladas->text(), QStringLiteral("1"));
    EXPECT_EQ(game_state.results_saved, 0);
}

TEST_F(NoBorrowBoards, TheTwoBoardsShareTheirCountersAndEachShowsThemAtItsNextExercise)
{
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    // The right digits are 5 - 2 = 3 and 7 - 3 = 4, so board 3 ends with two hits and one miss.
    choose_board_3({5, 2, 7, 3});
    type(Form_dadaza3, "9"); // a miss
    type(Form_dadaza3, "3");
    script({5, 2, 7, 3});
    type(Form_dadaza3, "4");
    EXPECT_EQ(hit_count_3, 2);
    EXPECT_EQ(miss_count_3, 1);
    EXPECT_EQ(Form_dadaza3->Label_aciertos->text(), QStringLiteral("2"));

    go_to_board_3b({4, 1, 4, 1, 4, 1});
    // Opening board 3b brings its labels up to the shared counts, before a digit has been typed
    // there.
    EXPECT_EQ(Form_dadaza3b->Label_aciertos->text(), QStringLiteral("2"));
    EXPECT_EQ(Form_dadaza3b->Label_fallos->text(), QStringLiteral("1"));
    type(Form_dadaza3b, "3");
    type(Form_dadaza3b, "0"); // a miss
    script({4, 1, 4, 1, 4, 1});
    // With each column 4 - 1 = 3, this completes three hits on board 3b: 2 + 3 = 5 hits and 1 + 1
    // = 2 misses in all.
    type(Form_dadaza3b, "33");
    EXPECT_EQ(hit_count_3, 5);
    EXPECT_EQ(miss_count_3, 2);
    EXPECT_EQ(Form_dadaza3b->Label_aciertos->text(), QStringLiteral("5"));
    EXPECT_EQ(Form_dadaza3b->Label_fallos->text(), QStringLiteral("2"));
    // Board 3, hidden, still shows what it counted itself.
    EXPECT_EQ(Form_dadaza3->Label_aciertos->text(), QStringLiteral("2"));
    EXPECT_EQ(Form_dadaza3->Label_fallos->text(), QStringLiteral("1"));

    // Showing board 3 again with a new exercise is what refreshes its labels.
    choose_board_3({1, 0, 1, 0});
    EXPECT_EQ(Form_dadaza3->Label_aciertos->text(), QStringLiteral("5"));
    EXPECT_EQ(Form_dadaza3->Label_fallos->text(), QStringLiteral("2"));

    // Board 3's reset serves both boards.
    reset_all_board_counters();
    EXPECT_EQ(hit_count_3, 0);
    EXPECT_EQ(miss_count_3, 0);
    go_to_board_3b({1, 0, 1, 0, 1, 0});
    EXPECT_EQ(Form_dadaza3b->Label_aciertos->text(), QStringLiteral("0"));
    EXPECT_EQ(Form_dadaza3b->Label_fallos->text(), QStringLiteral("0"));
}

TEST_F(NoBorrowBoards, OnTheFifthExerciseTheRewardComesAfterBothDigitsAreCounted)
{
    // One short of the reward, so the exercise below is the fifth.
    hits_since_reward = 4;
    choose_board_3({6, 1, 3, 3});
    int rewards = 0;
    // The checks run while the reward dialog is open, which is the only way to see that the second
    // digit had been counted before it appeared.
    const ModalAnswers answers([&](platform::Form &dialog) {
        ASSERT_EQ(&dialog, Form_Acierto);
        ++rewards;
        EXPECT_EQ(hit_count_3, 2);
        EXPECT_EQ(player_results[0].hits[col_no_borrow], 2);
        dialog.close();
    });
    type(Form_dadaza3, "5");
    // The units alone do not finish the exercise, so no reward may come yet.
    EXPECT_EQ(rewards, 0);
    script({1, 1, 1, 1});
    type(Form_dadaza3, "0");
    EXPECT_EQ(rewards, 1);
    // The count starts again after the reward.
    EXPECT_EQ(hits_since_reward, 0);
}

TEST_F(NoBorrowBoards, MasDificilLeavesBoardThreeBOnShowWithAFreshExerciseAndTheClockRunning)
{
    // A known place for the menu, because the board's position is checked as an offset from it: 30
    // + 122 and 20 + 138.
    Form_menu->move(30, 20);
    choose_board_3({6, 1, 3, 3});
    type(Form_dadaza3, "5");
    game_state.exercise_seconds = 25;

    // Board 3 makes way before board 3b draws.
    class WatchingRandom : public platform::Random {
    public:
        std::uint32_t next() override
        {
            // Records the visibility at the moment of the draw; the length of the list then also
            // picks the number to return. The six values cover exactly one exercise of three
            // accepted pairs.
            board_3_visible_at_draws.push_back(Form_dadaza3->isVisible());
            return values[board_3_visible_at_draws.size() - 1];
        }
        std::vector<bool> board_3_visible_at_draws;
        std::vector<std::uint32_t> values{7, 2, 4, 0, 3, 1};
    } random;
    {
        // Limited to the click by the inner block. The helper go_to_board_3b is not used here
        // because it would install scripted numbers in place of this watching source.
        const ScopedProgramRandom scripted(random);
        QTest::mouseClick(Form_dadaza3->HemisphereButton1, Qt::LeftButton);
    }
    // Comparing with six entries checks two things at once: the number of draws, and that board 3
    // was hidden at each of them.
    EXPECT_EQ(random.board_3_visible_at_draws, std::vector<bool>(6, false));

    EXPECT_FALSE(Form_dadaza3->isVisible());
    EXPECT_TRUE(Form_dadaza3b->isVisible());
    EXPECT_EQ(Form_dadaza3b->pos(), QPoint(30, 20) + QPoint(122, 138));
    EXPECT_EQ(game_state.current_kind, kind_three_columns);
    EXPECT_EQ(game_state.clock_running, 1);
    EXPECT_EQ(game_state.exercise_seconds, 0);
    EXPECT_EQ(digits(Form_dadaza3b->Label_u_f1, Form_dadaza3b->Label_u_f2), QStringLiteral("7 2"));
    EXPECT_EQ(digits(Form_dadaza3b->Label_d_f1, Form_dadaza3b->Label_d_f2), QStringLiteral("4 0"));
    EXPECT_EQ(digits(Form_dadaza3b->Label_c_f1, Form_dadaza3b->Label_c_f2), QStringLiteral("3 1"));
    EXPECT_EQ(Form_dadaza3b->column, 1);
    EXPECT_EQ(Form_dadaza3b->Memo_res->x(), 430);
    QApplication::setActiveWindow(Form_dadaza3b);
    EXPECT_TRUE(Form_dadaza3b->Memo_res->hasFocus());
    // Board 3's open exercise was dropped without counting.
    EXPECT_EQ(hit_count_3, 1);
    EXPECT_EQ(miss_count_3, 0);
    EXPECT_EQ(hits_since_reward, 0);
    // The check mark stays on the two-column item.
    EXPECT_TRUE(Form_menu->Dadazasinllevarse1->isChecked());
    for (QAction *other : {Form_menu->Iniciolumbossinllevarse1, Form_menu->Iniciolumbosconllevadas1,
                           Form_menu->Dadazaconllevadas1, Form_menu->Perfeccionamientodelumbos1,
                           Form_menu->Clculomental1}) {
        EXPECT_FALSE(other->isChecked()) << other->text().toStdString();
    }

    // Closing board 3b stops the clock and leaves no board on show.
    Form_dadaza3b->close();
    EXPECT_FALSE(Form_dadaza3b->isVisible());
    EXPECT_EQ(game_state.current_kind, kind_none);
    EXPECT_EQ(game_state.clock_running, 0);
}

TEST_F(NoBorrowBoards, ChoosingBoardThreeWhileBoardThreeBIsOnShowClosesBoardThreeBFirst)
{
    // Board 3b is on show with its units answered, 2 - 1 = 1, when the menu item for board 3 is
    // chosen.
    choose_board_3({1, 0, 1, 0});
    go_to_board_3b({2, 1, 2, 1, 2, 1});
    type(Form_dadaza3b, "1");
    game_state.exercise_seconds = 8;
    std::vector<bool> board_3b_visible_at_draws;
    class WatchingRandom : public platform::Random {
    public:
        // The list is passed in by reference, since a local class cannot use the variables of the
        // function around it.
        explicit WatchingRandom(std::vector<bool> &seen) : seen_(seen) {}
        std::uint32_t next() override
        {
            seen_.push_back(Form_dadaza3b->isVisible());
            // Odd draws give 9 and even ones 4, so each pair is 9 - 4 and is accepted at the first
            // try.
            return seen_.size() % 2 == 1 ? 9 : 4;
        }

    private:
        std::vector<bool> &seen_;
    } random(board_3b_visible_at_draws);
    {
        const ScopedProgramRandom scripted(random);
        Form_menu->Dadazasinllevarse1->trigger();
    }
    // Four draws make one two-column exercise, and board 3b must already be hidden at the first.
    EXPECT_EQ(board_3b_visible_at_draws, std::vector<bool>(4, false));
    EXPECT_FALSE(Form_dadaza3b->isVisible());
    EXPECT_TRUE(Form_dadaza3->isVisible());
    EXPECT_EQ(game_state.current_kind, kind_two_columns);
    EXPECT_EQ(game_state.clock_running, 1);
    // The 8 seconds run up on board 3b must not pass to the new exercise.
    EXPECT_EQ(game_state.exercise_seconds, 0);
    EXPECT_EQ(digits(Form_dadaza3->Label_u_f1, Form_dadaza3->Label_u_f2), QStringLiteral("9 4"));
    EXPECT_EQ(Form_dadaza3->Memo_res->x(), 370);
    EXPECT_TRUE(Form_menu->Dadazasinllevarse1->isChecked());
    // The three-column exercise left open was not counted further.
    EXPECT_EQ(hit_count_3, 1);
}

} // namespace
