/*
 * Collects the texts and lines of a document in memory, page by page, and paints them only when
 * the document ends. Drawing counts between begin_document() and end_document() or abort(), with
 * new_page() between pages; at the end print_document() picks the device and calls back to paint
 * the collected pages on it. The last ended or aborted document and the page set to fail are kept
 * in one state for the whole process.
 */
#include "platform/printer.h"

#include "platform/print_queue.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

struct PrintingState {
    printing::Document last;
    int failing_page = 0;
};

PrintingState &printing_state()
{
    static PrintingState state;
    return state;
}

QString target_name(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                         : printer.printerName();
}

// A document can begin on a file in a folder that takes new files, or on a
// print queue the system still has.
bool can_take_document(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QFileInfo file(printer.outputFileName());
        const QFileInfo folder(file.absolutePath());
        return !printer.outputFileName().isEmpty() && folder.isDir() && folder.isWritable() &&
               (!file.exists() || file.isWritable());
    }
    return !printer.printerName().isEmpty() &&
           !QPrinterInfo::printerInfo(printer.printerName()).isNull() &&
           printer_takes_jobs(printer);
}

} // namespace

// The printer is borrowed and must outlive this object. The resolution is fixed before anything is
// measured, since page sizes and text widths in dots depend on it.
Printer::Printer(QPrinter &printer) : printer_(printer), resolution_before_(printer.resolution())
{
    printer_.setResolution(dots_per_inch);
}

// A document still open is recorded as aborted and never painted; then the printer gets its
// earlier resolution back.
Printer::~Printer()
{
    if (printing_) {
        abort();
    }
    printer_.setResolution(resolution_before_);
}

QPageLayout::Orientation Printer::orientation() const
{
    return printer_.pageLayout().orientation();
}

void Printer::set_orientation(QPageLayout::Orientation orientation)
{
    printer_.setPageOrientation(orientation);
}

int Printer::page_width() const
{
    return printer_.width();
}

int Printer::page_height() const
{
    return printer_.height();
}

void Printer::set_title(const QString &title)
{
    printer_.setDocName(title);
}

bool Printer::fail()
{
    error_text_ = QStringLiteral("No se puede imprimir en '%1'.").arg(target_name(printer_));
    return false;
}

bool Printer::begin_document()
{
    // A second begin fails here and leaves the open document and its pages untouched.
    if (printing_ || !can_take_document(printer_)) {
        return fail();
    }
    pages_.assign(1, PrintedPage{});
    pen_ = QPoint();
    printing_ = true;
    return true;
}

bool Printer::new_page()
{
    if (!printing_) {
        return fail();
    }
    // The page about to be made has the number size + 1: with one page begun, a failing page of 2
    // refuses the first new_page(). The default 0 never matches. The document stays open after a
    // refusal.
    if (printing_state().failing_page == static_cast<int>(pages_.size()) + 1) {
        return fail();
    }
    pages_.emplace_back();
    return true;
}

bool Printer::end_document()
{
    if (!printing_) {
        return fail();
    }
    printing_ = false;
    // Recorded before painting, so the document is listed even when painting then fails. The pages
    // are copied because paint_pages() still reads them.
    printing_state().last = {printer_.docName(), pages_, true, false};
    const bool painted = paint_pages();
    pages_.clear();
    return painted;
}

void Printer::abort()
{
    printing_ = false;
    printing_state().last = {printer_.docName(), pages_, false, true};
    pages_.clear();
}

bool Printer::paint_pages()
{
    // The callback runs before print_document() returns, so capturing this is enough. It may not
    // run at all, for instance when the queue refuses jobs.
    const bool printed = print_document(
        printer_, [this](QPagedPaintDevice &device) { return paint_pages_on(device); });
    return printed ? true : fail();
}

bool Printer::paint_pages_on(QPagedPaintDevice &device) const
{
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        // The device has its first page once the painter has begun, so a new one is asked for only
        // from the second page on.
        if (index > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        const PrintedPage &page = pages_[index];
        for (const PrintedText &text : page.texts) {
            painter.setFont(text.font);
            painter.setPen(text.colour);
            // Texts are stored by their top left corner, but drawText() wants the baseline: a top
            // of 100 with an ascent of 80 draws at 180. The metrics are those of the device
            // painted on.
            const int baseline = text.top_left.y() + QFontMetrics(text.font, &device).ascent();
            painter.drawText(QPoint(text.top_left.x(), baseline), text.text);
        }
        // The thinnest line the device draws, as a one-dot pen on a printer.
        painter.setPen(QPen(Qt::black, 0));
        for (const PrintedLine &line : page.lines) {
            painter.drawLine(line.from, line.to);
        }
    }
    return painter.end();
}

void Printer::set_font(const QString &family, int points)
{
    font_.setFamily(family);
    font_.setPointSize(points);
}

void Printer::set_underline(bool underline)
{
    font_.setUnderline(underline);
}

void Printer::set_colour(const QColor &colour)
{
    colour_ = colour;
}

void Printer::set_text_align(TextAlign align)
{
    align_ = align;
}

int Printer::text_width(const QString &text) const
{
    // Measured against the printer, so the width is in its dots and not in those of the screen.
    return QFontMetrics(font_, &printer_).horizontalAdvance(text);
}

int Printer::text_height(const QString &text) const
{
    (void)text; // the line's height, whatever its letters
    return QFontMetrics(font_, &printer_).height();
}

void Printer::text_out(int x, int y, const QString &text)
{
    if (!printing_) {
        return;
    }
    // For centred text x is the middle: with x 500 and a width of 120 the text starts at 440. The
    // font in force now is the one measured.
    const int left = align_ == TextAlign::centre ? x - text_width(text) / 2 : x;
    // Font and colour are stored with the text, so changing them later leaves it alone.
    pages_.back().texts.push_back({QPoint(left, y), text, font_, colour_});
}

void Printer::move_to(int x, int y)
{
    pen_ = QPoint(x, y);
}

void Printer::line_to(int x, int y)
{
    const QPoint to(x, y);
    if (printing_) {
        pages_.back().lines.push_back({pen_, to});
    }
    // The pen moves even with no document open, and the next line starts where this one ended.
    // begin_document() puts it back to the origin; new_page() does not.
    pen_ = to;
}

namespace printing {

const Document &last_document()
{
    return printing_state().last;
}

void fail_new_page(int page)
{
    printing_state().failing_page = page;
}

void clear()
{
    // Also forgets the page set to fail.
    printing_state() = PrintingState{};
}

} // namespace printing

} // namespace platform
