/*
 * Drives windows through showing, closing, modal runs and key presses, and checks which handlers
 * run and in what order. A modal run would wait for a user, so each test sets a responder, a
 * function called with the window once it is up, which clicks, closes or leaves it. LoggingForm
 * writes its handler calls to a text that the tests compare whole, so a missing, extra or
 * misplaced call shows up. Key tests send events to a window or its answer box and look at both
 * the handlers and the text left behind.
 */
#include "platform/dialog_button.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/modal_run.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// A window that logs its handlers.
class LoggingForm : public platform::Form {
public:
    std::string log;
    // What FormClose answers with; a test sets it before closing to hide, refuse or free the
    // window.
    platform::CloseAction close_action = platform::CloseAction::hide;
    // The character FormKeyPress takes away; 0 stands for none.
    char swallow = 0;

    // Both children get the form as parent, so they are deleted with it. The memo is moved down so
    // that it does not lie over the button, and the button ends a modal run by setting its result.
    LoggingForm()
    {
        ok = new QPushButton("OK", this);
        edit = new platform::Memo(this);
        edit->move(0, 40);
        QObject::connect(ok, &QPushButton::clicked, this,
                         [this] { set_modal_result(platform::modal_ok); });
    }
    QPushButton *ok;
    platform::Memo *edit;

protected:
    void FormShow() override { log += "show;"; }
    // The action is passed by reference: what the handler leaves in it decides what becomes of the
    // window.
    void FormClose(platform::CloseAction &action) override
    {
        log += "close;";
        action = close_action;
    }
    void FormKeyPress(char &key) override
    {
        // Logged before the key is cleared, so a swallowed character still shows in the log.
        log += std::string("key ") + key + ";";
        if (key == swallow) {
            key = 0;
        }
    }
};

class Forms : public ::testing::Test {
protected:
    // The responders are lambdas that hold references to a test's local windows. Clearing the
    // responder here keeps a later test from calling one whose windows are gone.
    void TearDown() override { platform::modal::set_responder(nullptr); }
};

// Three ways out of a modal run: the button gives modal_ok, while close() and reject() both give
// modal_cancel. Whichever is taken, the close handler runs exactly once.
TEST_F(Forms, AModalRunEndsWithOkOnlyByItsConfirmingButton)
{
    LoggingForm form;
    platform::modal::set_responder([&](platform::Form &) { form.ok->click(); });
    EXPECT_EQ(form.show_modal(), platform::modal_ok);
    EXPECT_EQ(form.log, "show;close;");
    EXPECT_FALSE(form.isVisible());

    form.log.clear();
    platform::modal::set_responder([](platform::Form &shown) { shown.close(); });
    EXPECT_EQ(form.show_modal(), platform::modal_cancel);
    EXPECT_EQ(form.log, "show;close;");

    form.log.clear();
    platform::modal::set_responder([](platform::Form &shown) { shown.reject(); });
    EXPECT_EQ(form.show_modal(), platform::modal_cancel);
    EXPECT_EQ(form.log, "show;close;");
}

TEST_F(Forms, ACloseHandlerCanRefuseTheClose)
{
    LoggingForm form;
    form.close_action = platform::CloseAction::none;
    form.show();
    form.close();
    EXPECT_TRUE(form.isVisible());
    form.close_action = platform::CloseAction::hide;
    form.close();
    EXPECT_FALSE(form.isVisible());
    // The refused close is logged too: the handler ran both times, and its answer alone made the
    // difference.
    EXPECT_EQ(form.log, "show;close;close;");
}

TEST_F(Forms, AModalWindowTheResponderLeavesOpenIsClosedAndCounted)
{
    // The count outlives a single test, so it starts from zero here and is put back to zero at the
    // end.
    platform::modal::reset_left_open_count();
    LoggingForm form;
    // This responder returns without ending the run; show_modal() must then close the window
    // itself instead of waiting for ever.
    platform::modal::set_responder([](platform::Form &) {});
    EXPECT_EQ(form.show_modal(), platform::modal_cancel);
    EXPECT_EQ(platform::modal::left_open_count(), 1);
    platform::modal::reset_left_open_count();
}

TEST_F(Forms, ClosingAHiddenWindowRunsItsCloseHandler)
{
    LoggingForm form;
    form.show();
    form.hide();
    form.close();
    // One "show;" only: closing the hidden window does not bring it up again first.
    EXPECT_EQ(form.log, "show;close;");
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Forms, TheFreeCloseActionReleasesTheWindowShownOrHidden)
{
    for (const bool shown : {true, false}) {
        // A QPointer turns null when its object is deleted, which is how the release is seen
        // further down.
        QPointer<LoggingForm> form = new LoggingForm;
        form->close_action = platform::CloseAction::free;
        if (shown) {
            form->show();
        }
        form->close();
        // The log can still be read after close() because the deletion is deferred, not done on
        // the spot.
        EXPECT_EQ(form->log, shown ? "show;close;" : "close;");
        // No event loop runs here, so the pending deletion has to be carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(form.isNull()) << (shown ? "shown" : "hidden");
    }
}

TEST_F(Forms, AModalWindowStandsAboveTheActiveWindowOrAWindowOnTopOfIt)
{
    platform::Form main_window;
    platform::Form board(&main_window);
    board.setWindowFlag(Qt::WindowStaysOnTopHint);
    platform::Form dialog(&main_window);
    platform::Form modal(&main_window);
    struct Case {
        const char *name;
        bool board_shown;
        QWidget *active;
        QWidget *expected;
    };
    // Each row sets whether the board is shown and which window is active, then names the window
    // expected below the new one. In the second row the main window is active but the board wins,
    // since it stays on top and would cover a modal window opened under it.
    const Case cases[] = {
        {"the active window", false, &main_window, &main_window},
        {"the board over the active main window", true, &main_window, &board},
        {"the active board", true, &board, &board},
        {"no window shown", false, nullptr, nullptr},
    };
    main_window.show();
    for (const Case &c : cases) {
        board.setVisible(c.board_shown);
        QApplication::setActiveWindow(c.active);
        EXPECT_EQ(platform::window_to_open_over(modal), c.expected) << c.name;
        // The last row is asked twice: first with the main window visible but not active, then
        // with it hidden. Neither gives a window to stand on.
        if (!c.active) {
            main_window.hide();
            EXPECT_EQ(platform::window_to_open_over(modal), nullptr) << c.name;
        }
    }

    // While a modal window runs, the next one stands above it.
    main_window.show();
    QApplication::setActiveWindow(&main_window);
    // The responder runs inside the dialog's modal run, so the question is asked while that run is
    // still open. Closing the dialog then lets show_modal() return.
    platform::modal::set_responder([&](platform::Form &) {
        EXPECT_EQ(platform::window_to_open_over(modal), &dialog);
        dialog.close();
    });
    dialog.show_modal();
}

TEST_F(Forms, AModalRunGivesTheActivationAndTheFocusBackToTheWindowItOpenedOver)
{
    platform::Form main_window;
    platform::Form board(&main_window);
    board.setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *answer_box = new platform::Memo(&board);
    auto *other = new platform::Memo(&board);
    // The second memo gives the focus another place to go, so finding it in answer_box afterwards
    // means it was really given back.
    other->move(0, 40);
    platform::Form dialog(&main_window);
    main_window.show();
    board.show();
    QApplication::setActiveWindow(&board);
    answer_box->setFocus();
    platform::modal::set_responder([&](platform::Form &shown) {
        // The modal window stays on top while it stands above the board.
        EXPECT_TRUE(shown.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The activation is moved to the modal window on purpose; otherwise the board might never
        // lose it and the check after the run would prove nothing.
        QApplication::setActiveWindow(&shown);
        shown.close();
    });
    dialog.show_modal();
    // A change of activation may arrive through events, so the test waits for it, for a second at
    // most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return board.isActiveWindow(); }, 1000));
    EXPECT_EQ(board.focusWidget(), answer_box);

    // Without the board, it keeps the flags it was made with.
    board.hide();
    // The same dialog runs again, which shows that the stay-on-top flag of the first run was not
    // left on it.
    QApplication::setActiveWindow(&main_window);
    platform::modal::set_responder([&](platform::Form &shown) {
        EXPECT_FALSE(shown.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        shown.close();
    });
    dialog.show_modal();
}

// Unlike close(), hide() leaves the log untouched, so work that must happen at the end of a window
// cannot rely on it being hidden.
TEST_F(Forms, HidingRunsNoCloseHandlerAndEveryShowingRunsTheShowHandler)
{
    LoggingForm form;
    form.show();
    form.hide();
    form.show();
    EXPECT_EQ(form.log, "show;show;");
}

TEST_F(Forms, EscapeDoesNotCloseAWindowWithoutACancelButton)
{
    LoggingForm form;
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());

    auto *cancel = new platform::DialogButton("&Cancelar", &form);
    cancel->set_cancel_button(true);
    // A child added to a window already on screen stays hidden until it is shown itself.
    cancel->show();
    int clicks = 0;
    QObject::connect(cancel, &QPushButton::clicked, &form, [&] {
        ++clicks;
        form.close();
    });
    // The key goes to the memo, not to the button, so the click shows that Escape passes through
    // the focused box to the window's cancel button.
    form.edit->setFocus();
    QTest::keyClick(form.edit, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Forms, EnterPressesTheDefaultButton)
{
    LoggingForm form;
    auto *play = new platform::DialogButton("&Jugar", &form);
    play->set_default_button(true);
    int clicks = 0;
    QObject::connect(play, &QPushButton::clicked, &form, [&] { ++clicks; });
    form.show();
    // The focus is in the answer box, as while a player types, and Enter must still reach the
    // default button. That button was added before the window was shown, so it needs no show() of
    // its own.
    form.edit->setFocus();
    QTest::keyClick(form.edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Forms, KeyPreviewSeesEachCharacterOnceAndCanSwallowIt)
{
    LoggingForm form;
    form.set_key_preview(true);
    form.swallow = 'x';
    form.show();
    QApplication::setActiveWindow(&form);
    form.edit->setFocus();
    // Both characters reach the window's handler once each, before the memo gets them: "7" goes on
    // into the text, and "x" is set to 0 there and never arrives.
    QTest::keyClicks(form.edit, "7x");
    EXPECT_EQ(form.log, "show;key 7;key x;");
    EXPECT_EQ(form.edit->text(), QStringLiteral("7"));
}

TEST_F(Forms, TheAnswerBoxKeyHandlerSeesBackspaceAndEnterAndCanSwallow)
{
    platform::Memo memo;
    std::string seen;
    // The box has a handler of its own, called without any form around it. Backspace comes as '\b'
    // and Enter as '\r', named in the log to keep it readable.
    memo.on_key_press = [&](char &key) {
        seen += key == '\b' ? "BS " : key == '\r' ? "CR " : std::string(1, key) + " ";
        if (key == 'a') {
            key = 0;
        }
    };
    memo.show();
    // Traced: "1" enters the text, "a" is swallowed, Backspace removes the "1" and Enter adds
    // nothing, so the text ends empty. The swallowed key did not stop the later ones.
    QTest::keyClicks(&memo, "1a");
    QTest::keyClick(&memo, Qt::Key_Backspace);
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(seen, "1 a BS CR ");
    EXPECT_EQ(memo.text(), QString());
}

TEST_F(Forms, CharactersAbove127ArriveAsBytesOfTheWindowCodePage)
{
    platform::Memo memo;
    char seen = 0;
    memo.on_key_press = [&](char &key) { seen = key; };
    memo.show();
    QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_unknown, QString(QChar(0x00F1)),
                        Qt::NoModifier);
    // Plain char may be signed, in which case 0xF1 reads as -15; the cast makes it 241 before
    // comparing.
    EXPECT_EQ(static_cast<unsigned char>(seen), 0xF1);
    QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_unknown, QString(QChar(0x03B1)),
                        Qt::NoModifier);
    // A negative signed value means a byte of 128 or more: the Greek letter must not arrive as a
    // plain ASCII character. Which byte it becomes is left open.
    EXPECT_LT(static_cast<signed char>(seen), 0);
}

TEST_F(Forms, DeleteEditsTheTextButTypesNoCharacter)
{
    platform::Memo memo;
    int seen = 0;
    memo.on_key_press = [&](char &key) {
        ++seen;
        // The handler would swallow whatever it was given, so the deletion below also shows that
        // Delete never passed through it.
        key = 0;
    };
    memo.setText(QStringLiteral("5"));
    // setText() leaves the cursor at the end, where Delete would have nothing to its right to
    // remove.
    memo.setCursorPosition(0);
    memo.show();
    // X11 reports Delete with the text of the character 127.
    QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(memo.text(), QString());
}

// A game clears the answer box thousands of times: nothing may pile up.
TEST_F(Forms, ClearingTheAnswerBoxKeepsNoUndoHistory)
{
    platform::Memo memo;
    int changes = 0;
    QObject::connect(&memo, &QLineEdit::textChanged, [&] { ++changes; });
    memo.show();
    // Each round makes two changes, the typed "7" and the clearing, so three rounds give six.
    for (int exercise = 0; exercise < 3; ++exercise) {
        QTest::keyClicks(&memo, "7");
        memo.clear();
    }
    EXPECT_EQ(memo.text(), QString());
    EXPECT_EQ(changes, 6) << "every typing and every clearing is a change";
    EXPECT_FALSE(memo.isUndoAvailable());
    memo.clear();
    EXPECT_EQ(changes, 6) << "clearing an empty box changes nothing";
}

} // namespace
