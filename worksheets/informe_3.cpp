/*
 * Lays out and fills mental-arithmetic worksheets, four exercises to a band, each written on one
 * line with some terms replaced by dots. The table exercise_places decides where everything stands
 * and which terms are hidden. The constructor builds the labels from it, and fill_band() consults
 * it again for every new band to choose between a number and the dots. The numbers come from the
 * ranges set for the mental board, not from worksheet_kind, and the returned solutions name the
 * hidden terms.
 */
#include "worksheets/informe_3.h"

#include "platform/random.h"

#include <QFontMetricsF>

#include <cmath>

BandCycle band_cycle_3;

namespace {

const QSize term_size{60, 31};
const QSize sign_size{31, 31};
constexpr int term_pixels = 21;
// What the child fills in.
const QString blank = QStringLiteral(".......");

// The terms of an exercise in the order they are written.
constexpr int terms = 3;
// This order is the index for term_lefts, hidden, term_members and term_suffixes alike, so a
// change here has to be made in all of them.
constexpr MissingTerm term_order[terms] = {MissingTerm::minuend, MissingTerm::subtrahend,
                                           MissingTerm::result};

// Where each exercise of a band stands and which of its terms are left blank.
struct ExercisePlace {
    int top;
    // Each label is 60 pixels wide, which leaves room for a sign 31 wide before the next term: in
    // the first exercise the minuend ends at 63, the minus spans 67 to 98 and the subtrahend
    // starts at 102.
    std::array<int, terms> term_lefts; // minuend, subtrahend, result
    int minus_left;
    int equals_left;
    const char *minus_name;
    const char *equals_name;
    std::array<bool, terms> hidden;
};
// The hidden flags decide what is printed as dots, but mental_solutions_group() has its own fixed
// choice of terms. Changing a flag means changing that function too, or the solutions would no
// longer answer the blanks.
constexpr ExercisePlace exercise_places[4] = {
    {10, {3, 102, 200}, 67, 166, "QRLabel9", "QRLabel5", {true, false, false}},
    {10, {375, 475, 574}, 439, 539, "QRLabel8", "QRLabel6", {false, false, true}},
    {77, {2, 101, 199}, 66, 165, "QRLabel16", "QRLabel7", {false, true, false}},
    {77, {374, 474, 573}, 438, 538, "QRLabel13", "QRLabel11", {true, true, false}},
};

const ReportFrameDesign frame_design = {
    .paper = QPageSize(QSizeF(210, 297), QPageSize::Millimeter),
    .left_margin_mm = 10,
    .header_height = 60,
    .name_line_top = 15,
    .credit_line_top = 31,
    .detail_height = 159,
    .memo_place = {8, 116},
    .cycle = &band_cycle_3,
};

using TermMember = platform::ReportLabel *TForm_informe_3::*;
constexpr TermMember term_members[4][terms] = {
    {&TForm_informe_3::QRLabel_c1_p1, &TForm_informe_3::QRLabel_c1_p2,
     &TForm_informe_3::QRLabel_c1_s},
    {&TForm_informe_3::QRLabel_c2_p1, &TForm_informe_3::QRLabel_c2_p2,
     &TForm_informe_3::QRLabel_c2_s},
    {&TForm_informe_3::QRLabel_c3_p1, &TForm_informe_3::QRLabel_c3_p2,
     &TForm_informe_3::QRLabel_c3_s},
    {&TForm_informe_3::QRLabel_c4_p1, &TForm_informe_3::QRLabel_c4_p2,
     &TForm_informe_3::QRLabel_c4_s},
};
using SignMember = platform::ReportLabel *TForm_informe_3::*;
// Per exercise: the minus sign first, then the equals sign, as the constructor assigns them.
constexpr SignMember sign_members[4][2] = {
    {&TForm_informe_3::QRLabel9, &TForm_informe_3::QRLabel5},
    {&TForm_informe_3::QRLabel8, &TForm_informe_3::QRLabel6},
    {&TForm_informe_3::QRLabel16, &TForm_informe_3::QRLabel7},
    {&TForm_informe_3::QRLabel13, &TForm_informe_3::QRLabel11},
};
const char *const term_suffixes[terms] = {"p1", "p2", "s"};

// The minus sign is an underscore, raised above its row so that it crosses
// the digits at mid-height. How far depends on the proportions of the two
// fonts (13 pixels for those the worksheet was first drawn with), so it is
// measured on the fonts that print here.
int minus_raise(const QFont &term_font, const QFont &sign_font)
{
    const QFontMetricsF term(term_font);
    const QFontMetricsF sign(sign_font);
    // The bounding box is measured from the baseline with y growing downwards, so adding the
    // ascent gives the distance from the top of the text line. With ascents of 19 and 22 and
    // centres at -8 and 2, the middles lie at 11 and 24, and the sign has to rise 13 pixels.
    const qreal digit_middle =
        term.ascent() + term.tightBoundingRect(QStringLiteral("8")).center().y();
    const qreal underscore_middle =
        sign.ascent() + sign.tightBoundingRect(QStringLiteral("_")).center().y();
    return static_cast<int>(std::lround(underscore_middle - digit_middle));
}

} // namespace

MentalExercise draw_mental_sheet_exercise(platform::Random &random, std::int32_t minuend_limit,
                                          std::int32_t subtrahend_limit)
{
    MentalExercise exercise{};
    // The added one lets a term reach its limit, and a limit must not be negative. With limits 20
    // and 10, the random values 25 and 14 give 25 % 21 = 4 and 14 % 11 = 3, so 4 - 3 = 1. Equal
    // terms are accepted, which makes 0 a possible result.
    do {
        exercise.minuend = next_modulo(random, minuend_limit + 1);
        exercise.subtrahend = next_modulo(random, subtrahend_limit + 1);
    } while (exercise.minuend < exercise.subtrahend);
    exercise.result = exercise.minuend - exercise.subtrahend;
    return exercise;
}

MentalSheetBand draw_mental_band(platform::Random &random)
{
    MentalSheetBand band{};
    for (MentalExercise &exercise : band) {
        // Read at every draw: a change of the board's ranges holds from the next run.
        exercise =
            draw_mental_sheet_exercise(random, mental_minuend_limit, mental_subtrahend_limit);
    }
    return band;
}

QString mental_solutions_group(const MentalSheetBand &band)
{
    // Exercise 4 hides both terms, so other pairs with the same difference would also fit: 9 - 6
    // and 8 - 5 both leave 3. The group lists the pair that was drawn.
    return QStringLiteral("~[%1][%2]~[%3][%4-%5] ")
        .arg(band[0].minuend)
        .arg(band[1].result)
        .arg(band[2].subtrahend)
        .arg(band[3].minuend)
        .arg(band[3].subtrahend);
}

TForm_informe_3::TForm_informe_3(QWidget *owner) : WorksheetForm(owner, frame_design)
{
    const QFont term_font = worksheet_digit_font(term_pixels);
    const QFont sign_font = worksheet_text_font(term_pixels, true);
    // Measured once for all four exercises, since they share the same two fonts.
    const int raise = minus_raise(term_font, sign_font);
    for (int exercise = 0; exercise < 4; ++exercise) {
        const ExercisePlace &place = exercise_places[exercise];
        for (int term = 0; term < terms; ++term) {
            const auto index = static_cast<std::size_t>(term);
            // The result is left-aligned so that it starts right after the equals sign, whatever
            // its length; the other terms are centred between their signs. The texts given here
            // are replaced when fill_band() runs.
            this->*term_members[exercise][term] = add_number_label(
                QStringLiteral("QRLabel_c%1_%2")
                    .arg(exercise + 1)
                    .arg(QLatin1String(term_suffixes[term])),
                QRect(QPoint(place.term_lefts[index], place.top), term_size), term_font,
                term_order[term] == MissingTerm::result ? Qt::AlignLeft : Qt::AlignHCenter,
                place.hidden[index] ? QStringLiteral("..........") : QStringLiteral("9999"));
        }
        // Only the minus is raised, as the equals sign already stands at mid-height in its own
        // glyph.
        this->*sign_members[exercise][0] =
            add_sign_label(QString::fromLatin1(place.minus_name),
                           QRect(QPoint(place.minus_left, place.top - raise), sign_size), sign_font,
                           QStringLiteral("_"));
        this->*sign_members[exercise][1] = add_sign_label(
            QString::fromLatin1(place.equals_name),
            QRect(QPoint(place.equals_left, place.top), sign_size), sign_font, QStringLiteral("="));
    }
}

platform::ReportLabel *TForm_informe_3::term_label(int exercise, int term) const
{
    return this->*term_members[exercise][term];
}

QString TForm_informe_3::fill_band()
{
    const MentalSheetBand band = draw_mental_band(platform::program_random());
    for (int exercise = 0; exercise < 4; ++exercise) {
        const ExercisePlace &place = exercise_places[exercise];
        for (int term = 0; term < terms; ++term) {
            const MentalExercise &drawn = band[static_cast<std::size_t>(exercise)];
            // Captions are written for hidden terms too, since the label still holds its initial
            // text before the first band. Here missing_value() supplies the terms that are shown.
            term_label(exercise, term)
                ->set_caption(place.hidden[static_cast<std::size_t>(term)]
                                  ? blank
                                  : QString::number(missing_value(drawn, term_order[term])));
        }
    }
    return mental_solutions_group(band);
}
