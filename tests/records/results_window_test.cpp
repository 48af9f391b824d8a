/*
 * Checks the results window in two stages. The ResultsWindow tests look at the form as it stands
 * after creation: texts, colours, layout, menus, tab order and the dates set at start. The
 * ShownResultsWindow tests first fill the global player_results, then open the window through the
 * main menu's action and work it from a callback while it is modal. Results are read back both
 * from the labels on screen and from the globals player_results and game_state, so a test can tell
 * what was displayed from what was stored.
 */
#include "boards/DADAZA1.h"
#include "platform/gradient_button.h"
#include "records/Resultados.h"
#include "shell/menu.h"
#include "tests/records/results_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace results_test;
using test_support::ModalAnswers;

// Reads the palette, not painted pixels, so it works on a window that has never been shown. The
// role matters: Window is the background of a form, Base that of an entry field and WindowText the
// text of a label.
QColor colour_of(const QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(role);
}

// The items of a menu: captions, with "-" for a separator, and their hints.
std::vector<std::pair<QString, QString>> items_of(const QMenu *menu)
{
    // The list keeps menu order and includes separators, so its indexes match those of
    // menu->actions().
    std::vector<std::pair<QString, QString>> items;
    for (const QAction *item : menu->actions()) {
        // A separator has no caption to compare, so "-" stands for it. Its hint is still read,
        // which is why the expected lists hold {"-", ""}.
        items.emplace_back(item->isSeparator() ? QStringLiteral("-") : item->text(),
                           item->statusTip());
    }
    return items;
}

class ResultsWindow : public ResultsTest {};

TEST_F(ResultsWindow, HasItsCaptionSizeColourAndNoCloseBox)
{
    EXPECT_EQ(Form_Resultados->windowTitle(), QStringLiteral("Control  de  resultados"));
    EXPECT_EQ(Form_Resultados->size(), QSize(582, 323));
    EXPECT_EQ(colour_of(Form_Resultados, QPalette::Window), QColor(202, 228, 255));
    // A window flag is a single bit, so the test masks it out of the flags and expects zero; the
    // other flags may be anything.
    EXPECT_FALSE(Form_Resultados->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Form_Resultados->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(Form_Resultados->parentWidget(), Form_menu);
}

TEST_F(ResultsWindow, HasEveryComponentWithItsTextsAndColours)
{
    TForm_Resultados &w = *Form_Resultados;
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Jugador/es:"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Fecha :"));
    EXPECT_FALSE(w.ComboBox_nombres->isEditable());
    EXPECT_EQ(w.ComboBox_nombres->toolTip(), QStringLiteral("Lista de jugadores actuales"));
    EXPECT_EQ(w.Edit_dia->maxLength(), 2);
    EXPECT_EQ(w.Edit_agno->maxLength(), 4);
    QStringList months;
    // The order of the months counts as much as their texts, because the window picks a month by
    // position: a record with month 3 shows "Mar", the item at index 2, and month 0 gives index
    // -1, no selection.
    for (int i = 0; i < w.ComboBox_meses->count(); ++i) {
        months << w.ComboBox_meses->itemText(i);
    }
    EXPECT_EQ(months, QStringList({"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep",
                                   "Oct", "Nov", "Dic"}));
    EXPECT_EQ(w.ComboBox_meses->maxVisibleItems(), 12);
    EXPECT_FALSE(w.ComboBox_meses->isEditable());
    // The fields have different classes, and a braced list in a range-for needs one element type,
    // hence the casts to QWidget.
    for (const QWidget *field :
         {static_cast<QWidget *>(w.Edit_dia), static_cast<QWidget *>(w.ComboBox_meses),
          static_cast<QWidget *>(w.Edit_agno)}) {
        EXPECT_EQ(colour_of(field, QPalette::Base), QColor(0, 255, 255));
    }
    // isHidden() is used because isVisible() is false for any child of a window that is not on
    // screen. Here it shows that the label itself was hidden.
    EXPECT_TRUE(w.Label_archivo->isHidden());
    EXPECT_EQ(w.Label_archivo->text(), QStringLiteral("Jugadores del archivo : "));
    EXPECT_EQ(colour_of(w.Label_archivo, QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(w.Label_archivo->toolTip(),
              QStringLiteral("Nombre de archivo, si los resultados han sido leídos o guardados"));

    EXPECT_EQ(w.Label4->text(), QStringLiteral("                Opciones de juego"));
    EXPECT_EQ(w.Label5->text(), QStringLiteral("        Acertadas "));
    EXPECT_EQ(w.Label6->text(), QStringLiteral("           Falladas "));
    EXPECT_EQ(colour_of(w.Label4, QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(colour_of(w.Label5, QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(colour_of(w.Label6, QPalette::WindowText), QColor(Qt::red));
    for (const QLabel *head : {w.Label4, w.Label5, w.Label6}) {
        EXPECT_TRUE(head->font().underline());
    }

    // Ties a row's caption to its two number labels, so one loop can check text, alignment,
    // position and column index together.
    struct Row {
        const QLabel *caption;
        const char *text;
        const QLabel *hits;
        const QLabel *misses;
    };
    const Row rows[] = {
        {w.Label11, "Sumas SIN llevarse", w.Label_aci_sumas_sin, w.Label_fal_sumas_sin},
        {w.Label12, "Sumas CON llevadas", w.Label_aci_sumas_con, w.Label_fal_sumas_con},
        {w.Label14, "Dadaza SIN llevarse", w.Label_aci_dadaza_sin, w.Label_fal_dadaza_sin},
        {w.Label15, "Dadaza CON llevadas", w.Label_aci_dadaza_con, w.Label_fal_dadaza_con},
        {w.Label2, "Cálculo  mental", w.Label_aci_cmental, w.Label_fal_cmental},
        {w.Label10, "Totales : ", w.Label_aci_total, w.Label_fal_total},
    };
    // Counts the rows as they pass. The five game rows have indexes 0 to 4 and must be the labels
    // that hits_label and misses_label return for those columns; the totals row has index 5, which
    // equals results_columns, and so skips that check.
    int column = 0;
    for (const Row &row : rows) {
        EXPECT_EQ(row.caption->text(), QString::fromUtf8(row.text));
        // Only the right-alignment bit is tested, so the vertical alignment may change without
        // failing here.
        EXPECT_TRUE(row.caption->alignment() & Qt::AlignRight) << row.text;
        EXPECT_TRUE(row.hits->alignment() & Qt::AlignRight) << row.text;
        EXPECT_TRUE(row.misses->alignment() & Qt::AlignRight) << row.text;
        EXPECT_GT(row.hits->y(), w.Label4->y()) << "rows lie below the heads";
        if (column < results_columns) {
            // Compares label pointers, not texts. Reordering the rows above without reordering the
            // column constants would fail here, and would otherwise put a count beside the wrong
            // caption.
            EXPECT_EQ(w.hits_label(column), row.hits) << row.text;
            EXPECT_EQ(w.misses_label(column), row.misses) << row.text;
            EXPECT_EQ(colour_of(row.hits, QPalette::WindowText), QColor(Qt::black));
        }
        ++column;
    }
    EXPECT_TRUE(w.Label_aci_total->font().bold());
    EXPECT_TRUE(w.Label_fal_total->font().bold());
    EXPECT_EQ(colour_of(w.Label_aci_total, QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(colour_of(w.Label_fal_total, QPalette::WindowText), QColor(Qt::red));
    // The three rules are labels filled with underscores. Their tops must lie between the last
    // game row and the totals, which makes them the line drawn above a sum.
    for (const QLabel *rule : {w.Label7, w.Label8, w.Label9}) {
        EXPECT_TRUE(rule->text().startsWith(QStringLiteral("___")));
        EXPECT_LT(rule->y(), w.Label_aci_total->y());
        EXPECT_GT(rule->y(), w.Label_aci_cmental->y());
    }
    // geometry() is relative to the parent widget, so this comparison has a meaning only while the
    // shape and the total label share one parent.
    EXPECT_TRUE(w.Shape1->geometry().contains(w.Label_aci_total->geometry()));
}

TEST_F(ResultsWindow, HasItsFiveButtonsWithTheirColours)
{
    TForm_Resultados &w = *Form_Resultados;
    struct Button {
        const platform::GradientButton *button;
        const char *caption;
        QColor colour;
    };
    const Button buttons[] = {
        {w.Color95Button_abrir, "&Abrir...", QColor(159, 207, 255)},
        {w.Color95Button_guardar, "<< &Guardar", QColor(159, 207, 255)},
        {w.Color95Button_imprimir, "<< &Imprimir", QColor(159, 207, 255)},
        {w.Color95Button_acero, "A cer&o", QColor(255, 188, 155)},
        {w.Color95Button_cerrar, "&Cerrar", QColor(255, 168, 168)},
    };
    for (const Button &b : buttons) {
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->face_colour(), b.colour) << b.caption;
        // w.rect() starts at (0, 0) and a button's geometry is in its parent's coordinates, so for
        // a direct child of the form this proves that no part of it is cut off by the window's
        // edge.
        EXPECT_TRUE(w.rect().contains(b.button->geometry())) << b.caption;
    }
    EXPECT_EQ(w.Color95Button_acero->toolTip(),
              QStringLiteral("Pone a '0' los resultados del jugador visibles."));
}

TEST_F(ResultsWindow, HasItsTwoPopUpMenusAndFileDialogs)
{
    TForm_Resultados &w = *Form_Resultados;
    using Items = std::vector<std::pair<QString, QString>>;
    // Captions are compared with their "&" marks, so moving a keyboard shortcut to another letter
    // fails the test too.
    EXPECT_EQ(
        items_of(w.PopupMenu_guardar),
        (Items{{"&Guardar (en último archivo leído o guardado)",
                "Guarda automáticamente en el último archivo abierto. Ojo,  borra los que "
                "había antes"},
               {"-", ""},
               {"&Añadir a un archivo...",
                "Añade los resultados actuales al final de un archivo de disco"},
               {"Guar&dar como... (en archivo nuevo)", "Guarda resultados en un archivo nuevo"}}));
    EXPECT_EQ(
        items_of(w.PopupMenu_imprimir),
        (Items{{"Imprimir resultados actuales", "Imprime los resultados de los jugadores actuales"},
               {"-", ""},
               {"Imprimir resultados de un archivo...",
                "Imprime resultados guardados en un archivo de disco"}}));
    // Links the positions checked above to the form's named actions. The separator is an action as
    // well and takes index 1, so the second command is at index 2.
    EXPECT_EQ(w.PopupMenu_guardar->actions()[0], w.Guardar1);
    EXPECT_EQ(w.PopupMenu_guardar->actions()[2], w.Aadiralarchivo1);
    EXPECT_EQ(w.PopupMenu_guardar->actions()[3], w.Guardarcomo1);
    EXPECT_EQ(w.PopupMenu_imprimir->actions()[0], w.Imprimirresultadosactuales1);
    EXPECT_EQ(w.PopupMenu_imprimir->actions()[2], w.Imprimirresultadosdeunarchivo1);

    // Both dialogs must use the same filter. Qt separates the entries of a filter with ";;", and
    // the text in brackets holds the pattern.
    const QString filter = QStringLiteral("Resultados ravediz (*.kdv);;Todos los archivos (*.*)");
    EXPECT_EQ(w.OpenDialog_resultados.kind(), platform::FileDialogKind::open);
    EXPECT_EQ(w.OpenDialog_resultados.title(), QStringLiteral("Abrir archivo de Resultados"));
    EXPECT_EQ(w.OpenDialog_resultados.filter(), filter);
    EXPECT_EQ(w.SaveDialog_resultados.kind(), platform::FileDialogKind::save);
    EXPECT_EQ(w.SaveDialog_resultados.title(), QStringLiteral("Guardar archivo de Resultados"));
    EXPECT_EQ(w.SaveDialog_resultados.filter(), filter);
}

TEST_F(ResultsWindow, TabGoesFromTheNamesThroughTheDate)
{
    TForm_Resultados &w = *Form_Resultados;
    w.show();
    w.activateWindow();
    // Keyboard focus exists only in an active window. Without this wait focusWidget() could be
    // null and the key presses below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.ComboBox_nombres->setFocus();
    QWidget *const order[] = {w.Edit_dia, w.ComboBox_meses, w.Edit_agno};
    for (QWidget *next : order) {
        // The key goes to whichever widget has the focus now, so the loop follows the chain from
        // the names to the day, the month and the year. One wrong step makes the later ones fail
        // as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    w.hide();
}

TEST_F(ResultsWindow, CreationBuildsTheHeaderAndDatesTheFirstPlayer)
{
    // QDate counts months from 1 to 12, and the header and the first record are expected to hold
    // that number unchanged, not an index from 0.
    const QDate today = QDate::currentDate();
    EXPECT_STREQ(results_header.name, "VOSK KELVORANT RES");
    EXPECT_EQ(results_header.year, today.year());
    EXPECT_EQ(results_header.day, today.day());
    EXPECT_EQ(results_header.month, today.month());
    EXPECT_EQ(player_results[0].year, today.year());
    EXPECT_EQ(player_results[0].day, today.day());
    EXPECT_EQ(player_results[0].month, today.month());
    EXPECT_STREQ(player_results[0].name, "Sin nombre");
    EXPECT_EQ(player_results[1].year, 0) << "only the first player is dated";
}

// Opens the window on three players whose records differ enough to be told apart. Ana's hits are
// different in each column, Begoña has month 0 and a single count, and Carlos gets no counts here.
// The helpers run the window modally and read its names and numbers.
class ShownResultsWindow : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        set_players({"Ana", "Begoña", "Carlos"});
        // player_results counts players from 0, so Ana is entry 0. Her hits add up to 1 + 2 + 7 +
        // 10 + 100 = 120 and her misses to 3 + 4 = 7.
        ResultsRecord &ana = player_results[0];
        ana.day = 5;
        ana.month = 3;
        ana.year = 2024;
        ana.hits[col_sums] = 1;
        ana.hits[col_sums_carry] = 2;
        ana.hits[col_no_borrow] = 7;
        ana.hits[col_borrow] = 10;
        ana.hits[col_mental] = 100;
        ana.misses[col_sums] = 3;
        ana.misses[col_mental] = 4;
        ResultsRecord &bego = player_results[1];
        bego.day = 28;
        bego.month = 0;
        bego.year = 1999;
        bego.hits[col_borrow] = 12;
        // Starts as saved, so that a test can see the flag drop to 0 when the window changes a
        // record.
        game_state.results_saved = 1;
    }

    // Runs the window modally through the main menu; `inside` works it.
    void with_window_shown(const std::function<void(TForm_Resultados &)> &inside)
    {
        // The handler must exist before the action is triggered, because trigger() does not return
        // until the modal window has closed. An ASSERT that fails in `inside` leaves just that
        // function, so the close button is still clicked.
        const ModalAnswers answers([&](platform::Form &form) {
            ASSERT_EQ(&form, Form_Resultados);
            inside(*Form_Resultados);
            Form_Resultados->Color95Button_cerrar->click();
        });
        Form_menu->Controlderesultados1->trigger();
    }

    // Reads the combo box itself and not the players, so items left over from an earlier showing
    // would appear in the result.
    static QStringList names_listed()
    {
        QStringList names;
        for (int i = 0; i < Form_Resultados->ComboBox_nombres->count(); ++i) {
            names << Form_Resultados->ComboBox_nombres->itemText(i);
        }
        return names;
    }

    // Gives twelve texts in a fixed order: the five hits, their total, the five misses, their
    // total. Expected lists must follow the same order.
    static QStringList counters_shown()
    {
        QStringList shown;
        for (int column = 0; column < results_columns; ++column) {
            shown << Form_Resultados->hits_label(column)->text();
        }
        shown << Form_Resultados->Label_aci_total->text();
        for (int column = 0; column < results_columns; ++column) {
            shown << Form_Resultados->misses_label(column)->text();
        }
        shown << Form_Resultados->Label_fal_total->text();
        return shown;
    }
};

TEST_F(ShownResultsWindow, ShowsTheListOfPlayersAndTheFirstRecord)
{
    with_window_shown([](TForm_Resultados &w) {
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(names_listed(), QStringList({"Ana", "Begoña", "Carlos"}));
        EXPECT_EQ(w.ComboBox_nombres->currentIndex(), 0);
        // The day is shown with two digits, so the stored 5 becomes "05".
        EXPECT_EQ(w.Edit_dia->text(), QStringLiteral("05"));
        EXPECT_EQ(w.ComboBox_meses->currentText(), QStringLiteral("Mar"));
        EXPECT_EQ(w.Edit_agno->text(), QStringLiteral("2024"));
        // Plain numbers; the totals count the two rows of sums too.
        EXPECT_EQ(counters_shown(),
                  QStringList({"1", "2", "7", "10", "100", "120", "3", "0", "0", "0", "4", "7"}));
    });
    // Checked after trigger() has returned: the click on the close button must have hidden the
    // window and ended its modal loop.
    EXPECT_FALSE(Form_Resultados->isVisible());
    EXPECT_EQ(platform::modal::left_open_count(), 0);
}

TEST_F(ShownResultsWindow, OpensWithTheBoardOnShowClosed)
{
    // The board has to be open beforehand, or the checks inside would hold without the window
    // having closed anything.
    show_board(kind_one_column);
    ASSERT_TRUE(Form_dadaza1->isVisible());
    with_window_shown([](TForm_Resultados &) {
        EXPECT_FALSE(Form_dadaza1->isVisible());
        EXPECT_EQ(game_state.current_kind, kind_none);
        EXPECT_EQ(game_state.clock_running, 0);
    });
}

TEST_F(ShownResultsWindow, ChoosingANameShowsThatPlayersRecord)
{
    with_window_shown([](TForm_Resultados &w) {
        // A key press makes the combo box emit activated as well as currentIndexChanged, as a
        // user's choice does; setCurrentIndex() emits just the second.
        QTest::keyClick(w.ComboBox_nombres, Qt::Key_Down);
        ASSERT_EQ(w.ComboBox_nombres->currentIndex(), 1);
        EXPECT_EQ(w.Edit_dia->text(), QStringLiteral("28"));
        EXPECT_EQ(w.ComboBox_meses->currentIndex(), -1) << "month 0 selects no month";
        EXPECT_EQ(w.Edit_agno->text(), QStringLiteral("1999"));
        EXPECT_EQ(w.Label_aci_dadaza_con->text(), QStringLiteral("12"));
        EXPECT_EQ(w.Label_aci_total->text(), QStringLiteral("12"));
        EXPECT_EQ(w.Label_fal_total->text(), QStringLiteral("0"));
    });
}

TEST_F(ShownResultsWindow, EachShowingRebuildsTheListFromThePlayers)
{
    // Leaves two traces in the first showing, a moved selection and a stray item. The second
    // showing must have neither.
    with_window_shown([](TForm_Resultados &w) {
        QTest::keyClick(w.ComboBox_nombres, Qt::Key_Down);
        w.ComboBox_nombres->addItem(QStringLiteral("sobra"));
    });
    set_players({"Daniel", "Elena"});
    with_window_shown([](TForm_Resultados &w) {
        EXPECT_EQ(names_listed(), QStringList({"Daniel", "Elena"}));
        EXPECT_EQ(w.ComboBox_nombres->currentIndex(), 0);
    });
}

TEST_F(ShownResultsWindow, ZeroingClearsTheSelectedPlayersCountsOnly)
{
    // player_points keeps the group in entry 0 and the players from 1, so entry 2 belongs to
    // Begoña, who is player_results[1]. Her points must survive the zeroing of her counts.
    player_points[2].points = 33;
    with_window_shown([](TForm_Resultados &w) {
        QTest::keyClick(w.ComboBox_nombres, Qt::Key_Down);
        QTest::mouseClick(w.Color95Button_acero, Qt::LeftButton);
        EXPECT_EQ(counters_shown(), QStringList(12, QStringLiteral("0")));
        EXPECT_EQ(w.Edit_dia->text(), QStringLiteral("28"));
    });
    EXPECT_EQ(player_results[1].hits[col_borrow], 0);
    // Names are stored in the Windows code page, where 0xF1 is ñ. The literal is split because a
    // hex escape takes in every hex digit after it, and the "a" that follows is one.
    EXPECT_STREQ(player_results[1].name, "Bego\xF1"
                                         "a");
    EXPECT_EQ(player_results[1].day, 28);
    EXPECT_EQ(player_points[2].points, 33);
    EXPECT_EQ(player_results[0].hits[col_mental], 100) << "the other players keep theirs";
    EXPECT_EQ(game_state.results_saved, 0);
    EXPECT_TRUE(boxes_shown().empty()) << "zeroing asks nothing";

    // The way out now asks about the unsaved results.
    answer_boxes({platform::MessageAnswer::yes});
    // The answer is queued beforehand because the question is modal and would wait for one inside
    // this call.
    quit_program();
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_TRUE(boxes_shown()[0].text.contains(QStringLiteral("no se han guardado")));
}

TEST_F(ShownResultsWindow, ZeroingAPlayerWhoseCountsAreZeroStillMarksTheResultsUnsaved)
{
    // Carlos has no counts to clear, so the flag must follow the press of the button and not a
    // comparison of old and new values.
    with_window_shown([](TForm_Resultados &w) {
        w.ComboBox_nombres->setCurrentIndex(2);
        w.Color95Button_acero->click();
    });
    EXPECT_EQ(game_state.results_saved, 0);
}

TEST_F(ShownResultsWindow, ThePopUpMenusOpenToTheLeftOfTheirButtons)
{
    with_window_shown([](TForm_Resultados &w) {
        const std::pair<platform::GradientButton *, QMenu *> pairs[] = {
            {w.Color95Button_guardar, w.PopupMenu_guardar},
            {w.Color95Button_imprimir, w.PopupMenu_imprimir},
        };
        for (const auto &[button, menu] : pairs) {
            // The click returns with the menu still open, so its position can be measured here. It
            // is closed before the other button is clicked.
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(menu->isVisible()) << button->text().toStdString();
            const QPoint button_top_left = button->mapToGlobal(QPoint(0, 0));
            // QRect::right() is left + width - 1, the last column inside the menu. With a menu at
            // x 100 and 50 wide it gives 149, and a button at 150 touches it without a gap or
            // overlap.
            EXPECT_EQ(menu->geometry().right() + 1, button_top_left.x());
            EXPECT_EQ(menu->geometry().top(), button_top_left.y());
            menu->close();
        }
    });
}

TEST_F(ShownResultsWindow, AbrirStaysDisabledAndDoesNothing)
{
    put(path("a.kdv"), players_file(2));
    with_window_shown([](TForm_Resultados &w) {
        EXPECT_FALSE(w.Color95Button_abrir->isEnabled());
        // Qt does not deliver clicks to a disabled widget, so no file dialog may be recorded after
        // this.
        QTest::mouseClick(w.Color95Button_abrir, Qt::LeftButton);
    });
    EXPECT_TRUE(dialogs_shown().empty());
    // Were it ever enabled, it would run the main window's read command.
    platform::file_dialogs::queue_cancel();
    // Calls the handler directly, which passes by the disabled button. The dialog's owner tells
    // whose command ran: it is the main window, not the results window.
    Form_Resultados->Color95Button_abrirClick();
    ASSERT_EQ(dialogs_shown().size(), 1u);
    EXPECT_EQ(dialogs_shown()[0].owner, Form_menu);
    read_through_menu(path("a.kdv"));
    // Results have now been read from a file and are saved back to it from the menu; neither step
    // may enable the button.
    with_window_shown([](TForm_Resultados &w) {
        w.Guardar1->trigger();
        EXPECT_FALSE(w.Color95Button_abrir->isEnabled());
    });
}

TEST_F(ShownResultsWindow, PrintingRunsThePrintDialogFirst)
{
    // The answers are used in order: the first print of the current results is refused, the second
    // accepted, and the first print from a file refused. The fourth print dialog has no queued
    // answer and is expected to lead on to the file dialog.
    platform::print_dialogs::queue_answer(false);
    platform::print_dialogs::queue_answer(true);
    platform::print_dialogs::queue_answer(false);
    // Moves away from the start folder so that the command's return to it can be seen.
    QDir::setCurrent(folder.path());
    with_window_shown([&](TForm_Resultados &w) {
        w.Imprimirresultadosactuales1->trigger();
        w.Imprimirresultadosactuales1->trigger();
        EXPECT_EQ(platform::print_dialogs::shown(), 2);
        w.Imprimirresultadosdeunarchivo1->trigger();
        EXPECT_EQ(platform::print_dialogs::shown(), 3);
        // The file's choice starts at the results folder, from the start folder.
        EXPECT_EQ(results_path, results_pattern_for(start_directory));
        // The folder and the pattern are already set although the print dialog was just refused,
        // so that preparation does not depend on its answer.
        EXPECT_EQ(QDir::currentPath(), start_directory);
        EXPECT_TRUE(dialogs_shown().empty());
        w.Imprimirresultadosdeunarchivo1->trigger();
    });
    // Only an accepted print dialog leads to the choice of a file.
    ASSERT_EQ(dialogs_shown().size(), 1u);
    EXPECT_EQ(dialogs_shown()[0].kind, platform::FileDialogKind::open);
    EXPECT_EQ(dialogs_shown()[0].file_name, results_pattern_for(start_directory));
    EXPECT_EQ(dialogs_shown()[0].owner, Form_Resultados);
}

} // namespace
