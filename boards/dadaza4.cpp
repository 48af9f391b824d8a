/*
 * Sets up the two-column board with borrowing and the button that leads on to the three-column
 * one. Two constant tables tell BorrowBoard the layout, the counters and which function draws an
 * exercise. The counters live outside the form, so resetting them needs no board, whereas the four
 * functions at the end need Form_dadaza4 to be set.
 */
#include "boards/dadaza4.h"

#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/round_button.h"
#include "shell/game_services.h"

TForm_dadaza4 *Form_dadaza4 = nullptr;

std::int32_t hit_count_4 = 0;
std::int32_t miss_count_4 = 0;

void reset_counters_4()
{
    miss_count_4 = 0;
    hit_count_4 = 0;
}

BorrowExercise draw_two_column_borrow(platform::Random &random)
{
    // One rule per column, units first. Units 3 and 7 with tens 5 and 2 pass both rules and give
    // 53 - 27: the units borrow, and the tens, larger by at least one, can lend it (14 - 7 leaves
    // no tens short: 4 - 2).
    return draw_borrow_exercise(random, {PairDraw::borrows, PairDraw::larger_minuend});
}

namespace {

const BoardDesign board_design = {
    .kind = kind_two_columns_borrow,
    .caption = "Dadaza, CON llevadas",
    .client_width = 458,
    .client_height = 319,
    .first_show_offset = {150, 125},
    .colour = {94, 213, 159},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::window,
    .hit_count = &hit_count_4,
    .miss_count = &miss_count_4,
};

// Two left edges, units first, to go with the two columns that the draw function fills.
const BorrowBoardDesign borrow_design = {
    .column_lefts = {370, 310},
    .result_top = 190,
    .answer_box_top = 185,
    .picture_left = 155,
    .minus_sign = {250, 115},
    .bar = {245, 171, 171, 4},
    .hits_box = {15, 20},
    .misses_box = {15, 115},
    .help_button = {176, 267, 201, 41},
    .refusal = "\n\n¡ Creo que NO puedes lumbor !\n\n",
    .draw = draw_two_column_borrow,
};

} // namespace

TForm_dadaza4::TForm_dadaza4(QWidget *parent) : BorrowBoard(parent, board_design, borrow_design)
{
    HemisphereButton1 = new platform::RoundButton(QStringLiteral("Más dificil..."), client_area());
    HemisphereButton1->setGeometry(10, 230, 126, 61);
    HemisphereButton1->set_face_colour(QColor(0, 151, 75));
    HemisphereButton1->setFont(platform::pixel_font(QStringLiteral("MS Sans Serif"), 13, true));
    platform::set_hint(HemisphereButton1, QStringLiteral("Para hacer ravediz de tres columnas"));
    connect(HemisphereButton1, &QPushButton::clicked, this, [this] { HemisphereButton1Click(); });

    FormCreate();
}

void TForm_dadaza4::HemisphereButton1Click()
{
    hide();
    // Its showing draws a fresh exercise and starts the clock; board 4's
    // close then stops the clock and clears the kind, which are put back.
    show_board(kind_three_columns_borrow);
    // The window is already hidden, but Qt delivers a close event to a hidden widget too, so this
    // board's closing work still runs, after the next board has been shown.
    close();
    game_state.current_kind = kind_three_columns_borrow;
    game_state.clock_running = 1;
}

void new_exercise_4()
{
    Form_dadaza4->new_exercise();
}

void column_hit_4()
{
    Form_dadaza4->column_hit();
}

void miss_4()
{
    Form_dadaza4->miss();
}

void help_miss_4()
{
    Form_dadaza4->help_miss();
}
