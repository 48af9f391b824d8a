#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// Data files read and written whole, as raw bytes.

// The first `limit` bytes of a file (all of it when `limit` is negative; fewer
// when the file is shorter); nothing when it cannot be opened or read.
std::optional<QByteArray> read_file(const QString &path, qint64 limit = -1);

enum class FileWrite { written, not_created, failed };

// Writes a file whole or not at all: the bytes go into a new file beside it,
// which takes its place only once every byte is on the disk (every write's
// count, the flush and the sync to the disk checked). Until then, and after
// any failure (a full disk, a file-size limit), a file of that name stays as
// it was, byte for byte, and nothing is left beside it.
FileWrite write_file(const QString &path, const QByteArray &bytes);

// Test hooks: faults of the disk. While set, reading a byte at or past
// `offset` of any file fails, or a write fails once `offset` bytes of the new
// file are written.
namespace file_faults {
void fail_reads_from(qint64 offset);
void fail_writes_from(qint64 offset);
// Where a write can be stopped: once `offset` bytes of the new file are
// written (0 to its length), once they are all on the disk, or once the new
// file has taken the old one's place.
struct WriteStop {
    enum class Stage { bytes_written, synced, in_place };
    Stage stage = Stage::bytes_written;
    qint64 offset = 0;
};
// While set, every write calls `at_stop` there (a test kills the process in
// it), and goes on when it returns.
void stop_writes_at(WriteStop stop, std::function<void()> at_stop);
// No more faults.
void clear();
} // namespace file_faults

} // namespace platform
