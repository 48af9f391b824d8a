#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct FaultState {
    qint64 read_fault_at = -1;
    qint64 write_fault_at = -1;
    std::optional<file_faults::WriteStop> stop;
    std::function<void()> at_stop;
    int syncs_to_interrupt = 0;
    bool without_unnamed_files = false;
};

FaultState &fault_state()
{
    static FaultState state;
    return state;
}

using Stage = file_faults::WriteStop::Stage;

void stop_at(Stage stage, qint64 offset = 0)
{
    const FaultState &state = fault_state();
    if (state.stop && state.stop->stage == stage && state.stop->offset == offset) {
        state.at_stop();
    }
}

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { close(); }
    Descriptor(Descriptor &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        close();
        fd_ = std::exchange(other.fd_, -1);
        return *this;
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // True when the file closed without an error.
    bool close() { return fd_ < 0 || ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

bool is_regular(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Opening a pipe waits for a writer, and opening a device may do anything: only
// a regular file is opened at all, and without waiting, should it have been
// swapped for something else in between.
Descriptor open_for_reading(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (path.isEmpty() || ::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return Descriptor();
    }
    Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file && !is_regular(file.get())) {
        return Descriptor();
    }
    return file;
}

std::optional<QByteArray> read_open_file(int fd, qint64 limit)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return std::nullopt;
    }
    const qint64 size = status.st_size;
    const qint64 fault_at = fault_state().read_fault_at;
    const qint64 wanted = limit < 0 ? size : std::min(limit, size);
    if (fault_at >= 0 && wanted > fault_at) {
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(wanted);
    char buffer[65536];
    // To the end, which a file that grows meanwhile has moved on.
    while (limit < 0 || bytes.size() < limit) {
        const qint64 room = limit < 0 ? qint64(sizeof buffer)
                                      : std::min<qint64>(sizeof buffer, limit - bytes.size());
        const ssize_t count = ::read(fd, buffer, static_cast<std::size_t>(room));
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        bytes.append(buffer, count);
    }
    return bytes;
}

// A sync interrupted by a signal has not failed: it is tried again.
bool sync_to_disk(int fd)
{
    for (;;) {
        FaultState &state = fault_state();
        int result = 0;
        if (state.syncs_to_interrupt > 0) {
            --state.syncs_to_interrupt;
            errno = EINTR;
            result = -1;
        } else {
            result = ::fsync(fd);
        }
        if (result == 0) {
            return true;
        }
        if (errno != EINTR) {
            return false;
        }
    }
}

// The folder's own record of the new name reaches the disk too, or a power
// cut just after the save could bring the old file back.
void sync_folder(const QByteArray &folder)
{
    const Descriptor handle(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // By now the new file is in place: were a failure here reported, the
    // player would append the same players a second time.
    if (handle) {
        sync_to_disk(handle.get());
    }
}

// Every count is checked: a short count is what the disk took, and the rest
// is tried until the disk refuses it.
bool write_bytes(int fd, const char *bytes, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t count = ::write(fd, bytes + done, static_cast<std::size_t>(size - done));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += count;
    }
    return true;
}

bool write_all(int fd, const QByteArray &bytes)
{
    const FaultState &state = fault_state();
    const qint64 size = bytes.size();
    const qint64 wanted = state.write_fault_at >= 0 ? std::min(size, state.write_fault_at) : size;
    // A test stopping the write part way gets exactly that many bytes written.
    const qint64 stop_offset = state.stop && state.stop->stage == Stage::bytes_written
                                   ? std::clamp<qint64>(state.stop->offset, 0, wanted)
                                   : wanted;
    if (!write_bytes(fd, bytes.constData(), stop_offset)) {
        return false;
    }
    stop_at(Stage::bytes_written, stop_offset);
    if (!write_bytes(fd, bytes.constData() + stop_offset, wanted - stop_offset)) {
        return false;
    }
    // A faulty disk takes the bytes before the fault and then fails.
    return wanted == size;
}

const char new_file_suffix[] = ".grabando";

// The file a write replaces: a link's own file, so that the link stays.
struct Target {
    QByteArray path;
    QByteArray folder;
    QByteArray beside; // the new file's name while it takes the old one's place
    std::optional<struct stat> existing;
};

Target target_of(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    const QString resolved = info.isSymLink() ? path : info.filePath();
    Target target;
    target.path = QFile::encodeName(resolved);
    target.folder = QFile::encodeName(QFileInfo(resolved).path());
    target.beside = QFile::encodeName(new_file_beside(resolved));
    struct stat status {};
    if (::stat(target.path.constData(), &status) == 0) {
        target.existing = status;
    }
    return target;
}

// The new file beside the old one: without a name until it is whole, where
// the file system can, so that a failure or a kill while it is written
// leaves nothing.
struct NewFile {
    Descriptor file;
    bool named = false;
};

std::optional<NewFile> make_new_file(const Target &target)
{
    if (!fault_state().without_unnamed_files) {
        Descriptor file(::open(target.folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (file) {
            return NewFile{std::move(file), false};
        }
        // Only a kernel or a file system without unnamed files goes on to a named one.
        if (errno != EOPNOTSUPP && errno != EISDIR) {
            return std::nullopt;
        }
    }
    Descriptor file(::open(target.beside.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file) {
        return std::nullopt;
    }
    return NewFile{std::move(file), true};
}

void drop(NewFile &file, const Target &target)
{
    file.file.close();
    if (file.named) {
        ::unlink(target.beside.constData());
    }
}

// Gives the unnamed file its name beside the old one.
bool link_beside(const NewFile &file, const Target &target)
{
    const QByteArray own = "/proc/self/fd/" + QByteArray::number(file.file.get());
    if (::linkat(AT_FDCWD, own.constData(), AT_FDCWD, target.beside.constData(),
                 AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    // Without /proc, only a user allowed to link any open file can.
    return errno == ENOENT &&
           ::linkat(file.file.get(), "", AT_FDCWD, target.beside.constData(), AT_EMPTY_PATH) == 0;
}

FileWrite replace_by_rename(NewFile &file, const Target &target, const QByteArray &bytes)
{
    if (target.existing) {
        // The old file's permissions go on; a failure leaves the user's own.
        ::fchmod(file.file.get(), target.existing->st_mode & 0777);
    }
    if (!write_all(file.file.get(), bytes) || !sync_to_disk(file.file.get())) {
        drop(file, target); // the new file is dropped, the old one kept
        return FileWrite::failed;
    }
    stop_at(Stage::synced);
    if (!file.named && !link_beside(file, target)) {
        drop(file, target);
        return FileWrite::failed;
    }
    file.named = true;
    stop_at(Stage::beside);
    if (!file.file.close() || ::rename(target.beside.constData(), target.path.constData()) != 0) {
        drop(file, target);
        return FileWrite::failed;
    }
    stop_at(Stage::in_place);
    sync_folder(target.folder);
    stop_at(Stage::folder_synced);
    return FileWrite::written;
}

// The file itself, emptied, or kept up to `kept` bytes, and written.
FileWrite write_in_place(const Target &target, const QByteArray &bytes, qint64 kept)
{
    bool created = false;
    Descriptor file(::open(target.path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file && errno == ENOENT && kept == 0) {
        file = Descriptor(::open(target.path.constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
        created = static_cast<bool>(file);
    }
    if (!file || !is_regular(file.get())) {
        return FileWrite::not_created;
    }
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    if (kept == 0 && ::ftruncate(file.get(), 0) != 0) {
        return FileWrite::not_created;
    }
    struct stat status {};
    // A file changed since it was read is not added to.
    if (kept > 0 && (::fstat(file.get(), &status) != 0 || status.st_size != kept ||
                     ::lseek(file.get(), kept, SEEK_SET) != kept)) {
        return FileWrite::failed;
    }
    if (!write_all(file.get(), bytes.mid(kept)) || !sync_to_disk(file.get())) {
        return FileWrite::failed;
    }
    stop_at(Stage::synced);
    stop_at(Stage::in_place);
    if (!file.close()) {
        return FileWrite::failed;
    }
    if (created) {
        sync_folder(target.folder);
        stop_at(Stage::folder_synced);
    }
    return FileWrite::written;
}

// A folder the user may not write into, or a file system mounted read-only.
bool no_new_file_allowed(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

bool same_owner(const NewFile &file, const struct stat &old_file)
{
    struct stat status {};
    return ::fstat(file.file.get(), &status) == 0 && status.st_uid == old_file.st_uid &&
           status.st_gid == old_file.st_gid;
}

FileWrite save(const QString &path, const QByteArray &bytes, qint64 kept)
{
    if (path.isEmpty()) {
        return FileWrite::not_created;
    }
    const Target target = target_of(path);
    if (target.existing &&
        (S_ISDIR(target.existing->st_mode) ||
         ::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0)) {
        return FileWrite::not_created; // a folder, or a file the user may not change
    }
    // Left by a write killed before it ended: the file itself is whole.
    ::unlink(target.beside.constData());
    std::optional<NewFile> file = make_new_file(target);
    if (!file) {
        if (no_new_file_allowed(errno)) {
            return write_in_place(target, bytes, kept);
        }
        // A file that may be written, on a full disk: it is the writing that failed.
        return target.existing ? FileWrite::failed : FileWrite::not_created;
    }
    // Whoever else shares the file must keep it as theirs.
    if (target.existing && !same_owner(*file, *target.existing)) {
        drop(*file, target);
        return write_in_place(target, bytes, kept);
    }
    return replace_by_rename(*file, target, bytes);
}

} // namespace

std::optional<QByteArray> read_file(const QString &path, qint64 limit)
{
    const Descriptor file = open_for_reading(path);
    if (!file) {
        return std::nullopt;
    }
    return read_open_file(file.get(), limit);
}

bool is_readable_file(const QString &path)
{
    return static_cast<bool>(open_for_reading(path));
}

FileWrite write_file(const QString &path, const QByteArray &bytes)
{
    return save(path, bytes, 0);
}

FileWrite append_file(const QString &path, const QByteArray &existing, const QByteArray &added)
{
    return save(path, existing + added, existing.size());
}

QString new_file_beside(const QString &path)
{
    return path + QLatin1String(new_file_suffix);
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

void interrupt_syncs(int count)
{
    fault_state().syncs_to_interrupt = count;
}

void without_unnamed_files()
{
    fault_state().without_unnamed_files = true;
}

void clear()
{
    fault_state() = FaultState{};
}

} // namespace file_faults

} // namespace platform
