#pragma once

#include "boards/borrow_board.h"

#include <cstdint>

namespace platform {
class Random;
} // namespace platform

// Board 4b's exercise, units first. Units: drawn again while the subtrahend
// digit is not larger, so they always borrow. Tens: drawn once, any pair.
// Hundreds: drawn again while the subtrahend digit is not smaller, so they
// never borrow (100 to 998 minus 1 to 899).
BorrowExercise draw_three_column_borrow(platform::Random &random);

// Board 4b: three columns; the tens borrow or not as the digits fall.
class TForm_dadaza4b : public BorrowBoard, public HundredsColumn {
    Q_OBJECT

public:
    explicit TForm_dadaza4b(QWidget *parent = nullptr);
};

extern TForm_dadaza4b *Form_dadaza4b;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_4b;
extern std::int32_t miss_count_4b;
void reset_counters_4b();

// The board's new exercise, correct digit, wrong digit and the help button's
// miss (which leaves the answer box alone).
void new_exercise_4b();
void column_hit_4b();
void miss_4b();
void help_miss_4b();
