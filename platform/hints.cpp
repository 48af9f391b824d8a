/*
 * Sets hints on widgets and menu actions and routes their events through one application-wide
 * filter. That filter hands status texts to the installed handler and shows tool tips itself, for
 * the time chosen by the style.
 */
#include "platform/hints.h"

#include "platform/application_style.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QPalette>
#include <QPointer>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

// Sees the hint events of every window of the application.
class HintWatcher : public QObject {
public:
    explicit HintWatcher(QObject *parent) : QObject(parent) {}

    int hide_pause_ms = 10000;
    std::function<void(const QString &)> handler;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The application's filter also sees events of objects that are not widgets, for which the
        // cast below would be invalid.
        if (!watched->isWidgetType()) {
            return false;
        }
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::StatusTip && handler) {
            handler(static_cast<QStatusTipEvent *>(event)->tip());
        } else if (event->type() == QEvent::ToolTip && !widget->toolTip().isEmpty()) {
            const auto *help = static_cast<QHelpEvent *>(event);
            QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(),
                               hide_pause_ms);
            // Ends the event here, or the widget would show the tip again with Qt's own display
            // time.
            return true;
        }
        return false;
    }
};

HintWatcher &hint_watcher()
{
    // Owned by the application object; made again for a new application.
    static QPointer<HintWatcher> watcher;
    // The pointer clears itself when the application deletes the watcher. An application must
    // exist by now, and a handler or display time set under an earlier one is gone.
    if (!watcher) {
        watcher = new HintWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
    return *watcher;
}

} // namespace

void set_hint(QWidget *widget, const QString &hint)
{
    // The first hint comes before most widgets exist.
    application_style();
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

void set_hint(QAction *action, const QString &hint)
{
    // An action gets only the status text, which reaches the handler; its tool tip is left alone.
    action->setStatusTip(hint);
}

void set_hint_style(const QColor &colour, int pause_ms, int hide_pause_ms)
{
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, colour);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);
    application_style().hint_pause_ms = pause_ms;
    hint_watcher().hide_pause_ms = hide_pause_ms;
}

void set_hint_handler(std::function<void(const QString &)> handler)
{
    // An empty handler stops the reports, as the filter tests it before each call.
    hint_watcher().handler = std::move(handler);
}

} // namespace platform
