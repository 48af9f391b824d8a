#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Every window of the game, created in the order the game relies on and
// reached through its global; destroyed in the reverse order.
class GameWindows {
public:
    GameWindows();
    ~GameWindows();
    GameWindows(const GameWindows &) = delete;
    GameWindows &operator=(const GameWindows &) = delete;

private:
    template <typename Window> Window *create(Window *&global);

    std::vector<std::unique_ptr<QWidget>> windows_;
    std::vector<std::function<void()>> forget_globals_;
};

class QApplication;

// The program: the application object titled "La lumbo", the windows, and the
// message loop until the main window closes.
int dadaza_main(int argc, char *argv[]);
// The same with an application object made by the caller.
int run_game(QApplication &application);
