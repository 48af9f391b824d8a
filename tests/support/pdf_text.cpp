/*
 * Reads PDFs back through poppler in two ways: as laid-out text per page, and as words with
 * coordinates from the bounding-box XML. Each word carries its page index, so pdf_words can
 * flatten the pages into one list without losing where a word stood, while PdfPage::lines rebuilds
 * the rows of one page. Nothing is cached: each function that takes a path starts a program again.
 */
#include "tests/support/pdf_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace test_support {

namespace {

// An empty result stands for failure of any kind, including a run past 30 seconds; destroying the
// QProcess then kills the program if it is still running.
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

QByteArray run_pdftotext(const QStringList &arguments)
{
    return run(QStringLiteral("pdftotext"), arguments);
}

} // namespace

std::vector<QString> pdf_pages_text(const QString &path)
{
    const QString text =
        QString::fromUtf8(run_pdftotext({QStringLiteral("-layout"), path, QStringLiteral("-")}));
    QStringList pages = text.split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        // Just one piece is dropped: "A\fB\f" splits into A, B and an empty piece, leaving two
        // pages, and a blank last page still counts. Empty output splits into a single empty
        // piece, leaving no pages.
        pages.removeLast();
    }
    return {pages.begin(), pages.end()};
}

std::vector<PdfPage> pdf_pages(const QString &path)
{
    QXmlStreamReader xml(run_pdftotext({QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    std::vector<PdfPage> pages;
    // Broken or empty XML sets the reader's error, which also ends the loop; pages read until then
    // are kept.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto attributes = xml.attributes();
        const auto number = [&](const char *name) {
            return attributes.value(QLatin1String(name)).toDouble();
        };
        if (xml.name() == QLatin1String("page")) {
            pages.push_back({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            // The word belongs to the page pushed last, so words of the first page get 1 - 1 = 0.
            PdfWord word{int(pages.size()) - 1, {}, number("xMin"), number("yMin"), number("xMax"),
                         number("yMax")};
            word.text = xml.readElementText();
            pages.back().words.push_back(word);
        }
    }
    return pages;
}

std::vector<PdfWord> pdf_words(const QString &path)
{
    std::vector<PdfWord> words;
    for (const PdfPage &page : pdf_pages(path)) {
        words.insert(words.end(), page.words.begin(), page.words.end());
    }
    return words;
}

std::vector<PdfLine> PdfPage::lines() const
{
    std::vector<PdfLine> result;
    for (const PdfWord &word : words) {
        auto line = std::find_if(result.begin(), result.end(), [&](const PdfLine &line) {
            // Compared with the top of the line's united box, the highest top so far: words at
            // 50.0 and 50.4 join, and one at 50.6 then opens a new line.
            return std::abs(line.box.top() - word.y_min) < 0.5;
        });
        if (line == result.end()) {
            result.push_back({{}, word.box(), {}});
            line = result.end() - 1;
        }
        line->words.push_back(word);
        line->box = line->box.united(word.box());
    }
    // Words are stored in the tool's order, so the text is joined only after sorting them from
    // left to right.
    for (PdfLine &line : result) {
        std::sort(line.words.begin(), line.words.end(),
                  [](const PdfWord &a, const PdfWord &b) { return a.x_min < b.x_min; });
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

bool PdfPage::has_line(const QString &text) const
{
    const auto all = lines();
    // The text must equal a whole line, with one blank between words; part of a line does not
    // match.
    return std::any_of(all.begin(), all.end(),
                       [&](const PdfLine &line) { return line.text == text; });
}

QString pdf_info(const QString &path, const QString &field)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}));
    const QRegularExpression line(
        QStringLiteral("^%1:\\s+(.*)$").arg(QRegularExpression::escape(field)),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

int pdf_page_count(const QString &path)
{
    // An empty field, as after a failed run, converts to 0.
    return pdf_info(path, QStringLiteral("Pages")).toInt();
}

QImage pdf_page_image(const QString &path, int page, int dpi)
{
    // Written as a plain pixmap: encoding a PNG takes far longer than drawing.
    QTemporaryDir folder;
    const QString base = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    run(QStringLiteral("pdftoppm"),
        {"-r", QString::number(dpi), "-f", number, "-l", number, "-singlefile", path, base});
    // The image is read before the folder's destructor removes the file; a missing file gives a
    // null image.
    return QImage(base + QStringLiteral(".ppm"));
}

} // namespace test_support
