/*
 * Asks for the players' names in a dialog that rolls open when shown and is rolled up again when
 * closed. The constructor builds the controls, then FormCreate notes the full size and shrinks the
 * window; FormShow empties the boxes and starts a timer whose first tick with the window on the
 * screen grows it back. "Jugar" passes the typed names to store_player_names, which starts a new
 * game or adds to the one in progress, and then refreshes the main window. The four roll sizes are
 * shared by FormCreate, the timer and FormClose, so FormCreate has to run first.
 */
#include "shell/jugadors.h"

#include "platform/code_page.h"
#include "platform/colours.h"
#include "platform/dialog_button.h"
#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/message_box.h"
#include "platform/window_system.h"
#include "shell/game_services.h"
#include "shell/window_roll.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include <algorithm>

TForm_jugadores *Form_jugadores = nullptr;

std::int32_t roll_full_width = 0;
std::int32_t roll_full_height = 0;
std::int32_t roll_small_width = 0;
std::int32_t roll_small_height = 0;

namespace {

using platform::aqua;
using platform::navy;

// Where each name box and its number stand: five down the left, five down the right.
struct NameBoxPlace {
    int number_left;
    int box_left;
    int top;
};

constexpr int column_left[] = {8, 302};
constexpr int box_offset = 44;
constexpr int first_row_top = 58;
constexpr int row_spacing = 40;
constexpr int rows = 5;

// The index must be 0 to 9, counted down the left column and then the right. Index 7 falls in the
// second column and third row: number at 302, box at 346, top at 58 + 40 * 2 = 138.
NameBoxPlace place_of_box(int index)
{
    const int left = column_left[index / rows];
    return {left, left + box_offset, first_row_top + row_spacing * (index % rows)};
}

// Texts the boxes were laid out with; every showing clears them.
const char *const design_texts[names_per_showing] = {
    "1234567890123456789",
    "jugador2",
    "jugador3",
    "jugador4",
    "jugador5",
    "jugador6",
    "jugador7",
    "jugador8",
    "jugador9",
    "jugador10",
};

// Names live in the window code page: a character it cannot hold is refused
// as it is typed.
class WindowCodePageValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Invalid makes the line edit take the change back, so a pasted text with one such character
    // is refused whole. An empty box is acceptable, since not every box has to be filled.
    State validate(QString &input, int &) const override
    {
        for (const QChar c : input) {
            if (!platform::window_code_page_holds(c)) {
                return Invalid;
            }
        }
        return Acceptable;
    }
};

// The index counts players from 0; the points array is one ahead because its entry 0 is the group.
// Writing both here keeps a player's two names in step.
void set_both_names(int index, const QString &name)
{
    platform::text_to_window_field(name, player_results[index].name);
    platform::text_to_window_field(name, player_points[index + 1].name);
}

} // namespace

QString trimmed_name(const QString &typed)
{
    // Tabs and other control characters count as blanks too; a no-break space does not.
    const auto blank = [](QChar c) { return c.unicode() <= u' '; };
    qsizetype first = 0;
    qsizetype end = typed.size();
    while (first < end && blank(typed[first])) {
        ++first;
    }
    // Testing against first ends this loop at once for a text of blanks only, which gives an empty
    // name. For two blanks, "Ana" and one blank, first is 2 and end is 5, so three characters are
    // taken.
    while (end > first && blank(typed[end - 1])) {
        --end;
    }
    return typed.mid(first, end - first);
}

// Empty boxes are passed over without leaving a gap in the numbering, and equal names become
// separate players. With 48 players already in the game and three names typed, two take entries 48
// and 49 and the third is returned.
QStringList store_player_names(const QStringList &typed)
{
    std::int32_t count = game_state.player_count;
    // Only a game without players starts afresh; otherwise the earlier players keep their points
    // and counters. The reset must come before the loop, as it empties the names.
    if (count == 0) {
        reset_results();
        reset_points();
        reset_all_board_counters();
    }
    QStringList left_out;
    for (const QString &box : typed) {
        const QString name = trimmed_name(box);
        if (name.isEmpty()) {
            continue;
        }
        // The game's records hold no more players than this.
        if (count >= max_players) {
            left_out << name;
            // Goes on instead of stopping, so that the message can list each name that found no
            // place.
            continue;
        }
        set_both_names(count, name);
        ++count;
    }
    game_state.player_count = count;
    // Reached with 0 only when there were no players and no box held a name. It follows the
    // assignment above because it sets player_count to 1 itself.
    if (count == 0) {
        give_the_nameless_player();
    }
    // The turn goes back to the first player, also when names were added to a game in progress.
    game_state.current_player = 1;
    return left_out;
}

QString names_left_out_text(const QStringList &left_out)
{
    // The names are filled in last, so a "%1" typed inside a name is not taken for a placeholder.
    return QStringLiteral("\nYa no caben más jugadores: una jugada tiene como mucho %1.\n\n"
                          "No se han añadido: %2.\n")
        .arg(max_players)
        .arg(left_out.join(QStringLiteral(", ")));
}

TForm_jugadores::TForm_jugadores(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("¿ Quién va a jugar ?"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    set_client_size(593, 327);

    create_title();
    create_name_boxes();
    create_buttons();

    Timer_persiana = new QTimer(this);
    Timer_persiana->setInterval(1);
    connect(Timer_persiana, &QTimer::timeout, this, &TForm_jugadores::Timer_persianaTimer);

    // Comes last because it stops the timer, which must exist by then, and takes the window's
    // present size as the full one.
    FormCreate();
}

void TForm_jugadores::create_title()
{
    Label1 = new QLabel(QStringLiteral("Escribe los nombres de los jugadores/as"), this);
    Label1->setGeometry(0, 10, 593, 36);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(platform::pixel_font(QStringLiteral("Times New Roman"), 24, true, true));
    platform::set_colour(Label1, QPalette::WindowText, navy);
}

void TForm_jugadores::create_name_boxes()
{
    // The labels run one number ahead of the boxes, since Label1 is the title: Label2 belongs to
    // Edit_jugador1.
    QLabel **numbers[names_per_showing] = {&Label2, &Label3, &Label4, &Label5,  &Label6,
                                           &Label7, &Label8, &Label9, &Label10, &Label11};
    QLineEdit **boxes[names_per_showing] = {
        &Edit_jugador1, &Edit_jugador2, &Edit_jugador3, &Edit_jugador4, &Edit_jugador5,
        &Edit_jugador6, &Edit_jugador7, &Edit_jugador8, &Edit_jugador9, &Edit_jugador10};
    // One validator serves all the boxes; the dialog owns it, as a line edit does not take
    // ownership.
    auto *validator = new WindowCodePageValidator(this);
    for (int index = 0; index < names_per_showing; ++index) {
        const NameBoxPlace place = place_of_box(index);

        QLabel *number = new QLabel(QStringLiteral("%1-").arg(index + 1), this);
        number->setGeometry(place.number_left, place.top, box_offset - 6, 29);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setFont(platform::pixel_font(QStringLiteral("Arial"), 21, true));
        *numbers[index] = number;

        auto *box = new QLineEdit(QString::fromLatin1(design_texts[index]), this);
        platform::measure_font_when_shown(*box);
        box->setGeometry(place.box_left, place.top, 238, 29);
        box->setMaxLength(player_name_length);
        box->setValidator(validator);
        box->setFont(platform::pixel_font(QStringLiteral("Courier New"), 19, false, true));
        platform::set_colour(box, QPalette::Text, navy);
        platform::set_colour(box, QPalette::Base, aqua);
        platform::set_hint(box, QStringLiteral("Escribe el nombre de un jugador o jugadora"));
        // Sends the box's key presses through eventFilter, which handles Enter.
        box->installEventFilter(this);
        *boxes[index] = box;
    }
}

void TForm_jugadores::create_buttons()
{
    xpButton1 = new platform::DialogButton(QStringLiteral("&Cancelar"), this);
    xpButton1->setGeometry(140, 268, 130, 42);
    xpButton1->set_text_colour(QColor(255, 0, 0));
    xpButton1->set_cancel_button(true);
    connect(xpButton1, &QPushButton::clicked, this, &TForm_jugadores::xpButton1Click);

    xpButton2 = new platform::DialogButton(QStringLiteral("&Jugar"), this);
    xpButton2->setGeometry(323, 268, 130, 42);
    xpButton2->set_text_colour(QColor(0, 0, 255));
    connect(xpButton2, &QPushButton::clicked, this, &TForm_jugadores::xpButton2Click);

    for (platform::DialogButton *button : {xpButton1, xpButton2}) {
        button->setFont(platform::pixel_font(QStringLiteral("MS Sans Serif"), 16, true));
    }

    // Tab order: the boxes in box order, then "Cancelar", then "Jugar".
    QWidget *previous = nullptr;
    // Needs the boxes already created. This chain also decides where Enter leads, because
    // next_name_box follows it.
    for (QWidget *next : name_boxes()) {
        if (previous) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
    setTabOrder(previous, xpButton1);
    setTabOrder(xpButton1, xpButton2);
}

std::array<QLineEdit *, names_per_showing> TForm_jugadores::name_boxes() const
{
    return {Edit_jugador1, Edit_jugador2, Edit_jugador3, Edit_jugador4, Edit_jugador5,
            Edit_jugador6, Edit_jugador7, Edit_jugador8, Edit_jugador9, Edit_jugador10};
}

void TForm_jugadores::FormCreate()
{
    Timer_persiana->stop();
    roll_full_width = width();
    roll_full_height = height();
    const QSize small = shrink_for_roll(*this);
    roll_small_width = small.width();
    roll_small_height = small.height();
    // Placed once where the full dialog stands centred on the screen; later
    // showings keep the place it last had.
    place_for_full_size(*this, roll_full_width, roll_full_height);
}

void TForm_jugadores::FormShow()
{
    for (QLineEdit *box : name_boxes()) {
        box->clear();
    }
    Edit_jugador1->setFocus();
    setWindowState(windowState() &
                   ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // The growing is left to the timer, as the window may not be on the screen yet at this point.
    Timer_persiana->start();
}

void TForm_jugadores::Timer_persianaTimer()
{
    // The roll is seen only on the screen: until the window manager has
    // shown the window, the next tick tries again.
    if (!platform::shown_on_screen(*this)) {
        return;
    }
    // Stopped here so that the window grows once per showing.
    Timer_persiana->stop();
    set_width_grow_height(*this, roll_full_width, roll_full_height, false);
}

bool TForm_jugadores::eventFilter(QObject *watched, QEvent *event)
{
    // A child who has typed a name and presses Enter wants the next box, not
    // a game of the names typed so far.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && is_name_box(watched)) {
            // Focus given as if by Tab makes the line edit select its text, so typing replaces a
            // name already there.
            next_name_box(static_cast<QWidget *>(watched))->setFocus(Qt::TabFocusReason);
            // The key ends here and reaches neither the box nor the dialog's buttons.
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

bool TForm_jugadores::is_name_box(const QObject *object) const
{
    const auto boxes = name_boxes();
    return std::find(boxes.begin(), boxes.end(), object) != boxes.end();
}

// Skips the buttons and other widgets in the focus chain, which is circular: from the last box it
// comes round to the first. The loop ends because the starting box is itself in the chain.
QWidget *TForm_jugadores::next_name_box(QWidget *box) const
{
    QWidget *next = box->nextInFocusChain();
    while (!is_name_box(next)) {
        next = next->nextInFocusChain();
    }
    return next;
}

void TForm_jugadores::FormClose(platform::CloseAction &action)
{
    (void)action;
    // A dialog ended before the first tick must not roll open while hidden.
    Timer_persiana->stop();
    // Back to the rolled-up size, so that the next showing has something to unroll.
    shrink_height(*this, roll_small_width, roll_small_height, true);
}

// Stores nothing: the game's players stay as they were, and the next showing clears what was
// typed.
void TForm_jugadores::xpButton1Click()
{
    close();
}

void TForm_jugadores::xpButton2Click()
{
    QStringList typed;
    for (const QLineEdit *box : name_boxes()) {
        typed << box->text();
    }
    // Must come before the two refreshes below: they read the player count and the current player
    // that it sets.
    const QStringList left_out = store_player_names(typed);
    enable_turn_buttons();
    show_current_player();
    // Names without a place do not hold up the game; the message is shown first and the dialog
    // still ends with modal_ok.
    if (!left_out.isEmpty()) {
        platform::show_message(names_left_out_text(left_out));
    }
    set_modal_result(platform::modal_ok);
}
