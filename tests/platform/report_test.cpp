/*
 * Runs reports and checks the pages they produce, then paints pages to PDF files and reads the
 * text back. A report is driven by its handlers: `OnStartPage` and `OnNeedData` change the shared
 * components, and `run` keeps a copy of their state in every printed band. `LoggedReport` supplies
 * such a report with a log of its handler calls, so that a test can compare order, page breaks and
 * contents. The painting tests go on from those pages, through `print_report` or the preview, to
 * the text found in the PDF.
 */
#include "platform/report.h"
#include "tests/support/pdf_text.h"

#include <QFile>
#include <QFontMetrics>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using platform::BandKind;

// A small report: a header of 100 pixels and details of 200 on a page whose
// printable height is 900 pixels, so that four details fit on a page.
class LoggedReport {
public:
    // The handlers set here capture `this`, so the object must stay where it was built: a copy or
    // a move would leave them writing to the old one.
    explicit LoggedReport(int bands) : bands_(bands)
    {
        report.title = QStringLiteral("Probe");
        // The paper is the printable height plus two margins of 10 mm. 900.5 pixels at 96 to the
        // inch are about 238.26 mm, so the paper is about 258.26 mm high; the extra half pixel
        // keeps rounding in millimetres from bringing the height down to 899, where the fourth
        // detail would no longer fit.
        report.paper = QPageSize(QSizeF(100, 900.5 / 96 * 25.4 + 20), QPageSize::Millimeter);
        report.margins_mm = QMarginsF(10, 10, 10, 10);
        header = report.add_band(BandKind::page_header, 100);
        page_label = header->add_label(QStringLiteral("page"), QRect(0, 0, 100, 20), font(),
                                       Qt::AlignLeft, QString());
        detail = report.add_band(BandKind::detail, 200);
        number = detail->add_label(QStringLiteral("number"), QRect(10, 10, 50, 20), font(),
                                   Qt::AlignLeft, QStringLiteral("design"));
        bar = detail->add_rectangle(QStringLiteral("bar"), QRect(10, 40, 50, 2), Qt::black);

        report.BeforePrint = [this](bool &) { log += "before;"; };
        report.OnStartPage = [this] {
            log += "start;";
            page_label->set_caption(QStringLiteral("page %1").arg(++pages_started_));
        };
        // Says whether there is another band, and changes the components before the answer is
        // used. With `bands_` at 1, the first call gives true and the second false. Each call
        // leaves its own marks: the third sets the text "3", the left edge 30 and a visible bar,
        // the second hides the bar.
        report.OnNeedData = [this](bool &more) {
            log += "need;";
            ++asked_;
            more = asked_ <= bands_;
            number->set_caption(QString::number(asked_));
            number->set_left(10 * asked_);
            bar->set_visible(asked_ % 2 == 1);
        };
    }

    static QFont font()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        return font;
    }

    platform::Report report;
    // These pointers lead to parts of `report`, kept so that handlers and tests can reach them.
    platform::ReportBand *header;
    platform::ReportLabel *page_label;
    platform::ReportBand *detail;
    platform::ReportLabel *number;
    platform::ReportShape *bar;
    std::string log;

private:
    int bands_;
    // Counts calls, the last refused one included, and is not set back: a second run of the same
    // object would be refused at its first call.
    int asked_ = 0;
    int pages_started_ = 0;
};

// The page is broken before the handler is asked for the next band, not after. Four details fill
// the page exactly, 100 + 4 * 200 = 900, so the log has a second "start;" before the fifth
// "need;". If that call gives no band, the page just begun is left out of the result, though its
// handler has run; if it gives one, there are two pages.
TEST(ReportRun, CallsItsHandlersInTheOrderTheFormsRelyOn)
{
    struct Case {
        const char *name;
        int bands;
        const char *log;
        int pages;
    };
    const Case cases[] = {
        {"no detail band", 0, "before;start;need;", 1},
        {"one band", 1, "before;start;need;need;", 1},
        {"a full page: the page begun for the band that never came is dropped", 4,
         "before;start;need;need;need;need;start;need;", 1},
        {"one band on the second page", 5, "before;start;need;need;need;need;start;need;need;", 2},
    };
    for (const Case &c : cases) {
        LoggedReport logged(c.bands);
        const platform::ReportPages pages = logged.report.run();
        EXPECT_EQ(logged.log, c.log) << c.name;
        EXPECT_EQ(static_cast<int>(pages.pages.size()), c.pages) << c.name;
        EXPECT_EQ(pages.detail_band_count(), c.bands) << c.name;
    }
}

// Nine details fall as 4, 4 and 1. On a full page their tops are 100, 300, 500 and 700, and the
// last ends at 900, the printable height.
TEST(ReportRun, BreaksThePageWhenTheNextBandDoesNotFit)
{
    LoggedReport logged(9);
    ASSERT_EQ(logged.report.printable_height(), 900);
    const platform::ReportPages pages = logged.report.run();
    ASSERT_EQ(pages.pages.size(), 3u);
    for (const platform::ReportPage &page : pages.pages) {
        ASSERT_FALSE(page.bands.empty());
        EXPECT_EQ(page.bands[0].kind, BandKind::page_header);
        EXPECT_EQ(page.bands[0].top, 0);
        const auto details = page.detail_bands();
        for (std::size_t index = 0; index < details.size(); ++index) {
            EXPECT_EQ(details[index]->top, 100 + 200 * static_cast<int>(index));
        }
    }
    EXPECT_EQ(pages.pages[0].detail_bands().size(), 4u);
    EXPECT_EQ(pages.pages[1].detail_bands().size(), 4u);
    EXPECT_EQ(pages.pages[2].detail_bands().size(), 1u);
    // The header is kept after `OnStartPage` has run, so it has the caption of its own page and
    // not that of the page before.
    EXPECT_EQ(pages.pages[2].bands[0].item(QStringLiteral("page")).text, "page 3");
}

// All the bands come from the same label and rectangle, which the handler changes again at every
// call. The values expected here differ from band to band, so a band that only pointed at the live
// components would show those of the last call, the fourth.
TEST(ReportRun, EveryBandKeepsWhatTheHandlersLeftInItsComponents)
{
    LoggedReport logged(3);
    const platform::ReportPages pages = logged.report.run();
    const auto details = pages.pages[0].detail_bands();
    ASSERT_EQ(details.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        const platform::PrintedBand &band = *details[static_cast<std::size_t>(index)];
        const int call = index + 1;
        EXPECT_EQ(band.item(QStringLiteral("number")).text, QString::number(call));
        EXPECT_EQ(band.item(QStringLiteral("number")).place, QRect(10 * call, 10, 50, 20));
        EXPECT_EQ(band.item(QStringLiteral("bar")).visible, call % 2 == 1);
    }
    // A name that no component has throws, so a misspelt name in a test cannot pass as an empty
    // text.
    EXPECT_THROW(details[0]->item(QStringLiteral("nothing")), std::out_of_range);
}

TEST(ReportRun, ARefusedBeforePrintPrintsNothing)
{
    LoggedReport logged(3);
    // Replaces the logging handler, so an empty log means that neither of the other two was
    // called.
    logged.report.BeforePrint = [](bool &print_report) { print_report = false; };
    EXPECT_TRUE(logged.report.run().pages.empty());
    EXPECT_EQ(logged.log, "");
}

class ReportPainting : public ::testing::Test {
protected:
    // The responder is process-wide and may capture a test's local variables, so it must not
    // outlive the test.
    void TearDown() override { platform::report_previews::set_responder(nullptr); }

    QString pdf(const QString &name) const { return folder.filePath(name); }

    // May be called again on the same printer to send the next printing to another file, as the
    // preview test does.
    static void print_to(QPrinter &printer, const QString &path)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }

    QTemporaryDir folder;
};

TEST_F(ReportPainting, PlacesTextByLayoutPixelsFromTheMarginsAsTextOnThePage)
{
    platform::Report report;
    report.margins_mm = QMarginsF(25.4, 25.4, 10, 10);
    platform::ReportBand *detail = report.add_band(BandKind::detail, 200);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    detail->add_label(QStringLiteral("inch"), QRect(96, 96, 200, 30), font, Qt::AlignLeft,
                      QStringLiteral("Inch"));
    detail
        ->add_label(QStringLiteral("hidden"), QRect(96, 150, 200, 30), font, Qt::AlignLeft,
                    QStringLiteral("Hidden"))
        ->set_visible(false);
    // Far too narrow a box for its text.
    detail->add_label(QStringLiteral("narrow"), QRect(300, 96, 60, 30), font, Qt::AlignLeft,
                      QStringLiteral("Nombre:......................"));
    bool asked = false;
    // Gives exactly one band: `exchange` returns the old false at the first call, so `more` is
    // true, and true from then on.
    report.OnNeedData = [&asked](bool &more) { more = !std::exchange(asked, true); };

    QPrinter printer(QPrinter::HighResolution);
    print_to(printer, pdf(QStringLiteral("placed.pdf")));
    ASSERT_TRUE(platform::print_report(report.run(), printer));

    // The loop checks only the words it meets, so a text missing from the page would pass without
    // these two flags.
    bool inch_found = false;
    bool narrow_found = false;
    for (const test_support::PdfWord &word : test_support::pdf_words(pdf("placed.pdf"))) {
        EXPECT_NE(word.text, "Hidden");
        if (word.text == "Inch") {
            inch_found = true;
            // Two inches from the paper's edges: the margin and 96 layout pixels.
            EXPECT_NEAR(word.x_min, 144, 2);
            EXPECT_NEAR(word.y_min, 144, 4);
        }
        if (word.text.startsWith(QStringLiteral("Nombre"))) {
            narrow_found = true;
            // PDF positions are in points, 72 to the inch, so a layout pixel is 0.75 points. The
            // box from 300 to 360 pixels, after a margin of 72 points, runs from 297 to 342: the
            // long text must be kept inside it, with one point of tolerance.
            EXPECT_GE(word.x_min, 72 + 300 * 0.75 - 1);
            EXPECT_LE(word.x_max, 72 + 360 * 0.75 + 1);
        }
    }
    EXPECT_TRUE(inch_found);
    EXPECT_TRUE(narrow_found);
}

TEST_F(ReportPainting, ThePreviewRunsTheReportOnceAndPrintsThoseSamePages)
{
    LoggedReport logged(6);
    QPrinter printer(QPrinter::HighResolution);
    print_to(printer, pdf(QStringLiteral("first.pdf")));
    // Orientation and document name are given values the report does not use, to see below that
    // the preview leaves the printer as it found it.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("before"));
    QString caption;
    platform::report_previews::reset_shown();
    // Runs inside `preview`, in place of a person at the dialog, and prints twice, each time to
    // its own file.
    platform::report_previews::set_responder([&](QPrintPreviewDialog &preview) {
        caption = preview.windowTitle();
        platform::report_previews::print(preview);
        print_to(printer, pdf(QStringLiteral("second.pdf")));
        platform::report_previews::print(preview);
    });
    logged.report.preview(printer, nullptr);

    EXPECT_EQ(platform::report_previews::shown(), 1);
    EXPECT_EQ(caption, "Probe");
    // The log of a single run, in spite of two printings: four bands on the first page, two on the
    // second, and the call that ends it.
    EXPECT_EQ(logged.log, "before;start;need;need;need;need;start;need;need;need;");
    const std::vector<QString> first = test_support::pdf_pages_text(pdf("first.pdf"));
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(first, test_support::pdf_pages_text(pdf("second.pdf")));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.docName(), "before");
}

TEST_F(ReportPainting, APreviewWhosePagesCannotBePrintedFails)
{
    LoggedReport logged(2);
    QPrinter printer(QPrinter::HighResolution);
    // The folder does not exist, so the PDF file cannot be created and the printing fails.
    print_to(printer, folder.filePath(QStringLiteral("no such folder/out.pdf")));
    platform::report_previews::set_responder(
        [](QPrintPreviewDialog &preview) { platform::report_previews::print(preview); });
    EXPECT_THROW(logged.report.preview(printer, nullptr), platform::ReportError);
}

// Lines one to a row, to read in a failure.
std::string as_text(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// A memo of groups like those of the worksheets' solutions, in a box that
// holds a little more than two of them on a line.
TEST_F(ReportPainting, AMemoBreaksItsLinesAtItsBlanksOnly)
{
    QPrinter printer(QPrinter::HighResolution);
    print_to(printer, pdf(QStringLiteral("memo.pdf")));
    platform::Report report;
    platform::ReportBand *detail = report.add_band(BandKind::detail, 200);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const QString group = QStringLiteral("~[3227][2986][1083] ");
    const int group_width = QFontMetrics(font).horizontalAdvance(group);
    // Two and a half groups wide: two fit on a line and a third does not, whatever the font
    // measures.
    platform::ReportMemo *memo =
        detail->add_memo(QStringLiteral("memo"), QRect(10, 10, group_width * 5 / 2, 100), font);
    struct Case {
        const char *name;
        QString text;
        QStringList lines;
    };
    // At 63 characters it is wider than the memo, which holds about 50 of a group's characters,
    // and it has no blank to break at.
    const QString wide = QStringLiteral("~[") + QString(60, QLatin1Char('9')) + QLatin1Char(']');
    const Case cases[] = {
        {"groups that fit stay on one line", group.repeated(2), {group.repeated(2)}},
        {"a line breaks at the blank after a group",
         group.repeated(6),
         {group.repeated(2), group.repeated(2), group.repeated(2)}},
        {"a word wider than the memo stands whole on its line",
         group + wide + QLatin1Char(' ') + group,
         {group, wide + QLatin1Char(' '), group}},
        {"the text's own line feeds stay", group + QLatin1Char('\n') + group, {group, group}},
    };
    for (const Case &c : cases) {
        memo->set_text(c.text);
        // A line keeps the blank it was broken at, but not the line feed that ended it, as the
        // expected lines show.
        EXPECT_EQ(as_text(platform::memo_lines(memo->state(), printer)), as_text(c.lines))
            << c.name;
    }

    // Painted in those lines: each of six groups' lines starts a group.
    memo->set_text(group.repeated(6));
    bool asked = false;
    report.OnNeedData = [&asked](bool &more) { more = !std::exchange(asked, true); };
    ASSERT_TRUE(platform::print_report(report.run(), printer));
    const std::vector<test_support::PdfPage> pages =
        test_support::pdf_pages(pdf(QStringLiteral("memo.pdf")));
    ASSERT_EQ(pages.size(), 1u);
    QStringList painted;
    for (const test_support::PdfLine &line : pages[0].lines()) {
        painted << line.text;
    }
    // The blank at the end of a painted line is not part of the text read from the PDF, so it is
    // trimmed here too.
    const QString two = group.repeated(2).trimmed();
    EXPECT_EQ(as_text(painted), as_text({two, two, two}));
}

} // namespace
