/*
 * Tests the mental subtraction board at two levels. The draw tests feed scripted or seeded numbers
 * straight into draw_mental_exercise and check which pairs are kept, which are drawn again and how
 * often each comes. The board tests go through the MentalBoard fixture, which scripts the numbers,
 * shows the form, types into its answer box and clicks its check button. They then read the
 * labels, the box and the shared counters for hits, misses, points and feedback. A showing, a
 * missing-term item and a right answer each take a new exercise from the script, so the length and
 * order of a script follow from the steps of its test.
 */
#include "boards/cmental1.h"
#include "platform/fonts.h"
#include "platform/gradient_button.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/random.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/boards/board_test.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <climits>
#include <map>
#include <utility>
#include <vector>

// How the board looks with a three-digit answer in each place of the missing
// term: tools/mental-board-shots writes the pictures (the box covers the
// label it hides and nothing else; its digits are large and centred).

namespace {

using platform::ScriptedRandom;
using platform::SeededRandom;
using test_support::BoardTest;
using test_support::hit_wave_name;
using test_support::miss_wave_name;
using test_support::ModalAnswers;

// The limits the range menus can set: random subtrahend ranges up to the
// minuend's, and the ten fixed subtrahends.
const std::vector<std::int32_t> minuend_limits = {11, 21, 31, 41, 51, 101, 251};
// Limits are exclusive: 11 gives 0 to 10. From 11 up a limit stands for a random subtrahend, while
// 1 to 10 is the fixed subtrahend itself, so one parameter carries both meanings.
const std::vector<std::int32_t> random_subtrahend_limits = {11, 21, 31, 41, 51, 101, 201};

// Walks through all pairs of remainders for four pairs of limits, so the rule "kept if s <= m,
// otherwise both drawn again" is checked exhaustively and not by sampling.
TEST(MentalDraw, ARandomSubtrahendKeepsExactlyThePairsItDoesNotExceed)
{
    const std::pair<std::int32_t, std::int32_t> limits[] = {
        {11, 11}, {21, 11}, {51, 51}, {251, 201}};
    for (const auto &[m_limit, s_limit] : limits) {
        int kept = 0;
        for (std::int32_t m = 0; m < m_limit; ++m) {
            for (std::int32_t s = 0; s < s_limit; ++s) {
                // Large values too: only r mod the limit counts.
                const auto big = static_cast<std::uint32_t>(3 * m_limit * s_limit);
                // big is a multiple of both limits, so it vanishes in either remainder: with
                // limits 21 and 11 it is 693, and 693 + 5 gives 5 under both. The closing 7 and 3
                // lie below the limits used here and form a valid pair, so a refused first pair
                // ends after exactly one more draw.
                ScriptedRandom random({big + static_cast<std::uint32_t>(m),
                                       big + static_cast<std::uint32_t>(s), 7, 3});
                const MentalExercise e = draw_mental_exercise(random, m_limit, s_limit);
                if (s <= m) {
                    ++kept;
                    ASSERT_EQ(random.drawn(), 2u) << m << " - " << s;
                    ASSERT_EQ(e.minuend, m);
                    ASSERT_EQ(e.subtrahend, s);
                } else {
                    // Four numbers used means that the minuend was thrown away together with the
                    // subtrahend. Redrawing the subtrahend alone would favour pairs with small
                    // minuends.
                    ASSERT_EQ(random.drawn(), 4u) << m << " - " << s << " is drawn again";
                    ASSERT_EQ(e.minuend, 7);
                    ASSERT_EQ(e.subtrahend, 3);
                }
                ASSERT_EQ(e.result, e.minuend - e.subtrahend);
            }
        }
        // Each pair with s <= m once: every one equally likely.
        int expected = 0;
        // A subtrahend s leaves the minuends s to m_limit - 1, which are m_limit - s values. For
        // limits 11 and 11 that is 11 + 10 + ... + 1 = 66, for 21 and 11 it is 21 + 20 + ... + 11
        // = 176.
        for (std::int32_t s = 0; s < s_limit; ++s) {
            expected += m_limit - s;
        }
        EXPECT_EQ(kept, expected) << m_limit << " " << s_limit;
    }
}

// With a fixed subtrahend each try uses one number instead of two, and a minuend below the
// subtrahend costs one more.
TEST(MentalDraw, AFixedSubtrahendIsNeverDrawnAndOnlyTheMinuendIsDrawnAgain)
{
    for (std::int32_t fixed = 1; fixed <= 10; ++fixed) {
        for (const std::int32_t m_limit : {11, 21, 251}) {
            for (std::int32_t m = 0; m < m_limit; ++m) {
                // The spare 10 suits all the cases: it is below the smallest limit, 11, and not
                // less than the largest fixed subtrahend, 10. With fixed 4, a first draw of 3 is
                // refused and the exercise becomes 10 - 4 = 6 after two draws.
                ScriptedRandom random({static_cast<std::uint32_t>(m), 10});
                const MentalExercise e = draw_mental_exercise(random, m_limit, fixed);
                ASSERT_EQ(random.drawn(), m >= fixed ? 1u : 2u) << m << " - " << fixed;
                ASSERT_EQ(e.subtrahend, fixed);
                ASSERT_EQ(e.minuend, m >= fixed ? m : 10);
                ASSERT_EQ(e.result, e.minuend - fixed);
            }
        }
    }
}

// Covers the pairs of limits with the real generator. The fixed seed makes a failure repeatable.
TEST(MentalDraw, ManyDrawsOfEveryRangeTheMenusAllowStayWithinIt)
{
    SeededRandom random;
    random.seed(2024);
    std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
    for (const std::int32_t m_limit : minuend_limits) {
        for (const std::int32_t s_limit : random_subtrahend_limits) {
            // Random subtrahend ranges wider than the minuend's are left out, so minuend limit 31
            // is paired with 11, 21 and 31 only.
            if (s_limit <= m_limit) {
                ranges.emplace_back(m_limit, s_limit);
            }
        }
        // The smallest minuend limit still reaches 10, so a fixed 10 can be met in each range. At
        // limit 11 it leaves the single exercise 10 - 10.
        for (std::int32_t fixed = 1; fixed <= 10; ++fixed) {
            ranges.emplace_back(m_limit, fixed);
        }
    }
    for (const auto &[m_limit, s_limit] : ranges) {
        const bool fixed = s_limit <= 10;
        // Starts below the smallest possible minuend, so the first draw replaces it.
        std::int32_t largest_minuend = -1;
        for (int draw = 0; draw < 3000; ++draw) {
            const MentalExercise e = draw_mental_exercise(random, m_limit, s_limit);
            ASSERT_LE(e.subtrahend, e.minuend) << m_limit << " " << s_limit;
            ASSERT_LT(e.minuend, m_limit);
            if (fixed) {
                ASSERT_EQ(e.subtrahend, s_limit);
            } else {
                ASSERT_GE(e.subtrahend, 0);
                ASSERT_LT(e.subtrahend, s_limit);
            }
            ASSERT_EQ(e.result, e.minuend - e.subtrahend);
            largest_minuend = std::max(largest_minuend, e.minuend);
        }
        // Staying below the limit is not enough, as a range cut one short would pass that too. The
        // top minuend has to turn up; even among 251 values, 3000 draws bring it about 12 times or
        // more.
        EXPECT_EQ(largest_minuend, m_limit - 1) << m_limit << " " << s_limit;
    }
}

// Guards the evenness of the draw, which the range checks cannot see.
TEST(MentalDraw, AtTheStartRangesEveryPairComesAboutEquallyOften)
{
    SeededRandom random;
    random.seed(7);
    std::map<std::pair<std::int32_t, std::int32_t>, int> pairs;
    // Gives an average of 200 for each of the 66 pairs.
    const int draws = 66 * 200;
    for (int draw = 0; draw < draws; ++draw) {
        const MentalExercise e = draw_mental_exercise(random, 11, 11);
        ++pairs[{e.minuend, e.subtrahend}];
    }
    // The 66 pairs with 0 <= s <= m <= 10, 0 - 0 included.
    ASSERT_EQ(pairs.size(), 66u);
    for (const auto &[pair, count] : pairs) {
        // The bounds lie 80 either side of the average, where the usual scatter is about 14.
        // Keeping the minuend and redrawing only the subtrahend would show clearly: 0 - 0 would
        // then come in 1 of 11 draws, about 1200 times.
        EXPECT_GT(count, 120) << pair.first << " - " << pair.second;
        EXPECT_LT(count, 280) << pair.first << " - " << pair.second;
    }
}

// Checks the value and the place of the missing term together, since the board shows the right
// question only if both follow the same choice.
TEST(MentalDraw, TheMissingTermIsTheAnswerAndTheBoxCoversItsLabel)
{
    const MentalExercise e{250, 13, 237};
    struct Case {
        MissingTerm term;
        std::int32_t answer;
        int box_left;
        QRect label;
    };
    const Case cases[] = {
        {MissingTerm::minuend, 250, 175, {185, 25, 71, 41}},
        {MissingTerm::subtrahend, 13, 290, {295, 25, 71, 41}},
        {MissingTerm::result, 237, 405, {410, 25, 71, 41}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(missing_value(e, c.term), c.answer);
        EXPECT_EQ(answer_box_left(c.term), c.box_left);
        // The minuend is the tightest fit: the box spans columns 175 to 255 and the label 185 to
        // 255, so they share their right edge. Moving the box left or narrowing it by one pixel
        // would uncover the label.
        EXPECT_TRUE(QRect(c.box_left, 22, 81, 48).contains(c.label)) << c.box_left;
    }
}

// The mental board on show, its draws scripted.
class MentalBoard : public BoardTest {
protected:
    // Loads the numbers first, because the showing itself already draws an exercise from them. The
    // window is made active afterwards, since hasFocus() is true only inside the active window.
    void show_with(std::vector<std::uint32_t> draws)
    {
        script(std::move(draws));
        show_board(kind_mental);
        QApplication::setActiveWindow(Form_cmental1);
    }
    static void type(const char *text) { QTest::keyClicks(Form_cmental1->Memo_res, text); }
    // Uses a real click on the button, so the handler runs as it does for a player, including the
    // move of the focus.
    static void check() { QTest::mouseClick(Form_cmental1->Color95Button1, Qt::LeftButton); }
    // The three terms as the labels show them.
    static std::vector<QString> terms()
    {
        // Reads the label texts, which stay complete while the box covers one of them. A test can
        // therefore compare the whole exercise whichever term is missing.
        return {Form_cmental1->Label_minuendo->text(), Form_cmental1->Label_sustraendo->text(),
                Form_cmental1->Label_resultado->text()};
    }
    static std::vector<QString> terms(const char *m, const char *s, const char *r)
    {
        return {QString::fromUtf8(m), QString::fromUtf8(s), QString::fromUtf8(r)};
    }
};

// Checks the fixed layout before the first showing of the test, and the tab order after it, as
// focus needs a visible, active window.
TEST_F(MentalBoard, TheComponentsStandAtTheirPlacesWithTheirFontsAndHints)
{
    TForm_cmental1 &board = *Form_cmental1;
    // The client area begins below the menu bar, so its top is taken from the bar's own height.
    // The places that follow are relative to the client area.
    EXPECT_EQ(board.client_area()->geometry(), QRect(0, board.MainMenu1->height(), 505, 256));
    EXPECT_EQ(board.Image1->geometry(), QRect(10, 20, 151, 221));
    struct Label {
        QLabel *label;
        QRect place;
        int pixels;
    };
    const Label labels[] = {
        {board.Label_minuendo, {185, 25, 71, 41}, 32},   {board.Label4, {265, 20, 26, 26}, 35},
        {board.Label_sustraendo, {295, 25, 71, 41}, 32}, {board.Label3, {370, 25, 31, 41}, 35},
        {board.Label_resultado, {410, 25, 71, 41}, 32},
    };
    for (const Label &l : labels) {
        EXPECT_EQ(l.label->geometry(), l.place);
        EXPECT_EQ(l.label->font().pixelSize(), l.pixels) << l.place.x();
        EXPECT_TRUE(l.label->font().bold());
        EXPECT_TRUE(l.label->alignment().testFlag(Qt::AlignHCenter));
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    EXPECT_EQ(board.Label4->text(), QStringLiteral("-"));
    EXPECT_EQ(board.Label3->text(), QStringLiteral("="));

    // This is the box's place for a missing result, the choice marked at the start. The other two
    // choices move it to 175 or 290.
    EXPECT_EQ(board.Memo_res->geometry(), QRect(405, 22, 81, 48));
    EXPECT_EQ(board.Memo_res->maxLength(), 3);
    EXPECT_EQ(board.Memo_res->font().pixelSize(), 32);
    EXPECT_EQ(board.Memo_res->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(board.Memo_res->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(board.Memo_res->toolTip(),
              QStringLiteral("Haz clic, si no está el cursor. Aqui escribe el número correcto "
                             "que falta."));
    EXPECT_EQ(board.Color95Button1->geometry(), QRect(230, 95, 211, 51));
    EXPECT_EQ(board.Color95Button1->text(), QStringLiteral("&Comprobación"));
    EXPECT_EQ(board.Color95Button1->font().pixelSize(), 16);
    EXPECT_EQ(board.Color95Button1->toolTip(),
              QStringLiteral("Pulsar para comprobar si la operación está bien"));
    EXPECT_EQ(board.GroupBox1->geometry(), QRect(185, 170, 116, 71));
    EXPECT_EQ(board.GroupBox2->geometry(), QRect(345, 170, 116, 71));
    EXPECT_EQ(board.Label_aciertos->font().pixelSize(), 27);
    EXPECT_EQ(board.toolTip(),
              QStringLiteral("Escribir el valor correcto y pulsar el botón 'Comprobación'"));

    // Tab goes from the answer box to the check button and back.
    show_with({9, 2});
    ASSERT_TRUE(board.Memo_res->hasFocus());
    QTest::keyClick(board.Memo_res, Qt::Key_Tab);
    EXPECT_TRUE(board.Color95Button1->hasFocus());
    // The second Tab has to wrap round to the box, which shows that no other widget is a tab stop
    // between the two.
    QTest::keyClick(board.Color95Button1, Qt::Key_Tab);
    EXPECT_TRUE(board.Memo_res->hasFocus());

    std::vector<QString> menus;
    for (const QAction *menu : board.MainMenu1->actions()) {
        menus.push_back(menu->text());
    }
    EXPECT_EQ(menus,
              (std::vector<QString>{QStringLiteral("&Minuendo"), QStringLiteral("&Sustraendo"),
                                    QStringLiteral("&Incógnita")}));
}

// The first and last row of black ink in a place of the board.
struct InkRows {
    // The bounds start inverted, so the first ink row replaces both. A place without ink keeps
    // first > last, which is how a missing answer is noticed.
    int first = INT_MAX;
    int last = INT_MIN;
    // Divides by 2.0 to keep half rows: ink from row 30 to row 53 has its centre at 41.5.
    double centre() const { return (first + last) / 2.0; }
};

// Goes row by row and leaves a row at its first dark pixel, since only the height of the ink
// matters. Both ends of the place are included, as QRect's bottom() and right() are its last row
// and column.
InkRows ink_rows(const QImage &picture, const QRect &place)
{
    InkRows rows;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Ink has to be dark in all three channels. The box's background (0, 255, 255) has a
            // red of 0 but a maximum of 255, so it does not count.
            if (std::max({c.red(), c.green(), c.blue()}) < 90) {
                rows.first = std::min(rows.first, y);
                rows.last = std::max(rows.last, y);
                break;
            }
        }
    }
    return rows;
}

// Drawn with the real digit font: the answer typed over any term stands on
// the line of the other two, as a number written on one line.
TEST_F(MentalBoard, TheTypedAnswerStandsOnTheLineOfTheOtherTwoTerms)
{
    TForm_cmental1 &board = *Form_cmental1;
    struct Case {
        const char *missing;
        QAction *item;
        std::vector<QLabel *> shown;
    };
    const Case cases[] = {
        {"minuend", board.Enelminuendo, {board.Label_sustraendo, board.Label_resultado}},
        {"subtrahend", board.Enelsustraendo, {board.Label_minuendo, board.Label_resultado}},
        {"result", board.Enelresultado, {board.Label_minuendo, board.Label_sustraendo}},
    };
    // The limits have to be raised before the showing. At the start limit of 11 the same numbers
    // would give 109 mod 11 = 10 and 104 mod 11 = 5 instead of a three-digit exercise.
    mental_minuend_limit = 251;
    mental_subtrahend_limit = 201;
    // Four equal pairs: one for the showing and one for each of the three menu items.
    show_with({109, 104, 109, 104, 109, 104, 109, 104});
    for (const Case &c : cases) {
        c.item->trigger();
        ASSERT_EQ(terms(), terms("109", "104", "5"));
        // The answer is never checked, so it need not be right. Three digits fill the box as the
        // longest answer does.
        type("110");
        // Away from the box, whose cursor is not part of the answer.
        board.Color95Button1->setFocus();
        const QImage picture = board.client_area()->grab().toImage();
        // Inside the box's frame.
        const InkRows answer = ink_rows(picture, board.Memo_res->geometry().adjusted(3, 3, -3, -3));
        ASSERT_LT(answer.first, answer.last) << c.missing << ": no answer on the board";
        for (const QLabel *term : c.shown) {
            const InkRows rows = ink_rows(picture, term->geometry());
            EXPECT_NEAR(answer.centre(), rows.centre(), 1.0)
                << c.missing << " missing, beside " << term->text().toStdString();
            // Equal ink heights show that the box and the labels draw their digits at one size;
            // the centre alone would not reveal a difference.
            EXPECT_EQ(answer.last - answer.first, rows.last - rows.first) << "the same digits";
        }
    }
}

TEST_F(MentalBoard, TheMissingTermMenuIsARadioGroupThatDrawsAtOnce)
{
    TForm_cmental1 &board = *Form_cmental1;
    EXPECT_EQ(board.M_Incognita->menuAction()->statusTip(),
              QStringLiteral("Establecer el elemento a calcular, o lugar de la incógnita"));
    struct Case {
        QAction *item;
        const char *caption;
        const char *hint;
        int box_left;
        QLabel *covered;
        std::int32_t answer; // of 9 - 4 = 5
    };
    const Case cases[] = {
        {board.Enelminuendo, "En el &minuendo", "Establecer el minuendo como valor a calcular", 175,
         board.Label_minuendo, 9},
        {board.Enelsustraendo, "En el &sustraendo",
         "Establecer el sustraendo como valor a calcular", 290, board.Label_sustraendo, 4},
        {board.Enelresultado, "En el &resultado", "Establecer el resultado como valor a calcular",
         405, board.Label_resultado, 5},
    };
    EXPECT_FALSE(board.Enelminuendo->isChecked());
    EXPECT_FALSE(board.Enelsustraendo->isChecked());
    EXPECT_TRUE(board.Enelresultado->isChecked());
    // Seven pairs: one for the showing and six for the two rounds of three items. The terms 9, 4
    // and 5 all differ, so the stored answer tells which of them is missing.
    show_with({9, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 4});
    // Each item twice: choosing the marked item again draws a new exercise too.
    for (int round = 1; round <= 2; ++round) {
        for (const Case &c : cases) {
            const std::size_t drawn_before = drawn();
            // Leaves something in the box, so that finding it empty after the trigger proves that
            // the item cleared it.
            board.Memo_res->setText(QStringLiteral("1"));
            c.item->trigger();
            EXPECT_EQ(c.item->text(), QString::fromUtf8(c.caption));
            EXPECT_EQ(c.item->statusTip(), QString::fromUtf8(c.hint));
            for (const Case &other : cases) {
                EXPECT_EQ(other.item->isChecked(), other.item == c.item) << c.caption;
            }
            // Exactly two numbers more means one new exercise for one choice, not a second one
            // from the change of the check marks.
            EXPECT_EQ(drawn(), drawn_before + 2) << c.caption;
            EXPECT_EQ(board.Memo_res->x(), c.box_left) << c.caption;
            EXPECT_TRUE(board.Memo_res->geometry().contains(c.covered->geometry())) << c.caption;
            EXPECT_EQ(board.answer, c.answer) << c.caption;
            EXPECT_EQ(terms(), terms("9", "4", "5")) << "all three terms are written";
            EXPECT_EQ(board.Memo_res->text(), QString());
            EXPECT_TRUE(board.Memo_res->hasFocus());
        }
    }
}

TEST_F(MentalBoard, AShowingDrawsAnExerciseWithTheResultMissing)
{
    // A value other than 0, so the 0 expected below can only come from the showing.
    game_state.exercise_seconds = 33;
    show_with({15, 13});
    // 15 mod 11 - 13 mod 11.
    EXPECT_EQ(terms(), terms("4", "2", "2"));
    EXPECT_EQ(Form_cmental1->answer, 2);
    // The answer 2 equals the subtrahend here, so the place of the box is what shows that the
    // result is missing.
    EXPECT_EQ(Form_cmental1->Memo_res->x(), 405);
    EXPECT_EQ(Form_cmental1->Label_aciertos->text(), QStringLiteral("0"));
    EXPECT_EQ(game_state.current_kind, kind_mental);
    EXPECT_EQ(game_state.clock_running, 1);
    EXPECT_EQ(game_state.exercise_seconds, 0);
    EXPECT_TRUE(Form_cmental1->Memo_res->hasFocus());
}

// The box holds "12" when Enter is pressed, while the answer is 7. A check set off by Enter would
// therefore count a miss.
TEST_F(MentalBoard, TypingPlaysNoKeyClickAndEnterNeitherTypesNorChecks)
{
    show_with({9, 2});
    type("x12");
    QTest::keyClick(Form_cmental1->Memo_res, Qt::Key_Return);
    QTest::keyClick(Form_cmental1->Memo_res, Qt::Key_Enter);
    type("34");
    // The x is refused, 3 still fits and 4 is one digit too many.
    EXPECT_EQ(Form_cmental1->Memo_res->text(), QStringLiteral("123")) << "three digits at most";
    EXPECT_TRUE(sounds_played().empty());
    EXPECT_EQ(hit_count_mental, 0);
    EXPECT_EQ(miss_count_mental, 0);
}

// An empty box is neither a miss nor the number 0: points, counters, sounds and the exercise all
// stay as they are.
TEST_F(MentalBoard, CheckingAnEmptyBoxOnlyFocusesIt)
{
    show_with({9, 2});
    // Takes the focus away from the box first, so that finding it there afterwards is the work of
    // the check.
    Form_cmental1->Color95Button1->setFocus();
    check();
    EXPECT_TRUE(Form_cmental1->Memo_res->hasFocus());
    EXPECT_TRUE(sounds_played().empty());
    EXPECT_EQ(hit_count_mental + miss_count_mental, 0);
    EXPECT_EQ(player_points[1].points, 0);
    EXPECT_EQ(drawn(), 2u);
}

TEST_F(MentalBoard, RightAnswersAreReadAsNumbersLeadingZerosAndZeroResultsIncluded)
{
    struct Case {
        const char *name;
        std::vector<std::uint32_t> draws;
        // A pointer to member names the menu item in the table; it is applied to the form only
        // when the case runs.
        QAction *TForm_cmental1::*missing;
        const char *typed;
        std::vector<QString> terms;
    };
    const Case cases[] = {
        {"007 answers a missing 7",
         {9, 2},
         &TForm_cmental1::Enelresultado,
         "007",
         terms("9", "2", "7")},
        {"0 - 0 = 0", {0, 0}, &TForm_cmental1::Enelresultado, "0", terms("0", "0", "0")},
        {"equal terms give 0", {6, 6}, &TForm_cmental1::Enelresultado, "0", terms("6", "6", "0")},
        {"a missing minuend of 0",
         {0, 0},
         &TForm_cmental1::Enelminuendo,
         "00",
         terms("0", "0", "0")},
        {"a missing subtrahend",
         {10, 3},
         &TForm_cmental1::Enelsustraendo,
         "3",
         terms("10", "3", "7")},
    };
    for (const Case &c : cases) {
        // Counts outlast the closing of the board, so without this the second case would start
        // with the first one's hit and fail the expected count of 1.
        test_support::restore_initial_game_data();
        // The showing's draw, the missing-term item's, and the next exercise's.
        std::vector<std::uint32_t> draws = {1, 1};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        // 5 - 1 = 4 differs from the exercises of all the cases, so seeing it proves that the
        // right answer brought the next exercise.
        draws.insert(draws.end(), {5, 1});
        show_with(draws);
        (Form_cmental1->*c.missing)->trigger();
        EXPECT_EQ(terms(), c.terms) << c.name;
        type(c.typed);
        check();
        EXPECT_EQ(hit_count_mental, 1) << c.name;
        EXPECT_EQ(miss_count_mental, 0) << c.name;
        EXPECT_EQ(player_results[0].hits[col_mental], 1) << c.name;
        EXPECT_EQ(terms(), terms("5", "1", "4")) << c.name << ": the next exercise";
        close_current_board();
    }
}

TEST_F(MentalBoard, OnlyEverySecondRightAnswerGivesTheFeedbackAndTheTenthTheReward)
{
    // Every exercise is 8 - 3; the count runs on across closing the board.
    std::vector<std::uint32_t> draws;
    // Twelve exercises: one for the first showing, one after each of the ten hits and one for the
    // showing after the fifth hit.
    for (int exercise = 0; exercise < 12; ++exercise) {
        draws.insert(draws.end(), {8, 3});
    }
    show_with(draws);
    int rewards = 0;
    // Closing the dialog lets the check that opened it go on. The hit is counted only then, hence
    // 9 inside the dialog and 10 after it.
    const ModalAnswers answers([&](platform::Form &dialog) {
        ASSERT_EQ(&dialog, Form_Acierto);
        ++rewards;
        EXPECT_EQ(hit_count_mental, 9) << "the reward comes before the hit is counted";
        dialog.close();
    });
    QSignalSpy turns(Form_menu->Color95Button_jugadorsiguiente, &QPushButton::clicked);
    for (int hit = 1; hit <= 10; ++hit) {
        const std::size_t sounds_before = sounds_played().size();
        type("5");
        check();
        // feedback_toggle flips with each hit, and feedback comes when it returns to 0. Each
        // feedback adds one to hits_since_reward; the fifth, at hit 10, brings the reward and sets
        // it back to 0.
        const bool feedback = hit % 2 == 0;
        EXPECT_EQ(sounds_played().size(), sounds_before + (feedback ? 1 : 0)) << hit;
        if (feedback) {
            EXPECT_EQ(sounds_played().back(), hit_wave_name) << hit;
        }
        EXPECT_EQ(feedback_toggle, hit % 2) << hit;
        EXPECT_EQ(hits_since_reward, hit == 10 ? 0 : hit / 2) << hit;
        // Two points a hit and 20 for the reward: 18 after the ninth hit, 2 * 10 + 20 = 40 after
        // the tenth.
        EXPECT_EQ(rewards, hit == 10 ? 1 : 0) << hit;
        EXPECT_EQ(hit_count_mental, hit);
        EXPECT_EQ(Form_cmental1->Label_aciertos->text(), QString::number(hit));
        // Every hit counts, with or without feedback; the reward adds 20.
        EXPECT_EQ(player_points[1].points, 2 * hit + (hit == 10 ? 20 : 0)) << hit;
        EXPECT_EQ(player_results[0].hits[col_mental], hit);
        EXPECT_EQ(turns.count(), hit);
        // Five is odd, so the board closes with feedback_toggle at 1 and hits_since_reward at 2.
        // Hit 6 must still give feedback, which fails if closing or showing resets either of them.
        if (hit == 5) {
            Form_cmental1->close();
            show_board(kind_mental);
            QApplication::setActiveWindow(Form_cmental1);
        }
    }
    EXPECT_EQ(miss_count_mental, 0);
    // Ten waits for ten hits: the hits without feedback wait as well, and the reward adds no wait
    // of its own.
    EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>(10, 300));
}

TEST_F(MentalBoard, AWrongAnswerKeepsTheExerciseAndCountsOneMissEachTime)
{
    // setChecked() does not emit triggered(), so this only moves the mark and draws nothing. The
    // showing then has to read the mark and put the box over the minuend.
    Form_cmental1->Enelminuendo->setChecked(true);
    Form_cmental1->Enelresultado->setChecked(false);
    show_with({9, 4, 5, 1});
    int dialogs = 0;
    const ModalAnswers answers([&](platform::Form &dialog) {
        EXPECT_EQ(&dialog, Form_aviso_error);
        EXPECT_EQ(sounds_played().back(), miss_wave_name);
        EXPECT_EQ(miss_count_mental, dialogs) << "the miss is counted after the dialog";
        ++dialogs;
        dialog.close();
    });
    // Set after the showing, which puts the seconds back to 0.
    game_state.exercise_seconds = 12;
    for (int miss = 1; miss <= 2; ++miss) {
        type("19");
        check();
        EXPECT_EQ(miss_count_mental, miss);
        EXPECT_EQ(Form_cmental1->Label_fallos->text(), QString::number(miss));
        // One point is lost for each miss, and the score may go below zero.
        EXPECT_EQ(player_points[1].points, -miss);
        EXPECT_EQ(player_results[0].misses[col_mental], miss);
        EXPECT_EQ(Form_cmental1->Memo_res->text(), QString());
        EXPECT_TRUE(Form_cmental1->Memo_res->hasFocus());
    }
    EXPECT_EQ(terms(), terms("9", "4", "5"));
    EXPECT_EQ(Form_cmental1->answer, 9);
    EXPECT_EQ(Form_cmental1->Memo_res->x(), 175);
    // Only the showing's pair is used. The 5 and 1 wait for the right answer at the end, which
    // shows that the kept exercise can still be solved after two misses.
    EXPECT_EQ(drawn(), 2u);
    EXPECT_EQ(game_state.exercise_seconds, 12) << "the clock is not started again";
    EXPECT_EQ(hit_count_mental, 0);
    EXPECT_EQ(feedback_toggle, 0);
    type("9");
    check();
    EXPECT_EQ(hit_count_mental, 1);
}

// The narrowest choice the menus allow: of the minuends 0 to 10 only 10 is not below the
// subtrahend.
TEST_F(MentalBoard, MinuendsToTenWithTheFixedTenGiveTenMinusTenEveryTime)
{
    // Minuends below 10 are drawn again; the subtrahend is never drawn.
    show_with({3, 3, 21, 9, 10, 0, 32, 5, 43});
    Form_cmental1->Fijo101->trigger();
    Form_cmental1->Hasta101->trigger();
    // The subtrahend equals the largest minuend, which is still allowed, so neither item brings up
    // a message.
    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_EQ(terms(), terms("10", "10", "0"));
    for (int hit = 1; hit <= 2; ++hit) {
        type("0");
        check();
        EXPECT_EQ(hit_count_mental, hit);
        EXPECT_EQ(terms(), terms("10", "10", "0"));
    }
    EXPECT_EQ(drawn(), 9u);
}

} // namespace
