#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// A real print queue for the printing tests: the cups-pdf queue that
// DADAZA_TEST_PRINT_QUEUE names (.ci/run adds one for its run), which turns
// every job into a PDF file in the job owner's home.

namespace test_support {

// The queue's name; empty when none is set up, and the tests skip.
QString test_print_queue();
// Why the queue cannot be used; empty when it can.
QString print_queue_problem(const QString &queue);

// The queue to one test at a time: the tests run in parallel processes, and
// a test that makes the queue refuse jobs would fail another's printing.
class PrintQueueLock {
public:
    explicit PrintQueueLock(const QString &queue);
    ~PrintQueueLock();
    PrintQueueLock(const PrintQueueLock &) = delete;
    PrintQueueLock &operator=(const PrintQueueLock &) = delete;

private:
    int fd_;
};

// The test queue, taken by a fixture's SetUp for its test: take() skips the
// test when no queue is set up, fails it when the queue cannot be used, and
// returns the queue's name only when the test may print on it.
class HeldPrintQueue {
public:
    QString take();

private:
    std::unique_ptr<PrintQueueLock> lock_;
};

// The numbers of the queue's jobs: every one the server still knows, the
// completed ones, or those not completed yet (held, or printing).
enum class Jobs { all, completed, waiting };
QStringList print_jobs(const QString &queue, Jobs which);

// The PDF file of the job made since the queue had the jobs `before` (of
// Jobs::all), once it has completed; empty when it has not within a minute.
QString wait_for_job_file(const QString &queue, const QStringList &before);

// While it lives, the queue refuses every job (cupsreject); then it accepts
// them again.
class RefusingQueue {
public:
    explicit RefusingQueue(const QString &queue);
    ~RefusingQueue();
    RefusingQueue(const RefusingQueue &) = delete;
    RefusingQueue &operator=(const RefusingQueue &) = delete;

private:
    QString queue_;
};

// While it lives, the queue is stopped (cupsdisable): it takes jobs and holds
// them. Then it prints them.
class StoppedQueue {
public:
    explicit StoppedQueue(const QString &queue);
    ~StoppedQueue();
    StoppedQueue(const StoppedQueue &) = delete;
    StoppedQueue &operator=(const StoppedQueue &) = delete;

private:
    QString queue_;
};

} // namespace test_support
