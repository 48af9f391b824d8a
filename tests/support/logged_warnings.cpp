/*
 * Diverts Qt's message handler while an object lives and keeps the text of matching messages; the
 * handler is a plain function without user data, so the lines sit in one static state shared by
 * all objects.
 */
#include "tests/support/logged_warnings.h"

#include <QByteArray>

#include <string>

namespace test_support {

namespace {

struct Collected {
    QByteArray category;
    QStringList lines;
};

Collected &collected()
{
    static Collected state;
    return state;
}

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type >= QtWarningMsg && collected().category == context.category) {
        collected().lines << text;
    }
}

} // namespace

LoggedWarnings::LoggedWarnings(const char *category) : previous_(qInstallMessageHandler(collect))
{
    // Starting another object empties the shared lines, so use one at a time.
    collected() = {category, {}};
}

LoggedWarnings::~LoggedWarnings()
{
    qInstallMessageHandler(previous_);
}

const QStringList &LoggedWarnings::lines() const
{
    return collected().lines;
}

std::string LoggedWarnings::text() const
{
    return collected().lines.join(u'\n').toStdString();
}

} // namespace test_support
