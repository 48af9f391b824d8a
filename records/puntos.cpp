/*
 * Shows the ten best scores in a window, adds the scores of the game just played and saves the
 * list on request. Showing the window rebuilds the shared top_ten list from the score file, offers
 * it the players' points and paints the result into two columns of labels. The save button is
 * enabled only when a score got in, and a successful write disables it again. A repeating timer
 * waits for the window to be on the screen before rolling it open, and closing rolls it up. Both
 * rolls use the sizes in namespace puntos, measured once at construction.
 */
#include "records/puntos.h"

#include "platform/code_page.h"
#include "platform/colours.h"
#include "platform/dialog_button.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/whole_file.h"
#include "platform/window_system.h"
#include "shell/window_roll.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <algorithm>

// Must point to the window before show_top_ten, build_top_ten or save_score_file runs: they use it
// without a null check, and the constructor does not set it.
TForm_puntos *Form_puntos = nullptr;

namespace puntos {
// The open and rolled-up sizes. FormCreate fills them, and the timer's tick and FormClose read
// them, so they stay 0 until a window has been constructed.
std::int32_t roll_full_width = 0;
std::int32_t roll_full_height = 0;
std::int32_t roll_small_width = 0;
std::int32_t roll_small_height = 0;
} // namespace puntos

namespace {

const QString save_failed_text =
    QStringLiteral("Error.\n\nNo se ha podido grabar el archivo de puntuaciones.");

const QColor orange(255, 154, 102);
const QColor light_green(172, 220, 181);
using platform::black;
using platform::blue;
using platform::navy;
using platform::red;
using platform::white;

// The rows of both panels: one every 25 pixels from the top 20.
constexpr int first_row_top = 20;
// With ten rows the last one starts at 20 + 25 * 9 = 245 and ends at 267, inside the panel's
// height of 278. A change to the spacing, the row height or the number of places has to keep that
// sum within the panel.
constexpr int row_spacing = 25;
constexpr int row_height = 22;
constexpr int row_pixels = 15;
constexpr int panels_top = 78;
constexpr int panels_height = 278;
const QRect names_panel(10, panels_top, 296, panels_height);
const QRect points_panel(312, panels_top, 112, panels_height);
constexpr int row_margin = 6;

// A caption that is wider than its label is drawn smaller, so that no name
// or number of the table is ever cut.
void fit_caption(QLabel *label)
{
    QFont font = label->font();
    // Starts from the full size each time, so that a label shrunk for a long name grows back when
    // a shorter one takes its place. The size then falls a pixel at a time and goes no lower than
    // 8.
    font.setPixelSize(row_pixels);
    while (font.pixelSize() > 8 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
}

void set_name_style(QLabel *label, bool bold_underlined)
{
    QFont font = label->font();
    font.setBold(bold_underlined);
    font.setUnderline(bold_underlined);
    label->setFont(font);
}

QLabel *make_row_label(QFrame *panel, int row, bool bold)
{
    auto *label = new QLabel(panel);
    label->setGeometry(row_margin, first_row_top + row_spacing * row,
                       panel->width() - 2 * row_margin, row_height);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(platform::pixel_font(QStringLiteral("Arial"), row_pixels, bold));
    return label;
}

QFrame *make_panel(QWidget *parent, const QRect &place)
{
    auto *panel = new QFrame(parent);
    panel->setGeometry(place);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    // A child frame does not paint its Window colour by itself; without this the orange of the
    // form would show through.
    panel->setAutoFillBackground(true);
    platform::set_colour(panel, QPalette::Window, light_green);
    return panel;
}

QLabel *make_column_head(QWidget *parent, const QString &caption, const QRect &panel)
{
    auto *label = new QLabel(caption, parent);
    // The head ends 4 pixels above its panel: 78 - 26 = 52, plus its height of 22, gives 74.
    label->setGeometry(panel.left(), panels_top - 26, panel.width(), 22);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(platform::pixel_font(QStringLiteral("Arial"), 16, true));
    platform::set_text_colour(label, black);
    return label;
}

} // namespace

void show_top_ten()
{
    const auto names = Form_puntos->name_labels();
    const auto points = Form_puntos->points_labels();
    // The labels live as long as the window, so the marks of an earlier showing are taken off
    // first; otherwise a row once red and underlined would stay so.
    for (int row = 0; row < top_ten_places; ++row) {
        set_name_style(names[row], false);
        platform::set_text_colour(names[row], black);
        platform::set_text_colour(points[row], blue);
    }
    for (int place = 0; place < top_ten_places; ++place) {
        const TopTenEntry &entry = top_ten[place];
        names[place]->setText(platform::window_field_to_text(entry.score.name));
        points[place]->setText(QString::number(entry.score.points));
        if (entry.is_new == 1) {
            set_name_style(names[place], true);
            platform::set_text_colour(names[place], red);
            platform::set_text_colour(points[place], red);
        }
        // Measured after the style is set, because bold text is wider than plain text at the same
        // pixel size.
        fit_caption(names[place]);
        fit_caption(points[place]);
    }
}

void save_score_file(const QString &file_name)
{
    // The two parts are simply joined, so a score_directory that names a folder must already end
    // in "/".
    const QString path = score_directory + file_name;
    switch (platform::write_file(path, top_ten_file_bytes())) {
    case platform::FileWrite::written:
        Form_puntos->Button_guardar->setEnabled(false);
        return;
    // Ends without a message and leaves the button as it was, so the list can still be saved
    // later.
    case platform::FileWrite::not_created:
        return;
    case platform::FileWrite::failed:
        // The old file is still whole; the button stays for another try.
        platform::show_message(save_failed_text);
        return;
    }
}

void build_top_ten()
{
    // The copy from the file below replaces only the score of each entry, so the marks of the
    // previous game have to be cleared here.
    for (TopTenEntry &entry : top_ten) {
        entry.is_new = 0;
    }
    load_score_file(score_file_name);
    for (int place = 0; place < top_ten_places; ++place) {
        top_ten[place].score = score_file_records[place];
    }
    // The loop below uses the count itself as its last index, so the clamp keeps player_points
    // from being read beyond max_players. A negative count becomes 0 and inserts nobody.
    const std::int32_t players = std::clamp(game_state.player_count, 0, max_players);
    bool someone_got_in = false;
    // Entry 0 competes only when at least two play: one player offers entry 1 alone, three players
    // offer entries 0, 1, 2 and 3.
    if (players >= 2) {
        someone_got_in = insert_top_ten(player_points[0]) >= 0;
    }
    for (std::int32_t player = 1; player <= players; ++player) {
        if (insert_top_ten(player_points[player]) >= 0) {
            someone_got_in = true;
        }
    }
    Form_puntos->Button_guardar->setEnabled(someone_got_in);
    show_top_ten();
}

TForm_puntos::TForm_puntos(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Control de puntuaciones"));
    // A dialog's border without the title bar's buttons: only "&Cerrar" closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    set_client_size(566, 372);
    setAutoFillBackground(true);
    platform::set_colour(this, QPalette::Window, orange);

    create_title();
    create_rows();
    create_buttons();

    Timer_persiana = new QTimer(this);
    Timer_persiana->setInterval(100);
    connect(Timer_persiana, &QTimer::timeout, this, &TForm_puntos::Timer_persianaTimer);

    // Comes last: it uses the timer, and it shrinks the window, while the title and the buttons
    // are laid out from the full width().
    FormCreate();
}

void TForm_puntos::create_title()
{
    const QString title = QStringLiteral("Los  10  mejores");
    const QFont font = platform::pixel_font(QStringLiteral("Arial"), 29, true, false, true);
    const QRect place(0, 6, width(), 40);
    // The white copy lies behind, 2 pixels to the right and 1 lower.
    Label2 = new QLabel(title, this);
    // Siblings made later are stacked above earlier ones, so Label2 has to be created before
    // Label1 to lie behind it.
    Label2->setGeometry(place.translated(2, 1));
    Label1 = new QLabel(title, this);
    Label1->setGeometry(place);
    for (QLabel *label : {Label2, Label1}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(font);
    }
    platform::set_text_colour(Label2, white);
    platform::set_text_colour(Label1, navy);
}

void TForm_puntos::create_rows()
{
    Label44 = make_column_head(this, QStringLiteral("Nombres de jugadores/as: "), names_panel);
    Label45 = make_column_head(this, QStringLiteral("Puntos: "), points_panel);
    Panel1 = make_panel(this, names_panel);
    Panel2 = make_panel(this, points_panel);
    // Addresses of the members, so that the loop can fill each named label by its row;
    // name_labels() and points_labels() return the same order, with place 0 in the first label.
    QLabel **names[top_ten_places] = {&Label_j1, &Label_j2, &Label_j3, &Label_j4, &Label_j5,
                                      &Label_j6, &Label_j7, &Label_j8, &Label_j9, &Label_j10};
    QLabel **points[top_ten_places] = {&Label_p1, &Label_p2, &Label_p3, &Label_p4, &Label_p5,
                                       &Label_p6, &Label_p7, &Label_p8, &Label_p9, &Label_p10};
    for (int row = 0; row < top_ten_places; ++row) {
        *names[row] = make_row_label(Panel1, row, false);
        *points[row] = make_row_label(Panel2, row, true);
    }
}

void TForm_puntos::create_buttons()
{
    // QRect::right() is the last pixel inside, 312 + 112 - 1 = 423, so the buttons start at 433.
    // With a client width of 566 they are 125 wide, which leaves 8 pixels at the window's edge.
    const int left = points_panel.right() + 10;
    const int button_width = width() - 8 - left;
    Button_guardar = new platform::DialogButton(QStringLiteral("&Guardar lista"), this);
    Button_guardar->setGeometry(left, panels_top + panels_height - 96, button_width, 42);
    Button_guardar->set_text_colour(black);
    connect(Button_guardar, &QPushButton::clicked, this,
            &TForm_puntos::Button_guardar_xpButton1Click);

    Button_cerrar = new platform::DialogButton(QStringLiteral("&Cerrar"), this);
    // The lower button ends level with the panels, at 314 + 42 = 356; the upper one runs from 260
    // to 302, 12 pixels above it.
    Button_cerrar->setGeometry(left, panels_top + panels_height - 42, button_width, 42);
    Button_cerrar->set_text_colour(red);
    Button_cerrar->set_cancel_button(true);
    connect(Button_cerrar, &QPushButton::clicked, this, &TForm_puntos::xpButton2Click);

    for (platform::DialogButton *button : {Button_guardar, Button_cerrar}) {
        button->setFont(platform::pixel_font(QStringLiteral("MS Sans Serif"), 14, true));
    }
    setTabOrder(Button_guardar, Button_cerrar);
}

std::array<QLabel *, top_ten_places> TForm_puntos::name_labels() const
{
    return {Label_j1, Label_j2, Label_j3, Label_j4, Label_j5,
            Label_j6, Label_j7, Label_j8, Label_j9, Label_j10};
}

std::array<QLabel *, top_ten_places> TForm_puntos::points_labels() const
{
    return {Label_p1, Label_p2, Label_p3, Label_p4, Label_p5,
            Label_p6, Label_p7, Label_p8, Label_p9, Label_p10};
}

void TForm_puntos::FormCreate()
{
    Timer_persiana->stop();
    // The full size has to be read before shrink_for_roll changes the window, as it is the size
    // the roll opens to.
    puntos::roll_full_width = width();
    puntos::roll_full_height = height();
    const QSize small = shrink_for_roll(*this);
    puntos::roll_small_width = small.width();
    puntos::roll_small_height = small.height();
    place_for_full_size(*this, puntos::roll_full_width, puntos::roll_full_height);
}

void TForm_puntos::FormShow()
{
    build_top_ten();
    // Clears just these three states and keeps the others, such as the active one.
    setWindowState(windowState() &
                   ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    Timer_persiana->start();
}

void TForm_puntos::Timer_persianaTimer()
{
    // The roll is seen only on the screen: until the window manager has
    // shown the window, the next tick tries again.
    if (!platform::shown_on_screen(*this)) {
        return;
    }
    // The timer repeats every 100 milliseconds until stopped; stopping it before the roll makes
    // the window roll open once for each showing.
    Timer_persiana->stop();
    set_width_grow_height(*this, puntos::roll_full_width, puntos::roll_full_height, false);
}

void TForm_puntos::FormClose(platform::CloseAction &action)
{
    (void)action;
    // A close before the first tick must not roll the window open afterwards.
    Timer_persiana->stop();
    shrink_height(*this, puntos::roll_small_width, puntos::roll_small_height, true);
}

void TForm_puntos::Button_guardar_xpButton1Click()
{
    save_score_file(score_file_name);
}

void TForm_puntos::xpButton2Click()
{
    close();
}
