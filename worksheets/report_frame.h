#pragma once

#include "platform/form.h"
#include "platform/report.h"

#include <QPageSize>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class Random;
}

// The counters of one report unit's band cycle. Every report form of the
// unit shares its unit's set for the whole run.
struct BandCycle {
    std::int32_t rows_per_page = 6; // detail bands of a page that receive exercises
    std::int32_t band_index = 0;    // the band's place within its page, 0 to 5
    std::int32_t band_count = 0;    // detail bands produced so far in this run
    std::int32_t band_total = 0;    // detail bands the run produces
    QString solutions_text;         // the groups of the page's filled bands
};

// Every worksheet page has this many detail bands, filled or blank.
constexpr std::int32_t bands_per_page = 6;

// The detail bands of a page that receive exercises, for a printable length
// in tenths of a millimetre and the band heights in layout pixels: never
// below 1. The factor is applied after the division, which truncates toward
// zero.
std::int32_t rows_per_page_for(std::int32_t paper_length, int header_height, int detail_height);

// What comes of one band at the end of a need-data call.
struct BandEnd {
    bool page_complete; // the memo of this band carries the page's solutions
    bool more_data;     // the band is printed and the report goes on
};
// The counting at the end of every need-data call: the band's place on its
// page and in the run. The run's last call, the one that answers false,
// leaves the counters at 0 for the next run.
BandEnd count_band(BandCycle &cycle);

// The next random value modulo `bound` (above 0): the worksheets' draws.
std::int32_t next_modulo(platform::Random &random, std::int32_t bound);

// The solutions group of a band of three exercises: "~[a][b][c] ".
QString three_results_group(const QString &first, const QString &second, const QString &third);

// The fonts of the printed worksheets: the digits in the boards' digit font.
QFont worksheet_digit_font(int pixels);
QFont worksheet_text_font(int pixels, bool bold = false);

// What tells one report form's frame from another's.
struct ReportFrameDesign {
    QPageSize paper;
    qreal left_margin_mm;
    int header_height;
    int name_line_top;
    int credit_line_top;
    int detail_height;
    QPoint memo_place;
    BandCycle *cycle; // the report unit's own counters
};

// The frame of the three worksheet report forms: the report with its title
// and paper, the page header with the blanks for name, level and date and the
// credit line, the detail band with the solutions memo at its foot, and the
// band cycle of six detail bands to a page.
//
// A report form adds its detail band's components through add_number_label
// (emptied before every band), add_sign_label and add_bar (hidden in the
// blank bands), and answers fill_band(), which draws the band's exercises
// into its labels and returns the band's solutions group. The form itself is
// never shown; only its report's preview is. Closing it releases it, after
// any labels moved with shift_labels_once are back in place.
class WorksheetForm : public platform::Form {
    Q_OBJECT

public:
    platform::Report QuickReport1;
    platform::ReportBand *QRBand1; // page header
    platform::ReportBand *QRBand2; // detail
    platform::ReportLabel *QRLabel1;
    platform::ReportLabel *QRLabel2;
    platform::ReportMemo *QRMemo_soluciones;

    // At the start of every page: the rows per page and the run's band total.
    void QuickReport1StartPage();
    // Before every detail band: the band filled or left blank, the page's
    // solutions into the memo of its sixth band, and whether it is printed.
    void QuickReport1NeedData(bool &MoreData);

    BandCycle &cycle() const { return cycle_; }

protected:
    WorksheetForm(QWidget *owner, const ReportFrameDesign &design);

    platform::ReportLabel *add_number_label(const QString &name, const QRect &place,
                                            const QFont &font, Qt::Alignment alignment,
                                            const QString &design_caption);
    platform::ReportLabel *add_sign_label(const QString &name, const QRect &place,
                                          const QFont &font, const QString &caption);
    platform::ReportShape *add_bar(const QString &name, const QRect &place);

    // Draws the band's exercises into its number labels; returns its group.
    virtual QString fill_band() = 0;

    // Moves the labels by dx once for this form, however often it is asked.
    void shift_labels_once(const std::vector<platform::ReportLabel *> &labels, int dx);

    // Puts shifted labels back and releases the form.
    void FormClose(platform::CloseAction &action) override;

private:
    void show_band_marks(bool shown);

    BandCycle &cycle_;
    std::vector<platform::ReportLabel *> number_labels_;
    std::vector<platform::ReportItem *> band_marks_;
    std::vector<platform::ReportLabel *> shifted_labels_;
    int shift_ = 0;
};

// Where the minus signs and bars of a band of three column exercises stand,
// and which worksheet kinds are narrow.
struct ColumnSheetDesign {
    std::array<int, 3> minus_lefts;
    int minus_top;
    std::array<int, 3> bar_lefts;
    int bar_top;
    QSize bar_size;
    // The kinds up to this one move their numbers one column left.
    std::int32_t widest_narrow_kind;
};

// The worksheets of three exercises a band written in columns as on paper: a
// minus sign before each subtrahend and a bar under each exercise. A narrow
// worksheet moves the labels its form puts in narrow_labels one column
// (25 pixels) left, nearer their minus sign, for the form's whole life: once
// when its first run starts, back when it closes.
class ColumnSheetForm : public WorksheetForm {
    Q_OBJECT

public:
    // The minus signs and bars of the three exercises.
    platform::ReportLabel *QRLabel9;
    platform::ReportLabel *QRLabel8;
    platform::ReportLabel *QRLabel16;
    platform::ReportShape *QRShape1;
    platform::ReportShape *QRShape2;
    platform::ReportShape *QRShape3;

    // At the start of a run: a narrow worksheet's labels move left, once.
    void QuickReport1BeforePrint(bool &PrintReport);

protected:
    ColumnSheetForm(QWidget *owner, const ReportFrameDesign &frame,
                    const ColumnSheetDesign &columns);

    // The numbers' font, also the minus signs'.
    static QFont digit_font();

    // The labels a narrow worksheet moves; the form's constructor names them.
    std::vector<platform::ReportLabel *> narrow_labels;

private:
    std::int32_t widest_narrow_kind_;
};
