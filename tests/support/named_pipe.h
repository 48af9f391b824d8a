#pragma once

#include <QString>

#include <functional>

namespace test_support {

// A named pipe where a data file should be. Opening it for reading waits
// until a writer comes, so a reader that does is let go: after two seconds a
// watch opens the pipe for writing and closes it again, and says so.
class NamedPipe {
public:
    explicit NamedPipe(const QString &path);
    ~NamedPipe();
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool made() const { return made_; }

    // Runs `read`; true when it came back by itself, without waiting for a
    // writer.
    bool returns_without_a_writer(const std::function<void()> &read) const;

private:
    QString path_;
    bool made_ = false;
};

} // namespace test_support
