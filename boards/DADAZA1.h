#pragma once

#include "boards/board_frame.h"

#include <cstdint>

// Board 1: a digit minus a digit, never a borrow.
class TForm_dadaza1 : public OneColumnBoard {
    Q_OBJECT

public:
    explicit TForm_dadaza1(QWidget *parent = nullptr);
};

extern TForm_dadaza1 *Form_dadaza1;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_1;
extern std::int32_t miss_count_1;
void reset_counters_1();

// A minuend and a subtrahend digit, drawn again until the subtrahend is not
// larger: each of the 55 pairs equally likely, 0 - 0 included.
OneColumnExercise draw_exercise_1(platform::Random &random);

// The board's new exercise, correct answer and wrong answer.
void new_exercise_1();
void exercise_hit_1();
void miss_1();
