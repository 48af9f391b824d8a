/*
 * Sets up the three-column board with borrowing, in which the tens may or may not borrow. The
 * layout, the counters and the draw function reach BorrowBoard through two constant tables, and
 * the free functions pass calls on to Form_dadaza4b, which must be set first.
 */
#include "boards/dadaza4b.h"

#include "shell/game_services.h"

TForm_dadaza4b *Form_dadaza4b = nullptr;

std::int32_t hit_count_4b = 0;
std::int32_t miss_count_4b = 0;

void reset_counters_4b()
{
    miss_count_4b = 0;
    hit_count_4b = 0;
}

// For example 524 - 187: the units borrow (4 under 7), the tens happen to borrow as well (2 under
// 8), and the hundreds, 5 over 1, can lend one without falling short.
BorrowExercise draw_three_column_borrow(platform::Random &random)
{
    return draw_borrow_exercise(random,
                                {PairDraw::borrows, PairDraw::any, PairDraw::larger_minuend});
}

namespace {

const BoardDesign board_design = {
    .kind = kind_three_columns_borrow,
    .caption = "Dadaza, CON llevadas",
    .client_width = 482,
    .client_height = 321,
    .first_show_offset = {150, 125},
    .colour = {89, 213, 157},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::window,
    .hit_count = &hit_count_4b,
    .miss_count = &miss_count_4b,
};

const BorrowBoardDesign borrow_design = {
    .column_lefts = {370, 310, 250},
    .result_top = 180,
    .answer_box_top = 180,
    .picture_left = 150,
    .minus_sign = {195, 115},
    .bar = {195, 171, 221, 4},
    .hits_box = {15, 20},
    .misses_box = {15, 115},
    .help_button = {216, 272, 201, 41},
    .refusal = "\n\n¡ Creo que  NO  puedes lumbor !\n\n",
    .draw = draw_three_column_borrow,
};

} // namespace

// BorrowBoard comes first among the bases, so it is built before column_components supplies the
// hundreds column.
TForm_dadaza4b::TForm_dadaza4b(QWidget *parent)
    : BorrowBoard(parent, board_design, borrow_design),
      HundredsColumn(column_components<HundredsColumn>(3))
{
    FormCreate();
}

void new_exercise_4b()
{
    Form_dadaza4b->new_exercise();
}

void column_hit_4b()
{
    Form_dadaza4b->column_hit();
}

void miss_4b()
{
    Form_dadaza4b->miss();
}

void help_miss_4b()
{
    Form_dadaza4b->help_miss();
}
