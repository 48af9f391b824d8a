#include "platform/desktop.h"
#include "platform/printer.h"
#include "records/results_printing.h"
#include "tests/records/results_fixture.h"
#include "tests/support/pdf_pages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include <pwd.h>
#include <unistd.h>

namespace {

using namespace results_test;
using platform::MessageAnswer;
using test_support::PdfLine;
using test_support::PdfPage;

QPrinter &dialog_printer()
{
    return Form_menu->PrintDialog1.printer();
}

// The texts' heights of the listing's two fonts on the printer's canvas.
struct LineHeights {
    int title; // Arial 12
    int text;  // Arial 10
};

LineHeights line_heights()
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

HeaderPlaces header_places()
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
std::vector<PdfLine> rows_of(const PdfPage &page)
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
QString file_row(int number, int player)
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

Ink ink_in(const QImage &image, const QRectF &points, int dpi)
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
std::vector<int> rules_in(const QImage &image)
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

// The printing tests: the listing goes to a PDF file through the print
// dialog's printer, and is read back with poppler.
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

TEST(ResultsPrintColumns, HitsFromAThirdOfTheWidthAndMissesFromTwoThirds)
{
    struct Case {
        int width;
        std::array<std::int32_t, print_column_count> columns;
    };
    const Case cases[] = {
        // third 1141, step 190
        {3425, {1141, 1331, 1521, 1711, 1901, 2091, 2282, 2472, 2662, 2852, 3042, 3232}},
        // divisions round down: third 33, step 5
        {100, {33, 38, 43, 48, 53, 58, 66, 71, 76, 81, 86, 91}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(results_print_columns(c.width), c.columns) << c.width;
    }
}

TEST(ResultsRowText, NumberDateAndNamePaddedTo24)
{
    const auto record = [](const char *name, int day, int month, int year) {
        ResultsRecord r;
        platform::text_to_window_field(QString::fromUtf8(name), r.name);
        r.day = static_cast<std::uint8_t>(day);
        r.month = static_cast<std::uint8_t>(month);
        r.year = year;
        return r;
    };
    struct Case {
        const char *name;
        ResultsRecord record;
        int number;
        const char *text;
    };
    const Case cases[] = {
        {"a short name, a one-digit row", record("Ana", 9, 4, 2003), 1,
         "  1 (9/Abr/2003) Ana                     "},
        {"month 0 prints three blanks", record("Luis", 15, 0, 1999), 12,
         " 12 (15/   /1999) Luis                    "},
        {"a month past 12 prints three blanks too", record("Eva", 1, 13, 2002), 3,
         "  3 (1/   /2002) Eva                     "},
        {"the last month", record("Peña", 31, 12, 2004), 50,
         " 50 (31/Dic/2004) Peña                    "},
        {"a 25-letter name is not cut", record("Maximiliano Hernández Gil", 2, 1, 2003), 100,
         " 100 (2/Ene/2003) Maximiliano Hernández Gil"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(results_row_text(c.record, c.number), QString::fromUtf8(c.text)) << c.name;
    }
    const char *const months[] = {"   ", "Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                  "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    for (int month = 0; month <= 12; ++month) {
        EXPECT_EQ(month_abbreviation(month), QString::fromLatin1(months[month])) << month;
    }
    for (const int month : {-1, 13, 255}) {
        EXPECT_EQ(month_abbreviation(month), QStringLiteral("   ")) << month;
    }
    EXPECT_EQ(results_counter_text(7), QStringLiteral("    7"));
    EXPECT_EQ(results_counter_text(32700), QStringLiteral("32700"));
    EXPECT_EQ(results_counter_text(163500), QStringLiteral("163500"));
}

TEST_F(ResultsPrinting, TwoPlayersGiveOnePageAndTheClosingLineWhereAThirdRowWouldStart)
{
    set_players({"Ana", "Luis"});
    player_results[0].hits[col_borrow] = 6;
    player_results[1].misses[col_mental] = 2;
    print_current();

    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_EQ(test_support::pdf_info(pdf, "Title"), QStringLiteral("La Lumbo Resultados"));
    const auto listed = pages();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_GT(listed[0].size.width(), listed[0].size.height()) << "a landscape page";
    const auto rows = rows_of(listed[0]);
    ASSERT_EQ(rows.size(), 2u);
    const QString today = QStringLiteral("(%1/%2/%3)")
                              .arg(player_results[0].day)
                              .arg(month_abbreviation(player_results[0].month))
                              .arg(player_results[0].year);
    EXPECT_EQ(rows[0].text, "1 " + today + " Ana 0 0 0 6 0 6 0 0 0 0 0 0");
    EXPECT_EQ(rows[1].text, "2 " + today + " Luis 0 0 0 0 0 0 0 0 0 0 2 2");

    const HeaderPlaces places = header_places();
    const double first = dots(rows[0].box.top());
    const double second = dots(rows[1].box.top());
    EXPECT_NEAR(first, places.first_row, 1.5);
    EXPECT_NEAR(second - first, places.row_step, 1.5);
    const std::vector<int> rules = rules_on_page(1);
    ASSERT_EQ(rules.size(), 2u) << "the header's rule and the closing line";
    EXPECT_NEAR(rules[0], places.rule, 1.5);
    EXPECT_NEAR(rules[1], second + (second - first) + 20, 1.5);
}

TEST_F(ResultsPrinting, TheHeaderLinesTheirPlacesAndColours)
{
    set_players({"Ana"});
    player_results[0].hits[col_no_borrow] = 4;
    player_results[0].misses[col_no_borrow] = 3;
    print_current();
    const auto listed = pages();
    ASSERT_EQ(listed.size(), 1u);
    const auto lines = listed[0].lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Juego con las SUMAS y DADAZA, archivo de RESULTADOS"));
    EXPECT_EQ(lines[1].text, QStringLiteral("Resultados actuales en memoria."));
    EXPECT_EQ(lines[2].text, QStringLiteral("A C I E R T O S F A L L O S"));
    QString heads = lines[3].text;
    heads.remove(QLatin1Char(' '));
    EXPECT_EQ(heads, QString::fromUtf8("Número,fechaynombre:Sumas:S.llevadas:Dadaza:R.llevadas:"
                                       "C.Mental:TOTAL:Sumas:S.llevadas:Dadaza:R.llevadas:"
                                       "C.Mental:TOTAL:"));

    const HeaderPlaces places = header_places();
    const int tops[] = {places.title, places.source, places.groups, places.heads};
    for (int line = 0; line < 4; ++line) {
        EXPECT_NEAR(dots(lines[line].box.top()), tops[line], 1.5) << "line " << line + 1;
    }
    const int page_width = landscape_page_width();
    const auto columns = results_print_columns(page_width);
    // The title centred on the page, each group's name on its third column.
    EXPECT_NEAR(dots(lines[0].box.center().x()), page_width / 2.0, 1.5);
    const auto centre_of = [&](bool left_half) {
        QRectF box;
        for (const auto &word : lines[2].words) {
            if ((dots(word.box.center().x()) < page_width / 2) == left_half) {
                box = box.isNull() ? word.box : box.united(word.box);
            }
        }
        return dots(box.center().x());
    };
    EXPECT_NEAR(centre_of(true), columns[2], 1.5);
    EXPECT_NEAR(centre_of(false), columns[8], 1.5);
    // The first heads start on their columns.
    std::vector<double> sums;
    for (const auto &word : lines[3].words) {
        if (word.text == QStringLiteral("Sumas:")) {
            sums.push_back(dots(word.box.left()));
        }
    }
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_NEAR(sums[0], columns[0], 1.0);
    EXPECT_NEAR(sums[1], columns[6], 1.0);
    EXPECT_NEAR(dots(lines[1].words[0].box.left()), print_x, 1.0);

    // Black for the title, the hits and their heads; red for the misses.
    const int dpi = 100;
    const QImage image = test_support::pdf_page_image(pdf, 1, dpi);
    const auto row = rows_of(listed[0]).at(0);
    EXPECT_EQ(ink_in(image, lines[0].box, dpi), Ink::black);
    for (std::size_t i = 0; i < lines[2].words.size(); ++i) {
        const bool misses = i >= 8; // "A C I E R T O S" is eight words
        EXPECT_EQ(ink_in(image, lines[2].words[i].box, dpi), misses ? Ink::red : Ink::black) << i;
    }
    ASSERT_EQ(row.words.size(), 3u + 12u);
    for (std::size_t i = 0; i < row.words.size(); ++i) {
        const bool misses = i >= 3 + 6;
        EXPECT_EQ(ink_in(image, row.words[i].box, dpi), misses ? Ink::red : Ink::black)
            << row.words[i].text.toStdString() << " at " << i;
    }
}

TEST_F(ResultsPrinting, EveryRecordOfALongFileIsPrintedInFileOrder)
{
    put(path("clase.kdv"), players_file(60));
    print_file("clase.kdv");
    EXPECT_TRUE(boxes_shown().empty());
    const auto listed = pages();
    ASSERT_EQ(listed.size(), platform::printing::last_document().pages.size());
    ASSERT_GE(listed.size(), 2u);
    QStringList printed;
    for (std::size_t page = 0; page < listed.size(); ++page) {
        const auto lines = listed[page].lines();
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0].text,
                  QStringLiteral("Juego con las SUMAS y DADAZA, archivo de RESULTADOS"));
        EXPECT_EQ(lines[1].text, QStringLiteral("Archivo: clase.kdv")) << "page " << page + 1;
        for (const PdfLine &row : rows_of(listed[page])) {
            printed << row.text;
        }
        const std::size_t rules = page + 1 == listed.size() ? 2 : 1;
        EXPECT_EQ(rules_on_page(int(page) + 1).size(), rules) << "page " << page + 1;
    }
    QStringList expected;
    for (int n = 1; n <= 60; ++n) {
        expected << file_row(n, n);
    }
    EXPECT_EQ(printed, expected);
}

TEST_F(ResultsPrinting, AFileWithOnlyItsHeaderGivesTheHeaderAndTheClosingLine)
{
    put(path("vacio.kdv"), file_header());
    print_file("vacio.kdv");
    const auto listed = pages();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].has_line(QStringLiteral("Archivo: vacio.kdv")));
    EXPECT_TRUE(rows_of(listed[0]).empty());
    const HeaderPlaces places = header_places();
    const std::vector<int> rules = rules_on_page(1);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_NEAR(rules[0], places.rule, 1.5);
    EXPECT_NEAR(rules[1], places.first_row + 20, 1.5);
}

TEST_F(ResultsPrinting, ARecordOfAFilePrintsItsDateAndLettersAsOnScreen)
{
    QByteArray file = file_header();
    file += file_record({"Pe\xA4"
                         "a",
                         2003, 9, 0});
    file += file_record({"\xA5"
                         "ando Mu\xA4oz",
                         2004, 28, 13});
    file += file_record({"Jos\x82", 2005, 1, 12});
    put(path("fechas.kdv"), file);
    print_file("fechas.kdv");
    const auto listed = pages();
    ASSERT_EQ(listed.size(), 1u);
    const auto rows = rows_of(listed[0]);
    ASSERT_EQ(rows.size(), 3u);
    const QString zeros = QStringLiteral(" 0 0 0 0 0 0 0 0 0 0 0 0");
    // A month 0, and one past 12 (read as no month), leave blanks between the slashes.
    EXPECT_EQ(rows[0].text, QString::fromUtf8("1 (9/ /2003) Peña") + zeros);
    EXPECT_EQ(rows[1].text, QString::fromUtf8("2 (28/ /2004) Ñando Muñoz") + zeros);
    EXPECT_EQ(rows[2].text, QString::fromUtf8("3 (1/Dic/2005) José") + zeros);
}

TEST_F(ResultsPrinting, TheCountersOfAColumnEndTogether)
{
    set_players({"Ana", "Luis"});
    player_results[0].hits[col_borrow] = 7;
    player_results[1].hits[col_borrow] = 32700;
    print_current();
    const auto listed = pages();
    ASSERT_EQ(listed.size(), 1u);
    const auto rows = rows_of(listed[0]);
    ASSERT_EQ(rows.size(), 2u);
    const auto columns = results_print_columns(landscape_page_width());
    // Words: number, date, name, then the twelve counters.
    const test_support::PdfWord seven = rows[0].words.at(3 + col_borrow);
    const test_support::PdfWord large = rows[1].words.at(3 + col_borrow);
    ASSERT_EQ(seven.text, QStringLiteral("7"));
    ASSERT_EQ(large.text, QStringLiteral("32700"));
    EXPECT_NEAR(dots(large.box.left()), columns[col_borrow], 1.0);
    EXPECT_NEAR(dots(seven.box.right()), dots(large.box.right()), 1.0);
}

TEST_F(ResultsPrinting, APageEndsAfterTheRowThatEndsBelowItsFootLessThirty)
{
    const HeaderPlaces places = header_places();
    // The place after row `rows` of a page, where the next row would start.
    const auto after_rows = [&](int rows) { return places.first_row + rows * places.row_step; };
    struct Case {
        const char *name;
        int above_foot; // where row k ends: the foot of the page less this
        int more_rows;  // rows after row k
        bool new_page;  // whether row k ends the page
    };
    const Case cases[] = {
        {"the last row ends one dot below H - 30: a page of header alone follows", 29, 0, true},
        {"the last row ends at H - 30: no new page", 30, 0, false},
        {"a row ends one dot below H - 30: the next starts a page", 29, 1, true},
        // The next row would start 30 dots above the foot and run past it.
        {"a row that would run past the foot goes to the next page", 30, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int k = row_ending_above_foot(c.above_foot);
        ASSERT_GT(k, 0);
        set_numbered_players(k + c.more_rows);
        QFile::remove(pdf);
        print_current();
        std::vector<int> rows_per_page{k};
        if (c.new_page) {
            rows_per_page.push_back(c.more_rows);
        } else {
            rows_per_page[0] += c.more_rows;
        }
        const auto listed = pages();
        ASSERT_EQ(listed.size(), rows_per_page.size());
        int number = 0;
        for (std::size_t page = 0; page < listed.size(); ++page) {
            const auto rows = rows_of(listed[page]);
            ASSERT_EQ(int(rows.size()), rows_per_page[page]) << "page " << page + 1;
            EXPECT_TRUE(listed[page].has_line(QStringLiteral("Resultados actuales en memoria.")));
            for (const PdfLine &row : rows) {
                ++number;
                EXPECT_EQ(row.text, file_row(number, number));
            }
            if (!rows.empty()) {
                EXPECT_NEAR(dots(rows[0].box.top()), places.first_row, 1.5) << "page " << page + 1;
            }
        }
        const std::vector<int> last_rules = rules_on_page(int(listed.size()));
        ASSERT_EQ(last_rules.size(), 2u);
        EXPECT_NEAR(last_rules[1], after_rows(rows_per_page.back()) + 20, 1.5);
    }
}

// Input that arrives while the rows print, as the window system hands it over.
void post_key_press(QWidget *to)
{
    QCoreApplication::postEvent(
        to, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
}

void post_mouse(QWidget *to, QEvent::Type type)
{
    const QPointF at(4, 4);
    QCoreApplication::postEvent(
        to,
        new QMouseEvent(type, at, to->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier));
}

TEST_F(ResultsPrinting, APressWhilePrintingAsksWhetherToStop)
{
    struct Case {
        const char *name;
        std::function<void()> input;
        std::vector<MessageAnswer> answers;
        bool asked;
        bool stopped;
    };
    QWidget *field = Form_Resultados->Edit_agno;
    const Case cases[] = {
        {"a key, then No: the printing goes on",
         [=] { post_key_press(field); },
         {MessageAnswer::no},
         true,
         false},
        {"a mouse button, then No",
         [=] { post_mouse(field, QEvent::MouseButtonPress); },
         {MessageAnswer::no},
         true,
         false},
        {"a key, then Yes: stopped",
         [=] { post_key_press(field); },
         {MessageAnswer::yes},
         true,
         true},
        {"a move of the mouse is no press",
         [=] {
             post_mouse(field, QEvent::MouseMove);
             post_mouse(field, QEvent::MouseButtonRelease);
         },
         {},
         false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::message_boxes::clear();
        platform::printing::clear();
        QFile::remove(pdf);
        set_numbered_players(3);
        Form_Resultados->Edit_agno->setText(QStringLiteral("2004"));
        c.input();
        for (const MessageAnswer answer : c.answers) {
            platform::message_boxes::queue_answer(answer);
        }
        print_current();

        EXPECT_EQ(Form_Resultados->Edit_agno->text(), QStringLiteral("2004"))
            << "the key was only looked at";
        ASSERT_EQ(boxes_shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            const auto &box = boxes_shown()[0];
            EXPECT_EQ(box.text, QString::fromUtf8("\n¿ Detener la impresión de Resultados ?\n"));
            EXPECT_EQ(box.caption, QStringLiteral("Dadaza"));
            EXPECT_EQ(box.icon, platform::MessageIcon::question);
            EXPECT_EQ(box.buttons, platform::MessageButtons::yes_no);
            EXPECT_EQ(box.default_button, platform::DefaultButton::second);
            EXPECT_EQ(box.owner, Form_Resultados);
        }
        const auto &document = platform::printing::last_document();
        EXPECT_EQ(document.aborted, c.stopped);
        if (!c.stopped) {
            const auto listed = pages();
            ASSERT_EQ(listed.size(), 1u);
            EXPECT_EQ(rows_of(listed[0]).size(), 3u);
            continue;
        }
        // Asked after the first row; the notice 25 below it, and nothing printed.
        EXPECT_FALSE(QFile::exists(pdf)) << "an aborted job prints nothing";
        ASSERT_EQ(document.pages.size(), 1u);
        const auto &texts = document.pages[0].texts;
        const platform::PrintedText &notice = texts.back();
        EXPECT_EQ(notice.text, QStringLiteral("------ Impresión detenida -------"));
        const HeaderPlaces places = header_places();
        EXPECT_EQ(notice.top_left, QPoint(print_x, places.first_row + places.row_step + 25));
        EXPECT_EQ(notice.colour, QColor(Qt::red)) << "in the font of the row's last counter";
        const auto row_starts = [&](const char *start) {
            return std::count_if(texts.begin(), texts.end(), [&](const auto &text) {
                return text.text.startsWith(QLatin1String(start));
            });
        };
        EXPECT_EQ(row_starts("  1 ("), 1);
        EXPECT_EQ(row_starts("  2 ("), 0);
    }
}

TEST_F(ResultsPrinting, StoppingAFileClosesItAndPutsEverythingBack)
{
    put(path("clase.kdv"), players_file(60));
    post_key_press(Form_Resultados->Edit_agno);
    answer_boxes({MessageAnswer::yes});
    print_file("clase.kdv");
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_TRUE(platform::printing::last_document().aborted);
    EXPECT_FALSE(QFile::exists(pdf));
    // The teardown checks the file closed, the cursor and the orientation back.
}

// Sees what the printing does while it looks for input.
class PrintingProbe : public QObject {
public:
    bool hourglass_seen = false;
    bool delivered = false;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        delivered = true;
        hourglass_seen = platform::hourglass_shown();
        return true;
    }
};

TEST_F(ResultsPrinting, WhileItPrintsTheHourglassShowsAndNoTimerRuns)
{
    set_numbered_players(3);
    PrintingProbe probe;
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    int ticks = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    print_current();
    timer.stop();
    EXPECT_TRUE(probe.delivered);
    EXPECT_TRUE(probe.hourglass_seen);
    EXPECT_EQ(ticks, 0) << "a timer of the game ran while the rows printed";
}

TEST_F(ResultsPrinting, PrintingFailuresPutTheCursorAndOrientationBack)
{
    struct Case {
        const char *name;
        bool from_file;
        bool cannot_begin; // else the second page fails
        bool message;
    };
    const Case cases[] = {
        {"the current results, the document cannot begin", false, true, true},
        {"a file, the document cannot begin", true, true, true},
        // What was drawn is printed; the file's printing says nothing more.
        {"a file, a page fails among the rows", true, false, false},
        {"the current results, a page fails among the rows", false, false, true},
    };
    put(path("clase.kdv"), players_file(60));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::message_boxes::clear();
        platform::printing::clear();
        const QString target = c.cannot_begin ? folder.filePath("no/existe/listado.pdf") : pdf;
        platform::print_dialogs::set_scripted(true, target);
        QFile::remove(target);
        if (!c.cannot_begin) {
            platform::printing::fail_new_page(2);
        }
        set_numbered_players(50);
        if (c.from_file) {
            print_file("clase.kdv");
        } else {
            print_current();
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(dialog_printer().pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_FALSE(results_file.is_open());
        ASSERT_EQ(boxes_shown().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_TRUE(boxes_shown()[0].notice) << "the platform's one-button box";
            EXPECT_EQ(boxes_shown()[0].text,
                      QStringLiteral("No se puede imprimir en '%1'.").arg(target));
        }
        if (c.cannot_begin) {
            EXPECT_FALSE(QFile::exists(target));
            continue;
        }
        // The first page as it was drawn, without the closing line.
        const auto listed = pages();
        ASSERT_EQ(listed.size(), 1u);
        const auto rows = rows_of(listed[0]);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().text, file_row(1, 1));
        EXPECT_EQ(rules_on_page(1).size(), 1u) << "no closing line";
    }
}

TEST_F(ResultsPrinting, NothingPrintsWhenTheChoiceOfFileIsCancelled)
{
    put(path("otro.kdv"), QByteArray("no es de resultados"));
    platform::file_dialogs::queue_choice(path("otro.kdv"));
    platform::file_dialogs::queue_cancel();
    Form_Resultados->Imprimirresultadosdeunarchivo1->trigger();
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_TRUE(boxes_shown()[0].text.startsWith(QStringLiteral("E R R O R")));
    EXPECT_EQ(dialogs_shown().size(), 2u) << "the open dialog offered again";
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(platform::printing::last_document().ended);
    EXPECT_FALSE(platform::printing::last_document().aborted);
}

// Printing through a real print queue, which a PDF printer of the system
// (cups-pdf) turns into a file: .ci/run starts a CUPS server with such a queue
// and names it in DADAZA_TEST_PRINT_QUEUE.
class ResultsPrintQueue : public ResultsPrinting {
protected:
    void SetUp() override
    {
        ResultsPrinting::SetUp();
        queue = qEnvironmentVariable("DADAZA_TEST_PRINT_QUEUE");
        if (queue.isEmpty()) {
            GTEST_SKIP() << "No print queue set up: DADAZA_TEST_PRINT_QUEUE must name a cups-pdf "
                            "queue to print through (.ci/run starts one).";
        }
        ASSERT_FALSE(QPrinterInfo::printerInfo(queue).isNull())
            << "DADAZA_TEST_PRINT_QUEUE names the queue '" << queue.toStdString()
            << "', which the system does not have";
        platform::print_dialogs::set_scripted_queue(queue);
    }

    // The numbers of the queue's completed jobs.
    QStringList completed_jobs() const
    {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {"-W", "completed", "-o", queue});
        lpstat.waitForFinished(10000);
        QStringList jobs;
        const QString prefix = queue + QLatin1Char('-');
        for (const QString &line : QString::fromUtf8(lpstat.readAllStandardOutput()).split('\n')) {
            const QString job = line.section(QLatin1Char(' '), 0, 0);
            if (job.startsWith(prefix)) {
                jobs << job.mid(prefix.size());
            }
        }
        return jobs;
    }

    // The PDF file of the job that completes after `before`; empty when none
    // does within a minute.
    QString wait_for_job_file(const QStringList &before) const
    {
        // cups-pdf writes into the folder PDF of the job owner's home.
        const passwd *user = getpwuid(geteuid());
        const QDir output(QString::fromLocal8Bit(user ? user->pw_dir : "") + "/PDF");
        for (int tries = 0; tries < 600; ++tries) {
            for (const QString &job : completed_jobs()) {
                if (before.contains(job)) {
                    continue;
                }
                const QStringList files =
                    output.entryList({QStringLiteral("*-job_%1.pdf").arg(job)}, QDir::Files);
                if (!files.isEmpty()) {
                    return output.filePath(files.first());
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }

    QString queue;
};

TEST_F(ResultsPrintQueue, TheCurrentResultsAndALongFileComeOutOfTheQueue)
{
    struct Case {
        const char *name;
        std::function<void()> print;
        std::size_t pages;
    };
    put(path("clase.kdv"), players_file(60));
    const Case cases[] = {
        {"three players", [] { print_current(); }, 1},
        {"a file of 60 records", [this] { print_file("clase.kdv"); }, 3},
    };
    set_players({"Ana", "Luis", "Peña"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = completed_jobs();
        c.print();
        EXPECT_TRUE(boxes_shown().empty());
        EXPECT_TRUE(platform::printing::last_document().ended);
        ASSERT_EQ(platform::printing::last_document().pages.size(), c.pages);
        const QString printed = wait_for_job_file(before);
        ASSERT_FALSE(printed.isEmpty()) << "no job of the queue completed with a PDF file";
        // The queue's pages may be portrait with the listing turned; they
        // carry glyph outlines, not text, so only their ink is looked at.
        ASSERT_EQ(test_support::pdf_page_count(printed), int(c.pages));
        for (int page = 1; page <= int(c.pages); ++page) {
            const QImage image = test_support::pdf_page_image(printed, page, 30);
            ASSERT_FALSE(image.isNull());
            const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
            int ink = 0;
            for (int y = 0; y < grey.height(); ++y) {
                const uchar *line = grey.constScanLine(y);
                ink +=
                    int(std::count_if(line, line + grey.width(), [](uchar v) { return v < 128; }));
            }
            EXPECT_GT(ink, 100) << "page " << page << " has no ink";
        }
        QFile::remove(printed);
    }
}

} // namespace
