#pragma once

#include "platform/file_dialog.h"
#include "platform/form.h"
#include "records/results_file.h"
#include "records/results_printing.h"
#include "shell/game_services.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;

namespace platform {
class GradientButton;
}

// The results window: one player's hits and misses by family of exercises,
// and the commands that zero, save, append and print them.
class TForm_Resultados : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_Resultados(QWidget *parent = nullptr);

    QLabel *Label1;
    QComboBox *ComboBox_nombres;
    QLabel *Label3;
    QLineEdit *Edit_dia;
    QComboBox *ComboBox_meses;
    QLineEdit *Edit_agno;
    QLabel *Label_archivo;

    // The table: column heads, one row per results column, the totals.
    QFrame *Shape1;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label11;
    QLabel *Label12;
    QLabel *Label14;
    QLabel *Label15;
    QLabel *Label2;
    QLabel *Label10;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;
    QLabel *Label_aci_sumas_sin;
    QLabel *Label_fal_sumas_sin;
    QLabel *Label_aci_sumas_con;
    QLabel *Label_fal_sumas_con;
    QLabel *Label_aci_dadaza_sin;
    QLabel *Label_fal_dadaza_sin;
    QLabel *Label_aci_dadaza_con;
    QLabel *Label_fal_dadaza_con;
    QLabel *Label_aci_cmental;
    QLabel *Label_fal_cmental;
    QLabel *Label_aci_total;
    QLabel *Label_fal_total;

    platform::GradientButton *Color95Button_abrir;
    platform::GradientButton *Color95Button_guardar;
    platform::GradientButton *Color95Button_imprimir;
    platform::GradientButton *Color95Button_acero;
    platform::GradientButton *Color95Button_cerrar;

    QMenu *PopupMenu_guardar;
    QAction *Guardar1;
    QAction *N1;
    QAction *Aadiralarchivo1;
    QAction *Guardarcomo1;
    QMenu *PopupMenu_imprimir;
    QAction *Imprimirresultadosactuales1;
    QAction *N2;
    QAction *Imprimirresultadosdeunarchivo1;

    platform::FileDialog OpenDialog_resultados{platform::FileDialogKind::open};
    platform::FileDialog SaveDialog_resultados{platform::FileDialogKind::save};

    void FormCreate();
    void FormShow() override;
    void ComboBox_nombresClick();
    void Color95Button_abrirClick();
    void Color95Button_guardarClick();
    void Color95Button_imprimirClick();
    void Color95Button_aceroClick();
    void Color95Button_cerrarClick();
    void Guardar1Click();
    void Aadiralarchivo1Click();
    void Guardarcomo1Click();
    void Imprimirresultadosactuales1Click();
    void Imprimirresultadosdeunarchivo1Click();

    // The hit and miss labels of a results column's row.
    QLabel *hits_label(int column) const;
    QLabel *misses_label(int column) const;

private:
    void create_player_and_date();
    void create_table();
    void create_buttons_and_menus();
    void connect_handlers();
};

extern TForm_Resultados *Form_Resultados;

// Shows a record in the results window's date fields and counters.
void show_results_record(ResultsRecord record);

// The date an append stamps on every player, from the window's date fields:
// a day or year that is not a number gives 15 or 1999, no month gives 0.
struct RecordDate {
    std::int32_t year;
    std::uint8_t day;
    std::uint8_t month;
};
RecordDate stamp_date(const QString &day_text, int month_index, const QString &year_text);

// Where a right-aligned pop-up menu opens so that it lies to the left of a
// button: its right edge on the button's left edge, its top on the button's top.
QPoint popup_origin_left_of(const QPoint &button_top_left, const QSize &menu_size);
