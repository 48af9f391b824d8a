#include "platform/whole_file.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace platform {

namespace {

struct FaultState {
    qint64 read_fault_at = -1;
    qint64 write_fault_at = -1;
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

bool write_bytes(QSaveFile &file, const QByteArray &bytes)
{
    const qint64 fault_at = fault_state().write_fault_at;
    if (fault_at >= 0 && bytes.size() > fault_at) {
        // The bytes before the fault reach the disk, as a failing disk leaves them.
        file.write(bytes.constData(), fault_at);
        return false;
    }
    return file.write(bytes) == bytes.size();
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
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        return FileWrite::not_created;
    }
    if (!write_bytes(file, bytes)) {
        file.cancelWriting(); // the new file is dropped, the old one kept
        return FileWrite::failed;
    }
    return file.commit() ? FileWrite::written : FileWrite::failed;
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

void clear()
{
    fault_state() = FaultState{};
}

} // namespace file_faults

} // namespace platform
