#pragma once

#include "boards/board_frame.h"

#include <cstdint>

// Board 2: a number from 10 to 18 minus a digit, always with a borrow.
class TForm_dadaza2 : public OneColumnBoard {
    Q_OBJECT

public:
    explicit TForm_dadaza2(QWidget *parent = nullptr);
};

extern TForm_dadaza2 *Form_dadaza2;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_2;
extern std::int32_t miss_count_2;
void reset_counters_2();

// A minuend below 20 and a subtrahend digit, drawn again until the minuend is
// at least 10 and the difference a single digit: the minuend is 10 to 18 and
// the subtrahend larger than its units digit, never 0.
OneColumnExercise draw_exercise_2(platform::Random &random);

// The board's new exercise, correct answer and wrong answer.
void new_exercise_2();
void exercise_hit_2();
void miss_2();
