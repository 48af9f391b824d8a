// The yardstick of the start-up bench: a bare Qt window of about the game's
// kind (a main window with a menu bar and a few labels), shown maximised.
// Prints, once it has first painted itself, the milliseconds from process
// start (see first_paint.h) and the peak resident memory in kB; then exits.
#include "bench/first_paint.h"
#include "bench/peak_memory.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

namespace {

void add_menus(QMenuBar &bar)
{
    const char *const menus[] = {"&Opciones",  "&Juegos",     "&Configuración",
                                 "&Impresión", "&Resultados", "&Ayuda"};
    for (const char *title : menus) {
        QMenu *menu = bar.addMenu(QString::fromUtf8(title));
        for (int item = 1; item <= 4; ++item) {
            menu->addAction(QStringLiteral("Elemento %1").arg(item));
        }
    }
}

void add_labels(QWidget &area)
{
    auto *column = new QVBoxLayout(&area);
    const char *const texts[] = {"Sin nombre", "Puntos: 0", "Aciertos: 0", "Fallos: 0", "000:00"};
    for (const char *text : texts) {
        column->addWidget(new QLabel(QString::fromUtf8(text), &area));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    ms_since_process_start();
    QApplication application(argc, argv);
    FirstPaintWatch watch([](const QWidget *) {
        std::printf("%.1f %ld\n", ms_since_process_start(), peak_resident_kb());
        std::fflush(stdout);
        std::_Exit(0);
    });
    application.installEventFilter(&watch);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("La lumbo."));
    add_menus(*window.menuBar());
    auto *area = new QWidget(&window);
    add_labels(*area);
    window.setCentralWidget(area);
    window.showMaximized();
    return application.exec();
}
