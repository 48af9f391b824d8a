#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace platform {

// What the window manager of an X desktop puts around and does to our
// windows. Without a window manager a window has no frame; off X a window
// has the frame its platform says (the offscreen one draws none but counts
// one), and nothing needs waiting for.

// The frame around a window's client area: its borders and title bar.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    QPoint top_left() const { return {left, top}; }
    QSize size() const { return {left + right, top + bottom}; }
    friend bool operator==(const FrameExtents &, const FrameExtents &) = default;
};

// The frame the window manager gives a top-level window: the one it has when
// it is on the screen; before that, the one the window manager says it will
// give it (asked for, with a short wait; the last one it had when the window
// manager does not say, or when the window is not made on the window system
// yet, as it is from its first showing on).
FrameExtents frame_extents(QWidget &window);

// Whether a window's frame can be known before the window shows: on X it
// can, from the window manager; another platform may say only once the
// window is visible.
bool frame_known_before_showing();

// Whether the window is on the screen: mapped by the window manager and
// shown, so that what happens to it from now on is seen.
bool shown_on_screen(const QWidget &window);

// Makes the window the active one, once the window manager has seen `gone`
// go (a window just closed, or nullptr): a window manager gives the focus
// away as a window goes, which would undo an activation asked before, and
// ignores one that carries the time of input older than its own change.
void activate_window(QWidget &window, QWidget *gone = nullptr);

// Hands what was asked of the window so far to the window system and waits,
// for a short time at most, until the window manager has given the window
// this client size: a size step that must be seen before the next one.
void wait_until_window_size(QWidget &window, QSize size);

} // namespace platform
