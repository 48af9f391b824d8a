#include "platform/screen.h"

#include "platform/form.h"
#include "platform/window_system.h"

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

QPoint frame_position(QWidget &window)
{
    // Elsewhere Qt keeps the frame's place itself.
    if (!frame_known_before_showing()) {
        return window.pos();
    }
    return window.geometry().topLeft() - frame_extents(window).top_left();
}

void centre_on_screen(Form &window)
{
    if (const QScreen *screen = screen_of(window)) {
        window.place_frame_centred(screen->availableGeometry(), window.size());
    }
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
