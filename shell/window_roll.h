#pragma once

#include <QSize>

#include <cstdint>

namespace platform {
class Form;
}

// Rolls a window open or shut like a blind: its width, its height or both
// grow or shrink toward a target in fixed steps. Width and height are those
// of the window's client area (what QWidget::size() gives), without the frame.
//
// Every roll first brings the window out of a minimised, maximised or full
// screen state. A window of fixed size stays fixed, at each size the roll
// gives it. Qt windows have no scroll bars of their own, so there is no
// auto-scroll to turn off while the window is small.
//
// Every step reaches the screen before the next one: on a desktop, the roll
// waits (briefly) for the window manager to give the window each size.
//
// A pass reads the window's size before every step and ends at the first
// size that is not short of its target, so the last step may pass the target
// by up to a step less one pixel. A pass never takes more steps than the way
// from its start to its target, so a window held back by its size limits or
// by the window manager cannot keep it going.
//
// With `repaint` the window is painted at once after every step.

constexpr std::int32_t resize_step_width = 5;
constexpr std::int32_t resize_step_height = 5;

// Called after every step of every roll.
void resize_step_hook();

// Grows the width to its target, then the height.
void grow_width_height(platform::Form &form, std::int32_t width, std::int32_t height, bool repaint);
// Shrinks the height to its target, then the width.
void shrink_height_width(platform::Form &form, std::int32_t width, std::int32_t height,
                         bool repaint);
// Grows the height to its target, then the width.
void grow_height_width(platform::Form &form, std::int32_t width, std::int32_t height, bool repaint);
// Shrinks the width to its target, then the height.
void shrink_width_height(platform::Form &form, std::int32_t width, std::int32_t height,
                         bool repaint);
// Grows both together, a step of the height and then one of the width per
// cycle; the cycle that finds both done still repaints and calls the hook.
void grow_both(platform::Form &form, std::int32_t width, std::int32_t height, bool repaint);
// Shrinks both together, as grow_both grows them.
void shrink_both(platform::Form &form, std::int32_t width, std::int32_t height, bool repaint);
// Sets the height at once and paints the window, whatever `repaint` says;
// then grows the width.
void set_height_grow_width(platform::Form &form, std::int32_t width, std::int32_t height,
                           bool repaint);
// Shrinks the width only.
void shrink_width(platform::Form &form, std::int32_t width, std::int32_t height, bool repaint);
// Sets the width at once and paints the window, whatever `repaint` says;
// then grows the height: a dialog rolling open from its top edge.
void set_width_grow_height(platform::Form &form, std::int32_t width, std::int32_t height,
                           bool repaint);
// Shrinks the height only: a dialog rolling up.
void shrink_height(platform::Form &form, std::int32_t width, std::int32_t height, bool repaint);

// What a dialog that rolls open and shut does once at its creation: it shrinks
// to the smallest size the system gives it when asked for 1 x 1 (the height
// first) and returns that size, the target of its roll-up.
QSize shrink_for_roll(platform::Form &form);
// Places a rolled-up dialog where its frame, once rolled open to its full
// client size, stands in the middle of the screen (each half rounded toward
// zero).
void place_for_full_size(platform::Form &form, std::int32_t full_width, std::int32_t full_height);
