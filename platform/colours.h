#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace platform {

// The named colours the windows were designed in.
inline constexpr QColor black(0, 0, 0);
inline constexpr QColor maroon(128, 0, 0);
inline constexpr QColor navy(0, 0, 128);
inline constexpr QColor grey(128, 128, 128);
inline constexpr QColor silver(192, 192, 192);
inline constexpr QColor red(255, 0, 0);
inline constexpr QColor blue(0, 0, 255);
inline constexpr QColor aqua(0, 255, 255);
inline constexpr QColor yellow(255, 255, 0);
inline constexpr QColor white(255, 255, 255);

// One colour of a control: its background (Window), its text (WindowText)...
void set_colour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
// The colour of a control's text.
void set_text_colour(QWidget *widget, const QColor &colour);

} // namespace platform
