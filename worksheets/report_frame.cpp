/*
 * Runs the band cycle behind the printed worksheets. At each page start the dialog's globals
 * become a number of filled bands and a total for the run; each request for data then empties the
 * labels, lets the derived form fill the band or leaves it blank, and advances the counters.
 * Solutions gather over a page and go into the memo of its last band. The counters belong to the
 * report unit and not to the form, so a run has to reach its final false answer to leave them at
 * zero. Column sheets also shift their narrow labels before a run, and closing undoes that.
 */
#include "worksheets/report_frame.h"

#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "shell/author_settings.h"
#include "worksheets/paginas.h"

#include <QRadioButton>

namespace {

const QSize memo_size{631, 39};
const QSize minus_size{31, 31};
constexpr int column_digit_pixels = 29;
// One column's width: how far a narrow worksheet's numbers move.
constexpr int narrow_shift = 25;

// Blanks for the child's name, level and date.
QString name_level_date_blanks()
{
    return QStringLiteral("Nombre:") + QString(74, QLatin1Char('.')) + QStringLiteral(" Nivel:") +
           QString(21, QLatin1Char('.')) + QStringLiteral(" Fecha:") +
           QString(38, QLatin1Char('.'));
}

} // namespace

// With a header of 70 and a detail band of 170, a length of 2970 gives 2900 / 170 = 17, then 17 *
// 38 / 100 = 6; a length of 2000 gives 11, then 4. A length shorter than the header ends at 1. The
// result has no upper limit: above 6, every band of the page is filled. The detail height must not
// be zero.
std::int32_t rows_per_page_for(std::int32_t paper_length, int header_height, int detail_height)
{
    std::int32_t rows = (paper_length - header_height) / detail_height;
    rows = rows * 38 / 100;
    return rows < 1 ? 1 : rows;
}

// For two pages the total is 12: calls 1 to 12 answer true, with page_complete on the 6th and
// 12th, and call 13 answers false and resets. A total of 0 answers false at once.
BandEnd count_band(BandCycle &cycle)
{
    BandEnd end{false, true};
    ++cycle.band_index;
    if (cycle.band_index == bands_per_page) {
        cycle.band_index = 0;
        end.page_complete = true;
    }
    ++cycle.band_count;
    // The test is "greater than" because the count already includes this band; with "equal" the
    // last band of the last page would be lost.
    if (cycle.band_count > cycle.band_total) {
        cycle.band_count = 0;
        cycle.band_index = 0;
        end.more_data = false;
    }
    return end;
}

// A bound of zero would divide by zero, and a negative one would become a huge unsigned divisor.
std::int32_t next_modulo(platform::Random &random, std::int32_t bound)
{
    return static_cast<std::int32_t>(random.next() % static_cast<std::uint32_t>(bound));
}

QString three_results_group(const QString &first, const QString &second, const QString &third)
{
    // The three-argument arg() substitutes in a single pass, so a percent sign inside one result
    // is not taken for a placeholder. Results 12, 5 and 30 give "~[12][5][30] ".
    return QStringLiteral("~[%1][%2][%3] ").arg(first, second, third);
}

QFont worksheet_digit_font(int pixels)
{
    return platform::pixel_font(QStringLiteral("Bodrin"), pixels, true);
}

QFont worksheet_text_font(int pixels, bool bold)
{
    return platform::pixel_font(QStringLiteral("Arial"), pixels, bold);
}

// The design's cycle pointer is dereferenced at once and kept as a reference, so it must not be
// null and the counters must outlive the form.
WorksheetForm::WorksheetForm(QWidget *owner, const ReportFrameDesign &design)
    : platform::Form(owner), cycle_(*design.cycle)
{
    setWindowTitle(QStringLiteral("Informe para impresiones"));
    platform::set_colour(this, QPalette::Window, Qt::white);

    QuickReport1.title = QStringLiteral("Imprimir ravediz");
    QuickReport1.paper = design.paper;
    QuickReport1.orientation = QPageLayout::Portrait;
    QuickReport1.margins_mm.setLeft(design.left_margin_mm);
    // Six detail bands must fit under the header on every page: the mental
    // worksheet's take 268 mm, more than the 267 mm between margins of 15.
    QuickReport1.margins_mm.setBottom(10);

    QRBand1 = QuickReport1.add_band(platform::BandKind::page_header, design.header_height);
    QRLabel1 =
        QRBand1->add_label(QStringLiteral("QRLabel1"), QRect(5, design.name_line_top, 626, 14),
                           worksheet_text_font(13), Qt::AlignLeft, name_level_date_blanks());
    QRLabel2 = QRBand1->add_label(
        QStringLiteral("QRLabel2"), QRect(310, design.credit_line_top, 311, 14),
        worksheet_text_font(11), Qt::AlignRight, QString::fromUtf8(worksheet_credit_line));

    QRBand2 = QuickReport1.add_band(platform::BandKind::detail, design.detail_height);
    // The memo belongs to the detail band and so repeats with each one; it shows text only in a
    // page's sixth band because QuickReport1NeedData fills it there and empties it at the next
    // page's first.
    QRMemo_soluciones =
        QRBand2->add_memo(QStringLiteral("QRMemo_soluciones"), QRect(design.memo_place, memo_size),
                          worksheet_text_font(13));

    // The callbacks capture this form, which is sound because the report is a member and does not
    // outlive it.
    QuickReport1.OnStartPage = [this] { QuickReport1StartPage(); };
    QuickReport1.OnNeedData = [this](bool &more_data) { QuickReport1NeedData(more_data); };
}

platform::ReportLabel *WorksheetForm::add_number_label(const QString &name, const QRect &place,
                                                       const QFont &font, Qt::Alignment alignment,
                                                       const QString &design_caption)
{
    platform::ReportLabel *label = QRBand2->add_label(name, place, font, alignment, design_caption);
    // Registering the label here is what gets it emptied before each band; one added straight to
    // the band would carry old numbers into the blank bands.
    number_labels_.push_back(label);
    return label;
}

platform::ReportLabel *WorksheetForm::add_sign_label(const QString &name, const QRect &place,
                                                     const QFont &font, const QString &caption)
{
    platform::ReportLabel *label = QRBand2->add_label(name, place, font, Qt::AlignHCenter, caption);
    band_marks_.push_back(label);
    return label;
}

platform::ReportShape *WorksheetForm::add_bar(const QString &name, const QRect &place)
{
    platform::ReportShape *bar = QRBand2->add_rectangle(name, place, Qt::black);
    band_marks_.push_back(bar);
    return bar;
}

// Has to run before the page's first data request: band_total starts at 0, and with that the first
// request would end the run. Three pages give a total of 18.
void WorksheetForm::QuickReport1StartPage()
{
    cycle_.rows_per_page = rows_per_page_for(paper_length, QRBand1->height(), QRBand2->height());
    cycle_.band_total = worksheet_pages * bands_per_page;
}

// With four rows to a page, bands 0 to 3 are filled, 4 and 5 stay blank, and the memo of band 5
// lists the four groups. The call that ends the run also passes through the filling, as its index
// is 0.
void WorksheetForm::QuickReport1NeedData(bool &MoreData)
{
    for (platform::ReportLabel *label : number_labels_) {
        label->set_caption(QString());
    }
    if (cycle_.band_index == 0) {
        QRMemo_soluciones->clear();
        cycle_.solutions_text.clear();
    }
    show_band_marks(false);
    if (cycle_.band_index < cycle_.rows_per_page) {
        show_band_marks(true);
        cycle_.solutions_text += fill_band();
    }
    // Counting comes after the filling, since the tests above need this band's index and not the
    // next one's.
    const BandEnd end = count_band(cycle_);
    if (end.page_complete && Form_paginas->RadioButton_soluciones->isChecked()) {
        QRMemo_soluciones->set_text(cycle_.solutions_text);
    }
    MoreData = end.more_data;
}

void WorksheetForm::show_band_marks(bool shown)
{
    for (platform::ReportItem *mark : band_marks_) {
        mark->set_visible(shown);
    }
}

void WorksheetForm::shift_labels_once(const std::vector<platform::ReportLabel *> &labels, int dx)
{
    // The recorded list doubles as the "already moved" flag. Without it a second run of the same
    // form would move the labels by 50 pixels instead of 25.
    if (!shifted_labels_.empty()) {
        return;
    }
    for (platform::ReportLabel *label : labels) {
        label->set_left(label->left() + dx);
    }
    shifted_labels_ = labels;
    shift_ = dx;
}

void WorksheetForm::FormClose(platform::CloseAction &action)
{
    for (platform::ReportLabel *label : shifted_labels_) {
        // Subtracting the same signed shift restores the place: 100 moved by -25 is 75, and 75 +
        // 25 is 100 again. Clearing the list afterwards keeps another close from moving them
        // twice.
        label->set_left(label->left() - shift_);
    }
    shifted_labels_.clear();
    shift_ = 0;
    action = platform::CloseAction::free;
}

ColumnSheetForm::ColumnSheetForm(QWidget *owner, const ReportFrameDesign &frame,
                                 const ColumnSheetDesign &columns)
    : WorksheetForm(owner, frame), widest_narrow_kind_(columns.widest_narrow_kind)
{
    // Pointers to the members let one loop assign them all. Signs, bars, names and the design's
    // positions share the exercise index, so their orders must agree.
    platform::ReportLabel **signs[3] = {&QRLabel9, &QRLabel8, &QRLabel16};
    platform::ReportShape **bars[3] = {&QRShape1, &QRShape2, &QRShape3};
    const char *sign_names[3] = {"QRLabel9", "QRLabel8", "QRLabel16"};
    for (std::size_t exercise = 0; exercise < 3; ++exercise) {
        *signs[exercise] = add_sign_label(
            QString::fromLatin1(sign_names[exercise]),
            QRect(QPoint(columns.minus_lefts[exercise], columns.minus_top), minus_size),
            digit_font(), QStringLiteral("-"));
        *bars[exercise] =
            add_bar(QStringLiteral("QRShape%1").arg(exercise + 1),
                    QRect(QPoint(columns.bar_lefts[exercise], columns.bar_top), columns.bar_size));
    }
    QuickReport1.BeforePrint = [this](bool &print_report) {
        QuickReport1BeforePrint(print_report);
    };
}

QFont ColumnSheetForm::digit_font()
{
    return worksheet_digit_font(column_digit_pixels);
}

void ColumnSheetForm::QuickReport1BeforePrint(bool &PrintReport)
{
    (void)PrintReport; // the run always goes ahead
    // Relies on the numeric order of the kinds: with a limit of 12, kinds 11 and 12 move and 13
    // and 14 do not. narrow_labels is read only now, after the derived constructor has had its
    // chance to fill it.
    if (worksheet_kind <= widest_narrow_kind_) {
        shift_labels_once(narrow_labels, -narrow_shift);
    }
}
