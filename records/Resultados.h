#pragma once

#include "platform/file_dialog.h"
#include "platform/form.h"
#include "shell/game_services.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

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

// Results files: a header record carrying the signature, then one 72-byte
// record per player, names in the OEM code page. Paths have no length limit.

inline constexpr char results_signature[] = "VOSK KELVORANT RES";

// The header of every new file: the signature, the day the program started.
extern ResultsRecord results_header;
ResultsRecord make_results_header();

// The results file chosen last, read whole by its check so that a failing
// disk shows up before anything of the game is replaced.
class ResultsFile {
public:
    // Holds the file's bytes; the next record is the one after the header.
    void open(QByteArray bytes);
    bool is_open() const { return open_; }
    // The next whole record, made safe for the game; false at the end of the
    // file, where a piece shorter than a record is ignored.
    bool read_record(ResultsRecord &record);
    void close();

private:
    QByteArray bytes_;
    qsizetype next_ = 0;
    bool open_ = false;
};
extern ResultsFile results_file;

// The dialog pattern before a dialog, the path chosen in it afterwards.
extern QString results_path;
// The file "Guardar" writes into: the last one read or saved as; empty when
// the last read did not complete.
extern QString last_results_path;
// The last file read held more players than a game keeps: "Guardar" would
// drop the others.
extern bool last_results_file_longer;
// Player records of the file read last, those past the 50 kept included.
extern int results_records_read;

// A record as a file holds it: the name in the OEM code page.
ResultsRecordBytes results_record_to_file_bytes(const ResultsRecord &record);
// A record read from a file, in the window code page and made safe for the
// game: the name cut at the end of its field, counters within 0 to 32700, a
// day outside 1 to 31 or a month outside 1 to 12 as 0.
ResultsRecord
results_record_from_file_bytes(std::span<const std::uint8_t, results_record_size> bytes);
// Whether a file's first record is named with the signature, letter case included.
bool has_results_signature(const QByteArray &file_bytes);
// The player records after the header.
std::vector<ResultsRecord> results_file_records(const QByteArray &file_bytes);
// A whole file: the header, then the players in order.
QByteArray results_file_bytes(const ResultsRecord &header, std::span<const ResultsRecord> players);

// Whether `new_players` records may be appended to a file of these bytes.
enum class AppendCheck { fits, not_results, damaged, too_long };
AppendCheck check_append(const QByteArray &file_bytes, int new_players);

// The pattern of the folder "resultad" in the parent of a start folder.
QString results_pattern_for(const QString &start_folder);
void make_results_pattern();

// The results-file operations; `owner` owns their message boxes. Each gives
// 1 when done, 0 when cancelled, refused or failed (with its message shown).
int choose_results_file(QWidget *owner);
int check_results_file(QWidget *owner, const QString &path);
int read_results_file(QWidget *owner);
int choose_append_file(QWidget *owner);
int append_results(QWidget *owner);
int choose_save_file(QWidget *owner);
int write_results_file(QWidget *owner, const QString &path);

// Results printing: the current players, or every record of a chosen file.
void print_current_results(QWidget *owner);
void print_results_file(QWidget *owner);
