// The results file's format: records to bytes and back, and the checks of a
// file's bytes. No window and no message: the fuzzing harnesses build it alone.
#include "records/results_file.h"

#include "platform/code_page.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype record_size = static_cast<qsizetype>(results_record_size);

std::int32_t counter_from_file(std::int32_t counter)
{
    return std::clamp(counter, 0, counter_limit);
}

} // namespace

void ResultsFile::open(QByteArray bytes)
{
    bytes_ = std::move(bytes);
    next_ = std::min(record_size, bytes_.size());
    open_ = true;
}

bool ResultsFile::read_record(ResultsRecord &record)
{
    if (!open_ || bytes_.size() - next_ < record_size) {
        return false;
    }
    const auto *at = reinterpret_cast<const std::uint8_t *>(bytes_.constData() + next_);
    record = results_record_from_file_bytes(
        std::span<const std::uint8_t, results_record_size>(at, results_record_size));
    next_ += record_size;
    return true;
}

void ResultsFile::close()
{
    bytes_.clear();
    next_ = 0;
    open_ = false;
}

ResultsRecordBytes results_record_to_file_bytes(const ResultsRecord &record)
{
    ResultsRecord copy = record;
    platform::window_field_to_oem(record.name, copy.name, sizeof copy.name);
    return results_record_to_bytes(copy);
}

ResultsRecord
results_record_from_file_bytes(std::span<const std::uint8_t, results_record_size> bytes)
{
    ResultsRecord record = results_record_from_bytes(bytes);
    char oem_name[sizeof record.name];
    std::memcpy(oem_name, record.name, sizeof oem_name);
    // Kept to 25 characters and its NUL, though the file may fill all 26 bytes.
    platform::oem_field_to_window(oem_name, record.name, sizeof record.name);
    for (int column = 0; column < results_columns; ++column) {
        record.hits[column] = counter_from_file(record.hits[column]);
        record.misses[column] = counter_from_file(record.misses[column]);
    }
    if (record.day < 1 || record.day > 31) {
        record.day = 0;
    }
    if (record.month < 1 || record.month > 12) {
        record.month = 0;
    }
    return record;
}

bool has_results_signature(const QByteArray &file_bytes)
{
    // The signature with its NUL: a shorter file, an empty one included, is no results file.
    return file_bytes.size() >= qsizetype(sizeof results_signature) &&
           std::memcmp(file_bytes.constData(), results_signature, sizeof results_signature) == 0;
}

std::vector<ResultsRecord> results_file_records(const QByteArray &file_bytes)
{
    ResultsFile file;
    file.open(file_bytes);
    std::vector<ResultsRecord> records;
    ResultsRecord record;
    while (file.read_record(record)) {
        records.push_back(record);
    }
    return records;
}

QByteArray results_file_bytes(const ResultsRecord &header, std::span<const ResultsRecord> players)
{
    const ResultsRecordBytes header_bytes = results_record_to_bytes(header);
    QByteArray bytes(reinterpret_cast<const char *>(header_bytes.data()), record_size);
    for (const ResultsRecord &player : players) {
        const ResultsRecordBytes record = results_record_to_file_bytes(player);
        bytes.append(reinterpret_cast<const char *>(record.data()), record_size);
    }
    return bytes;
}

AppendCheck check_append(const QByteArray &file_bytes, int new_players)
{
    if (!has_results_signature(file_bytes)) {
        return AppendCheck::not_results;
    }
    // Records appended after a broken tail would be read out of step.
    if (file_bytes.size() % record_size != 0) {
        return AppendCheck::damaged;
    }
    const qsizetype players_in_file = file_bytes.size() / record_size - 1;
    return players_in_file + new_players > max_players ? AppendCheck::too_long : AppendCheck::fits;
}
