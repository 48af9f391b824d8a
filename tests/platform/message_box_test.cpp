/*
 * Checks the message boxes in two ways: scripted, where calls are answered from a queue and
 * recorded, and real, where Qt's own boxes open and a callback acts on them. The scripted tests
 * share process-wide state in `platform::message_boxes`, so their fixture clears it before and
 * after each one. The real tests keep a `RealMessageBoxes` object alive around the call to
 * `message_box`, and its callback must leave the box closed for that call to return.
 */
#include "platform/message_box.h"
#include "tests/support/real_message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::DefaultButton;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::message_boxes::set_scripted(true);
        platform::message_boxes::clear();
        // The title is set so that a notice, which is given no caption by its caller, has a known
        // one to compare with.
        platform::set_application_title(QStringLiteral("La lumbo"));
    }
    void TearDown() override { platform::message_boxes::clear(); }
};

TEST_F(MessageBoxes, QueuedAnswersAreGivenInOrderThenTheDefaultButton)
{
    platform::message_boxes::queue_answer(MessageAnswer::no);
    platform::message_boxes::queue_answer(MessageAnswer::yes);
    const QString text = QStringLiteral("\n¿Seguro?\n");
    EXPECT_EQ(platform::message_box(nullptr, text, "Dadaza", MessageIcon::question,
                                    MessageButtons::yes_no),
              MessageAnswer::no);
    EXPECT_EQ(platform::message_box(nullptr, text, "Dadaza", MessageIcon::question,
                                    MessageButtons::yes_no),
              MessageAnswer::yes);
    // Both queued answers are used up by now, so the default button decides: the second of yes and
    // no is no.
    EXPECT_EQ(platform::message_box(nullptr, text, "Dadaza", MessageIcon::question,
                                    MessageButtons::yes_no, DefaultButton::second),
              MessageAnswer::no);
    EXPECT_EQ(platform::message_box(nullptr, text, "Dadaza", MessageIcon::information,
                                    MessageButtons::ok),
              MessageAnswer::ok);
}

TEST_F(MessageBoxes, EveryBoxIsRecordedWithItsTextCaptionIconAndButtons)
{
    platform::message_box(nullptr, "\nUno\n\n", "Dadaza", MessageIcon::error, MessageButtons::ok);
    platform::show_message("\nAviso.\n");
    const auto &shown = platform::message_boxes::shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("\nUno\n\n"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Dadaza"));
    EXPECT_EQ(shown[0].icon, MessageIcon::error);
    EXPECT_EQ(shown[0].buttons, MessageButtons::ok);
    // Tells the two calls apart: false for a box from `message_box`, true for one from
    // `show_message`.
    EXPECT_FALSE(shown[0].notice);
    // The notice carries the application title and no icon.
    EXPECT_EQ(shown[1].text, QStringLiteral("\nAviso.\n"));
    EXPECT_EQ(shown[1].caption, QStringLiteral("La lumbo"));
    EXPECT_EQ(shown[1].icon, MessageIcon::none);
    EXPECT_TRUE(shown[1].notice);
}

TEST_F(MessageBoxes, BeepsAreCounted)
{
    platform::beep();
    platform::beep();
    EXPECT_EQ(platform::message_boxes::beeps(), 2);
    // `clear` takes the beep count back to zero as well, so a count does not run on into the next
    // test.
    platform::message_boxes::clear();
    EXPECT_EQ(platform::message_boxes::beeps(), 0);
}

// The real boxes, as a child at the keyboard meets them.
TEST(RealMessageBoxes, AYesNoQuestionStaysOpenUnderEscapeAndTheCloseBox)
{
    // Each answer is tried under each default button, so a box that merely gave its default would
    // fail: no with the first button as default, for example.
    for (const MessageAnswer answer : {MessageAnswer::yes, MessageAnswer::no}) {
        for (const DefaultButton default_button : {DefaultButton::first, DefaultButton::second}) {
            bool open_after_escape = false;
            const test_support::RealMessageBoxes boxes({[&](QMessageBox &box) {
                test_support::try_escape_and_close(box);
                open_after_escape = box.isVisible();
                // A box that Escape did close is not clicked; the expectation after the call
                // reports it.
                if (open_after_escape) {
                    test_support::click_answer(box, answer);
                }
            }});
            EXPECT_EQ(platform::message_box(nullptr, "\n¿Seguro?\n", "Dadaza",
                                            MessageIcon::question, MessageButtons::yes_no,
                                            default_button),
                      answer);
            EXPECT_TRUE(open_after_escape);
            // One box in all: the question was not asked again after Escape.
            EXPECT_EQ(boxes.boxes_seen(), 1);
        }
    }
}

TEST(RealMessageBoxes, EscapeClosesAOneButtonBox)
{
    bool closed_by_escape = false;
    const test_support::RealMessageBoxes boxes({[&](QMessageBox &box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        closed_by_escape = !box.isVisible();
        // Ends the box when Escape did not, so that the test fails instead of hanging.
        if (!closed_by_escape) {
            test_support::click_answer(box, MessageAnswer::ok);
        }
    }});
    EXPECT_EQ(
        platform::message_box(nullptr, "\nUno\n", "Dadaza", MessageIcon::error, MessageButtons::ok),
        MessageAnswer::ok);
    EXPECT_TRUE(closed_by_escape);
}

} // namespace
