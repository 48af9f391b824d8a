#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace platform {

// One colour of a control: its background (Window), its text (WindowText)...
void set_colour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
// The colour of a control's text.
void set_text_colour(QWidget *widget, const QColor &colour);

} // namespace platform
