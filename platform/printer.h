#pragma once

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPoint>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace platform {

// What one page of a document holds: texts placed by their top left corner
// and lines, all in the printer's dots.
struct PrintedText {
    QPoint top_left;
    QString text;
    QFont font;
    QColor colour;
};
struct PrintedLine {
    QPoint from;
    QPoint to;
};
struct PrintedPage {
    std::vector<PrintedText> texts;
    std::vector<PrintedLine> lines;
};

enum class TextAlign { left, centre };

// The printer the print dialog chose, as a document of pages drawn line by
// line: positions in dots from the top left of the printable area, fonts in
// points, a text placed by the top of its line.
//
// The dots are those of a 300-dpi printer, whatever the device: layouts made
// in dots for such printers keep their spacing on a PDF file or a 1200-dpi
// queue. The printer's own resolution is put back afterwards.
//
// The pages are kept until the document ends and only then painted on the
// printer, so that an aborted job sends nothing at all, to a queue or a file.
// A queue that refuses jobs fails the document, at its beginning or at its
// end.
class Printer {
public:
    static constexpr int dots_per_inch = 300;

    explicit Printer(QPrinter &printer);
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    QPageLayout::Orientation orientation() const;
    void set_orientation(QPageLayout::Orientation orientation);
    // The printable area of a page in the current orientation.
    int page_width() const;
    int page_height() const;
    // The job's title in the print queue.
    void set_title(const QString &title);

    // Each gives false when the printer fails; error_text() then says why.
    bool begin_document();
    bool new_page();
    bool end_document();
    // Drops the document: nothing of it is printed.
    void abort();
    bool printing() const { return printing_; }
    QString error_text() const { return error_text_; }

    // The canvas: the font and colour of the next texts, and where a text's x
    // lies (its left edge or its centre).
    void set_font(const QString &family, int points);
    void set_underline(bool underline);
    void set_colour(const QColor &colour);
    void set_text_align(TextAlign align);
    int text_width(const QString &text) const;
    int text_height(const QString &text) const;
    void text_out(int x, int y, const QString &text);
    void move_to(int x, int y);
    void line_to(int x, int y);

private:
    bool fail();
    bool paint_pages();
    bool paint_pages_on(QPagedPaintDevice &device) const;

    QPrinter &printer_;
    int resolution_before_;
    QFont font_;
    QColor colour_ = Qt::black;
    TextAlign align_ = TextAlign::left;
    QPoint pen_;
    std::vector<PrintedPage> pages_;
    bool printing_ = false;
    QString error_text_;
};

// Test hooks.
namespace printing {
// The last document ended or aborted, as it was drawn.
struct Document {
    QString title;
    std::vector<PrintedPage> pages;
    bool ended = false;
    bool aborted = false;
};
const Document &last_document();
// A fault of the printer: starting page `page` (2 for the first new page) of
// any document fails.
void fail_new_page(int page);
// Forgets the last document and the fault.
void clear();
} // namespace printing

} // namespace platform
