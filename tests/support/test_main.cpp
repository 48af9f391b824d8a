// The main() of every test binary: a QApplication on the offscreen platform.
#include "platform/fonts.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    // Test discovery runs the binary without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Every test runs on an English system, whatever the developer's: the game
    // must speak Spanish there too.
    qputenv("LANG", "C.UTF-8");
    for (const char *name : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC",
                             "LC_MONETARY", "LC_MEASUREMENT", "LC_COLLATE", "LANGUAGE"}) {
        qunsetenv(name);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // Qt's file dialog keeps its state (its columns, its last folders) in the
    // user's settings: every run starts from none and leaves the user's alone.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    platform::install_fonts();
    return RUN_ALL_TESTS();
}
