/*
 * Runs a subtraction board in which one of the three terms is hidden and has to be typed. A draw
 * picks a minuend and a subtrahend no larger than it, stores the term to be found in `answer`,
 * writes all three terms and moves the answer box over the missing one. The ticks in the
 * missing-term menu are the only record of which term that is, and they are read afresh at each
 * draw. The counters and the feedback toggle are globals, so they outlive a board, and the free
 * functions at the end reach the board through Form_cmental1.
 */
#include "boards/cmental1.h"

#include "platform/gradient_button.h"
#include "platform/hints.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/menus.h"
#include "platform/random.h"
#include "shell/game_services.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

// Must point to a live board before new_exercise_mental, exercise_hit_mental or miss_mental is
// called, since they use it without a null test. Choosing a missing term in the menu also goes
// through it.
TForm_cmental1 *Form_cmental1 = nullptr;

std::int32_t hit_count_mental = 0;
std::int32_t miss_count_mental = 0;
// Holds 0 or 1. reset_counters_mental leaves it as it is, so the alternation carries on across a
// reset.
std::uint8_t feedback_toggle = 0;

void reset_counters_mental()
{
    miss_count_mental = 0;
    hit_count_mental = 0;
}

namespace {

// Holds the addresses of the two counters, not copies, so a reset of the globals changes the very
// numbers the board was given.
const BoardDesign board_design = {
    .kind = kind_mental,
    .caption = "Cálculo mental con lumbos",
    .client_width = 505,
    .client_height = 256,
    .first_show_offset = {120, 135},
    .colour = {187, 187, 255},
    .background = "mental.bmp",
    .key_filter = KeyFilterPlace::answer_box,
    .hit_count = &hit_count_mental,
    .miss_count = &miss_count_mental,
    .menu_bar = true,
    .answer_font_pixels = 32,
    .answer_colour = Qt::black,
    .answer_length = 3,
    .answer_tab_place = 2,
};

// The same height as answer_font_pixels in board_design, so that typed digits match the written
// terms.
constexpr int number_pixels = 32;
constexpr int sign_pixels = 35;
constexpr int answer_box_top = 22;
const QSize answer_box_size{81, 48};

// The three terms' labels stand on one line; the answer box, a little
// larger, covers the missing one whole.
constexpr int minuend_left = 185;
constexpr int subtrahend_left = 295;
constexpr int result_left = 410;
constexpr int number_top = 25;
const QSize number_size{71, 41};

// Fixed-size labels write their text from the top, as the board was laid out.
QLabel *make_term_label(QWidget *parent, int left)
{
    return make_digit_label(parent, QRect(QPoint(left, number_top), number_size),
                            Qt::AlignHCenter | Qt::AlignTop, number_pixels);
}

QLabel *make_sign_label(QWidget *parent, const QRect &place, const QString &sign)
{
    QLabel *label = make_digit_label(parent, place, Qt::AlignHCenter | Qt::AlignTop, sign_pixels);
    label->setText(sign);
    return label;
}

} // namespace

// Both limits are exclusive: a limit of 10 gives 0 to 9. Neither may be 0 where it is used as a
// divisor, and a fixed subtrahend must be below minuend_limit, or no draw could end the loop. A
// draw of 7 and 9 is thrown away whole; 12 and 5 stand and give 7. Equal terms stand too, with
// result 0.
MentalExercise draw_mental_exercise(platform::Random &random, std::int32_t minuend_limit,
                                    std::int32_t subtrahend_limit)
{
    MentalExercise exercise{};
    do {
        exercise.minuend =
            static_cast<std::int32_t>(random.next() % static_cast<std::uint32_t>(minuend_limit));
        // A fixed subtrahend takes no number from the generator, so only the minuend changes from
        // one try to the next.
        exercise.subtrahend =
            is_fixed_subtrahend(subtrahend_limit)
                ? subtrahend_limit
                : static_cast<std::int32_t>(random.next() %
                                            static_cast<std::uint32_t>(subtrahend_limit));
    } while (exercise.subtrahend > exercise.minuend);
    exercise.result = exercise.minuend - exercise.subtrahend;
    return exercise;
}

std::int32_t missing_value(const MentalExercise &exercise, MissingTerm term)
{
    switch (term) {
    case MissingTerm::minuend:
        return exercise.minuend;
    case MissingTerm::subtrahend:
        return exercise.subtrahend;
    default:
        return exercise.result;
    }
}

// Each Left lets the 81 wide box span its 71 wide label: for the minuend the box runs from 175 to
// 256 and the label from 185 to 256, so there is no room to spare on the right.
int answer_box_left(MissingTerm term)
{
    switch (term) {
    case MissingTerm::minuend:
        return 175;
    case MissingTerm::subtrahend:
        return 290;
    default:
        return 405;
    }
}

TForm_cmental1::TForm_cmental1(QWidget *parent)
    : AnswerBoard(parent, board_design, QStringLiteral("&Comprobación"), 16)
{
    QWidget *client = client_area();
    platform::set_hint(
        this, QStringLiteral("Escribir el valor correcto y pulsar el botón 'Comprobación'"));
    Image1->setGeometry(10, 20, 151, 221);

    Label_minuendo = make_term_label(client, minuend_left);
    Label4 = make_sign_label(client, QRect(265, 20, 26, 26), QStringLiteral("-"));
    Label_sustraendo = make_term_label(client, subtrahend_left);
    Label3 = make_sign_label(client, QRect(370, 25, 31, 41), QStringLiteral("="));
    Label_resultado = make_term_label(client, result_left);

    // Only the starting position: each draw moves the box sideways and keeps this size.
    Memo_res->setGeometry(
        QRect(QPoint(answer_box_left(MissingTerm::result), answer_box_top), answer_box_size));
    // The answer on the terms' line, though its box is larger than their labels.
    Memo_res->set_line_top(number_top - answer_box_top);
    platform::set_hint(
        Memo_res,
        QStringLiteral(
            "Haz clic, si no está el cursor. Aqui escribe el número correcto que falta."));

    Color95Button1->setGeometry(230, 95, 211, 51);
    platform::set_hint(Color95Button1,
                       QStringLiteral("Pulsar para comprobar si la operación está bien"));
    place_counters({185, 170}, {345, 170});

    MainMenu1 = menu_bar();
    create_range_menus();
    create_missing_term_menu();
    // Comes after the menus are made, because it ticks their items.
    FormCreate();
}

void TForm_cmental1::FormCreate()
{
    BoardForm::FormCreate();
    // setChecked emits no triggered signal, so handlers connected to that signal do not run for
    // these ticks.
    Hasta101->setChecked(true);
    Elegidoalazarhasta1->menuAction()->setChecked(true);
    Hasta102->setChecked(true);
}

void TForm_cmental1::create_missing_term_menu()
{
    M_Incognita = MainMenu1->addMenu(QStringLiteral("&Incógnita"));
    platform::set_hint(
        M_Incognita->menuAction(),
        QStringLiteral("Establecer el elemento a calcular, o lugar de la incógnita"));
    Enelminuendo =
        platform::add_check_item(M_Incognita, QStringLiteral("En el &minuendo"),
                                 QStringLiteral("Establecer el minuendo como valor a calcular"));
    Enelsustraendo =
        platform::add_check_item(M_Incognita, QStringLiteral("En el &sustraendo"),
                                 QStringLiteral("Establecer el sustraendo como valor a calcular"));
    Enelresultado = platform::add_check_item(
        M_Incognita, QStringLiteral("En el &resultado"),
        QStringLiteral("Establecer el resultado como valor a calcular"), true);

    const std::pair<QAction *, void (TForm_cmental1::*)()> items[] = {
        {Enelminuendo, &TForm_cmental1::EnelminuendoClick},
        {Enelsustraendo, &TForm_cmental1::EnelsustraendoClick},
        {Enelresultado, &TForm_cmental1::EnelresultadoClick},
    };
    for (const auto &[item, handler] : items) {
        connect(item, &QAction::triggered, this, handler);
    }
}

void TForm_cmental1::choose_missing_term(QAction *item)
{
    // A click on a checkable item flips its tick before triggered is emitted, so clicking the
    // chosen term again would clear it. Setting all three puts it back and leaves exactly one
    // ticked.
    for (QAction *term : {Enelminuendo, Enelsustraendo, Enelresultado}) {
        term->setChecked(term == item);
    }
    // Follows the ticks, so that the new draw already sees the chosen term.
    new_exercise_mental();
}

MissingTerm TForm_cmental1::missing_term() const
{
    if (Enelminuendo->isChecked()) {
        return MissingTerm::minuend;
    }
    if (Enelsustraendo->isChecked()) {
        return MissingTerm::subtrahend;
    }
    return MissingTerm::result;
}

// With 12 - 5 = 7 and the subtrahend missing, `answer` becomes 5 and the box moves to 290, over
// the label that reads 5.
void TForm_cmental1::draw_exercise()
{
    const MentalExercise exercise = draw_mental_exercise(
        platform::program_random(), mental_minuend_limit, mental_subtrahend_limit);
    const MissingTerm term = missing_term();
    answer = missing_value(exercise, term);
    Memo_res->move(answer_box_left(term), answer_box_top);
    // All three terms are written; the answer box hides the missing one.
    Label_minuendo->setText(QString::number(exercise.minuend));
    Label_sustraendo->setText(QString::number(exercise.subtrahend));
    Label_resultado->setText(QString::number(exercise.result));
}

// Asking changes the state, so it should be asked once per hit. From a toggle of 0 the replies run
// false, true, false, true.
bool TForm_cmental1::feedback_on_this_hit()
{
    const bool feedback = feedback_toggle != 0;
    feedback_toggle = feedback ? 0 : 1;
    return feedback;
}

void new_exercise_mental()
{
    Form_cmental1->new_exercise();
}

void exercise_hit_mental()
{
    Form_cmental1->exercise_hit();
}

void miss_mental()
{
    Form_cmental1->miss();
}
