#pragma once

#include "platform/form.h"
#include "records/score_file.h"
#include "shell/game_services.h"

#include <QString>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QTimer;

namespace platform {
class DialogButton;
}

// The top ten: the ten best point totals, kept in the score file and shown
// with the totals of the game in progress ranked into them.

// The sizes the table rolls between, measured once at its creation (the
// player dialog has its own).
namespace puntos {
extern std::int32_t roll_full_width;
extern std::int32_t roll_full_height;
extern std::int32_t roll_small_width;
extern std::int32_t roll_small_height;
} // namespace puntos

// Writes the table into the window, the new entries in red.
void show_top_ten();
// Writes the table to the file, whole or not at all, and disables
// "&Guardar lista"; a file that cannot be created is left silently, with the
// button enabled for another try.
void save_score_file(const QString &file_name);
// The table of one showing: the stored ten with the group (when two or more
// play) and then every player ranked in; "&Guardar lista" enabled only when
// someone got in.
void build_top_ten();

// "Control de puntuaciones": the top ten, rolled open when it shows and
// rolled up when it closes.
class TForm_puntos : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_puntos(QWidget *parent = nullptr);

    QLabel *Label2;
    QLabel *Label1;
    QLabel *Label44;
    QLabel *Label45;
    QFrame *Panel1;
    QLabel *Label_j1;
    QLabel *Label_j2;
    QLabel *Label_j3;
    QLabel *Label_j4;
    QLabel *Label_j5;
    QLabel *Label_j6;
    QLabel *Label_j7;
    QLabel *Label_j8;
    QLabel *Label_j9;
    QLabel *Label_j10;
    QFrame *Panel2;
    QLabel *Label_p1;
    QLabel *Label_p2;
    QLabel *Label_p3;
    QLabel *Label_p4;
    QLabel *Label_p5;
    QLabel *Label_p6;
    QLabel *Label_p7;
    QLabel *Label_p8;
    QLabel *Label_p9;
    QLabel *Label_p10;
    platform::DialogButton *Button_guardar;
    platform::DialogButton *Button_cerrar;
    QTimer *Timer_persiana;

    void FormCreate();
    void Timer_persianaTimer();
    void Button_guardar_xpButton1Click();
    void xpButton2Click();

    // The rows' labels, best place first.
    std::array<QLabel *, top_ten_places> name_labels() const;
    std::array<QLabel *, top_ten_places> points_labels() const;

protected:
    void FormShow() override;
    void FormClose(platform::CloseAction &action) override;

private:
    void create_title();
    void create_rows();
    void create_buttons();
};

extern TForm_puntos *Form_puntos;
