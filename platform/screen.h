#pragma once

#include <QPixmap>
#include <QRect>

class QWidget;

namespace platform {

// The whole area of the screen a window is on (or would open on).
QRect screen_area(const QWidget &window);

// Places a window's client area in the middle of its screen's work area.
void centre_on_screen(QWidget &window);

// A picture of everything on the window's screen at this moment; a null
// picture where the system does not let programs read the screen.
QPixmap screen_picture(const QWidget &window);

} // namespace platform
