#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace test_support {

// Printed pages read back with poppler: the words of each page with their
// boxes, in points from the page's top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words that share a top, left to right, joined by single blanks.
struct PdfLine {
    QString text;
    QRectF box;
    std::vector<PdfWord> words;
};

struct PdfPage {
    QSizeF size;
    std::vector<PdfWord> words;

    std::vector<PdfLine> lines() const;
    // The first word with this text; an empty box when there is none.
    PdfWord word(const QString &text) const;
    bool has_line(const QString &text) const;
};

// Every page of a PDF file; none when it cannot be read.
std::vector<PdfPage> pdf_pages(const QString &path);
// How many pages a PDF file has, text or not; 0 when it cannot be read.
int pdf_page_count(const QString &path);
// A field of the file's information ("Title", "Pages", ...), as pdfinfo gives it.
QString pdf_info(const QString &path, const QString &field);
// One page (numbered from 1) drawn at `dpi`; a null image when it cannot be.
QImage pdf_page_image(const QString &path, int page, int dpi);

} // namespace test_support
