/*
 * Tests whether a reader blocks on a pipe nobody writes to: the read runs on the calling thread,
 * while a second thread frees it if it gets stuck.
 */
#include "tests/support/named_pipe.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test_support {

NamedPipe::NamedPipe(const QString &path) : path_(path)
{
    // Fails when the path already exists; `made_` then keeps the destructor from deleting a file
    // that is not ours.
    made_ = ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

NamedPipe::~NamedPipe()
{
    if (made_) {
        ::unlink(QFile::encodeName(path_).constData());
    }
}

bool NamedPipe::returns_without_a_writer(const std::function<void()> &read) const
{
    std::atomic<bool> done = false;
    std::atomic<bool> let_go = false;
    const QByteArray name = QFile::encodeName(path_);
    std::thread watch([&] {
        using namespace std::chrono;
        const auto patience = steady_clock::now() + seconds(2);
        while (!done) {
            std::this_thread::sleep_for(milliseconds(10));
            if (steady_clock::now() < patience) {
                continue;
            }
            // Opens only while someone holds the pipe open for reading.
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            // Without a reader the open fails at once and the next 10 ms round tries again, so
            // later blocking opens are freed too.
            if (writer >= 0) {
                let_go = true;
                ::close(writer);
            }
        }
    });
    read();
    done = true;
    watch.join();
    return !let_go;
}

} // namespace test_support
