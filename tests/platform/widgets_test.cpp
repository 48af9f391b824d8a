#include "platform/animated_picture.h"
#include "platform/gradient_button.h"
#include "platform/label.h"
#include "platform/push_panel.h"
#include "platform/transparent_button.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(GradientButton, AProgrammaticClickRunsTheHandlerEvenWhileDisabled)
{
    platform::GradientButton button("Siguiente >>");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.setEnabled(false);
    button.click(); // a user's click does nothing on a disabled button
    EXPECT_EQ(clicks, 0);
    button.perform_click();
    EXPECT_EQ(clicks, 1);
    button.setEnabled(true);
    button.perform_click();
    EXPECT_EQ(clicks, 2);
}

TEST(PushPanel, TheBevelStartsAtNoneAndFollowsPressAndRelease)
{
    platform::PushPanel panel;
    panel.resize(450, 55);
    panel.show();
    EXPECT_EQ(panel.outer_bevel(), platform::PushPanel::Bevel::none);
    QSignalSpy pressed(&panel, &platform::PushPanel::pressed);
    QSignalSpy released(&panel, &platform::PushPanel::released);
    QSignalSpy clicked(&panel, &platform::PushPanel::clicked);
    QTest::mouseClick(&panel, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
    panel.set_outer_bevel(platform::PushPanel::Bevel::lowered);
    EXPECT_EQ(panel.outer_bevel(), platform::PushPanel::Bevel::lowered);
    panel.set_outer_bevel(platform::PushPanel::Bevel::raised);
    EXPECT_EQ(panel.outer_bevel(), platform::PushPanel::Bevel::raised);
}

TEST(ClickLabel, AReleaseOutsideTheLabelIsNoClick)
{
    platform::ClickLabel label("Dadaza");
    label.resize(100, 30);
    label.show();
    QSignalSpy clicked(&label, &platform::ClickLabel::clicked);
    QSignalSpy released(&label, &platform::ClickLabel::released);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 1);
}

TEST(TransparentButton, NeverTakesTheKeyboardFocus)
{
    QWidget window;
    platform::TransparentButton button("Seguir", &window);
    window.show();
    button.setFocus();
    EXPECT_FALSE(button.hasFocus());
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

TEST(AnimatedPicture, APassOfTheAnimationEndsInAWrap)
{
    platform::AnimatedPicture picture(":/animations/acierto.gif");
    ASSERT_EQ(picture.frame_count(), 15);
    QSignalSpy wrapped(&picture, &platform::AnimatedPicture::wrapped);
    QObject::connect(&picture, &platform::AnimatedPicture::wrapped, &picture,
                     &platform::AnimatedPicture::stop);
    picture.start();
    EXPECT_TRUE(wrapped.wait(5000));
    EXPECT_EQ(wrapped.count(), 1);
    EXPECT_FALSE(picture.animating());
}

} // namespace
