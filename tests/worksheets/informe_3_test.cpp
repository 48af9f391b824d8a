/*
 * Checks the subtraction exercises of the mental arithmetic sheet from the random draw to the
 * finished PDF. The first tests call the draw functions directly. The fixture tests then run the
 * report form and read the labels and solution memos of its printed bands, and the last one prints
 * through the menu and reads the PDF back as text and as a picture. The limits, the page count and
 * the program's random source are shared state, so a test sets the ones it depends on before the
 * report runs.
 */
#include "boards/mental_ranges.h"
#include "shell/menu.h"
#include "tests/support/pdf_text.h"
#include "tests/worksheets/worksheet_test.h"
#include "worksheets/informe_3.h"
#include "worksheets/paginas.h"

#include <QAction>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>

#include <optional>

namespace {

using worksheet_test::packed_lines;
using worksheet_test::RepeatingRandom;
using worksheet_test::WorksheetTest;

// Checks the rules of the draw over many exercises: 0 <= subtrahend <= minuend, neither term above
// its limit, and a result equal to the difference. It also requires that both limits and a
// subtrahend of 0 turn up, so a range that stops one short fails here.
TEST(MentalSheetDraws, ReachTheLimitsThemselves)
{
    struct Case {
        const char *name;
        std::int32_t minuend_limit;
        std::int32_t subtrahend_limit;
    };
    // The subtrahend varies in the cases named "fixed" as well: with a limit of 5, the checks
    // after the loop want both 0 and 5 among the drawn values.
    const Case cases[] = {
        {"the start values", 11, 11},
        {"a minuend limit of 21 and a fixed subtrahend of 5", 21, 5},
        {"a fixed subtrahend of 1", 11, 1},
        {"the widest ranges", 251, 201},
    };
    // Seeded once for all the cases, so each case continues the sequence where the previous one
    // stopped. Adding or reordering cases changes the numbers that the later ones get.
    platform::SeededRandom random;
    random.seed(3);
    for (const Case &c : cases) {
        // The band draw takes no limits as arguments, so both globals must be set before it is
        // called.
        mental_minuend_limit = c.minuend_limit;
        mental_subtrahend_limit = c.subtrahend_limit;
        std::int32_t largest_minuend = 0;
        std::int32_t largest_subtrahend = 0;
        bool zero_subtrahend = false;
        // The many rounds are needed for the rare values. With limits 251 and 201 there are 30603
        // pairs whose subtrahend does not exceed the minuend, and just 51 of them have the
        // subtrahend 201, about one in 600.
        for (int round = 0; round < 2000; ++round) {
            for (const MentalExercise &exercise : draw_mental_band(random)) {
                // These are assertions rather than expectations, so a broken rule ends the test at
                // the first bad exercise instead of repeating the message thousands of times.
                ASSERT_GE(exercise.subtrahend, 0) << c.name;
                ASSERT_LE(exercise.subtrahend, exercise.minuend) << c.name;
                ASSERT_LE(exercise.minuend, c.minuend_limit) << c.name;
                ASSERT_LE(exercise.subtrahend, c.subtrahend_limit) << c.name;
                ASSERT_EQ(exercise.result, exercise.minuend - exercise.subtrahend) << c.name;
                largest_minuend = std::max(largest_minuend, exercise.minuend);
                largest_subtrahend = std::max(largest_subtrahend, exercise.subtrahend);
                zero_subtrahend = zero_subtrahend || exercise.subtrahend == 0;
            }
        }
        // The loop has already shown that nothing exceeds the limits; equality here adds that the
        // limits themselves are reached.
        EXPECT_EQ(largest_minuend, c.minuend_limit) << c.name;
        EXPECT_EQ(largest_subtrahend, c.subtrahend_limit) << c.name;
        EXPECT_TRUE(zero_subtrahend) << c.name;
    }
}

// Pins down how raw random numbers become an exercise: the first draw modulo 12 is the minuend and
// the second modulo 6 the subtrahend. If the subtrahend is larger, both are drawn again. In the
// last case 2 and 5 are rejected, then 26 % 12 = 2 and 13 % 6 = 1 give 2 - 1 = 1. Redrawing the
// subtrahend alone would have taken 26 % 6 = 2 and stopped after three draws.
TEST(MentalSheetDraws, TakeTheValuesModuloTheLimitPlusOne)
{
    struct Case {
        const char *name;
        std::vector<std::uint32_t> draws;
        MentalExercise exercise;
    };
    // Limits 11 and 5: modulo 12 and 6.
    const Case cases[] = {
        {"within the ranges", {9, 4}, {9, 4, 5}},
        {"the limits themselves", {11, 5}, {11, 5, 6}},
        {"one above the limits wraps to 0", {12, 6}, {0, 0, 0}},
        {"equal terms are kept", {5, 5}, {5, 5, 0}},
        {"a larger subtrahend drawn again", {2, 5, 26, 13}, {2, 1, 1}},
    };
    for (const Case &c : cases) {
        platform::ScriptedRandom random(c.draws);
        const MentalExercise exercise = draw_mental_sheet_exercise(random, 11, 5);
        EXPECT_EQ(exercise.minuend, c.exercise.minuend) << c.name;
        EXPECT_EQ(exercise.subtrahend, c.exercise.subtrahend) << c.name;
        EXPECT_EQ(exercise.result, c.exercise.result) << c.name;
        // The count shows that no number was left over and that a pair of equal terms did not
        // cause another draw.
        EXPECT_EQ(random.drawn(), c.draws.size()) << c.name;
    }
}

class WorksheetForm3 : public WorksheetTest {};

// Each of the four exercises in a band hides something else: the minuend, the result, the
// subtrahend, and in the fourth both terms. The solutions follow that order, so 9 - 6 = 3 gives
// [9], [3], [6] and [9-6]. The cases with 0 make sure that a zero is printed as a digit and not
// left blank.
TEST_F(WorksheetForm3, LeavesItsHiddenTermsAsDotsAndGivesThemAsSolutions)
{
    struct Case {
        const char *name;
        std::vector<std::uint32_t> draws; // every exercise the same
        // Minuend, subtrahend and result of exercises 1 to 4.
        const char *terms[4][3];
        // The solutions that one band adds to the memo, including the space that ends them.
        const char *group;
    };
    const Case cases[] = {
        {"9 - 6 = 3",
         {9, 6},
         {{".......", "6", "3"},
          {"9", "6", "......."},
          {"9", ".......", "3"},
          {".......", ".......", "3"}},
         "~[9][3]~[6][9-6] "},
        {"equal terms: 7 - 7 = 0",
         {7, 7},
         {{".......", "7", "0"},
          {"7", "7", "......."},
          {"7", ".......", "0"},
          {".......", ".......", "0"}},
         "~[7][0]~[7][7-7] "},
        {"0 - 0 = 0",
         {0, 0},
         {{".......", "0", "0"},
          {"0", "0", "......."},
          {"0", ".......", "0"},
          {".......", ".......", "0"}},
         "~[0][0]~[0][0-0] "},
    };
    const char *const suffixes[3] = {"p1", "p2", "s"};
    for (const Case &c : cases) {
        // Takes the place of the fixture's seeded source for this case. It is declared before the
        // scope object that refers to it, so it is destroyed after that object.
        RepeatingRandom same(c.draws);
        const platform::ScopedProgramRandom scripted(same);
        const platform::ReportPages printed = run_report<TForm_informe_3>(0, 1);
        const auto bands = printed.pages[0].detail_bands();
        ASSERT_EQ(bands.size(), 6u) << c.name;
        for (const platform::PrintedBand *band : bands) {
            for (int exercise = 0; exercise < 4; ++exercise) {
                for (int term = 0; term < 3; ++term) {
                    const QString name = QStringLiteral("QRLabel_c%1_%2")
                                             .arg(exercise + 1)
                                             .arg(QLatin1String(suffixes[term]));
                    EXPECT_EQ(band->item(name).text, c.terms[exercise][term])
                        << c.name << " " << name.toStdString();
                }
            }
        }
        // The solutions of all six bands are gathered in the memo of the last one, hence the group
        // repeated six times.
        EXPECT_EQ(bands[5]->item(QStringLiteral("QRMemo_soluciones")).text,
                  QString::fromLatin1(c.group).repeated(6))
            << c.name;
    }
}

// The number a term label of a printed band shows.
int term(const platform::PrintedBand &band, int exercise, const char *suffix)
{
    // Text that is not a number converts to 0, so a hidden term, printed as dots, would read as 0.
    // Callers must ask for terms that the exercise shows.
    return band.item(QStringLiteral("QRLabel_c%1_%2").arg(exercise).arg(QLatin1String(suffix)))
        .text.toInt();
}

// Works the solutions out again from the visible terms of random exercises and compares them with
// the memo. With two pages it also shows that a page's memo starts afresh and does not carry over
// the groups of the page before.
TEST_F(WorksheetForm3, EachPagesSixthMemoSolvesThatPagesBands)
{
    mental_minuend_limit = 101;
    mental_subtrahend_limit = 51;
    const platform::ReportPages printed = run_report<TForm_informe_3>(0, 2);
    ASSERT_EQ(printed.pages.size(), 2u);
    // One band's group, with five captured numbers: the solutions of exercises 1, 2 and 3, then
    // the two terms of exercise 4. The space at the end is part of the match.
    const QRegularExpression group(
        QStringLiteral(R"(~\[(\d+)\]\[(\d+)\]~\[(\d+)\]\[(\d+)-(\d+)\] )"));
    for (const platform::ReportPage &page : printed.pages) {
        const auto bands = page.detail_bands();
        ASSERT_EQ(bands.size(), 6u);
        for (std::size_t index = 0; index < 5; ++index) {
            EXPECT_EQ(bands[index]->item(QStringLiteral("QRMemo_soluciones")).text, "");
        }
        const QString memo = bands[5]->item(QStringLiteral("QRMemo_soluciones")).text;
        // Two tildes for each of the six bands. The count is independent of the pattern, so a
        // malformed group cannot slip by unmatched.
        EXPECT_EQ(memo.count(QLatin1Char('~')), 12);
        auto groups = group.globalMatch(memo);
        qsizetype end = 0;
        for (const platform::PrintedBand *band : bands) {
            ASSERT_TRUE(groups.hasNext()) << memo.toStdString();
            const QRegularExpressionMatch match = groups.next();
            // Each match has to start where the last one ended; together with the comparison with
            // the memo's size after the loop, this proves that the memo holds nothing but the six
            // groups.
            EXPECT_EQ(match.capturedStart(), end) << "nothing between the groups";
            end = match.capturedEnd();
            const auto solution = [&](int index) { return match.captured(index).toInt(); };
            // Exercise 1 hides its minuend, which is the subtrahend plus the result: a printed
            // ".......", 6 and 3 must have the solution 9.
            EXPECT_EQ(solution(1), term(*band, 1, "p2") + term(*band, 1, "s"));
            EXPECT_EQ(solution(2), term(*band, 2, "p1") - term(*band, 2, "p2"));
            EXPECT_EQ(solution(3), term(*band, 3, "p1") - term(*band, 3, "s"));
            // Exercise 4 shows just its result, so its two terms can be checked by their
            // difference and against the limits, not one by one.
            EXPECT_EQ(solution(4) - solution(5), term(*band, 4, "s"));
            EXPECT_LE(solution(4), mental_minuend_limit);
            EXPECT_LE(solution(5), mental_subtrahend_limit);
        }
        EXPECT_EQ(end, memo.size());
    }
}

// Fixes the positions, sizes, fonts and alignment of the printed items, in layout pixels relative
// to their band, along with the page's size and left margin.
TEST_F(WorksheetForm3, TheDetailBandIsLaidOutAsDesigned)
{
    // A QPointer becomes null when its object is deleted, which lets the end of the test see
    // whether the closed form has gone.
    QPointer<TForm_informe_3> form = new_report<TForm_informe_3>();
    EXPECT_FALSE(form->QuickReport1.BeforePrint) << "no before-print handler";
    // The report is run directly here, without the fixture's helper, so the page count has to be
    // set by hand.
    worksheet_pages = 1;
    const platform::ReportPages printed = form->QuickReport1.run();
    const platform::PrintedBand &band = *printed.pages[0].detail_bands()[0];
    EXPECT_EQ(band.height, 159);
    EXPECT_EQ(band.item(QStringLiteral("QRMemo_soluciones")).place, QRect(8, 116, 631, 39));
    const struct {
        const char *name;
        QPoint place;
        Qt::Alignment alignment;
    } terms[] = {
        {"QRLabel_c1_p1", {3, 10}, Qt::AlignHCenter},
        {"QRLabel_c1_p2", {102, 10}, Qt::AlignHCenter},
        {"QRLabel_c1_s", {200, 10}, Qt::AlignLeft},
        {"QRLabel_c2_p1", {375, 10}, Qt::AlignHCenter},
        {"QRLabel_c2_p2", {475, 10}, Qt::AlignHCenter},
        {"QRLabel_c2_s", {574, 10}, Qt::AlignLeft},
        {"QRLabel_c3_p1", {2, 77}, Qt::AlignHCenter},
        {"QRLabel_c3_p2", {101, 77}, Qt::AlignHCenter},
        {"QRLabel_c3_s", {199, 77}, Qt::AlignLeft},
        {"QRLabel_c4_p1", {374, 77}, Qt::AlignHCenter},
        {"QRLabel_c4_p2", {474, 77}, Qt::AlignHCenter},
        {"QRLabel_c4_s", {573, 77}, Qt::AlignLeft},
    };
    for (const auto &expected : terms) {
        const platform::PrintedItem &item = band.item(QString::fromLatin1(expected.name));
        EXPECT_EQ(item.place, QRect(expected.place, QSize(60, 31))) << expected.name;
        // The mask drops the vertical flags, leaving just the horizontal alignment to be compared.
        EXPECT_EQ(item.alignment & Qt::AlignHorizontal_Mask, expected.alignment) << expected.name;
        EXPECT_EQ(item.font.family(), "Bodrin") << expected.name;
        EXPECT_EQ(item.font.pixelSize(), 21) << expected.name;
        EXPECT_TRUE(item.font.bold()) << expected.name;
    }
    // The minus signs stand above their rows by the same raise, the equals
    // signs on them; where the raise puts the underscore is the PDF test's.
    const int raise = 10 - band.item(QStringLiteral("QRLabel9")).place.top();
    // The raise is measured on QRLabel9, so that label's own vertical position matches by
    // construction. What the table below really tests is that the other three minus signs use the
    // same raise: if QRLabel9 stood at 4, the raise would be 6 and the lower row's signs would
    // have to stand at 71.
    EXPECT_GT(raise, 0);
    const struct {
        const char *name;
        QPoint place;
        const char *caption;
    } signs[] = {
        {"QRLabel9", {67, 10 - raise}, "_"},  {"QRLabel8", {439, 10 - raise}, "_"},
        {"QRLabel16", {66, 77 - raise}, "_"}, {"QRLabel13", {438, 77 - raise}, "_"},
        {"QRLabel5", {166, 10}, "="},         {"QRLabel6", {539, 10}, "="},
        {"QRLabel7", {165, 77}, "="},         {"QRLabel11", {538, 77}, "="},
    };
    for (const auto &expected : signs) {
        const platform::PrintedItem &item = band.item(QString::fromLatin1(expected.name));
        EXPECT_EQ(item.place, QRect(expected.place, QSize(31, 31))) << expected.name;
        EXPECT_EQ(item.text, expected.caption) << expected.name;
        EXPECT_TRUE(item.visible) << expected.name;
        EXPECT_EQ(item.font.family(), "Arial") << expected.name;
        EXPECT_EQ(item.font.pixelSize(), 21) << expected.name;
        EXPECT_TRUE(item.font.bold()) << expected.name;
    }
    const platform::PrintedBand &header = printed.pages[0].bands.front();
    EXPECT_EQ(header.height, 60);
    EXPECT_EQ(header.item(QStringLiteral("QRLabel1")).place, QRect(5, 15, 626, 14));
    EXPECT_EQ(header.item(QStringLiteral("QRLabel2")).place, QRect(310, 31, 311, 14));
    EXPECT_EQ(printed.title, "Imprimir ravediz");
    EXPECT_EQ(printed.layout.pageSize().size(QPageSize::Millimeter), QSizeF(210, 297));
    EXPECT_DOUBLE_EQ(printed.layout.margins(QPageLayout::Millimeter).left(), 10);

    // Closing alone does not delete the form; the deletion waits as a posted event until
    // release_closed_windows delivers it.
    form->close();
    release_closed_windows();
    EXPECT_TRUE(form.isNull()) << "the closed form is released";
}

// The middle, in layout pixels from the page's top, of the ink within a box
// given in layout pixels of the page.
std::optional<double> ink_middle(const QImage &picture, const QRect &box)
{
    // The picture must be rendered at 192 dots per inch, twice the 96 of the layout. The box is
    // multiplied by this factor and the result divided by it again.
    constexpr int scale = 2;
    // Empty until a dark row is found, which keeps "no ink" apart from ink in row 0.
    std::optional<int> first;
    int last = 0;
    for (int y = box.top() * scale; y <= box.bottom() * scale; ++y) {
        for (int x = box.left() * scale; x <= box.right() * scale; ++x) {
            // Pixels darker than mid-grey count as ink, so the pale edges of smoothed glyphs do
            // not widen the range.
            if (qGray(picture.pixel(x, y)) < 128) {
                first = first.value_or(y);
                last = y;
                // One dark pixel is enough to mark the row, so the rest of it need not be read.
                break;
            }
        }
    }
    if (!first) {
        return std::nullopt;
    }
    // The mean of the first and last inked rows, brought back to layout pixels: rows 20 and 41
    // give 30.5, and so 15.25.
    return (*first + last) / 2.0 / scale;
}

// Follows the whole path of a mental sheet: menu command, page count, preview, PDF. The text is
// checked first, then the picture, because the text shows the minus as an underscore and says
// nothing of the height at which it is drawn.
TEST_F(WorksheetForm3, AWorksheetReadsBackFromItsPdfWithItsMinusAtTheDigitsMidHeight)
{
    // Every exercise is 8 - 3 = 5.
    RepeatingRandom eight_minus_three({8, 3});
    const platform::ScopedProgramRandom scripted(eight_minus_three);
    print_from_menu(Form_menu->Clculomental2, QStringLiteral("1"));
    EXPECT_TRUE(boxes_shown().empty());

    const QString pdf = file(QStringLiteral("worksheet.pdf"));
    const std::vector<QString> pages = test_support::pdf_pages_text(pdf);
    ASSERT_EQ(pages.size(), 1u) << "six bands fit on the page";
    // Spaces are stripped because the gaps between labels in the extracted text are of no interest
    // here; exercises 1 and 2 therefore run together as "......._3=58_3=.......".
    const QStringList lines = packed_lines(pages[0]);
    const auto first_row = lines.indexOf(QStringLiteral("......._3=58_3=......."));
    // The row must be found at index 1 or later, since header text stands above it; a missing row
    // gives -1 and fails too.
    ASSERT_GE(first_row, 1) << pages[0].toStdString();
    for (int band = 0; band < 6; ++band) {
        EXPECT_EQ(lines.value(first_row + 2 * band), "......._3=58_3=.......") << band;
        EXPECT_EQ(lines.value(first_row + 2 * band + 1), "8_.......=5......._.......=5") << band;
    }
    // Whatever follows the twelve exercise lines is the memo. Its lines are joined first, so the
    // place where it wraps does not matter.
    EXPECT_EQ(lines.mid(first_row + 12).join(QString()),
              QStringLiteral("~[8][5]~[3][8-3]").repeated(6));

    // Exercise 2 of the first band: its minuend's 8 and its minus sign, on a
    // page whose margins are 10 mm at the left and 15 mm at the top under a
    // header of 60 pixels.
    // Two device pixels to a layout pixel.
    const QImage picture = test_support::pdf_page_image(pdf, 1, 192);
    ASSERT_FALSE(picture.isNull());
    // The top left corner of the first band in layout pixels: 10 mm is 38 pixels, and 15 mm is 57,
    // which with the header makes 117.
    const QPoint band(qRound(10 / 25.4 * 96), qRound(15 / 25.4 * 96) + 60);
    const auto digits = ink_middle(picture, QRect(band + QPoint(375, 0), QSize(60, 45)));
    // The box starts 10 pixels above the band because the sign is raised. It spans 439 to 469
    // across, clear of the minuend's box, which ends at 434, and of the subtrahend's label, which
    // starts at 475.
    const auto minus = ink_middle(picture, QRect(band + QPoint(439, -10), QSize(31, 55)));
    // Either value is missing if its box has no ink, and they must not be dereferenced then.
    ASSERT_TRUE(digits && minus);
    EXPECT_NEAR(*minus, *digits, 1.5);
}

} // namespace
