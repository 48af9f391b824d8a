#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

QScreen *screen_of(const QWidget &window)
{
    QScreen *screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QRect screen_area(const QWidget &window)
{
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

} // namespace platform
