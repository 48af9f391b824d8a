/*
 * Stages real failures for tests: a tiny tmpfs filled to its last byte, the current test rerun as
 * a child process, and forked copies that are killed or switched to another account. The rerun
 * gets its case and values through environment variables and answers with prefixed lines in its
 * output, while forked copies answer over a pipe. Both fork runners share one helper and reap
 * their copy before returning. Their own exits in a copy use `_exit` with distinct codes, which
 * skips exit handlers and lets the parent tell what happened.
 */
#include "tests/support/failing_disk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <iostream>
#include <poll.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace test_support {

namespace {

const char child_case_variable[] = "DADAZA_TEST_CHILD_CASE";
const QString child_value_prefix = QStringLiteral("DADAZA_TEST_CHILD_VALUE_");
const QString report_prefix = QStringLiteral("dadaza-child-report ");

// Reads errno, so call it before another call can overwrite the failure's code.
QString system_error()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes into a new file until the disk refuses; true when it refused. A
// disk that takes a whole MiB is not the small one.
bool write_until_refused(const QString &path, int chunk)
{
    // O_EXCL turns a name already there into a plain false, not a refusal. ENOSPC can come as
    // early as here, when no inode is left for the new file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        return errno == ENOSPC;
    }
    const std::vector<char> bytes(static_cast<std::size_t>(chunk), 'r');
    bool refused = false;
    // A chunk of 4096 reaches the MiB after 256 full writes. A short write counts only the bytes
    // taken, and the next round then meets the error.
    for (long total = 0; total < 1024 * 1024;) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            refused = errno == ENOSPC;
            break;
        }
        total += written;
    }
    ::close(fd);
    return refused;
}

// The copy's end of the pipe to its parent, while it runs.
int to_parent = -1;

} // namespace

SmallTmpfs::SmallTmpfs(const QString &folder, int files) : folder_(folder)
{
    // With `files` 3 this gives "size=64k,mode=0755,nr_inodes=3"; with 0 the inode limit stays the
    // kernel's default.
    const QByteArray options =
        "size=64k,mode=0755" + (files > 0 ? ",nr_inodes=" + QByteArray::number(files) : "");
    if (::geteuid() != 0) {
        skip_reason_ =
            QStringLiteral("not root: a full disk is a 64 KiB tmpfs, which only root can mount");
        return;
    }
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs",
                MS_NOSUID | MS_NODEV | MS_NOEXEC, options.constData()) != 0) {
        skip_reason_ = QStringLiteral("cannot mount a tmpfs on %1: %2").arg(folder, system_error());
    }
}

SmallTmpfs::~SmallTmpfs()
{
    // A plain unmount fails while a file in there is still open; the detaching one takes the
    // folder's cover off at once and lets the kernel finish later.
    if (mounted()) {
        const QByteArray path = QFile::encodeName(folder_);
        if (::umount2(path.constData(), 0) != 0) {
            ::umount2(path.constData(), MNT_DETACH);
        }
    }
}

bool SmallTmpfs::fill_up()
{
    // Good for one call per mount: a `prueba` left by an earlier call makes the exclusive open
    // fail and the answer false.
    const QString filler = folder_ + QStringLiteral("/relleno");
    if (!QDir().mkpath(filler)) {
        return false;
    }
    // Whole pages first, then byte by byte into whatever is left.
    write_until_refused(filler + QStringLiteral("/paginas"), 4096);
    write_until_refused(filler + QStringLiteral("/bytes"), 1);
    // The answer rests on this third file alone, whichever way the first two ended: true when
    // ENOSPC stops it, at its opening or at a write.
    return write_until_refused(filler + QStringLiteral("/prueba"), 1);
}

ChildRun run_test_in_child(const QString &child_case,
                           const std::vector<std::pair<QString, QString>> &values)
{
    // Call this from inside a running test: elsewhere there is no current test, and the filter
    // needs its names.
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // `child_case` must not be empty, or the child would take itself for the parent.
    environment.insert(QString::fromLatin1(child_case_variable), child_case);
    // The parent's report file is the parent's alone.
    environment.remove(QStringLiteral("GTEST_OUTPUT"));
    for (const auto &[key, value] : values) {
        environment.insert(child_value_prefix + key, value);
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    // One channel keeps errors and normal output in a single text for the failure message.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromLatin1(test->test_suite_name()),
                          QString::fromLatin1(test->name()))});

    ChildRun run;
    // False after a crash, a failed start or two minutes without an end; `exit_code` means
    // something only when this is true. A child still running is killed when `child` is destroyed.
    run.finished = child.waitForFinished(120'000) && child.exitStatus() == QProcess::NormalExit;
    run.exit_code = child.exitCode();
    run.output = QString::fromUtf8(child.readAll());
    // The line "dadaza-child-report size 3132" becomes ("size", "12"). An empty value still splits
    // into two parts and is kept, but a key with a blank makes three and is dropped.
    for (const QString &line : run.output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(report_prefix)) {
            continue;
        }
        const QStringList parts = line.mid(report_prefix.size()).split(QLatin1Char(' '));
        if (parts.size() == 2) {
            run.reports.emplace_back(parts[0],
                                     QString::fromUtf8(QByteArray::fromHex(parts[1].toLatin1())));
        }
    }
    return run;
}

// The same test body runs in parent and child, and this is how it tells which one it is in.
std::optional<QString> child_case()
{
    if (qEnvironmentVariableIsEmpty(child_case_variable)) {
        return std::nullopt;
    }
    return qEnvironmentVariable(child_case_variable);
}

QString child_value(const QString &key)
{
    return qEnvironmentVariable((child_value_prefix + key).toLatin1().constData());
}

// The key goes out as it is, so it must hold no blank or line feed. `std::endl` flushes, so the
// line survives a crash right after it.
void report_to_parent(const QString &key, const QString &value)
{
    // Hex keeps line feeds and blanks of the value out of the line's form.
    std::cout << report_prefix.toStdString() << key.toStdString() << ' '
              << value.toUtf8().toHex().toStdString() << std::endl;
}

namespace {

// A copy of the process with a pipe from it to the parent: in the copy `pid`
// is 0 and `write_end` open, in the parent `read_end`. No copy (pid -1) when
// the pipe or the fork failed, which `trouble` then says.
struct CopyWithPipe {
    pid_t pid = -1;
    int read_end = -1;
    int write_end = -1;
    QString trouble;
};

CopyWithPipe fork_with_pipe()
{
    CopyWithPipe copy;
    int ends[2];
    if (::pipe(ends) != 0) {
        copy.trouble = QStringLiteral("no pipe: ") + system_error();
        return copy;
    }
    // Text still in the buffers would be duplicated by the fork and could be printed by both
    // processes.
    std::cout.flush();
    std::cerr.flush();
    copy.pid = ::fork();
    if (copy.pid < 0) {
        copy.trouble = QStringLiteral("no fork: ") + system_error();
        ::close(ends[0]);
        ::close(ends[1]);
    } else if (copy.pid == 0) {
        ::close(ends[0]);
        copy.write_end = ends[1];
    } else {
        ::close(ends[1]);
        // With the parent's write end closed, the copy's exit shows up here as end of file, which
        // `run_in_copy_as` waits for.
        copy.read_end = ends[0];
    }
    return copy;
}

} // namespace

KilledRun run_killed_in_copy(const std::function<void()> &work)
{
    KilledRun run;
    const CopyWithPipe copy = fork_with_pipe();
    if (copy.pid < 0) {
        run.trouble = copy.trouble;
        return run;
    }
    if (copy.pid == 0) {
        // Set in the copy's memory only; the parent's stays -1. Likewise, variables that `work`
        // changes keep their old values in the parent, which sees only outside effects such as
        // files.
        to_parent = copy.write_end;
        work();
        // The work ended without waiting to be killed.
        ::_exit(3);
    }
    // Long enough for a slow machine; a copy that hangs fails the test.
    pollfd ready{copy.read_end, POLLIN, 0};
    char signal_byte = 0;
    // A copy that exits without asking also wakes the poll, but the read then gives 0 bytes and
    // `waited` stays false. Until `waitpid` the pid cannot be reused, so the kill hits no other
    // process.
    run.waited = ::poll(&ready, 1, 30'000) == 1 && ::read(copy.read_end, &signal_byte, 1) == 1;
    ::kill(copy.pid, SIGKILL);
    int status = 0;
    ::waitpid(copy.pid, &status, 0);
    ::close(copy.read_end);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!run.waited) {
        // Work that simply returned reads "ended by itself with 3"; a copy that hung, or died of a
        // signal before asking, gets the second message.
        run.trouble =
            WIFEXITED(status)
                ? QStringLiteral("the copy ended by itself with %1").arg(WEXITSTATUS(status))
                : QStringLiteral("the copy never asked to be killed");
    }
    return run;
}

void wait_to_be_killed()
{
    const char signal_byte = 'k';
    // Outside a copy `to_parent` is -1, and the call ends the whole process with 4.
    if (to_parent < 0 || ::write(to_parent, &signal_byte, 1) != 1) {
        ::_exit(4);
    }
    // `pause` returns after a handled signal, hence the loop.
    for (;;) {
        ::pause();
    }
}

QString why_no_other_account()
{
    return ::geteuid() == 0 ? QString()
                            : QStringLiteral("not root: only root can work as another account");
}

AccountRun run_in_copy_as(unsigned uid, unsigned gid, const std::function<QString()> &work)
{
    AccountRun run;
    run.trouble = why_no_other_account();
    if (!run.trouble.isEmpty()) {
        return run;
    }
    const CopyWithPipe copy = fork_with_pipe();
    if (copy.pid < 0) {
        run.trouble = copy.trouble;
        return run;
    }
    if (copy.pid == 0) {
        // The user goes last: once root is given up, the groups could no longer be changed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
            ::_exit(5);
        }
        const QByteArray result = work().toUtf8();
        // A result larger than the pipe holds blocks here until the parent's loop drains it.
        const bool sent =
            ::write(copy.write_end, result.constData(), result.size()) == result.size();
        ::_exit(sent ? 0 : 6);
    }
    QByteArray result;
    char buffer[4096];
    pollfd ready{copy.read_end, POLLIN, 0};
    bool ended = false;
    // Long enough for a slow machine; a copy that hangs fails the test.
    while (::poll(&ready, 1, 30'000) == 1) {
        // Each read restarts the 30 seconds, so they limit silence, not the total time. A count of
        // 0 means the copy's end is closed and the result complete.
        const ssize_t count = ::read(copy.read_end, buffer, sizeof buffer);
        if (count <= 0) {
            ended = count == 0;
            break;
        }
        result.append(buffer, count);
    }
    ::close(copy.read_end);
    if (!ended) {
        ::kill(copy.pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(copy.pid, &status, 0);
    // Exit code 0 comes only after the full result was written; 5 means the account change failed,
    // 6 that sending did. An empty result still counts as finished.
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.result = QString::fromUtf8(result);
    if (!run.finished) {
        run.trouble = WIFEXITED(status)
                          ? QStringLiteral("the copy ended with %1").arg(WEXITSTATUS(status))
                          : QStringLiteral("the copy did not end by itself");
    }
    return run;
}

// Nothing here undoes the limit and child processes inherit it, so call it where the process may
// stay limited, as in a child run. A failed ASSERT leaves only this function, not the calling
// test.
void limit_file_size(long bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0) << system_error().toStdString();
    // Only the soft limit moves; `bytes` above the hard one makes `setrlimit` fail for an ordinary
    // user.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0) << system_error().toStdString();
}

} // namespace test_support
