// Every modal window that opens while a board is up stands above the board;
// the windows without a close box refuse the window manager's close request.
#include "boards/board_frame.h"
#include "platform/dialog_button.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/print_dialog.h"
#include "platform/transparent_button.h"
#include "records/puntos.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"
#include "shell/jugadors.h"
#include "shell/menu.h"
#include "shell/muchos_aciertos.h"
#include "tests/desktop/desktop_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <algorithm>

namespace desktop_test {
namespace {

// Compares the game's windows with what the window manager holds about them: its stacking list,
// the Motif hints it reads, and its answer to a close request. The modal windows block the call
// that opens them, so a Script made beforehand does the measuring and the closing while that call
// is still running. The hints are read from windows shown without blocking, which need no script.
// The forms are global and used again from row to row, so each row ends or hides the window it
// brought up.
class Stacking : public DesktopTest {
protected:
    // Where the window stands in the window manager's stacking, bottom 0.
    std::ptrdiff_t stacking_place(QWidget &window) const
    {
        const auto order = x->stacking();
        const auto at = std::find(order.begin(), order.end(), x_window(window));
        // With the order main window, board, dialog, the board is at 1 and the dialog at 2. A
        // window the manager does not list gives -1, below every real place.
        return at == order.end() ? -1 : at - order.begin();
    }

    static QWidget *modal_on_show()
    {
        // Qt can name a modal window that is not visible yet. Null is returned for it, so that a
        // polling step keeps waiting.
        QWidget *modal = QApplication::activeModalWidget();
        return modal && modal->isVisible() ? modal : nullptr;
    }
};

// One board stays open through all the rows. Each row opens a modal window over it and compares
// the two places while both are up.
TEST_F(Stacking, EveryModalWindowOpenedWhileABoardIsUpStandsAboveIt)
{
    struct Case {
        const char *name;
        // Opens the modal window and returns when it has ended.
        std::function<void()> open;
        // Ends it.
        std::function<void(QWidget &)> end;
    };
    // For the rows whose modal window is a QDialog with no button picked out here. The cast is
    // unchecked, so only such rows may use it.
    const auto reject = [](QWidget &modal) { static_cast<QDialog &>(modal).reject(); };
    const Case cases[] = {
        {"the top ten, from the main window's menu",
         [] { Form_menu->Los10mejoresjugadores1->trigger(); },
         [](QWidget &) { Form_puntos->Button_cerrar->click(); }},
        {"a message box of the main window's menu",
         [] {
             // A real box has to appear for its place to be measured. The trigger returns after
             // the box has ended, so the scripted answers come back on only then.
             platform::message_boxes::set_scripted(false);
             Form_menu->Autor1->trigger();
             platform::message_boxes::set_scripted(true);
         },
         [](QWidget &modal) { static_cast<QMessageBox &>(modal).buttons().front()->click(); }},
        {"a question of the game's own",
         [] {
             platform::message_boxes::set_scripted(false);
             platform::message_box(Form_menu, QStringLiteral("\n¿Seguro?\n"),
                                   QStringLiteral("Dadaza"), platform::MessageIcon::question,
                                   platform::MessageButtons::yes_no);
             // Switched back on for the rows and tests that follow, as the setting outlives this
             // row.
             platform::message_boxes::set_scripted(true);
         },
         [](QWidget &modal) { static_cast<QMessageBox &>(modal).buttons().back()->click(); }},
        {"the player dialog", [] { Form_jugadores->show_modal(); },
         [](QWidget &) { Form_jugadores->xpButton1->click(); }},
        {"a file dialog",
         [] {
             // The dialog lives on this lambda's stack. That is enough because execute returns
             // only after the script has rejected it.
             platform::FileDialog dialog(platform::FileDialogKind::open);
             dialog.set_filter(QStringLiteral("Resultados (*.kdv)"));
             dialog.execute(Form_menu);
         },
         reject},
        {"the print dialog", [] { Form_menu->PrintDialog1.execute(Form_menu); }, reject},
    };
    BoardForm *board = open_board(Form_menu->Iniciolumbossinllevarse1, kind_one_column);
    ASSERT_TRUE(board);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Opened from the main window's menu: the main window is active.
        Form_menu->activateWindow();
        // Waits a second at most and ignores the outcome: a main window that does not become
        // active is no failure of this row.
        wait_for([this] { return active(*Form_menu); }, 1000);
        // A value of -2 means never measured, which a failure message can tell from -1, not in the
        // list.
        std::ptrdiff_t modal_place = -2;
        std::ptrdiff_t board_place = -2;
        // Must exist before c.open() is called, since that call does not return until something
        // has ended the modal window.
        const Script script({{"the modal window on the screen",
                              [this] { return modal_on_show() && on_screen(*modal_on_show()); },
                              [&] {
                                  QWidget &modal = *modal_on_show();
                                  // The window manager restacks as it maps.
                                  wait_for([&] { return stacking_place(modal) >= 0; }, 1000);
                                  // Both places are taken before c.end, while the modal window is
                                  // still in the list.
                                  modal_place = stacking_place(modal);
                                  board_place = stacking_place(*board);
                                  c.end(modal);
                              }}});
        c.open();
        // Needs no wait: the script's own action ends the window, so by the time open returns the
        // step has run.
        EXPECT_TRUE(script.done());
        EXPECT_GE(board_place, 0) << "the board is not in the window manager's stacking";
        // Board at 1 and modal window at 2 passes. An unlisted modal window, at -1, fails as well.
        EXPECT_GT(modal_place, board_place) << "the modal window stands below the board";
        EXPECT_TRUE(board->isVisible());
    }
}

TEST_F(Stacking, EachWindowAsksTheWindowManagerForExactlyItsTitleBarBoxes)
{
    // The Motif hints' bits.
    constexpr std::uint32_t all = 1;
    // Functions and decorations number their bits differently: minimise is 8 among the functions
    // but 32 among the decorations, where 8 is the title.
    constexpr std::uint32_t minimise_function = 8, maximise_function = 16, close_function = 32;
    constexpr std::uint32_t title = 8, minimise_box = 32, maximise_box = 64;
    struct Case {
        const char *name;
        QWidget *window;
        bool close;
        // One flag for both boxes, because in every row they are either both wanted or both
        // absent.
        bool minimise_and_maximise;
    };
    const Case cases[] = {
        {"the main window", Form_menu, true, true},
        {"board 1", board_of_kind(kind_one_column), true, false},
        {"the mental board", board_of_kind(kind_mental), true, false},
        {"the player dialog", Form_jugadores, true, false},
        {"the reward dialog", Form_Acierto, false, false},
        {"the wrong-answer dialog", Form_aviso_error, false, false},
        {"the top ten", Form_puntos, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // As the window manager finds them when it maps the window.
        const bool was_shown = c.window->isVisible();
        // A plain show returns at once, even for the windows that other tests open as modal, so
        // the hints can be read right here.
        c.window->show();
        ASSERT_TRUE(wait_for([&] { return on_screen(*c.window); }));
        const XDesktop::MotifHints hints = x->motif_hints(x_window(*c.window));
        // Hides only what this row has shown. A window that was already up stays up.
        if (!was_shown) {
            c.window->hide();
        }
        // The functions decide the boxes; decorations, when given, must
        // not add any.
        ASSERT_TRUE(hints.functions_given);
        // In the Motif hints this bit turns the others into exceptions, so the checks below hold
        // their plain meaning only while it is clear.
        EXPECT_FALSE(hints.functions & all) << "every function allowed";
        // The masked value is 0 or 32, and bool brings it to the same form as the expected flag.
        // Functions with close but neither 8 nor 16 fit a board or the player dialog.
        EXPECT_EQ(bool(hints.functions & close_function), c.close);
        EXPECT_EQ(bool(hints.functions & minimise_function), c.minimise_and_maximise);
        EXPECT_EQ(bool(hints.functions & maximise_function), c.minimise_and_maximise);
        if (hints.decorations_given) {
            EXPECT_FALSE(hints.decorations & all) << "every decoration wanted";
            EXPECT_TRUE(hints.decorations & title);
            EXPECT_EQ(bool(hints.decorations & minimise_box), c.minimise_and_maximise);
            EXPECT_EQ(bool(hints.decorations & maximise_box), c.minimise_and_maximise);
        }
    }
}

// Each dialog must outlive the request and then end by its own button. The board at the end is the
// counterpart: the same request does close it.
TEST_F(Stacking, TheWindowsWithoutACloseBoxRefuseTheWindowManagersCloseRequest)
{
    struct Case {
        const char *name;
        QWidget *window;
        std::function<void()> open;
        // The way the window is meant to end.
        std::function<void()> end;
    };
    const Case cases[] = {
        {"the reward dialog", Form_Acierto, [] { Form_Acierto->show_modal(); },
         [] { click_through_x(*Form_Acierto->MTranBtn1); }},
        {"the wrong-answer dialog", Form_aviso_error, [] { Form_aviso_error->show_modal(); },
         [] { click_through_x(*Form_aviso_error->MTranBtn1); }},
        {"the top ten", Form_puntos, [] { Form_puntos->show_modal(); },
         [] { click_through_x(*Form_puntos->Button_cerrar); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool face_seen = false;
        // Started by the first step, so the second step's 300 milliseconds count from the request
        // and not from the opening.
        QElapsedTimer since_request;
        const Script script({
            {"the window on the screen", [&] { return on_screen(*c.window); },
             [&] {
                 x->request_close(x_window(*c.window));
                 since_request.start();
             }},
            // Time enough for the window manager to pass the request on,
            // and for the window to go, had it taken it.
            {"the close request refused", [&] { return since_request.elapsed() > 300; },
             [&] {
                 // Checked before c.end, which would hide the window itself and make the check
                 // meaningless.
                 EXPECT_TRUE(c.window->isVisible()) << "it closed on the request";
                 c.end();
             }},
            {"the face screen, if the reward leads to it",
             [&] { return !c.window->isVisible() || on_screen(*Form_muchos_aciertos); },
             [&] {
                 // For the two dialogs without a face this step comes due when they hide, and
                 // there is nothing left to click.
                 if (Form_muchos_aciertos->isVisible()) {
                     face_seen = true;
                     // The panel is clicked only when no face is pending any more.
                     wait_for([] { return face_pending == 0; });
                     click_through_x(*Form_muchos_aciertos->Panel_central);
                 }
             }},
        });
        c.open();
        EXPECT_TRUE(wait_for([&] { return script.done() && !c.window->isVisible(); }));
        // The reward row must have seen the face and the other two must not.
        EXPECT_EQ(face_seen, c.window == Form_Acierto) << "only \"Seguir\" leads on to the face";
    }

    // A board has a close box: the request closes it.
    BoardForm *board = open_board(Form_menu->Iniciolumbossinllevarse1, kind_one_column);
    ASSERT_TRUE(board);
    x->request_close(x_window(*board));
    EXPECT_TRUE(wait_for([&] { return !board->isVisible(); }));
    // Closing through the window manager must also clear the current kind, not just hide the
    // board.
    EXPECT_EQ(game_state.current_kind, kind_none);
}

} // namespace
} // namespace desktop_test
