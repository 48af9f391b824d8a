/*
 * Runs the results window, which shows one player's date, hits and misses at a time and offers to
 * zero, save, append or print the results. The constructor makes the widgets, connects their
 * signals and dates the first record; FormShow then fills the list of names and shows the first
 * player. The records stay in the shared player_results array: show_results_record copies one of
 * them to the display, so a change to a record shows after another call. The file commands share
 * results_path for the file just chosen and last_results_path for the one that a plain save writes
 * over.
 */
#include "records/Resultados.h"

#include "platform/code_page.h"
#include "platform/colours.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "platform/gradient_button.h"
#include "platform/hints.h"
#include "shell/menu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>

#include <memory>

// The free functions below reach the widgets through this pointer, so it must point to the window
// before a record is shown or a file is named.
TForm_Resultados *Form_Resultados = nullptr;

namespace {

const QString not_available_text = QStringLiteral(
    "Opción no disponible.\n\nNo se ha leído ningún archivo\no\nla última operación de lectura "
    "o grabación de resultados\nno se completó o falló.\n\nUsa la opción 'Guardar como...'.");

// "Guardar" would drop the players past the 50 a game keeps.
const QString longer_file_text = QStringLiteral(
    "Opción no disponible.\n\nEl archivo leído tiene más de 50 jugadores:\nal guardar en él se "
    "perderían los demás.\n\nGuarda los resultados con la opción 'Guardar como...'.");

// Shared by the open and save dialogs, so that both offer the same two choices; ";;" parts one
// filter from the next.
const QString results_filter =
    QStringLiteral("Resultados ravediz (*.kdv);;Todos los archivos (*.*)");

// The file commands call this first and again once their file work is done, so that a folder set
// during one command does not carry over to the next.
void return_to_start_folder()
{
    platform::set_current_folder(start_directory);
}

// The text passed in must end with the opening quote, as the closing one is added here: "Jugadores
// del archivo: '" and a file clase.kdv give "Jugadores del archivo: 'clase.kdv'". The name comes
// from results_path, which must hold the chosen file by then.
void name_file_in_label(const QString &format_before_name)
{
    QLabel *label = Form_Resultados->Label_archivo;
    label->setText(format_before_name + file_name_with_ext(results_path) + QLatin1Char('\''));
    label->setVisible(true);
}

void pop_up_left_of(QMenu *menu, const QWidget *button)
{
    // The size hint is used because a menu not yet shown has no final width. popup() wants screen
    // coordinates and returns at once; the chosen item arrives later through its triggered signal.
    menu->popup(popup_origin_left_of(button->mapToGlobal(QPoint(0, 0)), menu->sizeHint()));
}

} // namespace

// Makes a date from the window's fields, with day 15 and year 1999 for text that is not a number.
// "7", index 2 and "2024" give day 7, month 3, year 2024; two empty texts and index -1 give day
// 15, month 0, year 1999.
RecordDate stamp_date(const QString &day_text, int month_index, const QString &year_text)
{
    bool is_number = false;
    int day = day_text.toInt(&is_number);
    if (!is_number) {
        day = 15;
    }
    int year = year_text.toInt(&is_number);
    if (!is_number) {
        year = 1999;
    }
    // The list counts months from 0 and the record from 1. No selection is -1 and becomes month 0,
    // which show_results_record turns back into no selection.
    const int month = month_index < 0 ? 0 : month_index + 1;
    // The braces fill the date by position, so year, day and month must stay in this order.
    return {year, static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month)};
}

QPoint popup_origin_left_of(const QPoint &button_top_left, const QSize &menu_size)
{
    // The menu's right edge meets the button's left edge: a button at (900, 300) and a menu 250
    // wide give (650, 300).
    return button_top_left - QPoint(menu_size.width(), 0);
}

// Fills the date fields, the counters and the totals from one record. The totals are added up here
// from the columns, so hits of 3, 0, 2, 0 and 1 show a total of 6.
void show_results_record(ResultsRecord record)
{
    TForm_Resultados *window = Form_Resultados;
    window->Edit_dia->setText(QString::asprintf("%02d", record.day));
    // A month outside 1 to 12 clears the selection with index -1, so that no wrong month is shown.
    const bool month_known = record.month >= 1 && record.month <= 12;
    window->ComboBox_meses->setCurrentIndex(month_known ? record.month - 1 : -1);
    window->Edit_agno->setText(QString::number(record.year));
    int hits = 0;
    int misses = 0;
    for (int column = 0; column < results_columns; ++column) {
        window->hits_label(column)->setText(QString::number(record.hits[column]));
        window->misses_label(column)->setText(QString::number(record.misses[column]));
        hits += record.hits[column];
        misses += record.misses[column];
    }
    window->Label_aci_total->setText(QString::number(hits));
    window->Label_fal_total->setText(QString::number(misses));
}

namespace {

const QColor window_colour(202, 228, 255);
using platform::aqua;
using platform::navy;

QLabel *make_label(QWidget *parent, const QString &text, const QRect &place,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(alignment);
    return label;
}

// A line edit paints its background with the Base role, while a combo box that cannot be edited
// usually takes Button; setting both lets one helper serve both kinds of field.
void make_aqua(QWidget *field)
{
    platform::set_colour(field, QPalette::Base, aqua);
    platform::set_colour(field, QPalette::Button, aqua);
}

// An aqua date field. A line edit lays its text out in its font as it is
// made: made outside the window, it does so in the application's font, which
// is loaded already, and lays the window's own font out when the window shows.
QLineEdit *make_date_field(QWidget *window, const QString &text, const QRect &place, int max_length)
{
    // Until the window becomes its parent nothing else would delete the field, so the smart
    // pointer holds it through these steps.
    auto field = std::make_unique<QLineEdit>(text);
    platform::measure_font_when_shown(*field);
    field->setParent(window);
    field->setGeometry(place);
    field->setMaxLength(max_length);
    make_aqua(field.get());
    return field.release(); // owned by the window
}

} // namespace

TForm_Resultados::TForm_Resultados(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Control  de  resultados"));
    // A dialog border without a close box: the window closes with "Cerrar".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    set_client_size(582, 323);
    setAutoFillBackground(true);
    platform::set_colour(this, QPalette::Window, window_colour);
    setFont(platform::pixel_font(QStringLiteral("MS Sans Serif"), 13));

    // The three create functions set the member pointers that connect_handlers and the tab order
    // use, so they must run first.
    create_player_and_date();
    create_table();
    create_buttons_and_menus();
    connect_handlers();
    // Each call puts its second widget right after its first, so the pairs have to chain: name,
    // day, month, year.
    setTabOrder(ComboBox_nombres, Edit_dia);
    setTabOrder(Edit_dia, ComboBox_meses);
    setTabOrder(ComboBox_meses, Edit_agno);
    FormCreate();
}

void TForm_Resultados::create_player_and_date()
{
    Label1 = make_label(this, QStringLiteral("Jugador/es:"), QRect(12, 22, 72, 20));
    ComboBox_nombres = new QComboBox(this);
    ComboBox_nombres->setGeometry(86, 20, 214, 24);
    ComboBox_nombres->setEditable(false);
    platform::set_hint(ComboBox_nombres, QStringLiteral("Lista de jugadores actuales"));

    Label3 = make_label(this, QStringLiteral("Fecha :"), QRect(318, 2, 80, 16));
    // FormShow replaces this starting text, and the year's below, with the first player's date.
    Edit_dia = make_date_field(this, QStringLiteral("31"), QRect(318, 20, 30, 24), 2);
    ComboBox_meses = new QComboBox(this);
    ComboBox_meses->setGeometry(352, 20, 62, 24);
    // The position in this list is the month less one; stamp_date and show_results_record both
    // count on it.
    ComboBox_meses->addItems(
        {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"});
    // Qt shows ten entries by default, which would make the year's list scroll.
    ComboBox_meses->setMaxVisibleItems(12);
    make_aqua(ComboBox_meses);
    Edit_agno = make_date_field(this, QStringLiteral("2002"), QRect(418, 20, 44, 24), 4);

    Label_archivo =
        make_label(this, QStringLiteral("Jugadores del archivo : "), QRect(12, 50, 450, 18));
    platform::set_colour(Label_archivo, QPalette::WindowText, navy);
    platform::set_hint(Label_archivo,
                       QStringLiteral("Nombre de archivo, si los resultados han sido leídos o "
                                      "guardados"));
    // Hidden until name_file_in_label has a file name to show.
    Label_archivo->setVisible(false);
}

void TForm_Resultados::create_table()
{
    // Made before the table's labels so that it lies beneath them.
    Shape1 = new QFrame(this);
    // The style sheet below picks the frame by this name, so the two must match; other widgets are
    // left unstyled by it.
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(8, 74, 456, 240);
    Shape1->setStyleSheet(QStringLiteral(
        "#Shape1 { border: 1px solid black; border-radius: 12px; background: transparent; }"));

    // The label is a reference to one of the window's pointers, so the loop below stores the new
    // label straight into that member, even though the table is const.
    struct Head {
        QLabel *&label;
        const char *caption;
        QRect place;
        QColor colour;
    };
    const Head heads[] = {
        {Label4, "                Opciones de juego", QRect(14, 82, 202, 20), Qt::black},
        {Label5, "        Acertadas ", QRect(206, 82, 110, 20), Qt::blue},
        {Label6, "           Falladas ", QRect(316, 82, 110, 20), Qt::red},
    };
    // Ending over their columns, the underlined leading blanks join into one rule.
    for (const Head &head : heads) {
        head.label = make_label(this, QString::fromUtf8(head.caption), head.place,
                                Qt::AlignRight | Qt::AlignVCenter);
        head.label->setFont(platform::pixel_font(QStringLiteral("Arial"), 13, true, false, true));
        platform::set_colour(head.label, QPalette::WindowText, head.colour);
    }

    // As in Head, the references let the loop set the members. The rows only place the labels;
    // which record column a label shows is decided in hits_label and misses_label.
    struct Row {
        QLabel *&caption;
        const char *text;
        QLabel *&hits;
        QLabel *&misses;
    };
    const Row rows[] = {
        {Label11, "Sumas SIN llevarse", Label_aci_sumas_sin, Label_fal_sumas_sin},
        {Label12, "Sumas CON llevadas", Label_aci_sumas_con, Label_fal_sumas_con},
        {Label14, "Dadaza SIN llevarse", Label_aci_dadaza_sin, Label_fal_dadaza_sin},
        {Label15, "Dadaza CON llevadas", Label_aci_dadaza_con, Label_fal_dadaza_con},
        {Label2, "Cálculo  mental", Label_aci_cmental, Label_fal_cmental},
        {Label10, "Totales : ", Label_aci_total, Label_fal_total},
    };
    const QFont caption_font = platform::pixel_font(QStringLiteral("Arial"), 15);
    const QFont counter_font = platform::pixel_font(QStringLiteral("Arial"), 15);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Rows are 26 pixels apart: the five counters start at 110, 136, 162, 188 and 214. The totals
    // would come at 240 and are moved down to 262.
    int top = 110;
    for (const Row &row : rows) {
        // The reference has the address of the member it stands for, so comparing addresses finds
        // the totals row before its label exists.
        const bool totals = &row.caption == &Label10;
        if (totals) {
            top += 22; // the rules above the totals
        }
        row.caption = make_label(this, QString::fromUtf8(row.text), QRect(16, top, 200, 22), right);
        row.caption->setFont(caption_font);
        row.hits = make_label(this, QStringLiteral("00000"), QRect(246, top, 70, 22), right);
        row.misses = make_label(this, QStringLiteral("00000"), QRect(356, top, 70, 22), right);
        for (QLabel *counter : {row.hits, row.misses}) {
            counter->setFont(counter_font);
        }
        top += 26;
    }
    Label10->setFont(platform::pixel_font(QStringLiteral("Arial"), 15, true));
    for (QLabel *total : {Label_aci_total, Label_fal_total}) {
        total->setFont(platform::pixel_font(QStringLiteral("Arial"), 15, true));
    }
    platform::set_colour(Label_aci_total, QPalette::WindowText, Qt::blue);
    platform::set_colour(Label_fal_total, QPalette::WindowText, Qt::red);

    // Follows the totals row if that moves: 262 - 26 gives 236, between the last counter row at
    // 214 and the totals. The underscores sit low in their labels and so draw the sum lines.
    const int rule_top = Label10->y() - 26;
    Label7 =
        make_label(this, QStringLiteral("______________"), QRect(96, rule_top, 120, 22), right);
    Label8 = make_label(this, QStringLiteral("_________"), QRect(246, rule_top, 70, 22), right);
    Label9 = make_label(this, QStringLiteral("_________"), QRect(356, rule_top, 70, 22), right);
}

void TForm_Resultados::create_buttons_and_menus()
{
    struct Design {
        platform::GradientButton *&button;
        const char *caption;
        int top;
        QColor colour;
    };
    const QColor blue(159, 207, 255);
    // The ampersands give the keys Alt+A, G, I, O and C. A new caption needs a letter of its own,
    // as a shared one would be ambiguous.
    const Design designs[] = {
        {Color95Button_abrir, "&Abrir...", 17, blue},
        {Color95Button_guardar, "<< &Guardar", 84, blue},
        {Color95Button_imprimir, "<< &Imprimir", 124, blue},
        {Color95Button_acero, "A cer&o", 204, QColor(255, 188, 155)},
        {Color95Button_cerrar, "&Cerrar", 282, QColor(255, 168, 168)},
    };
    for (const Design &design : designs) {
        design.button = new platform::GradientButton(QString::fromUtf8(design.caption), this);
        design.button->setGeometry(474, design.top, 98, 30);
        design.button->set_face_colour(design.colour);
        design.button->setFont(platform::pixel_font(QStringLiteral("Arial"), 13, true));
    }
    // Reading players is a command of the main window only.
    Color95Button_abrir->setEnabled(false);
    platform::set_hint(Color95Button_acero,
                       QStringLiteral("Pone a '0' los resultados del jugador visibles."));

    // The menu owns the action it creates, so the members filled from this helper are plain
    // pointers that nobody here deletes.
    auto add_item = [](QMenu *menu, const char *caption, const char *hint) {
        QAction *item = menu->addAction(QString::fromUtf8(caption));
        platform::set_hint(item, QString::fromUtf8(hint));
        return item;
    };
    // The window is the parent for ownership; as a popup the menu is still placed in screen
    // coordinates.
    PopupMenu_guardar = new QMenu(this);
    Guardar1 = add_item(
        PopupMenu_guardar, "&Guardar (en último archivo leído o guardado)",
        "Guarda automáticamente en el último archivo abierto. Ojo,  borra los que había antes");
    N1 = PopupMenu_guardar->addSeparator();
    Aadiralarchivo1 = add_item(PopupMenu_guardar, "&Añadir a un archivo...",
                               "Añade los resultados actuales al final de un archivo de disco");
    Guardarcomo1 = add_item(PopupMenu_guardar, "Guar&dar como... (en archivo nuevo)",
                            "Guarda resultados en un archivo nuevo");

    PopupMenu_imprimir = new QMenu(this);
    Imprimirresultadosactuales1 = add_item(PopupMenu_imprimir, "Imprimir resultados actuales",
                                           "Imprime los resultados de los jugadores actuales");
    N2 = PopupMenu_imprimir->addSeparator();
    Imprimirresultadosdeunarchivo1 =
        add_item(PopupMenu_imprimir, "Imprimir resultados de un archivo...",
                 "Imprime resultados guardados en un archivo de disco");

    OpenDialog_resultados.set_title(QStringLiteral("Abrir archivo de Resultados"));
    OpenDialog_resultados.set_filter(results_filter);
    SaveDialog_resultados.set_title(QStringLiteral("Guardar archivo de Resultados"));
    SaveDialog_resultados.set_filter(results_filter);
}

void TForm_Resultados::connect_handlers()
{
    // activated comes from the user's choice and not from setCurrentIndex, so refilling the list
    // in FormShow does not run this handler.
    connect(ComboBox_nombres, &QComboBox::activated, this,
            &TForm_Resultados::ComboBox_nombresClick);
    using Handler = void (TForm_Resultados::*)();
    // The handlers all have the same type without arguments, so one table can hold them; Qt drops
    // the bool that clicked, and triggered below, would pass.
    const std::pair<platform::GradientButton *, Handler> buttons[] = {
        {Color95Button_abrir, &TForm_Resultados::Color95Button_abrirClick},
        {Color95Button_guardar, &TForm_Resultados::Color95Button_guardarClick},
        {Color95Button_imprimir, &TForm_Resultados::Color95Button_imprimirClick},
        {Color95Button_acero, &TForm_Resultados::Color95Button_aceroClick},
        {Color95Button_cerrar, &TForm_Resultados::Color95Button_cerrarClick},
    };
    for (const auto &[button, handler] : buttons) {
        connect(button, &QPushButton::clicked, this, handler);
    }
    const std::pair<QAction *, Handler> items[] = {
        {Guardar1, &TForm_Resultados::Guardar1Click},
        {Aadiralarchivo1, &TForm_Resultados::Aadiralarchivo1Click},
        {Guardarcomo1, &TForm_Resultados::Guardarcomo1Click},
        {Imprimirresultadosactuales1, &TForm_Resultados::Imprimirresultadosactuales1Click},
        {Imprimirresultadosdeunarchivo1, &TForm_Resultados::Imprimirresultadosdeunarchivo1Click},
    };
    for (const auto &[item, handler] : items) {
        connect(item, &QAction::triggered, this, handler);
    }
}

// Gives the hits label for a record column, from 0 to results_columns - 1. The order of the array
// must be that of the record's hits, or counts would show beside the wrong exercise. Valid once
// create_table has made the labels.
QLabel *TForm_Resultados::hits_label(int column) const
{
    QLabel *const labels[results_columns] = {Label_aci_sumas_sin, Label_aci_sumas_con,
                                             Label_aci_dadaza_sin, Label_aci_dadaza_con,
                                             Label_aci_cmental};
    return labels[column];
}

// Keeps the same column order as hits_label, so that one index fills both halves of a table row.
QLabel *TForm_Resultados::misses_label(int column) const
{
    QLabel *const labels[results_columns] = {Label_fal_sumas_sin, Label_fal_sumas_con,
                                             Label_fal_dadaza_sin, Label_fal_dadaza_con,
                                             Label_fal_cmental};
    return labels[column];
}

void TForm_Resultados::FormCreate()
{
    // The header must be made before its date is copied into the first record.
    results_header = make_results_header();
    // Nothing else dates the first player at start-up.
    player_results[0].year = results_header.year;
    player_results[0].day = results_header.day;
    player_results[0].month = results_header.month;
}

void TForm_Resultados::FormShow()
{
    if (const QScreen *screen = QApplication::primaryScreen()) {
        // Subtracting the window's own centre turns the screen's centre into a top left corner. On
        // a free area of 1920 by 1080 at the origin, (959, 539) less (290, 161) gives (669, 378).
        move(screen->availableGeometry().center() - rect().center());
    }
    // Without this, showing the window again would list the names twice.
    ComboBox_nombres->clear();
    // The handlers use the position in the list as the index into player_results, so the names
    // must go in by that order with none left out.
    for (const ResultsRecord &player : current_players()) {
        ComboBox_nombres->addItem(platform::window_field_to_text(player.name));
    }
    ComboBox_nombres->setCurrentIndex(0);
    // Setting the index above does not emit activated, so the first record has to be shown by a
    // call.
    show_results_record(player_results[0]);
}

void TForm_Resultados::ComboBox_nombresClick()
{
    const int selected = ComboBox_nombres->currentIndex();
    // The index is -1 when nothing is selected. The upper bound keeps out a row left in the list
    // if the number of players has dropped since it was filled.
    if (selected >= 0 && selected < game_state.player_count) {
        show_results_record(player_results[selected]);
    }
}

void TForm_Resultados::Color95Button_abrirClick()
{
    // Triggering the main window's action runs the same command as its menu item, and does nothing
    // while that action is disabled.
    Form_menu->Leerjugadoresdearchivo1->trigger();
}

void TForm_Resultados::Color95Button_guardarClick()
{
    pop_up_left_of(PopupMenu_guardar, Color95Button_guardar);
}

void TForm_Resultados::Color95Button_imprimirClick()
{
    pop_up_left_of(PopupMenu_imprimir, Color95Button_imprimir);
}

void TForm_Resultados::Color95Button_aceroClick()
{
    const int selected = ComboBox_nombres->currentIndex();
    if (selected >= 0 && selected < game_state.player_count) {
        zero_player_counters(selected);
        // The labels hold a copy of the counters, so the zeroed record must be shown again; this
        // also brings the totals to 0.
        show_results_record(player_results[selected]);
    }
}

void TForm_Resultados::Color95Button_cerrarClick()
{
    close();
}

void TForm_Resultados::Guardar1Click()
{
    // A remembered path is not enough: with the flag at 0 the save is refused even if an earlier
    // file is still known.
    if (game_state.results_file_valid == 0 || last_results_path.isEmpty()) {
        results_error_box(this, not_available_text);
        return;
    }
    // This comes before the write because saving replaces the file without asking for a name.
    // Guardarcomo1Click clears the flag, since the remembered file is then the one just saved.
    if (last_results_file_longer) {
        results_error_box(this, longer_file_text);
        return;
    }
    write_results_file(this, last_results_path);
}

void TForm_Resultados::Aadiralarchivo1Click()
{
    // The stamp stays even when the append is then cancelled or refused.
    const RecordDate date =
        stamp_date(Edit_dia->text(), ComboBox_meses->currentIndex(), Edit_agno->text());
    // The date in the window goes to all current players, not just the one selected: with three
    // players, records 0 to 2 are stamped.
    for (int index = 0; index < static_cast<int>(current_players().size()); ++index) {
        player_results[index].year = date.year;
        player_results[index].day = date.day;
        player_results[index].month = date.month;
    }
    return_to_start_folder();
    make_results_pattern();
    // A result of 1 lets the label take its name from results_path. This handler leaves
    // last_results_path as it is, so appending does not by itself change where Guardar1Click
    // writes.
    if (choose_append_file(this) == 1) {
        name_file_in_label(QStringLiteral("Jugadores del archivo: '"));
    }
    return_to_start_folder();
}

void TForm_Resultados::Guardarcomo1Click()
{
    return_to_start_folder();
    make_results_pattern();
    if (choose_save_file(this) == 1) {
        name_file_in_label(QStringLiteral("Jugadores del archivo: '"));
        // Later plain saves go to this file. Any result but 1 skips these lines, so this handler
        // then leaves the earlier file as their target.
        last_results_path = results_path;
        last_results_file_longer = false;
    }
    return_to_start_folder();
}

void TForm_Resultados::Imprimirresultadosactuales1Click()
{
    // The print dialog belongs to the main window and serves both print commands; when it returns
    // false nothing is printed.
    if (Form_menu->PrintDialog1.execute(this)) {
        print_current_results(this);
    }
}

void TForm_Resultados::Imprimirresultadosdeunarchivo1Click()
{
    return_to_start_folder();
    make_results_pattern();
    // The print dialog comes first, so refusing it ends the command before print_results_file is
    // called.
    if (!Form_menu->PrintDialog1.execute(this)) {
        return;
    }
    print_results_file(this);
    return_to_start_folder();
}
