// Any bytes as the score file: the read the top ten does at every showing,
// a newcomer ranked in, and the table saved and read again.
#include "records/score_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The game reads no more than the ten records.
    const QByteArray bytes =
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))
            .left(score_file_size);
    const auto records = score_records_from_file_bytes(bytes);
    for (int place = 0; place < top_ten_places; ++place) {
        const PlayerScore &record = records[static_cast<std::size_t>(place)];
        FUZZ_CHECK(strnlen(record.name, sizeof record.name) < sizeof record.name);
        if (place >= bytes.size() / qsizetype(player_score_size)) {
            FUZZ_CHECK(record.name[0] == '\0' && record.points == 0);
        }
        top_ten[place] = {record, 0};
    }

    PlayerScore newcomer;
    copy_name(newcomer.name, "Ana");
    newcomer.points = records[0].points == INT32_MAX ? INT32_MAX : records[0].points + 1;
    const std::int32_t newcomer_place = insert_top_ten(newcomer);
    FUZZ_CHECK(newcomer_place >= -1 && newcomer_place < top_ten_places);

    const QByteArray saved = top_ten_file_bytes();
    FUZZ_CHECK(saved.size() == score_file_size);
    const auto again = score_records_from_file_bytes(saved);
    for (int k = 0; k < top_ten_places; ++k) {
        const PlayerScore &read = again[static_cast<std::size_t>(k)];
        FUZZ_CHECK(std::strcmp(read.name, top_ten[k].score.name) == 0);
        FUZZ_CHECK(read.points == top_ten[k].score.points);
    }
    return 0;
}
