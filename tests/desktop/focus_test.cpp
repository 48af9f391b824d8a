// After every dialog over a board, and after the game comes back from the
// panel, the board is active and the next digit typed reaches its answer box.
#include "boards/DADAZA1.h"
#include "boards/board_frame.h"
#include "boards/borrow_board.h"
#include "boards/cmental1.h"
#include "boards/dadaza3.h"
#include "boards/dadaza4.h"
#include "platform/gradient_button.h"
#include "platform/memo.h"
#include "platform/message_box.h"
#include "platform/transparent_button.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "shell/muchos_aciertos.h"
#include "tests/desktop/desktop_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace desktop_test {
namespace {

// Plays the child at the screen: a table-driven test opens a board for each row, lets the row
// interrupt it with a dialog or a minimise, and then checks that a digit typed through the X
// server lands in that board's answer box. Dialogs are answered by a Script, made before the keys
// or clicks that bring them up. Each row picks the digit to type next, because some boards react
// to a digit at once. Forms, counters and game_state are global, so the loop closes the board and
// sets the borrow marking back between rows.
class Focus : public DesktopTest {
public:
    Step seguir_on_the_wrong_answer_dialog()
    {
        // The condition keeps a pointer to the fixture, so the step must not outlive the test. The
        // click needs no capture, as the form is global.
        return {"the wrong-answer dialog on the screen",
                [this] { return on_screen(*Form_aviso_error); },
                [] { click_through_x(*Form_aviso_error->MTranBtn1); }};
    }

    // The wrong digit of a one-answer board, typed and checked.
    void answer_wrong(AnswerBoard &board)
    {
        // Adding one modulo 10 gives a single digit that differs from the answer: 4 gives 5, and 9
        // gives 0 instead of a two-digit 10.
        type_through_x(QString::number((board.answer + 1) % 10));
        // This board judges the answer on the button's click, while the column board of the second
        // row judges the digit as it is typed.
        click_through_x(*board.Color95Button1);
    }
};

TEST_F(Focus, AfterEveryDialogOverABoardTheNextDigitReachesItsAnswerBox)
{
    struct Case {
        const char *name;
        QAction *item;
        // Handed to open_board with the item. It must match the board class that the row's run
        // casts to, since those casts are unchecked.
        std::int32_t kind;
        // Brings the dialogs up through the board and answers them; returns
        // the digit to type next.
        std::function<QString(Focus &, BoardForm &)> run;
    };
    // Built inside the test body because the rows read the menu items through Form_menu, which
    // must exist by then.
    const Case cases[] = {
        {"the wrong-answer dialog on board 1", Form_menu->Iniciolumbossinllevarse1, kind_one_column,
         [](Focus &test, BoardForm &board) {
             const Script script({test.seguir_on_the_wrong_answer_dialog()});
             test.answer_wrong(static_cast<AnswerBoard &>(board));
             // The script is done once the click has been sent. The dialog hides only when the
             // game has handled that click, hence the second condition.
             EXPECT_TRUE(wait_for([&] { return script.done() && !Form_aviso_error->isVisible(); }));
             return QStringLiteral("4");
         }},
        {"the wrong-answer dialog on board 3", Form_menu->Dadazasinllevarse1, kind_two_columns,
         [](Focus &test, BoardForm &board) {
             auto &columns = static_cast<ColumnBoard &>(board);
             const Script script({test.seguir_on_the_wrong_answer_dialog()});
             type_through_x(QString::number((columns.answer_u + 1) % 10));
             EXPECT_TRUE(wait_for([&] { return script.done() && !Form_aviso_error->isVisible(); }));
             // The right digit this time, since a wrong one would bring the dialog up again and
             // take the focus away.
             return QString::number(columns.answer_u);
         }},
        {"the reward dialog and the face screen on board 1", Form_menu->Iniciolumbossinllevarse1,
         kind_one_column,
         [](Focus &test, BoardForm &board) {
             auto &answer_board = static_cast<AnswerBoard &>(board);
             // One hit short of the reward, so the single right answer typed below brings up the
             // reward dialog.
             hits_since_reward = hits_per_reward - 1;
             // The steps follow the order of the windows: the reward's button leads to the face
             // screen. The second step also waits for face_pending to reach 0 before it clicks the
             // panel.
             const Script script({
                 {"the reward dialog on the screen", [&] { return test.on_screen(*Form_Acierto); },
                  [] { click_through_x(*Form_Acierto->MTranBtn1); }},
                 {"a face on the screen",
                  [&] { return test.on_screen(*Form_muchos_aciertos) && face_pending == 0; },
                  [] { click_through_x(*Form_muchos_aciertos->Panel_central); }},
             });
             type_through_x(QString::number(answer_board.answer));
             click_through_x(*answer_board.Color95Button1);
             EXPECT_TRUE(wait_for([&] { return script.done() && !Form_Acierto->isVisible(); }));
             EXPECT_EQ(face_number, 2) << "the face was shown";
             return QStringLiteral("7");
         }},
        {"a message box over board 4", Form_menu->Dadazaconllevadas1, kind_two_columns_borrow,
         [](Focus &test, BoardForm &board) {
             auto &borrowing = static_cast<BorrowBoard &>(board);
             // The units borrow, and the child has not marked it yet.
             while (borrowing.borrow_pending != 1) {
                 // Draws again until an exercise has a borrow pending in the units. Without one
                 // the right digit would not be refused and no box would appear.
                 borrowing.new_exercise();
             }
             // The script needs a real box on the screen to click, so scripted answers are off for
             // this row only.
             platform::message_boxes::set_scripted(false);
             const Script script(
                 {{"the refusal on the screen",
                   [&] {
                       // With no modal window, or one of another class, the cast gives null and
                       // the step goes on waiting.
                       auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                       return box && test.on_screen(*box);
                   },
                   [] {
                       auto *box = static_cast<QMessageBox *>(QApplication::activeModalWidget());
                       click_through_x(*box->buttons().front());
                   }}});
             // The digit is right. It is refused because the borrow is still unmarked, and it is
             // typed again at the end of the row.
             type_through_x(QString::number(borrowing.answer_u));
             EXPECT_TRUE(
                 wait_for([&] { return script.done() && !QApplication::activeModalWidget(); }));
             platform::message_boxes::set_scripted(true);
             // Marked now: the digit is taken.
             game_state.borrow_marking = mark_never;
             return QString::number(borrowing.answer_u);
         }},
        {"a minimise and a restore from the panel", Form_menu->Iniciolumbossinllevarse1,
         kind_one_column,
         [](Focus &test, BoardForm &board) {
             // Sent to the main window alone. The board has to follow it down, and later back up,
             // without a request of its own.
             test.x->minimise(x_window(*Form_menu));
             // The game too must have seen it: a child restores the game long
             // after the game minimised its boards.
             EXPECT_TRUE(wait_for([&] {
                 // State 3 is iconic and state 1, awaited after the restore, is normal. The X
                 // server's view and Qt's own flags must agree before the row goes on.
                 return test.x->wm_state(x_window(*Form_menu)) == 3 &&
                        !test.x->viewable(x_window(board)) && Form_menu->isMinimized() &&
                        board.isMinimized();
             })) << "the board was not minimised with the main window";
             test.x->activate_from_panel(x_window(*Form_menu));
             EXPECT_TRUE(wait_for([&] {
                 return test.x->wm_state(x_window(*Form_menu)) == 1 && test.on_screen(board);
             })) << "the board was not restored with the main window";
             return QStringLiteral("3");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BoardForm *board = open_board(c.item, c.kind);
        // A null board ends the whole test here, so the remaining rows do not run.
        ASSERT_TRUE(board);
        const QString digit = c.run(*this, *board);
        expect_typing_reaches(*board, digit);
        close_current_board();
        // The message box row switches the marking off, and the next board must not inherit that.
        game_state.borrow_marking = mark_manual;
    }
}

} // namespace
} // namespace desktop_test
