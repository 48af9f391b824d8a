#pragma once

#include <QFont>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// The fonts of the windows. They ask for the families they were laid out
// with ("Bodrin", "Arial", "Times New Roman", "Courier New", "MS Sans Serif"),
// which are not on a Linux machine; one table says which installed family
// stands for each.

// Maps those families to the installed ones for every font made elsewhere by
// its design name, and makes the windows' design font, "MS Sans Serif" 12
// pixels high, the font of every text that names none (menus, boxes,
// messages), so that it is asked for as one font, by its installed family.
// Call once after the application object exists.
void install_fonts();

// The windows' design font: that of every text that names none.
QFont default_font();

// The installed family that stands for a design family, resolved once; any
// other family is given back as it is.
QString installed_family(const QString &design_family);

// A font of the design `family` whose characters are `pixels` high, made of
// the installed family that stands for it.
QFont pixel_font(const QString &family, int pixels, bool bold = false, bool italic = false,
                 bool underline = false);

// A line edit or a group box lays its text out as soon as its font changes,
// shown or not, and that loads the font from the system's font configuration:
// a costly lookup for each family, size and style. Marked by this, a widget
// that is hidden lays a new font out at its next showing instead. Its font()
// is the new one at once; only the measuring waits. For the windows built at
// start-up that stay hidden until the game needs them.
void measure_font_when_shown(QWidget &widget);

// Calls `call` once, when `widget` is first shown, before it paints: for
// what is placed by a font's metrics in a widget built hidden.
void when_first_shown(QWidget &widget, std::function<void()> call);

} // namespace platform
