/*
 * Sets up the one-column board whose subtractions need no borrow: its look, its two counters and
 * its rule for drawing exercises go to OneColumnBoard, which runs the play. The design points at
 * the counters, so the board's counting and reset_counters_1 act on the same numbers. The
 * functions at the end forward to Form_dadaza1, which starts null and must point to a board before
 * they are called.
 */
#include "boards/DADAZA1.h"

#include "platform/random.h"
#include "shell/game_services.h"

TForm_dadaza1 *Form_dadaza1 = nullptr;

std::int32_t hit_count_1 = 0;
std::int32_t miss_count_1 = 0;

void reset_counters_1()
{
    miss_count_1 = 0;
    hit_count_1 = 0;
}

namespace {

const BoardDesign design_1 = {
    .kind = kind_one_column,
    .caption = "Dadaza, inicio SIN llevarse",
    .client_width = 442,
    .client_height = 301,
    .first_show_offset = {150, 138},
    .colour = {112, 218, 170},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::answer_box,
    .hit_count = &hit_count_1,
    .miss_count = &miss_count_1,
};

const OneColumnLayout layout_1 = {
    .image = {150, 0, 291, 301},
    .minuend = {315, 15, 51, 56},
    .minuend_alignment = Qt::AlignHCenter,
    .subtrahend = {315, 70, 51, 56},
    .subtrahend_alignment = Qt::AlignHCenter,
    .minus_sign = {250, 75},
    .bar = {245, 131, 121, 4},
    .answer_box = {310, 150, 56, 61},
    .check_button = {195, 240, 211, 51},
    .hits_box = {15, 30},
    .misses_box = {15, 160},
};

} // namespace

OneColumnExercise draw_exercise_1(platform::Random &random)
{
    OneColumnExercise exercise{};
    // The answer is worked out before the test, so a rejected pass may hold a negative one: 3 - 7
    // is drawn again, 7 - 3 leaves with 4.
    do {
        exercise.minuend = static_cast<std::int32_t>(random.next() % 10);
        exercise.subtrahend = static_cast<std::int32_t>(random.next() % 10);
        exercise.answer = exercise.minuend - exercise.subtrahend;
    } while (exercise.subtrahend > exercise.minuend);
    return exercise;
}

TForm_dadaza1::TForm_dadaza1(QWidget *parent)
    : OneColumnBoard(parent, design_1, layout_1, draw_exercise_1)
{
    FormCreate();
}

void new_exercise_1()
{
    Form_dadaza1->new_exercise();
}

void exercise_hit_1()
{
    Form_dadaza1->exercise_hit();
}

void miss_1()
{
    Form_dadaza1->miss();
}
