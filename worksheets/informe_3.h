#pragma once

#include "boards/cmental1.h"
#include "worksheets/report_frame.h"

#include <array>
#include <cstdint>

// The counters of this report unit, shared by all its report forms.
extern BandCycle band_cycle_3;

// One exercise of the mental worksheet: the minuend modulo the minuend limit
// plus one, then the subtrahend modulo the subtrahend limit plus one, both
// drawn again while the subtrahend is larger. So the terms reach the limits
// themselves, one more than on the board, and a fixed subtrahend of the
// board only bounds the worksheet's subtrahends.
MentalExercise draw_mental_sheet_exercise(platform::Random &random, std::int32_t minuend_limit,
                                          std::int32_t subtrahend_limit);
// The four exercises of a band, drawn in order within the board's ranges.
using MentalSheetBand = std::array<MentalExercise, 4>;
MentalSheetBand draw_mental_band(platform::Random &random);
// The hidden terms: exercise 1's minuend, 2's result, 3's subtrahend, and
// 4's drawn pair: "~[7][0]~[3][9-6] ".
QString mental_solutions_group(const MentalSheetBand &band);

// The mental-arithmetic worksheets: four exercises to a band, on a line each
// and in two rows of two, with one or two terms of each left as dots for the
// child to fill in.
class TForm_informe_3 : public WorksheetForm {
    Q_OBJECT

public:
    explicit TForm_informe_3(QWidget *owner = nullptr);

    // The minus and equals signs of exercises 1 to 4.
    platform::ReportLabel *QRLabel9;
    platform::ReportLabel *QRLabel5;
    platform::ReportLabel *QRLabel8;
    platform::ReportLabel *QRLabel6;
    platform::ReportLabel *QRLabel16;
    platform::ReportLabel *QRLabel7;
    platform::ReportLabel *QRLabel13;
    platform::ReportLabel *QRLabel11;

    // The terms: exercise (c1 to c4), then p1 minuend, p2 subtrahend, s result.
    platform::ReportLabel *QRLabel_c1_p1;
    platform::ReportLabel *QRLabel_c1_p2;
    platform::ReportLabel *QRLabel_c1_s;
    platform::ReportLabel *QRLabel_c2_p1;
    platform::ReportLabel *QRLabel_c2_p2;
    platform::ReportLabel *QRLabel_c2_s;
    platform::ReportLabel *QRLabel_c3_p1;
    platform::ReportLabel *QRLabel_c3_p2;
    platform::ReportLabel *QRLabel_c3_s;
    platform::ReportLabel *QRLabel_c4_p1;
    platform::ReportLabel *QRLabel_c4_p2;
    platform::ReportLabel *QRLabel_c4_s;

protected:
    QString fill_band() override;

private:
    // The label of an exercise (0 to 3) and term (0 minuend, 1 subtrahend, 2 result).
    platform::ReportLabel *term_label(int exercise, int term) const;
};
