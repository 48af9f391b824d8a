/*
 * Makes the windows parented below a main window follow it when it is minimised and restored. One
 * event filter, installed on both the main window and the application, does the work: activation
 * events note which owned window was active last, and state changes of the main window minimise or
 * restore the others. The windows minimised here are remembered, so that a restore touches just
 * those.
 */
#include "platform/owned_windows.h"

#include "platform/window_system.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <vector>

namespace platform {

namespace {

bool is_minimised(const QWidget &window)
{
    return window.windowState().testFlag(Qt::WindowMinimized);
}

class OwnedWindows : public QObject {
public:
    explicit OwnedWindows(QWidget &owner) : QObject(&owner), owner_(owner)
    {
        owner.installEventFilter(this);
        // Through the application the filter also sees windows created later, without registering
        // them. The owner's own events arrive twice, once by each installation, so both steps
        // below must bear being repeated.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && owns(*window)) {
                last_active_ = window;
            }
        } else if (watched == &owner_ && event->type() == QEvent::WindowStateChange) {
            // Maximising sends this event too. Comparing the old and new minimised bit lets normal
            // to maximised pass without effect.
            const bool was_minimised =
                static_cast<QWindowStateChangeEvent *>(event)->oldState().testFlag(
                    Qt::WindowMinimized);
            if (!was_minimised && is_minimised(owner_)) {
                minimise_owned_windows();
            } else if (was_minimised && !is_minimised(owner_)) {
                restore_owned_windows();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool owns(const QWidget &window) const
    {
        // The walk starts at the parent, so the owner does not own itself, while a dialog of its
        // dialog counts.
        for (const QWidget *parent = window.parentWidget(); parent;
             parent = parent->parentWidget()) {
            if (parent == &owner_) {
                return true;
            }
        }
        return false;
    }

    void minimise_owned_windows()
    {
        minimised_.clear();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && owns(*window)) {
                minimised_.emplace_back(window);
                window->setWindowState(window->windowState() | Qt::WindowMinimized);
            }
        }
    }

    void restore_owned_windows()
    {
        for (const QPointer<QWidget> &window : minimised_) {
            // The pointer is null if the window was deleted meanwhile; one hidden meanwhile stays
            // as it is.
            if (window && window->isVisible()) {
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            }
        }
        minimised_.clear();
        QWidget *again = QApplication::activeModalWidget();
        // A running modal window goes first, because it blocks input to the window that was active
        // before it.
        if (!again || !owns(*again)) {
            again = last_active_;
        }
        if (again && again->isVisible()) {
            again->raise();
            activate_window(*again);
        }
    }

    QWidget &owner_;
    QPointer<QWidget> last_active_;
    std::vector<QPointer<QWidget>> minimised_;
};

} // namespace

void keep_owned_windows_with(QWidget &owner)
{
    // The owner is the QObject parent and deletes the filter with itself.
    new OwnedWindows(owner);
}

void show_restored_and_active(QWidget &window)
{
    // A window hidden while minimised would show minimised again.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace platform
