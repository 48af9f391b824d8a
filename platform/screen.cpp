/*
 * Finds the screen a window is on, falling back to the primary one, to measure it, centre on it or
 * take its picture. A pretended size changes screen_area() alone; centring and pictures still use
 * the real screen.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

QSize &pretended_size()
{
    static QSize size;
    return size;
}

QScreen *screen_of(const QWidget &window)
{
    QScreen *screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QRect screen_area(const QWidget &window)
{
    // A default QSize is invalid and means no pretence, whereas 0 by 0 counts as valid.
    if (pretended_size().isValid()) {
        return QRect(QPoint(0, 0), pretended_size());
    }
    const QScreen *screen = screen_of(window);
    return screen ? screen->geometry() : QRect();
}

void centre_on_screen(QWidget &window)
{
    const QScreen *screen = screen_of(window);
    if (!screen) {
        return;
    }
    const QRect work = screen->availableGeometry();
    // The work area's own origin is added, as it need not be zero beside a taskbar or on a second
    // screen.
    window.move(work.x() + (work.width() - window.width()) / 2,
                work.y() + (work.height() - window.height()) / 2);
}

QPixmap screen_picture(const QWidget &window)
{
    QScreen *screen = screen_of(window);
    if (!screen) {
        return {};
    }
    return screen->grabWindow(0);
}

namespace screens {

void pretend_size(const QSize &size)
{
    pretended_size() = size;
}

void clear()
{
    pretended_size() = QSize();
}

} // namespace screens

} // namespace platform
