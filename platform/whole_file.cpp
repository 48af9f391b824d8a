#include "platform/whole_file.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

#include <unistd.h>

namespace platform {

namespace {

struct FaultState {
    qint64 read_fault_at = -1;
    qint64 write_fault_at = -1;
    std::optional<file_faults::WriteStop> stop;
    std::function<void()> at_stop;
};

FaultState &fault_state()
{
    static FaultState state;
    return state;
}

std::optional<QByteArray> read_open_file(QFile &file, qint64 limit)
{
    const qint64 fault_at = fault_state().read_fault_at;
    const qint64 wanted = limit < 0 ? file.size() : std::min(limit, file.size());
    if (fault_at >= 0 && wanted > fault_at) {
        return std::nullopt;
    }
    QByteArray bytes = limit < 0 ? file.readAll() : file.read(limit);
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

void stop_at(file_faults::WriteStop::Stage stage, qint64 offset = 0)
{
    const FaultState &state = fault_state();
    if (state.stop && state.stop->stage == stage && state.stop->offset == offset) {
        state.at_stop();
    }
}

// Every count is checked: the file is unbuffered, so a short count is what
// the disk took, and the rest is tried until the disk refuses it.
bool write_bytes(QSaveFile &file, const char *bytes, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 count = file.write(bytes + done, size - done);
        if (count <= 0) {
            return false;
        }
        done += count;
    }
    return true;
}

bool write_all(QSaveFile &file, const QByteArray &bytes)
{
    const FaultState &state = fault_state();
    const qint64 size = bytes.size();
    const qint64 wanted = state.write_fault_at >= 0 ? std::min(size, state.write_fault_at) : size;
    // A test stopping the write part way gets exactly that many bytes written.
    const qint64 stop_offset =
        state.stop && state.stop->stage == file_faults::WriteStop::Stage::bytes_written
            ? std::clamp<qint64>(state.stop->offset, 0, wanted)
            : wanted;
    if (!write_bytes(file, bytes.constData(), stop_offset)) {
        return false;
    }
    stop_at(file_faults::WriteStop::Stage::bytes_written, stop_offset);
    if (!write_bytes(file, bytes.constData() + stop_offset, wanted - stop_offset)) {
        return false;
    }
    // A faulty disk takes the bytes before the fault and then fails.
    return wanted == size;
}

// The bytes reach the disk itself before the file takes the old one's place:
// some file systems report a full disk only here.
bool flush_to_disk(QSaveFile &file)
{
    return file.flush() && file.error() == QFileDevice::NoError && ::fsync(file.handle()) == 0;
}

} // namespace

std::optional<QByteArray> read_file(const QString &path, qint64 limit)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return read_open_file(file, limit);
}

FileWrite write_file(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty()) {
        return FileWrite::not_created;
    }
    QSaveFile file(path);
    // Buffered, a write reports success for bytes that may never reach the
    // disk, and the commit puts the file in place all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return FileWrite::not_created;
    }
    if (!write_all(file, bytes) || !flush_to_disk(file)) {
        file.cancelWriting(); // the new file is dropped, the old one kept
        return FileWrite::failed;
    }
    stop_at(file_faults::WriteStop::Stage::synced);
    if (!file.commit()) {
        return FileWrite::failed;
    }
    stop_at(file_faults::WriteStop::Stage::in_place);
    return FileWrite::written;
}

namespace file_faults {

void fail_reads_from(qint64 offset)
{
    fault_state().read_fault_at = offset;
}

void fail_writes_from(qint64 offset)
{
    fault_state().write_fault_at = offset;
}

void stop_writes_at(WriteStop stop, std::function<void()> at_stop)
{
    fault_state().stop = stop;
    fault_state().at_stop = std::move(at_stop);
}

void clear()
{
    fault_state() = FaultState{};
}

} // namespace file_faults

} // namespace platform
