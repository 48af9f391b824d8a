#include "platform/hints.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QWidget>

#include <optional>
#include <utility>

namespace platform {

namespace {

// The style's own pause before a hint shows, until the program sets one.
class HintPauseStyle : public QProxyStyle {
public:
    std::optional<int> pause_ms;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay && pause_ms) {
            return *pause_ms;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Installed with the first hint, before most widgets exist: a style set
// later polishes every widget of the application again.
HintPauseStyle &hint_pause_style()
{
    static QPointer<HintPauseStyle> style;
    if (!style || QApplication::style() != style) {
        style = new HintPauseStyle;
        QApplication::setStyle(style); // the application owns its style
    }
    return *style;
}

// Sees the hint events of every window of the application.
class HintWatcher : public QObject {
public:
    explicit HintWatcher(QObject *parent) : QObject(parent) {}

    int hide_pause_ms = 10000;
    std::function<void(const QString &)> handler;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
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
            return true;
        }
        return false;
    }
};

HintWatcher &hint_watcher()
{
    // Owned by the application object; made again for a new application.
    static QPointer<HintWatcher> watcher;
    if (!watcher) {
        watcher = new HintWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
    return *watcher;
}

} // namespace

void set_hint(QWidget *widget, const QString &hint)
{
    hint_pause_style();
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

void set_hint(QAction *action, const QString &hint)
{
    action->setStatusTip(hint);
}

void set_hint_style(const QColor &colour, int pause_ms, int hide_pause_ms)
{
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, colour);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);
    hint_pause_style().pause_ms = pause_ms;
    hint_watcher().hide_pause_ms = hide_pause_ms;
}

void set_hint_handler(std::function<void(const QString &)> handler)
{
    hint_watcher().handler = std::move(handler);
}

} // namespace platform
