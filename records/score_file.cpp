#include "records/score_file.h"

#include "platform/code_page.h"
#include "platform/whole_file.h"

#include <algorithm>
#include <cstring>
#include <span>

TopTenEntry top_ten[top_ten_places + 1];
PlayerScore score_file_records[top_ten_places];
QString score_directory;

namespace {

constexpr qsizetype record_size = qsizetype(player_score_size);

PlayerScore player_score_from_file_bytes(const char *bytes)
{
    PlayerScore score = player_score_from_bytes(std::span<const std::uint8_t, player_score_size>(
        reinterpret_cast<const std::uint8_t *>(bytes), player_score_size));
    char oem_name[sizeof score.name];
    std::memcpy(oem_name, score.name, sizeof oem_name);
    // A name that fills its field without a NUL is cut to 19 characters.
    platform::oem_field_to_window(oem_name, score.name, sizeof score.name);
    return score;
}

} // namespace

QByteArray top_ten_file_bytes()
{
    QByteArray bytes;
    bytes.reserve(score_file_size);
    for (int place = 0; place < top_ten_places; ++place) {
        // The table in memory keeps the window code page.
        PlayerScore copy = top_ten[place].score;
        platform::window_field_to_oem(top_ten[place].score.name, copy.name, sizeof copy.name);
        const PlayerScoreBytes record = player_score_to_bytes(copy);
        bytes.append(reinterpret_cast<const char *>(record.data()), record_size);
    }
    return bytes;
}

std::array<PlayerScore, top_ten_places> score_records_from_file_bytes(const QByteArray &bytes)
{
    std::array<PlayerScore, top_ten_places> records{};
    // A longer file gives its first ten records; a piece of a record at the
    // end of a shorter one is ignored.
    const qsizetype whole_records = std::min<qsizetype>(bytes.size() / record_size, top_ten_places);
    for (qsizetype k = 0; k < whole_records; ++k) {
        records[static_cast<std::size_t>(k)] =
            player_score_from_file_bytes(bytes.constData() + k * record_size);
    }
    return records;
}

void load_score_file(const QString &file_name)
{
    const std::optional<QByteArray> bytes =
        platform::read_file(score_directory + file_name, score_file_size);
    const auto records =
        bytes ? score_records_from_file_bytes(*bytes) : std::array<PlayerScore, top_ten_places>{};
    std::copy(records.begin(), records.end(), score_file_records);
}

std::int32_t insert_top_ten(PlayerScore candidate)
{
    top_ten[top_ten_places] = {candidate, 0};
    for (int place = 0; place < top_ten_places; ++place) {
        if (top_ten[place].score.points < candidate.points) {
            // The last entry drops out; the others move down whole.
            std::move_backward(top_ten + place, top_ten + top_ten_places - 1,
                               top_ten + top_ten_places);
            top_ten[place] = {candidate, 1};
            return place;
        }
    }
    return -1;
}
