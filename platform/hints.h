#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace platform {

// A control's hint: the tip over it and the text the application's hint
// handler gets while the mouse is over it.
void set_hint(QWidget *widget, const QString &hint);
void set_hint(QAction *action, const QString &hint);

// The application's hints: tip colour, the pause before a tip shows and how
// long it stays.
void set_hint_style(const QColor &colour, int pause_ms, int hide_pause_ms);

// The application's hint handler: called with the hint of the control under
// the mouse or of the highlighted menu item, empty when there is none.
void set_hint_handler(std::function<void(const QString &)> handler);

} // namespace platform
