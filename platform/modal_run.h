#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// What every modal window does to the windows it opens over, whoever shows
// it (the game's own windows, message boxes, file and print dialogs):
//
// - it stands above the window it opens over: the active window, or a window
//   that stays on top of it (an exercise board over the main window); it
//   stays on top itself while that window does, so that nothing it covers
//   can come between;
// - when it ends, that window is active again and its keyboard focus is
//   where it was, so that the next key the child types goes on there.
//
// Made just before the modal run and destroyed when the run has ended.
class ModalRun : public QObject {
public:
    explicit ModalRun(QWidget &modal);
    ~ModalRun() override;
    ModalRun(const ModalRun &) = delete;
    ModalRun &operator=(const ModalRun &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stand_above_opened_over();

    QWidget &modal_;
    QPointer<QWidget> over_;
    QPointer<QWidget> focus_;
};

// The window a modal window opening now stands above.
QWidget *window_to_open_over(const QWidget &modal);

} // namespace platform
