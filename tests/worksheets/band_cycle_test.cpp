/*
 * Checks how a worksheet run is cut into pages and bands, and which bands carry exercises. The
 * tests run report forms into printed pages held in memory and read the items of their detail
 * bands. Filled bands come first and the rest stay blank, while the page's solutions stand in the
 * memo of the sixth band. The expected solutions are computed from the digits printed, so they
 * hold whatever numbers the generator draws. Settings such as worksheet_kind and worksheet_pages
 * are globals that must be set before a run.
 */
#include "boards/mental_ranges.h"
#include "shell/author_settings.h"
#include "shell/menu.h"
#include "tests/worksheets/worksheet_test.h"
#include "worksheets/informe_1.h"
#include "worksheets/informe_2.h"
#include "worksheets/informe_3.h"
#include "worksheets/paginas.h"

#include <QPrinter>
#include <QStringList>

#include <functional>

namespace {

using worksheet_test::digit;
using worksheet_test::group_of_printed_band;
using worksheet_test::WorksheetTest;

// The tests that run TForm_informe_1 alone and, after some runs, look into the counters of
// band_cycle_1.
class BandCycle1 : public WorksheetTest {};

// Whether a printed band of the worksheets without borrowing carries exercises.
bool band_filled(const platform::PrintedBand &band)
{
    // One mark answers for the whole band here; expect_blank() goes through the others.
    return band.item(QStringLiteral("QRLabel9")).visible;
}

// Everything a blank band must not show.
void expect_blank(const platform::PrintedBand &band, const std::string &where)
{
    // A blank band still has its items. The signs and bars are hidden, whereas the digit labels
    // are only emptied, hence the two kinds of check. The memo is left out, because the sixth band
    // carries the solutions even when it is blank.
    for (const char *mark :
         {"QRLabel9", "QRLabel8", "QRLabel16", "QRShape1", "QRShape2", "QRShape3"}) {
        EXPECT_FALSE(band.item(QString::fromLatin1(mark)).visible) << where << " " << mark;
    }
    for (int exercise = 1; exercise <= 3; ++exercise) {
        for (const char column : {'c', 'd', 'u'}) {
            for (int row = 1; row <= 2; ++row) {
                EXPECT_EQ(digit(band, exercise, column, row).text, "") << where;
            }
        }
    }
}

TEST(RowsPerPage, FollowTheLengthOfThePrintArea)
{
    struct Case {
        std::int32_t paper_length;
        std::int32_t rows;
    };
    // Lengths are in tenths of a millimetre, so 2970 is the 297 mm of A4. The result never falls
    // below one row in these cases, even for zero or a negative length. It is not held to the six
    // bands of a page either: 4000 gives 9.
    const Case cases[] = {{2970, 6}, {2800, 6}, {2100, 4}, {1485, 3}, {1000, 1},
                          {500, 1},  {0, 1},    {-300, 1}, {4000, 9}};
    for (const Case &c : cases) {
        EXPECT_EQ(rows_per_page_for(c.paper_length, 41, 160), c.rows) << c.paper_length;
    }
    // The mental worksheet's bands give the same six on A4.
    EXPECT_EQ(rows_per_page_for(2970, 60, 159), 6);
}

TEST_F(BandCycle1, OnePageIsSixBandsAndTheSeventhCallEndsTheRun)
{
    // The form is made by hand, not with run_report(), because its OnNeedData has to be wrapped
    // before the run and it must still be there afterwards.
    TForm_informe_1 *form = new_report<TForm_informe_1>();
    worksheet_kind = sheet_two_columns;
    worksheet_pages = 1;
    std::vector<bool> answers;
    // The form's own handler is copied before it is replaced, and the wrapper calls it first to
    // record what it answered. The wrapper refers to local variables, so the run has to end within
    // this test.
    const auto need_data = form->QuickReport1.OnNeedData;
    form->QuickReport1.OnNeedData = [&](bool &more_data) {
        need_data(more_data);
        answers.push_back(more_data);
    };
    const platform::ReportPages printed = form->QuickReport1.run();
    // The report asks once more than there are bands: six answers of true print the six bands, and
    // the seventh, false, stops the run.
    EXPECT_EQ(answers, std::vector<bool>({true, true, true, true, true, true, false}));
    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_EQ(printed.pages[0].detail_bands().size(), 6u);
    // The two counters are back at zero after the last call, ready for another run, while
    // rows_per_page and band_total keep the values of this one: 1 page of 6 bands gives 6.
    EXPECT_EQ(band_cycle_1.band_count, 0);
    EXPECT_EQ(band_cycle_1.band_index, 0);
    EXPECT_EQ(band_cycle_1.rows_per_page, 6);
    EXPECT_EQ(band_cycle_1.band_total, 6);
    form->close();
}

TEST_F(BandCycle1, EachPagesSixthMemoHoldsThatPagesGroupsOnly)
{
    const platform::ReportPages printed = run_report<TForm_informe_1>(sheet_three_columns, 2);
    ASSERT_EQ(printed.pages.size(), 2u);
    for (std::size_t page = 0; page < 2; ++page) {
        const auto bands = printed.pages[page].detail_bands();
        ASSERT_EQ(bands.size(), 6u);
        // Started anew for each page, so a memo on page 2 that still held the groups of page 1
        // would not match.
        QString groups;
        for (std::size_t index = 0; index < 6; ++index) {
            const QString memo = bands[index]->item(QStringLiteral("QRMemo_soluciones")).text;
            groups += group_of_printed_band(*bands[index]);
            // The band's own group has been added by now, so at index 5 the text holds six groups,
            // the sixth band's included.
            EXPECT_EQ(memo, index < 5 ? QString() : groups) << "page " << page << " band " << index;
        }
        // Each group begins with one tilde, so six bands give six.
        EXPECT_EQ(groups.count(QLatin1Char('~')), 6);
    }
}

TEST_F(BandCycle1, WithoutSolutionsEveryMemoIsEmpty)
{
    const platform::ReportPages printed =
        run_report<TForm_informe_1>(sheet_one_column, 2, 2970, false);
    // Two pages of six bands. The count makes sure that the loops below have memos to look at.
    ASSERT_EQ(printed.detail_band_count(), 12);
    for (const platform::ReportPage &page : printed.pages) {
        for (const platform::PrintedBand *band : page.detail_bands()) {
            EXPECT_EQ(band->item(QStringLiteral("QRMemo_soluciones")).text, "");
        }
    }
}

TEST_F(BandCycle1, AShortPrintAreaLeavesTheLastBandsOfEveryPageBlank)
{
    struct Case {
        const char *name;
        std::int32_t paper_length;
        std::size_t filled;
    };
    // The length decides how many bands are filled, not how many are printed. At 2100, bands 0 to
    // 3 are filled and 4 and 5 are blank. At 4000 there would be room for nine rows, but the page
    // still has six bands.
    const Case cases[] = {
        {"210 mm", 2100, 4},
        {"50 mm", 500, 1},
        {"a negative length", -300, 1},
        {"longer than A4", 4000, 6},
    };
    for (const Case &c : cases) {
        const platform::ReportPages printed =
            run_report<TForm_informe_1>(sheet_two_columns, 2, c.paper_length);
        ASSERT_EQ(printed.pages.size(), 2u) << c.name;
        for (const platform::ReportPage &page : printed.pages) {
            const auto bands = page.detail_bands();
            ASSERT_EQ(bands.size(), 6u) << c.name;
            QString groups;
            for (std::size_t index = 0; index < 6; ++index) {
                const std::string where = std::string(c.name) + " band " + std::to_string(index);
                if (index < c.filled) {
                    EXPECT_TRUE(band_filled(*bands[index])) << where;
                    groups += group_of_printed_band(*bands[index]);
                } else {
                    expect_blank(*bands[index], where);
                }
            }
            // Band 5 is blank in the three shorter cases, yet its memo must hold the groups of the
            // filled bands: four of them at 2100, one at 500.
            EXPECT_EQ(bands[5]->item(QStringLiteral("QRMemo_soluciones")).text, groups) << c.name;
        }
    }
}

// The cycle as each report form fills its own bands.
class BandCycles : public WorksheetTest {};

// The form's class is a template argument of run_report(), so each case wraps its call in a
// function to fit one table. The kinds chosen have three columns because
// expect_first_bands_filled() wants a digit in every digit label of a filled band.
TEST_F(BandCycles, EveryFormLeavesTheBandsBeyondItsRowsBlank)
{
    struct Case {
        const char *name;
        std::function<platform::ReportPages()> run;
        std::size_t filled;
        int tildes; // in the page's solutions: two a group on the mental worksheet
    };
    const Case cases[] = {
        {"without borrowing, 210 mm",
         [] { return run_report<TForm_informe_1>(sheet_three_columns, 1, 2100); }, 4, 4},
        {"with borrowing, 210 mm",
         [] { return run_report<TForm_informe_2>(sheet_three_columns_borrow, 1, 2100); }, 4, 4},
        {"mental, 148.5 mm", [] { return run_report<TForm_informe_3>(0, 1, 1485); }, 3, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const platform::ReportPages printed = c.run();
        ASSERT_EQ(printed.pages.size(), 1u);
        worksheet_test::expect_first_bands_filled(printed.pages[0], c.filled);
        const QString memo =
            printed.pages[0].detail_bands()[5]->item(QStringLiteral("QRMemo_soluciones")).text;
        // The mental case fills 3 bands with two groups each, which makes 6; the other two have
        // one group for each of their 4 bands.
        EXPECT_EQ(memo.count(QLatin1Char('~')), c.tildes);
    }
}

// Where a page's solutions take two lines, each line starts a group.
TEST_F(BandCycles, TheSolutionsOfALongPageBreakOnlyBetweenTheirGroups)
{
    struct Case {
        const char *name;
        std::function<platform::ReportPages()> run;
    };
    const Case cases[] = {
        {"four columns with borrowing",
         [] { return run_report<TForm_informe_2>(sheet_four_columns_borrow, 4); }},
        {"mental, three-digit ranges",
         [] {
             // Set inside the case's function, so the limits change just before the mental run and
             // not while the table is built.
             mental_minuend_limit = 251;
             mental_subtrahend_limit = 201;
             return run_report<TForm_informe_3>(0, 4);
         }},
    };
    // Where a line breaks depends on the width of the text on a printer, so the lines are measured
    // with the printer of the game's own print dialog.
    const QPrinter &printer = Form_menu->PrintDialog1.printer();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const platform::ReportPages printed = c.run();
        ASSERT_EQ(printed.pages.size(), 4u);
        for (const platform::ReportPage &page : printed.pages) {
            const platform::PrintedItem &memo =
                page.detail_bands()[5]->item(QStringLiteral("QRMemo_soluciones"));
            const QStringList lines = platform::memo_lines(memo, printer);
            // With a single line there would be no break to check, and the test would pass without
            // proving anything.
            ASSERT_EQ(lines.size(), 2) << memo.text.toStdString();
            for (const QString &line : lines) {
                EXPECT_TRUE(line.startsWith(QStringLiteral("~["))) << line.toStdString();
            }
            // Joined again, the lines must give the whole text: a break may not drop even the
            // blank that ends a group.
            EXPECT_EQ(lines.join(QString()), memo.text);
        }
    }
}

TEST_F(BandCycle1, ANegativePageCountGivesNoDetailBand)
{
    // A negative count does not fail the run: one page comes out, without detail bands, and the
    // counters stay at zero.
    const platform::ReportPages printed = run_report<TForm_informe_1>(sheet_one_column, -3);
    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_EQ(printed.detail_band_count(), 0);
    EXPECT_EQ(band_cycle_1.band_count, 0);
    EXPECT_EQ(band_cycle_1.band_index, 0);
}

TEST_F(BandCycle1, EveryPageHeaderCarriesTheBlanksAndTheCreditLine)
{
    const platform::ReportPages printed = run_report<TForm_informe_1>(sheet_one_column, 3);
    ASSERT_EQ(printed.pages.size(), 3u);
    // The dots are counted because the line has to match exactly: 74 for the name, 21 for the
    // level and 38 for the date.
    const QString blanks = QStringLiteral("Nombre:") + QString(74, QLatin1Char('.')) +
                           QStringLiteral(" Nivel:") + QString(21, QLatin1Char('.')) +
                           QStringLiteral(" Fecha:") + QString(38, QLatin1Char('.'));
    for (const platform::ReportPage &page : printed.pages) {
        const platform::PrintedBand &header = page.bands.front();
        EXPECT_EQ(header.kind, platform::BandKind::page_header);
        EXPECT_EQ(header.height, 41);
        EXPECT_EQ(header.item(QStringLiteral("QRLabel1")).text, blanks);
        EXPECT_EQ(header.item(QStringLiteral("QRLabel1")).place, QRect(5, 13, 626, 14));
        EXPECT_EQ(header.item(QStringLiteral("QRLabel2")).text,
                  QString::fromUtf8(worksheet_credit_line));
        // The credit line starts at 27 and is 14 high, so it ends at 41, exactly the height of the
        // header.
        EXPECT_EQ(header.item(QStringLiteral("QRLabel2")).place, QRect(310, 27, 311, 14));
    }
    EXPECT_EQ(printed.title, "Imprimir ravediz");
    EXPECT_EQ(printed.layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printed.layout.orientation(), QPageLayout::Portrait);
    EXPECT_DOUBLE_EQ(printed.layout.margins(QPageLayout::Millimeter).left(), 15);
}

} // namespace
