#pragma once

#include "boards/board_frame.h"
#include "worksheets/report_frame.h"

#include <array>
#include <cstdint>

namespace platform {
class Random;
}

// The counters of this report unit, shared by all its report forms.
extern BandCycle band_cycle_1;

// Columns of an exercise without borrowing, from the hundreds down.
enum SheetColumn { column_hundreds = 0, column_tens = 1, column_units = 2 };
constexpr int sheet_columns = 3;

// One exercise of a worksheet without borrowing: a digit pair per column,
// the upper digit never below the lower. Only the last `columns` columns are
// drawn; the others stay empty.
struct NoBorrowSheetExercise {
    int columns = 0;
    std::array<OneColumnExercise, sheet_columns> digits{};

    int first_column() const { return sheet_columns - columns; }
    // The result digits from the highest drawn column down, leading zeros kept.
    QString result_text() const;
};
using NoBorrowSheetBand = std::array<NoBorrowSheetExercise, 3>;

// The columns a worksheet kind draws: 1 the units, 2 the tens too, 3 the
// hundreds too.
int columns_of_sheet(std::int32_t kind);
// The three exercises of a band, drawn column by column: the hundreds of the
// three exercises, then their tens, then their units.
NoBorrowSheetBand draw_no_borrow_band(platform::Random &random, std::int32_t kind);
QString no_borrow_solutions_group(const NoBorrowSheetBand &band);

// The worksheets without borrowing, of one, two or three columns: three
// exercises to a band, their digits in columns as on paper. One- and
// two-column exercises move one column left, next to their minus sign (the
// hundreds labels, empty for them, stay).
class TForm_informe_1 : public ColumnSheetForm {
    Q_OBJECT

public:
    explicit TForm_informe_1(QWidget *owner = nullptr);

    // The digits: exercise (c1 to c3), column (c, d, u) and row (f1 minuend,
    // f2 subtrahend).
    platform::ReportLabel *QRLabel_c1_c_f1;
    platform::ReportLabel *QRLabel_c1_c_f2;
    platform::ReportLabel *QRLabel_c1_d_f1;
    platform::ReportLabel *QRLabel_c1_d_f2;
    platform::ReportLabel *QRLabel_c1_u_f1;
    platform::ReportLabel *QRLabel_c1_u_f2;
    platform::ReportLabel *QRLabel_c2_c_f1;
    platform::ReportLabel *QRLabel_c2_c_f2;
    platform::ReportLabel *QRLabel_c2_d_f1;
    platform::ReportLabel *QRLabel_c2_d_f2;
    platform::ReportLabel *QRLabel_c2_u_f1;
    platform::ReportLabel *QRLabel_c2_u_f2;
    platform::ReportLabel *QRLabel_c3_c_f1;
    platform::ReportLabel *QRLabel_c3_c_f2;
    platform::ReportLabel *QRLabel_c3_d_f1;
    platform::ReportLabel *QRLabel_c3_d_f2;
    platform::ReportLabel *QRLabel_c3_u_f1;
    platform::ReportLabel *QRLabel_c3_u_f2;

protected:
    QString fill_band() override;

private:
    // The label of an exercise's column (SheetColumn) and row (0 minuend, 1 subtrahend).
    platform::ReportLabel *digit_label(int exercise, int column, int row) const;
};
