#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The fonts of the windows. They ask for the families they were laid out
// with ("Bodrin", "Arial", "Times New Roman", "Courier New", "MS Sans Serif"),
// which are not on a Linux machine; one table says which installed family
// stands for each.

// Maps those families to the installed ones for every font made elsewhere by
// its design name. Call once after the application object exists.
void install_font_substitutions();

// The installed family that stands for a design family, resolved once; any
// other family is given back as it is.
QString installed_family(const QString &design_family);

// A font of the design `family` whose characters are `pixels` high, made of
// the installed family that stands for it.
QFont pixel_font(const QString &family, int pixels, bool bold = false, bool italic = false,
                 bool underline = false);

} // namespace platform
