/*
 * Checks what the printed listing says and where it stands on the page. Two plain tests call the
 * functions that work out columns and row texts; the others print from the results window and read
 * the PDF back. Words and their boxes come from the PDF's text in points, which dots() turns into
 * canvas dots to compare with header_places() and results_print_columns(); rules and colours come
 * from an image of the page. Players or file must be in place before the print command, which runs
 * the whole job before it returns.
 */
#include "tests/records/results_printing_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace results_printing_test;

// The misses start at twice the rounded third, not at two thirds of the width: for 3425 that is 2
// * 1141 = 2282, where 6850 / 3 would give 2283. Both groups advance by a sixth of the third, 1141
// / 6 = 190, so the last column is 2282 + 5 * 190 = 3232.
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

// A row text is a blank, the number in at least two places, the date and the name. So 1 follows
// two blanks and 12 follows one, while 100 makes the text longer instead of losing a digit.
TEST(ResultsRowText, NumberDateAndNamePaddedTo24)
{
    const auto record = [](const char *name, int day, int month, int year) {
        ResultsRecord r;
        // Padding goes by letters: Peña gets twenty blanks to reach 24, though its UTF-8 text has
        // five bytes.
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
    // Index 0 means no month and is three blanks, so the date keeps its width without one.
    const char *const months[] = {"   ", "Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                  "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    for (int month = 0; month <= 12; ++month) {
        EXPECT_EQ(month_abbreviation(month), QString::fromLatin1(months[month])) << month;
    }
    // 255 is the largest month that the cast in the record helper lets through.
    for (const int month : {-1, 13, 255}) {
        EXPECT_EQ(month_abbreviation(month), QStringLiteral("   ")) << month;
    }
    // Five places, padded on the left, and a longer number is kept whole: five counters of 32700
    // add up to 163500, which has six digits.
    EXPECT_EQ(results_counter_text(7), QStringLiteral("    7"));
    EXPECT_EQ(results_counter_text(32700), QStringLiteral("32700"));
    EXPECT_EQ(results_counter_text(163500), QStringLiteral("163500"));
}

TEST_F(ResultsPrinting, TwoPlayersGiveOnePageAndTheClosingLineWhereAThirdRowWouldStart)
{
    set_players({"Ana", "Luis"});
    // The 6 must show in the fourth column of the hits and in their total, the 2 in the fifth
    // column of the misses and in theirs; everything else stays 0.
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
    // The date comes from the record and not from the clock, so a run over midnight still agrees.
    const QString today = QStringLiteral("(%1/%2/%3)")
                              .arg(player_results[0].day)
                              .arg(month_abbreviation(player_results[0].month))
                              .arg(player_results[0].year);
    // Words read back from the PDF are joined by one blank, so the padding of the row text is
    // gone.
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
    // Measured from the rows as printed: one more row step below the second row, and 20 dots
    // further down.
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
    // The blanks depend on the gaps between the heads, so only the letters and their order are
    // compared here.
    heads.remove(QLatin1Char(' '));
    EXPECT_EQ(heads, QString::fromUtf8("Número,fechaynombre:Sumas:S.llevadas:Dadaza:R.llevadas:"
                                       "C.Mental:TOTAL:Sumas:S.llevadas:Dadaza:R.llevadas:"
                                       "C.Mental:TOTAL:"));

    const HeaderPlaces places = header_places();
    const int tops[] = {places.title, places.source, places.groups, places.heads};
    for (int line = 0; line < 4; ++line) {
        EXPECT_NEAR(dots(lines[line].box.top()), tops[line], 1.5) << "line " << line + 1;
    }
    // The printer is back in portrait after the job, so the landscape width has to be asked for
    // separately.
    const int page_width = landscape_page_width();
    const auto columns = results_print_columns(page_width);
    // The title centred on the page, each group's name on its third column.
    EXPECT_NEAR(dots(lines[0].box.center().x()), page_width / 2.0, 1.5);
    // The group names are written with spaced letters, each read as a word of its own. Joining the
    // boxes of the letters on one half of the page gives the extent of one name, whose middle can
    // then be compared.
    const auto centre_of = [&](bool left_half) {
        QRectF box;
        for (const auto &word : lines[2].words) {
            if ((dots(word.box().center().x()) < page_width / 2) == left_half) {
                box = box.isNull() ? word.box() : box.united(word.box());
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
            sums.push_back(dots(word.box().left()));
        }
    }
    // The head occurs twice, as the first of the hits and the first of the misses: columns 0 and
    // 6.
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_NEAR(sums[0], columns[0], 1.0);
    EXPECT_NEAR(sums[1], columns[6], 1.0);
    EXPECT_NEAR(dots(lines[1].words[0].box().left()), print_x, 1.0);

    // Black for the title, the hits and their heads; red for the misses.
    const int dpi = 100;
    // Word boxes are in points, 72 to the inch, so ink_in must get the dpi of the image: 72 points
    // are 100 pixels here.
    const QImage image = test_support::pdf_page_image(pdf, 1, dpi);
    const auto row = rows_of(listed[0]).at(0);
    EXPECT_EQ(ink_in(image, lines[0].box, dpi), Ink::black);
    for (std::size_t i = 0; i < lines[2].words.size(); ++i) {
        const bool misses = i >= 8; // "A C I E R T O S" is eight words
        EXPECT_EQ(ink_in(image, lines[2].words[i].box(), dpi), misses ? Ink::red : Ink::black) << i;
    }
    // Number, date and a name of one word, then six hits and six misses, so the misses begin at
    // word 9.
    ASSERT_EQ(row.words.size(), 3u + 12u);
    for (std::size_t i = 0; i < row.words.size(); ++i) {
        const bool misses = i >= 3 + 6;
        EXPECT_EQ(ink_in(image, row.words[i].box(), dpi), misses ? Ink::red : Ink::black)
            << row.words[i].text.toStdString() << " at " << i;
    }
}

TEST_F(ResultsPrinting, EveryHeadAndAWideNameKeepAGapToTheNextColumn)
{
    // Twenty-five of the widest letter make the hardest case for the space before the first
    // counters.
    const QByteArray wide_name(25, 'W');
    set_players({wide_name.constData(), "Ana"});
    print_current();
    EXPECT_TRUE(boxes_shown().empty());
    const auto listed = pages();
    ASSERT_EQ(listed.size(), 1u);
    const auto lines = listed[0].lines();
    ASSERT_GE(lines.size(), 4u);

    // Each head a word of its own, at its place.
    const auto columns = results_print_columns(landscape_page_width());
    struct Head {
        const char *text;
        int x;
    };
    // This 0 is never compared: the loop below checks places from index 1 on.
    std::vector<Head> heads = {{"nombre:", 0}};
    // The second group repeats the heads six columns further on. The two longest heads start 20
    // dots left of their columns, which leaves them room before the next head.
    for (const int first : {0, 6}) {
        heads.insert(heads.end(), {{"Sumas:", columns[first]},
                                   {"S.llevadas:", columns[first + 1] - 20},
                                   {"Dadaza:", columns[first + 2]},
                                   {"R.llevadas:", columns[first + 3] - 20},
                                   {"C.Mental:", columns[first + 4]},
                                   {"TOTAL:", columns[first + 5]}});
    }
    const std::vector<test_support::PdfWord> &words = lines[3].words;
    // Three words come before nombre: in this line, so 3 + 13 = 16 are expected; two heads that
    // touched would be read as one word and change the count.
    ASSERT_EQ(words.size(), 3 + heads.size()) << lines[3].text.toStdString();
    // A visible gap: most of a blank of the listing's font, 10 points.
    const double gap = 2.0;
    for (std::size_t index = 0; index < heads.size(); ++index) {
        // The words run three ahead of the heads, so the neighbour on the left is words[2 +
        // index].
        const test_support::PdfWord &word = words[3 + index];
        SCOPED_TRACE(word.text.toStdString());
        EXPECT_EQ(word.text, QString::fromUtf8(heads[index].text));
        if (index > 0) {
            EXPECT_NEAR(dots(word.x_min), heads[index].x, 1.0);
            EXPECT_GE(word.x_min - words[2 + index].x_max, gap)
                << "from " << words[2 + index].text.toStdString();
        }
    }
    // The last head has no neighbour on its right, so the page's edge is its limit.
    EXPECT_LE(words.back().x_max, listed[0].size.width());

    // The name whole, ending before the first counters' column.
    const auto rows = rows_of(listed[0]);
    ASSERT_EQ(rows.size(), 2u);
    const test_support::PdfWord &name = rows[0].words.at(2);
    EXPECT_EQ(name.text, QString::fromLatin1(wide_name));
    // Word 4 is the first Sumas: head, which starts on the first counters' column.
    const double sums_column = words[4].x_min;
    EXPECT_GE(sums_column - name.x_max, gap);
    // Drawn only a little smaller than the counters beside it.
    const test_support::PdfWord &counter = rows[0].words.at(3);
    // The name may be drawn smaller to fit, but it must stay above three quarters of the counter's
    // height.
    EXPECT_GT(name.box().height(), 0.75 * counter.box().height());
    EXPECT_EQ(rows[1].words.at(2).text, QStringLiteral("Ana"));
}

TEST_F(ResultsPrinting, EveryRecordOfALongFileIsPrintedInFileOrder)
{
    put(path("clase.kdv"), players_file(60));
    print_file("clase.kdv");
    EXPECT_TRUE(boxes_shown().empty());
    const auto listed = pages();
    // The PDF and the recorded document must agree, and without a second page there would be no
    // page break to check.
    ASSERT_EQ(listed.size(), platform::printing::last_document().pages.size());
    ASSERT_GE(listed.size(), 2u);
    // Rows are gathered over all pages and compared as one list, so a record lost, repeated or
    // moved at a page break shows.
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
        // The header draws a rule on each page; the closing line adds a second on the last page
        // alone.
        const std::size_t rules = page + 1 == listed.size() ? 2 : 1;
        EXPECT_EQ(rules_on_page(int(page) + 1).size(), rules) << "page " << page + 1;
    }
    QStringList expected;
    for (int n = 1; n <= 60; ++n) {
        // For n = 2 the row reads 2 (9/Abr/2003) Jugador 2 0 0 2 4 3 9 0 0 1 2 0 3, with totals 2
        // + 4 + 3 = 9 and 1 + 2 = 3.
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
    // No row has moved the place down, so the closing line lies 20 dots below where row one would
    // start.
    EXPECT_NEAR(rules[1], places.first_row + 20, 1.5);
}

TEST_F(ResultsPrinting, ARecordOfAFilePrintsItsDateAndLettersAsOnScreen)
{
    // The bytes A4, A5 and 82 in the names must come out as ñ, Ñ and é.
    QByteArray file = file_header();
    // The literal is split after the escape because a is a hex digit: written together, it would
    // become part of the escape.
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
    // A blank month splits the date into two words, but the first still opens with the bracket, so
    // rows_of finds the row.
    const auto rows = rows_of(listed[0]);
    ASSERT_EQ(rows.size(), 3u);
    const QString zeros = QStringLiteral(" 0 0 0 0 0 0 0 0 0 0 0 0");
    // A month 0, and one past 12 (read as no month), leave blanks between the slashes.
    EXPECT_EQ(rows[0].text, QString::fromUtf8("1 (9/ /2003) Peña") + zeros);
    EXPECT_EQ(rows[1].text, QString::fromUtf8("2 (28/ /2004) Ñando Muñoz") + zeros);
    EXPECT_EQ(rows[2].text, QString::fromUtf8("3 (1/Dic/2005) José") + zeros);
}

// Arial's blank is narrower than its digits, so padding to five places would not line up the last
// digits by itself.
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
    // Five digits fill the counter's width, so 32700 starts on the column itself and 7 must end
    // where it ends.
    EXPECT_NEAR(dots(large.box().left()), columns[col_borrow], 1.0);
    EXPECT_NEAR(dots(seven.box().right()), dots(large.box().right()), 1.0);
}

// Row k ends at first_row + k * row_step, and H is the height of the printable area. Ending at H -
// 29 is past the limit and brings a new page at once, even with no row left to print. Ending at H
// - 30 does not, so the closing line stays on this page, at H - 10; a further row would not fit
// there and starts the next page.
TEST_F(ResultsPrinting, APageEndsAfterTheRowThatEndsBelowItsFootLessThirty)
{
    // These places depend on the fonts and not on the paper, so they hold while the cases change
    // the page.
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
        // The call also leaves the printer with the paper and margins it found, so it has to come
        // before printing. A 0 means that no size fitted and the case could prove nothing.
        const int k = row_ending_above_foot(c.above_foot);
        ASSERT_GT(k, 0);
        set_numbered_players(k + c.more_rows);
        // Without this, a case that printed nothing would read the listing of the case before.
        QFile::remove(pdf);
        print_current();
        // With a new page the counts are k and the rest, so {k, 0} when a page of header alone
        // follows; otherwise the rest joins the first page.
        std::vector<int> rows_per_page{k};
        if (c.new_page) {
            rows_per_page.push_back(c.more_rows);
        } else {
            rows_per_page[0] += c.more_rows;
        }
        const auto listed = pages();
        ASSERT_EQ(listed.size(), rows_per_page.size());
        // Runs on over the pages, since a new page does not start the numbering again.
        int number = 0;
        for (std::size_t page = 0; page < listed.size(); ++page) {
            const auto rows = rows_of(listed[page]);
            ASSERT_EQ(int(rows.size()), rows_per_page[page]) << "page " << page + 1;
            EXPECT_TRUE(listed[page].has_line(QStringLiteral("Resultados actuales en memoria.")));
            for (const PdfLine &row : rows) {
                ++number;
                EXPECT_EQ(row.text, file_row(number, number));
            }
            // A page of header alone has no first row to measure.
            if (!rows.empty()) {
                EXPECT_NEAR(dots(rows[0].box.top()), places.first_row, 1.5) << "page " << page + 1;
            }
        }
        const std::vector<int> last_rules = rules_on_page(int(listed.size()));
        ASSERT_EQ(last_rules.size(), 2u);
        // On a page without rows this comes to first_row + 20, as for a file without records.
        EXPECT_NEAR(last_rules[1], after_rows(rows_per_page.back()) + 20, 1.5);
    }
}

} // namespace
