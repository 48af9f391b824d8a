#pragma once

#include "boards/borrow_board.h"

#include <cstdint>
#include <vector>

class QFrame;
class QLabel;

namespace platform {
class Random;
class RoundButton;
} // namespace platform

// One exercise of board 4: the units always borrow, the tens never do.
struct TwoColumnBorrow {
    std::int32_t minuend_u, minuend_d;
    std::int32_t subtrahend_u, subtrahend_d;
    std::int32_t answer_u, answer_d;
};

// Units: a minuend digit, then a subtrahend digit, drawn again while the
// subtrahend digit is not larger. Tens: likewise, drawn again while the
// subtrahend digit is not smaller, so the tens minuend is 1 to 9. The answers
// are the digits of the true difference (10 to 98 minus 1 to 89).
TwoColumnBorrow draw_two_column_borrow(platform::Random &random);

// Board 4: two columns, the child learns to borrow from the tens.
class TForm_dadaza4 : public BorrowBoard {
    Q_OBJECT

public:
    explicit TForm_dadaza4(QWidget *parent = nullptr);

    QLabel *Label_u_f1; // minuend
    QLabel *Label_d_f1;
    QLabel *Label_u_f2; // subtrahend
    QLabel *Label_d_f2;
    QLabel *Label_res_u; // result
    QLabel *Label_res_d;
    QLabel *Label_signo_mas;
    QFrame *Shape1;
    // The marks of the units' borrow.
    QLabel *Label_ayuda_u;
    QLabel *Label_mas1_d;
    QLabel *Label_vosk_d;
    QLabel *Label_menos1_d;
    platform::RoundButton *HemisphereButton1;

    // "Más dificil...": on to the three-column board.
    void HemisphereButton1Click();

protected:
    void prepare_result_labels() override;
    void draw_digits() override;
    bool column_borrows(int column) const override;
    bool column_crossed(int column) const override;
    std::vector<int> minuend_digits() const override;
    void show_result_digit(int column, const QString &digit) override;

private:
    TwoColumnBorrow exercise_{};
};

extern TForm_dadaza4 *Form_dadaza4;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_4;
extern std::int32_t miss_count_4;
void reset_counters_4();

// The board's new exercise, correct digit, wrong digit and the help button's
// miss (which leaves the answer box alone).
void new_exercise_4();
void column_hit_4();
void miss_4();
void help_miss_4();
