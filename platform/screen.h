#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

class Form;

// The whole area of the screen a window is on (or would open on).
QRect screen_area(const QWidget &window);

// A window's place is its frame's: the top left corner of its title bar and
// borders, where a window manager draws them.

// Where the window's frame has its top left corner.
QPoint frame_position(QWidget &window);
// Places the window's frame in the middle of its screen's work area.
void centre_on_screen(Form &window);

// A picture of everything on the window's screen at this moment; a null
// picture where the system does not let programs read the screen.
QPixmap screen_picture(const QWidget &window);

// Test hook: while set, screen_area() gives a screen of this size at the
// origin, whatever the real screen is.
namespace screens {
void pretend_size(const QSize &size);
void clear();
} // namespace screens

} // namespace platform
