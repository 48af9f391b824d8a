#pragma once

#include "boards/DADAZA1.h"
#include "boards/DADAZA2.h"
#include "boards/cmental1.h"
#include "boards/dadaza3.h"
#include "boards/dadaza3b.h"
#include "boards/dadaza4.h"
#include "boards/dadaza4b.h"
#include "boards/dadaza5.h"
#include "shell/game_services.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Watching the board windows from a test of the main window.
namespace test_support {

struct BoardWindow {
    std::int32_t kind;
    platform::Form *window;
};

// The eight boards with their kinds; the globals exist while the windows do.
inline std::vector<BoardWindow> board_windows()
{
    return {{kind_one_column, Form_dadaza1},          {kind_one_column_borrow, Form_dadaza2},
            {kind_two_columns, Form_dadaza3},         {kind_three_columns, Form_dadaza3b},
            {kind_two_columns_borrow, Form_dadaza4},  {kind_three_columns_borrow, Form_dadaza4b},
            {kind_four_columns_borrow, Form_dadaza5}, {kind_mental, Form_cmental1}};
}

inline std::vector<platform::Form *> boards_on_show()
{
    std::vector<platform::Form *> on_show;
    for (const BoardWindow &board : board_windows()) {
        if (board.window->isVisible()) {
            on_show.push_back(board.window);
        }
    }
    return on_show;
}

// Counts a window's showings and runs a function at each one, before the
// window's own show handler.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(QWidget *window, std::function<void()> at_show = {})
        : window_(window), at_show_(std::move(at_show))
    {
        window_->installEventFilter(this);
    }
    ~ShowWatcher() override { window_->removeEventFilter(this); }

    int showings() const { return showings_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) {
            ++showings_;
            if (at_show_) {
                at_show_();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window_;
    std::function<void()> at_show_;
    int showings_ = 0;
};

} // namespace test_support
