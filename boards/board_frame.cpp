#include "boards/board_frame.h"

#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/gradient_button.h"
#include "platform/hints.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"
#include "shell/menu.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

const QString digit_font_family = QStringLiteral("Bodrin");
constexpr int counter_pixels = 27;
const QSize counter_box_size{116, 71};
constexpr std::uint32_t pause_after_hit_ms = 300;

QLabel *make_counter(QGroupBox *box, const QColor &colour)
{
    auto *label = new QLabel(QStringLiteral("0"), box);
    // The box must already have its size. The top 20 pixels stay free for its title: a box of 116
    // by 71 gives a label of 108 by 47.
    label->setGeometry(4, 20, box->width() - 8, box->height() - 24);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::pixel_font(digit_font_family, counter_pixels, true));
    platform::set_colour(label, QPalette::WindowText, colour);
    return label;
}

QGroupBox *make_counter_box(QWidget *parent, const QString &title, const QString &hint,
                            const QColor &colour)
{
    auto *box = new QGroupBox(title, parent);
    box->resize(counter_box_size);
    platform::measure_font_when_shown(*box);
    box->setFont(platform::pixel_font(QStringLiteral("MS Sans Serif"), 13, true));
    platform::set_colour(box, QPalette::WindowText, colour);
    platform::set_hint(box, hint);
    return box;
}

void set_answer_box_look(platform::Memo *box, const BoardDesign &design)
{
    box->setFont(platform::pixel_font(digit_font_family, design.answer_font_pixels, true));
    box->setTextMargins(0, 0, 0, 0);
    box->setMaxLength(design.answer_length);
    platform::set_colour(box, QPalette::Base, QColor(0, 255, 255));
    platform::set_colour(box, QPalette::Text, design.answer_colour);
}

Qt::WindowFlags board_window_flags()
{
    // Every board belongs to the main window, as a dialog does: no panel
    // button of its own, minimised and restored with it. Its title bar has
    // the close box alone (Qt gives every window with a close box the system
    // menu, which is the mental board's single border with a system menu).
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;
}

} // namespace

// Backspace has to pass, or a typed digit could not be deleted. A sign, a blank or Enter does not
// pass, and characters above 127 become negative as signed char and fall outside the digits.
bool key_passes_filter(char key)
{
    const auto code = static_cast<signed char>(key);
    return code == '\b' || (code >= '0' && code <= '9');
}

// Returns -1 for text that is not a number: "+7" gives 7, but "1a", a lone sign or only blanks
// give -1. The text "-1" gives the same value, so the result can only be compared with right
// answers of 0 or more.
int answer_value(const QString &text)
{
    // Like the run time's integer conversion: leading blanks, a sign, digits.
    qsizetype at = 0;
    while (at < text.size() && text[at] == QLatin1Char(' ')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+'))) {
        negative = text[at] == QLatin1Char('-');
        ++at;
    }
    if (at == text.size()) {
        return -1;
    }
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return -1;
        }
        // The sum is kept in 64 bits and checked after each digit, so it cannot overflow before
        // the test: 2147483647 is accepted, 2147483648 gives -1.
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return -1;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

QLabel *make_digit_label(QWidget *parent, const QRect &place, Qt::Alignment alignment, int pixels)
{
    auto *label = new QLabel(parent);
    label->setGeometry(place);
    // A caller may pass only a horizontal flag such as Qt::AlignRight. setAlignment replaces both
    // directions, so the label's default vertical centring has to be added back.
    if (!(alignment & Qt::AlignVertical_Mask)) {
        alignment |= Qt::AlignVCenter;
    }
    label->setAlignment(alignment);
    label->setFont(platform::pixel_font(digit_font_family, pixels, true));
    platform::set_colour(label, QPalette::WindowText, Qt::black);
    return label;
}

QLabel *make_minus_sign(QWidget *parent, QPoint place)
{
    auto *label = new QLabel(QStringLiteral("-"), parent);
    label->setFont(platform::pixel_font(digit_font_family, digit_font_pixels, true));
    platform::set_colour(label, QPalette::WindowText, Qt::black);
    label->move(place);
    // Sized to its sign when the board first shows: measured now, a board
    // built hidden would load its font for it.
    platform::when_first_shown(*label, [label] { label->adjustSize(); });
    return label;
}

QFrame *make_bar(QWidget *parent, const QRect &place)
{
    auto *bar = new QFrame(parent);
    bar->setFrameShape(QFrame::NoFrame);
    bar->setGeometry(place);
    platform::set_colour(bar, QPalette::Window, QColor(0, 0, 160));
    // A frame without a shape draws nothing itself; the bar is visible only because its background
    // is filled with the Window colour.
    bar->setAutoFillBackground(true);
    return bar;
}

BoardForm::BoardForm(QWidget *parent, const BoardDesign &design)
    : platform::Form(parent), design_(design)
{
    setWindowTitle(QString::fromUtf8(design.caption));
    setWindowFlags(board_window_flags());
    if (design.menu_bar) {
        // The window grows by the menu bar; the client area keeps its size.
        menu_bar_ = new QMenuBar(this);
        // A menu bar keeps the system's colour, not the window's.
        platform::set_colour(menu_bar_, QPalette::Window,
                             QApplication::palette().color(QPalette::Window));
        client_area_ = new QWidget(this);
        client_area_->setFixedSize(design.client_width, design.client_height);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->setMenuBar(menu_bar_);
        layout->addWidget(client_area_);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        client_area_ = this;
        set_client_size(design.client_width, design.client_height);
    }
    platform::set_colour(this, QPalette::Window, design.colour);
    setAutoFillBackground(true);
    set_key_preview(true);

    // Created first, so that everything else stands in front of it.
    Image1 = new platform::Image(client_area_);
    Image1->set_stretch(true);

    // Created before the other controls: first in the tab order unless the
    // board places it elsewhere.
    Memo_res = new platform::Memo(client_area_);
    set_answer_box_look(Memo_res, design);
    if (design.key_filter == KeyFilterPlace::answer_box) {
        Memo_res->on_key_press = [this](char &key) { Memo_resKeyPress(key); };
    }

    GroupBox1 = make_counter_box(
        client_area_, QStringLiteral(" Aciertos :  "),
        QStringLiteral("Total aciertos en este tipo de cuenta, por todos los jugadores"),
        QColor(0, 0, 255));
    Label_aciertos = make_counter(GroupBox1, QColor(0, 0, 255));
    GroupBox2 = make_counter_box(
        client_area_, QStringLiteral(" Fallos :  "),
        QStringLiteral("Total fallos en este tipo de cuenta, por todos los jugadores"),
        QColor(255, 0, 0));
    Label_fallos = make_counter(GroupBox2, QColor(255, 0, 0));
}

// For the end of a derived constructor: the tab order and the stacking of the answer box take in
// only the controls that exist by then.
void BoardForm::FormCreate()
{
    const QString background = QString::fromUtf8(design_.background);
    if (file_exists(background)) {
        // Read from the start folder, decoded when the board first shows. A
        // file that is no picture leaves the board's colour showing.
        Image1->load_picture_when_shown(background);
    }
    platform::seed_program_random_with_time();
    // The answer box lies over the labels it shares a place with.
    Memo_res->raise();
    place_answer_box_in_tab_order();
    if (layout()) {
        // The window takes its fixed size around the menu bar at once.
        layout()->activate();
    }
}

// Lists the other tab stops in their present order, puts the answer box in at its wanted place and
// links the list again. With stops A and B, place 1 gives A, answer box, B; a negative place
// counts as 0 and one too large puts the box last.
void BoardForm::place_answer_box_in_tab_order()
{
    std::vector<QWidget *> stops;
    // The focus chain is a ring, so the walk ends when it comes back to the window.
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w != Memo_res && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            stops.push_back(w);
        }
    }
    const auto place = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::max(design_.answer_tab_place, 0)), 0, stops.size());
    stops.insert(stops.begin() + static_cast<std::ptrdiff_t>(place), Memo_res);
    // setTabOrder places its second widget right after its first, so the pairs must be linked from
    // front to back.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        setTabOrder(stops[i - 1], stops[i]);
    }
}

void BoardForm::Memo_resKeyPress(char &key)
{
    if (!key_passes_filter(key)) {
        key = 0;
    }
}

void BoardForm::FormKeyPress(char &key)
{
    // The window sees the keys of all its controls; only what would be typed
    // into the answer box is filtered. Tab moves the focus, and a space or
    // Enter on a button presses it.
    if (design_.key_filter != KeyFilterPlace::window || focusWidget() != Memo_res || key == '\t') {
        return;
    }
    if (!key_passes_filter(key)) {
        key = 0;
    }
}

void BoardForm::FormShow()
{
    if (first_show_) {
        // Both places are the windows' frames, title bars included.
        place_frame_at(platform::frame_position(*Form_menu) + design_.first_show_offset);
        first_show_ = false;
    }
    new_exercise();
}

// Clearing the answer box fires textChanged; the handlers count nothing for an empty text, so the
// order here causes no false miss. The seconds start again from 0 for each exercise.
void BoardForm::new_exercise()
{
    game_state.current_kind = design_.kind;
    show_counters();
    prepare_result_labels();
    draw_exercise();
    Memo_res->clear();
    place_answer_box();
    game_state.clock_running = 1;
    game_state.exercise_seconds = 0;
    Memo_res->setFocus();
}

// Reads the counters afresh through the design, so a reset made elsewhere appears with the next
// exercise at the latest.
void BoardForm::show_counters()
{
    Label_aciertos->setText(QString::number(*design_.hit_count));
    Label_fallos->setText(QString::number(*design_.miss_count));
}

void BoardForm::place_counters(QPoint hits_box, QPoint misses_box)
{
    GroupBox1->move(hits_box);
    GroupBox2->move(misses_box);
}

void BoardForm::count_hit()
{
    ++*design_.hit_count;
    Label_aciertos->setText(QString::number(*design_.hit_count));
    record_hit();
}

void BoardForm::count_miss()
{
    miss_sound();
    // The error window is modal: the count and its label change only after it has closed.
    Form_aviso_error->show_modal();
    ++*design_.miss_count;
    Label_fallos->setText(QString::number(*design_.miss_count));
    record_miss();
}

// The exercise and its answer stay as they are, so the player tries again; on a column board the
// column stays too.
void BoardForm::miss()
{
    count_miss();
    Memo_res->clear();
    Memo_res->setFocus();
}

// Counts like miss, but leaves the typed text and the focus alone.
void BoardForm::help_miss()
{
    count_miss();
}

// Clicks the menu's next-player button in the player's place, unless turns are changed by hand.
void BoardForm::pass_turn()
{
    if (game_state.turn_change != turn_manual) {
        Form_menu->Color95Button_jugadorsiguiente->perform_click();
    }
}

// Closing hides the window instead of destroying it, so the board can be shown again with its
// position kept. The clock stops and no board counts as current.
void BoardForm::FormClose(platform::CloseAction &action)
{
    game_state.clock_running = 0;
    game_state.current_kind = kind_none;
    action = platform::CloseAction::hide;
}

AnswerBoard::AnswerBoard(QWidget *parent, const BoardDesign &design, const QString &check_caption,
                         int check_caption_pixels)
    : BoardForm(parent, design)
{
    Color95Button1 = new platform::GradientButton(check_caption, client_area());
    Color95Button1->set_face_colour(QColor(83, 169, 255));
    Color95Button1->set_text_colour(Qt::white);
    Color95Button1->setFont(
        platform::pixel_font(QStringLiteral("MS Sans Serif"), check_caption_pixels, true));
    connect(Color95Button1, &QPushButton::clicked, this, [this] { Color95Button1Click(); });
}

void AnswerBoard::Color95Button1Click()
{
    const QString text = Memo_res->text();
    // An empty box is no miss: the click only gives the focus back.
    if (text.isEmpty()) {
        Memo_res->setFocus();
        return;
    }
    if (answer_value(text) == answer) {
        exercise_hit();
    } else {
        miss();
    }
}

// feedback_on_this_hit is asked before the counter rises, so it sees the count without this hit.
// The hit is recorded before pass_turn, which may change the player.
void AnswerBoard::exercise_hit()
{
    if (feedback_on_this_hit()) {
        hit_feedback();
    }
    count_hit();
    wait_ms(pause_after_hit_ms);
    pass_turn();
    new_exercise();
}

OneColumnBoard::OneColumnBoard(QWidget *parent, const BoardDesign &design,
                               const OneColumnLayout &layout, OneColumnDraw draw)
    : AnswerBoard(parent, design, QStringLiteral("&Comprobar")), draw_(draw)
{
    Image1->setGeometry(layout.image);
    platform::set_hint(Image1, QStringLiteral("Pulsar botón 'Comprobar' para corregir la cuenta"));
    Memo_res->setGeometry(layout.answer_box);
    Color95Button1->setGeometry(layout.check_button);
    platform::set_hint(Color95Button1, QStringLiteral("Pulsar para comprobar la cuenta"));
    place_counters(layout.hits_box, layout.misses_box);

    // These labels are children of the window, while the answer box belongs to the client area.
    // Their coordinates share one origin, and raise() can lift the box over them, only when the
    // design has no menu bar and both parents are the same widget.
    Label_u_f1 = make_digit_label(this, layout.minuend, layout.minuend_alignment);
    Label_u_f2 = make_digit_label(this, layout.subtrahend, layout.subtrahend_alignment);
    Label_signo_mas = make_minus_sign(this, layout.minus_sign);
    Shape1 = make_bar(this, layout.bar);

    connect(Memo_res, &QLineEdit::textChanged, this, [this] { Memo_resChange(); });
}

void OneColumnBoard::Memo_resChange()
{
    // Clearing by the program stays silent; any other change sounds, even a deletion that leaves
    // some text.
    if (!Memo_res->text().isEmpty()) {
        key_sound();
    }
}

void OneColumnBoard::draw_exercise()
{
    const OneColumnExercise exercise = draw_(platform::program_random());
    answer = exercise.answer;
    Label_u_f1->setText(QString::number(exercise.minuend));
    Label_u_f2->setText(QString::number(exercise.subtrahend));
}

// The left edges are listed units first and need one entry for each column, since the box is moved
// by indexing this list.
ColumnBoard::ColumnBoard(QWidget *parent, const BoardDesign &design,
                         std::vector<int> answer_box_lefts)
    : BoardForm(parent, design), answer_box_lefts_(std::move(answer_box_lefts))
{
    connect(Memo_res, &QLineEdit::textChanged, this, [this] { Memo_resChange(); });
}

void ColumnBoard::place_answer_box()
{
    Memo_res->move(answer_box_lefts_.front(), Memo_res->y());
    // Columns count from 1 for the units, so the digits are asked for from right to left.
    column = 1;
}

std::int32_t ColumnBoard::expected_digit() const
{
    // Any column other than 1 to 3 gets the thousands digit, so the caller checks the range first.
    switch (column) {
    case 1:
        return answer_u;
    case 2:
        return answer_d;
    case 3:
        return answer_c;
    default:
        return answer_um;
    }
}

void ColumnBoard::set_answer(int column, std::int32_t digit)
{
    std::int32_t *const answers[] = {&answer_u, &answer_d, &answer_c, &answer_um};
    // A column outside 1 to 4 is ignored, and the answers keep their values.
    if (column >= 1 && column <= 4) {
        *answers[column - 1] = digit;
    }
}

// Judges the digit as soon as it appears. For 52 - 17 on a board of two columns, 5 is right in
// column 1 and moves the box on; 3 is then right in column 2 and completes the exercise. A wrong
// digit ends in miss and the same column is asked again.
void ColumnBoard::Memo_resChange()
{
    const QString text = Memo_res->text();
    if (text.isEmpty()) {
        // Every clearing by the program lands here: no click, nothing counted.
        Memo_res->setFocus();
        return;
    }
    // When refuse_digit returns true, the digit makes no key sound and is neither judged nor
    // counted here.
    if (refuse_digit()) {
        return;
    }
    key_sound();
    const int value = answer_value(text);
    if (column < 1 || column > column_count()) {
        return;
    }
    if (value != expected_digit()) {
        miss();
        return;
    }
    column_hit();
    if (column < column_count()) {
        move_to_next_column(text);
    } else {
        complete_exercise();
    }
}

// Each right digit is a hit of its own, so an exercise of three columns adds three. The pause
// blocks the normal course of painting, which is why the box is repainted directly before it.
void ColumnBoard::column_hit()
{
    count_hit();
    before_hit_pause();
    // The digit just typed stays in sight during the pause.
    Memo_res->repaint();
    wait_ms(pause_after_hit_ms);
}

void ColumnBoard::move_to_next_column(const QString &digit)
{
    show_result_digit(column, digit);
    // This calls Memo_resChange again from within itself; the empty text makes it return before
    // anything is judged.
    Memo_res->clear();
    // The list starts at 0 and column at 1, so the column just solved is already the index of the
    // next one: after the units, entry 1 holds the place of the tens. Raising column before this
    // line would skip a place.
    Memo_res->move(answer_box_lefts_[static_cast<std::size_t>(column)], Memo_res->y());
    Memo_res->setFocus();
    ++column;
    entered_column(column);
}

void ColumnBoard::complete_exercise()
{
    // The last digit is not copied into a result label: it stays in the
    // answer box until the next exercise clears it.
    hit_feedback();
    pass_turn();
    new_exercise();
}
