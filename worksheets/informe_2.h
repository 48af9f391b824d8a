#pragma once

#include "worksheets/report_frame.h"

#include <array>
#include <cstdint>
#include <string>

// The counters of this report unit, shared by all its report forms.
extern BandCycle band_cycle_2;

// One exercise of a worksheet with borrowing: its numbers and the digits
// printed for them, the subtrahend's zero-padded to the minuend's length
// (kind 11 prints its one-digit subtrahend as it is).
struct BorrowSheetExercise {
    std::int32_t minuend = 0;
    std::int32_t subtrahend = 0;
    std::int32_t result = 0;
    std::string minuend_digits;
    std::string subtrahend_digits;
};
using BorrowSheetBand = std::array<BorrowSheetExercise, 3>;

// The numbers a worksheet kind draws lie below this bound: 10 for kind 11,
// 100 for 12, 1000 for 13, 10000 for 14 and any other kind.
std::int32_t borrow_sheet_bound(std::int32_t kind);

// Kind 11: a units digit below a one-digit subtrahend, raised by ten: 10 to
// 18 minus 1 to 9.
BorrowSheetExercise draw_one_column_borrow(platform::Random &random);
// Kinds 12 to 14: a minuend of at least two digits over a smaller
// subtrahend, their digits rearranged so that the units (and, with four
// digits, the tens) need a borrow; drawn again until the minuend stays the
// larger.
BorrowSheetExercise draw_column_borrow(platform::Random &random, std::int32_t bound);
// The three exercises of a band, one after the other.
BorrowSheetBand draw_borrow_band(platform::Random &random, std::int32_t kind);
// The results as plain numbers: "~[45][7][1289] ".
QString borrow_solutions_group(const BorrowSheetBand &band);

// The worksheets with borrowing, of one to four columns: three exercises to
// a band, each number whole in one right-aligned label, its digits spaced, so
// that the units of minuend and subtrahend stand one above the other. The
// two-digit numbers of kinds 11 and 12 move nearer to their minus sign.
class TForm_informe_2 : public ColumnSheetForm {
    Q_OBJECT

public:
    explicit TForm_informe_2(QWidget *owner = nullptr);

    // The numbers: exercise (c1 to c3) and row (f1 minuend, f2 subtrahend).
    platform::ReportLabel *QRLabel_c1_f1;
    platform::ReportLabel *QRLabel_c1_f2;
    platform::ReportLabel *QRLabel_c2_f1;
    platform::ReportLabel *QRLabel_c2_f2;
    platform::ReportLabel *QRLabel_c3_f1;
    platform::ReportLabel *QRLabel_c3_f2;

protected:
    QString fill_band() override;

private:
    // The label of an exercise (0 to 2) and row (0 minuend, 1 subtrahend).
    platform::ReportLabel *number_label(int exercise, int row) const;
};
