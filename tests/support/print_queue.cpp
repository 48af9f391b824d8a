/*
 * Drives a real CUPS queue with its command-line tools, so that a test can print and then open the
 * resulting PDF. take() checks the queue and locks it against other test processes. A test then
 * notes the jobs with print_jobs(), prints, and gives that earlier list to wait_for_job_file(),
 * which picks out the new job. A command that fails in run() is recorded as a test failure and
 * yields an empty text, so its callers see no jobs rather than an error.
 */
#include "tests/support/print_queue.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

namespace test_support {

namespace {

// The CUPS commands, which live in /usr/sbin.
QString cups_command(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(
                                 name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
                           : found;
}

QString run(const QString &command, const QStringList &arguments)
{
    QProcess process;
    process.start(cups_command(command), arguments);
    // waitForFinished() is false when ten seconds pass and also when the command could not be
    // started, so a tool that cups_command() did not find ends here too.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << command.toStdString() << " " << arguments.join(' ').toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString test_print_queue()
{
    return qEnvironmentVariable("DADAZA_TEST_PRINT_QUEUE");
}

QString print_queue_problem(const QString &queue)
{
    if (QPrinterInfo::printerInfo(queue).isNull()) {
        return QStringLiteral("DADAZA_TEST_PRINT_QUEUE names the queue '%1', which the system "
                              "does not have")
            .arg(queue);
    }
    return {};
}

QString HeldPrintQueue::take()
{
    const QString queue = test_print_queue();
    if (queue.isEmpty()) {
        // A skip returns from a function that returns nothing.
        [] {
            GTEST_SKIP() << "No print queue set up: DADAZA_TEST_PRINT_QUEUE must name a "
                            "cups-pdf queue to print through (.ci/run starts one).";
        }();
        return {};
    }
    const QString problem = print_queue_problem(queue);
    if (!problem.isEmpty()) {
        ADD_FAILURE() << problem.toStdString();
        return {};
    }
    // Call take() once per object: a second call would wait for the lock that the first still
    // holds.
    lock_ = std::make_unique<PrintQueueLock>(queue);
    return queue;
}

// flock() waits until the holder closes its descriptor. O_CLOEXEC keeps the descriptor out of the
// commands that run() starts, since a child that inherited it would prolong the lock.
PrintQueueLock::PrintQueueLock(const QString &queue)
    : fd_(::open(
          QFile::encodeName(QDir::temp().filePath(QStringLiteral("dadaza-%1.lock").arg(queue)))
              .constData(),
          O_RDWR | O_CREAT | O_CLOEXEC, 0666))
{
    if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0) {
        ADD_FAILURE() << "the print queue's lock: " << std::strerror(errno);
    }
}

PrintQueueLock::~PrintQueueLock()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

QStringList print_jobs(const QString &queue, Jobs which)
{
    // Indexed by the value of Jobs, so the order must follow the enum: Jobs::waiting is 2,
    // "not-completed".
    const char *const listed[] = {"all", "completed", "not-completed"};
    const QString output =
        run(QStringLiteral("lpstat"),
            {"-W", QString::fromLatin1(listed[static_cast<int>(which)]), "-o", queue});
    QStringList jobs;
    const QString prefix = queue + QLatin1Char('-');
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        // For a queue named pdf, a line starting "pdf-12 " gives the job "12". The empty piece
        // after the last line break fails the prefix test.
        const QString job = line.section(QLatin1Char(' '), 0, 0);
        if (job.startsWith(prefix)) {
            jobs << job.mid(prefix.size());
        }
    }
    return jobs;
}

QString wait_for_job_file(const QString &queue, const QStringList &before)
{
    // The new jobs are worked out once, so call this after printing. With none, the loop is
    // skipped and the result is empty at once.
    QStringList made = print_jobs(queue, Jobs::all);
    made.removeIf([&](const QString &job) { return before.contains(job); });
    // cups-pdf writes into the folder PDF of the job owner's home.
    const passwd *user = getpwuid(geteuid());
    const QDir output(QString::fromLocal8Bit(user ? user->pw_dir : "") + "/PDF");
    // 600 tries with pauses of 100 ms make the minute. A job listed as completed whose file is not
    // there yet is tried again.
    for (int tries = 0; tries < 600 && !made.isEmpty(); ++tries) {
        for (const QString &job : print_jobs(queue, Jobs::completed)) {
            const QStringList files =
                output.entryList({QStringLiteral("*-job_%1.pdf").arg(job)}, QDir::Files);
            if (made.contains(job) && !files.isEmpty()) {
                return output.filePath(files.first());
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

RefusingQueue::RefusingQueue(const QString &queue) : queue_(queue)
{
    run(QStringLiteral("cupsreject"), {queue_});
}

RefusingQueue::~RefusingQueue()
{
    run(QStringLiteral("cupsaccept"), {queue_});
}

// Jobs made meanwhile do not complete, so wait for their files after this object is gone.
StoppedQueue::StoppedQueue(const QString &queue) : queue_(queue)
{
    run(QStringLiteral("cupsdisable"), {queue_});
}

StoppedQueue::~StoppedQueue()
{
    run(QStringLiteral("cupsenable"), {queue_});
}

} // namespace test_support
