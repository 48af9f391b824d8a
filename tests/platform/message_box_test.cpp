#include "platform/message_box.h"
#include "platform/translations.h"

#include <QCoreApplication>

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
    platform::message_boxes::clear();
    EXPECT_EQ(platform::message_boxes::beeps(), 0);
}

} // namespace

namespace {

TEST(QtTexts, TheStandardDialogsSpeakSpanish)
{
    ASSERT_TRUE(platform::install_spanish_qt_texts());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

} // namespace
