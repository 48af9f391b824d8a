/*
 * Starts the game and keeps its windows alive while it runs. dadaza_main chooses the Qt platform,
 * makes the application object and hands it to run_game, which sets title, fonts and texts, builds
 * GameWindows and enters the message loop. The windows are reached through the globals GameWindows
 * fills, so their order of creation and destruction matters.
 */
#include "shell/dadaza.h"

#include "boards/DADAZA1.h"
#include "boards/DADAZA2.h"
#include "boards/cmental1.h"
#include "boards/dadaza3.h"
#include "boards/dadaza3b.h"
#include "boards/dadaza4.h"
#include "boards/dadaza4b.h"
#include "boards/dadaza5.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "records/Resultados.h"
#include "records/directorio.h"
#include "records/puntos.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/jugadors.h"
#include "shell/menu.h"
#include "shell/muchos_aciertos.h"
#include "worksheets/paginas.h"

#include <QApplication>
#include <QScreen>

#include <exception>

template <typename Window> Window *GameWindows::create(Window *&global)
{
    // Every other window belongs to the main window, created first.
    auto window = std::make_unique<Window>(Form_menu);
    global = window.get();
    // Captures the global itself, not its present value, so that the destructor can null it later.
    forget_globals_.push_back([&global] { global = nullptr; });
    windows_.push_back(std::move(window));
    return global;
}

GameWindows::GameWindows()
{
    // Must come first: create passes Form_menu as the parent of the windows below.
    create(Form_menu);
    create(Form_jugadores);
    create(Form_Acierto);
    create(Form_aviso_error);
    create(Form_muchos_aciertos);
    create(Form_puntos);
    create(Form_Resultados);
    create(Form_dadaza1);
    create(Form_dadaza2);
    create(Form_dadaza3);
    create(Form_dadaza3b);
    create(Form_paginas);
    create(Form_dadaza4);
    create(Form_dadaza4b);
    create(Form_dadaza5);
    create(Form_cmental1);
    create(Form_directorio);
}

GameWindows::~GameWindows()
{
    // Form_menu goes last, because a QWidget deletes its children and would leave their
    // unique_ptrs dangling. Each global is nulled only after its window's destructor has run.
    while (!windows_.empty()) {
        windows_.pop_back();
        forget_globals_.back()();
        forget_globals_.pop_back();
    }
}

namespace {

// A program-set window position must hold, which a Wayland compositor does
// not allow; XWayland does.
void prefer_x11_under_wayland()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qgetenv("XDG_SESSION_TYPE") == "wayland" && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

void show_start_up_failure(const char *what)
{
    platform::show_message(QString::fromLocal8Bit(what));
}

} // namespace

int dadaza_main(int argc, char *argv[])
{
    // Has to precede QApplication, whose constructor reads QT_QPA_PLATFORM.
    prefer_x11_under_wayland();
    QApplication application(argc, argv);
    return run_game(application);
}

int run_game(QApplication &application)
{
    try {
        platform::set_application_title(QStringLiteral("La lumbo"));
        platform::install_fonts();
        platform::install_spanish_qt_texts();
        // Scoped to the try block, so the windows are gone before the application object is.
        const GameWindows windows;
        // Restored from maximised, the window stands in the middle of the screen.
        const QRect screen = application.primaryScreen()->availableGeometry();
        // An 800 x 600 window on a 1920 x 1040 area goes to (959, 519) - (399, 299) = (560, 220).
        Form_menu->move(screen.center() - Form_menu->rect().center());
        Form_menu->showMaximized();
        application.exec();
    } catch (const std::exception &failure) {
        show_start_up_failure(failure.what());
    }
    return 0;
}
