#pragma once

#include <QString>

#include <vector>

namespace test_support {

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
};
std::vector<PdfWord> pdf_words(const QString &path);

} // namespace test_support
