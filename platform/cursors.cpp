/*
 * Keeps a program-wide table of cursors by number and builds cursors from resource pictures.
 * Loading does not register a cursor: the caller passes the result to install_cursor, which
 * replaces whatever held that number.
 */
#include "platform/cursors.h"

#include <QFile>
#include <QPixmap>
#include <QString>

#include <map>

namespace platform {

namespace {

std::map<int, QCursor> &cursor_list()
{
    static std::map<int, QCursor> cursors;
    return cursors;
}

} // namespace

void install_cursor(int index, const QCursor &cursor)
{
    cursor_list()[index] = cursor;
}

QCursor screen_cursor(int index)
{
    // Looking up with find keeps an unknown number from adding an entry, as operator[] would.
    const auto found = cursor_list().find(index);
    return found != cursor_list().end() ? found->second : QCursor(Qt::ArrowCursor);
}

QCursor load_cursor_resource(const QString &name)
{
    const QPixmap picture(QStringLiteral(":/cursors/%1.png").arg(name));
    if (picture.isNull()) {
        return QCursor(Qt::ArrowCursor);
    }
    int hot_x = 0;
    int hot_y = 0;
    QFile hotspot(QStringLiteral(":/cursors/%1.hotspot").arg(name));
    if (hotspot.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> parts = hotspot.readAll().simplified().split(' ');
        // Without exactly two parts the hot spot stays at the top left corner, 0, 0.
        if (parts.size() == 2) {
            hot_x = parts[0].toInt();
            hot_y = parts[1].toInt();
        }
    }
    return QCursor(picture, hot_x, hot_y);
}

} // namespace platform
