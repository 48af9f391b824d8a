/*
 * Supplies the one-column board that needs a borrow with its design, layout, counters and drawing
 * rule; OneColumnBoard does the rest. Hits and misses reach the counters through the pointers in
 * the design. Form_dadaza2 must be set before the forwarding functions at the end are used.
 */
#include "boards/DADAZA2.h"

#include "platform/random.h"
#include "shell/game_services.h"

TForm_dadaza2 *Form_dadaza2 = nullptr;

std::int32_t hit_count_2 = 0;
std::int32_t miss_count_2 = 0;

void reset_counters_2()
{
    miss_count_2 = 0;
    hit_count_2 = 0;
}

namespace {

const BoardDesign design_2 = {
    .kind = kind_one_column_borrow,
    .caption = "Dadaza, inicio CON llevadas",
    .client_width = 444,
    .client_height = 298,
    .first_show_offset = {150, 138},
    .colour = {112, 218, 170},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::answer_box,
    .hit_count = &hit_count_2,
    .miss_count = &miss_count_2,
};

// The minuend has two digits: both numbers stand right-aligned on one edge.
const OneColumnLayout layout_2 = {
    .image = {150, 0, 296, 301},
    .minuend = {290, 15, 76, 56},
    .minuend_alignment = Qt::AlignRight,
    .subtrahend = {315, 70, 51, 56},
    .subtrahend_alignment = Qt::AlignRight,
    .minus_sign = {250, 75},
    .bar = {245, 131, 121, 4},
    .answer_box = {315, 150, 56, 61},
    .check_button = {195, 235, 211, 51},
    .hits_box = {20, 30},
    .misses_box = {20, 155},
};

} // namespace

OneColumnExercise draw_exercise_2(platform::Random &random)
{
    OneColumnExercise exercise{};
    // 17 - 5 is drawn again because 12 has two digits; 17 - 9 = 8 is kept. A minuend of 19 cannot
    // pass, since even 19 - 9 leaves 10.
    do {
        exercise.minuend = static_cast<std::int32_t>(random.next() % 20);
        exercise.subtrahend = static_cast<std::int32_t>(random.next() % 10);
        exercise.answer = exercise.minuend - exercise.subtrahend;
    } while (exercise.answer > 9 || exercise.minuend < 10);
    return exercise;
}

TForm_dadaza2::TForm_dadaza2(QWidget *parent)
    : OneColumnBoard(parent, design_2, layout_2, draw_exercise_2)
{
    // Called last, when the controls exist: it arranges the tab order from those it finds.
    FormCreate();
}

void new_exercise_2()
{
    Form_dadaza2->new_exercise();
}

void exercise_hit_2()
{
    Form_dadaza2->exercise_hit();
}

void miss_2()
{
    Form_dadaza2->miss();
}
