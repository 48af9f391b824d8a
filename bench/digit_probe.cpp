// The CPU time the game takes to decide one typed digit on a column board:
// the key filtered, the digit compared, the hit scored and shown, the answer
// box moved on (and the borrow marks shown) or the exercise completed and the
// next one drawn. Every digit is right; the waits are instant and no reward
// dialog opens, so that only the game's own work is timed. Prints one line per
// board (board 5 under both borrow methods): the median, the 99th percentile
// and the largest time in microseconds over the digits typed.
#include "boards/board_frame.h"
#include "boards/dadaza3b.h"
#include "boards/dadaza4.h"
#include "boards/dadaza5.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/ticks.h"
#include "shell/dadaza.h"
#include "shell/game_services.h"
#include "shell/menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int digits_timed = 10'000;

double thread_cpu_us()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The labels of one row of digits, units first: read as the child reads them.
int row_number(const std::vector<QLabel *> &row)
{
    int number = 0;
    for (auto label = row.rbegin(); label != row.rend(); ++label) {
        number = 10 * number + (*label)->text().toInt();
    }
    return number;
}

void type_digit(QWidget *box, int digit)
{
    const QString text = QString::number(digit);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + digit, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
}

struct Timed {
    const char *label;
    std::int32_t kind;
    QAction *marking; // the borrow marking chosen first, or none
    QAction *method;  // the borrow method chosen first, or none
    // The minuend and subtrahend rows of the board, units first.
    std::vector<QLabel *> (*minuend)();
    std::vector<QLabel *> (*subtrahend)();
};

std::vector<double> time_digits(const Timed &timed)
{
    for (QAction *option : {timed.marking, timed.method}) {
        if (option) {
            option->trigger();
        }
    }
    show_board(timed.kind);
    auto *board = dynamic_cast<ColumnBoard *>(board_of_kind(timed.kind));
    QApplication::setActiveWindow(board);
    std::vector<double> times;
    times.reserve(digits_timed);
    while (static_cast<int>(times.size()) < digits_timed) {
        int rest = row_number(timed.minuend()) - row_number(timed.subtrahend());
        for (int column = 1;
             column <= board->column_count() && static_cast<int>(times.size()) < digits_timed;
             ++column) {
            // The reward dialog waits for the child: it is left out.
            hits_since_reward = 0;
            const double start = thread_cpu_us();
            type_digit(board->Memo_res, rest % 10);
            times.push_back(thread_cpu_us() - start);
            rest /= 10;
            // What the event loop does between keys: the repaints.
            QCoreApplication::processEvents();
        }
    }
    close_current_board();
    return times;
}

std::vector<QLabel *> board_five_minuend()
{
    return {Form_dadaza5->Label_u_f1, Form_dadaza5->Label_d_f1, Form_dadaza5->Label_c_f1,
            Form_dadaza5->Label_um_f1};
}

std::vector<QLabel *> board_five_subtrahend()
{
    return {Form_dadaza5->Label_u_f2, Form_dadaza5->Label_d_f2, Form_dadaza5->Label_c_f2,
            Form_dadaza5->Label_um_f2};
}

double percentile(std::vector<double> times, double fraction)
{
    std::sort(times.begin(), times.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(times.size() - 1));
    return times[at];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::install_fonts();
    platform::waits::set_instant(true);
    platform::message_boxes::set_scripted(true);
    // A modal window would wait for the child; none should open.
    platform::modal::set_responder([](platform::Form &form) { form.close(); });
    platform::seed_program_random(12345);
    const GameWindows windows;

    const Timed boards[] = {
        {"board 3b, three columns", kind_three_columns, nullptr, nullptr,
         [] {
             return std::vector<QLabel *>{Form_dadaza3b->Label_u_f1, Form_dadaza3b->Label_d_f1,
                                          Form_dadaza3b->Label_c_f1};
         },
         [] {
             return std::vector<QLabel *>{Form_dadaza3b->Label_u_f2, Form_dadaza3b->Label_d_f2,
                                          Form_dadaza3b->Label_c_f2};
         }},
        {"board 4, borrowing, marks shown", kind_two_columns_borrow,
         Form_menu->Marcarautomticamentesimellevo, Form_menu->Modo1sumaralacolumnasiguiente1,
         [] {
             return std::vector<QLabel *>{Form_dadaza4->Label_u_f1, Form_dadaza4->Label_d_f1};
         },
         [] {
             return std::vector<QLabel *>{Form_dadaza4->Label_u_f2, Form_dadaza4->Label_d_f2};
         }},
        {"board 5, borrowing, marks shown", kind_four_columns_borrow,
         Form_menu->Marcarautomticamentesimellevo, Form_menu->Modo1sumaralacolumnasiguiente1,
         board_five_minuend, board_five_subtrahend},
        // The longest mark sequences: crosses that chain through zeros.
        {"board 5, taking from the minuend", kind_four_columns_borrow,
         Form_menu->Marcarautomticamentesimellevo, Form_menu->Modo2lumboralsustraendosiguiente1,
         board_five_minuend, board_five_subtrahend},
    };
    for (const Timed &timed : boards) {
        const std::vector<double> times = time_digits(timed);
        std::printf("%-34s median %7.1f us   p99 %7.1f us   max %8.1f us   (%zu digits)\n",
                    timed.label, percentile(times, 0.5), percentile(times, 0.99),
                    *std::max_element(times.begin(), times.end()), times.size());
    }
    return 0;
}
