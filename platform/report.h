#pragma once

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace platform {

// A report is laid out in pixels of 96 to the inch, whatever it is painted on.
constexpr int report_pixels_per_inch = 96;

enum class ReportItemType { label, shape, memo };

// What one component of a band shows at one moment: the component's live
// state while the report runs, and a copy of it in every printed band.
struct PrintedItem {
    ReportItemType type = ReportItemType::label;
    QString name;
    QRect place; // within its band, in layout pixels
    bool visible = true;
    QString text; // a label's caption, a memo's lines joined by line feeds
    QFont font;   // pixel-sized, in layout pixels
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor colour = Qt::black; // of the text, or of a shape's brush
};

// A component placed on a band: the report's handlers change its caption,
// visibility and place between one band and the next.
class ReportItem {
public:
    ReportItem(ReportItemType type, const QString &name, const QRect &place);
    virtual ~ReportItem() = default;
    ReportItem(const ReportItem &) = delete;
    ReportItem &operator=(const ReportItem &) = delete;

    const QString &name() const { return state_.name; }
    int left() const { return state_.place.left(); }
    int top() const { return state_.place.top(); }
    QRect place() const { return state_.place; }
    void set_left(int left) { state_.place.moveLeft(left); }
    void set_top(int top) { state_.place.moveTop(top); }
    bool is_visible() const { return state_.visible; }
    void set_visible(bool visible) { state_.visible = visible; }
    void set_font(const QFont &font) { state_.font = font; }
    void set_colour(const QColor &colour) { state_.colour = colour; }

    const PrintedItem &state() const { return state_; }

protected:
    PrintedItem state_;
};

// A line of text in its box, not sized to its text. A text wider than its box
// (a substitute font is often wider than the one the layout was made with) is
// narrowed to fit rather than cut.
class ReportLabel : public ReportItem {
public:
    ReportLabel(const QString &name, const QRect &place);
    const QString &caption() const { return state_.text; }
    void set_caption(const QString &caption) { state_.text = caption; }
    void set_alignment(Qt::Alignment alignment) { state_.alignment = alignment; }
};

// A filled rectangle: the bars under the exercises.
class ReportShape : public ReportItem {
public:
    ReportShape(const QString &name, const QRect &place);
};

// Lines of text, wrapped at the box's width where a blank allows.
class ReportMemo : public ReportItem {
public:
    ReportMemo(const QString &name, const QRect &place);
    const QString &text() const { return state_.text; }
    void set_text(const QString &text) { state_.text = text; }
    void clear() { state_.text.clear(); }
};

enum class BandKind { page_header, detail };

// A band of the report: a strip the full width of the page holding its components.
class ReportBand {
public:
    ReportBand(BandKind kind, int height);

    BandKind kind() const { return kind_; }
    int height() const { return height_; }

    ReportLabel *add_label(const QString &name, const QRect &place, const QFont &font,
                           Qt::Alignment alignment, const QString &caption);
    ReportShape *add_rectangle(const QString &name, const QRect &place, const QColor &brush);
    ReportMemo *add_memo(const QString &name, const QRect &place, const QFont &font);

    const std::vector<std::unique_ptr<ReportItem>> &items() const { return items_; }

private:
    template <typename Item> Item *add(std::unique_ptr<Item> item);

    BandKind kind_;
    int height_;
    std::vector<std::unique_ptr<ReportItem>> items_;
};

// One band as it was printed: where it stood on its page and what its
// components showed.
struct PrintedBand {
    BandKind kind = BandKind::detail;
    int top = 0; // from the top of the printable area, in layout pixels
    int height = 0;
    std::vector<PrintedItem> items;

    // The component of that name; throws when the band has none.
    const PrintedItem &item(const QString &name) const;
};

struct ReportPage {
    std::vector<PrintedBand> bands;

    std::vector<const PrintedBand *> detail_bands() const;
};

// The pages of one run of a report, ready to be painted on any device.
struct ReportPages {
    QString title;
    QPageLayout layout;
    std::vector<ReportPage> pages;

    int detail_band_count() const;
};

// A failure to build, preview or print a report.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A banded report: a page header printed at the top of every page and a
// detail band printed as long as the report's data handler asks for one.
//
// A run calls BeforePrint once, before anything else; then, page by page,
// OnStartPage when a page starts, before that page's first OnNeedData; and
// OnNeedData once before every detail band, which is printed with what the
// handlers left in its components when the handler answers true. An answer
// of false ends the report. A page is ended when the next detail band does
// not fit under the ones already on it.
class Report {
public:
    Report();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // The print job's title, also the preview's caption.
    QString title;
    QPageSize paper{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins_mm{10, 15, 10, 15}; // left, top, right, bottom

    std::function<void(bool &print_report)> BeforePrint;
    std::function<void()> OnStartPage;
    std::function<void(bool &more_data)> OnNeedData;

    // One band of each kind; the band of a kind added again replaces it.
    ReportBand *add_band(BandKind kind, int height);

    QPageLayout page_layout() const;
    // The height of the printable area in layout pixels.
    int printable_height() const;

    // Runs the report once and returns its pages.
    ReportPages run();
    // Runs the report once and opens the preview of its pages on the printer,
    // from which the user prints them (the report does not run again). The
    // printer's page layout and job title are put back afterwards. Throws
    // ReportError when the pages could not be painted on the printer, or its
    // queue took no job of them.
    void preview(QPrinter &printer, QWidget *owner);

private:
    void start_page(ReportPages &pages, int &page_y);
    static PrintedBand printed(const ReportBand &band, int top);

    std::unique_ptr<ReportBand> header_;
    std::unique_ptr<ReportBand> detail_;
};

// The lines a memo is painted in on a device: its own lines, each broken
// where it is wider than the memo, at a blank only, so that no word is ever
// cut in two.
QStringList memo_lines(const PrintedItem &memo, const QPaintDevice &device);

// Paints report pages on a printer, a PDF writer or a preview, scaling the
// layout pixels to the device and setting the pages' paper, orientation and
// margins on it first. False when painting could not begin.
bool paint_report(const ReportPages &pages, QPagedPaintDevice &device);
// The same on a printer, naming the print job after the report; false also
// when the printer's queue takes no job of them.
bool print_report(const ReportPages &pages, QPrinter &printer);

// Test hooks: while a responder is set, preview() shows the preview without a
// modal loop, hands it to the responder and closes it afterwards.
namespace report_previews {
using Responder = std::function<void(QPrintPreviewDialog &)>;
void set_responder(Responder responder);
int shown();
void reset_shown();
// What the preview's print button does once its print dialog is accepted:
// the pages painted on the preview's printer.
void print(QPrintPreviewDialog &preview);
} // namespace report_previews

} // namespace platform
