// The byte layouts of the players' records, apart from the rest of the
// game's services so that the file formats build without any window.
#include "shell/game_services.h"

#include <cstring>

namespace {

// Stores the lowest byte first whatever the machine's own order, so 258 goes out as 2, 1, 0, 0.
// The shifts work on the unsigned copy, where a negative value is plain bits: -1 gives four bytes
// of 255.
void put_int32(std::uint8_t *out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

std::int32_t get_int32(const std::uint8_t *in)
{
    // Collected unsigned, because a byte of 128 or more shifted into the top eight bits would not
    // fit a signed int.
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

// Offsets of the results record's fields.
constexpr std::size_t name_at = 0;
// The year does not start on a multiple of four, so it is read and written byte by byte instead of
// through an int pointer.
constexpr std::size_t year_at = 26;
constexpr std::size_t day_at = 30;
constexpr std::size_t month_at = 31;
// The hits have bytes 32 to 51, room for five columns of four bytes; a sixth would run into the
// first miss.
constexpr std::size_t hits_at = 32;
constexpr std::size_t misses_at = 52;
// Belongs to the player's score, whose points start at byte 20.
constexpr std::size_t points_at = 20;

} // namespace

ResultsRecordBytes results_record_to_bytes(const ResultsRecord &record)
{
    // Zeroed first, so a byte that no field covers goes out as 0.
    ResultsRecordBytes bytes{};
    std::memcpy(bytes.data() + name_at, record.name, sizeof record.name);
    put_int32(bytes.data() + year_at, record.year);
    bytes[day_at] = record.day;
    bytes[month_at] = record.month;
    for (int column = 0; column < results_columns; ++column) {
        put_int32(bytes.data() + hits_at + 4 * column, record.hits[column]);
        put_int32(bytes.data() + misses_at + 4 * column, record.misses[column]);
    }
    return bytes;
}

ResultsRecord results_record_from_bytes(std::span<const std::uint8_t, results_record_size> bytes)
{
    ResultsRecord record;
    std::memcpy(record.name, bytes.data() + name_at, sizeof record.name);
    record.year = get_int32(bytes.data() + year_at);
    record.day = bytes[day_at];
    record.month = bytes[month_at];
    for (int column = 0; column < results_columns; ++column) {
        record.hits[column] = get_int32(bytes.data() + hits_at + 4 * column);
        record.misses[column] = get_int32(bytes.data() + misses_at + 4 * column);
    }
    return record;
}

PlayerScoreBytes player_score_to_bytes(const PlayerScore &score)
{
    PlayerScoreBytes bytes{};
    std::memcpy(bytes.data(), score.name, sizeof score.name);
    put_int32(bytes.data() + points_at, score.points);
    return bytes;
}

PlayerScore player_score_from_bytes(std::span<const std::uint8_t, player_score_size> bytes)
{
    PlayerScore score;
    std::memcpy(score.name, bytes.data(), sizeof score.name);
    score.points = get_int32(bytes.data() + points_at);
    return score;
}

void copy_name(char *field, std::size_t size, const char *name)
{
    if (size == 0) {
        return;
    }
    // Reads at most size - 1 characters, which leaves room for a closing zero: with size 4,
    // "Marta" becomes "Mar" and a zero.
    const std::size_t length = strnlen(name, size - 1);
    std::memcpy(field, name, length);
    // Clears the whole rest of the field, so nothing of a longer earlier name stays behind in it.
    std::memset(field + length, 0, size - length);
}
