// Every board and dialog stands by its frame where its place is, at the first
// showing and after; the boards belong to the main window; the player
// dialog is seen rolling open.
#include "boards/board_frame.h"
#include "boards/cmental1.h"
#include "platform/dialog_button.h"
#include "platform/transparent_button.h"
#include "records/puntos.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"
#include "shell/jugadors.h"
#include "shell/menu.h"
#include "shell/window_roll.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/support/board_offsets.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace desktop_test {
namespace {

class Places : public DesktopTest {
protected:
    // The frame's top left corner of a window, shown by `show` and ended by
    // `end` once `settled`, at two showings; and how much larger than its
    // client area the frame is.
    std::vector<QPoint> frame_places(QWidget &window, const std::function<void()> &show,
                                     const std::function<bool()> &settled,
                                     const std::function<void()> &end, QSize &decoration)
    {
        std::vector<QPoint> places;
        for (int showing = 0; showing < 2; ++showing) {
            const Script script({{"the window on the screen, settled",
                                  [&] { return on_screen(window) && settled(); },
                                  [&] {
                                      const QRect frame = x->frame_of(x_window(window));
                                      places.push_back(frame.topLeft());
                                      decoration = frame.size() - window.size();
                                      end();
                                  }}});
            show();
            wait_for([&] { return script.done() && !window.isVisible(); });
        }
        return places;
    }

    // Where a frame of this size stands in the middle of the area.
    static QPoint centred(const QRect &area, QSize frame)
    {
        return {area.left() + area.width() / 2 - frame.width() / 2,
                area.top() + area.height() / 2 - frame.height() / 2};
    }
};

TEST_F(Places, EveryBoardStandsByItsFrameAtItsOffsetFromTheMainWindowAndBelongsToIt)
{
    const QPoint main_window = x->frame_of(x_window(*Form_menu)).topLeft();
    for (const test_support::BoardOffset &c : test_support::board_offsets) {
        SCOPED_TRACE(c.kind);
        QWidget &board = *board_of_kind(c.kind);
        for (const char *showing : {"first showing", "second showing"}) {
            show_board(c.kind);
            ASSERT_TRUE(wait_for([&] { return on_screen(board) && active(board); })) << showing;
            EXPECT_EQ(x->frame_of(x_window(board)).topLeft(), main_window + c.offset) << showing;
            EXPECT_EQ(x->transient_for(x_window(board)), x_window(*Form_menu))
                << "a board of its own in the panel";
            close_current_board();
            ASSERT_TRUE(wait_for([&] { return !x->viewable(x_window(board)); }));
        }
    }
}

TEST_F(Places, EveryDialogStandsByItsFrameInItsPlaceAtEveryShowing)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto rolled_open = [](QWidget &dialog, QSize full) {
        return [&dialog, full] { return dialog.size().height() >= full.height(); };
    };
    struct Case {
        const char *name;
        QWidget *dialog;
        std::function<void()> show;
        std::function<bool()> settled;
        std::function<void()> end;
        QRect area;   // the frame stands in its middle
        QSize client; // the client area's size the frame is centred for
    };
    const Case cases[] = {
        {"the wrong-answer dialog", Form_aviso_error, [] { Form_aviso_error->show_modal(); },
         [] { return true; }, [] { click_through_x(*Form_aviso_error->MTranBtn1); }, work,
         Form_aviso_error->size()},
        {"the reward dialog", Form_Acierto, [] { Form_Acierto->show_modal(); }, [] { return true; },
         [] { Form_Acierto->close(); }, work, Form_Acierto->size()},
        {"the top ten, rolled open",
         Form_puntos,
         [] { Form_puntos->show_modal(); },
         rolled_open(*Form_puntos, {puntos::roll_full_width, puntos::roll_full_height}),
         [] { Form_puntos->Button_cerrar->click(); },
         screen,
         {puntos::roll_full_width, puntos::roll_full_height}},
        {"the player dialog, rolled open",
         Form_jugadores,
         [] { Form_jugadores->show_modal(); },
         rolled_open(*Form_jugadores, {roll_full_width, roll_full_height}),
         [] { Form_jugadores->xpButton1->click(); },
         screen,
         {roll_full_width, roll_full_height}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSize decoration;
        const std::vector<QPoint> places =
            frame_places(*c.dialog, c.show, c.settled, c.end, decoration);
        EXPECT_EQ(places, std::vector<QPoint>(2, centred(c.area, c.client + decoration)))
            << "the frame's place at the first and the second showing";
    }
}

TEST_F(Places, AMinimisedBoardComesBackRestoredAndActiveFromItsMenuItem)
{
    BoardForm *board = open_board(Form_menu->Clculomental1, kind_mental);
    ASSERT_TRUE(board);
    x->minimise(x_window(*board));
    // Once the game has seen it too, with the main window where the window
    // manager minimises it along (openbox does, xfwm4 does not).
    ASSERT_TRUE(wait_for([&] {
        const bool main_window_along = x->wm_state(x_window(*Form_menu)) == 3;
        return x->wm_state(x_window(*board)) == 3 && board->isMinimized() &&
               (!main_window_along || Form_menu->isMinimized());
    })) << "the window manager did not minimise the board";
    Form_menu->Clculomental1->trigger();
    EXPECT_TRUE(wait_for([&] {
        return on_screen(*board) && x->wm_state(x_window(*board)) == 1 && active(*board);
    })) << "the board did not come back restored and active";
    EXPECT_EQ(game_state.current_kind, kind_mental);
    expect_typing_reaches(*board, QStringLiteral("5"));
}

// The heights of a window as the X server has them while it is mapped,
// sampled on a connection and a thread of their own.
class HeightSamples {
public:
    HeightSamples(const QByteArray &display, XWindow window)
        : thread_([this, display, window] {
              const XDesktop x(display);
              while (!stop_) {
                  if (x.viewable(window)) {
                      const int height = x.height_of(window);
                      if (heights_.empty() || heights_.back() != height) {
                          heights_.push_back(height);
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::microseconds(100));
              }
          })
    {
    }
    ~HeightSamples() { stop(); }

    const std::vector<int> &stop()
    {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        return heights_;
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<int> heights_;
    std::thread thread_;
};

TEST_F(Places, ThePlayerDialogIsSeenRollingOpenStepByStepOnceOnTheScreen)
{
    HeightSamples samples(test_display(), x_window(*Form_jugadores));
    // Open until the X server has the full height too, for the samples to see.
    const Script script({{"the dialog rolled open",
                          [this] {
                              return !Form_jugadores->Timer_persiana->isActive() &&
                                     Form_jugadores->height() >= roll_full_height &&
                                     x->height_of(x_window(*Form_jugadores)) >= roll_full_height;
                          },
                          [] { Form_jugadores->xpButton1->click(); }}});
    Form_jugadores->show_modal();
    const std::vector<int> heights = samples.stop();
    ASSERT_FALSE(heights.empty()) << "the dialog was never seen";
    EXPECT_LE(heights.front(), roll_small_height + resize_step_height)
        << "it was mapped already grown";
    const auto top = std::max_element(heights.begin(), heights.end());
    EXPECT_GE(*top, roll_full_height);
    // Growing, five pixels a step, many of them seen (a few may pass unseen).
    const std::vector<int> opening(heights.begin(), top + 1);
    EXPECT_GE(opening.size(), 10u) << "the roll was not seen";
    for (std::size_t i = 1; i < opening.size(); ++i) {
        EXPECT_GT(opening[i], opening[i - 1]);
        EXPECT_EQ((opening[i] - opening[i - 1]) % resize_step_height, 0)
            << opening[i - 1] << " to " << opening[i];
    }
}

} // namespace
} // namespace desktop_test
