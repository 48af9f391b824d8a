// The program's entry.
#include "platform/message_box.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::set_application_title(QStringLiteral("La lumbo"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("La lumbo."));
    window.showMaximized();
    return application.exec();
}
