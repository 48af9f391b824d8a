#pragma once

class QWidget;

namespace platform {

// The windows a main window owns (its children that are windows, and theirs)
// go with it: the ones on show are minimised when it is and restored when it
// is, and then the one of them that was active last (or the modal window
// that runs) is active again, its keyboard focus where it was. Some window
// managers do the first two themselves; others leave the owned windows on
// the screen, and none knows which of them the child was typing in.
void keep_owned_windows_with(QWidget &owner);

// Shows a window restored (not minimised), in front of the others and active.
void show_restored_and_active(QWidget &window);

} // namespace platform
