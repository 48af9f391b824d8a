#pragma once

#include "platform/printer.h"
#include "records/results_printing.h"
#include "tests/records/results_fixture.h"
#include "tests/support/pdf_text.h"

#include <QApplication>
#include <QImage>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The printing tests: the listing goes to a PDF file through the print
// dialog's printer, and is read back with poppler.
namespace results_printing_test {

using namespace results_test;
using platform::MessageAnswer;
using test_support::PdfLine;
using test_support::PdfPage;

inline QPrinter &dialog_printer()
{
    return Form_menu->PrintDialog1.printer();
}

// The texts' heights of the listing's two fonts on the printer's canvas.
struct LineHeights {
    int title; // Arial 12
    int text;  // Arial 10
};

inline LineHeights line_heights()
{
    platform::Printer printer(dialog_printer());
    printer.set_font(QStringLiteral("Arial"), 12);
    const int title = printer.text_height(QStringLiteral("X"));
    printer.set_font(QStringLiteral("Arial"), 10);
    return {title, printer.text_height(QStringLiteral("X"))};
}

// Where the header puts its lines and the first row, from the steps it takes.
struct HeaderPlaces {
    int title, source, groups, heads, rule, first_row, row_step;
};

inline HeaderPlaces header_places()
{
    const LineHeights h = line_heights();
    HeaderPlaces places{};
    places.title = 20;
    places.source = places.title + h.title + 20;
    places.groups = places.source + h.text + 20;
    places.heads = places.groups + h.text + 15;
    places.rule = places.heads + h.text + 20;
    places.first_row = places.rule + 20;
    places.row_step = h.text + 25;
    return places;
}

// The rows of a listed page: the lines that start with a row number.
inline std::vector<PdfLine> rows_of(const PdfPage &page)
{
    std::vector<PdfLine> rows;
    for (const PdfLine &line : page.lines()) {
        if (line.words.size() > 1 && line.words[0].text.toInt() > 0 &&
            line.words[1].text.startsWith(QLatin1Char('('))) {
            rows.push_back(line);
        }
    }
    return rows;
}

// A row of the players file: player n's number, date, name and counters.
inline QString file_row(int number, int player)
{
    const int n = player;
    return QStringLiteral("%1 (9/Abr/2003) Jugador %2 0 0 %2 %3 3 %4 0 0 1 %2 0 %5")
        .arg(number)
        .arg(n)
        .arg(2 * n)
        .arg(3 * n + 3)
        .arg(n + 1);
}

// The colour of the ink inside a box of an image drawn at `dpi`.
enum class Ink { none, black, red, other };

inline Ink ink_in(const QImage &image, const QRectF &points, int dpi)
{
    const double scale = dpi / 72.0;
    const QRect box(
        QPoint(int(points.left() * scale), int(points.top() * scale)),
        QPoint(int(std::ceil(points.right() * scale)), int(std::ceil(points.bottom() * scale))));
    int black = 0;
    int red = 0;
    int other = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
                continue; // paper
            }
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90) {
                ++black;
            } else if (c.red() > 180 && c.green() < 90 && c.blue() < 90) {
                ++red;
            } else if (std::abs(c.red() - c.green()) > 40) {
                ++other;
            }
        }
    }
    if (black == 0 && red == 0) {
        return other > 0 ? Ink::other : Ink::none;
    }
    return black >= red ? Ink::black : Ink::red;
}

// The tops of the dark lines that run across an image: dark at every one of
// many places along its middle, where a line of text has gaps.
inline std::vector<int> rules_in(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    constexpr int samples = 64;
    std::vector<int> tops;
    bool in_rule = false;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        bool rule = true;
        for (int i = samples / 8; i < samples * 7 / 8 && rule; ++i) {
            rule = line[grey.width() * i / samples] < 160;
        }
        if (rule && !in_rule) {
            tops.push_back(y);
        }
        in_rule = rule;
    }
    return tops;
}

// Prints through the results window's items and checks, after each test,
// that the printer, the cursor and the file are as they were.
class ResultsPrinting : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        platform::printing::clear();
        pdf = folder.filePath("listado.pdf");
        resolution_before = dialog_printer().resolution();
    }

    void TearDown() override
    {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass was left on";
        EXPECT_EQ(dialog_printer().pageLayout().orientation(), QPageLayout::Portrait)
            << "the printer was left in landscape";
        EXPECT_EQ(dialog_printer().resolution(), resolution_before);
        EXPECT_FALSE(results_file.is_open()) << "the results file was left open";
        platform::printing::clear();
        ResultsTest::TearDown();
    }

    static void print_current() { Form_Resultados->Imprimirresultadosactuales1->trigger(); }

    void print_file(const QString &name) const
    {
        platform::file_dialogs::queue_choice(path(name));
        Form_Resultados->Imprimirresultadosdeunarchivo1->trigger();
    }

    std::vector<PdfPage> pages() const { return test_support::pdf_pages(pdf); }

    // Where the canvas starts on the page, in points.
    static double margin_points()
    {
        const int dpi = platform::Printer::dots_per_inch;
        return dialog_printer().pageLayout().paintRectPixels(dpi).top() * 72.0 / dpi;
    }

    // Canvas dots of a PDF position: the canvas starts at the page's margin.
    static double dots(double points)
    {
        return (points - margin_points()) * platform::Printer::dots_per_inch / 72.0;
    }

    // The rules of a page, in canvas dots.
    std::vector<int> rules_on_page(int page) const
    {
        const int dpi = platform::Printer::dots_per_inch;
        std::vector<int> rules = rules_in(test_support::pdf_page_image(pdf, page, dpi));
        for (int &rule : rules) {
            rule -= int(std::lround(margin_points() * dpi / 72.0));
        }
        return rules;
    }

    // Players "Jugador 1", "Jugador 2", ... with the counters of the players file.
    static void set_numbered_players(int count)
    {
        for (int n = 1; n <= count; ++n) {
            ResultsRecord &record = player_results[n - 1];
            record = ResultsRecord{};
            copy_name(record.name, QByteArray("Jugador " + QByteArray::number(n)).constData());
            record.year = 2003;
            record.day = 9;
            record.month = 4;
            const std::int32_t hits[] = {0, 0, n, 2 * n, 3};
            const std::int32_t misses[] = {0, 0, 1, n, 0};
            std::copy(std::begin(hits), std::end(hits), record.hits);
            std::copy(std::begin(misses), std::end(misses), record.misses);
        }
        game_state.player_count = count;
    }

    // The printable width of a landscape page on the canvas.
    static int landscape_page_width()
    {
        platform::Printer canvas(dialog_printer());
        const QPageLayout::Orientation before = canvas.orientation();
        canvas.set_orientation(QPageLayout::Landscape);
        const int width = canvas.page_width();
        canvas.set_orientation(before);
        return width;
    }

    // Gives the page a height and margins, in whole points as the printer
    // takes them, that make a row end `above_foot` dots above the foot of the
    // page's printable area, and says which row; 0 when none does.
    static int row_ending_above_foot(int above_foot)
    {
        const HeaderPlaces places = header_places();
        QPrinter &printer = dialog_printer();
        for (int paper = 590; paper < 620; ++paper) {
            printer.setPageSize(QPageSize(QSize(paper, 842), QPageSize::Point));
            for (int margin = 10; margin < 60; ++margin) {
                printer.setPageMargins(QMarginsF(margin, margin, margin, margin),
                                       QPageLayout::Point);
                platform::Printer canvas(printer);
                canvas.set_orientation(QPageLayout::Landscape);
                const int room = canvas.page_height() - above_foot - places.first_row;
                canvas.set_orientation(QPageLayout::Portrait);
                if (room > 0 && room % places.row_step == 0) {
                    return room / places.row_step;
                }
            }
        }
        return 0;
    }

    QString pdf;
    int resolution_before = 0;
};

} // namespace results_printing_test
