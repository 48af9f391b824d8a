#pragma once

#include "boards/borrow_board.h"

#include <cstdint>

namespace platform {
class Random;
class RoundButton;
} // namespace platform

// Board 4's exercise, units first. Units: a minuend digit, then a subtrahend
// digit, drawn again while the subtrahend digit is not larger. Tens: likewise,
// drawn again while the subtrahend digit is not smaller, so the tens minuend
// is 1 to 9 and the tens never borrow (10 to 98 minus 1 to 89).
BorrowExercise draw_two_column_borrow(platform::Random &random);

// Board 4: two columns, the child learns to borrow from the tens.
class TForm_dadaza4 : public BorrowBoard {
    Q_OBJECT

public:
    explicit TForm_dadaza4(QWidget *parent = nullptr);

    platform::RoundButton *HemisphereButton1;

    // "Más dificil...": on to the three-column board.
    void HemisphereButton1Click();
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
