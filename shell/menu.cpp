/*
 * Builds the game's main window and links its menus, choice panels and turn buttons to the boards,
 * dialogs and printed sheets. The constructor creates the widgets, connects them and ends in
 * FormCreate; the first showing runs FormShow, which starts a timer that first opens the player
 * dialog and afterwards serves as the exercise clock. A choice panel or its label triggers the
 * matching menu item, so both ways into a game share one handler. The handlers pass their choices
 * on through game_state. closeEvent refuses to close the window until close_allowed is set, which
 * quit_program does.
 */
#include "shell/menu.h"

#include "platform/animated_picture.h"
#include "platform/colours.h"
#include "platform/cursors.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "platform/gradient_background.h"
#include "platform/gradient_button.h"
#include "platform/hints.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "platform/owned_windows.h"
#include "platform/push_panel.h"
#include "platform/screen.h"
#include "records/Resultados.h"
#include "records/puntos.h"
#include "shell/author_settings.h"
#include "shell/game_services.h"
#include "shell/jugadors.h"
#include "worksheets/worksheet_commands.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include <array>

// The free functions below dereference this without a null check. It must point at the window
// before the window is first shown, because FormShow may call tile_background and the clock tick
// calls show_exercise_time.
TForm_menu *Form_menu = nullptr;

namespace {

// Remembered by the first tick: the start-up sequence runs once.
std::int32_t first_tick_done = 0;

// Shared by the client area and the group boxes, so a box looks like part of the bare window even
// when a background picture lies between the two.
const QColor window_colour(166, 202, 240);

// The caption is held as bytes and read as Latin-1, one character per byte. The panel captions
// further down are UTF-8 literals instead, so the two conversions cannot be swapped once a text
// holds an accented letter.
QString caption_of(const char *message_caption)
{
    return QString::fromLatin1(message_caption);
}

// One of the program's own Yes/No questions; true when answered Yes.
bool answered_yes(QWidget *owner, const QString &question)
{
    // Whatever comes back other than yes counts as No. What that means depends on the question:
    // the unsaved-results questions ask whether to go back, so No carries on and gives the results
    // up, while in Terminar1Click No keeps the game running.
    return platform::message_box(owner, question, caption_of(game_state.message_caption),
                                 platform::MessageIcon::question,
                                 platform::MessageButtons::yes_no) == platform::MessageAnswer::yes;
}

using platform::add_check_item;
using platform::add_item;

// Every family, size and style that the window shows costs a font lookup
// before it first paints: its small bold texts (box titles, turn buttons, the
// top hint line) share one font, and its three counters another.
QFont small_bold_font()
{
    return platform::pixel_font(QStringLiteral("Arial"), 13, true);
}
constexpr int counter_pixels = 30;

// A group box that paints the window's colour behind it, over the background picture.
QGroupBox *make_group_box(QWidget *parent, const QString &title, const QRect &place)
{
    auto *box = new QGroupBox(title, parent);
    box->setGeometry(place);
    box->setAutoFillBackground(true);
    platform::set_colour(box, QPalette::Window, window_colour);
    box->setFont(small_bold_font());
    return box;
}

// Makes centred bold Arial text in the given pixel size and colour. The place is relative to the
// parent box, not to the window.
QLabel *make_value_label(QWidget *parent, const QString &text, const QRect &place,
                         const QColor &colour, int pixels)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::pixel_font(QStringLiteral("Arial"), pixels, true));
    platform::set_colour(label, QPalette::WindowText, colour);
    return label;
}

} // namespace

// The limits themselves pass: 640 x 480 is large enough, while 639 x 480 and 800 x 479 are both
// too small, since one short side is enough.
bool screen_too_small(int width, int height)
{
    return width < 640 || height < 480;
}

// Gives the top left corners of the tiles, row by row, until a row starts at or below the bottom
// edge. For an area of 100 x 50 and a tile of 40 x 30 the first row is (0,0), (40,0), (80,0); then
// x = 120 exceeds 100, so the next row begins at x = 1 with (1,30), (41,30), (81,30). The wrap to
// y = 60 adds (1,60) before the loop condition ends the work.
std::vector<QPoint> tile_positions(int area_width, int area_height, int tile_width, int tile_height)
{
    std::vector<QPoint> tiles;
    // An empty picture must not reach the loop: with no width x would never pass the edge, and
    // with no height y would never reach the bottom, so the loop would add points without end.
    if (tile_width <= 0 || tile_height <= 0) {
        return tiles;
    }
    int x = 0;
    int y = 0;
    while (y < area_height) {
        // The wrap is tested before the point is added, and only for x beyond the width. A tile
        // starting exactly at the right edge is therefore still listed, although none of it is
        // visible.
        if (x > area_width) {
            x = 1;
            y += tile_height;
        }
        tiles.emplace_back(x, y);
        x += tile_width;
    }
    return tiles;
}

// Minutes are padded to three places and seconds to two: 75 seconds give "  1 : 15". The minutes
// stop at 999 while the seconds keep cycling, so 60000 seconds show "999 : 00" and the text never
// grows wider.
QString exercise_time_text(int seconds)
{
    const int minutes = std::min(seconds / 60, 999);
    return QString::asprintf("%3d : %02d", minutes, seconds % 60);
}

void show_exercise_time()
{
    Form_menu->Label_tiempo->setText(exercise_time_text(game_state.exercise_seconds));
}

// Loads the picture into the stretched image and prepares a tiled version of it in the image
// below. A picture that cannot be loaded is reported and leaves the tiles and the current folder
// as they were.
void tile_background(const QString &path)
{
    platform::Image *picture = Form_menu->Image_fondopantalla_tmp;
    if (!picture->load_picture(path)) {
        platform::show_message(QStringLiteral("Error en archivo de dibujo para fondo."));
        return;
    }
    platform::Image *tiles = Form_menu->Image_fondopantalla;
    // The drawing function may run long after this call has returned, so it holds its own pixmap
    // and list of positions. The positions come from the size the image has now; a later resize
    // changes the image's geometry but not this list.
    const QPixmap tile = picture->picture();
    // The tiles lie behind the stretched picture: drawn only if they are ever needed.
    tiles->draw_when_needed(
        [tile, positions = tile_positions(tiles->width(), tiles->height(), tile.width(),
                                          tile.height())](QPainter &painter) {
            for (const QPoint &point : positions) {
                painter.drawPixmap(point, tile);
            }
        });
    // Puts the tiles at the bottom of the stack again, so they stay under the stretched picture,
    // the animations and the panels.
    tiles->lower();
    platform::set_current_folder(start_directory);
}

// Ends the program unless the player wants to go back and save. The question appears only while
// results_saved is 0, and Yes returns with nothing changed, so the window stays open and
// close_allowed keeps its value.
void quit_program()
{
    if (game_state.results_saved == 0) {
        if (answered_yes(Form_menu,
                         QStringLiteral(
                             "\nLos resultados actuales no se han guardado.\n¿ Deseas volver para "
                             "poder guardarlos (Opción 'Control de resultados') ?\n"))) {
            return;
        }
    }
    // Must come before close(): closeEvent ignores the request as long as this is 0, and the
    // window would stay on the screen.
    game_state.close_allowed = 1;
    // The help engine has no viewer to close here.
    if (game_state.music_available == 1) {
        // The player is closed only if the first timer tick managed to open the music file, which
        // is what music_available records.
        Form_menu->MediaPlayer1.close();
    }
    Form_menu->close();
    QCoreApplication::quit();
}

// The order matters. The create functions fill the widget pointers, connect_handlers copies those
// pointers into its tables, and FormCreate uses the panels, labels, images and animation, so each
// step needs the ones before it.
TForm_menu::TForm_menu(QWidget *parent) : QMainWindow(parent)
{
    // The flag belongs to the file, not to the window, so it is cleared here; otherwise a second
    // window built in the same process would skip its start-up sequence.
    first_tick_done = 0;
    setWindowTitle(QStringLiteral("La lumbo."));
    // The boxes, panels, pictures and hint lines are children of this widget and placed by fixed
    // coordinates inside it, with no layout. A change of window size therefore moves none of them;
    // only the two background images are resized, by eventFilter.
    auto *client = new QWidget(this);
    client->setAutoFillBackground(true);
    platform::set_colour(client, QPalette::Window, window_colour);
    setCentralWidget(client);
    // Restored from maximised, the window takes its designed size.
    resize(820, 626);

    Image_fondopantalla = new platform::Image(client);
    Image_fondopantalla_tmp = new platform::Image(client);
    // This image scales the picture to its own size, while Image_fondopantalla below it repeats
    // the picture as tiles.
    Image_fondopantalla_tmp->set_stretch(true);

    create_menus();
    create_choice_panels();
    create_player_panel();
    create_hints_and_animations();

    Timer_icono = new QTimer(this);
    // Ten milliseconds only serve to get the first tick soon after the window appears. That tick
    // changes the interval to one second for the clock.
    Timer_icono->setInterval(10);
    Timer_persiana = new QTimer(this);
    Timer_persiana->setInterval(1);

    connect_handlers();
    // Lets eventFilter see the client area's resize events, which the window's own handlers would
    // not receive.
    client->installEventFilter(this);
    // The boards and dialogs, all of them its own, are minimised and
    // restored with it.
    platform::keep_owned_windows_with(*this);
    // Comes last because it needs the finished widgets and starts the greeting animation.
    FormCreate();
}

// The widgets and timers were given a Qt parent, which deletes its children, so nothing is freed
// by hand.
TForm_menu::~TForm_menu() = default;

// Fills the menu bar; items appear in the order they are added. Each item is kept in a member
// because connect_handlers and the check groups need it again. A new item also needs a row in
// connect_handlers, or choosing it does nothing.
void TForm_menu::create_menus()
{
    QMenuBar *MainMenu1 = menuBar();

    Opciones1 = MainMenu1->addMenu(QStringLiteral("&Opciones"));
    Iniciarnuevojuego1 =
        add_item(Opciones1, QStringLiteral("Iniciar &nueva jugada..."),
                 QStringLiteral("Iniciar nuevo juego, con nuevos jugadores y nuevos resultados"));
    Los10mejoresjugadores1 = add_item(Opciones1, QStringLiteral("&Los 10 mejores jugadores..."),
                                      QStringLiteral("Lista de los 10 mejores jugadores"));
    Directoriodepuntuaciones1 =
        add_item(Opciones1, QStringLiteral("&Directorio de puntuaciones..."));
    // The item exists but stays hidden. Its handler is empty, so making it visible would offer a
    // choice without effect.
    Directoriodepuntuaciones1->setVisible(false);
    N8 = Opciones1->addSeparator();
    Terminar1 = add_item(Opciones1, QStringLiteral("&Terminar"), QStringLiteral("Acabar el juego"));

    Juegos1 = MainMenu1->addMenu(QStringLiteral("&Juegos"));
    const QString one_column = QStringLiteral("Dadaza de 1 sola columna");
    Iniciolumbossinllevarse1 =
        add_check_item(Juegos1, QStringLiteral("&Inicio lumbos sin llevarse"), one_column);
    Iniciolumbosconllevadas1 =
        add_check_item(Juegos1, QStringLiteral("Inicio &lumbos con llevadas"), one_column);
    N3 = Juegos1->addSeparator();
    Dadazasinllevarse1 =
        add_check_item(Juegos1, QStringLiteral("Lum&bos sin llevarse"),
                       QStringLiteral("Dadaza sin llevadas con dos y tres columnas"));
    Dadazaconllevadas1 =
        add_check_item(Juegos1, QStringLiteral("Dadaza &con llevadas"),
                       QStringLiteral("Dadaza con llevadas de dos y tres columnas"));
    N4 = Juegos1->addSeparator();
    Perfeccionamientodelumbos1 =
        add_check_item(Juegos1, QStringLiteral("&Perfeccionamiento de lumbos"),
                       QStringLiteral("Dadaza con llevadas de cuatro columnas"));
    N9 = Juegos1->addSeparator();
    Clculomental1 = add_check_item(
        Juegos1, QStringLiteral("C&álculo mental"),
        QStringLiteral("Ravediz horizontales, para calcular mentalmente. Valores configurables."));

    Opciones2 = MainMenu1->addMenu(QStringLiteral("&Configuración"));
    // Each group of exclusive items passes a final true for one item, its mark at start-up:
    // automatic turn change here, then Modo 1 and manual marking below. The marks are not read
    // from game_state, so its starting values have to agree with them.
    Cambiodeturnojugadoresautomtico1 = add_check_item(
        Opciones2, QStringLiteral("Cambio de jugador &automático"),
        QStringLiteral("Pasa el turno automáticamente al terminar una cuenta"), true);
    Cambiodeturnojugadoresmanual1 = add_check_item(
        Opciones2, QStringLiteral("Cambio de jugador &manual"),
        QStringLiteral("Para cambiar el turno de jugador, usar los botones de 'Jugador actual'"));
    N6 = Opciones2->addSeparator();
    // Three members have nearly the same name: this one is the submenu of borrowing options,
    // Dadazaconllevadas1 is the game item and Dadazaconllevadas2 the print submenu. A submenu has
    // no item made by add_item, so its hint is attached to its menuAction().
    Dadazaconllevadas = Opciones2->addMenu(QStringLiteral("&Dadaza con llevadas"));
    platform::set_hint(Dadazaconllevadas->menuAction(),
                       QStringLiteral("Opciones para las lumbos con llevadas"));
    Modo1sumaralacolumnasiguiente1 = add_check_item(
        Dadazaconllevadas, QStringLiteral("Modo &1, sumar al sustraendo siguiente"),
        QStringLiteral("Suma la que me llevo al sustraendo de la columna siguiente"), true);
    // The member's name mentions the subtrahend, but the caption, the hint and the value its
    // handler sets all concern the minuend.
    Modo2lumboralsustraendosiguiente1 = add_check_item(
        Dadazaconllevadas, QStringLiteral("Modo &2, lumbor al minuendo siguiente"),
        QStringLiteral("Lumbo la que me llevo, al minuendo de la columna siguiente"));
    N7 = Dadazaconllevadas->addSeparator();
    Marcarmanualmentecuandomellevo = add_check_item(
        Dadazaconllevadas, QStringLiteral("Hay que marcar &manualmente cuando me llevo"),
        QStringLiteral("El jugador debe detectar e indicar cuando me llevo y debo pedir ayuda "
                       "a la columna siguiente"),
        true);
    Marcarautomticamentesimellevo = add_check_item(
        Dadazaconllevadas, QStringLiteral("Marcar &automáticamente cuando me llevo"),
        QStringLiteral("Detectar y marcar automáticamente cuando me llevo y debo pedir ayuda a "
                       "la columna siguiente"));
    Nomarcarnuncacuandomellevo1 = add_check_item(
        Dadazaconllevadas, QStringLiteral("&No marcar nunca cuando me llevo"),
        QStringLiteral("Hay que llevar mentalmente las llevadas, ya que el juego no las indica"));

    const QString on_paper = QStringLiteral("Impresión de ravediz en papel");
    Impresin1 = MainMenu1->addMenu(QStringLiteral("&Impresión"));
    platform::set_hint(Impresin1->menuAction(), on_paper);
    // In this menu the members ending in 1 print exercises without borrowing and those ending in 2
    // with it; the mental arithmetic item stands outside that pairing.
    Dadazasinllevadas1 = Impresin1->addMenu(QStringLiteral("Dadaza &sin llevadas"));
    platform::set_hint(Dadazasinllevadas1->menuAction(), on_paper);
    Conunacolumna1 = add_item(Dadazasinllevadas1, QStringLiteral("Con &una columna"), on_paper);
    Condoscolumnas1 = add_item(Dadazasinllevadas1, QStringLiteral("Con &dos columnas"), on_paper);
    Contrescolumnas1 = add_item(Dadazasinllevadas1, QStringLiteral("Con &tres columnas"), on_paper);
    Dadazaconllevadas2 = Impresin1->addMenu(QStringLiteral("Dadaza &con llevadas"));
    platform::set_hint(Dadazaconllevadas2->menuAction(), on_paper);
    Conunacolumna2 = add_item(Dadazaconllevadas2, QStringLiteral("Con &una columna"), on_paper);
    Condoscolumnas2 = add_item(Dadazaconllevadas2, QStringLiteral("Con &dos columnas"), on_paper);
    Contrescolumnas2 = add_item(Dadazaconllevadas2, QStringLiteral("Con &tres columnas"), on_paper);
    Concuatrocolumnas2 =
        add_item(Dadazaconllevadas2, QStringLiteral("Con &cuatro columnas"), on_paper);
    Clculomental2 =
        add_item(Impresin1, QStringLiteral("Cálculo &mental"),
                 QStringLiteral("Impresión de lumbos horizontales para calcular mentalmente"));

    Resultados1 = MainMenu1->addMenu(QStringLiteral("&Resultados"));
    Leerjugadoresdearchivo1 =
        add_item(Resultados1, QStringLiteral("&Leer jugadores y resultados de archivo..."),
                 QStringLiteral("Leer jugadores y resultados de un archivo, para jugar con ellos"));
    Agnadirnuevosjugadores1 = add_item(Resultados1, QStringLiteral("&Añadir nuevos jugadores..."),
                                       QStringLiteral("Añade más jugadores para jugar"));
    N1 = Resultados1->addSeparator();
    Controlderesultados1 =
        add_item(Resultados1, QStringLiteral("&Control de resultados..."),
                 QStringLiteral("Ventana para ver, guardar, etc. los resultados"));

    Ayuda1 = MainMenu1->addMenu(QStringLiteral("&Ayuda"));
    Ayuda2 = add_item(Ayuda1, QStringLiteral("A&yuda"));
    N5 = Ayuda1->addSeparator();
    Autor1 = add_item(Ayuda1, QStringLiteral("&Autor..."));
    Versin1 = add_item(Ayuda1, QStringLiteral("&Versión y contacto..."));
}

void TForm_menu::create_choice_panels()
{
    // The first three fields are references to the window's own pointer members, so assigning
    // through a table row in the loop below sets Panel1, Background2, Label1 and so on directly.
    struct PanelDesign {
        platform::PushPanel *&panel;
        platform::GradientBackground *&background;
        platform::ClickLabel *&label;
        int top;
        int height;
        int label_top;
        const char *caption;
        QColor caption_colour;
        const char *hint;
        QColor panel_colour;
        QColor gradient_from;
        QColor gradient_to;
    };
    const QColor blue_panel(0, 64, 128);
    const QColor blue_from(0, 152, 225);
    const QColor blue_to(0, 128, 192);
    // The rows follow the window from top to bottom, and the numbers do not run in step: Panel3 is
    // the second panel, carries Label2 and lies above Panel2, which carries Label3. The same pairs
    // appear in connect_handlers and have to match.
    const PanelDesign designs[] = {
        {Panel1, Background2, Label1, 108, 55, 10, "Dadaza, inicio SIN llevadas", Qt::white,
         "Dadaza de 1 sola columna", blue_panel, blue_from, blue_to},
        {Panel3, Background3, Label2, 163, 55, 10, "Dadaza, inicio CON llevadas", Qt::white,
         "Dadaza de 1 sola columna", blue_panel, blue_from, blue_to},
        {Panel2, Background4, Label3, 223, 55, 10, "Dadaza, SIN llevarse", Qt::yellow,
         "Dadaza sin llevarse con dos y tres columnas", blue_panel, blue_from, blue_to},
        {Panel4, Background5, Label4, 278, 55, 10, "Dadaza, CON llevadas", Qt::yellow,
         "Dadaza con llevadas de dos y tres columnas", blue_panel, blue_from, blue_to},
        {Panel5, Background6, Label5, 338, 54, 11, "Dadaza, perfeccionamiento", Qt::white,
         "Dadaza con llevadas de cuatro columnas", QColor(64, 0, 128), QColor(128, 128, 192),
         QColor(128, 128, 255)},
    };
    QWidget *client = centralWidget();
    for (const PanelDesign &design : designs) {
        design.panel = new platform::PushPanel(client);
        design.panel->setGeometry(151, design.top, 450, design.height);
        design.panel->setAutoFillBackground(true);
        platform::set_colour(design.panel, QPalette::Window, design.panel_colour);
        platform::set_hint(design.panel, QString::fromUtf8(design.hint));

        design.background = new platform::GradientBackground(design.panel);
        // The gradient fills only the area inside the panel's frame, so the raised or lowered
        // bevel, which shows whether the panel is pressed, stays visible around it.
        design.background->setGeometry(design.panel->contentsRect());
        design.background->set_colours(design.gradient_from, design.gradient_to);

        // The label covers most of the panel's face, 420 of its 450 pixels in width, so the mouse
        // is usually over the label. That is why it gets the same hint as the panel and, in
        // connect_handlers, the same handlers.
        design.label = new platform::ClickLabel(QString::fromUtf8(design.caption), design.panel);
        design.label->setGeometry(15, design.label_top, 420, 31);
        design.label->setAlignment(Qt::AlignCenter);
        design.label->setFont(
            platform::pixel_font(QStringLiteral("Times New Roman"), 27, true, true));
        platform::set_colour(design.label, QPalette::WindowText, design.caption_colour);
        platform::set_hint(design.label, QString::fromUtf8(design.hint));
    }
}

void TForm_menu::create_player_panel()
{
    QWidget *client = centralWidget();
    GroupBox_jugador =
        make_group_box(client, QStringLiteral(" Jugador actual  "), QRect(10, 5, 276, 86));
    Label_nombrejugador = make_value_label(GroupBox_jugador, QStringLiteral("Sin nombre"),
                                           QRect(6, 18, 264, 28), QColor(0, 0, 255), 20);
    platform::set_hint(Label_nombrejugador,
                       QStringLiteral("Jugador/a que tiene el turno para jugar"));
    Color95Button_jugadoranterior =
        new platform::GradientButton(QStringLiteral("<< Anterior"), GroupBox_jugador);
    Color95Button_jugadoranterior->setGeometry(8, 50, 126, 28);
    platform::set_hint(Color95Button_jugadoranterior,
                       QStringLiteral("Cambia el turno al  jugador anterior"));
    Color95Button_jugadorsiguiente =
        new platform::GradientButton(QStringLiteral("Siguiente >>"), GroupBox_jugador);
    Color95Button_jugadorsiguiente->setGeometry(142, 50, 126, 28);
    platform::set_hint(Color95Button_jugadorsiguiente,
                       QStringLiteral("Cambia el turno al  jugador siguiente"));
    for (platform::GradientButton *button :
         {Color95Button_jugadoranterior, Color95Button_jugadorsiguiente}) {
        button->set_face_colour(QColor(83, 169, 255));
        button->setFont(small_bold_font());
    }

    GroupBox_puntos = make_group_box(client, QStringLiteral(" Puntos  "), QRect(10, 95, 121, 66));
    platform::set_hint(GroupBox_puntos, QStringLiteral("Puntos del jugador actual"));
    Label_puntos = make_value_label(GroupBox_puntos, QStringLiteral("0"), QRect(4, 20, 113, 40),
                                    QColor(0, 0, 255), counter_pixels);

    // This box holds the two boxes that follow, whose places are counted from its own corner: the
    // one at (7, 20) inside a box at (10, 165) lies at (17, 185) in the client area.
    GroupBox_controlpalabras =
        make_group_box(client, QStringLiteral(" Total  "), QRect(10, 165, 121, 160));
    GroupBox_pacertadas = make_group_box(GroupBox_controlpalabras, QStringLiteral(" Aciertos "),
                                         QRect(7, 20, 107, 64));
    platform::set_hint(GroupBox_pacertadas, QStringLiteral("Aciertos totales del jugador actual"));
    Label_pacertadas = make_value_label(GroupBox_pacertadas, QStringLiteral("0"),
                                        QRect(4, 20, 99, 38), QColor(0, 0, 255), counter_pixels);
    GroupBox_pfalladas =
        make_group_box(GroupBox_controlpalabras, QStringLiteral(" Fallos "), QRect(7, 88, 107, 64));
    platform::set_hint(GroupBox_pfalladas, QStringLiteral("Fallos totales del jugador actual"));
    Label_pfalladas = make_value_label(GroupBox_pfalladas, QStringLiteral("0"),
                                       QRect(4, 20, 99, 38), QColor(255, 0, 0), counter_pixels);

    GroupBox1 = make_group_box(client, QStringLiteral(" Tiempo  "), QRect(10, 330, 121, 62));
    platform::set_hint(GroupBox1, QStringLiteral("Tiempo tardado en la operación actual"));
    Label_tiempo = make_value_label(GroupBox1, QStringLiteral("000:00"), QRect(4, 20, 113, 34),
                                    QColor(0, 0, 0), 20);
    // make_value_label gives bold text; the clock is the one value shown in plain weight, so its
    // font is replaced.
    Label_tiempo->setFont(platform::pixel_font(QStringLiteral("Arial"), 20));
}

void TForm_menu::create_hints_and_animations()
{
    QWidget *client = centralWidget();
    GIFImage2 = new platform::AnimatedPicture(QStringLiteral(":/animations/acierto.gif"), client);
    GIFImage2->setGeometry(15, 395, 145, 145);

    Label_ayudas_hint1 = new QLabel(QStringLiteral("Información :"), client);
    Label_ayudas_hint1->setGeometry(300, 15, 296, 61);
    Label_ayudas_hint1->setWordWrap(true);
    Label_ayudas_hint1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_ayudas_hint1->setFont(small_bold_font());
    platform::set_colour(Label_ayudas_hint1, QPalette::WindowText, QColor(0, 0, 128));

    Label_ayudas_hint2 = new QLabel(QStringLiteral("Información :"), client);
    // It crosses the area of GIFImage2, which starts five pixels higher. The animation is lowered
    // further down, so this line stays readable on top of it.
    Label_ayudas_hint2->setGeometry(10, 400, 591, 22);
    Label_ayudas_hint2->setAlignment(Qt::AlignCenter);
    Label_ayudas_hint2->setAutoFillBackground(true);
    platform::set_colour(Label_ayudas_hint2, QPalette::Window, QColor(255, 255, 192));
    // In the windows' design font, which the menu bar has loaded already.

    GIFImage1 = new platform::AnimatedPicture(QStringLiteral(":/animations/saludo.gif"), client);
    GIFImage1->setGeometry(590, 5, 216, 171);

    // Pictures lie under the panels and boxes, above the background.
    GIFImage1->lower();
    // Each lower() sends its widget beneath all its siblings, so the last call ends up deepest.
    // From the bottom the order becomes the tiles, the stretched picture, GIFImage2 and GIFImage1;
    // swapping the calls would hide one picture behind another.
    GIFImage2->lower();
    Image_fondopantalla_tmp->lower();
    Image_fondopantalla->lower();
}

// Has to run after the create functions: the tables below copy the pointers as they are at this
// moment, and a pointer filled later would not be connected.
void TForm_menu::connect_handlers()
{
    connect(Timer_icono, &QTimer::timeout, this, &TForm_menu::Timer_iconoTimer);
    connect(Timer_persiana, &QTimer::timeout, this, &TForm_menu::Timer_persianaTimer);
    connect(GIFImage2, &platform::AnimatedPicture::wrapped, this,
            &TForm_menu::GIFImage2WrapAnimation);

    // One row for each menu item. The triggered signal also carries the checked state, which Qt
    // drops because the handlers take no argument.
    const std::pair<QAction *, void (TForm_menu::*)()> items[] = {
        {Iniciarnuevojuego1, &TForm_menu::Iniciarnuevojuego1Click},
        {Los10mejoresjugadores1, &TForm_menu::Los10mejoresjugadores1Click},
        {Directoriodepuntuaciones1, &TForm_menu::Directoriodepuntuaciones1Click},
        {Terminar1, &TForm_menu::Terminar1Click},
        {Iniciolumbossinllevarse1, &TForm_menu::Iniciolumbossinllevarse1Click},
        {Iniciolumbosconllevadas1, &TForm_menu::Iniciolumbosconllevadas1Click},
        {Dadazasinllevarse1, &TForm_menu::Dadazasinllevarse1Click},
        {Dadazaconllevadas1, &TForm_menu::Dadazaconllevadas1Click},
        {Perfeccionamientodelumbos1, &TForm_menu::Perfeccionamientodelumbos1Click},
        {Clculomental1, &TForm_menu::Clculomental1Click},
        {Cambiodeturnojugadoresautomtico1, &TForm_menu::Cambiodeturnojugadoresautomtico1Click},
        {Cambiodeturnojugadoresmanual1, &TForm_menu::Cambiodeturnojugadoresmanual1Click},
        {Modo1sumaralacolumnasiguiente1, &TForm_menu::Modo1sumaralacolumnasiguiente1Click},
        {Modo2lumboralsustraendosiguiente1, &TForm_menu::Modo2lumboralsustraendosiguiente1Click},
        {Marcarmanualmentecuandomellevo, &TForm_menu::MarcarmanualmentecuandomellevoClick},
        {Marcarautomticamentesimellevo, &TForm_menu::MarcarautomticamentesimellevoClick},
        {Nomarcarnuncacuandomellevo1, &TForm_menu::Nomarcarnuncacuandomellevo1Click},
        {Conunacolumna1, &TForm_menu::Conunacolumna1Click},
        {Condoscolumnas1, &TForm_menu::Condoscolumnas1Click},
        {Contrescolumnas1, &TForm_menu::Contrescolumnas1Click},
        {Conunacolumna2, &TForm_menu::Conunacolumna2Click},
        {Condoscolumnas2, &TForm_menu::Condoscolumnas2Click},
        {Contrescolumnas2, &TForm_menu::Contrescolumnas2Click},
        {Concuatrocolumnas2, &TForm_menu::Concuatrocolumnas2Click},
        {Clculomental2, &TForm_menu::Clculomental2Click},
        {Leerjugadoresdearchivo1, &TForm_menu::Leerjugadoresdearchivo1Click},
        {Agnadirnuevosjugadores1, &TForm_menu::Agnadirnuevosjugadores1Click},
        {Controlderesultados1, &TForm_menu::Controlderesultados1Click},
        {Ayuda2, &TForm_menu::Ayuda2Click},
        {Autor1, &TForm_menu::Autor1Click},
        {Versin1, &TForm_menu::Versin1Click},
    };
    for (const auto &[item, handler] : items) {
        connect(item, &QAction::triggered, this, handler);
    }

    using Handler = void (TForm_menu::*)();
    // Each row joins a panel and the label lying on it with one set of handlers. The click handler
    // is named after the label and the other two after the panel, so the second row rightly mixes
    // Label2 and Panel3.
    const std::tuple<platform::PushPanel *, platform::ClickLabel *, Handler, Handler, Handler>
        panels[] = {
            {Panel1, Label1, &TForm_menu::Label1Click, &TForm_menu::Panel1MouseDown,
             &TForm_menu::Panel1MouseUp},
            {Panel3, Label2, &TForm_menu::Label2Click, &TForm_menu::Panel3MouseDown,
             &TForm_menu::Panel3MouseUp},
            {Panel2, Label3, &TForm_menu::Label3Click, &TForm_menu::Panel2MouseDown,
             &TForm_menu::Panel2MouseUp},
            {Panel4, Label4, &TForm_menu::Label4Click, &TForm_menu::Panel4MouseDown,
             &TForm_menu::Panel4MouseUp},
            {Panel5, Label5, &TForm_menu::Label5Click, &TForm_menu::Panel5MouseDown,
             &TForm_menu::Panel5MouseUp},
        };
    // Panel and label are connected alike, so a click on the caption behaves the same as one on
    // the panel's free edge.
    for (const auto &[panel, label, click, down, up] : panels) {
        connect(panel, &platform::PushPanel::clicked, this, click);
        connect(panel, &platform::PushPanel::pressed, this, down);
        connect(panel, &platform::PushPanel::released, this, up);
        connect(label, &platform::ClickLabel::clicked, this, click);
        connect(label, &platform::ClickLabel::pressed, this, down);
        connect(label, &platform::ClickLabel::released, this, up);
    }

    connect(Color95Button_jugadoranterior, &QPushButton::clicked, this,
            &TForm_menu::Color95Button_jugadoranteriorClick);
    connect(Color95Button_jugadorsiguiente, &QPushButton::clicked, this,
            &TForm_menu::Color95Button_jugadorsiguienteClick);
}

void TForm_menu::FormCreate()
{
    // The cursor must be installed before the loop below asks for it by its number.
    platform::install_cursor(hand_cursor,
                             platform::load_cursor_resource(QStringLiteral("cursor_mano")));
    for (QWidget *pointing : std::initializer_list<QWidget *>{
             Panel1, Panel2, Panel3, Panel4, Panel5, Label1, Label2, Label3, Label4, Label5}) {
        pointing->setCursor(platform::screen_cursor(hand_cursor));
    }

    start_drive = 0;
    // Remembers the folder the program was started in. Handlers that open files by bare name go
    // back to it first, so those names are found even if the current folder has changed in the
    // meantime.
    start_directory = platform::current_folder();

    load_game_sounds();

    // The handler keeps a pointer to this window, so the window has to live as long as hints can
    // be shown.
    platform::set_hint_handler([this](const QString &hint) { ApplicationHint(hint); });
    platform::set_hint_style(QColor(255, 255, 0), 0, 1000);

    Image_fondopantalla->setGeometry(centralWidget()->rect());
    Image_fondopantalla_tmp->setGeometry(centralWidget()->rect());

    // One player named "Sin nombre" exists from the beginning. If the player dialog at start-up is
    // cancelled, the first tick brings this count of 1 back, and the game still has a current
    // player.
    game_state.player_count = 1;
    game_state.current_player = 1;
    copy_name(player_results[0].name, "Sin nombre");
    copy_name(player_points[1].name, "Sin nombre");

    // The greeting plays once when the window shows.
    GIFImage1->start();
}

// Both hint lines receive the same text: one beside the player box at the top and one in the strip
// below the panels.
void TForm_menu::ApplicationHint(const QString &hint)
{
    Label_ayudas_hint1->setText(hint);
    Label_ayudas_hint2->setText(hint);
}

// Called by showEvent for the first showing only. A small screen brings a notice but does not stop
// the game, and the background picture is optional: without the file the plain window colour
// stays.
void TForm_menu::FormShow()
{
    const QSize screen = platform::screen_area(*this).size();
    if (screen_too_small(screen.width(), screen.height())) {
        platform::message_box(
            this,
            QStringLiteral(
                "\nEste programa ha diso diseñado para una resolución mínima de pantalla de "
                "640x480 pixels. \n\nSi se usa una resolución menor, algunas zonas de la "
                "pantalla de juego, no serán visibles.\n\nSe recomienda cambiar la resolución "
                "de la pantalla, como mínimo a 640x480.\n"),
            caption_of(game_state.message_caption), platform::MessageIcon::information,
            platform::MessageButtons::ok);
    }
    if (file_exists(QStringLiteral("fondo.bmp"))) {
        tile_background(QStringLiteral("fondo.bmp"));
    }
    // Started last. The player dialog is opened by the first tick and not from here, so the window
    // can appear before a modal dialog takes over.
    Timer_icono->start();
}

// Has two jobs. The first tick opens the music and asks for the players; every tick, the first
// included, then goes on to the clock part at the end.
void TForm_menu::Timer_iconoTimer()
{
    if (first_tick_done == 0) {
        first_tick_done = 1;
        // The timer rests while the message or the dialog is open. Both process events, so without
        // the stop further ticks would arrive in the middle of the start-up sequence.
        Timer_icono->stop();
        Timer_icono->setInterval(1000);
        const std::int32_t players_before = game_state.player_count;
        // A count of zero makes the dialog's names start a new game; with the count of 1 from
        // FormCreate they would be added behind "Sin nombre". The old count is put back if the
        // dialog does not end with modal_ok.
        game_state.player_count = 0;
        if (file_exists(QStringLiteral("acierto.mid"))) {
            QString error;
            if (MediaPlayer1.open(QStringLiteral("acierto.mid"), &error)) {
                game_state.music_available = 1;
            } else {
                platform::show_message(
                    QStringLiteral("Error al abrir archivo de sonido para MediaPlayer."));
                // A file that cannot be opened costs only the music: the start-up goes on to the
                // player dialog.
                game_state.music_available = 0;
            }
        }
        Form_jugadores->Edit_jugador1->clear();
        if (Form_jugadores->show_modal() != platform::modal_ok) {
            game_state.player_count = players_before;
        }
        Timer_icono->start();
    }
    if (isMinimized()) {
        // While the window is minimised its taskbar entry is flashed and the exercise clock stands
        // still, so time spent away is not counted.
        QApplication::alert(this, 500);
    } else if (game_state.clock_running == 1) {
        ++game_state.exercise_seconds;
        show_exercise_time();
    }
}

// The board is closed before the question is asked, so answering No returns to the window without
// a board. Yes may still lead to a second question, about unsaved results, in quit_program.
void TForm_menu::Terminar1Click()
{
    close_current_board();
    if (answered_yes(
            this,
            QStringLiteral(
                "\n¿Estás seguro de que deseas terminar \n\ndefinitivamente este juego?\n"))) {
        quit_program();
    }
}

// The wrapped signal comes when the animation begins again, so stopping here makes each start play
// it once.
void TForm_menu::GIFImage2WrapAnimation()
{
    GIFImage2->stop();
}

void TForm_menu::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for instance when the window is
    // restored after being minimised. Together with the flag, this test keeps FormShow from
    // running a second time.
    if (!event->spontaneous() && !shown_once_) {
        shown_once_ = true;
        FormShow();
    }
}

void TForm_menu::closeEvent(QCloseEvent *event)
{
    // Only the way out through "Terminar" closes the main window.
    if (game_state.close_allowed == 0) {
        // Ignoring the event keeps the window open, so the close button in the title bar has no
        // effect until quit_program has given permission.
        event->ignore();
        return;
    }
    event->accept();
}

// Keeps both background images as large as the client area. The event is only observed: it is
// passed on to the base class, so the widget still handles its own resize.
bool TForm_menu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        Image_fondopantalla->setGeometry(centralWidget()->rect());
        Image_fondopantalla_tmp->setGeometry(centralWidget()->rect());
    }
    return QMainWindow::eventFilter(watched, event);
}

// Games menu and choice panels.

namespace {

// The pressed look must be seen during the wait, which paints nothing: the
// panel repaints at once.
void press_panel(platform::PushPanel *panel)
{
    panel->set_outer_bevel(platform::PushPanel::Bevel::lowered);
    wait_ms(100);
}

void release_panel(platform::PushPanel *panel)
{
    panel->set_outer_bevel(platform::PushPanel::Bevel::raised);
}

// Items that exclude each other: the chosen one on, the others off, in order.
template <std::size_t N>
void check_only(const std::array<QAction *, N> &group, const QAction *chosen)
{
    // A checkable action flips its own mark when triggered, so choosing the item already on would
    // leave the group with no mark; setting every item restores it. setChecked does not emit
    // triggered, so no handler runs again from here.
    for (QAction *item : group) {
        item->setChecked(item == chosen);
    }
}

// A new game item must be added here as well, or its mark would stay on beside another one.
std::array<QAction *, 6> board_items(const TForm_menu &menu)
{
    return {menu.Iniciolumbossinllevarse1, menu.Iniciolumbosconllevadas1,   menu.Dadazasinllevarse1,
            menu.Dadazaconllevadas1,       menu.Perfeccionamientodelumbos1, menu.Clculomental1};
}

// The common path of the five panel games, whether chosen in the menu or by a panel. The old board
// goes first, the panel looks pressed while the new board is put up, and the marks in the menu
// follow at the end.
void choose_board_with_panel(const TForm_menu &menu, QAction *item, platform::PushPanel *panel,
                             std::int32_t kind)
{
    close_current_board();
    press_panel(panel);
    show_board(kind);
    release_panel(panel);
    check_only(board_items(menu), item);
}

} // namespace

void TForm_menu::Iniciolumbossinllevarse1Click()
{
    choose_board_with_panel(*this, Iniciolumbossinllevarse1, Panel1, kind_one_column);
}

// Uses Panel3, the second panel from the top, and not Panel2.
void TForm_menu::Iniciolumbosconllevadas1Click()
{
    choose_board_with_panel(*this, Iniciolumbosconllevadas1, Panel3, kind_one_column_borrow);
}

// The kind is named after two columns, but according to the item's hint the game offers exercises
// of two and three.
void TForm_menu::Dadazasinllevarse1Click()
{
    choose_board_with_panel(*this, Dadazasinllevarse1, Panel2, kind_two_columns);
}

void TForm_menu::Dadazaconllevadas1Click()
{
    choose_board_with_panel(*this, Dadazaconllevadas1, Panel4, kind_two_columns_borrow);
}

void TForm_menu::Perfeccionamientodelumbos1Click()
{
    choose_board_with_panel(*this, Perfeccionamientodelumbos1, Panel5, kind_four_columns_borrow);
}

// Mental arithmetic has no panel, so the steps of choose_board_with_panel are done here without
// the pressed look.
void TForm_menu::Clculomental1Click()
{
    close_current_board();
    check_only(board_items(*this), Clculomental1);
    show_board(kind_mental);
}

// A panel or its label does what its menu item does.

void TForm_menu::Label1Click()
{
    // Going through the menu item, rather than calling its handler, keeps one path for both: the
    // triggered signal reaches the handler that shows the board and sets the marks.
    Iniciolumbossinllevarse1->trigger();
}

void TForm_menu::Label2Click()
{
    Iniciolumbosconllevadas1->trigger();
}

void TForm_menu::Label3Click()
{
    Dadazasinllevarse1->trigger();
}

void TForm_menu::Label4Click()
{
    Dadazaconllevadas1->trigger();
}

void TForm_menu::Label5Click()
{
    Perfeccionamientodelumbos1->trigger();
}

// The panel sinks and waits as soon as the mouse goes down. If a click follows, the menu item's
// handler presses it again for its own 100 milliseconds; a choice made in the menu shows only that
// second press.
void TForm_menu::Panel1MouseDown()
{
    press_panel(Panel1);
}

void TForm_menu::Panel2MouseDown()
{
    press_panel(Panel2);
}

void TForm_menu::Panel3MouseDown()
{
    press_panel(Panel3);
}

void TForm_menu::Panel4MouseDown()
{
    press_panel(Panel4);
}

void TForm_menu::Panel5MouseDown()
{
    press_panel(Panel5);
}

void TForm_menu::Panel1MouseUp()
{
    release_panel(Panel1);
}

void TForm_menu::Panel2MouseUp()
{
    release_panel(Panel2);
}

void TForm_menu::Panel3MouseUp()
{
    release_panel(Panel3);
}

void TForm_menu::Panel4MouseUp()
{
    release_panel(Panel4);
}

void TForm_menu::Panel5MouseUp()
{
    release_panel(Panel5);
}

// Options menu and turn buttons.

namespace {

std::array<QAction *, 2> turn_items(const TForm_menu &menu)
{
    return {menu.Cambiodeturnojugadoresautomtico1, menu.Cambiodeturnojugadoresmanual1};
}

// Kept apart from borrow_marking_items although both groups share a submenu. The method and the
// marking are independent choices, so each group must keep a mark of its own.
std::array<QAction *, 2> borrow_method_items(const TForm_menu &menu)
{
    return {menu.Modo1sumaralacolumnasiguiente1, menu.Modo2lumboralsustraendosiguiente1};
}

std::array<QAction *, 3> borrow_marking_items(const TForm_menu &menu)
{
    return {menu.Marcarmanualmentecuandomellevo, menu.Marcarautomticamentesimellevo,
            menu.Nomarcarnuncacuandomellevo1};
}

// A borrowing setting takes effect at once: the board on show, whichever it
// is, starts again with a new exercise under it.
template <std::size_t N>
void set_borrow_option(std::int32_t &option, std::int32_t value,
                       const std::array<QAction *, N> &group, const QAction *chosen)
{
    // Read first, so the kind to reopen is still known after the board has been closed.
    const std::int32_t kind_on_show = game_state.current_kind;
    // Written through the reference into game_state before the board is shown again, because the
    // new exercise has to start with the new value. The value is not compared with the old one, so
    // choosing the setting already in force restarts the board too.
    option = value;
    check_only(group, chosen);
    // With no board on show the setting is only stored and is there for the next board opened.
    if (kind_on_show != kind_none) {
        close_current_board();
        show_board(kind_on_show);
    }
}

} // namespace

// Unlike the borrowing settings, a change of turn mode leaves the board on show and its exercise
// alone.
void TForm_menu::Cambiodeturnojugadoresautomtico1Click()
{
    game_state.turn_change = turn_auto;
    check_only(turn_items(*this), Cambiodeturnojugadoresautomtico1);
}

void TForm_menu::Cambiodeturnojugadoresmanual1Click()
{
    game_state.turn_change = turn_manual;
    check_only(turn_items(*this), Cambiodeturnojugadoresmanual1);
}

void TForm_menu::Modo1sumaralacolumnasiguiente1Click()
{
    // As the item's hint says, the one carried is added to the next column's subtrahend: for 52 -
    // 27 that is 12 - 7 = 5, then 5 - (2 + 1) = 2.
    set_borrow_option(game_state.borrow_method, borrow_add_to_subtrahend,
                      borrow_method_items(*this), Modo1sumaralacolumnasiguiente1);
}

void TForm_menu::Modo2lumboralsustraendosiguiente1Click()
{
    // Here the one carried is taken from the next column's minuend: for 52 - 27 that is 12 - 7 =
    // 5, then (5 - 1) - 2 = 2, the same result as the other method.
    set_borrow_option(game_state.borrow_method, borrow_take_from_minuend,
                      borrow_method_items(*this), Modo2lumboralsustraendosiguiente1);
}

void TForm_menu::MarcarmanualmentecuandomellevoClick()
{
    set_borrow_option(game_state.borrow_marking, mark_manual, borrow_marking_items(*this),
                      Marcarmanualmentecuandomellevo);
}

void TForm_menu::MarcarautomticamentesimellevoClick()
{
    set_borrow_option(game_state.borrow_marking, mark_auto, borrow_marking_items(*this),
                      Marcarautomticamentesimellevo);
}

void TForm_menu::Nomarcarnuncacuandomellevo1Click()
{
    set_borrow_option(game_state.borrow_marking, mark_never, borrow_marking_items(*this),
                      Nomarcarnuncacuandomellevo1);
}

// Goes round in a circle over players 1 to player_count: with three players, stepping back from 1
// gives 0, which becomes 3. With a single player it stays at 1.
void TForm_menu::Color95Button_jugadoranteriorClick()
{
    --game_state.current_player;
    if (game_state.current_player < 1) {
        game_state.current_player = game_state.player_count;
    }
    show_current_player();
}

// The same circle forwards: with three players, stepping on from 3 gives 4, which becomes 1.
void TForm_menu::Color95Button_jugadorsiguienteClick()
{
    ++game_state.current_player;
    if (game_state.current_player > game_state.player_count) {
        game_state.current_player = 1;
    }
    show_current_player();
}

// Players.

void TForm_menu::Iniciarnuevojuego1Click()
{
    // The board is closed even if the player then chooses to go back and save; the results are
    // kept in that case, but the exercise is gone.
    close_current_board();
    if (game_state.results_saved == 0) {
        if (answered_yes(this,
                         QStringLiteral(
                             "¡¡ Atención !!\n\nEsta opción borra los valores de resultados "
                             "actuales, que no han sido guardados en disco.\n\n¿Desea volver para "
                             "guardarlos antes de iniciar nueva jugada?"))) {
            return;
        }
    }
    // No players yet tells the dialog that this is a new game.
    const std::int32_t players_before = game_state.player_count;
    game_state.player_count = 0;
    if (Form_jugadores->show_modal() != platform::modal_ok) {
        // A cancelled dialog stores no new players, so the old count makes the previous ones
        // current again. Without this line the game would be left with none.
        game_state.player_count = players_before;
    }
}

// The player count is left as it is, which makes the dialog add its names behind the present
// players. Nothing was changed beforehand, so a cancelled dialog needs no restoring.
void TForm_menu::Agnadirnuevosjugadores1Click()
{
    close_current_board();
    Form_jugadores->show_modal();
}

// Scores and results.

void TForm_menu::Los10mejoresjugadores1Click()
{
    // The board on show stays open behind the table.
    platform::set_current_folder(start_directory);
    Form_puntos->show_modal();
}

// The score-folder dialog is never offered: the score file stays in the start folder.
void TForm_menu::Directoriodepuntuaciones1Click() {}

void TForm_menu::Leerjugadoresdearchivo1Click()
{
    close_current_board();
    if (game_state.results_saved == 0) {
        if (answered_yes(this,
                         QStringLiteral(
                             "¡¡ Atención !!\n\nEsta opción borra los valores de resultados "
                             "actuales, que no han sido guardados en disco.\n\n¿Desea volver para "
                             "guardarlos antes de abrir otro?"))) {
            return;
        }
    }
    // The results file is looked for from the start folder, whichever folder was current before.
    platform::set_current_folder(start_directory);
    make_results_pattern();
    // Only the answer 1 counts as a file read. Any other answer takes the branch below, which
    // forgets the last file but leaves results_saved alone, so unsaved results still bring up the
    // question.
    if (read_results_file(this) == 1) {
        QLabel *label = Form_Resultados->Label_archivo;
        label->setText(QStringLiteral("Del archivo : '%1'").arg(file_name_with_ext(results_path)));
        label->setVisible(true);
        Form_Resultados->ComboBox_nombres->setCurrentIndex(0);
        // The results in memory now come from a file, so leaving or starting a new game right away
        // needs no question about saving.
        game_state.results_saved = 1;
        game_state.results_file_valid = 1;
        last_results_path = results_path;
        // Remembers that the file held more records than the game has room for players. The
        // comparison is strict: a file with exactly max_players records fits.
        last_results_file_longer = results_records_read > max_players;
        if (game_state.player_count < 1) {
            // A file without players would leave the turn buttons and the player panel with nobody
            // to show, so the nameless player steps in.
            give_the_nameless_player();
        }
        enable_turn_buttons();
        // The current player may have had a number that the new list does not reach, so the turn
        // goes back to the first before the panel is refreshed.
        game_state.current_player = 1;
        show_current_player();
    } else {
        game_state.results_file_valid = 0;
        last_results_path.clear();
        last_results_file_longer = false;
    }
    // Runs after success and failure alike, since choosing a file may have changed the current
    // folder.
    platform::set_current_folder(start_directory);
}

void TForm_menu::Controlderesultados1Click()
{
    close_current_board();
    Form_Resultados->show_modal();
}

// Printed worksheets.

void TForm_menu::Conunacolumna1Click()
{
    // The print handlers only name the sheet wanted. Unlike the game handlers they do not close
    // the board on show first.
    print_worksheet(WorksheetCommandId::one_column);
}

void TForm_menu::Condoscolumnas1Click()
{
    print_worksheet(WorksheetCommandId::two_columns);
}

void TForm_menu::Contrescolumnas1Click()
{
    print_worksheet(WorksheetCommandId::three_columns);
}

// From here on the sheets are those with borrowing, the only group that goes up to four columns.
void TForm_menu::Conunacolumna2Click()
{
    print_worksheet(WorksheetCommandId::one_column_borrow);
}

void TForm_menu::Condoscolumnas2Click()
{
    print_worksheet(WorksheetCommandId::two_columns_borrow);
}

void TForm_menu::Contrescolumnas2Click()
{
    print_worksheet(WorksheetCommandId::three_columns_borrow);
}

void TForm_menu::Concuatrocolumnas2Click()
{
    print_worksheet(WorksheetCommandId::four_columns_borrow);
}

void TForm_menu::Clculomental2Click()
{
    print_worksheet(WorksheetCommandId::mental);
}

// Help.

void TForm_menu::Ayuda2Click()
{
    // The help file is named without a path, so the start folder has to be current when it is
    // opened.
    platform::set_current_folder(start_directory);
    // A missing help file or viewer is the desktop's business: the game says nothing.
    platform::open_document(QStringLiteral("dadaza.chm"));
}

void TForm_menu::Autor1Click()
{
    // The three texts are filled in by a single arg call, which replaces all the places at once; a
    // percent sign inside one of them cannot be taken for a further place, as it could with
    // chained calls.
    platform::show_message(
        QStringLiteral("\nProgramador y autor de este programa:\n\n%1.\n\n%2\n\n%3")
            .arg(QString::fromUtf8(author_name), QString::fromUtf8(author_contact),
                 QString::fromUtf8(author_country)));
}

void TForm_menu::Versin1Click()
{
    platform::set_current_folder(start_directory);
    const QString page = QStringLiteral("ravediz.htm");
    // The information page is preferred; the message with the author's name and contact appears
    // only when the page is not in the start folder, and it says so.
    if (file_exists(page) == 1) {
        platform::open_document(page);
        return;
    }
    platform::show_message(
        QStringLiteral("\n%1.\n\n%2\n\n\n\nFalta el archivo 'htm' de información.\n")
            .arg(QString::fromUtf8(author_name), QString::fromUtf8(author_contact)));
}
