#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QKeyEvent;

namespace platform {

struct FrameExtents;

// What a close handler leaves to happen, as the window's close action: free
// destroys the window once the close is done.
enum class CloseAction { none, hide, free };

// Modal results: the confirming button ends with ok; every other way of
// closing a modal window ends with cancel.
constexpr int modal_ok = 1;
constexpr int modal_cancel = 2;

// Maps a typed key to the character a handler sees: the window code page
// byte, 0 when the key types nothing.
char typed_char(const QKeyEvent &event);

// An application-wide key filter sees a key event again at every parent it
// travels up to; this tells the first delivery from those repeats.
class KeyDeliveryTracker {
public:
    bool first_delivery(const QWidget &receiver, const QEvent *event);

private:
    const QEvent *last_event_ = nullptr;
};

// A window of the game: shown modelessly or modally, its handlers called at
// the same moments the game's design relies on. Derived windows override the
// handlers they have.
class Form : public QDialog {
    Q_OBJECT

public:
    explicit Form(QWidget *parent = nullptr);

    // Runs the window modally and returns its modal result.
    int show_modal();
    // Setting a non-zero result ends the modal run (and closes the window).
    void set_modal_result(int result);
    int modal_result() const { return modal_result_; }

    // Fixed client size; the window cannot be resized by the user.
    void set_client_size(int width, int height);
    // Key preview: the window sees every key before the focused control.
    void set_key_preview(bool preview);
    bool key_preview() const { return key_preview_; }

    // Every ending of the window goes through here, so the close handler
    // runs however it ends (Escape and reject() send no close event).
    void done(int result) override;
    void setVisible(bool visible) override;

    // Places the window by its frame (its title bar and borders included):
    // the frame's top left corner at `top_left`. A hidden window is placed as
    // it shows next, when the window manager's frame is known.
    void place_frame_at(QPoint top_left);
    // Its frame, around a client area of `client` size, in the middle of
    // `area` (each half rounded toward zero); placed like place_frame_at.
    void place_frame_centred(const QRect &area, QSize client);

    // Whether its title bar has a close box. A window without one refuses
    // the close requests of the window manager (its Alt+F4 among them),
    // which would lead on where only the window's own buttons may.
    bool has_close_box() const;

protected:
    // Called at every non-spontaneous showing.
    virtual void FormShow() {}
    // Called on every close (close box, close(), Escape on a cancel button,
    // a modal result); `action` none keeps the window open.
    virtual void FormClose(CloseAction &action) { (void)action; }
    // With key preview: every character typed in the window (window code
    // page; 0 swallows it) and every key pressed.
    virtual void FormKeyPress(char &key) { (void)key; }
    virtual void FormKeyDown(int key) { (void)key; }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using FramePlace = std::function<QPoint(const FrameExtents &)>;
    void place_frame(FramePlace place);
    void take_pending_place();

    FramePlace pending_place_;
    int modal_result_ = 0;
    bool key_preview_ = false;
    KeyDeliveryTracker key_deliveries_;
};

// Test hooks: while a responder is set, show_modal() shows the window, hands
// it to the responder, which must end it (a button click, close(),
// set_modal_result), and returns without a modal event loop. A window the
// responder leaves open is closed with cancel and counted.
namespace modal {
using Responder = std::function<void(Form &)>;
void set_responder(Responder responder);
Responder responder();
bool has_responder();
int left_open_count();
void reset_left_open_count();
} // namespace modal

} // namespace platform
