#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The game-wide state, the players' records and the services every window
// and board of the game calls.

// The board on show; it also chooses the results column a hit or miss counts in.
enum ExerciseKind : std::int32_t {
    kind_none = 0,
    kind_one_column = 1,
    kind_one_column_borrow = 2,
    kind_two_columns = 3,
    kind_three_columns = 33,
    kind_two_columns_borrow = 4,
    kind_three_columns_borrow = 44,
    kind_four_columns_borrow = 5,
    kind_mental = 6,
};

// Index into a results record's hit and miss counters.
enum ResultsColumn : std::int32_t {
    col_sums = 0,       // sums without carrying: never counted by this game
    col_sums_carry = 1, // sums with carrying: never counted by this game
    col_no_borrow = 2,
    col_borrow = 3,
    col_mental = 4,
};

enum TurnChange : std::int32_t { turn_manual = 0, turn_auto = 1 };
enum BorrowMethod : std::int32_t { borrow_add_to_subtrahend = 1, borrow_take_from_minuend = 2 };
enum BorrowMarking : std::int32_t { mark_never = 0, mark_auto = 1, mark_manual = 2 };

constexpr std::int32_t max_players = 50;
constexpr std::int32_t counter_limit = 32700;
constexpr std::int32_t hits_per_reward = 5;
constexpr std::int32_t reward_points = 20;
constexpr int hand_cursor = 30;
constexpr int results_columns = 5;

struct GameState {
    std::int32_t music_available = 0;
    std::int32_t player_count = 1;
    std::int32_t current_player = 1;
    std::int32_t turn_change = turn_auto;
    std::int32_t borrow_marking = mark_manual;
    std::int32_t borrow_method = borrow_add_to_subtrahend;
    std::int32_t exercise_seconds = 0;
    std::int32_t clock_running = 0;
    std::int32_t current_kind = kind_none;
    std::int32_t close_allowed = 0;
    std::int32_t results_saved = 1;
    std::int32_t results_file_valid = 0;
    char message_caption[7] = "Dadaza";
};

// One player's results; names in the window code page, NUL-terminated.
struct ResultsRecord {
    char name[26] = {};
    std::int32_t year = 0;
    std::uint8_t day = 0;
    std::uint8_t month = 0;
    std::int32_t hits[results_columns] = {};
    std::int32_t misses[results_columns] = {};
};

// A name with its points; also the record of the score-table file.
struct PlayerScore {
    char name[20] = {};
    std::int32_t points = 0;
};

constexpr std::size_t results_record_size = 72;
constexpr std::size_t player_score_size = 24;
using ResultsRecordBytes = std::array<std::uint8_t, results_record_size>;
using PlayerScoreBytes = std::array<std::uint8_t, player_score_size>;

// The records' byte layouts, packed and little-endian, field by field.
ResultsRecordBytes results_record_to_bytes(const ResultsRecord &record);
ResultsRecord results_record_from_bytes(std::span<const std::uint8_t, results_record_size> bytes);
PlayerScoreBytes player_score_to_bytes(const PlayerScore &score);
PlayerScore player_score_from_bytes(std::span<const std::uint8_t, player_score_size> bytes);

extern GameState game_state;
extern ResultsRecord player_results[max_players];
// Entry 0 is the group of all players; entries 1 to 50 the players by number.
extern PlayerScore player_points[max_players + 1];
// Correct exercises since the last reward.
extern std::int32_t hits_since_reward;
// Where the program started: Linux has no drives, so the drive stays 0.
extern std::int32_t start_drive;
extern QString start_directory;

// Copies a NUL-terminated name into a fixed name field, cut to fit with its
// terminator (a 25-character results name becomes 19 characters in the points).
void copy_name(char *field, std::size_t size, const char *name);
template <std::size_t N> void copy_name(char (&field)[N], const char *name)
{
    copy_name(field, N, name);
}

// Today's local date into a record's date fields.
void date_record_today(ResultsRecord &record);

// Empties every results record (dated today), clears the results window's
// file label and leaves the game without players until its caller sets them.
void reset_results();
// Zeroes one player's counters (0-based index) and marks the results unsaved.
void zero_player_counters(int index);
// Every player's points to 0; only the group keeps a name.
void reset_points();

// The three sounds, held in memory for the whole run.
namespace platform {
struct WaveImage;
}
extern platform::WaveImage hit_wave;
extern platform::WaveImage miss_wave;
extern platform::WaveImage key_wave;
void load_game_sounds();

// A busy wait: no input is handled and nothing is painted meanwhile.
void wait_ms(std::uint32_t ms);
// 0 shows the hourglass; any other value puts the previous cursor back.
void set_wait_cursor(int restore);
// The file's name and extension, without its folders.
QString file_name_with_ext(const QString &path);
// 1 when the file can be opened for reading, else 0.
int file_exists(const QString &path);
// Non-zero plays the reward music on from where it stopped, 0 stops it.
void reward_music(int on);
// A completed correct exercise: the hit sound and the animation, every fifth
// time the reward dialog instead of the animation.
void hit_feedback();
void miss_sound();
void key_sound();
// The current player's points in the main window, red below 0.
void show_points();
// A right or wrong digit or answer of the current player on the board on show.
void record_hit();
void record_miss();
// The current player's name, points and totals in the main window.
void show_current_player();
// A game without players gets the one player "Sin nombre".
void give_the_nameless_player();
// The turn buttons work only when the game has more than one player.
void enable_turn_buttons();
// Every board's own hit and miss counters to 0.
void reset_all_board_counters();

// The board window of a kind; nullptr for a kind without a board.
namespace platform {
class Form;
}
platform::Form *board_of_kind(std::int32_t kind);
// Closes the board on show (hidden, not destroyed); no board and no clock after.
void close_current_board();
// Shows the board of a kind modelessly, restored and active; its showing
// starts a new exercise.
void show_board(std::int32_t kind);

// The results column a hit or miss on a board counts in; -1 for none.
int results_column_of(std::int32_t kind);

// The digit texts of the worksheets with borrowing.

// The characters of `text` with `separator` between each two of them and
// nothing around them: "4521" with " " gives "4 5 2 1".
std::string spaced_chars(const std::string &text, const std::string &separator);

// Rearranges the digits of a minuend and of its subtrahend, zero-padded to
// the minuend's length, so that the minuend's digit is below the
// subtrahend's in the units (two to four digits) and in the tens too (four
// digits): those columns then need a borrow. Digits that stand the wrong way
// change places; equal ones are parted, the minuend's lowered or, from 0,
// the subtrahend's raised. Other lengths, and texts of unequal length, are
// left as they are.
void force_borrow_digits(std::string &minuend, std::string &subtrahend);
