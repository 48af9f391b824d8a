// Starts the game as the program does and prints, once the player dialog has
// first painted itself, the milliseconds from process start (see
// first_paint.h) to the main window's first painting and to the player
// dialog's, and the peak resident memory in kB; then exits.
#include "bench/first_paint.h"
#include "bench/peak_memory.h"
#include "shell/dadaza.h"
#include "shell/jugadors.h"
#include "shell/menu.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    ms_since_process_start();
    QApplication application(argc, argv);
    double main_window_ms = -1;
    FirstPaintWatch watch([&](const QWidget *window) {
        if (window == Form_menu) {
            main_window_ms = ms_since_process_start();
        } else if (window == Form_jugadores) {
            std::printf("%.1f %.1f %ld\n", main_window_ms, ms_since_process_start(),
                        peak_resident_kb());
            std::fflush(stdout);
            std::_Exit(0);
        }
    });
    application.installEventFilter(&watch);
    return run_game(application);
}
