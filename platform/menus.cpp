/*
 * Builds menu items in two steps, the checkable kind starting as a plain item from add_item(), so
 * that both carry their hint alike and belong to the menu.
 */
#include "platform/menus.h"

#include "platform/hints.h"

#include <QAction>
#include <QMenu>

namespace platform {

QAction *add_item(QMenu *menu, const QString &caption, const QString &hint)
{
    QAction *item = menu->addAction(caption);
    if (!hint.isEmpty()) {
        set_hint(item, hint);
    }
    return item;
}

QAction *add_check_item(QMenu *menu, const QString &caption, const QString &hint, bool checked)
{
    QAction *item = add_item(menu, caption, hint);
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

} // namespace platform
