#pragma once

namespace platform {

// Qt's own texts (the buttons and labels of its standard dialogs) in Spanish,
// from the system's Qt translations; English where they are not installed.
// Returns whether they were found.
bool install_spanish_qt_texts();

} // namespace platform
