#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Maps the Windows font families the windows were laid out with ("Bodrin",
// "Arial", "Times New Roman", "Courier New", "MS Sans Serif") to families
// installed here. Call once after the application object exists.
void install_font_substitutions();

// A font of `family` whose characters are `pixels` high.
QFont pixel_font(const QString &family, int pixels, bool bold = false, bool italic = false,
                 bool underline = false);

} // namespace platform
