/*
 * Builds the column boards without borrowing and the two-column board 3 on top of them.
 * NoBorrowColumnBoard makes three labels per column from a layout, fills the upper two at each
 * draw and shows the result label when its column is answered. Columns run units first in the
 * layout, the labels, the drawn pairs and the answers, so one index fits them all. TForm_dadaza3
 * adds its own names for the labels and the button that hands over to board 3b. The free functions
 * at the end act on Form_dadaza3, which must be set before they are called.
 */
#include "boards/dadaza3.h"

#include "boards/DADAZA1.h"
#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/random.h"
#include "platform/round_button.h"
#include "shell/game_services.h"

#include <QFrame>
#include <QLabel>

TForm_dadaza3 *Form_dadaza3 = nullptr;

std::int32_t hit_count_3 = 0;
std::int32_t miss_count_3 = 0;

void reset_counters_3()
{
    miss_count_3 = 0;
    hit_count_3 = 0;
}

namespace {

constexpr int minuend_top = 15;
constexpr int subtrahend_top = 70;
constexpr int result_top = 150;
const QSize digit_size{51, 56};
const QSize answer_box_size{51, 61};

const BoardDesign board_design = {
    .kind = kind_two_columns,
    .caption = "Dadaza, SIN llevarse",
    .client_width = 458,
    .client_height = 280,
    .first_show_offset = {150, 138},
    .colour = {112, 218, 170},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::answer_box,
    .hit_count = &hit_count_3,
    .miss_count = &miss_count_3,
};

// The number of Lefts decides how many columns of labels are made: here two, the units at 370 and
// the tens at 310.
const NoBorrowLayout board_layout = {
    .column_lefts = {370, 310},
    .answer_box_top = 145,
    .image = {165, 0, 296, 281},
    .minus_sign = {250, 75},
    .bar = {245, 131, 171, 4},
    .hits_box = {25, 15},
    .misses_box = {25, 105},
};

QLabel *make_column_digit(QWidget *parent, int left, int top)
{
    return make_digit_label(parent, QRect(QPoint(left, top), digit_size), Qt::AlignHCenter);
}

} // namespace

// The columns are independent, since no pair needs a ten from its neighbour: units 7 and 2 with
// tens 5 and 5 make 57 - 52, answered 5 and then 0. A count of 0 gives an empty list; a negative
// one would turn into a huge size in reserve.
std::vector<OneColumnExercise> draw_columns_without_borrow(platform::Random &random, int columns)
{
    std::vector<OneColumnExercise> pairs;
    pairs.reserve(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column) {
        pairs.push_back(draw_exercise_1(random));
    }
    return pairs;
}

NoBorrowColumnBoard::NoBorrowColumnBoard(QWidget *parent, const BoardDesign &design,
                                         const NoBorrowLayout &layout)
    : ColumnBoard(parent, design, layout.column_lefts)
{
    Image1->setGeometry(layout.image);
    platform::set_hint(Image1, QStringLiteral("Comprobación  automática"));
    // The box starts over the units, the first entry, so the layout needs at least one column.
    Memo_res->setGeometry(
        QRect(QPoint(layout.column_lefts.front(), layout.answer_box_top), answer_box_size));
    // The typed digit stands exactly where the column's digits stand: the
    // box's text area is the result digit's place, less the pixel that a line
    // edit puts its text lower and further left than a label does.
    const int above = result_top - layout.answer_box_top;
    // The spare height, 61 - 56 = 5, is split between above and below. With the box at 145 and the
    // digits at 150, above is 5 and below is 0, so the margins become 4 at the top and 1 at the
    // bottom: still 56 for the text, one pixel higher.
    const int below =
        layout.answer_box_top + answer_box_size.height() - result_top - digit_size.height();
    Memo_res->setTextMargins(1, above - 1, 0, below + 1);
    place_counters(layout.hits_box, layout.misses_box);

    for (const int left : layout.column_lefts) {
        columns_.push_back({.upper = make_column_digit(this, left, minuend_top),
                            .lower = make_column_digit(this, left, subtrahend_top),
                            .result = make_column_digit(this, left, result_top)});
    }
    Label_signo_mas = make_minus_sign(this, layout.minus_sign);
    Shape1 = make_bar(this, layout.bar);
}

void NoBorrowColumnBoard::prepare_result_labels()
{
    // The labels are only hidden and keep their old digit; show_result_digit writes the new one
    // before showing them.
    for (const DigitColumn &labels : columns_) {
        labels.result->hide();
    }
}

void NoBorrowColumnBoard::draw_exercise()
{
    const std::vector<OneColumnExercise> pairs =
        draw_columns_without_borrow(platform::program_random(), column_count());
    // Units, tens, hundreds, thousands, in the order of the pairs. Four entries bound the board to
    // four columns, and a board with fewer leaves the remaining answers untouched.
    std::int32_t *const answers[] = {&answer_u, &answer_d, &answer_c, &answer_um};
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        *answers[index] = pairs[index].answer;
        columns_[index].upper->setText(QString::number(pairs[index].minuend));
        columns_[index].lower->setText(QString::number(pairs[index].subtrahend));
    }
}

void NoBorrowColumnBoard::show_result_digit(int column, const QString &digit)
{
    // Columns are counted from 1 here, as in the marks and answers, but from 0 in columns_: column
    // 1, the units, is entry 0.
    QLabel *const result = columns_[static_cast<std::size_t>(column - 1)].result;
    result->setText(digit);
    result->show();
}

TForm_dadaza3::TForm_dadaza3(QWidget *parent)
    : NoBorrowColumnBoard(parent, board_design, board_layout)
{
    // These are second names for labels the base constructor has already made, so a text set by a
    // draw is seen through them too. Entries 0 and 1 exist because the layout has two Lefts.
    Label_u_f1 = digit_column(0).upper;
    Label_u_f2 = digit_column(0).lower;
    Label_res_u = digit_column(0).result;
    Label_d_f1 = digit_column(1).upper;
    Label_d_f2 = digit_column(1).lower;
    Label_res_d = digit_column(1).result;

    HemisphereButton1 = new platform::RoundButton(QStringLiteral("Más dificil..."), this);
    HemisphereButton1->setGeometry(15, 205, 141, 61);
    HemisphereButton1->set_face_colour(QColor(0, 151, 75));
    HemisphereButton1->setFont(platform::pixel_font(QStringLiteral("MS Sans Serif"), 13, true));
    platform::set_hint(HemisphereButton1, QStringLiteral("Para hacer ravediz de tres columnas"));
    connect(HemisphereButton1, &QPushButton::clicked, this, [this] { HemisphereButton1Click(); });

    FormCreate();
}

// The order of the steps matters: close must follow show_board, and the two assignments must
// follow close, or board 3b would be left open with its kind cleared and the clock stopped.
void TForm_dadaza3::HemisphereButton1Click()
{
    hide();
    // Its showing draws a fresh exercise and starts the clock; the exercise
    // open here is dropped without counting.
    show_board(kind_three_columns);
    // Board 3's close stops the clock and clears the kind, which board 3b
    // has just set: both are put back.
    close();
    game_state.current_kind = kind_three_columns;
    game_state.clock_running = 1;
}

// This and the two functions below serve board 3 alone, unlike the counters, which board 3b
// shares.
void new_exercise_3()
{
    Form_dadaza3->new_exercise();
}

void column_hit_3()
{
    Form_dadaza3->column_hit();
}

void miss_3()
{
    Form_dadaza3->miss();
}
