#pragma once

#include "platform/form.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QTimer;

namespace platform {
class DialogButton;
}

// The names one showing of the dialog takes, and how long each may be (in
// characters of the window code page, a byte each).
constexpr int names_per_showing = 10;
constexpr int player_name_length = 19;

// The sizes the dialog rolls between, measured once at its creation: its
// designed client size and the size it really takes when asked for 1 x 1.
extern std::int32_t roll_full_width;
extern std::int32_t roll_full_height;
extern std::int32_t roll_small_width;
extern std::int32_t roll_small_height;

// A typed name without the blanks and control characters around it.
QString trimmed_name(const QString &typed);

// Takes the typed names, in box order and skipping blank boxes, as players of
// the game: a new game when it has no players yet, else behind the players it
// has; a game without any name gets the one player "Sin nombre". The current
// player becomes the first. Returns the names that found no room.
QStringList store_player_names(const QStringList &typed);

// The notice for names that found no room.
QString names_left_out_text(const QStringList &left_out);

// "¿ Quién va a jugar ?": the names of the players, rolled open when it shows
// and rolled up however it ends. Enter moves on to the next name box; only
// "Jugar" itself (a click, Space on it, Alt+J) starts the game.
class TForm_jugadores : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_jugadores(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;
    QLabel *Label10;
    QLabel *Label11;
    QLineEdit *Edit_jugador1;
    QLineEdit *Edit_jugador2;
    QLineEdit *Edit_jugador3;
    QLineEdit *Edit_jugador4;
    QLineEdit *Edit_jugador5;
    QLineEdit *Edit_jugador6;
    QLineEdit *Edit_jugador7;
    QLineEdit *Edit_jugador8;
    QLineEdit *Edit_jugador9;
    QLineEdit *Edit_jugador10;
    platform::DialogButton *xpButton1;
    platform::DialogButton *xpButton2;
    QTimer *Timer_persiana;

    void FormCreate();
    void Timer_persianaTimer();
    void xpButton1Click();
    void xpButton2Click();

    // The name boxes in box order.
    std::array<QLineEdit *, names_per_showing> name_boxes() const;

protected:
    void FormShow() override;
    void FormClose(platform::CloseAction &action) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool is_name_box(const QObject *object) const;
    // The name box after this one in the tab order; after the last, the first.
    QWidget *next_name_box(QWidget *box) const;
    void create_title();
    void create_name_boxes();
    void create_buttons();
};

extern TForm_jugadores *Form_jugadores;
