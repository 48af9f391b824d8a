/*
 * Brings the game's windows up on a real X display and lets a test drive them, also while a modal
 * loop runs. SetUp connects to the display, makes a temporary folder current, starts the windows
 * and waits for the main one; the helpers rely on the connection made there. Window state counts
 * only when the program and the X server agree, and since both change through events, tests poll
 * it with wait_for. Script feeds input step by step, and TypedKeys records what arrives.
 */
#include "tests/desktop/desktop_fixture.h"

#include "boards/board_frame.h"
#include "platform/memo.h"
#include "platform/window_system.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/support/pictures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace desktop_test {

Script::Script(std::vector<Step> steps) : steps_(steps.begin(), steps.end())
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &Script::tick);
    timer_.start();
}

Script::~Script()
{
    // A non-fatal failure suits a destructor, and it names only the step that blocked the rest.
    if (!steps_.empty()) {
        ADD_FAILURE() << "never came to pass: " << steps_.front().what;
    }
}

void Script::tick()
{
    // Only the front step is asked, so a later step that is already ready still waits its turn.
    if (steps_.empty() || !steps_.front().ready()) {
        return;
    }
    // Taken off first: its input may open a modal loop that ticks again.
    const Step step = steps_.front();
    steps_.pop_front();
    step.act();
}

// The box is the parent, so it deletes this object if it goes first.
TypedKeys::TypedKeys(QWidget &box) : QObject(&box)
{
    box.installEventFilter(this);
}

bool TypedKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Events made inside the program are not spontaneous, so only keys from the window system
    // count.
    if (event->type() == QEvent::KeyPress && event->spontaneous()) {
        text += static_cast<QKeyEvent *>(event)->text();
    }
    return QObject::eventFilter(watched, event);
}

void DesktopTest::SetUp()
{
    const QByteArray display = test_display();
    if (display.isEmpty()) {
        // Skipping leaves SetUp at once, but TearDown still runs.
        GTEST_SKIP() << "No X desktop to test on: DADAZA_TEST_X_DISPLAY must name an X display "
                        "with a window manager (.ci/run starts Xvfb with openbox).";
    }
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "DADAZA_TEST_X_DISPLAY names the display '" << display.toStdString()
        << "', where no X server answers";
    x = std::make_unique<XDesktop>(display);
    ASSERT_TRUE(x->connected());
    ASSERT_FALSE(x->window_manager().isEmpty())
        << "no window manager runs on the display '" << display.toStdString() << "'";

    // The start folder holds a face for the rewards.
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("caras")));
    ASSERT_TRUE(many_colours(120, 100).save(folder.filePath(QStringLiteral("caras/cara1.bmp"))));
    // Made current before the base SetUp, so that what it starts already finds the face there.
    previous_folder_ = QDir::currentPath();
    QDir::setCurrent(folder.path());

    WindowsTest::SetUp();
    // Real modal loops, answered by the tests' own input.
    platform::modal::set_responder(nullptr);
    Form_menu->showMaximized();
    // The start-up's player dialog is not wanted here.
    Form_menu->Timer_icono->stop();
    ASSERT_TRUE(wait_for([this] { return on_screen(*Form_menu) && active(*Form_menu); }))
        << "the main window did not come on the screen active";
}

void DesktopTest::TearDown()
{
    // SetUp may have stopped early: without windows there is nothing to close, and an empty
    // previous_folder_ means the current folder was never changed.
    if (windows) {
        close_current_board();
        Form_menu->hide();
    }
    WindowsTest::TearDown();
    if (!previous_folder_.isEmpty()) {
        QDir::setCurrent(previous_folder_);
    }
}

XWindow DesktopTest::x_window(QWidget &window)
{
    return static_cast<XWindow>(window.winId());
}

bool DesktopTest::wait_for(const std::function<bool()> &condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}

bool DesktopTest::on_screen(QWidget &window) const
{
    // The X server is asked only once the program shows the window.
    return platform::shown_on_screen(window) && x->viewable(x_window(window));
}

bool DesktopTest::active(QWidget &window) const
{
    return x->active_window() == x_window(window) && window.isActiveWindow();
}

// The kind must be that of the item's board, which is looked up by it after the trigger.
BoardForm *DesktopTest::open_board(QAction *item, std::int32_t kind)
{
    item->trigger();
    auto *board = static_cast<BoardForm *>(board_of_kind(kind));
    EXPECT_TRUE(wait_for([&] { return on_screen(*board) && active(*board); }))
        << board->windowTitle().toStdString() << " did not come on the screen active";
    return board;
}

void DesktopTest::expect_typing_reaches(BoardForm &board, const QString &digit)
{
    EXPECT_TRUE(wait_for([&] { return active(board); }))
        << "the board is not active: the window manager's active window is " << std::hex
        << x->active_window() << ", the board is " << x_window(board) << ", the main window "
        << x_window(*Form_menu) << "; the program's active window: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString()
                                         : std::string("none"));
    TypedKeys typed(*board.Memo_res);
    type_through_x(digit);
    // The wait ends at the first text, so pass one character: with "12" it could end at "1" and
    // the comparison would fail.
    EXPECT_TRUE(wait_for([&] { return !typed.text.isEmpty(); }, 2000));
    EXPECT_EQ(typed.text, digit) << "the digit typed did not reach the answer box";
}

} // namespace desktop_test
