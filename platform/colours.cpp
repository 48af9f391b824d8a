/*
 * Recolours a widget by changing one role in a copy of its palette and setting it back, keeping
 * the other roles.
 */
#include "platform/colours.h"

#include <QWidget>

namespace platform {

void set_colour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void set_text_colour(QWidget *widget, const QColor &colour)
{
    set_colour(widget, QPalette::WindowText, colour);
}

} // namespace platform
