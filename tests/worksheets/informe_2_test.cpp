/*
 * Checks the worksheets whose subtractions need a borrow, from the digit strings up to the
 * finished PDF. The first tests call the helpers directly: force_borrow_digits changes a pair of
 * numbers until the treated columns need a borrow, and the draw functions repeat their draws until
 * a pair is usable. Some form tests replace the program's random source with a repeating script,
 * so that all exercises of a worksheet are alike and texts can be compared exactly. The others
 * look at places, at the shift of the narrow kinds and at its undoing when the form closes.
 */
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/support/pdf_text.h"
#include "tests/worksheets/worksheet_test.h"
#include "worksheets/informe_2.h"
#include "worksheets/paginas.h"

#include <QAction>
#include <QPointer>

#include <set>

namespace {

using worksheet_test::packed_lines;
using worksheet_test::RepeatingRandom;
using worksheet_test::WorksheetTest;

TEST(BorrowDigitTexts, SpacedCharsPutTheSeparatorBetweenCharactersOnly)
{
    struct Case {
        std::string text;
        std::string separator;
        std::string spaced;
    };
    // A text of n characters gets n - 1 separators, so an empty text and a single digit come back
    // unchanged. The separator itself may be longer than one character.
    const Case cases[] = {
        {"", " ", ""},
        {"7", " ", "7"},
        {"4521", " ", "4 5 2 1"},
        {"ab", ", ", "a, b"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(spaced_chars(c.text, c.separator), c.spaced) << c.text;
    }
    // Far longer than any number the worksheets print.
    const std::string long_spaced = spaced_chars(std::string(300, '9'), " ");
    // 300 digits and the 299 spaces between them.
    ASSERT_EQ(long_spaced.size(), 599u);
    for (std::size_t index = 0; index < long_spaced.size(); ++index) {
        ASSERT_EQ(long_spaced[index], index % 2 == 0 ? '9' : ' ') << index;
    }
}

TEST(BorrowDigitTexts, ForceBorrowDigitsLeaveTheMinuendsDigitBelowInTheTreatedColumns)
{
    struct Case {
        const char *name;
        std::string minuend;
        std::string subtrahend;
        const char *minuend_after;
        const char *subtrahend_after;
    };
    // In a treated column a larger upper digit changes places with the lower one. Equal digits
    // lower the upper by one, except that 0 over 0 raises the lower to 1, since 0 cannot go down.
    // Two and three digits have only their units treated, four digits their units and tens: 4821 -
    // 0315 keeps 1 over 5 and exchanges 2 over 1, which gives 4811 - 0325. Other lengths, and
    // numbers of unequal length, stay as they are.
    const Case cases[] = {
        {"units exchanged", "58", "23", "53", "28"},
        {"equal units: the minuend's lowered", "55", "25", "54", "25"},
        {"equal zeros: the subtrahend's raised", "50", "20", "50", "21"},
        {"0 over 0 becomes 0 over 1", "10", "00", "10", "01"},
        {"5 over 5 becomes 4 over 5", "15", "05", "14", "05"},
        {"already borrowing: kept", "52", "07", "52", "07"},
        {"four digits: units kept, tens exchanged", "4821", "0315", "4811", "0325"},
        {"four digits: zeros over zeros in units and tens", "1200", "0100", "1200", "0111"},
        {"three digits: the tens are left alone", "385", "042", "382", "045"},
        {"one digit: unchanged", "7", "3", "7", "3"},
        {"one digit, equal: unchanged", "5", "5", "5", "5"},
        {"five digits: unchanged", "98765", "01234", "98765", "01234"},
        {"unequal lengths: unchanged", "52", "7", "52", "7"},
        {"empty: unchanged", "", "", "", ""},
    };
    for (const Case &c : cases) {
        // Both strings are changed in place, so the constant case is copied first.
        std::string minuend = c.minuend;
        std::string subtrahend = c.subtrahend;
        force_borrow_digits(minuend, subtrahend);
        // The difference is not preserved: 58 - 23 is 35, but 53 - 28 is 25. A result therefore
        // has to be computed after this step.
        EXPECT_EQ(minuend, c.minuend_after) << c.name;
        EXPECT_EQ(subtrahend, c.subtrahend_after) << c.name;
    }
}

TEST(BorrowSheetDraws, FollowTheirRetriesAndPadTheSubtrahend)
{
    struct Case {
        const char *name;
        std::int32_t kind;
        std::vector<std::uint32_t> draws;
        const char *minuend_digits;
        const char *subtrahend_digits;
        std::int32_t result;
    };
    // With {7, 7, 3, 9, 152, 107}, 7 and 7 are equal and 3 is below 9, so both pairs are dropped;
    // 152 and 107 then count as 52 and 7. This comparison comes before a one-digit minuend is
    // raised by ten, otherwise 3 and 9 would pass as 13 - 9. With {5, 3} the 5 becomes 15, and
    // exchanging the units turns 15 - 03 into 13 - 05. An exchange can leave the minuend smaller,
    // as 13 - 12 becomes 12 - 13, and such a pair is dropped too.
    const Case cases[] = {
        {"kind 11: 10 - 9", sheet_one_column_borrow, {0, 9}, "10", "9", 1},
        {"kind 11: 18 - 9", sheet_one_column_borrow, {8, 9}, "18", "9", 9},
        {"kind 11: the values taken modulo 10", sheet_one_column_borrow, {23, 35}, "13", "5", 8},
        {"kind 11: equal digits drawn again", sheet_one_column_borrow, {4, 4, 2, 7}, "12", "7", 5},
        {"kind 11: a larger units digit drawn again",
         sheet_one_column_borrow,
         {5, 3, 3, 5},
         "13",
         "5",
         8},
        {"kind 12: 52 - 7", sheet_two_columns_borrow, {52, 7}, "52", "07", 45},
        {"kind 12: 5 - 3 raised by ten, then exchanged",
         sheet_two_columns_borrow,
         {5, 3},
         "13",
         "05",
         8},
        {"kind 12: 13 - 12 becomes 12 - 13 and is drawn again",
         sheet_two_columns_borrow,
         {13, 12, 52, 7},
         "52",
         "07",
         45},
        {"kind 12: a larger subtrahend drawn again",
         sheet_two_columns_borrow,
         {7, 7, 3, 9, 152, 107},
         "52",
         "07",
         45},
        {"kind 13: three digits", sheet_three_columns_borrow, {385, 42}, "382", "045", 337},
        {"kind 13: a two-digit minuend", sheet_three_columns_borrow, {58, 23}, "53", "28", 25},
        {"kind 14: a two-digit minuend borrows in its units only",
         sheet_four_columns_borrow,
         {58, 23},
         "53",
         "28",
         25},
        {"kind 14: a three-digit minuend", sheet_four_columns_borrow, {385, 42}, "382", "045", 337},
        {"kind 14: units and tens", sheet_four_columns_borrow, {4821, 315}, "4811", "0325", 4486},
        {"another kind draws as kind 14", 0, {4821, 315}, "4811", "0325", 4486},
    };
    for (const Case &c : cases) {
        platform::ScriptedRandom random(c.draws);
        // Kind 11 has its own draw, with a minuend from 10 to 18 over a single digit. The other
        // kinds share one draw and differ in the bound passed to it.
        const BorrowSheetExercise exercise =
            c.kind == sheet_one_column_borrow
                ? draw_one_column_borrow(random)
                : draw_column_borrow(random, borrow_sheet_bound(c.kind));
        EXPECT_EQ(exercise.minuend_digits, c.minuend_digits) << c.name;
        EXPECT_EQ(exercise.subtrahend_digits, c.subtrahend_digits) << c.name;
        // std::stoi reads in base ten, so the padded 07 is 7. The numbers must agree with the
        // digits as they stand after any exchange.
        EXPECT_EQ(exercise.minuend, std::stoi(c.minuend_digits)) << c.name;
        EXPECT_EQ(exercise.subtrahend, std::stoi(c.subtrahend_digits)) << c.name;
        EXPECT_EQ(exercise.result, c.result) << c.name;
        // The whole script must be used up, which shows that each unusable pair was dropped and
        // nothing was drawn beyond the accepted one.
        EXPECT_EQ(random.drawn(), c.draws.size()) << c.name;
    }
}

TEST(BorrowSheetDraws, KindElevenAlwaysBorrowsInItsOneColumn)
{
    platform::SeededRandom random;
    random.seed(5);
    std::set<std::pair<int, int>> seen;
    for (int round = 0; round < 1000; ++round) {
        for (const BorrowSheetExercise &exercise :
             draw_borrow_band(random, sheet_one_column_borrow)) {
            ASSERT_GE(exercise.minuend, 10);
            ASSERT_LE(exercise.minuend, 18);
            ASSERT_GE(exercise.subtrahend, 1);
            ASSERT_LE(exercise.subtrahend, 9);
            // The subtrahend has one digit, so it is compared directly with the minuend's units:
            // 10 - 9 passes because 0 is below 9.
            ASSERT_LT(exercise.minuend % 10, exercise.subtrahend);
            ASSERT_EQ(exercise.result, exercise.minuend - exercise.subtrahend);
            ASSERT_GE(exercise.result, 1);
            ASSERT_LE(exercise.result, 9);
            // The set drops repeats, so its size counts distinct pairs. A minuend of 10 allows 9
            // subtrahends, 11 allows 8, and so on down to 18, which allows only 9: 9 + 8 + ... + 1
            // = 45.
            seen.insert({exercise.minuend, exercise.subtrahend});
        }
    }
    // Every one of the 45 pairs comes up, 10 - 9 and 18 - 9 among them.
    EXPECT_EQ(seen.size(), 45u);
    EXPECT_TRUE(seen.count({10, 9}));
    EXPECT_TRUE(seen.count({18, 9}));
}

TEST(BorrowSheetDraws, TheTreatedColumnsNeedABorrow)
{
    struct Case {
        std::int32_t kind;
        std::size_t longest;
    };
    // The longest number each kind may print. Shorter ones are valid too, down to two digits.
    const Case cases[] = {{sheet_two_columns_borrow, 2},
                          {sheet_three_columns_borrow, 3},
                          {sheet_four_columns_borrow, 4}};
    // One generator serves the three kinds in turn, so changing the order of the cases or the
    // number of rounds changes the exercises of the later ones.
    platform::SeededRandom random;
    random.seed(9);
    for (const Case &c : cases) {
        std::set<std::size_t> lengths;
        for (int round = 0; round < 1000; ++round) {
            for (const BorrowSheetExercise &exercise : draw_borrow_band(random, c.kind)) {
                const std::string &upper = exercise.minuend_digits;
                const std::string &lower = exercise.subtrahend_digits;
                const std::size_t length = upper.size();
                lengths.insert(length);
                ASSERT_GE(length, 2u) << c.kind;
                ASSERT_LE(length, c.longest) << c.kind;
                // Equal lengths are required before the digits are compared, because the checks
                // below use the minuend's length to index both strings.
                ASSERT_EQ(lower.size(), length) << c.kind << " " << upper;
                ASSERT_EQ(std::stoi(upper), exercise.minuend) << c.kind;
                ASSERT_EQ(std::stoi(lower), exercise.subtrahend) << c.kind;
                ASSERT_GT(exercise.minuend, exercise.subtrahend) << c.kind << " " << upper;
                ASSERT_EQ(exercise.result, exercise.minuend - exercise.subtrahend) << c.kind;
                ASSERT_LT(upper[length - 1], lower[length - 1]) << upper << " - " << lower;
                if (length == 4) {
                    // Index 2 is the tens digit of a four-digit number. The tens of a three-digit
                    // number are not checked, as they are left untreated.
                    ASSERT_LT(upper[2], lower[2]) << upper << " - " << lower;
                }
            }
        }
        // Shows that the longest length really came up; without it the check of the tens above
        // might never have run for kind 14.
        EXPECT_TRUE(lengths.count(c.longest)) << c.kind;
    }
}

class WorksheetForm2 : public WorksheetTest {};

TEST_F(WorksheetForm2, PrintsSpacedDigitsAndPlainResults)
{
    struct Case {
        const char *name;
        std::int32_t kind;
        std::vector<std::uint32_t> draws;
        const char *minuend;
        const char *subtrahend;
        const char *result;
    };
    // In the {15, 8} case the units 5 over 8 already need a borrow, so nothing is exchanged. The
    // subtrahend is printed padded as "0 8", while the result is a plain "7" without a leading
    // zero.
    const Case cases[] = {
        {"kind 11", sheet_one_column_borrow, {3, 5}, "1 3", "5", "8"},
        {"kind 12: 52 - 7", sheet_two_columns_borrow, {52, 7}, "5 2", "0 7", "45"},
        {"kind 12: a one-digit result", sheet_two_columns_borrow, {15, 8}, "1 5", "0 8", "7"},
        {"kind 13: 5 - 3", sheet_three_columns_borrow, {5, 3}, "1 3", "0 5", "8"},
        {"kind 14", sheet_four_columns_borrow, {4821, 315}, "4 8 1 1", "0 3 2 5", "4486"},
    };
    for (const Case &c : cases) {
        // The script starts over when it runs out, so the 18 exercises of the page are the same.
        // It is declared before the scoped replacement and so outlives it.
        RepeatingRandom same(c.draws);
        const platform::ScopedProgramRandom scripted(same);
        const platform::ReportPages printed = run_report<TForm_informe_2>(c.kind, 1);
        const auto bands = printed.pages[0].detail_bands();
        ASSERT_EQ(bands.size(), 6u) << c.name;
        for (const platform::PrintedBand *band : bands) {
            for (int exercise = 1; exercise <= 3; ++exercise) {
                // The first arg() fills %1 and leaves %2 open, so the same pattern serves both
                // rows below.
                const QString row = QStringLiteral("QRLabel_c%1_f%2").arg(exercise);
                EXPECT_EQ(band->item(row.arg(1)).text, c.minuend) << c.name;
                EXPECT_EQ(band->item(row.arg(2)).text, c.subtrahend) << c.name;
            }
        }
        // A single arg() fills all three places, since it replaces every occurrence of the
        // lowest-numbered marker.
        const QString group = QStringLiteral("~[%1][%1][%1] ").arg(QLatin1String(c.result));
        EXPECT_EQ(bands[5]->item(QStringLiteral("QRMemo_soluciones")).text, group.repeated(6))
            << c.name;
    }
}

TEST_F(WorksheetForm2, TheDetailBandIsLaidOutAsDesigned)
{
    // The four-column kind is printed without a shift, so the places on the page are the designed
    // ones.
    const platform::ReportPages printed = run_report<TForm_informe_2>(sheet_four_columns_borrow, 1);
    const platform::PrintedBand &band = *printed.pages[0].detail_bands()[0];
    EXPECT_EQ(band.height, 160);
    const struct {
        const char *name;
        // Each number is a single label 118 wide here, not one label for each digit. Its left edge
        // is 25 to the right of its minus sign in all three exercises: 50 and 25, 285 and 260, 515
        // and 490.
        QRect place;
    } items[] = {
        {"QRLabel_c1_f1", {50, 10, 118, 31}},
        {"QRLabel_c1_f2", {50, 50, 118, 31}},
        {"QRLabel_c2_f1", {285, 10, 118, 31}},
        {"QRLabel_c2_f2", {285, 50, 118, 31}},
        {"QRLabel_c3_f1", {515, 10, 118, 31}},
        {"QRLabel_c3_f2", {515, 50, 118, 31}},
        {"QRLabel9", {25, 50, 31, 31}},
        {"QRLabel8", {260, 50, 31, 31}},
        {"QRLabel16", {490, 50, 31, 31}},
        {"QRShape1", {30, 85, 140, 2}},
        {"QRShape2", {265, 85, 140, 2}},
        {"QRShape3", {495, 85, 140, 2}},
        {"QRMemo_soluciones", {10, 120, 631, 39}},
    };
    for (const auto &expected : items) {
        const platform::PrintedItem &item = band.item(QString::fromLatin1(expected.name));
        EXPECT_EQ(item.place, expected.place) << expected.name;
        EXPECT_TRUE(item.visible) << expected.name;
        // Shapes and the memo are compared by place and visibility only; the font checks are for
        // the labels.
        if (item.type == platform::ReportItemType::label) {
            EXPECT_EQ(item.font.family(), "Bodrin") << expected.name;
            EXPECT_EQ(item.font.pixelSize(), 29) << expected.name;
            EXPECT_TRUE(item.font.bold()) << expected.name;
        }
    }
    // Right-aligned, so that the units stand one above the other.
    EXPECT_EQ(band.item(QStringLiteral("QRLabel_c2_f2")).alignment & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(band.item(QStringLiteral("QRLabel16")).text, "-");
    EXPECT_EQ(printed.layout.pageSize().size(QPageSize::Millimeter), QSizeF(210, 297));
    EXPECT_DOUBLE_EQ(printed.layout.margins(QPageLayout::Millimeter).left(), 15);
    EXPECT_EQ(printed.pages[0].bands.front().height, 41);
}

TEST_F(WorksheetForm2, TheNarrowKindsStandNearerTheirSignUntilTheFormCloses)
{
    struct Case {
        std::int32_t kind;
        int shift;
    };
    const Case cases[] = {{sheet_one_column_borrow, -25},
                          {sheet_two_columns_borrow, -25},
                          {sheet_three_columns_borrow, 0},
                          {sheet_four_columns_borrow, 0}};
    // The designed left edges of the three exercises. With a shift of -25 they become 25, 260 and
    // 490.
    const int layout_lefts[3] = {50, 285, 515};
    for (const Case &c : cases) {
        worksheet_kind = c.kind;
        worksheet_pages = 1;
        QPointer<TForm_informe_2> form = new_report<TForm_informe_2>();
        const platform::ReportPages printed = form->QuickReport1.run();
        // A second run, as a report layer that runs again would do: no second shift.
        const platform::ReportPages again = form->QuickReport1.run();
        // Both runs are held to the same places. If the shift were applied again, the first
        // exercise would stand at 0 in the second run.
        for (const platform::ReportPages *pages : {&printed, &again}) {
            const platform::PrintedBand &band = *pages->pages[0].detail_bands()[0];
            for (int exercise = 1; exercise <= 3; ++exercise) {
                for (int row = 1; row <= 2; ++row) {
                    const QString name = QStringLiteral("QRLabel_c%1_f%2").arg(exercise).arg(row);
                    EXPECT_EQ(band.item(name).place.left(), layout_lefts[exercise - 1] + c.shift)
                        << c.kind << " " << name.toStdString();
                }
            }
            // The minus sign and the line stay put on every kind; only the numbers move towards
            // the sign.
            EXPECT_EQ(band.item(QStringLiteral("QRLabel9")).place.left(), 25) << c.kind;
            EXPECT_EQ(band.item(QStringLiteral("QRShape1")).place.left(), 30) << c.kind;
        }
        form->close();
        // The labels are back at their designed places after closing, on shifted and unshifted
        // kinds alike. They are read before release_closed_windows() deletes the form.
        EXPECT_EQ(form->QRLabel_c1_f1->left(), 50) << c.kind;
        EXPECT_EQ(form->QRLabel_c3_f2->left(), 515) << c.kind;
        release_closed_windows();
        EXPECT_TRUE(form.isNull()) << "the closed form is released";
    }
}

TEST_F(WorksheetForm2, AOneColumnWorksheetReadsBackFromItsPdfWithItsUnitsAligned)
{
    // Every exercise is 13 - 5: "1 3" over "5".
    RepeatingRandom thirteen_minus_five({3, 5});
    const platform::ScopedProgramRandom scripted(thirteen_minus_five);
    // This goes through the menu entry with 2 as the typed page count, so it covers the path from
    // the menu to the written PDF.
    print_from_menu(Form_menu->Conunacolumna2, QStringLiteral("2"));
    // No message box may appear on the way, as one would mean the printing did not go straight
    // through.
    EXPECT_TRUE(boxes_shown().empty());

    const QString pdf = file(QStringLiteral("worksheet.pdf"));
    const std::vector<QString> pages = test_support::pdf_pages_text(pdf);
    ASSERT_EQ(pages.size(), 2u);
    for (const QString &page : pages) {
        // The packed lines have no spaces, so a row of three "1 3" reads 131313 whatever gaps the
        // PDF text has between them.
        const QStringList lines = packed_lines(page);
        // The header takes at least one line and the six bands take two each, 1 + 12 = 13.
        ASSERT_GE(lines.size(), 13);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Nombre:")));
        const auto first_row = lines.indexOf(QStringLiteral("131313"));
        // indexOf() gives -1 when the row is missing, and 0 would mean that it stood in the
        // header's line; both stop the test here.
        ASSERT_GE(first_row, 1) << page.toStdString();
        for (int row = 0; row < 6; ++row) {
            // Band row stands at first_row + 2 * row with its subtrahends on the line after it.
            // value() returns an empty text past the end, so a missing line fails the comparison
            // instead of reading out of range.
            EXPECT_EQ(lines.value(first_row + 2 * row), "131313") << row;
            EXPECT_EQ(lines.value(first_row + 2 * row + 1), "-5-5-5") << row;
        }
        // The solutions start after the 12 exercise lines. The lines are joined first, because the
        // memo's text may be spread over several of them.
        EXPECT_EQ(lines.mid(first_row + 12).join(QString()),
                  QStringLiteral("~[8][8][8]").repeated(6));
    }
    // The subtrahend's one digit stands under the minuend's units.
    std::vector<double> units_ends;
    std::vector<double> subtrahend_ends;
    for (const test_support::PdfWord &word : test_support::pdf_words(pdf)) {
        // Matching the end of the word works whether the PDF yields "1 3" as one word or as two.
        // The solutions are all 8, so they add nothing to either list.
        if (word.text.endsWith(QLatin1Char('3'))) {
            units_ends.push_back(word.x_max);
        } else if (word.text == QStringLiteral("5")) {
            subtrahend_ends.push_back(word.x_max);
        }
    }
    // 2 pages x 6 bands x 3 exercises = 36. Equal counts are needed before the two lists are
    // compared index by index.
    ASSERT_EQ(units_ends.size(), 36u);
    ASSERT_EQ(subtrahend_ends.size(), 36u);
    for (std::size_t index = 0; index < units_ends.size(); ++index) {
        // The right edges are compared, since the numbers are right-aligned and their left edges
        // differ with their length.
        EXPECT_NEAR(units_ends[index], subtrahend_ends[index], 0.5) << index;
    }
}

} // namespace
