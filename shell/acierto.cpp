/*
 * Shows the reward dialog and gives every player the reward points as it opens. The constructor
 * places the widgets and ends with FormCreate(), which moves the focus button out of view and
 * reads the picture. At each showing FormShow() sets the text, adds the points, calls
 * show_points() and clears the clock flag. "Seguir" then runs Form_muchos_aciertos, which must
 * exist by that time, before this dialog closes.
 */
#include "shell/acierto.h"

#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "platform/transparent_button.h"
#include "shell/game_services.h"
#include "shell/muchos_aciertos.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

TForm_Acierto *Form_Acierto = nullptr;

namespace {

using platform::navy;
using platform::white;
using platform::yellow;
const QString picture_file = QStringLiteral("acierto.bmp");

} // namespace

void give_reward_points()
{
    // Players are numbered from 1, so entry 0 is left alone. Each call adds the reward again.
    for (int player = 1; player <= game_state.player_count; ++player) {
        player_points[player].points += reward_points;
    }
}

TForm_Acierto::TForm_Acierto(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("  Aviso de acierto."));
    // A title bar without a close box: only "Seguir" leads on.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    set_client_size(632, 268);
    platform::set_colour(this, QPalette::Window, navy);
    setAutoFillBackground(true);

    Button_nulo = new QPushButton(QStringLiteral("nulo"), this);
    Button_nulo->setGeometry(8, 230, 75, 25);

    Label1 = new QLabel(QStringLiteral("¡¡ HURRA !!"), this);
    Label1->setGeometry(8, 6, 306, 202);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(platform::pixel_font(QStringLiteral("Arial"), 21));
    Label1->setAutoFillBackground(true);
    platform::set_colour(Label1, QPalette::Window, navy);
    platform::set_colour(Label1, QPalette::WindowText, yellow);

    Image1 = new platform::Image(this);
    Image1->setGeometry(320, 4, 308, 260);
    Image1->set_center(true);
    Image1->set_stretch(true);

    // Made before the button with the same rectangle, because Qt stacks later siblings above
    // earlier ones.
    platform::add_button_plate(this, QRect(86, 214, 152, 46));
    MTranBtn1 = new platform::TransparentButton(QStringLiteral("Seguir"), this);
    MTranBtn1->setGeometry(86, 214, 152, 46);
    MTranBtn1->setFont(platform::pixel_font(QStringLiteral("Arial"), 24, true));
    MTranBtn1->set_text_colour(white);

    connect(MTranBtn1, &QPushButton::clicked, this, &TForm_Acierto::MTranBtn1Click);
    connect(Button_nulo, &QPushButton::clicked, this, &TForm_Acierto::Button_nuloClick);
    // Comes last, since it uses Button_nulo and Image1.
    FormCreate();
}

void TForm_Acierto::FormCreate()
{
    // Moved far below the 268-high client area instead of hidden, because a hidden widget cannot
    // take the focus.
    Button_nulo->move(Button_nulo->x(), 1500);
    // Read and checked now; its pixels are decoded for the first reward.
    if (file_exists(picture_file) == 1 && !Image1->read_picture_for_showing(picture_file)) {
        platform::show_message(
            QStringLiteral("\nError.\n\nProblema con archivo de imagen 'acierto.bmp'.\n"));
    }
}

void TForm_Acierto::FormShow()
{
    platform::centre_on_screen(*this);
    Label1->setText(QStringLiteral(
        "¡¡ Muy bien !!\n\nEstás jugando tan bien que has ganado 20 puntos más.\n\nPulsa el "
        "botón 'Seguir' para ver la cara graciosa que tienes"));
    // The points are added before show_points(), so that it works with the new totals. The 20 in
    // the text above is written out and must agree with reward_points.
    give_reward_points();
    show_points();
    game_state.clock_running = 0;
    Button_nulo->setFocus();
}

void TForm_Acierto::MTranBtn1Click()
{
    // Returns only when that screen is closed, so this dialog stays open until then.
    Form_muchos_aciertos->show_modal();
    close();
}
