#include "boards/dadaza4.h"

#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/random.h"
#include "platform/round_button.h"
#include "shell/game_services.h"

#include <QFrame>
#include <QLabel>

TForm_dadaza4 *Form_dadaza4 = nullptr;

std::int32_t hit_count_4 = 0;
std::int32_t miss_count_4 = 0;

void reset_counters_4()
{
    miss_count_4 = 0;
    hit_count_4 = 0;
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

constexpr int units_left = 370;
constexpr int tens_left = 310;

const BorrowBoardDesign borrow_design = {
    .column_lefts = {units_left, tens_left},
    .help_button = {176, 267, 201, 41},
    .refusal = "\n\n¡ Creo que NO puedes lumbor !\n\n",
};

// Where the digits of a column stand, from its Left.
QRect minuend_place(int left)
{
    return {left, 55, 51, 56};
}

QRect subtrahend_place(int left)
{
    return {left, 120, 51, 51};
}

QRect result_place(int left)
{
    return {left, 190, 51, 56};
}

constexpr int answer_box_top = 185;

std::int32_t digit(platform::Random &random)
{
    return static_cast<std::int32_t>(random.next() % 10);
}

} // namespace

TwoColumnBorrow draw_two_column_borrow(platform::Random &random)
{
    TwoColumnBorrow e{};
    do {
        e.minuend_u = digit(random);
        e.subtrahend_u = digit(random);
    } while (e.subtrahend_u <= e.minuend_u);
    e.answer_u = e.minuend_u + 10 - e.subtrahend_u;
    do {
        e.minuend_d = digit(random);
        e.subtrahend_d = digit(random);
    } while (e.subtrahend_d >= e.minuend_d);
    // The ten the units borrowed is taken away too.
    e.answer_d = e.minuend_d - e.subtrahend_d - 1;
    return e;
}

TForm_dadaza4::TForm_dadaza4(QWidget *parent) : BorrowBoard(parent, board_design, borrow_design)
{
    Image1->setGeometry(155, 0, board_design.client_width - 155, board_design.client_height);
    platform::set_hint(Image1, QStringLiteral("Comprobación  automática"));
    Memo_res->setGeometry(units_left, answer_box_top, 51, 61);
    platform::set_hint(Memo_res, QStringLiteral("Haz clic, si no está el cursor"));
    place_counters({15, 20}, {15, 115});

    Label_u_f1 = make_digit_label(this, minuend_place(units_left), Qt::AlignHCenter);
    Label_d_f1 = make_digit_label(this, minuend_place(tens_left), Qt::AlignHCenter);
    Label_u_f2 = make_digit_label(this, subtrahend_place(units_left), Qt::AlignHCenter);
    Label_d_f2 = make_digit_label(this, subtrahend_place(tens_left), Qt::AlignHCenter);
    Label_res_u = make_digit_label(this, result_place(units_left), Qt::AlignHCenter);
    Label_res_d = make_digit_label(this, result_place(tens_left), Qt::AlignHCenter);
    Label_signo_mas = make_minus_sign(this, {250, 115});
    Shape1 = make_bar(this, {245, 171, 171, 4});

    // Made after the digits, so that they stand in front of them.
    Label_ayuda_u = make_mark({MarkKind::borrowed_ten, 1});
    Label_mas1_d = make_mark({MarkKind::plus_one, 2});
    Label_vosk_d = make_mark({MarkKind::cross, 2});
    Label_menos1_d = make_mark({MarkKind::reduced_digit, 2});

    HemisphereButton1 = new platform::RoundButton(QStringLiteral("Más dificil..."), this);
    HemisphereButton1->setGeometry(10, 230, 126, 61);
    HemisphereButton1->set_face_colour(QColor(0, 151, 75));
    HemisphereButton1->setFont(platform::pixel_font(QStringLiteral("MS Sans Serif"), 13, true));
    platform::set_hint(HemisphereButton1, QStringLiteral("Para hacer ravediz de tres columnas"));
    connect(HemisphereButton1, &QPushButton::clicked, this, [this] { HemisphereButton1Click(); });

    FormCreate();
}

void TForm_dadaza4::prepare_result_labels()
{
    Label_res_u->clear();
    Label_res_d->clear();
    BorrowBoard::prepare_result_labels();
}

void TForm_dadaza4::draw_digits()
{
    exercise_ = draw_two_column_borrow(platform::program_random());
    answer_u = exercise_.answer_u;
    answer_d = exercise_.answer_d;
    Label_u_f1->setText(QString::number(exercise_.minuend_u));
    Label_u_f2->setText(QString::number(exercise_.subtrahend_u));
    Label_d_f1->setText(QString::number(exercise_.minuend_d));
    Label_d_f2->setText(QString::number(exercise_.subtrahend_d));
    Label_menos1_d->setText(QString::number(reduced_digit(exercise_.minuend_d)));
}

bool TForm_dadaza4::column_borrows(int column) const
{
    return column == 1;
}

bool TForm_dadaza4::column_crossed(int column) const
{
    (void)column;
    // Only the tens are crossed, and they never borrow.
    return false;
}

std::vector<int> TForm_dadaza4::minuend_digits() const
{
    return {exercise_.minuend_u, exercise_.minuend_d};
}

void TForm_dadaza4::show_result_digit(int column, const QString &digit)
{
    if (column == 1) {
        Label_res_u->setText(digit);
    }
}

void TForm_dadaza4::HemisphereButton1Click()
{
    hide();
    show_board(kind_three_columns_borrow);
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
