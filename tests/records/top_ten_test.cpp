/*
 * Checks the top ten from the ranking itself, through its window, to the bytes of the score file.
 * The ranking tests fill the global top_ten with set_table, call insert_top_ten and read the
 * result back with table_names. The window tests put a score file in the start folder, set the
 * players with set_scores and then call show_table, which runs the menu command; whatever must be
 * seen or pressed while the window is open goes in the function given to it. The table, the
 * players' points and the windows are globals shared by the tests, so the file and the scores must
 * be set before the table is shown.
 */
#include "boards/DADAZA1.h"
#include "platform/code_page.h"
#include "records/puntos.h"
#include "shell/menu.h"
#include "shell/window_roll.h"
#include "tests/records/top_ten_fixture.h"

#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace top_ten_test;

// The table's names, best first, up to its last named entry, with "*" after
// the entries marked new.
QString table_names()
{
    // A newcomer's "*" is joined to its name here, before the trimming below, so a new entry
    // without a name would still show as "*".
    QStringList names;
    for (int place = 0; place < 10; ++place) {
        names << QString::fromLatin1(top_ten[place].score.name) +
                     (top_ten[place].is_new ? QStringLiteral("*") : QString());
    }
    // Trimming runs from the end and stops at the first text found, so a gap between two named
    // entries stays visible as two commas in a row.
    while (!names.isEmpty() && names.last().isEmpty()) {
        names.removeLast();
    }
    return names.join(QLatin1Char(','));
}

// A table of stored entries named A, B, C... with these points, the rest empty.
void set_table(const std::vector<std::int32_t> &points)
{
    // top_ten outlives each case, so all ten entries are reset first; otherwise names and new
    // marks of the case before would turn up in table_names.
    for (TopTenEntry &entry : top_ten) {
        entry = TopTenEntry{};
    }
    // The list may hold ten points at most, as its length alone bounds the index into top_ten.
    for (std::size_t place = 0; place < points.size(); ++place) {
        // Place 0 becomes "A" and place 9 becomes "J", each closed by a NUL because copy_name is
        // given a C string.
        const char name[2] = {static_cast<char>('A' + place), '\0'};
        copy_name(top_ten[place].score.name, name);
        top_ten[place].score.points = points[place];
    }
}

PlayerScore candidate(const char *name, std::int32_t points)
{
    PlayerScore score;
    copy_name(score.name, name);
    score.points = points;
    return score;
}

// A full table: its tenth entry has 10 points, so a newcomer can enter only by pushing "J" out.
const std::vector<std::int32_t> hundred_to_ten = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

// insert_top_ten answers with the place taken, counted from 0, or -1 when the candidate stays out,
// in which case the table must be unchanged.
TEST(TopTenRanking, ACandidateNeedsStrictlyMorePointsThanTheEntryItPasses)
{
    struct Case {
        const char *name;
        std::vector<std::int32_t> stored;
        std::int32_t points;
        std::int32_t place;
        const char *table;
    };
    // Empty entries hold 0 points, which is why an empty table refuses 0 as well as -3. In the
    // last case -5 does not pass the equal -5 at place 4 but does pass -6 at place 5; the entries
    // from there on move down and "J" with -10 drops out.
    const Case cases[] = {
        {"an empty table takes 12 points first", {}, 12, 0, "N*"},
        {"an empty table refuses 0 points", {}, 0, -1, ""},
        {"an empty table refuses -3 points", {}, -3, -1, ""},
        {"a stored entry stays above an equal newcomer", {40, 20}, 40, 1, "A,N*,B"},
        {"equal to the tenth stays out", hundred_to_ten, 10, -1, "A,B,C,D,E,F,G,H,I,J"},
        {"one more than the tenth drops it", hundred_to_ten, 11, 9, "A,B,C,D,E,F,G,H,I,N*"},
        {"the best moves everyone down", hundred_to_ten, 101, 0, "N*,A,B,C,D,E,F,G,H,I"},
        {"a table of negative points takes a negative newcomer",
         {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10},
         -5,
         5,
         "A,B,C,D,E,N*,F,G,H,I"},
    };
    for (const Case &c : cases) {
        set_table(c.stored);
        EXPECT_EQ(insert_top_ten(candidate("N", c.points)), c.place) << c.name;
        EXPECT_EQ(table_names(), QString::fromLatin1(c.table)) << c.name;
    }
}

TEST(TopTenRanking, NewcomersMoveDownWithTheirMarksAndEqualOnesKeepTheirOrder)
{
    // P with 30 goes below the equal B to place 2, and Q with 30 below P to place 3. R with 60
    // then takes place 0 and moves all four down, so P and Q must carry their marks along with
    // their names.
    set_table({50, 30});
    EXPECT_EQ(insert_top_ten(candidate("P", 30)), 2);
    EXPECT_EQ(insert_top_ten(candidate("Q", 30)), 3);
    EXPECT_EQ(insert_top_ten(candidate("R", 60)), 0);
    EXPECT_EQ(table_names(), QStringLiteral("R*,A,B,P*,Q*"));
}

// An empty class that gives the window tests a suite name of their own on top of the shared
// fixture.
class TopTen : public TopTenTest {};

TEST_F(TopTen, WithoutAFileOnePlayerTakesTheFirstPlaceAndASaveWritesTheWholeTable)
{
    set_scores({{"Ana", 12}});
    // Both values are taken inside the callback, because show_table closes the window before it
    // returns.
    std::vector<Row> after_save;
    bool enabled_after_save = true;
    const Showing seen = show_table([&] {
        press_save();
        after_save = shown_rows();
        enabled_after_save = Form_puntos->Button_guardar->isEnabled();
    });
    EXPECT_EQ(seen.rows, rows({{"Ana", "12", Look::new_entry}}));
    EXPECT_TRUE(seen.save_enabled);
    // Saving does not turn the newcomer into a stored entry on screen: Ana keeps her red,
    // underlined look until the table is built again.
    EXPECT_EQ(after_save, seen.rows) << "the table on screen stays as it was";
    EXPECT_FALSE(enabled_after_save);
    // The file is ten records of 24 bytes, 240 in all: Ana's and nine empty ones.
    EXPECT_EQ(contents(score_path()), score_file({{"Ana", 12}}));
    EXPECT_TRUE(boxes_shown().empty());
}

TEST_F(TopTen, TheGroupIsRankedInFirstOnlyWhenTwoOrMorePlay)
{
    struct Case {
        const char *name;
        std::vector<Player> players;
        std::vector<Row> shown;
    };
    const Case cases[] = {
        {"one player", {{"Ana", 30}}, rows({{"Ana", "30", Look::new_entry}})},
        {"two players",
         {{"Ana", 30}, {"Luis", 30}},
         rows({{"Grupo sin nombre", "30", Look::new_entry},
               {"Ana", "30", Look::new_entry},
               {"Luis", "30", Look::new_entry}})},
    };
    for (const Case &c : cases) {
        // The group gets 30 points in both cases, so the number of players alone decides whether
        // its row appears. With all three equal at 30, the order of the rows also shows the order
        // of ranking: group, Ana, Luis.
        set_scores(c.players, 30);
        EXPECT_EQ(show_table().rows, c.shown) << c.name;
    }
}

TEST_F(TopTen, NoPointsOrFewerNeverEnterATableOfNoNegativeEntries)
{
    struct Case {
        const char *name;
        QByteArray file;
    };
    const Case cases[] = {
        {"no file", QByteArray()},
        {"an empty table", score_file({})},
        {"a table of 0 and more", score_file({{"Eva", 8}, {"Juan", 0}})},
    };
    for (const Case &c : cases) {
        // The file of the case before must go, or "no file" would not hold for a case placed after
        // another; that case is told by its empty bytes and writes nothing.
        QFile::remove(score_path());
        if (!c.file.isEmpty()) {
            put(score_path(), c.file);
        }
        // Two players bring the group in too, so three candidates with 0, -4 and -4 points are
        // tried against tables whose lowest entry is 0.
        set_scores({{"Ana", 0}, {"Luis", -4}}, -4);
        const Showing seen = show_table();
        for (const Row &row : seen.rows) {
            EXPECT_EQ(row.look, Look::stored) << c.name;
            EXPECT_NE(row.name, QStringLiteral("Ana")) << c.name;
        }
        EXPECT_FALSE(seen.save_enabled) << c.name;
    }
}

TEST_F(TopTen, ANewcomerMustPassTheTenthEntryWhichThenDropsOut)
{
    put(score_path(), score_file({{"e1", 100},
                                  {"e2", 90},
                                  {"e3", 80},
                                  {"e4", 70},
                                  {"e5", 60},
                                  {"e6", 50},
                                  {"e7", 40},
                                  {"e8", 30},
                                  {"e9", 20},
                                  {"e10", 10}}));
    // Ana equals the tenth entry and stays out, so there is nothing new to save and the button is
    // disabled. Nothing is written, so the second showing below meets the same ten entries.
    set_scores({{"Ana", 10}});
    Showing seen = show_table();
    EXPECT_EQ(seen.rows[9], (Row{"e10", "10", Look::stored}));
    EXPECT_FALSE(seen.save_enabled);

    set_scores({{"Ana", 11}});
    seen = show_table();
    EXPECT_EQ(seen.rows[8], (Row{"e9", "20", Look::stored}));
    EXPECT_EQ(seen.rows[9], (Row{"Ana", "11", Look::new_entry}));
    EXPECT_TRUE(seen.save_enabled);
}

TEST_F(TopTen, AStoredEntryStaysAboveAnEqualNewcomer)
{
    put(score_path(), score_file({{"Luis", 40}, {"Eva", 5}}));
    // With two players the group is a candidate as well; set_scores leaves it at 0 points, which
    // does not pass the 0 of an empty row, so no group row is expected.
    set_scores({{"Ana", 40}, {"Bea", 5}});
    EXPECT_EQ(show_table().rows, rows({{"Luis", "40", Look::stored},
                                       {"Ana", "40", Look::new_entry},
                                       {"Eva", "5", Look::stored},
                                       {"Bea", "5", Look::new_entry}}));
}

TEST_F(TopTen, EveryShowingStartsFromTheFileSoASavedTableTakesThePlayersAgain)
{
    set_scores({{"Ana", 30}, {"Bea", 20}});
    const std::vector<Row> first_showing =
        rows({{"Ana", "30", Look::new_entry}, {"Bea", "20", Look::new_entry}});
    EXPECT_EQ(show_table().rows, first_showing);
    EXPECT_EQ(show_table().rows, first_showing) << "nothing was saved";
    EXPECT_FALSE(QFile::exists(score_path()));

    // The save puts Ana and Bea in the file. The next showing reads them as stored entries and
    // ranks the same two players again, each just below her stored equal.
    show_table(press_save);
    const Showing seen = show_table();
    EXPECT_EQ(seen.rows, rows({{"Ana", "30", Look::stored},
                               {"Ana", "30", Look::new_entry},
                               {"Bea", "20", Look::stored},
                               {"Bea", "20", Look::new_entry}}));
    EXPECT_TRUE(seen.save_enabled);
}

TEST_F(TopTen, AnEnyeAndAccentsAreStoredInTheOemCodePageAndReadBack)
{
    const QString name = QStringLiteral("Begoña Ñúñez Peñalo");
    // 19 characters is the longest name that fits the 20 bytes of a record with its closing NUL.
    ASSERT_EQ(name.size(), 19);
    set_scores({{"Begoña Ñúñez Peñalo", -3}});
    // The empty rows hold 0 and would keep -3 out. It enters because it passes Ot's -9 at place 2,
    // after failing to pass 8 and -1.
    put(score_path(), score_file({{"Eva", 8}, {"Juan", -1}, {"Ot", -9}}));
    EXPECT_EQ(show_table(press_save).rows[2], (Row{name, "-3", Look::new_entry}));

    // The literal is broken after each run of escapes because a hex escape takes in all hex digits
    // that follow: "\xA4" and "a" written together would be read as one longer escape.
    const QByteArray oem_name = QByteArray("Bego\xA4"
                                           "a \xA5\xA3\xA4"
                                           "ez Pe\xA4"
                                           "alo");
    EXPECT_EQ(contents(score_path()),
              score_file({{"Eva", 8}, {"Juan", -1}, {oem_name, -3}, {"Ot", -9}}));

    // -20 passes no entry, so the name in row 2 can only have come from the file, converted back
    // from its OEM bytes.
    set_scores({{"Ana", -20}});
    EXPECT_EQ(show_table().rows[2], (Row{name, "-3", Look::stored}));
}

TEST_F(TopTen, DamagedOrOddSizedFilesReadTheirWholeRecordsOnly)
{
    struct Case {
        const char *name;
        QByteArray file;
        std::vector<StoredEntry> read; // the rest empty
    };
    const QByteArray ten = score_file({{"a", 10},
                                       {"b", 9},
                                       {"c", 8},
                                       {"d", 7},
                                       {"e", 6},
                                       {"f", 5},
                                       {"g", 4},
                                       {"h", 3},
                                       {"i", 2},
                                       {"j", 1}});
    const std::vector<StoredEntry> all_ten = {{"a", 10}, {"b", 9}, {"c", 8}, {"d", 7}, {"e", 6},
                                              {"f", 5},  {"g", 4}, {"h", 3}, {"i", 2}, {"j", 1}};
    // A record takes 24 bytes, so 23 bytes give none and 100 give four, with 4 bytes left over.
    // The eleventh record and "cola" lie beyond the ten that are read. "ok\0basura" is given its
    // length of 9, since without it the bytes would end at the first NUL.
    const Case cases[] = {
        {"an empty file", QByteArray(), {}},
        {"a piece of the first record", ten.left(23), {}},
        {"four records and a piece", ten.left(100), {{"a", 10}, {"b", 9}, {"c", 8}, {"d", 7}}},
        {"a longer file", ten + score_record({"k", 99}) + "cola", all_ten},
        {"a name without its NUL is cut to 19 characters",
         score_record({QByteArray(20, 'x'), 5}) + score_record({QByteArray("ok\0basura", 9), 4}),
         {{QByteArray(19, 'x'), 5}, {"ok", 4}}},
        {"points of every size",
         score_record({"max", 2147483647}) + score_record({"min", -2147483647 - 1}),
         {{"max", 2147483647}, {"min", -2147483647 - 1}}},
    };
    for (const Case &c : cases) {
        // The records are filled with leftovers first, so one that the load neither reads nor
        // empties shows up as "old" with 77 points.
        for (PlayerScore &record : score_file_records) {
            copy_name(record.name, "old");
            record.points = 77;
        }
        put(score_path(), c.file);
        load_score_file(QStringLiteral("puntos.tbq"));
        for (std::size_t k = 0; k < 10; ++k) {
            const StoredEntry expected = k < c.read.size() ? c.read[k] : StoredEntry{};
            EXPECT_EQ(QByteArray(score_file_records[k].name), expected.oem_name)
                << c.name << " record " << k;
            // Names are read as C strings, so the last of the 20 bytes must be NUL even when the
            // file filled them all.
            EXPECT_EQ(score_file_records[k].name[19], '\0') << c.name;
            EXPECT_EQ(score_file_records[k].points, expected.points) << c.name << " record " << k;
        }
    }
}

TEST_F(TopTen, AFileThatCannotBeReadGivesAnEmptyTableSilently)
{
    put(score_path(), score_file({{"Eva", 8}}));
    platform::file_faults::fail_reads_from(30);
    set_scores({{"Ana", 3}});
    // Eva must be missing altogether: a failed read empties the table, unlike a short file, whose
    // whole records are kept.
    EXPECT_EQ(show_table().rows, rows({{"Ana", "3", Look::new_entry}}));
    EXPECT_TRUE(boxes_shown().empty());
}

// The table must survive a save that fails.
TEST_F(TopTen, ASaveFailingPartWayLeavesTheOldFileByteForByte)
{
    const QByteArray old_file = score_file({{"Eva", 8}, {"Juan", 5}});
    put(score_path(), old_file);
    set_scores({{"Ana", 6}});
    bool enabled_after_failure = false;
    bool enabled_after_retry = true;
    show_table([&] {
        platform::file_faults::fail_writes_from(100);
        press_save();
        enabled_after_failure = Form_puntos->Button_guardar->isEnabled();
        // The old bytes are compared before the retry, which replaces them.
        EXPECT_EQ(contents(score_path()), old_file);
        EXPECT_EQ(QDir(start_directory).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"puntos.tbq"})
            << "nothing is left beside it";

        // The fault lasts until it is cleared, and the second press must meet a working disk.
        platform::file_faults::clear();
        press_save();
        enabled_after_retry = Form_puntos->Button_guardar->isEnabled();
    });
    // One box for two presses: the failure showed it and the retry added none. The assertion also
    // guards the indexing below.
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_EQ(boxes_shown()[0].text,
              QStringLiteral("Error.\n\nNo se ha podido grabar el archivo de puntuaciones."));
    EXPECT_TRUE(boxes_shown()[0].notice);
    EXPECT_TRUE(enabled_after_failure);
    EXPECT_FALSE(enabled_after_retry);
    EXPECT_EQ(contents(score_path()), score_file({{"Eva", 8}, {"Ana", 6}, {"Juan", 5}}));
}

TEST_F(TopTen, AFileThatCannotBeCreatedIsLeftSilentlyWithTheButtonEnabled)
{
    // "plano" is a plain file, so a path that uses it as a folder can be neither opened nor
    // created.
    put(start_directory + QStringLiteral("/plano"), QByteArray("x"));
    score_directory = start_directory + QStringLiteral("/plano/");
    set_scores({{"Ana", 6}});
    bool enabled_after_save = false;
    show_table([&] {
        press_save();
        enabled_after_save = Form_puntos->Button_guardar->isEnabled();
    });
    EXPECT_TRUE(enabled_after_save);
    // Unlike a write that fails part way, a file that cannot be created shows no box; the button
    // left enabled is the one sign that nothing was saved.
    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_EQ(QDir(start_directory).entryList(QDir::Files), QStringList{"plano"});
}

TEST_F(TopTen, TheCommandReturnsToTheStartFolderAndLeavesTheBoardOnShowOpen)
{
    put(score_path(), score_file({{"Eva", 8}}));
    QDir::setCurrent(path(""));
    show_board(kind_one_column);
    // The board must be open beforehand, or finding it open later would prove nothing about the
    // command.
    ASSERT_TRUE(Form_dadaza1->isVisible());
    set_scores({{"Ana", 3}});
    QString folder_while_shown;
    bool board_while_shown = false;
    const Showing seen = show_table([&] {
        folder_while_shown = QDir::currentPath();
        board_while_shown = Form_dadaza1->isVisible();
    });
    EXPECT_EQ(seen.rows[0], (Row{"Eva", "8", Look::stored}));
    EXPECT_EQ(folder_while_shown, start_directory);
    EXPECT_TRUE(board_while_shown);
    EXPECT_TRUE(Form_dadaza1->isVisible());
    EXPECT_EQ(game_state.current_kind, kind_one_column);
    // The command leaves the board open, so the test closes it itself.
    close_current_board();
}

TEST_F(TopTen, TheWindowRollsOpenOnTheFirstTickAndRollsUpWhenItCloses)
{
    EXPECT_EQ(puntos::roll_full_width, 566);
    EXPECT_EQ(puntos::roll_full_height, 372);
    const QSize small(puntos::roll_small_width, puntos::roll_small_height);
    EXPECT_EQ(small, QSize(1, 1));
    EXPECT_EQ(Form_puntos->size(), small);
    EXPECT_FALSE(Form_puntos->windowFlags() & Qt::WindowCloseButtonHint);

    QSize before_tick;
    QSize after_tick;
    QPoint shown_at;
    QSize frame;
    // show_table is not used here, as it would press "&Cerrar" without waiting; this callback
    // needs the sizes both before and after the timer's tick.
    const test_support::ModalAnswers answers([&](platform::Form &form) {
        before_tick = form.size();
        shown_at = form.pos();
        frame = form.frameGeometry().size() - form.size();
        EXPECT_TRUE(Form_puntos->Timer_persiana->isActive());
        EXPECT_EQ(Form_puntos->Timer_persiana->interval(), 100);
        // Waiting this way keeps events running, which the timer needs in order to fire; 2000 ms
        // leaves ample room for its interval of 100.
        EXPECT_TRUE(QTest::qWaitFor([] { return !Form_puntos->Timer_persiana->isActive(); }, 2000));
        after_tick = form.size();
        QTest::keyClick(Form_puntos->Label_j1, Qt::Key_Escape);
    });
    Form_menu->Los10mejoresjugadores1->trigger();
    // Its frame, once rolled open, stands in the middle of the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window is placed for its full size while it is still 1 by 1. On a screen of 1920 by 1080
    // with no frame it stands at 960 - 283 = 677 and 540 - 186 = 354.
    EXPECT_EQ(shown_at, QPoint(screen.width() / 2 - (566 + frame.width()) / 2,
                               screen.height() / 2 - (372 + frame.height()) / 2));
    EXPECT_EQ(before_tick, small);
    EXPECT_EQ(after_tick.width(), 566);
    // The height may end up to 4 pixels past the full 372, so 376 passes and 377 does not.
    EXPECT_GE(after_tick.height(), 372);
    EXPECT_LT(after_tick.height(), 372 + 5);
    EXPECT_FALSE(Form_puntos->isVisible()) << "Escape presses \"&Cerrar\"";
    EXPECT_EQ(Form_puntos->height(), small.height());
}

TEST_F(TopTen, TheRowsStandEvery25PixelsRightAlignedInTheTwoPanels)
{
    const auto names = Form_puntos->name_labels();
    const auto points = Form_puntos->points_labels();
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(names[row]->parentWidget(), Form_puntos->Panel1);
        EXPECT_EQ(points[row]->parentWidget(), Form_puntos->Panel2);
        // Positions count from the label's own panel: the first row is at 20 and the tenth at 245.
        EXPECT_EQ(names[row]->y(), 20 + 25 * row);
        EXPECT_EQ(points[row]->y(), 20 + 25 * row);
        EXPECT_TRUE(names[row]->alignment() & Qt::AlignRight);
        EXPECT_TRUE(points[row]->alignment() & Qt::AlignRight);
        EXPECT_TRUE(points[row]->font().bold());
    }
    EXPECT_EQ(Form_puntos->Label1->text(), QStringLiteral("Los  10  mejores"));
    EXPECT_EQ(Form_puntos->Label2->pos(), Form_puntos->Label1->pos() + QPoint(2, 1));
    EXPECT_EQ(Form_puntos->windowTitle(), QStringLiteral("Control de puntuaciones"));
}

// A long name with its points must never be cut.
TEST_F(TopTen, TheLongestNamesAndNumbersFitTheirRows)
{
    set_scores({{"WWWWWWWWWWWWWWWWWWW", 5}});
    // The newcomer's 5 points fall between these two, so the rows are M, W, x. Row 2 then has a
    // long name in the bold look of a new entry, and row 3 has the lowest number, eleven
    // characters with its sign.
    put(score_path(), score_file({{"MMMMMMMMMMMMMMMMMMM", 2147483647}, {"x", -2147483647 - 1}}));
    show_table([] {
        EXPECT_EQ(shown_rows()[1].look, Look::new_entry);
        for (const QLabel *label : {Form_puntos->Label_j1, Form_puntos->Label_j2,
                                    Form_puntos->Label_p2, Form_puntos->Label_p3}) {
            // Each text is measured in its label's own font, so the bold of new names and of
            // points counts towards the width.
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()),
                      label->contentsRect().width())
                << label->text().toStdString();
        }
    });
}

} // namespace
