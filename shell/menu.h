#pragma once

#include "platform/music.h"
#include "platform/print_dialog.h"

#include <QMainWindow>
#include <QString>

#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTimer;

namespace platform {
class AnimatedPicture;
class ClickLabel;
class GradientBackground;
class GradientButton;
class Image;
class PushPanel;
} // namespace platform

// The main window: menus, choice panels, the player panel and the clock.
class TForm_menu : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm_menu(QWidget *parent = nullptr);
    ~TForm_menu() override;

    // Menu bar and its items.
    QMenu *Opciones1;
    QAction *Iniciarnuevojuego1;
    QAction *Los10mejoresjugadores1;
    QAction *Directoriodepuntuaciones1;
    QAction *N8;
    QAction *Terminar1;

    QMenu *Juegos1;
    QAction *Iniciolumbossinllevarse1;
    QAction *Iniciolumbosconllevadas1;
    QAction *N3;
    QAction *Dadazasinllevarse1;
    QAction *Dadazaconllevadas1;
    QAction *N4;
    QAction *Perfeccionamientodelumbos1;
    QAction *N9;
    QAction *Clculomental1;

    QMenu *Opciones2;
    QAction *Cambiodeturnojugadoresautomtico1;
    QAction *Cambiodeturnojugadoresmanual1;
    QAction *N6;
    QMenu *Dadazaconllevadas;
    QAction *Modo1sumaralacolumnasiguiente1;
    QAction *Modo2lumboralsustraendosiguiente1;
    QAction *N7;
    QAction *Marcarmanualmentecuandomellevo;
    QAction *Marcarautomticamentesimellevo;
    QAction *Nomarcarnuncacuandomellevo1;

    QMenu *Impresin1;
    QMenu *Dadazasinllevadas1;
    QAction *Conunacolumna1;
    QAction *Condoscolumnas1;
    QAction *Contrescolumnas1;
    QMenu *Dadazaconllevadas2;
    QAction *Conunacolumna2;
    QAction *Condoscolumnas2;
    QAction *Contrescolumnas2;
    QAction *Concuatrocolumnas2;
    QAction *Clculomental2;

    QMenu *Resultados1;
    QAction *Leerjugadoresdearchivo1;
    QAction *Agnadirnuevosjugadores1;
    QAction *N1;
    QAction *Controlderesultados1;

    QMenu *Ayuda1;
    QAction *Ayuda2;
    QAction *N5;
    QAction *Autor1;
    QAction *Versin1;

    // Background pictures: the tiles lie on Image_fondopantalla, behind the
    // picture shown stretched in Image_fondopantalla_tmp.
    platform::Image *Image_fondopantalla;
    platform::Image *Image_fondopantalla_tmp;

    // The five choice panels, in their names' order (not the screen's).
    platform::PushPanel *Panel1;
    platform::PushPanel *Panel2;
    platform::PushPanel *Panel3;
    platform::PushPanel *Panel4;
    platform::PushPanel *Panel5;
    platform::GradientBackground *Background2;
    platform::GradientBackground *Background3;
    platform::GradientBackground *Background4;
    platform::GradientBackground *Background5;
    platform::GradientBackground *Background6;
    platform::ClickLabel *Label1;
    platform::ClickLabel *Label2;
    platform::ClickLabel *Label3;
    platform::ClickLabel *Label4;
    platform::ClickLabel *Label5;

    // The player panel and the clock.
    QGroupBox *GroupBox_jugador;
    QLabel *Label_nombrejugador;
    platform::GradientButton *Color95Button_jugadoranterior;
    platform::GradientButton *Color95Button_jugadorsiguiente;
    QGroupBox *GroupBox_puntos;
    QLabel *Label_puntos;
    QGroupBox *GroupBox_controlpalabras;
    QGroupBox *GroupBox_pacertadas;
    QLabel *Label_pacertadas;
    QGroupBox *GroupBox_pfalladas;
    QLabel *Label_pfalladas;
    QGroupBox *GroupBox1;
    QLabel *Label_tiempo;

    QLabel *Label_ayudas_hint1;
    QLabel *Label_ayudas_hint2;
    platform::AnimatedPicture *GIFImage1;
    platform::AnimatedPicture *GIFImage2;
    platform::MidiMusic MediaPlayer1;
    QTimer *Timer_icono;
    QTimer *Timer_persiana;
    platform::PrintDialog PrintDialog1;

    void FormCreate();
    void FormShow();
    void Timer_iconoTimer();
    void Terminar1Click();
    void GIFImage2WrapAnimation();
    void FormMouseDown() {}
    void FormPaint() {}
    void Timer_persianaTimer() {}
    void ApplicationHint(const QString &hint);

    // Games menu and choice panels.
    void Iniciolumbossinllevarse1Click();
    void Iniciolumbosconllevadas1Click();
    void Dadazasinllevarse1Click();
    void Dadazaconllevadas1Click();
    void Perfeccionamientodelumbos1Click();
    void Clculomental1Click();
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label5Click();
    void Panel1MouseDown();
    void Panel2MouseDown();
    void Panel3MouseDown();
    void Panel4MouseDown();
    void Panel5MouseDown();
    void Panel1MouseUp();
    void Panel2MouseUp();
    void Panel3MouseUp();
    void Panel4MouseUp();
    void Panel5MouseUp();

    // Options menu and turn buttons.
    void Cambiodeturnojugadoresautomtico1Click();
    void Cambiodeturnojugadoresmanual1Click();
    void Modo1sumaralacolumnasiguiente1Click();
    void Modo2lumboralsustraendosiguiente1Click();
    void MarcarmanualmentecuandomellevoClick();
    void MarcarautomticamentesimellevoClick();
    void Nomarcarnuncacuandomellevo1Click();
    void Color95Button_jugadoranteriorClick();
    void Color95Button_jugadorsiguienteClick();

    // Players.
    void Iniciarnuevojuego1Click();
    void Agnadirnuevosjugadores1Click();

    // Scores and results.
    void Los10mejoresjugadores1Click();
    void Directoriodepuntuaciones1Click();
    void Leerjugadoresdearchivo1Click();
    void Controlderesultados1Click();

    // Printed worksheets.
    void Conunacolumna1Click();
    void Condoscolumnas1Click();
    void Contrescolumnas1Click();
    void Conunacolumna2Click();
    void Condoscolumnas2Click();
    void Contrescolumnas2Click();
    void Concuatrocolumnas2Click();
    void Clculomental2Click();

    // Help.
    void Ayuda2Click();
    void Autor1Click();
    void Versin1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void create_menus();
    void create_choice_panels();
    void create_player_panel();
    void create_hints_and_animations();
    void connect_handlers();

    bool shown_once_ = false;
};

extern TForm_menu *Form_menu;

// Whether the game's windows fit on a screen of this size.
bool screen_too_small(int width, int height);

// The places of the background tiles over an area: the first row from x 0,
// every later row from x 1, a tile at every x up to and including the width.
// None for a picture without width or height.
std::vector<QPoint> tile_positions(int area_width, int area_height, int tile_width,
                                   int tile_height);

// The clock's text for a number of seconds: minutes (at most 999) right-aligned
// in three places, " : " and two-digit seconds.
QString exercise_time_text(int seconds);

// Tiles a picture file over the main window's background.
void tile_background(const QString &path);
// Shows the exercise clock of the game state.
void show_exercise_time();
// The way out of the game: asks about unsaved results and closes the window.
void quit_program();
