#include "tests/support/pdf_text.h"

#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

namespace test_support {

namespace {

QByteArray run_pdftotext(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

} // namespace

std::vector<QString> pdf_pages_text(const QString &path)
{
    const QString text =
        QString::fromUtf8(run_pdftotext({QStringLiteral("-layout"), path, QStringLiteral("-")}));
    QStringList pages = text.split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return {pages.begin(), pages.end()};
}

std::vector<PdfWord> pdf_words(const QString &path)
{
    QXmlStreamReader xml(run_pdftotext({QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    std::vector<PdfWord> words;
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto attributes = xml.attributes();
            const auto number = [&](const char *name) {
                return attributes.value(QLatin1String(name)).toDouble();
            };
            PdfWord word{page, {}, number("xMin"), number("yMin"), number("xMax"), number("yMax")};
            word.text = xml.readElementText();
            words.push_back(word);
        }
    }
    return words;
}

} // namespace test_support
