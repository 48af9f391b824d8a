#include "platform/form.h"

#include "platform/code_page.h"
#include "platform/modal_run.h"
#include "platform/window_system.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QWindow>

#include <utility>

namespace platform {

namespace {

struct ModalState {
    modal::Responder responder;
    int left_open = 0;
};

ModalState &modal_state()
{
    static ModalState state;
    return state;
}

} // namespace

char typed_char(const QKeyEvent &event)
{
    // Delete edits the text but types no character, as on Windows; X11
    // reports it as the character 127.
    const QString text = event.key() == Qt::Key_Delete ? QString() : event.text();
    if (text.isEmpty()) {
        return 0;
    }
    const QByteArray bytes = text_to_window(text.left(1));
    if (bytes.isEmpty() || (bytes == "?" && text[0] != QLatin1Char('?'))) {
        // A character the window code page lacks still arrives, as a byte
        // above 127, which no key filter of the game lets through.
        return static_cast<char>(0xBF);
    }
    return bytes[0];
}

bool KeyDeliveryTracker::first_delivery(const QWidget &receiver, const QEvent *event)
{
    const QWidget *focus = receiver.window()->focusWidget();
    const bool repeat =
        event == last_event_ && focus && &receiver != focus && receiver.isAncestorOf(focus);
    last_event_ = event;
    return !repeat;
}

Form::Form(QWidget *parent) : QDialog(parent) {}

int Form::show_modal()
{
    modal_result_ = 0;
    setModal(true);
    const ModalRun run(*this);
    auto &state = modal_state();
    if (state.responder) {
        show();
        // Copy: the responder may install another one for nested windows.
        const modal::Responder responder = state.responder;
        responder(*this);
        if (isVisible()) {
            ++state.left_open;
            done(modal_cancel);
        }
        setModal(false);
        return modal_result_;
    }
    exec();
    setModal(false);
    return modal_result_;
}

void Form::set_modal_result(int result)
{
    if (result != 0) {
        done(result);
    } else {
        modal_result_ = 0;
    }
}

void Form::set_client_size(int width, int height)
{
    setFixedSize(width, height);
}

void Form::set_key_preview(bool preview)
{
    if (preview == key_preview_) {
        return;
    }
    key_preview_ = preview;
    if (preview) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

void Form::done(int result)
{
    CloseAction action = CloseAction::hide;
    FormClose(action);
    if (action == CloseAction::none) {
        return;
    }
    // Every way of closing but a confirming result counts as cancel.
    modal_result_ = result == QDialog::Rejected ? modal_cancel : result;
    QDialog::done(modal_result_);
    if (action == CloseAction::free) {
        deleteLater();
    }
}

void Form::place_frame_at(QPoint top_left)
{
    place_frame([top_left](const FrameExtents &) { return top_left; });
}

void Form::place_frame_centred(const QRect &area, QSize client)
{
    place_frame([area, client](const FrameExtents &extents) {
        const QSize frame = client + extents.size();
        return QPoint(area.left() + area.width() / 2 - frame.width() / 2,
                      area.top() + area.height() / 2 - frame.height() / 2);
    });
}

void Form::place_frame(FramePlace place)
{
    pending_place_ = std::move(place);
    // While it shows, the place is taken once the frame can be known.
    const bool frame_known =
        frame_known_before_showing() || (windowHandle() && windowHandle()->isVisible());
    if (isVisible() && frame_known) {
        take_pending_place();
    }
}

void Form::take_pending_place()
{
    if (!pending_place_) {
        return;
    }
    const FrameExtents extents = frame_extents(*this);
    const QPoint top_left = pending_place_(extents);
    pending_place_ = nullptr;
    // The client area is placed: the window manager puts the frame around it.
    setGeometry(QRect(top_left + extents.top_left(), size()));
}

bool Form::has_close_box() const
{
    const Qt::WindowFlags flags = windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint)) {
        return false;
    }
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window system's close requests arrive as spontaneous events; the
    // program's own close() always closes.
    if (event->spontaneous() && !has_close_box()) {
        event->ignore();
        return;
    }
    if (isVisible()) {
        QDialog::closeEvent(event); // ends through done()
        return;
    }
    // Closing a hidden window still runs its close handler.
    CloseAction action = CloseAction::hide;
    FormClose(action);
    event->setAccepted(action != CloseAction::none);
    if (action == CloseAction::free) {
        deleteLater();
    }
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A restore from the taskbar is spontaneous; only the program's own
    // showing starts what the handler does.
    if (!event->spontaneous()) {
        FormShow();
    }
    // Still unmapped: the window manager maps it where it was placed.
    if (frame_known_before_showing()) {
        take_pending_place();
    }
}

void Form::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Where the frame is known only now.
    if (visible) {
        take_pending_place();
    }
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Escape and Enter do only what the window's buttons make them do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return QDialog::eventFilter(watched, event);
    }
    const auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this || !key_deliveries_.first_delivery(*widget, event)) {
        return QDialog::eventFilter(watched, event);
    }
    auto *key_event = static_cast<QKeyEvent *>(event);
    FormKeyDown(key_event->key());
    char key = typed_char(*key_event);
    if (key == 0) {
        return false;
    }
    FormKeyPress(key);
    return key == 0;
}

namespace modal {

void set_responder(Responder responder)
{
    modal_state().responder = std::move(responder);
}

Responder responder()
{
    return modal_state().responder;
}

bool has_responder()
{
    return static_cast<bool>(modal_state().responder);
}

int left_open_count()
{
    return modal_state().left_open;
}

void reset_left_open_count()
{
    modal_state().left_open = 0;
}

} // namespace modal

} // namespace platform
