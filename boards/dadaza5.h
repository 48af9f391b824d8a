#pragma once

#include "boards/borrow_board.h"

#include <cstdint>

namespace platform {
class AnimatedPicture;
class Random;
} // namespace platform

// Board 5's exercise, units first. The units and the hundreds are drawn again
// while the subtrahend digit is not larger, so they always borrow; the tens
// are drawn once, any pair; the thousands again while the subtrahend digit is
// not smaller, so they never borrow (1000 to 9898 minus 101 to 8999).
// Under borrow_take_from_minuend the thousands digit is therefore always
// crossed, by the hundreds' own borrow or by a chain through a crossed 0.
BorrowExercise draw_four_column_borrow(platform::Random &random);

// Board 5: four columns, borrows that chain through zeros, and a short
// animation for every correct digit.
class TForm_dadaza5 : public BorrowBoard, public HundredsColumn, public ThousandsColumn {
    Q_OBJECT

public:
    explicit TForm_dadaza5(QWidget *parent = nullptr);

    // Plays once from its resting picture on every correct digit.
    platform::AnimatedPicture *GIFImage1;

    // The end of a cycle: the animation stops there.
    void GIFImage1WrapAnimation();

protected:
    void before_hit_pause() override;
};

extern TForm_dadaza5 *Form_dadaza5;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_5;
extern std::int32_t miss_count_5;
void reset_counters_5();

// The board's new exercise, correct digit (which starts the animation), wrong
// digit and the help button's miss (which leaves the answer box alone).
void new_exercise_5();
void column_hit_5();
void miss_5();
void help_miss_5();
