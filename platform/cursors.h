#pragma once

#include <QCursor>

namespace platform {

// The screen's list of cursors, indexed by number like the system's own list.
void install_cursor(int index, const QCursor &cursor);
QCursor screen_cursor(int index);

// Loads a cursor from the program's resources (":/cursors/<name>.png" with its
// hot spot in ":/cursors/<name>.hotspot" as "x y"); the arrow when missing.
QCursor load_cursor_resource(const QString &name);

} // namespace platform
