/*
 * Polls for a key or button press without waiting for one, by running the pending events through a
 * temporary filter. Presses are consumed, so a second look straight after answers false unless
 * another has come.
 */
#include "platform/input_waiting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>

namespace platform {

namespace {

// Swallows the user's input while it looks, and notes any press.
class InputPeek : public QObject {
public:
    bool pressed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        (void)watched;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: // a key press, before any shortcut sees it
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            pressed = true;
            event->accept();
            return true;
        // Releases, moves and the wheel are swallowed too but do not count as a press.
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::Shortcut:
            return true;
        // Other events, such as painting, are still delivered, so their handlers may run during
        // the look.
        default:
            return false;
        }
    }
};

} // namespace

bool input_waiting()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application) {
        return false;
    }
    InputPeek peek;
    // The filter installed last is asked first, so the peek takes input before the application's
    // other filters see it.
    application->installEventFilter(&peek);
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
    application->removeEventFilter(&peek);
    return peek.pressed;
}

} // namespace platform
