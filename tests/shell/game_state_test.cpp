/*
 * Checks the records a game keeps in memory: their starting values, their form as bytes, and the
 * functions that reset or zero them. The layout tests convert a record to bytes, look at chosen
 * offsets and convert back, so that both directions are held to one form. The tests of
 * PlayerRecords work on the globals game_state, player_results and player_points, which
 * fill_a_game loads with values unlike the expected ones, so that a field left out by a reset
 * shows up.
 */
#include "shell/game_services.h"
#include "tests/support/game_test.h"

#include <QDate>

#include <cstring>

namespace {

using test_support::GameTest;

TEST(GameState, StartsWithTheInitialValuesOfAGame)
{
    // A local object and not the global game_state, so what other tests did to the global cannot
    // show here.
    const GameState state;
    EXPECT_EQ(state.music_available, 0);
    EXPECT_EQ(state.player_count, 1);
    EXPECT_EQ(state.current_player, 1);
    EXPECT_EQ(state.turn_change, turn_auto);
    EXPECT_EQ(state.borrow_marking, mark_manual);
    EXPECT_EQ(state.borrow_method, borrow_add_to_subtrahend);
    EXPECT_EQ(state.exercise_seconds, 0);
    EXPECT_EQ(state.clock_running, 0);
    EXPECT_EQ(state.current_kind, kind_none);
    EXPECT_EQ(state.close_allowed, 0);
    // Starts at 1, so that a game without results does not count as unsaved; reset_results returns
    // to the same value.
    EXPECT_EQ(state.results_saved, 1);
    EXPECT_EQ(state.results_file_valid, 0);
    EXPECT_STREQ(state.message_caption, "Dadaza");
    // Six letters and the closing NUL fill the array, which leaves no room for a longer caption.
    static_assert(sizeof state.message_caption == 7);
}

TEST(ResultsRecordLayout, EveryFieldSitsAtItsOffsetLittleEndian)
{
    ResultsRecord record;
    std::strcpy(record.name, "Ana");
    // Four different bytes, so that a wrong byte order cannot pass.
    record.year = 0x01020304;
    record.day = 31;
    record.month = 12;
    for (int column = 0; column < results_columns; ++column) {
        // A value of its own for each column, so that swapped columns are noticed: column 2 has
        // 0x102 hits and -3 misses.
        record.hits[column] = 0x100 + column;
        record.misses[column] = -(column + 1);
    }
    const ResultsRecordBytes bytes = results_record_to_bytes(record);
    static_assert(std::tuple_size_v<ResultsRecordBytes> == 72);
    EXPECT_EQ(bytes[0], 'A');
    EXPECT_EQ(bytes[3], 0);
    // The year sits unaligned at byte 26.
    EXPECT_EQ(bytes[26], 0x04);
    EXPECT_EQ(bytes[27], 0x03);
    EXPECT_EQ(bytes[28], 0x02);
    EXPECT_EQ(bytes[29], 0x01);
    EXPECT_EQ(bytes[30], 31);
    EXPECT_EQ(bytes[31], 12);
    for (int column = 0; column < results_columns; ++column) {
        // Four bytes a column, the misses right behind the hits: column 2 has its hits at 40 and
        // its misses at 60.
        const std::size_t hit_at = 32 + 4 * column;
        const std::size_t miss_at = 52 + 4 * column;
        EXPECT_EQ(bytes[hit_at], 0x00 + column) << column;
        EXPECT_EQ(bytes[hit_at + 1], 0x01) << column;
        EXPECT_EQ(bytes[hit_at + 2], 0x00) << column;
        // The low byte of a negative number in two's complement: the miss of column 1 is -2, so
        // 0xFE here and 0xFF in the high byte.
        EXPECT_EQ(bytes[miss_at], 0x100 - (column + 1)) << column;
        EXPECT_EQ(bytes[miss_at + 3], 0xFF) << column;
    }
    const ResultsRecord back = results_record_from_bytes(bytes);
    EXPECT_STREQ(back.name, "Ana");
    EXPECT_EQ(back.year, record.year);
    EXPECT_EQ(back.day, 31);
    EXPECT_EQ(back.month, 12);
    EXPECT_EQ(std::memcmp(back.hits, record.hits, sizeof back.hits), 0);
    EXPECT_EQ(std::memcmp(back.misses, record.misses, sizeof back.misses), 0);
}

TEST(ResultsRecordLayout, TheNameFieldIsCopiedWholeBytesAfterTheNulIncluded)
{
    std::array<std::uint8_t, 72> bytes{};
    for (int i = 0; i < 26; ++i) {
        bytes[i] = static_cast<std::uint8_t>('a' + i);
    }
    // Ends the text after five letters but leaves 'g' to 'z' standing behind the NUL.
    bytes[5] = 0;
    const ResultsRecord record = results_record_from_bytes(bytes);
    EXPECT_STREQ(record.name, "abcde");
    EXPECT_EQ(record.name[25], 'z');
    // A string copy of the name would lose the letters behind the NUL and fail here.
    EXPECT_EQ(results_record_to_bytes(record), bytes);
}

TEST(PlayerScoreLayout, TwentyNameBytesThenSignedPoints)
{
    PlayerScore score;
    std::strcpy(score.name, "Grupo sin nombre");
    score.points = -2;
    const PlayerScoreBytes bytes = player_score_to_bytes(score);
    static_assert(std::tuple_size_v<PlayerScoreBytes> == 24);
    EXPECT_EQ(bytes[0], 'G');
    // The name has 16 letters and blanks, so its NUL is at 16; the points start at 20 whatever the
    // name's length.
    EXPECT_EQ(bytes[16], 0);
    EXPECT_EQ(bytes[20], 0xFE);
    EXPECT_EQ(bytes[21], 0xFF);
    EXPECT_EQ(bytes[22], 0xFF);
    EXPECT_EQ(bytes[23], 0xFF);
    const PlayerScore back = player_score_from_bytes(bytes);
    EXPECT_STREQ(back.name, "Grupo sin nombre");
    EXPECT_EQ(back.points, -2);
}

TEST(CopyName, CutsToTheFieldWithItsTerminator)
{
    // Too long for the 20 bytes of a points name, and an exact fit with its NUL for the 26 of a
    // results name.
    const char *twenty_five = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    char points_name[20];
    // With no zero byte in the array beforehand, the NUL after the nineteenth letter must come
    // from copy_name.
    std::memset(points_name, 'x', sizeof points_name);
    copy_name(points_name, twenty_five);
    EXPECT_STREQ(points_name, "ABCDEFGHIJKLMNOPQRS");
    char results_name[26];
    copy_name(results_name, twenty_five);
    EXPECT_STREQ(results_name, twenty_five);
}

// Fills the records of all max_players, not just of the three in the game, so that a reset
// stopping at player_count is caught.
class PlayerRecords : public GameTest {
protected:
    void fill_a_game()
    {
        game_state.player_count = 3;
        game_state.current_player = 2;
        game_state.results_saved = 0;
        game_state.results_file_valid = 1;
        for (int i = 0; i < max_players; ++i) {
            copy_name(player_results[i].name, "Nombre");
            player_results[i].year = 1999;
            player_results[i].day = 2;
            player_results[i].month = 3;
            for (int column = 0; column < results_columns; ++column) {
                player_results[i].hits[column] = 5;
                player_results[i].misses[column] = 6;
            }
        }
        for (PlayerScore &score : player_points) {
            copy_name(score.name, "Nombre");
            score.points = 9;
        }
    }
};

TEST_F(PlayerRecords, ResettingResultsEmptiesAndDatesEveryRecordAndLeavesNoPlayers)
{
    fill_a_game();
    reset_results();
    const QDate today = QDate::currentDate();
    for (const ResultsRecord &record : player_results) {
        EXPECT_EQ(record.name[0], '\0');
        EXPECT_EQ(record.year, today.year());
        EXPECT_EQ(record.day, today.day());
        EXPECT_EQ(record.month, today.month());
        for (int column = 0; column < results_columns; ++column) {
            EXPECT_EQ(record.hits[column], 0);
            EXPECT_EQ(record.misses[column], 0);
        }
    }
    // No player at all, unlike a new GameState, which starts with player 1 of 1.
    EXPECT_EQ(game_state.player_count, 0);
    EXPECT_EQ(game_state.current_player, 0);
    EXPECT_EQ(game_state.results_saved, 1);
    EXPECT_EQ(game_state.results_file_valid, 0);
    // The points are another record's business.
    EXPECT_EQ(player_points[1].points, 9);
}

TEST_F(PlayerRecords, ZeroingOnePlayerKeepsNameDateAndPointsAndMarksUnsaved)
{
    fill_a_game();
    // fill_a_game leaves the flag at 0, so it is raised first; otherwise the 0 expected below
    // would prove nothing.
    game_state.results_saved = 1;
    // The index counts from 0: this is the second player, whose points are in player_points[2].
    zero_player_counters(1);
    EXPECT_STREQ(player_results[1].name, "Nombre");
    EXPECT_EQ(player_results[1].year, 1999);
    EXPECT_EQ(player_results[1].day, 2);
    EXPECT_EQ(player_results[1].month, 3);
    for (int column = 0; column < results_columns; ++column) {
        EXPECT_EQ(player_results[1].hits[column], 0);
        EXPECT_EQ(player_results[1].misses[column], 0);
        EXPECT_EQ(player_results[0].hits[column], 5);
    }
    EXPECT_EQ(player_points[2].points, 9);
    EXPECT_EQ(game_state.results_saved, 0);

    // Already zero, still unsaved.
    game_state.results_saved = 1;
    zero_player_counters(1);
    EXPECT_EQ(game_state.results_saved, 0);
}

TEST_F(PlayerRecords, ResettingPointsLeavesOnlyTheGroupNamed)
{
    fill_a_game();
    reset_points();
    EXPECT_STREQ(player_points[0].name, "Grupo sin nombre");
    // Runs up to max_players itself, because entry 0 belongs to the group and the players follow
    // from entry 1.
    for (int entry = 0; entry <= max_players; ++entry) {
        EXPECT_EQ(player_points[entry].points, 0) << entry;
        if (entry > 0) {
            EXPECT_EQ(player_points[entry].name[0], '\0') << entry;
        }
    }
}

} // namespace
