/*
 * Checks the subtraction worksheets that need no borrowing, first the drawn digits and then the
 * printed form. The draw tests pass scripted or seeded numbers to draw_no_borrow_band and read the
 * exercises directly. The form tests run the report and look at label texts and places, including
 * the move by 25 that narrow kinds get before printing and lose on closing. A closed form can
 * still be read until release_closed_windows() deletes it.
 */
#include "tests/worksheets/worksheet_test.h"
#include "worksheets/informe_1.h"
#include "worksheets/paginas.h"

#include <QPointer>

namespace {

using worksheet_test::digit;
using worksheet_test::WorksheetTest;

TEST(NoBorrowSheetDraws, GoColumnByColumnAndKeepTheResultsLeadingZeros)
{
    struct Case {
        const char *name;
        std::int32_t kind;
        std::vector<std::uint32_t> draws;
        const char *group;
        std::size_t drawn;
    };
    // Each column of an exercise takes an upper and a lower number. In the first case 3 over 5
    // would need a borrow, so the pair is dropped; 15 and 13 then give 2, 2 and 2 give 0, and 9
    // and 0 give 9. That makes 6 numbers used and 2 dropped, 8 in all.
    const Case cases[] = {
        {"one column, a smaller upper digit drawn again",
         sheet_one_column,
         {3, 5, 15, 13, 2, 2, 9, 0},
         "~[2][0][9] ",
         8},
        // Tens of the three exercises first: 47 - 45, 50 - 10, 99 - 99.
        {"two columns",
         sheet_two_columns,
         {4, 4, 5, 1, 9, 9, 7, 5, 0, 0, 9, 9},
         "~[02][40][00] ",
         12},
        // Hundreds, then tens, then units: 517 - 512, 000 - 000, 980 - 130.
        {"three columns",
         sheet_three_columns,
         {5, 5, 0, 0, 9, 1, 1, 1, 0, 0, 8, 3, 7, 2, 0, 0, 0, 0},
         "~[005][000][850] ",
         18},
    };
    for (const Case &c : cases) {
        platform::ScriptedRandom random(c.draws);
        const NoBorrowSheetBand band = draw_no_borrow_band(random, c.kind);
        EXPECT_EQ(no_borrow_solutions_group(band), c.group) << c.name;
        // Without a retry the count is columns x 3 exercises x 2 digits: 12 for two columns and 18
        // for three.
        EXPECT_EQ(random.drawn(), c.drawn) << c.name;
    }
}

TEST(NoBorrowSheetDraws, NeverNeedABorrow)
{
    platform::SeededRandom random;
    random.seed(11);
    for (int round = 0; round < 200; ++round) {
        for (const NoBorrowSheetExercise &exercise :
             draw_no_borrow_band(random, sheet_three_columns)) {
            for (const OneColumnExercise &column : exercise.digits) {
                // Equal digits are allowed and give an answer of 0; only a smaller upper digit is
                // ruled out.
                ASSERT_GE(column.minuend, column.subtrahend);
                ASSERT_LE(column.minuend, 9);
                ASSERT_EQ(column.answer, column.minuend - column.subtrahend);
            }
        }
    }
}

class WorksheetForm1 : public WorksheetTest {};

TEST_F(WorksheetForm1, OnlyTheColumnsOfItsKindCarryDigits)
{
    struct Case {
        std::int32_t kind;
        const char *columns;
    };
    const Case cases[] = {
        {sheet_one_column, "u"}, {sheet_two_columns, "du"}, {sheet_three_columns, "cdu"}};
    for (const Case &c : cases) {
        const platform::ReportPages printed = run_report<TForm_informe_1>(c.kind, 1);
        for (const platform::PrintedBand *band : printed.pages[0].detail_bands()) {
            for (int exercise = 1; exercise <= 3; ++exercise) {
                for (const char column : {'c', 'd', 'u'}) {
                    const QString upper = digit(*band, exercise, column, 1).text;
                    const QString lower = digit(*band, exercise, column, 2).text;
                    if (std::strchr(c.columns, column)) {
                        // The sizes are checked first because toInt() turns an empty text into 0,
                        // and 0 over 0 would pass the comparison below.
                        ASSERT_EQ(upper.size(), 1) << c.kind;
                        ASSERT_EQ(lower.size(), 1) << c.kind;
                        EXPECT_GE(upper.toInt(), lower.toInt()) << c.kind;
                    } else {
                        EXPECT_EQ(upper, "") << c.kind;
                        EXPECT_EQ(lower, "") << c.kind;
                    }
                }
            }
        }
    }
}

TEST_F(WorksheetForm1, NarrowWorksheetsStandOneColumnLeftUntilTheFormCloses)
{
    struct Case {
        std::int32_t kind;
        int shift;
    };
    const Case cases[] = {
        {sheet_one_column, -25}, {sheet_two_columns, -25}, {sheet_three_columns, 0}};
    for (const Case &c : cases) {
        // The kind and the page count are shared globals, so they must be set before the report
        // runs.
        worksheet_kind = c.kind;
        worksheet_pages = 1;
        // A QPointer becomes null when its object is deleted, which the last check of the loop
        // relies on; a plain pointer would be left dangling.
        QPointer<TForm_informe_1> form = new_report<TForm_informe_1>();
        const platform::ReportPages printed = form->QuickReport1.run();
        const platform::PrintedBand &band = *printed.pages[0].detail_bands()[0];
        const int exercise_lefts[3] = {90, 325, 555};
        for (int exercise = 1; exercise <= 3; ++exercise) {
            // As designed the columns lie 25 apart, so exercise 1 has its digits at 90, 115 and
            // 140. On a narrow kind the tens move to 90 and the units to 115. The tens then share
            // the place of the hundreds, which is harmless because the hundreds are empty on those
            // kinds.
            const int hundreds = exercise_lefts[exercise - 1];
            for (int row = 1; row <= 2; ++row) {
                EXPECT_EQ(digit(band, exercise, 'c', row).place.left(), hundreds) << c.kind;
                EXPECT_EQ(digit(band, exercise, 'd', row).place.left(), hundreds + 25 + c.shift)
                    << c.kind;
                EXPECT_EQ(digit(band, exercise, 'u', row).place.left(), hundreds + 50 + c.shift)
                    << c.kind;
            }
        }
        form->close();
        // These are the labels of the closed form, not of the printed page: 90 + 50 = 140 and 555
        // + 25 = 580, the designed places again.
        EXPECT_EQ(form->QRLabel_c1_u_f1->left(), 140) << c.kind;
        EXPECT_EQ(form->QRLabel_c3_d_f2->left(), 580) << c.kind;
        release_closed_windows();
        EXPECT_TRUE(form.isNull()) << "the closed form is released";
    }
}

TEST_F(WorksheetForm1, TheLabelsMoveOnceHoweverOftenBeforePrintComes)
{
    worksheet_kind = sheet_one_column;
    TForm_informe_1 *form = new_report<TForm_informe_1>();
    bool print_report = true;
    form->QuickReport1BeforePrint(print_report);
    form->QuickReport1BeforePrint(print_report);
    EXPECT_TRUE(print_report);
    // The units stood at 375 and the tens at 350. A second move would have put them at 325 and
    // 300.
    EXPECT_EQ(form->QRLabel_c2_u_f1->left(), 350);
    EXPECT_EQ(form->QRLabel_c2_d_f2->left(), 325);
    // The hundreds label stays where it was designed; only tens and units move.
    EXPECT_EQ(form->QRLabel_c2_c_f2->left(), 325);
    form->close();
    EXPECT_EQ(form->QRLabel_c2_u_f1->left(), 375);
    EXPECT_EQ(form->QRLabel_c2_d_f2->left(), 350);
}

TEST_F(WorksheetForm1, TheDetailBandIsLaidOutAsDesigned)
{
    // The three-column kind is printed without a shift, so the places on the page are the designed
    // ones.
    const platform::ReportPages printed = run_report<TForm_informe_1>(sheet_three_columns, 1);
    const platform::PrintedBand &band = *printed.pages[0].detail_bands()[0];
    EXPECT_EQ(band.height, 160);
    // The memo ends at 120 + 39 = 159, just inside the band's height of 160.
    EXPECT_EQ(band.item(QStringLiteral("QRMemo_soluciones")).place, QRect(10, 120, 631, 39));
    const struct {
        const char *name;
        QRect place;
    } marks[] = {
        {"QRLabel9", {60, 45, 31, 31}},   {"QRLabel8", {295, 45, 31, 31}},
        {"QRLabel16", {525, 45, 31, 31}}, {"QRShape1", {55, 80, 110, 2}},
        {"QRShape2", {290, 80, 110, 2}},  {"QRShape3", {520, 80, 110, 2}},
    };
    for (const auto &mark : marks) {
        const platform::PrintedItem &item = band.item(QString::fromLatin1(mark.name));
        EXPECT_EQ(item.place, mark.place) << mark.name;
        EXPECT_TRUE(item.visible) << mark.name;
    }
    EXPECT_EQ(band.item(QStringLiteral("QRLabel9")).text, "-");
    const platform::PrintedItem &units = digit(band, 1, 'u', 2);
    // The lower digits share the top of 45 with the minus sign and end at 76, above the line drawn
    // at 80.
    EXPECT_EQ(units.place, QRect(140, 45, 31, 31));
    EXPECT_EQ(units.font.family(), "Bodrin");
    EXPECT_EQ(units.font.pixelSize(), 29);
    EXPECT_TRUE(units.font.bold());
}

} // namespace
