/*
 * Sets up the four-column board with borrowing and adds an animation that plays when a digit is
 * right. BorrowBoard takes the layout, counters and draw function from two constant tables;
 * before_hit_pause starts the animation and its wrapped signal stops it again. The free functions
 * need Form_dadaza5 to be set.
 */
#include "boards/dadaza5.h"

#include "platform/animated_picture.h"
#include "shell/game_services.h"

TForm_dadaza5 *Form_dadaza5 = nullptr;

std::int32_t hit_count_5 = 0;
std::int32_t miss_count_5 = 0;

void reset_counters_5()
{
    miss_count_5 = 0;
    hit_count_5 = 0;
}

// For example 5304 - 1827: the units borrow (4 under 7) and meet a 0 in the tens, so the borrow
// chains on to the hundreds; the hundreds borrow too (3 under 8), and the thousands, 5 over 1, can
// lend.
BorrowExercise draw_four_column_borrow(platform::Random &random)
{
    return draw_borrow_exercise(
        random, {PairDraw::borrows, PairDraw::any, PairDraw::borrows, PairDraw::larger_minuend});
}

namespace {

const BoardDesign board_design = {
    .kind = kind_four_columns_borrow,
    .caption = "Dadaza, perfeccionamiento",
    .client_width = 535,
    .client_height = 355,
    .first_show_offset = {100, 125},
    .colour = {102, 215, 164},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::window,
    .hit_count = &hit_count_5,
    .miss_count = &miss_count_5,
};

const BorrowBoardDesign borrow_design = {
    .column_lefts = {455, 395, 335, 275},
    .result_top = 180,
    .answer_box_top = 180,
    .picture_left = 165,
    .minus_sign = {210, 115},
    .bar = {195, 171, 306, 4},
    .hits_box = {15, 20},
    .misses_box = {15, 115},
    .help_button = {216, 296, 201, 41},
    .refusal = "\n\n¡ Creo que  NO  puedes lumbor !\n\n",
    .draw = draw_four_column_borrow,
};

const QSize animation_size{166, 94};

} // namespace

TForm_dadaza5::TForm_dadaza5(QWidget *parent)
    : BorrowBoard(parent, board_design, borrow_design),
      HundredsColumn(column_components<HundredsColumn>(3)),
      ThousandsColumn(column_components<ThousandsColumn>(4))
{
    GIFImage1 =
        new platform::AnimatedPicture(QStringLiteral(":/animations/bien.gif"), client_area());
    // Bottom left corner of the client area: the top is 355 - 94 = 261.
    GIFImage1->setGeometry(
        QRect(QPoint(0, board_design.client_height - animation_size.height()), animation_size));
    connect(GIFImage1, &platform::AnimatedPicture::wrapped, this,
            &TForm_dadaza5::GIFImage1WrapAnimation);

    FormCreate();
}

// The picture signals a wrap on reaching its last frame or when the frame number goes back.
// Stopping here keeps a looping GIF to one pass per start.
void TForm_dadaza5::GIFImage1WrapAnimation()
{
    GIFImage1->stop();
}

void TForm_dadaza5::before_hit_pause()
{
    // It moves only once the pause is over: the pause handles no timers.
    GIFImage1->start();
}

void new_exercise_5()
{
    Form_dadaza5->new_exercise();
}

void column_hit_5()
{
    Form_dadaza5->column_hit();
}

void miss_5()
{
    Form_dadaza5->miss();
}

void help_miss_5()
{
    Form_dadaza5->help_miss();
}
