#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// Data files read and written whole, as raw bytes.

// Only a regular file is ever read: a named pipe, a device or a socket reads
// as a file that cannot be read, at once, instead of waiting for a writer.

// The first `limit` bytes of a file (all of it when `limit` is negative; fewer
// when the file is shorter); nothing when it cannot be opened or read.
std::optional<QByteArray> read_file(const QString &path, qint64 limit = -1);
// Whether `path` is a regular file that opens for reading.
bool is_readable_file(const QString &path);

enum class FileWrite { written, not_created, failed };

// Writes a file whole or not at all: the bytes go into a new file beside it,
// which takes its place only once every byte is on the disk (every write's
// count and the sync to the disk checked); the folder is synced after. Until
// then, and after any failure (a full disk, a file-size limit), a file of
// that name stays as it was, byte for byte, and nothing is left beside it.
// `not_created`: the file cannot be made, or may not be written.
//
// Where no new file can be made beside it (a folder the user may not write
// into) or the new file would not belong to the old one's owner and group,
// the file itself is opened, emptied and written: every step checked, but a
// failure part way leaves what was written.
FileWrite write_file(const QString &path, const QByteArray &bytes);
// The same as write_file(path, existing + added) for a file that held
// `existing` when it was read; where it is written in place, only `added` is
// written, after the bytes it holds, so a failure costs none of them.
FileWrite append_file(const QString &path, const QByteArray &existing, const QByteArray &added);

// The name of the new file while it takes the old one's place. A game killed
// at that moment leaves it beside the file (the file itself is whole); the
// next write of the file removes it.
QString new_file_beside(const QString &path);

// Test hooks: faults of the disk. While set, reading a byte at or past
// `offset` of any file fails, or a write fails once `offset` bytes of the new
// file are written (of the bytes added, where an append writes in place).
namespace file_faults {
void fail_reads_from(qint64 offset);
void fail_writes_from(qint64 offset);
// Where a write can be stopped: once `offset` bytes of the new file are
// written (0 to its length), once they are all on the disk, once the new
// file stands beside the old one under new_file_beside(), once it has taken
// the old one's place, and once the folder is synced. A file written in
// place holds the new bytes from `synced` on, and syncs its folder only when
// it was created.
struct WriteStop {
    enum class Stage { bytes_written, synced, beside, in_place, folder_synced };
    Stage stage = Stage::bytes_written;
    qint64 offset = 0;
};
// While set, every write calls `at_stop` there (a test kills the process in
// it), and goes on when it returns.
void stop_writes_at(WriteStop stop, std::function<void()> at_stop);
// The next `count` syncs to the disk, of files and of folders, are each
// interrupted once by a signal before they run.
void interrupt_syncs(int count);
// As on a file system that makes no file without a name: the new file is
// made under new_file_beside() from its first byte.
void without_unnamed_files();
// No more faults.
void clear();
} // namespace file_faults

} // namespace platform
