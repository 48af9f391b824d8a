#pragma once

#include <QString>

#include <vector>

namespace platform {

// Opens a document with the program the desktop associates with it; the
// answer of the desktop is not reported, as the game ignores it.
void open_document(const QString &path);

// The hourglass cursor over the whole application, and back.
void show_hourglass();
void restore_cursor();
bool hourglass_shown();

// The start folder: the current folder when the program started. Linux has
// no drives, so the drive number stays 0.
QString current_folder();
bool set_current_folder(const QString &folder);

// Test hooks: while recording, documents are listed instead of opened.
namespace documents {
void set_recording(bool recording);
const std::vector<QString> &opened();
void clear();
} // namespace documents

} // namespace platform
