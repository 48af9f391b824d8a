/*
 * Runs poppler's command-line tools on a PDF and turns their output into pages, words, fields and
 * images. pdf_pages parses the XML of pdftotext into words with boxes, and PdfPage::lines groups
 * these by height, anew on each call. A tool that fails yields empty output or no picture file,
 * which comes out as no pages, an empty string, zero or a null image.
 */
#include "tests/support/pdf_pages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace test_support {

namespace {

// Waits at most 30 seconds; a program that cannot start, crashes, runs over or exits non-zero
// gives the same empty result, so callers cannot tell these apart.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

double attribute(const QXmlStreamReader &xml, const char *name)
{
    return xml.attributes().value(QLatin1String(name)).toDouble();
}

} // namespace

std::vector<PdfLine> PdfPage::lines() const
{
    std::vector<PdfLine> result;
    for (const PdfWord &word : words) {
        const auto same_top = [&](const PdfLine &line) {
            // Tops of 100.0 and 100.3 points share a line, while 100.5 starts a new one, as the
            // difference must stay under 0.5.
            return std::abs(line.box.top() - word.box.top()) < 0.5;
        };
        auto line = std::find_if(result.begin(), result.end(), same_top);
        if (line == result.end()) {
            result.push_back({{}, word.box, {}});
            // push_back may move the elements, so the iterator has to be taken again.
            line = result.end() - 1;
        }
        line->words.push_back(word);
        line->box = line->box.united(word.box);
    }
    for (PdfLine &line : result) {
        std::sort(line.words.begin(), line.words.end(),
                  [](const PdfWord &a, const PdfWord &b) { return a.box.left() < b.box.left(); });
        QStringList texts;
        for (const PdfWord &word : line.words) {
            texts << word.text;
        }
        line.text = texts.join(QLatin1Char(' '));
    }
    std::sort(result.begin(), result.end(),
              [](const PdfLine &a, const PdfLine &b) { return a.box.top() < b.box.top(); });
    return result;
}

PdfWord PdfPage::word(const QString &text) const
{
    for (const PdfWord &word : words) {
        if (word.text == text) {
            return word;
        }
    }
    return {};
}

bool PdfPage::has_line(const QString &text) const
{
    const auto all = lines();
    return std::any_of(all.begin(), all.end(),
                       [&](const PdfLine &line) { return line.text == text; });
}

std::vector<PdfPage> pdf_pages(const QString &path)
{
    std::vector<PdfPage> pages;
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {"-bbox", path, "-"}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("page")) {
            pages.push_back({QSizeF(attribute(xml, "width"), attribute(xml, "height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            // The box is read first, because readElementText moves the reader on to the end tag.
            const QRectF box(QPointF(attribute(xml, "xMin"), attribute(xml, "yMin")),
                             QPointF(attribute(xml, "xMax"), attribute(xml, "yMax")));
            pages.back().words.push_back({xml.readElementText(), box});
        }
    }
    return pages;
}

QString pdf_info(const QString &path, const QString &field)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}));
    // With the field "Pages", the line "Pages:   3" gives "3"; escaping keeps signs in the field's
    // name from acting as pattern syntax.
    const QRegularExpression line(
        QStringLiteral("^%1:\\s+(.*)$").arg(QRegularExpression::escape(field)),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

int pdf_page_count(const QString &path)
{
    return pdf_info(path, QStringLiteral("Pages")).toInt();
}

QImage pdf_page_image(const QString &path, int page, int dpi)
{
    // Written as a plain pixmap: encoding a PNG takes far longer than drawing.
    QTemporaryDir folder;
    const QString base = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    // With -singlefile the tool adds no page number to the name, so the picture is page.ppm; it is
    // loaded before the folder deletes itself on return.
    run(QStringLiteral("pdftoppm"),
        {"-r", QString::number(dpi), "-f", number, "-l", number, "-singlefile", path, base});
    return QImage(base + QStringLiteral(".ppm"));
}

} // namespace test_support
