// Any bytes as a results file: the check and the read the game does when it
// opens one, the check before an append, and the players written back as a
// save writes them.
#include "platform/code_page.h"
#include "records/results_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

bool counters_in_range(const ResultsRecord &record)
{
    const auto in_range = [](std::int32_t counter) { return counter >= 0 && counter <= 32700; };
    return std::all_of(std::begin(record.hits), std::end(record.hits), in_range) &&
           std::all_of(std::begin(record.misses), std::end(record.misses), in_range);
}

bool same_record(const ResultsRecord &a, const ResultsRecord &b)
{
    return results_record_to_bytes(a) == results_record_to_bytes(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const AppendCheck append = check_append(bytes, 5);
    if (!has_results_signature(bytes)) {
        FUZZ_CHECK(append == AppendCheck::not_results);
        return 0;
    }
    const std::vector<ResultsRecord> players = results_file_records(bytes);
    // A file shorter than its header, but holding the signature, has no players.
    const std::size_t whole_records = size / results_record_size;
    FUZZ_CHECK(players.size() == (whole_records > 0 ? whole_records - 1 : 0));
    for (const ResultsRecord &player : players) {
        FUZZ_CHECK(strnlen(player.name, sizeof player.name) < sizeof player.name);
        FUZZ_CHECK(counters_in_range(player));
        FUZZ_CHECK(player.day <= 31 && player.month <= 12);
        // What the list of names and the points table take of it.
        (void)platform::window_field_to_text(player.name);
        PlayerScore score;
        copy_name(score.name, player.name);
        FUZZ_CHECK(std::strlen(score.name) < sizeof score.name);
    }

    // The players a game keeps, saved and read again, are the same players.
    const std::size_t kept = std::min<std::size_t>(players.size(), max_players);
    ResultsRecord header;
    copy_name(header.name, results_signature);
    const QByteArray saved = results_file_bytes(header, {players.data(), kept});
    FUZZ_CHECK(saved.size() == qsizetype((kept + 1) * results_record_size));
    FUZZ_CHECK(check_append(saved, 0) == AppendCheck::fits);
    const std::vector<ResultsRecord> again = results_file_records(saved);
    FUZZ_CHECK(again.size() == kept);
    for (std::size_t k = 0; k < kept; ++k) {
        FUZZ_CHECK(same_record(again[k], players[k]));
    }
    return 0;
}
