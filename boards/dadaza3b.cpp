/*
 * Configures a three-column subtraction board without borrowing: two constant tables go to
 * NoBorrowColumnBoard, which does the work, and three free functions pass their calls on to the
 * board object. Those functions use Form_dadaza3b unchecked, so it must point to a live form
 * before they run.
 */
#include "boards/dadaza3b.h"

#include "shell/game_services.h"

TForm_dadaza3b *Form_dadaza3b = nullptr;

namespace {

const BoardDesign board_design = {
    .kind = kind_three_columns,
    .caption = "Dadaza, SIN llevadas",
    .client_width = 503,
    .client_height = 285,
    .first_show_offset = {122, 138},
    .colour = {112, 218, 170},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::answer_box,
    .hit_count = &hit_count_3,
    .miss_count = &miss_count_3,
};

const NoBorrowLayout board_layout = {
    .column_lefts = {430, 370, 310},
    .answer_box_top = 150,
    .image = {170, 0, 336, 286},
    .minus_sign = {250, 75},
    .bar = {245, 131, 231, 4},
    .hits_box = {25, 30},
    .misses_box = {25, 160},
};

} // namespace

TForm_dadaza3b::TForm_dadaza3b(QWidget *parent)
    : NoBorrowColumnBoard(parent, board_design, board_layout)
{
    // The named labels are second pointers to labels that the base's columns already hold. All
    // nine are set before FormCreate() runs.
    Label_u_f1 = digit_column(0).upper;
    Label_u_f2 = digit_column(0).lower;
    Label_res_u = digit_column(0).result;
    Label_d_f1 = digit_column(1).upper;
    Label_d_f2 = digit_column(1).lower;
    Label_res_d = digit_column(1).result;
    Label_c_f1 = digit_column(2).upper;
    Label_c_f2 = digit_column(2).lower;
    Label_res_c = digit_column(2).result;
    FormCreate();
}

void new_exercise_3b()
{
    Form_dadaza3b->new_exercise();
}

void column_hit_3b()
{
    Form_dadaza3b->column_hit();
}

void miss_3b()
{
    Form_dadaza3b->miss();
}
