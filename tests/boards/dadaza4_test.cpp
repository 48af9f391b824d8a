/*
 * Tests the two-column subtraction board, first its random draw alone and then the whole form as a
 * child would use it. The draw tests feed scripted numbers to draw_two_column_borrow and check
 * digits, answers and the number of values used. The BoardFour fixture scripts the draws, shows
 * the board, types digits into the answer box and presses the help button, then reads labels,
 * counters, sounds, message boxes and pauses. The marking and method settings live in the shared
 * game_state, so a test sets them before it shows the board. A finished exercise draws the next
 * one at once, so the script must hold more than one exercise.
 */
#include "boards/dadaza4.h"
#include "boards/dadaza4b.h"
#include "platform/gradient_button.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/random.h"
#include "platform/round_button.h"
#include "platform/ticks.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/boards/board_test.h"
#include "tests/boards/pause_paints.h"
#include "tests/support/game_test.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::ScopedProgramRandom;
using platform::ScriptedRandom;
using test_support::all_painted;
using test_support::BoardTest;
using test_support::hit_wave_name;
using test_support::key_wave_name;
using test_support::miss_wave_name;
using test_support::ModalAnswers;
using test_support::PausePaints;
using test_support::WindowsTest;

// Values are drawn in pairs, minuend before subtrahend, the units pair first and then the tens
// pair. A pair that breaks its rule is drawn again as a whole: in {4, 4, 2, 6, 5, 0} the 4, 4 is
// refused, 2, 6 become the units and 5, 0 the tens, giving 52 - 06 = 46.
TEST(BoardFourDraw, ExpectedDigitsAreThoseOfTheTrueDifference)
{
    struct Case {
        const char *name;
        std::vector<std::uint32_t> draws;
        int minuend, subtrahend, answer_u, answer_d;
    };
    const Case cases[] = {
        {"units minuend 0 (30 - 17)", {0, 7, 3, 1}, 30, 17, 3, 1},
        {"subtrahend below ten (45 - 08)", {5, 8, 4, 0}, 45, 8, 7, 3},
        {"result below ten (21 - 15)", {1, 5, 2, 1}, 21, 15, 6, 0},
        {"equal units drawn again", {4, 4, 2, 6, 5, 0}, 52, 6, 6, 4},
        {"a larger units minuend drawn again", {7, 3, 2, 6, 5, 0}, 52, 6, 6, 4},
        {"equal tens drawn again", {2, 6, 3, 3, 5, 0}, 52, 6, 6, 4},
        {"a tens minuend 0 drawn again", {2, 6, 0, 0, 0, 4, 5, 0}, 52, 6, 6, 4},
        {"only r mod 10 counts", {12, 27, 43, 51}, 32, 17, 5, 1},
    };
    for (const Case &c : cases) {
        ScriptedRandom random(c.draws);
        const BorrowExercise e = draw_two_column_borrow(random);
        // An exact match shows that each refusal costs one pair and that nothing more is drawn
        // after the last kept pair.
        EXPECT_EQ(random.drawn(), c.draws.size()) << c.name;
        // The digit vectors run from the units, so index 1 holds the tens.
        EXPECT_EQ(e.minuend[1] * 10 + e.minuend[0], c.minuend) << c.name;
        EXPECT_EQ(e.subtrahend[1] * 10 + e.subtrahend[0], c.subtrahend) << c.name;
        EXPECT_EQ(e.answer[0], c.answer_u) << c.name;
        EXPECT_EQ(e.answer[1], c.answer_d) << c.name;
    }
}

// Goes through all 10,000 scripts of four digits. The checks after the count hold for whatever
// exercise comes out, whether the first four values were kept or not.
TEST(BoardFourDraw, EveryKeptDrawBorrowsInTheUnitsOnlyAndGivesTheTrueDifference)
{
    int kept = 0;
    for (std::uint32_t mu = 0; mu < 10; ++mu) {
        for (std::uint32_t su = 0; su < 10; ++su) {
            for (std::uint32_t md = 0; md < 10; ++md) {
                for (std::uint32_t sd = 0; sd < 10; ++sd) {
                    // A draw that is refused falls through to 30 - 17.
                    ScriptedRandom random({mu, su, md, sd, 0, 7, 3, 1, 0, 7, 3, 1});
                    // After a refusal the later pairs move up. With 5, 5, 2, 7 the units refuse 5,
                    // 5 and take 2, 7; the tens refuse 0, 7 and take 3, 1, which gives 32 - 17.
                    // Eight values are enough for the worst script, so the twelve given cannot run
                    // out.
                    const BorrowExercise e = draw_two_column_borrow(random);
                    const bool units_kept = su > mu;
                    const bool tens_kept = sd < md;
                    if (units_kept && tens_kept) {
                        ++kept;
                        EXPECT_EQ(random.drawn(), 4u);
                    }
                    EXPECT_GT(e.subtrahend[0], e.minuend[0]);
                    EXPECT_LT(e.subtrahend[1], e.minuend[1]);
                    EXPECT_GE(e.minuend[1], 1);
                    const int difference = (e.minuend[1] * 10 + e.minuend[0]) -
                                           (e.subtrahend[1] * 10 + e.subtrahend[0]);
                    EXPECT_EQ(e.answer[1] * 10 + e.answer[0], difference);
                    // With the borrow the units answer is 10 + minuend - subtrahend: at least 1,
                    // from 0 and 9, and at most 9, when the subtrahend is larger by one.
                    EXPECT_GE(e.answer[0], 1);
                    EXPECT_LE(e.answer[0], 9);
                    EXPECT_GE(e.answer[1], 0);
                    // The tens lend one, so 9 over 0 gives at most 8, and a minuend digit larger
                    // by just one gives 0.
                    EXPECT_LE(e.answer[1], 8);
                    // The tens never borrow: their minuend digit is larger by at least one, so
                    // even after lending it is not below the subtrahend's.
                    EXPECT_EQ(e.borrow, (std::vector<std::int32_t>{1, 0}));
                    EXPECT_EQ(e.borrow2, (std::vector<std::int32_t>{1, 0}));
                }
            }
        }
    }
    // Of the 100 pairs of digits, 9 + 8 + ... + 1 = 45 have the first strictly larger, and as many
    // have the second larger. The units and tens pairs are independent, so the counts multiply.
    EXPECT_EQ(kept, 45 * 45);
}

using MarkNames = std::vector<std::string>;

// Both lists keep the order of BoardFour::marks(), because shown_marks() is compared with them
// element by element.
const MarkNames adding_marks{"Label_ayuda_u", "Label_mas1_d"};
const MarkNames taking_marks{"Label_ayuda_u", "Label_vosk_d", "Label_menos1_d"};

// Gives the tests one shown board with known digits and short ways to type, ask for help and read
// the marks. Unless a test changes the marking, the board starts under manual marking, where the
// help button has to be pressed before the units digit is accepted.
class BoardFour : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        board = Form_dadaza4;
    }

    // Shows board 4 with these draws first, then 30 - 17 over and over.
    void show_with(std::vector<std::uint32_t> draws)
    {
        // The spare exercises feed the draws that follow each completed exercise, so a test can
        // finish several without running out of values.
        for (int i = 0; i < 20; ++i) {
            draws.insert(draws.end(), {0, 7, 3, 1});
        }
        // The script must be in place before the board is shown, since showing it draws the first
        // exercise.
        script(std::move(draws));
        show_board(kind_two_columns_borrow);
        // A widget has the focus only inside the active window, so the hasFocus checks need this.
        QApplication::setActiveWindow(board);
        // From here on waits_requested holds the pauses that the test's own actions cause.
        platform::waits::clear_requested();
    }
    // Keys go straight to the answer box whichever widget has the focus. Digits are given in
    // typing order, units first.
    void type(const char *text) { QTest::keyClicks(board->Memo_res, text); }
    void press_help() { board->Color95Button_ayuda->click(); }

    // The board's marks, in the order of its labels.
    std::vector<QWidget *> marks() const
    {
        // This order fixes the order of shown_marks(), so the expected lists above depend on it.
        return {board->Label_ayuda_u, board->Label_mas1_d, board->Label_vosk_d,
                board->Label_menos1_d};
    }
    MarkNames shown_marks() const
    {
        MarkNames names;
        for (const QWidget *mark : marks()) {
            if (!mark->isHidden()) {
                names.push_back(mark->objectName().toStdString());
            }
        }
        return names;
    }
    // Looks at the button's own hidden state, so it tells apart a button taken away from one on a
    // board that is not on screen.
    bool help_shown() const { return !board->Color95Button_ayuda->isHidden(); }

    TForm_dadaza4 *board = nullptr;
};

// The columns stand 60 pixels apart, units at 370 and tens at 310, and the digits, results and
// marks are lined up on these two lefts. The answer box starts over the units result and later
// moves to the tens.
TEST_F(BoardFour, ItsComponentsStandAtTheirPlaces)
{
    struct Case {
        const char *name;
        const QWidget *widget;
        QRect place;
    };
    const Case cases[] = {
        {"units minuend", board->Label_u_f1, {370, 55, 51, 56}},
        {"tens minuend", board->Label_d_f1, {310, 55, 51, 56}},
        {"units subtrahend", board->Label_u_f2, {370, 120, 51, 51}},
        {"tens subtrahend", board->Label_d_f2, {310, 120, 51, 51}},
        {"units result", board->Label_res_u, {370, 190, 51, 56}},
        {"tens result", board->Label_res_d, {310, 190, 51, 56}},
        {"answer box", board->Memo_res, {370, 185, 51, 61}},
        {"bar", board->Shape1, {245, 171, 171, 4}},
        {"help button", board->Color95Button_ayuda, {176, 267, 201, 41}},
        {"harder board button", board->HemisphereButton1, {10, 230, 126, 61}},
        {"background", board->Image1, {155, 0, 303, 319}},
        {"plus one over the tens subtrahend", board->Label_mas1_d, {315, 105, 41, 26}},
        {"cross over the tens minuend", board->Label_vosk_d, {310, 55, 51, 56}},
        {"reduced digit above the tens minuend", board->Label_menos1_d, {315, 30, 41, 31}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.widget->geometry(), c.place) << c.name;
    }
    EXPECT_EQ(board->Label_signo_mas->pos(), QPoint(250, 115));
    // The x of the ten is left out because it is worked out from the digit font's metrics, while
    // its height and size are fixed.
    EXPECT_EQ(board->Label_ayuda_u->y(), 55);
    EXPECT_EQ(board->Label_ayuda_u->size(), QSize(51, 56));
    EXPECT_EQ(board->GroupBox1->x(), board->GroupBox2->x());
    // The right edge of a QRect is its last pixel, so being less than the picture's x means that
    // the two do not overlap.
    EXPECT_LT(board->GroupBox1->geometry().right(), board->Image1->x());

    EXPECT_EQ(board->Color95Button_ayuda->text(), QStringLiteral("&Me llevo..."));
    EXPECT_EQ(board->HemisphereButton1->text(), QStringLiteral("Más dificil..."));
    EXPECT_EQ(board->Color95Button_ayuda->toolTip(),
              QStringLiteral("Pulsar cuando el de arriba es más pequeño y necesita ayuda"));
    EXPECT_EQ(board->HemisphereButton1->toolTip(),
              QStringLiteral("Para hacer ravediz de tres columnas"));
    EXPECT_EQ(board->Image1->toolTip(), QStringLiteral("Comprobación  automática"));
    EXPECT_EQ(board->Memo_res->toolTip(), QStringLiteral("Haz clic, si no está el cursor"));
}

// No exercise is shown in this test, so the reduced digit still has its empty caption; the text
// comes with the draw.
TEST_F(BoardFour, TheMarksHaveTheirLooks)
{
    struct Case {
        const QLabel *mark;
        const char *caption;
        int pixels;
        bool bold;
        bool underline;
        QColor colour;
    };
    const Case cases[] = {
        {board->Label_ayuda_u, "1 ", 48, true, true, {255, 0, 0}},
        {board->Label_mas1_d, "+1", 24, true, false, {0, 0, 255}},
        {board->Label_vosk_d, "X", 48, false, false, {128, 128, 128}},
        {board->Label_menos1_d, "", 29, true, false, {0, 0, 255}},
    };
    for (const Case &c : cases) {
        const std::string name = c.mark->objectName().toStdString();
        EXPECT_EQ(c.mark->text(), QString::fromLatin1(c.caption)) << name;
        EXPECT_EQ(c.mark->font().pixelSize(), c.pixels) << name;
        EXPECT_EQ(c.mark->font().bold(), c.bold) << name;
        EXPECT_EQ(c.mark->font().underline(), c.underline) << name;
        EXPECT_EQ(c.mark->palette().color(QPalette::WindowText), c.colour) << name;
    }
}

TEST_F(BoardFour, TheDrawShowsItsDigitsAndTheChildTypesTheTrueDifference)
{
    struct Case {
        const char *name;
        std::vector<std::uint32_t> draws;
        // The order here is that of reading, tens first, while digits below is in the order of
        // typing. For 30 - 17 = 13 the child types "31".
        const char *labels[4]; // minuend tens, units; subtrahend tens, units
        const char *reduced;
        const char *digits; // units first
    };
    const Case cases[] = {
        {"30 - 17", {0, 7, 3, 1}, {"3", "0", "1", "7"}, "2", "31"},
        {"45 - 08: the subtrahend's tens show 0", {5, 8, 4, 0}, {"4", "5", "0", "8"}, "3", "73"},
        {"21 - 15: the tens digit to type is 0", {1, 5, 2, 1}, {"2", "1", "1", "5"}, "1", "60"},
        {"10 - 09: the smallest tens minuend", {0, 9, 1, 0}, {"1", "0", "0", "9"}, "0", "10"},
        {"98 - 89", {8, 9, 9, 8}, {"9", "8", "8", "9"}, "8", "90"},
    };
    // The fifth exercise brings the reward.
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    // Without marking no digit waits for the help button, so both can be typed straight away.
    game_state.borrow_marking = mark_never;
    for (const Case &c : cases) {
        show_with(c.draws);
        EXPECT_EQ(board->Label_d_f1->text(), QString::fromLatin1(c.labels[0])) << c.name;
        EXPECT_EQ(board->Label_u_f1->text(), QString::fromLatin1(c.labels[1])) << c.name;
        EXPECT_EQ(board->Label_d_f2->text(), QString::fromLatin1(c.labels[2])) << c.name;
        EXPECT_EQ(board->Label_u_f2->text(), QString::fromLatin1(c.labels[3])) << c.name;
        // The reduced digit is filled in for each exercise even though this marking never shows
        // it.
        EXPECT_EQ(board->Label_menos1_d->text(), QString::fromLatin1(c.reduced)) << c.name;
        // The counter runs on through the cases, so the check compares with its value before
        // typing. Each right digit is one hit, hence two for an exercise.
        const std::int32_t hits_before = hit_count_4;
        type(c.digits);
        EXPECT_EQ(hit_count_4, hits_before + 2) << c.name;
        EXPECT_EQ(miss_count_4, 0) << c.name;
        EXPECT_EQ(board->Label_u_f1->text(), QStringLiteral("0")) << c.name << ": 30 - 17 next";
        close_current_board();
    }
}

// The starting state under manual marking: the units must borrow, nothing has been revealed yet,
// and the help button is there to do it.
TEST_F(BoardFour, AShowingStartsAtTheUnitsWithABorrowPendingAndNoMarks)
{
    show_with({0, 7, 3, 1});
    EXPECT_EQ(game_state.current_kind, kind_two_columns_borrow);
    EXPECT_EQ(game_state.clock_running, 1);
    EXPECT_EQ(board->column, 1);
    EXPECT_EQ(board->borrow_pending, 1);
    EXPECT_EQ(board->answer_u, 3);
    EXPECT_EQ(board->answer_d, 1);
    EXPECT_EQ(board->Memo_res->x(), 370);
    EXPECT_TRUE(board->Memo_res->hasFocus());
    EXPECT_EQ(board->Label_res_u->text(), QString());
    EXPECT_EQ(board->Label_res_d->text(), QString());
    EXPECT_TRUE(shown_marks().empty());
    EXPECT_TRUE(help_shown());
}

// Covers the whole path of a manual borrow: a digit typed too early is refused, the help button
// reveals the marks step by step, the same digit is then accepted, and the marks remain while the
// tens are typed.
TEST_F(BoardFour, UnderManualMarkingADigitIsRefusedUntilTheHelpButtonRevealsTheMarks)
{
    struct Case {
        std::int32_t method;
        MarkNames marks;
        // The marks shown just before each pause, which must be in sight while it lasts.
        std::vector<MarkNames> pauses;
    };
    const Case cases[] = {
        {borrow_add_to_subtrahend, adding_marks, {{"Label_ayuda_u"}}},
        {borrow_take_from_minuend, taking_marks, {{"Label_ayuda_u"}, {"Label_vosk_d"}}},
    };
    for (const Case &c : cases) {
        game_state.borrow_method = c.method;
        show_with({0, 7, 3, 1});
        // The marks stand over the background picture, which hides what lies behind it.
        board->Image1->set_picture(test_support::opaque_picture());
        ASSERT_TRUE(board->Image1->testAttribute(Qt::WA_OpaquePaintEvent));
        const std::int32_t hits_before = hit_count_4;
        const std::int32_t points_before = player_points[1].points;
        platform::message_boxes::clear();
        const std::size_t sounds_before = sounds_played().size();

        // 3 is the right digit of 30 - 17, so what refuses it is the missing mark and not its
        // value. A refusal is neither a hit nor a miss: it gives no points and no sound, empties
        // the box and keeps the focus there.
        type("3");
        ASSERT_EQ(boxes_shown().size(), 1u) << c.method;
        EXPECT_EQ(boxes_shown()[0].text,
                  QString::fromUtf8("\n\n¡ Creo que NO puedes lumbor !\n\n"));
        EXPECT_TRUE(boxes_shown()[0].notice);
        EXPECT_EQ(sounds_played().size(), sounds_before) << "no key click";
        EXPECT_EQ(hit_count_4, hits_before);
        EXPECT_EQ(miss_count_4, 0);
        EXPECT_EQ(player_points[1].points, points_before);
        EXPECT_EQ(board->Memo_res->text(), QString());
        EXPECT_TRUE(board->Memo_res->hasFocus());
        EXPECT_EQ(board->column, 1);

        {
            // Paints asked for earlier must not count.
            QCoreApplication::processEvents();
            // Lives only through the help press, because the hit that follows asks for a pause of
            // its own.
            const PausePaints paints(marks());
            press_help();
            ASSERT_EQ(paints.before_pauses.size(), c.pauses.size()) << c.method;
            for (std::size_t at = 0; at < c.pauses.size(); ++at) {
                // Being set to visible is not enough: a mark must have been painted before the
                // pause starts, or the child would look at an unchanged board while it lasts.
                EXPECT_TRUE(all_painted(paints.before_pauses[at], c.pauses[at]))
                    << c.method << ", pause " << at;
            }
        }
        EXPECT_EQ(shown_marks(), c.marks) << c.method;
        EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>(c.pauses.size(), 300));
        EXPECT_FALSE(help_shown());
        EXPECT_EQ(board->borrow_pending, 1);
        EXPECT_TRUE(board->Memo_res->hasFocus());

        type("3");
        EXPECT_EQ(boxes_shown().size(), 1u) << "accepted now";
        EXPECT_EQ(hit_count_4, hits_before + 1);
        EXPECT_EQ(board->Label_res_u->text(), QStringLiteral("3"));
        EXPECT_EQ(board->column, 2);
        EXPECT_EQ(board->Memo_res->x(), 310);
        EXPECT_TRUE(board->Memo_res->hasFocus());
        EXPECT_EQ(board->borrow_pending, 0);
        EXPECT_TRUE(help_shown()) << "shown again in the tens";
        EXPECT_EQ(shown_marks(), c.marks) << "the marks stay";
        close_current_board();
    }
}

// The miss opens a dialog, which the handler closes so that typing can go on.
TEST_F(BoardFour, AWrongUnitsDigitAfterTheMarksCountsAMissAndKeepsThem)
{
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    show_with({0, 7, 3, 1});
    press_help();
    type("4");
    EXPECT_EQ(miss_count_4, 1);
    EXPECT_EQ(board->Label_fallos->text(), QStringLiteral("1"));
    EXPECT_EQ(player_results[0].misses[col_borrow], 1);
    EXPECT_EQ(board->column, 1);
    // The borrow stays pending until the units are right, yet the 3 below is accepted without
    // another help press. Once the marks have been revealed, a pending borrow no longer refuses a
    // digit.
    EXPECT_EQ(board->borrow_pending, 1);
    EXPECT_EQ(shown_marks(), adding_marks);
    EXPECT_FALSE(help_shown());
    type("3");
    EXPECT_EQ(board->column, 2);
}

// The tens of this board never borrow, so asking for help there is a mistake. It uses the same
// error dialog as a wrong digit but with other texts, which must be gone again when the next wrong
// digit opens it.
TEST_F(BoardFour, TheHelpButtonInTheTensCountsAMissWithItsOwnTextsAndPutsTheDialogsBack)
{
    show_with({0, 7, 3, 1});
    press_help();
    type("3");
    ASSERT_EQ(board->column, 2);
    ASSERT_TRUE(help_shown());
    {
        // The help miss leaves the answer box as it is.
        const QSignalBlocker quiet(board->Memo_res);
        board->Memo_res->setText(QStringLiteral("7"));
    }
    // Collected while the dialog is open, since its labels are back to the usual texts by the time
    // the press returns.
    std::vector<std::pair<QString, QString>> texts;
    const ModalAnswers answers([&](platform::Form &dialog) {
        texts.emplace_back(Form_aviso_error->Label1->text(), Form_aviso_error->Label2->text());
        EXPECT_EQ(sounds_played().back(), miss_wave_name) << "the sound comes first";
        dialog.close();
    });
    press_help();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].first, QStringLiteral("Lo siento, en esta columna no te llevas ninguna."));
    EXPECT_EQ(texts[0].second, QStringLiteral("Mira bien los números, y sigue."));
    EXPECT_EQ(miss_count_4, 1);
    EXPECT_EQ(board->Label_fallos->text(), QStringLiteral("1"));
    EXPECT_EQ(player_points[1].points, 1);
    EXPECT_EQ(player_results[0].misses[col_borrow], 1);
    EXPECT_EQ(board->Memo_res->text(), QStringLiteral("7"));
    EXPECT_TRUE(board->Memo_res->hasFocus());
    EXPECT_FALSE(help_shown());
    EXPECT_EQ(board->column, 2);
    EXPECT_EQ(Form_aviso_error->Label1->text(),
              QStringLiteral("El número que has pulsado NO es correcto."));
    EXPECT_EQ(Form_aviso_error->Label2->text(), QStringLiteral("Vuelve a calcularlo."));

    // Takes out the 7 so that the next key stands alone in the box.
    board->Memo_res->clear();
    // The tens of 30 - 17 are 1, so 5 is an ordinary miss and must bring the usual texts.
    type("5");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].first, QStringLiteral("El número que has pulsado NO es correcto."));
    EXPECT_EQ(texts[1].second, QStringLiteral("Vuelve a calcularlo."));
    EXPECT_EQ(miss_count_4, 2);
    EXPECT_FALSE(help_shown()) << "hidden until the next exercise";
    type("1");
    EXPECT_TRUE(help_shown());
    EXPECT_EQ(board->column, 1);
}

// Automatic marking draws all the marks of the borrow with the exercise, so the help button has
// nothing left to do and stays hidden in both columns.
TEST_F(BoardFour, UnderAutomaticMarkingTheMarksAreDrawnAtOnceAndNoDigitIsRefused)
{
    struct Case {
        std::int32_t method;
        MarkNames marks;
    };
    const Case cases[] = {
        {borrow_add_to_subtrahend, adding_marks},
        {borrow_take_from_minuend, taking_marks},
    };
    game_state.borrow_marking = mark_auto;
    for (const Case &c : cases) {
        game_state.borrow_method = c.method;
        platform::waits::clear_requested();
        show_with({0, 7, 3, 1});
        EXPECT_EQ(shown_marks(), c.marks) << c.method;
        EXPECT_TRUE(waits_requested().empty()) << "drawn without a pause";
        EXPECT_FALSE(help_shown());
        // The borrow counts as pending here too, but with its marks already drawn the digit below
        // goes through.
        EXPECT_EQ(board->borrow_pending, 1);
        type("3");
        EXPECT_TRUE(boxes_shown().empty());
        EXPECT_EQ(board->column, 2);
        EXPECT_EQ(shown_marks(), c.marks);
        EXPECT_FALSE(help_shown());
        EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>{300}) << "only the hit's pause";
        type("1");
        EXPECT_EQ(board->column, 1);
        EXPECT_EQ(shown_marks(), c.marks) << "the next exercise is marked too";
        close_current_board();
    }
}

// Never marking drops both the marks and the demand for them, so the units digit is accepted with
// nothing shown, whichever method is set.
TEST_F(BoardFour, UnderNeverMarkingThereIsNoMarkAndNoHelpButton)
{
    game_state.borrow_marking = mark_never;
    for (const std::int32_t method : {borrow_add_to_subtrahend, borrow_take_from_minuend}) {
        game_state.borrow_method = method;
        show_with({0, 7, 3, 1});
        EXPECT_TRUE(shown_marks().empty());
        EXPECT_FALSE(help_shown());
        type("3");
        EXPECT_TRUE(boxes_shown().empty());
        EXPECT_EQ(board->column, 2);
        EXPECT_TRUE(shown_marks().empty());
        EXPECT_FALSE(help_shown());
        close_current_board();
    }
    // One units digit for each of the two methods: closing the board and showing it again does not
    // reset the count.
    EXPECT_EQ(hit_count_4, 2);
}

TEST_F(BoardFour, ACompleteExerciseGivesTheFeedbackAndTheTurnPassesOnlyWhenAutomatic)
{
    struct Case {
        std::int32_t turn_change;
        std::int32_t next_player;
    };
    const Case cases[] = {{turn_auto, 2}, {turn_manual, 1}};
    game_state.player_count = 2;
    for (const Case &c : cases) {
        game_state.turn_change = c.turn_change;
        // The automatic case leaves player 2 on turn, so each case has to start again from player
        // 1.
        game_state.current_player = 1;
        // Two exercises, 21 - 15 = 06 and then 84 - 09, so the digits on the board tell whether
        // the next one has been drawn.
        show_with({1, 5, 2, 1, 4, 9, 8, 0});
        press_help();
        type("6");
        // Any value but 0 would do: it lets the check below see that the clock of the exercise
        // starts again.
        game_state.exercise_seconds = 9;
        const std::int32_t hits_before = hit_count_4;
        type("0");
        EXPECT_EQ(game_state.current_player, c.next_player) << c.turn_change;
        EXPECT_EQ(hit_count_4, hits_before + 1);
        EXPECT_EQ(sounds_played().back(), hit_wave_name);
        // The next exercise, 84 - 09, from its start.
        EXPECT_EQ(board->Label_d_f1->text(), QStringLiteral("8"));
        EXPECT_EQ(board->Label_u_f1->text(), QStringLiteral("4"));
        EXPECT_EQ(board->Label_res_u->text(), QString());
        EXPECT_EQ(board->column, 1);
        EXPECT_EQ(board->borrow_pending, 1);
        EXPECT_EQ(board->Memo_res->x(), 370);
        EXPECT_EQ(game_state.exercise_seconds, 0);
        EXPECT_TRUE(shown_marks().empty());
        EXPECT_TRUE(help_shown());
        close_current_board();
    }
}

// A change made in the menu acts at once on the open board: the exercise under way is dropped, a
// new one is drawn and it is marked by the new setting. The second exercise of the script is 62 -
// 45, so a 6 and a 2 in the minuend prove the redraw.
TEST_F(BoardFour, AChangeOfMethodOrMarkingDrawsANewExerciseUnderTheNewSetting)
{
    struct Case {
        const char *name;
        std::int32_t marking, method;
        // A pointer to member, so that a row can name a menu entry before it is looked up in
        // Form_menu.
        QAction *TForm_menu::*item;
        MarkNames marks;
        bool help;
    };
    const Case cases[] = {
        {"manual to automatic", mark_manual, borrow_add_to_subtrahend,
         &TForm_menu::Marcarautomticamentesimellevo, adding_marks, false},
        {"automatic to never",
         mark_auto,
         borrow_add_to_subtrahend,
         &TForm_menu::Nomarcarnuncacuandomellevo1,
         {},
         false},
        {"never to manual",
         mark_never,
         borrow_add_to_subtrahend,
         &TForm_menu::Marcarmanualmentecuandomellevo,
         {},
         true},
        {"method 2 under automatic marking", mark_auto, borrow_add_to_subtrahend,
         &TForm_menu::Modo2lumboralsustraendosiguiente1, taking_marks, false},
        {"method 1 under automatic marking", mark_auto, borrow_take_from_minuend,
         &TForm_menu::Modo1sumaralacolumnasiguiente1, adding_marks, false},
    };
    for (const Case &c : cases) {
        game_state.borrow_marking = c.marking;
        game_state.borrow_method = c.method;
        show_with({0, 7, 3, 1, 2, 5, 6, 4});
        // Puts marks of the old setting on the board first, so that the result has to come from
        // the new exercise.
        if (c.marking == mark_manual) {
            press_help();
        }
        (Form_menu->*c.item)->trigger();
        EXPECT_TRUE(board->isVisible()) << c.name;
        EXPECT_EQ(game_state.current_kind, kind_two_columns_borrow) << c.name;
        EXPECT_EQ(board->Label_d_f1->text(), QStringLiteral("6")) << c.name << ": a new exercise";
        EXPECT_EQ(board->Label_u_f1->text(), QStringLiteral("2")) << c.name;
        EXPECT_EQ(shown_marks(), c.marks) << c.name;
        EXPECT_EQ(help_shown(), c.help) << c.name;
        close_current_board();
    }
}

// Moving on through the board's own button must hide this board, show the next and restart the
// exercise clock, while the checked menu entry stays the same for both boards.
TEST_F(BoardFour, MasDificilMovesOnToTheThreeColumnBoardAndKeepsTheMenuCheck)
{
    show_with({});
    Form_menu->Dadazaconllevadas1->trigger();
    ASSERT_TRUE(board->isVisible());
    // A value other than 0 makes the restart of the clock visible.
    game_state.exercise_seconds = 14;
    board->HemisphereButton1->click();
    EXPECT_FALSE(board->isVisible());
    EXPECT_TRUE(Form_dadaza4b->isVisible());
    EXPECT_EQ(game_state.current_kind, kind_three_columns_borrow);
    EXPECT_EQ(game_state.clock_running, 1);
    EXPECT_EQ(game_state.exercise_seconds, 0);
    EXPECT_TRUE(Form_menu->Dadazaconllevadas1->isChecked());
    EXPECT_FALSE(Form_menu->Dadazasinllevarse1->isChecked());
}

// Calls the functions directly, without typing, to show that they work on the board on screen.
// They keep no check on the order of play: a hit, a miss and a help miss can follow each other in
// any column.
TEST_F(BoardFour, ItsFreeFunctionsActOnTheBoard)
{
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    show_with({0, 7, 3, 1});
    column_hit_4();
    EXPECT_EQ(hit_count_4, 1);
    EXPECT_EQ(board->Label_aciertos->text(), QStringLiteral("1"));
    EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>{300});
    miss_4();
    // Both kinds of miss add to the same counter, so one of each makes 2.
    help_miss_4();
    EXPECT_EQ(miss_count_4, 2);
    // A new exercise keeps the counts; it takes reset_counters_4 to bring them back to 0.
    new_exercise_4();
    EXPECT_EQ(board->Label_fallos->text(), QStringLiteral("2"));
    reset_counters_4();
    EXPECT_EQ(hit_count_4, 0);
    EXPECT_EQ(miss_count_4, 0);
}

} // namespace
