#pragma once

#include "tests/desktop/x_desktop.h"
#include "tests/support/game_test.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BoardForm;
class QAction;
class QWidget;

namespace desktop_test {

// One step of what a test does while the game runs a modal window: it waits
// until `ready` holds, then `act`s (input through the X server, mostly).
struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
};

// Steps taken in turn from a short timer, which also runs inside the modal
// loops that the steps' own input opens.
class Script : public QObject {
public:
    explicit Script(std::vector<Step> steps);
    ~Script() override;
    bool done() const { return steps_.empty(); }

private:
    void tick();

    std::deque<Step> steps_;
    QTimer timer_;
};

// The keys a window's answer box receives from the window system.
class TypedKeys : public QObject {
public:
    explicit TypedKeys(QWidget &box);
    QString text;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The game's windows on a real X display with a window manager: every
// window created as at start-up, the main window shown maximised, and modal
// windows run their real loops. Input goes through the X server, and what
// the window manager did is read back from it.
class DesktopTest : public test_support::WindowsTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Public: the tests' tables call them through the fixture.
    static XWindow x_window(QWidget &window);
    // Handles events until the condition holds; false when `ms` ran out first.
    static bool wait_for(const std::function<bool()> &condition, int ms = 4000);
    // Shown by the program and mapped by the window manager.
    bool on_screen(QWidget &window) const;
    bool active(QWidget &window) const;
    // Chooses the board's item of the games menu; it shows, active.
    BoardForm *open_board(QAction *item, std::int32_t kind);
    // A digit typed through the X server reaches the board's answer box.
    void expect_typing_reaches(BoardForm &board, const QString &digit);

    std::unique_ptr<XDesktop> x;
    QTemporaryDir folder;

private:
    QString previous_folder_;
};

} // namespace desktop_test
