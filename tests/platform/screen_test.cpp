/*
 * Checks where a window lands when it is centred, frame included, and that the picture of the
 * screen has the screen's size.
 */
#include "platform/form.h"
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Screen, AWindowsFrameIsCentredOnTheWorkAreaAsItShows)
{
    platform::Form window;
    window.set_client_size(200, 100);
    platform::centre_on_screen(window);
    window.show();
    // The offscreen platform counts a frame around the client area.
    const QSize frame = window.frameGeometry().size();
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // Each half is rounded down by itself, so the expected point must be worked out in the same
    // way: 601 / 2 - 200 / 2 is 200.
    EXPECT_EQ(window.pos(), QPoint(work.x() + work.width() / 2 - frame.width() / 2,
                                   work.y() + work.height() / 2 - frame.height() / 2));
    EXPECT_EQ(window.frameGeometry().topLeft(), window.pos());
}

TEST(Screen, ThePictureOfTheScreenIsTheScreensSize)
{
    QWidget window;
    const QRect area = platform::screen_area(window);
    EXPECT_EQ(area, QGuiApplication::primaryScreen()->geometry());
    const QPixmap picture = platform::screen_picture(window);
    // A platform may give no picture of its screen; only one that exists is measured, in logical
    // pixels like the area.
    if (!picture.isNull()) {
        EXPECT_EQ(picture.size() / picture.devicePixelRatio(), area.size());
    }
}

} // namespace
