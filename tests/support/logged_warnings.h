#pragma once

#include <QStringList>
#include <QtGlobal>

#include <string>

namespace test_support {

// Collects the warnings one logging category writes while it lives.
class LoggedWarnings {
public:
    explicit LoggedWarnings(const char *category);
    ~LoggedWarnings();
    LoggedWarnings(const LoggedWarnings &) = delete;
    LoggedWarnings &operator=(const LoggedWarnings &) = delete;

    const QStringList &lines() const;
    // All of them, one a line, for a failure message.
    std::string text() const;

private:
    QtMessageHandler previous_;
};

} // namespace test_support
