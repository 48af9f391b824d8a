#pragma once

#include <QLocale>

namespace platform {

// The language of the game's interface, whatever the system's.
QLocale spanish_locale();

// Qt's own widgets (the buttons, labels, dates and file types of its standard
// dialogs) in Spanish whatever the system's language: Qt's own dialogs
// instead of the desktop's, the Spanish locale as Qt's default, Qt's Spanish
// texts from the system's Qt translations, and ours for the few that they
// lack. The game's own numbers and dates do not follow the locale: it formats
// them itself. Returns whether Qt's texts were found (English where not).
bool install_spanish_qt_texts();

} // namespace platform
