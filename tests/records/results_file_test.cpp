/*
 * Checks the conversion of results records to their 72-byte form in files and back, then the rules
 * for appending, the results folder, the stamped date and the popup's place. Most input comes from
 * the fixture's own byte writer, so the reader is measured against fixed offsets and not against
 * the program's writer; the round trip then joins the program's writer and reader. The tests are
 * plain TESTs on values in memory and do not use the window fixture. Tables of cases use EXPECT,
 * so one failing case does not hide those after it.
 */
#include "platform/code_page.h"
#include "records/Resultados.h"
#include "tests/records/results_fixture.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace results_test;

// The span has a fixed length and does not look at the array's own size, so `bytes` must hold at
// least results_record_size bytes.
ResultsRecord from_file(const QByteArray &bytes)
{
    return results_record_from_file_bytes(std::span<const std::uint8_t, results_record_size>(
        reinterpret_cast<const std::uint8_t *>(bytes.constData()), results_record_size));
}

// Copies the 72 bytes, so the result stays valid after the temporary array passed in is gone, and
// mid() and left() can then pick out fields by offset.
QByteArray as_bytes(const ResultsRecordBytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), 72);
}

TEST(ResultsHeader, CarriesTheSignatureTodayAndNoCounts)
{
    const ResultsRecord header = make_results_header();
    const QByteArray bytes = as_bytes(results_record_to_bytes(header));
    // The length 26 is given because a QByteArray made from a bare literal would stop at the first
    // NUL: 18 letters and 8 zeros fill the name field.
    EXPECT_EQ(bytes.left(26), QByteArray("VOSK KELVORANT RES\0\0\0\0\0\0\0\0", 26));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(header.year, today.year());
    EXPECT_EQ(header.day, today.day());
    EXPECT_EQ(header.month, today.month());
    // Offset 32 is where the counters start: ten of 4 bytes each, 40 in all, up to the record's
    // end at 72.
    EXPECT_EQ(bytes.mid(32), QByteArray(40, '\0'));
}

// The signature is 18 letters and a NUL, so 19 bytes decide the answer. What follows them does not
// matter, not even whether the record is whole; check_append is the one that minds the length.
TEST(ResultsSignature, OnlyTheExactSignatureWithItsNulIsAccepted)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool accepted;
    };
    // The longer name is the case that needs the NUL in the comparison: it has the same first 18
    // letters, and differs only at byte 18, where it has a U.
    const Case cases[] = {
        {"the header", file_header(), true},
        {"the signature and its NUL only", QByteArray("VOSK KELVORANT RES\0", 19), true},
        {"bytes after the NUL", QByteArray("VOSK KELVORANT RES\0xyz", 22) + QByteArray(50, 'q'),
         true},
        {"an empty file", QByteArray(), false},
        {"small letters", file_record({"vosk kelvorant res"}), false},
        {"cut before its NUL", QByteArray("VOSK KELVORANT RES"), false},
        {"a longer name", file_record({"VOSK KELVORANT RESULT"}), false},
        {"a player record", file_record({"Ana"}), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(has_results_signature(c.bytes), c.accepted) << c.name;
    }
}

// Only the name changes between memory and file: the letter 0xF1 of the window code page becomes
// 0xA4. The numbers must pass untouched, since a code page conversion run over the whole record
// would spoil counters that happen to hold such bytes.
TEST(ResultsRecordsInFiles, NamesGoToTheOemCodePageAndEveryOtherByteAsItIs)
{
    ResultsRecord record;
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the
    // final letter a would become part of the escape.
    copy_name(record.name, "Bego\xF1"
                           "a");
    record.year = 2024;
    record.day = 5;
    record.month = 3;
    record.hits[col_sums] = 11;
    record.hits[col_mental] = 32700;
    record.misses[col_sums_carry] = 4;
    const QByteArray bytes = as_bytes(results_record_to_file_bytes(record));
    EXPECT_EQ(bytes.left(7), QByteArray("Bego\xA4"
                                        "a\0",
                                        7));
    EXPECT_EQ(bytes.mid(7, 19), QByteArray(19, '\0'));
    // From offset 26 on, the file form must equal the memory form: year, day, month and all the
    // counters.
    EXPECT_EQ(bytes.mid(26), as_bytes(results_record_to_bytes(record)).mid(26));
    // The record in memory keeps the window code page.
    EXPECT_EQ(static_cast<unsigned char>(record.name[4]), 0xF1);
    EXPECT_EQ(std::strcmp(from_file(bytes).name, "Bego\xF1"
                                                 "a"),
              0);
}

TEST(ResultsRecordsInFiles, ARecordOfAnotherWriterReadsFieldByField)
{
    // The 13 bytes are a name of 5, its NUL, 6 letters of leftover text and the literal's own NUL.
    // Such leftovers are legal in a file, but must be zero once read: name[6] is a letter in the
    // file and 0 in the record.
    FileRecord written{QByteArray("Mu\xA4oz\0basura", 13), 2001, 28, 2};
    written.hits = {1, 2, 3, 4, 5};
    written.misses = {6, 7, 8, 9, 10};
    const ResultsRecord record = from_file(file_record(written));
    EXPECT_STREQ(record.name, "Mu\xF1oz");
    EXPECT_EQ(record.name[5], '\0');
    EXPECT_EQ(record.name[6], '\0') << "the bytes after the name carry nothing";
    EXPECT_EQ(record.year, 2001);
    EXPECT_EQ(record.day, 28);
    EXPECT_EQ(record.month, 2);
    // Each counter has a different value, 1 to 5 for hits and 6 to 10 for misses, so a swapped
    // column or a wrong offset shows up.
    for (int column = 0; column < results_columns; ++column) {
        EXPECT_EQ(record.hits[column], column + 1);
        EXPECT_EQ(record.misses[column], column + 6);
    }
}

// A damaged field is repaired by itself and the rest of the record is kept, as the year 2002 shows
// in each case. Counters are held to 0..32700, so 40000 reads as 32700 and -3 as 0, while a day
// past 31 or a month past 12 becomes 0, not the nearest valid value.
TEST(ResultsRecordsInFiles, DamagedRecordsAreMadeSafeForTheGame)
{
    struct Case {
        const char *name;
        FileRecord written;
        const char *name_read;
        int day;
        int month;
        std::int32_t first_hit;
        std::int32_t first_miss;
    };
    // Fills the 26-byte field with no room for a NUL; the name read must have 25 letters, with the
    // last byte given up to the terminator.
    const QByteArray no_nul(26, 'x');
    const Case cases[] = {
        {"a sound record", {"Ana", 2002, 31, 12, {32700}, {7}}, "Ana", 31, 12, 32700, 7},
        {"a name without its NUL is cut at its field's end",
         {no_nul, 2002, 1, 1},
         "xxxxxxxxxxxxxxxxxxxxxxxxx",
         1,
         1,
         0,
         0},
        {"counters past the limit and below 0",
         {"Ana", 2002, 5, 6, {40000}, {-3}},
         "Ana",
         5,
         6,
         32700,
         0},
        {"day 0 and month 0", {"Ana", 2002, 0, 0}, "Ana", 0, 0, 0, 0},
        {"day 32 and month 13", {"Ana", 2002, 32, 13, {0}, {0}}, "Ana", 0, 0, 0, 0},
        {"day and month 255", {"Ana", 2002, 255, 255}, "Ana", 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const ResultsRecord record = from_file(file_record(c.written));
        EXPECT_STREQ(record.name, c.name_read) << c.name;
        EXPECT_EQ(record.name[25], '\0') << c.name;
        EXPECT_EQ(record.day, c.day) << c.name;
        EXPECT_EQ(record.month, c.month) << c.name;
        EXPECT_EQ(record.hits[0], c.first_hit) << c.name;
        EXPECT_EQ(record.misses[0], c.first_miss) << c.name;
        EXPECT_EQ(record.year, 2002) << c.name;
    }
}

// The header is skipped and not counted. Cutting at 72 * 3 + 40 leaves the header, two whole
// players and 40 bytes of the third, which are dropped: 2 records. Reading has no limit of 50, as
// the file of 60 shows; that limit belongs to appending.
TEST(ResultsFileRecords, WholeRecordsAfterTheHeaderAndNoShortTail)
{
    EXPECT_TRUE(results_file_records(file_header()).empty());
    EXPECT_EQ(results_file_records(players_file(60)).size(), 60u);
    const QByteArray three = players_file(3);
    EXPECT_EQ(results_file_records(three.left(72 * 3 + 40)).size(), 2u);
    EXPECT_TRUE(results_file_records(three.left(40)).empty());
    EXPECT_STREQ(results_file_records(three)[2].name, "Jugador 3");
}

TEST(ResultsFileBytes, AFileWrittenReadsBackByteForByte)
{
    ResultsRecord players[3];
    const char *names[] = {"Ana", "Íñigo Peña", "Zoë"};
    for (int i = 0; i < 3; ++i) {
        // The accented names go from UTF-8 to the window code page here, to the file's page when
        // written and back when read, so a letter lost in either table breaks the comparison.
        platform::text_to_window_field(QString::fromUtf8(names[i]), players[i].name);
        players[i].year = 2020 + i;
        players[i].day = static_cast<std::uint8_t>(10 + i);
        players[i].month = static_cast<std::uint8_t>(1 + i);
        for (int column = 0; column < results_columns; ++column) {
            // The counters differ between players and columns: player 2, column 3 gets 203 hits
            // and 103 misses.
            players[i].hits[column] = 100 * i + column;
            players[i].misses[column] = 50 * i + column;
        }
    }
    const ResultsRecord header = make_results_header();
    const QByteArray file = results_file_bytes(header, players);
    ASSERT_EQ(file.size(), 72 * 4);
    EXPECT_EQ(file.left(72), as_bytes(results_record_to_bytes(header)));

    const std::vector<ResultsRecord> back = results_file_records(file);
    ASSERT_EQ(back.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(as_bytes(results_record_to_bytes(back[i])),
                  as_bytes(results_record_to_bytes(players[i])))
            << names[i];
    }
    // Writing the records just read must give the same file again, so loading and saving without
    // changes alters nothing.
    EXPECT_EQ(results_file_bytes(header, back), file);
}

// The header does not count towards the limit: 45 + 5 makes 50 and fits, 45 + 6 makes 51 and does
// not. The signature decides before the length does, so an empty file is not_results, while 19
// bytes with a good signature are damaged, as is a file of 226 bytes, 10 past its last whole
// record.
TEST(ResultsAppend, FitsUpToFiftyPlayersInAWholeResultsFile)
{
    struct Case {
        const char *name;
        QByteArray file;
        int new_players;
        AppendCheck check;
    };
    const Case cases[] = {
        {"45 + 5", players_file(45), 5, AppendCheck::fits},
        {"45 + 6", players_file(45), 6, AppendCheck::too_long},
        {"header only + 50", file_header(), 50, AppendCheck::fits},
        {"60 + 1", players_file(60), 1, AppendCheck::too_long},
        {"an empty file", QByteArray(), 1, AppendCheck::not_results},
        {"small letters", file_record({"vosk kelvorant res"}), 1, AppendCheck::not_results},
        {"a partial last record", players_file(3).left(72 * 3 + 10), 1, AppendCheck::damaged},
        {"a short header", QByteArray("VOSK KELVORANT RES\0", 19), 1, AppendCheck::damaged},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(check_append(c.file, c.new_players), c.check) << c.name;
    }
}

// The root has no parent and stands for itself, so "/" and "/e" give the same pattern. A slash at
// the end does not count as one more level: "/e/j/" still has "/e" as its parent.
TEST(ResultsPattern, TheFolderResultadInTheParentOfTheStartFolder)
{
    struct Case {
        const char *start;
        const char *pattern;
    };
    const Case cases[] = {
        {"/", "/resultad/*.kdv"},
        {"/e", "/resultad/*.kdv"},
        {"/e/j/", "/e/resultad/*.kdv"},
        {"/escuela/juego", "/escuela/resultad/*.kdv"},
        {"/home/maestra/Juegos/la lumbo", "/home/maestra/Juegos/resultad/*.kdv"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(results_pattern_for(c.start), QString::fromUtf8(c.pattern)) << c.start;
    }
}

TEST(ResultsPattern, AVeryDeepStartFolderIsKeptWhole)
{
    QString start;
    for (int i = 0; i < 40; ++i) {
        start += QStringLiteral("/carpeta%1").arg(i);
    }
    // Guards the test's own premise: the path has 390 characters, well past 255, so a fixed buffer
    // of that size would cut it.
    ASSERT_GT(start.size(), 255);
    const QString pattern = results_pattern_for(start);
    EXPECT_TRUE(pattern.endsWith(QStringLiteral("/carpeta38/resultad/*.kdv")));
    EXPECT_EQ(pattern.size(), start.size() - QStringLiteral("/carpeta39").size() + 15);
}

// Text that is not a number falls back to day 15 or year 1999. A number is taken as it is, with no
// range check: day 99 and year 1 stay. The month index counts from 0, so 2 gives March and -1
// gives month 0.
TEST(StampDate, TheDateFieldsWithTheirFallbacks)
{
    struct Case {
        const char *day;
        int month_index;
        const char *year;
        int expected_day;
        int expected_month;
        int expected_year;
    };
    const Case cases[] = {
        {"05", 2, "2024", 5, 3, 2024},   {"", 0, "2024", 15, 1, 2024},
        {"x", 11, "20x2", 15, 12, 1999}, {"31", -1, "", 31, 0, 1999},
        {"99", 5, "1", 99, 6, 1},
    };
    for (const Case &c : cases) {
        const RecordDate date = stamp_date(c.day, c.month_index, c.year);
        EXPECT_EQ(date.day, c.expected_day) << c.day;
        EXPECT_EQ(date.month, c.expected_month) << c.month_index;
        EXPECT_EQ(date.year, c.expected_year) << c.year;
    }
}

// The menu's width is taken from x and y is kept: 700 - 250 = 450. The result is not held to the
// screen, so 100 - 250 gives -150.
TEST(PopupPlacement, TheMenuOpensToTheLeftOfItsButton)
{
    EXPECT_EQ(popup_origin_left_of(QPoint(700, 300), QSize(250, 80)), QPoint(450, 300));
    EXPECT_EQ(popup_origin_left_of(QPoint(100, 40), QSize(250, 80)), QPoint(-150, 40));
}

} // namespace
