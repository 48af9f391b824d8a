#include "records/results_printing.h"

#include "platform/code_page.h"
#include "platform/input_waiting.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "records/results_file.h"
#include "shell/menu.h"

#include <QColor>

#include <algorithm>
#include <span>
#include <vector>

std::int32_t print_columns[print_column_count] = {};
std::int32_t print_y = 20;

namespace {

const QString job_title = QStringLiteral("La Lumbo Resultados");
const QString listing_title = QStringLiteral("Juego con las SUMAS y DADAZA, archivo de RESULTADOS");
const QString stop_question = QStringLiteral("\n¿ Detener la impresión de Resultados ?\n");
const QString stopped_notice = QStringLiteral("------ Impresión detenida -------");
const QString font_face = QStringLiteral("Arial");
// The size of the rows and of every header line but the title, and the
// smallest a text too wide for its room is drawn at.
constexpr int text_points = 10;
constexpr int smallest_points = 6;

// The printer of the printing in progress; none between printings.
platform::Printer *printer = nullptr;
// Both sizes are in the printer's dots and belong to the landscape page.
int page_width = 0;
int page_height = 0;

// A column head: where it starts and where the next one does.
struct ColumnHead {
    QString text;
    QColor colour;
    int x;
    int next_x;
};

// The heads of the row text, of the hits in black and of the misses in red.
std::vector<ColumnHead> column_heads()
{
    struct Head {
        const char *text;
        int column;
        int shift;
    };
    // The two long heads start a little before their column.
    static constexpr Head heads[] = {{"Sumas:", 0, 0},    {"S.llevadas:", 1, -20},
                                     {"Dadaza:", 2, 0},   {"R.llevadas:", 3, -20},
                                     {"C.Mental:", 4, 0}, {"TOTAL:", 5, 0}};
    std::vector<ColumnHead> line{
        {QString::fromUtf8(" Número, fecha y nombre:"), Qt::black, print_x, 0}};
    for (const int first_column : {0, 6}) {
        for (const Head &head : heads) {
            line.push_back({QString::fromLatin1(head.text), first_column == 0 ? Qt::black : Qt::red,
                            print_columns[first_column + head.column] + head.shift, 0});
        }
    }
    for (std::size_t index = 0; index < line.size(); ++index) {
        line[index].next_x = index + 1 < line.size() ? line[index + 1].x : page_width;
    }
    return line;
}

// Draws a text at x on the line at print_y in the listing's font, or a point
// or more smaller where it would leave less than a blank's width before
// `next_x`, so that no text runs into the next column's (a long head, or a
// long name of wide letters).
void print_within(int x, int next_x, const QString &text)
{
    platform::Printer &canvas = *printer;
    QString ink = text;
    while (ink.endsWith(QLatin1Char(' '))) {
        ink.chop(1);
    }
    const int room = next_x - x - canvas.text_width(QStringLiteral(" "));
    int points = text_points;
    while (points > smallest_points && canvas.text_width(ink) > room) {
        canvas.set_font(font_face, --points);
    }
    canvas.text_out(x, print_y, text);
    canvas.set_font(font_face, text_points);
}

// A page's header, with the listing's source on its second line.
void print_page_header(const QString &source)
{
    platform::Printer &canvas = *printer;
    canvas.set_font(font_face, 12);
    canvas.set_colour(Qt::black);
    canvas.set_underline(true);
    canvas.set_text_align(platform::TextAlign::left);
    print_y = 20;
    canvas.text_out(page_width / 2 - canvas.text_width(listing_title) / 2, print_y, listing_title);
    print_y += canvas.text_height(listing_title) + 20;

    canvas.set_underline(false);
    canvas.set_font(font_face, text_points);
    canvas.text_out(print_x, print_y, source);
    print_y += canvas.text_height(source) + 20;

    canvas.set_text_align(platform::TextAlign::centre);
    canvas.text_out(print_columns[2], print_y, QStringLiteral("A C I E R T O S"));
    canvas.set_colour(Qt::red);
    canvas.text_out(print_columns[8], print_y, QStringLiteral("F A L L O S"));
    print_y += canvas.text_height(QStringLiteral("F A L L O S")) + 15;

    canvas.set_text_align(platform::TextAlign::left);
    for (const ColumnHead &head : column_heads()) {
        canvas.set_colour(head.colour);
        print_within(head.x, head.next_x, head.text);
    }
    print_y += canvas.text_height(QStringLiteral("TOTAL")) + 20;
    canvas.move_to(0, print_y);
    canvas.line_to(page_width, print_y);
    print_y += 20;
}

// A counter in its five places. The places that blanks fill are as wide as
// digits, so that the counters of a column end together as in a table.
QString print_counter(int x, std::int32_t counter)
{
    const QString text = results_counter_text(counter);
    const QString digits = text.trimmed();
    // For 42 the text is "   42" and the digits "42". With digits 10 dots wide, the five places
    // take 50 and the number 20, so it is drawn at x + 30. The padded text is returned for callers
    // that need its height.
    const int places = printer->text_width(QString(text.size(), QLatin1Char('0')));
    printer->text_out(x + places - printer->text_width(digits), print_y, digits);
    return text;
}

// One printing from its start to its end: the hourglass, the landscape page
// with its title and columns; the printer's orientation and the cursor are
// put back however the printing ends, before any message about it.
class ResultsPrinting {
public:
    ResultsPrinting() : printer_(Form_menu->PrintDialog1.printer())
    {
        orientation_ = printer_.orientation();
        printer_.set_orientation(QPageLayout::Landscape);
        // Measured only after the switch to landscape, because width and height depend on the
        // orientation. The old orientation was read before the switch, for the destructor.
        page_height = printer_.page_height();
        page_width = printer_.page_width();
        printer_.set_title(job_title);
        const auto columns = results_print_columns(page_width);
        std::copy(columns.begin(), columns.end(), print_columns);
        printer = &printer_;
    }

    ~ResultsPrinting()
    {
        printer = nullptr;
        // Once a document has begun, the paths through print() end or abort it themselves. This
        // drops one left open by another exit, such as an exception.
        if (printer_.printing()) {
            printer_.abort();
        }
        printer_.set_orientation(orientation_);
    }

    ResultsPrinting(const ResultsPrinting &) = delete;
    ResultsPrinting &operator=(const ResultsPrinting &) = delete;

    // Prints the pages: `page_header` on each, a row for every record that
    // `next_record` gives. Returns the printer's error to report, if any;
    // `report_row_errors` says whether an error among the rows is reported
    // or only ends the document with what was drawn.
    template <typename NextRecord>
    QString print(QWidget *owner, void (*page_header)(), NextRecord next_record,
                  bool report_row_errors)
    {
        // A document that cannot begin is reported whatever `report_row_errors` says; that flag
        // covers only the rows.
        if (!printer_.begin_document()) {
            return printer_.error_text();
        }
        page_header();
        // A stop by the user gives no error text, and stop() has already aborted the document, so
        // it must not be ended again here.
        switch (print_rows(owner, page_header, next_record)) {
        case RowsEnd::stopped:
            return {};
        case RowsEnd::failed: {
            // Taken before end_document(), so that it is the text of the failed page and not of
            // the ending.
            const QString error = printer_.error_text();
            printer_.end_document();
            return report_row_errors ? error : QString();
        }
        case RowsEnd::all:
            break;
        }
        // The closing line needs no page check: the row loop leaves print_y at most 30 dots above
        // the foot before it asks for a new page. With a height of 2000, print_y is at most 1970
        // after a row and the line falls at 1990. With no records it is drawn right under the
        // header.
        print_y += 20;
        printer_.move_to(0, print_y);
        printer_.line_to(page_width, print_y);
        return printer_.end_document() ? QString() : printer_.error_text();
    }

private:
    enum class RowsEnd { all, stopped, failed };

    template <typename NextRecord>
    RowsEnd print_rows(QWidget *owner, void (*page_header)(), NextRecord next_record)
    {
        ResultsRecord record;
        std::int32_t number = 1;
        while (next_record(record)) {
            if (!row_fits_on_page() && !start_next_page(page_header)) {
                return RowsEnd::failed;
            }
            // The number goes on across pages; only print_y starts again.
            print_results_row(record, number++);
            // Waiting input is tested first, so the question appears only when the user has done
            // something. The test follows the row, so the notice of a stop goes below a finished
            // row. After a "no" the loop simply continues.
            if (platform::input_waiting() && stop_wanted(owner)) {
                stop();
                return RowsEnd::stopped;
            }
            // This also runs after the last record, which keeps room for the closing line. The
            // last page may then hold just the header and that line.
            if (page_height - 30 < print_y && !start_next_page(page_header)) {
                return RowsEnd::failed;
            }
        }
        return RowsEnd::all;
    }

    // A row that would run past the foot of the printable area is not cut
    // off there: it goes to the next page.
    bool row_fits_on_page() const
    {
        // The height of "0" stands for that of a row, since rows keep the font the page header set
        // last. With a height of 2000 and text 40 high, a row at 1960 fits and one at 1961 does
        // not.
        return print_y + printer_.text_height(QStringLiteral("0")) <= page_height;
    }

    bool start_next_page(void (*page_header)())
    {
        if (!printer_.new_page()) {
            return false;
        }
        print_y = 20;
        page_header();
        return true;
    }

    bool stop_wanted(QWidget *owner)
    {
        wait_.restore();
        // The second button, "no", is the default, so a stray Enter does not throw the printing
        // away.
        const platform::MessageAnswer answer = platform::message_box(
            owner, stop_question, QString::fromLatin1(game_state.message_caption),
            platform::MessageIcon::question, platform::MessageButtons::yes_no,
            platform::DefaultButton::second);
        wait_.show();
        return answer == platform::MessageAnswer::yes;
    }

    void stop()
    {
        printer_.text_out(print_x, print_y + 25, stopped_notice);
        printer_.abort();
    }

    // Declared before `printer_`, so the hourglass appears before the printer is set up and goes
    // only after the destructor has put the orientation back.
    WaitCursor wait_;
    platform::Printer printer_;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
};

} // namespace

std::array<std::int32_t, print_column_count> results_print_columns(int page_width)
{
    // Whole divisions, rounded down. For a width of 3000, third is 1000 and step 166: the hits
    // stand at 1000, 1166 and so on to their total at 1830, the misses at 2000 to 2830.
    const std::int32_t third = page_width / 3;
    const std::int32_t step = third / 6;
    std::array<std::int32_t, print_column_count> columns{};
    for (int k = 0; k < 6; ++k) {
        columns[k] = third + k * step;
        columns[6 + k] = 2 * third + k * step;
    }
    return columns;
}

QString month_abbreviation(int month)
{
    static const char *const names[] = {"   ", "Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                        "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    // Checked before the table is indexed, so that 13 or -1 takes the blank entry instead of
    // reading outside it.
    const bool named = month >= 0 && month <= 12;
    return QString::fromLatin1(names[named ? month : 0]);
}

QString results_row_text(const ResultsRecord &record, int number)
{
    // Kept in a variable because asprintf() reads the bytes through a bare pointer, which must
    // stay valid during the call. The padding of the name below only lengthens: a name of 25
    // characters stays whole.
    const QByteArray month = month_abbreviation(record.month).toLatin1();
    return QString::asprintf(" %2d (%d/%s/%d) ", number, int(record.day), month.constData(),
                             int(record.year)) +
           platform::window_field_to_text(record.name).leftJustified(24);
}

QString results_counter_text(std::int32_t counter)
{
    // Five is the least width, not a limit. Five counters of 32700 add up to 163500, which keeps
    // its six digits, and print_counter() then measures six places.
    return QString::asprintf("%5d", int(counter));
}

void print_file_page_header()
{
    // Reads results_path again on every page, so the path must not change while a file is being
    // printed.
    print_page_header(QStringLiteral("Archivo: ") + file_name_with_ext(results_path));
}

void print_current_page_header()
{
    print_page_header(QStringLiteral("Resultados actuales en memoria."));
}

void print_results_row(ResultsRecord record, std::int32_t number)
{
    if (!printer) {
        return;
    }
    platform::Printer &canvas = *printer;
    canvas.set_colour(Qt::black);
    canvas.set_text_align(platform::TextAlign::left);
    print_within(print_x, print_columns[0], results_row_text(record, number));
    const auto print_counters = [&](const std::int32_t(&counters)[results_columns],
                                    int first_column) {
        std::int32_t total = 0;
        for (int column = 0; column < results_columns; ++column) {
            print_counter(print_columns[first_column + column], counters[column]);
            total += counters[column];
        }
        return print_counter(print_columns[first_column + results_columns], total);
    };
    print_counters(record.hits, 0);
    canvas.set_colour(Qt::red);
    const QString misses_total = print_counters(record.misses, 6);
    print_y += canvas.text_height(misses_total) + 25;
}

void print_results_file(QWidget *owner)
{
    if (choose_results_file(owner) != 1) {
        return;
    }
    QString error;
    {
        ResultsPrinting printing;
        error = printing.print(
            owner, print_file_page_header,
            [](ResultsRecord &record) { return results_file.read_record(record); }, false);
        // Reached after a stop or a printer error too, so the file's bytes are not kept in memory
        // longer than the printing.
        results_file.close();
    }
    if (!error.isEmpty()) {
        platform::show_message(error);
    }
}

void print_current_results(QWidget *owner)
{
    QString error;
    {
        ResultsPrinting printing;
        const std::span<const ResultsRecord> players = current_players();
        // Captured by reference below: print() and print_rows() take the callback by value, and
        // their copies must all advance this one position.
        std::size_t next = 0;
        error = printing.print(
            owner, print_current_page_header,
            [&](ResultsRecord &record) {
                if (next == players.size()) {
                    return false;
                }
                record = players[next++];
                return true;
            },
            true);
    }
    if (!error.isEmpty()) {
        platform::show_message(error);
    }
}
