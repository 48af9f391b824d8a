#include "platform/modal_run.h"

#include "platform/window_system.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace platform {

namespace {

bool stays_on_top(const QWidget &window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// A window of the program's own that a modal window can stand above.
bool on_show(const QWidget *window)
{
    return window && window->isVisible() && !window->isMinimized() &&
           (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog);
}

} // namespace

QWidget *window_to_open_over(const QWidget &modal)
{
    // A modal window over another one stands above that one.
    QWidget *running = QApplication::activeModalWidget();
    if (running != &modal && on_show(running)) {
        return running;
    }
    QWidget *active = QApplication::activeWindow();
    if (active == &modal || !on_show(active)) {
        active = nullptr;
    }
    if (active && stays_on_top(*active)) {
        return active;
    }
    // A window that stays on top of the active one (a board over the main
    // window whose menu opened the modal window) would cover it.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != &modal && on_show(window) && stays_on_top(*window) && !window->isModal()) {
            return window;
        }
    }
    return active;
}

ModalRun::ModalRun(QWidget &modal) : modal_(modal), over_(window_to_open_over(modal))
{
    // Whether the window stays on top of its own accord, as it was made.
    const char designed_on_top[] = "platform_designed_on_top";
    if (!modal.property(designed_on_top).isValid()) {
        modal.setProperty(designed_on_top, stays_on_top(modal));
    }
    modal.setWindowFlag(Qt::WindowStaysOnTopHint, modal.property(designed_on_top).toBool() ||
                                                      (over_ && stays_on_top(*over_)));
    if (over_) {
        focus_ = over_->focusWidget();
    }
    // Made on the window system as it shows, not before: a window made
    // early would change how Qt closes the windows made after it.
    if (modal.isVisible()) {
        stand_above_opened_over();
    } else {
        modal.installEventFilter(this);
    }
}

bool ModalRun::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &modal_ && event->type() == QEvent::Show) {
        stand_above_opened_over();
    }
    return QObject::eventFilter(watched, event);
}

void ModalRun::stand_above_opened_over()
{
    // The window manager keeps a window above the one it is transient for,
    // and gives that one the focus back when it goes. Without a window to
    // open over, the window's owner is its transient parent, as Qt makes it.
    QWidget *parent = over_ ? over_.data() : modal_.parentWidget();
    QWindow *handle = modal_.windowHandle();
    if (parent && handle && parent->window()->windowHandle()) {
        handle->setTransientParent(parent->window()->windowHandle());
    }
}

ModalRun::~ModalRun()
{
    modal_.removeEventFilter(this);
    if (!on_show(over_)) {
        return;
    }
    activate_window(*over_, &modal_);
    if (focus_ && focus_->window() == over_ && focus_->isVisible()) {
        focus_->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace platform
