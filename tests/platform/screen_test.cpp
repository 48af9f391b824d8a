/*
 * Checks that a window is centred on the primary screen and that the picture of the screen matches
 * its size.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Screen, AWindowIsCentredOnTheWorkArea)
{
    QWidget window;
    window.resize(200, 100);
    platform::centre_on_screen(window);
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.pos(),
              QPoint(work.x() + (work.width() - 200) / 2, work.y() + (work.height() - 100) / 2));
}

TEST(Screen, ThePictureOfTheScreenIsTheScreensSize)
{
    QWidget window;
    const QRect area = platform::screen_area(window);
    EXPECT_EQ(area, QGuiApplication::primaryScreen()->geometry());
    const QPixmap picture = platform::screen_picture(window);
    // Some platforms do not allow a screen to be grabbed and give a null picture.
    if (!picture.isNull()) {
        // Pixmaps count device pixels while areas count logical ones.
        EXPECT_EQ(picture.size() / picture.devicePixelRatio(), area.size());
    }
}

} // namespace
