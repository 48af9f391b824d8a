/*
 * Lays out and fills subtraction worksheets that need no borrowing, three exercises to a band. The
 * constructor creates one label per digit, and each call of fill_band() draws a new band for
 * worksheet_kind, writes its digits into those labels and returns the text of its solutions.
 * Exercises, columns and rows are indexed from zero, and the tables of positions, members and
 * letters have to agree on that order.
 */
#include "worksheets/informe_1.h"

#include "boards/DADAZA1.h"
#include "platform/random.h"
#include "worksheets/paginas.h"

#include <algorithm>

BandCycle band_cycle_1;

namespace {

constexpr int header_height = 41;
constexpr int detail_height = 160;
constexpr int minuend_top = 10;
constexpr int subtrahend_top = 45;
const QSize digit_size{31, 31};

// Where the digit columns of each exercise stand: hundreds, tens, units.
using ColumnLefts = std::array<int, sheet_columns>;
// Columns stand 25 pixels apart while the labels are 31 wide, so neighbours overlap by 6 pixels;
// the digits stay apart because each is centred in its label.
constexpr ColumnLefts column_lefts[3] = {{90, 115, 140}, {325, 350, 375}, {555, 580, 605}};

const ColumnSheetDesign column_design = {
    .minus_lefts = {60, 295, 525},
    .minus_top = subtrahend_top,
    .bar_lefts = {55, 290, 520},
    .bar_top = 80,
    .bar_size = {110, 2},
    .widest_narrow_kind = sheet_two_columns,
};

const ReportFrameDesign frame_design = {
    .paper = QPageSize(QPageSize::A4),
    .left_margin_mm = 15,
    .header_height = header_height,
    .name_line_top = 13,
    .credit_line_top = 27,
    .detail_height = detail_height,
    .memo_place = {10, 120},
    .cycle = &band_cycle_1,
};

using DigitMember = platform::ReportLabel *TForm_informe_1::*;
// Per exercise and column: the upper and the lower digit's label.
constexpr DigitMember digit_members[3][sheet_columns][2] = {
    {{&TForm_informe_1::QRLabel_c1_c_f1, &TForm_informe_1::QRLabel_c1_c_f2},
     {&TForm_informe_1::QRLabel_c1_d_f1, &TForm_informe_1::QRLabel_c1_d_f2},
     {&TForm_informe_1::QRLabel_c1_u_f1, &TForm_informe_1::QRLabel_c1_u_f2}},
    {{&TForm_informe_1::QRLabel_c2_c_f1, &TForm_informe_1::QRLabel_c2_c_f2},
     {&TForm_informe_1::QRLabel_c2_d_f1, &TForm_informe_1::QRLabel_c2_d_f2},
     {&TForm_informe_1::QRLabel_c2_u_f1, &TForm_informe_1::QRLabel_c2_u_f2}},
    {{&TForm_informe_1::QRLabel_c3_c_f1, &TForm_informe_1::QRLabel_c3_c_f2},
     {&TForm_informe_1::QRLabel_c3_d_f1, &TForm_informe_1::QRLabel_c3_d_f2},
     {&TForm_informe_1::QRLabel_c3_u_f1, &TForm_informe_1::QRLabel_c3_u_f2}},
};
// Indexed by SheetColumn; the letters have to match the member names in digit_members.
const char column_letters[sheet_columns] = {'c', 'd', 'u'};

// Indices count from zero and names from one: exercise 0, column 2, row 1 gives QRLabel_c1_u_f2.
QString digit_label_name(int exercise, int column, int row)
{
    return QStringLiteral("QRLabel_c%1_%2_f%3")
        .arg(exercise + 1)
        .arg(QLatin1Char(column_letters[column]))
        .arg(row + 1);
}

} // namespace

QString NoBorrowSheetExercise::result_text() const
{
    QString text;
    for (int column = first_column(); column < sheet_columns; ++column) {
        // Two columns with the answers 0 and 4, as in 47 - 43, give "04".
        text += QString::number(digits[static_cast<std::size_t>(column)].answer);
    }
    return text;
}

int columns_of_sheet(std::int32_t kind)
{
    // A kind outside the range draws like the nearest one inside it, which keeps first_column() a
    // valid index into the digits.
    return std::clamp<std::int32_t>(kind, sheet_one_column, sheet_three_columns);
}

NoBorrowSheetBand draw_no_borrow_band(platform::Random &random, std::int32_t kind)
{
    NoBorrowSheetBand band{};
    const int columns = columns_of_sheet(kind);
    for (NoBorrowSheetExercise &exercise : band) {
        exercise.columns = columns;
    }
    // Two columns start at index 1 and leave the hundreds at index 0 alone. Swapping the two loops
    // would hand the same random sequence to different digits, so a seeded run would print other
    // exercises.
    for (int column = sheet_columns - columns; column < sheet_columns; ++column) {
        for (NoBorrowSheetExercise &exercise : band) {
            // The same digit pair as the first starter board's.
            exercise.digits[static_cast<std::size_t>(column)] = draw_exercise_1(random);
        }
    }
    return band;
}

QString no_borrow_solutions_group(const NoBorrowSheetBand &band)
{
    // Passed on as text, because a number would lose the leading zeros that result_text() keeps.
    return three_results_group(band[0].result_text(), band[1].result_text(), band[2].result_text());
}

TForm_informe_1::TForm_informe_1(QWidget *owner)
    : ColumnSheetForm(owner, frame_design, column_design)
{
    for (int exercise = 0; exercise < 3; ++exercise) {
        for (int column = 0; column < sheet_columns; ++column) {
            const int left = column_lefts[exercise][static_cast<std::size_t>(column)];
            for (const int row : {0, 1}) {
                const int top = row == 0 ? minuend_top : subtrahend_top;
                this->*digit_members[exercise][column][row] = add_number_label(
                    digit_label_name(exercise, column, row), QRect(QPoint(left, top), digit_size),
                    digit_font(), Qt::AlignHCenter, QStringLiteral("9"));
            }
        }
        // The labels that move for narrow kinds; the hundreds are left out since those kinds draw
        // none. This has to follow the loop above, because digit_label() reads the pointers set
        // there.
        for (const int column : {column_tens, column_units}) {
            narrow_labels.push_back(digit_label(exercise, column, 0));
            narrow_labels.push_back(digit_label(exercise, column, 1));
        }
    }
}

platform::ReportLabel *TForm_informe_1::digit_label(int exercise, int column, int row) const
{
    return this->*digit_members[exercise][column][row];
}

QString TForm_informe_1::fill_band()
{
    const NoBorrowSheetBand band = draw_no_borrow_band(platform::program_random(), worksheet_kind);
    for (int index = 0; index < 3; ++index) {
        const NoBorrowSheetExercise &exercise = band[static_cast<std::size_t>(index)];
        // Columns before first_column() are not written here, so their captions stay as they were.
        for (int column = exercise.first_column(); column < sheet_columns; ++column) {
            const OneColumnExercise &digits = exercise.digits[static_cast<std::size_t>(column)];
            digit_label(index, column, 0)->set_caption(QString::number(digits.minuend));
            digit_label(index, column, 1)->set_caption(QString::number(digits.subtrahend));
        }
    }
    return no_borrow_solutions_group(band);
}
