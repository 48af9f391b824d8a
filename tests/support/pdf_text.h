#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace test_support {

// Printed pages read back with poppler.

// The text of a PDF file as pdftotext reads it, one string per page, laid
// out as on the page. Empty when the file cannot be read.
std::vector<QString> pdf_pages_text(const QString &path);

// A word of a PDF page and its box, in points from the page's top left.
struct PdfWord {
    int page; // from 0
    QString text;
    double x_min;
    double y_min;
    double x_max;
    double y_max;

    QRectF box() const { return QRectF(QPointF(x_min, y_min), QPointF(x_max, y_max)); }
};
std::vector<PdfWord> pdf_words(const QString &path);

// The words that share a top, left to right, joined by single blanks.
struct PdfLine {
    QString text;
    QRectF box;
    std::vector<PdfWord> words;
};

// A page's size in points and its words.
struct PdfPage {
    QSizeF size;
    std::vector<PdfWord> words;

    // Top to bottom.
    std::vector<PdfLine> lines() const;
    bool has_line(const QString &text) const;
};
std::vector<PdfPage> pdf_pages(const QString &path);

// A field of the file's information ("Title", "Pages", ...), as pdfinfo gives it.
QString pdf_info(const QString &path, const QString &field);
// How many pages a PDF file has, text or not; 0 when it cannot be read.
int pdf_page_count(const QString &path);
// One page (numbered from 1) drawn at `dpi`; a null image when it cannot be.
QImage pdf_page_image(const QString &path, int page, int dpi);

} // namespace test_support
