// The main() of the desktop tests: a QApplication on the X display that
// DADAZA_TEST_X_DISPLAY names, or on the offscreen platform when it names
// none or none answers there (each test then skips, or fails, saying why).
#include "platform/fonts.h"
#include "tests/desktop/x_desktop.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    const QByteArray display = desktop_test::test_display();
    if (!display.isEmpty() && desktop_test::display_answers(display)) {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    platform::install_fonts();
    return RUN_ALL_TESTS();
}
