#include "platform/report.h"

#include "platform/modal_run.h"
#include "platform/print_queue.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

struct PreviewState {
    report_previews::Responder responder;
    int shown = 0;
};

PreviewState &preview_state()
{
    static PreviewState state;
    return state;
}

constexpr qreal millimetres_per_inch = 25.4;

// The device's pixels per layout pixel, across and down.
struct DeviceScale {
    qreal x;
    qreal y;

    // The band's top is added before scaling, as both are layout pixels: at 600 dpi the scale is
    // 6.25, so an item 10 below the top of a band at 86 starts at device pixel 600.
    QRectF of(const QRect &layout_place, int band_top) const
    {
        return QRectF(layout_place.left() * x, (band_top + layout_place.top()) * y,
                      layout_place.width() * x, layout_place.height() * y);
    }
};

QFont device_font(const QFont &layout_font, qreal scale)
{
    QFont font(layout_font);
    // Kept at 1 or more, since Qt refuses a pixel size of zero or less. A font sized in points has
    // a pixelSize() of -1 and would come out at 1 pixel, so layout fonts must be sized in pixels.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(layout_font.pixelSize() * scale))));
    // Hinting at printer resolution only shifts glyphs away from their outlines.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Qt::Alignment top_aligned(Qt::Alignment alignment)
{
    return (alignment & Qt::AlignVertical_Mask) ? alignment : alignment | Qt::AlignTop;
}

void paint_label(QPainter &painter, const PrintedItem &item, const QRectF &place)
{
    // Measured with the painter's current font, so paint_item() has to set the font first.
    const qreal width =
        QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(item.text);
    const Qt::Alignment alignment = top_aligned(item.alignment);
    if (width <= place.width()) {
        painter.drawText(place, alignment, item.text);
        return;
    }
    // Narrowed to its box: the whole text stays readable, as text.
    painter.save();
    // The origin moves to the box's corner first, so that the scaling narrows the text and not the
    // box's distance from the page's edge. A text 500 wide in a box of 400 is drawn at 0.8 of its
    // width and at full height.
    painter.translate(place.topLeft());
    painter.scale(place.width() / width, 1.0);
    painter.drawText(QRectF(0, 0, width, place.height()), alignment, item.text);
    painter.restore();
}

DeviceScale scale_of(const QPaintDevice &device)
{
    return {static_cast<qreal>(device.logicalDpiX()) / report_pixels_per_inch,
            static_cast<qreal>(device.logicalDpiY()) / report_pixels_per_inch};
}

// The words of a line, each with the blanks that follow it.
QStringList words_with_blanks(const QString &line)
{
    QStringList words;
    qsizetype start = 0;
    while (start < line.size()) {
        qsizetype end = start;
        while (end < line.size() && line[end] != QLatin1Char(' ')) {
            ++end;
        }
        while (end < line.size() && line[end] == QLatin1Char(' ')) {
            ++end;
        }
        words << line.mid(start, end - start);
        start = end;
    }
    return words;
}

// A line broken into lines of at most `width`, at blanks only: a word wider
// than that stands alone on its line.
void break_at_blanks(const QString &line, const QFontMetricsF &metrics, qreal width,
                     QStringList &lines)
{
    QString current;
    for (const QString &word : words_with_blanks(line)) {
        const QString longer = current + word;
        // The blanks that end a line take no room on it.
        QString ink = longer;
        while (ink.endsWith(QLatin1Char(' '))) {
            ink.chop(1);
        }
        if (current.isEmpty() || metrics.horizontalAdvance(ink) <= width) {
            current = longer;
        } else {
            lines << current;
            current = word;
        }
    }
    lines << current;
}

QStringList memo_lines_in(const PrintedItem &memo, const QFontMetricsF &metrics, qreal width)
{
    QStringList lines;
    for (const QString &line : memo.text.split(QLatin1Char('\n'))) {
        break_at_blanks(line, metrics, width, lines);
    }
    return lines;
}

void paint_item(QPainter &painter, const PrintedItem &item, int band_top, const DeviceScale &scale)
{
    const QRectF place = scale.of(item.place, band_top);
    if (item.type == ReportItemType::shape) {
        painter.fillRect(place, item.colour);
        return;
    }
    if (item.text.isEmpty()) {
        return;
    }
    painter.setFont(device_font(item.font, scale.y));
    painter.setPen(item.colour);
    if (item.type == ReportItemType::memo) {
        // Qt's own wrapping also breaks lines between "]" and "[", inside a word.
        const QStringList lines =
            memo_lines_in(item, QFontMetricsF(painter.font(), painter.device()), place.width());
        painter.drawText(place, Qt::AlignLeft | Qt::AlignTop, lines.join(QLatin1Char('\n')));
    } else {
        paint_label(painter, item, place);
    }
}

// Most of the screen, centred, and maximised where a window manager does that.
void show_large(QWidget &window)
{
    if (const QScreen *screen = window.screen()) {
        const QRect work = screen->availableGeometry();
        // A work area of 1920 by 1080 gives 1728 by 972, set in by 96 and 54.
        const QSize size = work.size() * 9 / 10;
        window.setGeometry(QRect(work.topLeft() + QPoint((work.width() - size.width()) / 2,
                                                         (work.height() - size.height()) / 2),
                                 size));
    }
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void paint_page(QPainter &painter, const ReportPage &page, const DeviceScale &scale)
{
    for (const PrintedBand &band : page.bands) {
        for (const PrintedItem &item : band.items) {
            if (item.visible) {
                paint_item(painter, item, band.top, scale);
            }
        }
    }
}

} // namespace

ReportItem::ReportItem(ReportItemType type, const QString &name, const QRect &place)
{
    state_.type = type;
    state_.name = name;
    state_.place = place;
}

ReportLabel::ReportLabel(const QString &name, const QRect &place)
    : ReportItem(ReportItemType::label, name, place)
{
}

ReportShape::ReportShape(const QString &name, const QRect &place)
    : ReportItem(ReportItemType::shape, name, place)
{
}

ReportMemo::ReportMemo(const QString &name, const QRect &place)
    : ReportItem(ReportItemType::memo, name, place)
{
    // A memo shows its name until the program gives it lines.
    state_.text = name;
}

ReportBand::ReportBand(BandKind kind, int height) : kind_(kind), height_(height) {}

template <typename Item> Item *ReportBand::add(std::unique_ptr<Item> item)
{
    // Taken before the move empties the argument. The component itself does not move when items_
    // grows, so the pointer stays good as long as the band lives.
    Item *added = item.get();
    items_.push_back(std::move(item));
    return added;
}

ReportLabel *ReportBand::add_label(const QString &name, const QRect &place, const QFont &font,
                                   Qt::Alignment alignment, const QString &caption)
{
    auto label = std::make_unique<ReportLabel>(name, place);
    label->set_font(font);
    label->set_alignment(alignment);
    label->set_caption(caption);
    return add(std::move(label));
}

ReportShape *ReportBand::add_rectangle(const QString &name, const QRect &place, const QColor &brush)
{
    auto shape = std::make_unique<ReportShape>(name, place);
    shape->set_colour(brush);
    return add(std::move(shape));
}

ReportMemo *ReportBand::add_memo(const QString &name, const QRect &place, const QFont &font)
{
    auto memo = std::make_unique<ReportMemo>(name, place);
    memo->set_font(font);
    return add(std::move(memo));
}

// Gives the first match when names repeat; the reference is good only while the band's items stay
// unchanged.
const PrintedItem &PrintedBand::item(const QString &name) const
{
    for (const PrintedItem &printed : items) {
        if (printed.name == name) {
            return printed;
        }
    }
    throw std::out_of_range("no report component named " + name.toStdString());
}

std::vector<const PrintedBand *> ReportPage::detail_bands() const
{
    std::vector<const PrintedBand *> details;
    for (const PrintedBand &band : bands) {
        if (band.kind == BandKind::detail) {
            details.push_back(&band);
        }
    }
    return details;
}

int ReportPages::detail_band_count() const
{
    int count = 0;
    for (const ReportPage &page : pages) {
        count += static_cast<int>(page.detail_bands().size());
    }
    return count;
}

Report::Report() = default;
Report::~Report() = default;

ReportBand *Report::add_band(BandKind kind, int height)
{
    auto &band = kind == BandKind::page_header ? header_ : detail_;
    // Replacing a band destroys the former one together with its components, so pointers handed
    // out for them must no longer be used.
    band = std::make_unique<ReportBand>(kind, height);
    return band.get();
}

QPageLayout Report::page_layout() const
{
    return QPageLayout(paper, orientation, margins_mm, QPageLayout::Millimeter);
}

int Report::printable_height() const
{
    const qreal millimetres = page_layout().paintRect(QPageLayout::Millimeter).height();
    // Cut down to a whole pixel: upright A4 with the default margins leaves 267 mm, which gives
    // 1009 pixels.
    return static_cast<int>(millimetres / millimetres_per_inch * report_pixels_per_inch);
}

// Copies each component's state, so that what the handlers change for the next band leaves the
// bands already printed as they were.
PrintedBand Report::printed(const ReportBand &band, int top)
{
    PrintedBand printed{band.kind(), top, band.height(), {}};
    printed.items.reserve(band.items().size());
    for (const auto &item : band.items()) {
        printed.items.push_back(item->state());
    }
    return printed;
}

void Report::start_page(ReportPages &pages, int &page_y)
{
    pages.pages.emplace_back();
    page_y = 0;
    // The handler runs before the header is copied, so its changes to the header's components show
    // on this very page.
    if (OnStartPage) {
        OnStartPage();
    }
    if (header_) {
        pages.pages.back().bands.push_back(printed(*header_, page_y));
        page_y += header_->height();
    }
}

ReportPages Report::run()
{
    ReportPages pages{title, page_layout(), {}};
    bool print_report = true;
    if (BeforePrint) {
        BeforePrint(print_report);
    }
    if (!print_report) {
        return pages;
    }
    int page_y = 0;
    // The first page is begun before any data is asked for, so a report whose first OnNeedData
    // answers false still has one page.
    start_page(pages, page_y);
    if (!detail_) {
        return pages;
    }
    const int page_height = printable_height();
    // The break is decided from this count and the band's height before OnNeedData is called, so
    // that OnStartPage can run ahead of it. With a page of 1009, a header of 100 and details of
    // 300, three details end at 1000; the fourth would end at 1300 and starts a new page.
    int details_on_page = 0;
    for (;;) {
        // A band taller than a whole page still gets a page of its own.
        const bool page_break = details_on_page > 0 && page_y + detail_->height() > page_height;
        if (page_break) {
            start_page(pages, page_y);
            details_on_page = 0;
        }
        // False again on each turn, so a missing handler, or one that leaves it alone, ends the
        // report.
        bool more_data = false;
        if (OnNeedData) {
            OnNeedData(more_data);
        }
        if (!more_data) {
            // The page begun for a band that never came is not printed.
            if (page_break) {
                pages.pages.pop_back();
            }
            break;
        }
        pages.pages.back().bands.push_back(printed(*detail_, page_y));
        page_y += detail_->height();
        ++details_on_page;
    }
    return pages;
}

void Report::preview(QPrinter &printer, QWidget *owner)
{
    const ReportPages pages = run();
    const QPageLayout saved_layout = printer.pageLayout();
    const QString saved_name = printer.docName();
    bool painted = true;
    {
        QPrintPreviewDialog dialog(&printer, owner);
        dialog.setWindowTitle(title);
        // Every refresh of the preview and its printing paint the same pages.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&pages, &painted](QPrinter *target) {
                             if (!print_report(pages, *target)) {
                                 painted = false;
                             }
                         });
        auto &state = preview_state();
        ++state.shown;
        if (state.responder) {
            dialog.show();
            const report_previews::Responder responder = state.responder;
            responder(dialog);
            dialog.close();
        } else {
            show_large(dialog);
            const ModalRun run(dialog);
            dialog.exec();
        }
    }
    printer.setPageLayout(saved_layout);
    printer.setDocName(saved_name);
    if (!painted) {
        throw ReportError("the report could not be painted on the printer");
    }
}

bool paint_report(const ReportPages &pages, QPagedPaintDevice &device)
{
    device.setPageLayout(pages.layout);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const DeviceScale scale = scale_of(device);
    bool first = true;
    for (const ReportPage &page : pages.pages) {
        if (!first && !device.newPage()) {
            return false;
        }
        first = false;
        paint_page(painter, page, scale);
    }
    return painter.end();
}

QStringList memo_lines(const PrintedItem &memo, const QPaintDevice &device)
{
    const DeviceScale scale = scale_of(device);
    const QFontMetricsF metrics(device_font(memo.font, scale.y), &device);
    return memo_lines_in(memo, metrics, scale.of(memo.place, 0).width());
}

bool print_report(const ReportPages &pages, QPrinter &printer)
{
    printer.setDocName(pages.title);
    return print_document(
        printer, [&pages](QPagedPaintDevice &device) { return paint_report(pages, device); });
}

namespace report_previews {

void set_responder(Responder responder)
{
    preview_state().responder = std::move(responder);
}

int shown()
{
    return preview_state().shown;
}

void reset_shown()
{
    preview_state().shown = 0;
}

void print(QPrintPreviewDialog &preview)
{
    // For a dialog opened by preview(), this leads through paintRequested back to its lambda,
    // which paints the pages.
    if (auto *widget = preview.findChild<QPrintPreviewWidget *>()) {
        widget->print();
    }
}

} // namespace report_previews

} // namespace platform
