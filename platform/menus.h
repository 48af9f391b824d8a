#pragma once

#include <QString>

class QAction;
class QMenu;

namespace platform {

// A menu item with its hint (none when empty), shown to the application's
// hint handler while the item is highlighted.
QAction *add_item(QMenu *menu, const QString &caption, const QString &hint = QString());
// The same item with a check mark; the program sets and clears the mark.
QAction *add_check_item(QMenu *menu, const QString &caption, const QString &hint,
                        bool checked = false);

} // namespace platform
