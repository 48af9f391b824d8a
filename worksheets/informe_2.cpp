/*
 * Lays out and fills subtraction worksheets that need borrowing, three exercises to a band, with
 * each number whole in one label. fill_band() draws the band for worksheet_kind, prints the digit
 * strings of each exercise and returns the solutions built from its numeric results. The strings
 * and the numbers of an exercise therefore have to describe the same subtraction, which the two
 * draw functions ensure before they return.
 */
#include "worksheets/informe_2.h"

#include "platform/random.h"
#include "shell/game_services.h"
#include "worksheets/paginas.h"

#include <string>

BandCycle band_cycle_2;

namespace {

constexpr int minuend_top = 10;
constexpr int subtrahend_top = 50;
// With these lefts each label ends 2 pixels short of its bar (50 + 118 = 168 against 30 + 140 =
// 170), so a change of width or left has to keep the right edges in step with the bars.
const QSize number_size{118, 31};
// Where the numbers of each exercise stand.
constexpr int number_lefts[3] = {50, 285, 515};

const ColumnSheetDesign column_design = {
    .minus_lefts = {25, 260, 490},
    .minus_top = subtrahend_top,
    .bar_lefts = {30, 265, 495},
    .bar_top = 85,
    .bar_size = {140, 2},
    .widest_narrow_kind = sheet_two_columns_borrow,
};

const ReportFrameDesign frame_design = {
    .paper = QPageSize(QSizeF(210, 297), QPageSize::Millimeter),
    .left_margin_mm = 15,
    .header_height = 41,
    .name_line_top = 13,
    .credit_line_top = 27,
    .detail_height = 160,
    .memo_place = {10, 120},
    .cycle = &band_cycle_2,
};

using NumberMember = platform::ReportLabel *TForm_informe_2::*;
// Per exercise: the minuend's and the subtrahend's label.
constexpr NumberMember number_members[3][2] = {
    {&TForm_informe_2::QRLabel_c1_f1, &TForm_informe_2::QRLabel_c1_f2},
    {&TForm_informe_2::QRLabel_c2_f1, &TForm_informe_2::QRLabel_c2_f2},
    {&TForm_informe_2::QRLabel_c3_f1, &TForm_informe_2::QRLabel_c3_f2},
};

// The subtrahend in as many digits as the minuend, leading zeros added.
std::string zero_padded(std::int32_t number, std::size_t digits)
{
    // 7 in two digits becomes "07"; a number that already has enough digits is left as it is.
    std::string text = std::to_string(number);
    if (text.size() < digits) {
        text.insert(0, digits - text.size(), '0');
    }
    return text;
}

QString spaced_caption(const std::string &digits)
{
    return QString::fromStdString(spaced_chars(digits, " "));
}

} // namespace

std::int32_t borrow_sheet_bound(std::int32_t kind)
{
    switch (kind) {
    case sheet_one_column_borrow:
        return 10;
    case sheet_two_columns_borrow:
        return 100;
    case sheet_three_columns_borrow:
        return 1000;
    default:
        return 10000;
    }
}

BorrowSheetExercise draw_one_column_borrow(platform::Random &random)
{
    const std::int32_t bound = borrow_sheet_bound(sheet_one_column_borrow);
    std::int32_t units = 0;
    std::int32_t subtrahend = 0;
    // Only a units digit below the subtrahend forces a borrow, so the subtrahend ends up at least
    // 1 and the units at most 8. The generator must sooner or later give such a pair, or the loop
    // does not end.
    do {
        units = next_modulo(random, bound);
        subtrahend = next_modulo(random, bound);
    } while (units >= subtrahend);
    BorrowSheetExercise exercise;
    // The ten to borrow from: units 3 and subtrahend 8 become 13 - 8 = 5. The result stays between
    // 1 and 9.
    exercise.minuend = units + 10;
    exercise.subtrahend = subtrahend;
    exercise.result = exercise.minuend - exercise.subtrahend;
    exercise.minuend_digits = std::to_string(exercise.minuend);
    exercise.subtrahend_digits = std::to_string(exercise.subtrahend);
    return exercise;
}

BorrowSheetExercise draw_column_borrow(platform::Random &random, std::int32_t bound)
{
    BorrowSheetExercise exercise;
    do {
        std::int32_t minuend = 0;
        std::int32_t subtrahend = 0;
        do {
            minuend = next_modulo(random, bound);
            subtrahend = next_modulo(random, bound);
        } while (minuend <= subtrahend);
        // Gives the minuend a tens digit to borrow from: 7 over 3 becomes 17 over 3. Raising only
        // the minuend keeps it the larger.
        if (minuend < 10) {
            minuend += 10;
        }
        exercise.minuend_digits = std::to_string(minuend);
        // Both strings need the same length so that equal positions are the same column when the
        // digits are rearranged.
        exercise.subtrahend_digits = zero_padded(subtrahend, exercise.minuend_digits.size());
        force_borrow_digits(exercise.minuend_digits, exercise.subtrahend_digits);
        // The rearranged strings are what gets printed, so the numbers are read back from them;
        // the values drawn above may no longer match. std::stoi reads in base ten, so "07" is 7.
        exercise.minuend = std::stoi(exercise.minuend_digits);
        exercise.subtrahend = std::stoi(exercise.subtrahend_digits);
        // The rearranged digits can make the subtrahend the larger.
    } while (exercise.minuend <= exercise.subtrahend);
    exercise.result = exercise.minuend - exercise.subtrahend;
    return exercise;
}

BorrowSheetBand draw_borrow_band(platform::Random &random, std::int32_t kind)
{
    BorrowSheetBand band;
    for (BorrowSheetExercise &exercise : band) {
        // The one-column kind has its own draw because draw_column_borrow() would pad its
        // subtrahend to two digits. A kind that borrow_sheet_bound() does not list gets numbers of
        // up to four digits.
        exercise = kind == sheet_one_column_borrow
                       ? draw_one_column_borrow(random)
                       : draw_column_borrow(random, borrow_sheet_bound(kind));
    }
    return band;
}

QString borrow_solutions_group(const BorrowSheetBand &band)
{
    return three_results_group(QString::number(band[0].result), QString::number(band[1].result),
                               QString::number(band[2].result));
}

TForm_informe_2::TForm_informe_2(QWidget *owner)
    : ColumnSheetForm(owner, frame_design, column_design)
{
    for (int exercise = 0; exercise < 3; ++exercise) {
        for (const int row : {0, 1}) {
            const int top = row == 0 ? minuend_top : subtrahend_top;
            this->*number_members[exercise][row] =
                add_number_label(QStringLiteral("QRLabel_c%1_f%2").arg(exercise + 1).arg(row + 1),
                                 QRect(QPoint(number_lefts[exercise], top), number_size),
                                 digit_font(), Qt::AlignRight, QStringLiteral("9 9 9 9 9"));
            // Both rows are registered, so minuend and subtrahend shift together and their units
            // stay aligned.
            narrow_labels.push_back(number_label(exercise, row));
        }
    }
}

platform::ReportLabel *TForm_informe_2::number_label(int exercise, int row) const
{
    return this->*number_members[exercise][row];
}

QString TForm_informe_2::fill_band()
{
    const BorrowSheetBand band = draw_borrow_band(platform::program_random(), worksheet_kind);
    for (int index = 0; index < 3; ++index) {
        const BorrowSheetExercise &exercise = band[static_cast<std::size_t>(index)];
        // Prints the strings and not the numbers, which would lose the padding: 45 over 7 is shown
        // with the digits 4 5 over 0 7.
        number_label(index, 0)->set_caption(spaced_caption(exercise.minuend_digits));
        number_label(index, 1)->set_caption(spaced_caption(exercise.subtrahend_digits));
    }
    return borrow_solutions_group(band);
}
