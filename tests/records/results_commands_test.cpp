/*
 * Runs the read, save, save as and append commands through the actions of the main menu and the
 * results window, then compares the bytes on disk, the boxes and dialogs shown, and the globals
 * the game keeps. A test queues the dialog choices, box answers and disk faults first and triggers
 * the action afterwards, because the command takes them while it runs. The fixture starts with two
 * players, and helpers rebuild the expected file from the players in memory. What links the
 * commands is the file state: whether the results are saved, whether a file is valid for saving
 * into, and the last path.
 */
#include "boards/dadaza3.h"
#include "platform/code_page.h"
#include "platform/gradient_button.h"
#include "records/Resultados.h"
#include "shell/menu.h"
#include "tests/records/results_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

namespace {

using namespace results_test;
using platform::MessageAnswer;
using platform::MessageIcon;

// Takes a player through results_record_to_file_bytes, while the header below goes through
// results_record_to_bytes. Names differ between memory and disk, where ñ is F1 in one and A4 in
// the other, so the two conversions are not interchangeable.
QByteArray record_bytes_of(const ResultsRecord &record)
{
    const ResultsRecordBytes bytes = results_record_to_file_bytes(record);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), 72);
}

QByteArray header_bytes()
{
    const ResultsRecordBytes bytes = results_record_to_bytes(results_header);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), 72);
}

// What the current players make in a file, header first.
QByteArray current_players_file()
{
    // The result reflects the players at the moment of the call. Tests call it after the command
    // has run, so a date that an append stamps on the players is in the expected bytes too.
    QByteArray bytes = header_bytes();
    for (int i = 0; i < game_state.player_count; ++i) {
        bytes += record_bytes_of(player_results[i]);
    }
    return bytes;
}

// Fixture with two players whose counters differ, so that a swapped or lost record shows up in the
// comparisons.
class ResultsCommands : public ResultsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the players and counters set below are placed on top of the
        // state it leaves.
        ResultsTest::SetUp();
        set_players({"Ana", "Luis"});
        player_results[0].hits[col_borrow] = 6;
        player_results[1].misses[col_mental] = 2;
    }

    void TearDown() override
    {
        // Checked before the base class takes its state down. Since it sits here, each test also
        // proves that the command under it restored the cursor, on failure paths as well.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass was left on";
        ResultsTest::TearDown();
    }

    // The players' names as the game holds them, on screen.
    static QStringList player_names()
    {
        QStringList names;
        for (int i = 0; i < game_state.player_count; ++i) {
            names << platform::window_field_to_text(player_results[i].name);
        }
        return names;
    }

    // Reads the combo box and not the game's players. The two can differ: after a file of 60 is
    // read the box holds 60 names and the game 50 players.
    static QStringList names_listed()
    {
        QStringList names;
        for (int i = 0; i < Form_Resultados->ComboBox_nombres->count(); ++i) {
            names << Form_Resultados->ComboBox_nombres->itemText(i);
        }
        return names;
    }

    // The index counts from zero over the boxes recorded since the last clear, so a second error
    // in the same test is index 1. A failed ASSERT here leaves this helper but not the test that
    // called it; it keeps the indexing below within range.
    static void expect_error_box(std::size_t index, const QString &text)
    {
        ASSERT_GT(boxes_shown().size(), index);
        const auto &box = boxes_shown()[index];
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, QStringLiteral("Dadaza"));
        EXPECT_EQ(box.icon, MessageIcon::error);
        EXPECT_EQ(box.buttons, platform::MessageButtons::ok);
        EXPECT_FALSE(box.notice);
    }

    // A notice is told from an error box by its flag. Tests use it for saves that fail part way,
    // which also make no beep.
    static void expect_notice(std::size_t index, const QString &text)
    {
        ASSERT_GT(boxes_shown().size(), index);
        EXPECT_EQ(boxes_shown()[index].text, text);
        EXPECT_TRUE(boxes_shown()[index].notice);
    }

    // Queues one choice and then triggers. If the command refuses the file it opens the dialog
    // again, finds the queue empty and ends as cancelled, which is why a refusal counts two
    // dialogs.
    static void append_through_window(const QString &file)
    {
        platform::file_dialogs::queue_choice(file);
        Form_Resultados->Aadiralarchivo1->trigger();
    }

    // The choice must be queued before the trigger, which returns once the whole command is over.
    static void save_as_through_window(const QString &file)
    {
        platform::file_dialogs::queue_choice(file);
        Form_Resultados->Guardarcomo1->trigger();
    }

    static QString label_text() { return Form_Resultados->Label_archivo->text(); }
};

TEST_F(ResultsCommands, ReadingAFileReplacesThePlayersAndTheirResults)
{
    // A4 is the ñ of the file's code page. The literal is split because a following "a" is a
    // hexadecimal digit and would be read as part of the escape.
    FileRecord begona{QByteArray("Bego\xA4"
                                 "a")};
    begona.year = 2001;
    begona.day = 7;
    begona.month = 11;
    // Ten different values, so that a counter read into the wrong column or the wrong table fails
    // the loop further down, which expects column + 1 and column + 6.
    begona.hits = {1, 2, 3, 4, 5};
    begona.misses = {6, 7, 8, 9, 10};
    put(path("clase1.kdv"),
        file_header() + file_record({"Ana"}) + file_record(begona) + file_record({"Carlos"}));
    // Points, a second current player and an open board are left over on purpose: the read has to
    // reset each of them.
    player_points[1].points = 40;
    game_state.current_player = 2;
    show_board(kind_two_columns);
    ASSERT_TRUE(Form_dadaza3->isVisible());

    read_through_menu(path("clase1.kdv"));

    EXPECT_FALSE(Form_dadaza3->isVisible()) << "the board on show is closed first";
    EXPECT_EQ(game_state.current_kind, kind_none);

    EXPECT_EQ(player_names(), QStringList({"Ana", "Begoña", "Carlos"}));
    EXPECT_STREQ(player_points[2].name, "Bego\xF1"
                                        "a");
    // player_points counts players from 1 and keeps the group in slot 0, while player_results
    // counts from 0. Begoña is therefore points slot 2 and results slot 1.
    EXPECT_STREQ(player_points[0].name, "Grupo sin nombre");
    // Runs from 0 to 3 to take in the group's slot as well as the three players.
    for (int player = 0; player <= 3; ++player) {
        EXPECT_EQ(player_points[player].points, 0) << player;
    }
    const ResultsRecord &read = player_results[1];
    EXPECT_EQ(read.year, 2001);
    EXPECT_EQ(read.day, 7);
    EXPECT_EQ(read.month, 11);
    for (int column = 0; column < results_columns; ++column) {
        EXPECT_EQ(read.hits[column], column + 1);
        EXPECT_EQ(read.misses[column], column + 6);
    }
    // The slot after the last player must be blank.
    EXPECT_EQ(player_results[3].name[0], '\0');
    EXPECT_EQ(game_state.player_count, 3);
    EXPECT_EQ(game_state.current_player, 1);
    EXPECT_EQ(Form_menu->Label_nombrejugador->text(), QStringLiteral("Ana"));
    EXPECT_TRUE(Form_menu->Color95Button_jugadoranterior->isEnabled());
    EXPECT_TRUE(Form_menu->Color95Button_jugadorsiguiente->isEnabled());

    EXPECT_EQ(label_text(), QStringLiteral("Del archivo : 'clase1.kdv'"));
    EXPECT_FALSE(Form_Resultados->Label_archivo->isHidden());
    EXPECT_EQ(names_listed(), QStringList({"Ana", "Begoña", "Carlos"}));
    EXPECT_EQ(Form_Resultados->ComboBox_nombres->currentIndex(), 0);
    EXPECT_EQ(game_state.results_saved, 1);
    EXPECT_EQ(game_state.results_file_valid, 1);
    EXPECT_EQ(last_results_path, path("clase1.kdv"));

    ASSERT_EQ(dialogs_shown().size(), 1u);
    EXPECT_EQ(dialogs_shown()[0].kind, platform::FileDialogKind::open);
    EXPECT_EQ(dialogs_shown()[0].file_name, path("*.kdv"));
    EXPECT_EQ(dialogs_shown()[0].owner, Form_menu);
    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_EQ(QDir::currentPath(), start_directory);
}

TEST_F(ResultsCommands, AFileWithoutPlayersLeavesOneNamelessPlayer)
{
    // A header alone is a valid file of 72 bytes. The game still needs a current player, so the
    // read makes one.
    put(path("vacio.kdv"), file_header());
    read_through_menu(path("vacio.kdv"));
    EXPECT_EQ(game_state.player_count, 1);
    EXPECT_EQ(game_state.current_player, 1);
    EXPECT_STREQ(player_results[0].name, "Sin nombre");
    EXPECT_STREQ(player_points[1].name, "Sin nombre");
    for (int column = 0; column < results_columns; ++column) {
        EXPECT_EQ(player_results[0].hits[column], 0);
        EXPECT_EQ(player_results[0].misses[column], 0);
    }
    // With a single player there is nobody to move to, so both buttons go off.
    EXPECT_FALSE(Form_menu->Color95Button_jugadoranterior->isEnabled());
    EXPECT_FALSE(Form_menu->Color95Button_jugadorsiguiente->isEnabled());
    EXPECT_EQ(label_text(), QStringLiteral("Del archivo : 'vacio.kdv'"));

    // The file just read can be saved into, and the nameless player is written like any other:
    // header plus one record, 144 bytes.
    Form_Resultados->Guardar1->trigger();
    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_EQ(contents(path("vacio.kdv")), current_players_file());
    EXPECT_EQ(contents(path("vacio.kdv")).size(), 2 * 72);
}

TEST_F(ResultsCommands, AFileOfSixtyPlayersGivesFiftyPlayersAndListsSixtyNames)
{
    put(path("grande.kdv"), players_file(60));
    read_through_menu(path("grande.kdv"));
    // The players are cut at fifty, but the list is filled with the names found in the file, so
    // the two counts disagree until the window is shown again.
    EXPECT_EQ(game_state.player_count, 50);
    EXPECT_STREQ(player_results[49].name, "Jugador 50");
    EXPECT_STREQ(player_points[50].name, "Jugador 50");
    ASSERT_EQ(names_listed().size(), 60);
    EXPECT_EQ(names_listed().last(), QStringLiteral("Jugador 60"));

    // The window's next showing lists the fifty players.
    const test_support::ModalAnswers answers([](platform::Form &) {
        EXPECT_EQ(names_listed().size(), 50);
        // The window is modal, so the trigger below returns once this click has closed it.
        Form_Resultados->Color95Button_cerrar->click();
    });
    Form_menu->Controlderesultados1->trigger();
}

TEST_F(ResultsCommands, SavingIntoAFileThatHeldMoreThanFiftyPlayersIsRefused)
{
    const QByteArray sixty = players_file(60);
    put(path("grande.kdv"), sixty);
    // The game now holds fifty of the sixty players. Writing them back would lose the last ten,
    // hence the refusal.
    read_through_menu(path("grande.kdv"));
    Form_Resultados->Guardar1->trigger();
    // Its own reason, not the box that says no file was read.
    expect_error_box(0, longer_file_text);
    EXPECT_EQ(platform::message_boxes::beeps(), 1);
    EXPECT_EQ(contents(path("grande.kdv")), sixty) << "no player of the file was dropped";

    // Saved as a file of its own, the fifty can be saved again.
    save_as_through_window(path("cincuenta.kdv"));
    // The save as made the new file the last one, and that file holds no more than the game does,
    // so the refusal no longer applies. The count of boxes stays at the one from before.
    Form_Resultados->Guardar1->trigger();
    EXPECT_EQ(boxes_shown().size(), 1u);
    // One header and fifty players: 51 records of 72 bytes.
    EXPECT_EQ(contents(path("cincuenta.kdv")).size(), 51 * 72);
}

TEST_F(ResultsCommands, GuardarRefusesOnlyAFileOfMoreThanFiftyPlayers)
{
    struct Case {
        int players_in_file;
        bool saved;
    };
    // The two sides of the limit: fifty players fit in the game and lose nothing on the way back,
    // fifty-one would lose one.
    for (const Case c : {Case{50, true}, Case{51, false}}) {
        // Without this the box index 0 below could belong to the case before.
        platform::message_boxes::clear();
        const QByteArray file = players_file(c.players_in_file);
        put(path("clase.kdv"), file);
        read_through_menu(path("clase.kdv"));
        Form_Resultados->Guardar1->trigger();
        if (c.saved) {
            EXPECT_TRUE(boxes_shown().empty()) << c.players_in_file;
        } else {
            expect_error_box(0, longer_file_text);
            EXPECT_EQ(contents(path("clase.kdv")), file) << c.players_in_file;
        }
    }
}

TEST_F(ResultsCommands, APartialLastRecordIsIgnored)
{
    // Keeps 246 bytes: the header, two whole players and 30 bytes of the third. Those 30 bytes
    // would already hold a full name and year, yet the player must not appear.
    put(path("cortado.kdv"), players_file(3).left(3 * 72 + 30));
    read_through_menu(path("cortado.kdv"));
    EXPECT_EQ(player_names(), QStringList({"Jugador 1", "Jugador 2"}));
    EXPECT_TRUE(boxes_shown().empty());
}

TEST_F(ResultsCommands, AFileThatIsNoResultsFileIsRefusedAndTheDialogOpensAgain)
{
    // Two ways to fail the header check: a file too short to have a header, and one made of whole
    // records whose first is not the header.
    put(path("vacio.kdv"), QByteArray());
    put(path("otra.kdv"), file_record({"vosk kelvorant res"}) + file_record({"Intruso"}));
    platform::file_dialogs::queue_choice(path("vacio.kdv"));
    platform::file_dialogs::queue_choice(path("otra.kdv"));
    Form_menu->Leerjugadoresdearchivo1->trigger();

    ASSERT_EQ(boxes_shown().size(), 2u);
    expect_error_box(0, not_results_text);
    expect_error_box(1, not_results_text);
    EXPECT_EQ(platform::message_boxes::beeps(), 2);
    // Two choices were queued, so the third dialog finds none and counts as cancelled. That ends
    // the loop of refusals.
    ASSERT_EQ(dialogs_shown().size(), 3u) << "open again after each refusal, then cancelled";
    EXPECT_EQ(dialogs_shown()[1].file_name, path("vacio.kdv")) << "with the name last chosen";
    EXPECT_EQ(dialogs_shown()[2].file_name, path("otra.kdv"));

    // The refusal comes before anything in memory is replaced, so the players and counters from
    // SetUp are intact. The file state is not: no file is left to save into.
    EXPECT_EQ(player_names(), QStringList({"Ana", "Luis"}));
    EXPECT_EQ(player_results[0].hits[col_borrow], 6);
    EXPECT_EQ(game_state.results_file_valid, 0);
    EXPECT_TRUE(last_results_path.isEmpty());
}

TEST_F(ResultsCommands, AMissingFileIsReportedAsUnreadable)
{
    // The open dialog can return a name that does not exist. The read reports it with a different
    // text from a file of the wrong kind and offers the dialog again.
    platform::file_dialogs::queue_choice(path("no_existe.kdv"));
    Form_menu->Leerjugadoresdearchivo1->trigger();
    ASSERT_EQ(boxes_shown().size(), 1u);
    expect_error_box(0, unreadable_text);
    EXPECT_EQ(dialogs_shown().size(), 2u);
}

TEST_F(ResultsCommands, UnsavedResultsAreAskedAboutBeforeReading)
{
    put(path("a.kdv"), players_file(4));
    // Marks the results as unsaved, which is what makes the command ask before it shows the
    // dialog.
    game_state.results_saved = 0;
    answer_boxes({MessageAnswer::yes});
    read_through_menu(path("a.kdv"));
    ASSERT_EQ(boxes_shown().size(), 1u);
    const auto &question = boxes_shown()[0];
    EXPECT_EQ(question.text,
              QStringLiteral("¡¡ Atención !!\n\nEsta opción borra los valores de resultados "
                             "actuales, que no han sido guardados en disco.\n\n¿Desea volver "
                             "para guardarlos antes de abrir otro?"));
    EXPECT_EQ(question.caption, QStringLiteral("Dadaza"));
    EXPECT_EQ(question.icon, MessageIcon::question);
    EXPECT_EQ(question.buttons, platform::MessageButtons::yes_no);
    EXPECT_TRUE(dialogs_shown().empty()) << "Yes goes back to the game";
    EXPECT_EQ(game_state.player_count, 2);

    answer_boxes({MessageAnswer::no});
    // Yes ended the first command before its dialog, so the choice queued by read_through_menu is
    // still waiting. This trigger takes it, and the four players come from that file.
    Form_menu->Leerjugadoresdearchivo1->trigger();
    EXPECT_EQ(game_state.player_count, 4);
    EXPECT_EQ(game_state.results_saved, 1);
}

TEST_F(ResultsCommands, TheLetterEnyeIsWrittenAsTheOemByteAndReadBack)
{
    set_players({"Begoña Muñoz"});
    save_as_through_window(path("enye.kdv"));
    const QByteArray file = contents(path("enye.kdv"));
    ASSERT_EQ(file.size(), 2 * 72);
    // The first player starts after the 72-byte header. Thirteen bytes cover the twelve letters
    // and the closing zero; the explicit length keeps that zero in the comparison.
    EXPECT_EQ(file.mid(72, 13), QByteArray("Bego\xA4"
                                           "a Mu\xA4oz\0",
                                           13));
    // Saving converts a copy: the record in memory must still have F1, or the name on screen would
    // change after a save.
    EXPECT_STREQ(player_results[0].name, "Bego\xF1"
                                         "a Mu\xF1oz")
        << "memory keeps its code page";

    // Puts another player in memory first, so the name checked below can come from nowhere but the
    // file.
    set_players({"Otro"});
    read_through_menu(path("enye.kdv"));
    EXPECT_EQ(player_names(), QStringList({"Begoña Muñoz"}));
    EXPECT_EQ(Form_menu->Label_nombrejugador->text(), QStringLiteral("Begoña Muñoz"));
}

TEST_F(ResultsCommands, ALongNameIsWholeInTheResultsAndCutInThePoints)
{
    // Twenty-five characters and a closing zero fill the 26-byte name of a record exactly. The
    // points table has a shorter name and keeps the first 19.
    const QByteArray name("Maria Josefa de la Cruz Z"); // 25 characters
    ASSERT_EQ(name.size(), 25);
    put(path("largo.kdv"), file_header() + file_record({name}));
    read_through_menu(path("largo.kdv"));
    EXPECT_EQ(QByteArray(player_results[0].name), name);
    EXPECT_EQ(QByteArray(player_points[1].name), name.left(19));
}

TEST_F(ResultsCommands, AFileWrittenByTheProgramReadsBackByteForByte)
{
    // Together with the two counters from SetUp this puts hits and misses in both players before
    // the round trip.
    player_results[0].hits[col_sums] = 9;
    player_results[1].misses[col_sums_carry] = 3;
    save_as_through_window(path("uno.kdv"));
    const QByteArray written = contents(path("uno.kdv"));
    EXPECT_EQ(written, current_players_file());
    read_through_menu(path("uno.kdv"));
    // Writes to a second name, so that the comparison cannot succeed just because the first file
    // was left untouched.
    save_as_through_window(path("dos.kdv"));
    EXPECT_EQ(contents(path("dos.kdv")), written);
}

TEST_F(ResultsCommands, FortyFivePlayersTakeFiveMoreButNotSix)
{
    const QByteArray forty_five = players_file(45);
    put(path("grupo.kdv"), forty_five);
    // 45 + 5 makes exactly the fifty allowed; the six players further down would make 51.
    set_players({"A", "B", "C", "D", "E"});
    append_through_window(path("grupo.kdv"));
    EXPECT_TRUE(boxes_shown().empty());
    const QByteArray fifty = contents(path("grupo.kdv"));
    ASSERT_EQ(fifty.size(), 51 * 72);
    // The old part, its header included, is kept as it was, and the new players follow without a
    // second header.
    EXPECT_EQ(fifty.left(forty_five.size()), forty_five);
    // The header is record 0 and the old players are 1 to 45, so the first new one starts at 46 *
    // 72 = 3312.
    EXPECT_EQ(fifty.mid(46 * 72, 72), record_bytes_of(player_results[0]));
    EXPECT_EQ(label_text(), QStringLiteral("Jugadores del archivo: 'grupo.kdv'"));
    EXPECT_FALSE(Form_Resultados->Label_archivo->isHidden());
    EXPECT_EQ(game_state.results_saved, 1);
    EXPECT_EQ(game_state.results_file_valid, 1);
    EXPECT_TRUE(last_results_path.isEmpty()) << "an append leaves the last file as it was";

    put(path("grupo2.kdv"), forty_five);
    set_players({"A", "B", "C", "D", "E", "F"});
    game_state.results_saved = 0;
    append_through_window(path("grupo2.kdv"));
    ASSERT_EQ(boxes_shown().size(), 1u);
    expect_error_box(0, too_long_text);
    EXPECT_EQ(contents(path("grupo2.kdv")), forty_five);
    // Counts over the whole test: one dialog for the append that worked, two for the one refused.
    EXPECT_EQ(dialogs_shown().size(), 3u) << "the save dialog opens again";
    EXPECT_EQ(game_state.results_saved, 0);
}

TEST_F(ResultsCommands, AppendingToANewNameCreatesTheFileHeaderFirst)
{
    // The file does not exist yet, so the append has to supply the header itself; the result is
    // the same as that of a save as.
    append_through_window(path("nuevo.kdv"));
    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_EQ(contents(path("nuevo.kdv")), current_players_file());
    ASSERT_EQ(dialogs_shown().size(), 1u);
    EXPECT_EQ(dialogs_shown()[0].kind, platform::FileDialogKind::save);
    EXPECT_EQ(dialogs_shown()[0].title, QStringLiteral("Guardar archivo de Resultados"));
    EXPECT_EQ(dialogs_shown()[0].file_name, path("*.kdv"));
    EXPECT_EQ(dialogs_shown()[0].owner, Form_Resultados);
}

TEST_F(ResultsCommands, AnAppendStampsTheWindowsDateEvenWhenCancelled)
{
    TForm_Resultados &w = *Form_Resultados;
    game_state.results_saved = 0;
    // An empty day and a year that is not a number do not stop the stamping: here they give 15 and
    // 1999. The month comes from the list, whose index 2 is month 3.
    w.Edit_dia->setText(QString());
    w.ComboBox_meses->setCurrentIndex(2);
    w.Edit_agno->setText(QStringLiteral("20x2"));
    // The cancel comes after the stamping, so the players change although no file is written.
    platform::file_dialogs::queue_cancel();
    w.Aadiralarchivo1->trigger();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(player_results[i].day, 15);
        EXPECT_EQ(player_results[i].month, 3);
        EXPECT_EQ(player_results[i].year, 1999);
    }
    EXPECT_EQ(player_results[2].year, 0) << "only the players are stamped";
    EXPECT_EQ(game_state.results_saved, 0);

    w.Edit_dia->setText(QStringLiteral("05"));
    w.ComboBox_meses->setCurrentIndex(-1);
    w.Edit_agno->setText(QStringLiteral("2024"));
    append_through_window(path("fecha.kdv"));
    const QByteArray file = contents(path("fecha.kdv"));
    ASSERT_EQ(file.size(), 3 * 72);
    // Within a record the name takes bytes 0 to 25, the year 26 to 29, the day 30 and the month
    // 31. The extra 72 skips the header.
    EXPECT_EQ(file[72 + 30], 5);
    EXPECT_EQ(file[72 + 31], 0) << "no month selected stamps month 0";
    // 2024 is 0x07E8, stored low byte first in four bytes. The length is given because the literal
    // contains zeros.
    EXPECT_EQ(file.mid(72 + 26, 4), QByteArray("\xE8\x07\0\0", 4));
}

TEST_F(ResultsCommands, SaveAsReplacesAnExistingFileWithoutAQuestion)
{
    // The old file is longer than the new one, with ten players against two, so any rest of it
    // left behind would show in the comparison.
    put(path("clase.kdv"), players_file(10));
    game_state.results_saved = 0;
    save_as_through_window(path("clase.kdv"));
    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_EQ(contents(path("clase.kdv")), current_players_file());
    EXPECT_EQ(label_text(), QStringLiteral("Jugadores del archivo: 'clase.kdv'"));
    EXPECT_EQ(last_results_path, path("clase.kdv"));
    EXPECT_EQ(game_state.results_saved, 1);
    EXPECT_EQ(game_state.results_file_valid, 1);

    // A name typed without an extension is used as it is, and the label shows it in the same form.
    save_as_through_window(path("clase"));
    EXPECT_EQ(contents(path("clase")), current_players_file());
    EXPECT_FALSE(QFile::exists(path("clase.kdv.kdv")));
    EXPECT_EQ(label_text(), QStringLiteral("Jugadores del archivo: 'clase'"));
    EXPECT_EQ(QDir::currentPath(), start_directory);
}

TEST_F(ResultsCommands, AfterReadingAAndAppendingToBGuardarWritesA)
{
    put(path("a.kdv"), players_file(3));
    read_through_menu(path("a.kdv"));
    // Changes a counter after the read, so that the later save has something new to write into the
    // first file.
    player_results[0].hits[col_mental] = 77;
    append_through_window(path("b.kdv"));
    EXPECT_EQ(label_text(), QStringLiteral("Jugadores del archivo: 'b.kdv'"));
    const QByteArray b = contents(path("b.kdv"));
    // An append does not move the last path. The save therefore goes to the file that was read,
    // while the label goes on naming the file appended to.
    Form_Resultados->Guardar1->trigger();
    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_EQ(contents(path("a.kdv")), current_players_file());
    EXPECT_EQ(contents(path("b.kdv")), b);
    EXPECT_EQ(label_text(), QStringLiteral("Jugadores del archivo: 'b.kdv'"));
}

TEST_F(ResultsCommands, GuardarIsRefusedAfterACancelledReadAndAfterANewGame)
{
    put(path("a.kdv"), players_file(3));
    read_through_menu(path("a.kdv"));
    // Cancelling does not restore the earlier file: it empties the last path and clears the valid
    // flag, though the players stay in the game.
    platform::file_dialogs::queue_cancel();
    Form_menu->Leerjugadoresdearchivo1->trigger();
    EXPECT_EQ(game_state.player_count, 3) << "the players stay";
    Form_Resultados->Guardar1->trigger();
    expect_error_box(0, not_available_text);

    read_through_menu(path("a.kdv"));
    // Reaches the same refusal by another way: a new game clears the valid flag but leaves the
    // last path alone, so the path by itself does not permit a save.
    reset_results();
    Form_Resultados->Guardar1->trigger();
    ASSERT_EQ(boxes_shown().size(), 2u);
    expect_error_box(1, not_available_text);
    EXPECT_EQ(platform::message_boxes::beeps(), 2);
    EXPECT_EQ(contents(path("a.kdv")), players_file(3));
}

// What the results files leave in the game state after each event.
TEST_F(ResultsCommands, TheFileStateFollowsEveryEvent)
{
    // What the file label must show after the event; the last three name the file that the event
    // used.
    enum class Label { unchanged, emptied, read_b, players_c, players_d };
    // Marks a flag that the event must leave alone. It is outside 0 and 1, the values the flags
    // take here.
    constexpr int same = -1;
    // One event and its effect on the file state. The expected values are relative to a common
    // start, set up again before each row, so the order of the rows does not matter.
    struct Row {
        const char *event;
        bool unsaved_before;
        std::function<void(ResultsTest &)> run;
        int saved;
        int valid;
        std::optional<const char *> last_path; // nothing: unchanged; "": emptied
        Label label;
    };
    // Events that read a file start with unsaved results, so the question about losing them comes
    // first and needs an answer.
    auto answer_no = [] { platform::message_boxes::queue_answer(MessageAnswer::no); };
    const Row rows[] = {
        {"a file read by the main-menu command", true,
         [&](ResultsTest &) {
             answer_no();
             read_through_menu(path("b.kdv"));
         },
         1, 1, "b.kdv", Label::read_b},
        {"the read cancelled in the open dialog", true,
         [&](ResultsTest &) {
             answer_no();
             platform::file_dialogs::queue_cancel();
             Form_menu->Leerjugadoresdearchivo1->trigger();
         },
         same, 0, "", Label::unchanged},
        {"a failure while the records are read", true,
         [&](ResultsTest &) {
             answer_no();
             // The 72-byte header gets through and the failure falls 28 bytes into the first
             // player, after the file has been accepted as a results file.
             platform::file_faults::fail_reads_from(100);
             read_through_menu(path("b.kdv"));
         },
         same, 0, "", Label::unchanged},
        {"an append succeeded", true, [&](ResultsTest &) { append_through_window(path("c.kdv")); },
         1, 1, std::nullopt, Label::players_c},
        {"a save as succeeded", true, [&](ResultsTest &) { save_as_through_window(path("d.kdv")); },
         1, 1, "d.kdv", Label::players_d},
        {"a save into the last file succeeded", true,
         [](ResultsTest &) { Form_Resultados->Guardar1->trigger(); }, 1, 1, std::nullopt,
         Label::unchanged},
        {"an append refused", true,
         [&](ResultsTest &) { append_through_window(path("lleno.kdv")); }, same, same, std::nullopt,
         Label::unchanged},
        {"a save as failed", true,
         [&](ResultsTest &) {
             // Ten bytes is still inside the header, so no complete record reaches the disk.
             platform::file_faults::fail_writes_from(10);
             save_as_through_window(path("d.kdv"));
         },
         same, same, std::nullopt, Label::unchanged},
        {"a save into the last file failed", true,
         [](ResultsTest &) {
             platform::file_faults::fail_writes_from(10);
             Form_Resultados->Guardar1->trigger();
         },
         same, same, std::nullopt, Label::unchanged},
        {"a save as cancelled", true,
         [](ResultsTest &) {
             platform::file_dialogs::queue_cancel();
             Form_Resultados->Guardarcomo1->trigger();
         },
         same, same, std::nullopt, Label::unchanged},
        {"a new game", true, [](ResultsTest &) { reset_results(); }, 1, 0, std::nullopt,
         Label::emptied},
        {"a hit", false,
         [](ResultsTest &) {
             // The kind of exercise tells record_hit which counter to raise. It is set back to
             // none so that the next row starts without one.
             game_state.current_kind = kind_mental;
             record_hit();
             game_state.current_kind = kind_none;
         },
         0, same, std::nullopt, Label::unchanged},
        {"a miss", false, [](ResultsTest &) { record_miss(); }, 0, same, std::nullopt,
         Label::unchanged},
        {"zeroing a player's counters", false,
         [](ResultsTest &) {
             // The button acts on the player chosen in the list, so one has to be selected first.
             Form_Resultados->ComboBox_nombres->setCurrentIndex(0);
             Form_Resultados->Color95Button_acero->click();
         },
         0, same, std::nullopt, Label::unchanged},
    };
    put(path("a.kdv"), players_file(2));
    put(path("b.kdv"), players_file(4));
    // Forty-nine and the two players in the game make 51, one too many, which is how the append is
    // refused.
    put(path("lleno.kdv"), players_file(49));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.event);
        // Without this a file left by an earlier row would receive the append or be replaced, and
        // the row would depend on those before it.
        QFile::remove(path("c.kdv"));
        QFile::remove(path("d.kdv"));
        platform::file_faults::clear();
        set_players({"Ana", "Luis"});
        // Keeps the read below from asking about unsaved results; no answer is queued for it.
        game_state.results_saved = 1;
        // Gives each row the same start: a valid file, a.kdv as the last path and a label that
        // names it.
        read_through_menu(path("a.kdv"));
        ASSERT_EQ(last_results_path, path("a.kdv"));
        platform::file_dialogs::clear();
        // Set after the read, because a successful read marks the results as saved. The values
        // before the event are taken only after this line for the same reason.
        game_state.results_saved = row.unsaved_before ? 0 : 1;
        const int saved_before = game_state.results_saved;
        const int valid_before = game_state.results_file_valid;
        const QString last_before = last_results_path;
        const QString label_before = label_text();
        const bool label_shown_before = !Form_Resultados->Label_archivo->isHidden();
        platform::message_boxes::clear();

        row.run(*this);
        // Turned off before the checks, so that the fault ends with the event it was meant for.
        platform::file_faults::clear();

        EXPECT_EQ(game_state.results_saved, row.saved == same ? saved_before : row.saved);
        EXPECT_EQ(game_state.results_file_valid, row.valid == same ? valid_before : row.valid);
        // Three cases: nothing in the optional keeps the path from before, an empty text means an
        // emptied path, and anything else is a name in the test's folder. The first star opens the
        // optional and the second looks at the first character.
        const QString last_expected = !row.last_path ? last_before
                                      : **row.last_path == '\0'
                                          ? QString()
                                          : path(QString::fromUtf8(*row.last_path));
        EXPECT_EQ(last_results_path, last_expected);
        switch (row.label) {
        case Label::unchanged:
            EXPECT_EQ(label_text(), label_before);
            EXPECT_EQ(!Form_Resultados->Label_archivo->isHidden(), label_shown_before);
            break;
        case Label::emptied:
            EXPECT_EQ(label_text(), QString());
            break;
        case Label::read_b:
            EXPECT_EQ(label_text(), QStringLiteral("Del archivo : 'b.kdv'"));
            break;
        case Label::players_c:
            EXPECT_EQ(label_text(), QStringLiteral("Jugadores del archivo: 'c.kdv'"));
            break;
        case Label::players_d:
            EXPECT_EQ(label_text(), QStringLiteral("Jugadores del archivo: 'd.kdv'"));
            break;
        }
        // A label that names a file must also be visible; its text alone would not show that.
        if (row.label != Label::unchanged && row.label != Label::emptied) {
            EXPECT_FALSE(Form_Resultados->Label_archivo->isHidden());
        }
    }
}

// A read that fails part way, as a failing disk does, leaves the game whole.
TEST_F(ResultsCommands, AReadFailingPartWayKeepsTheGameAsItWas)
{
    put(path("a.kdv"), players_file(1));
    // Leaves a valid file and a last path behind, so that their clearing by the failed read can be
    // seen.
    read_through_menu(path("a.kdv"));
    set_players({"Ana", "Luis"});
    player_results[1].hits[col_borrow] = 12;
    player_points[2].points = 25;
    game_state.current_player = 2;
    game_state.results_saved = 0;
    const QString label_before = label_text();
    put(path("b.kdv"), players_file(10));
    platform::message_boxes::clear();

    // One answer is enough: the question is asked once, and the dialog offered again after the
    // failure does not repeat it.
    answer_boxes({MessageAnswer::no});
    platform::file_faults::fail_reads_from(100);
    read_through_menu(path("b.kdv"));

    // The question is box 0 and the read error box 1.
    ASSERT_EQ(boxes_shown().size(), 2u);
    expect_error_box(1, unreadable_text);
    // One dialog belongs to the first read, two to the failing one.
    EXPECT_EQ(dialogs_shown().size(), 3u) << "offered again, then cancelled";
    EXPECT_EQ(player_names(), QStringList({"Ana", "Luis"}));
    EXPECT_EQ(player_results[1].hits[col_borrow], 12);
    EXPECT_EQ(player_points[2].points, 25);
    EXPECT_EQ(game_state.current_player, 2);
    EXPECT_EQ(game_state.results_saved, 0) << "the results held are still unsaved";
    // The players survive but the link to a file does not, so a plain save cannot write these
    // players into the file read before.
    EXPECT_EQ(game_state.results_file_valid, 0);
    EXPECT_TRUE(last_results_path.isEmpty());
    EXPECT_EQ(label_text(), label_before);

    // The game goes on with its players.
    game_state.current_kind = kind_two_columns_borrow;
    record_hit();
    // The counter goes from 12 to 13 and the points from 25 to 27, which shows that the second
    // player is still the current one in both tables.
    EXPECT_EQ(player_results[1].hits[col_borrow], 13);
    EXPECT_EQ(player_points[2].points, 27);
}

TEST_F(ResultsCommands, DamagedRecordsReadSafely)
{
    // A name that fills its 26 bytes without a closing zero, day 40 and month 14. The name is cut
    // to 25 letters so that it ends, and the impossible day and month become 0.
    FileRecord damaged{QByteArray(26, 'z'), 2002, 40, 14};
    // Counters outside 0 to 32700 are brought to the nearer end: 40000 becomes 32700 and -7
    // becomes 0, while 32700 itself is kept.
    damaged.hits = {0, 0, 0, 40000, 32700};
    damaged.misses = {-7, 0, 0, 0, 0};
    put(path("roto.kdv"), file_header() + file_record(damaged));
    read_through_menu(path("roto.kdv"));
    const ResultsRecord &read = player_results[0];
    EXPECT_EQ(QByteArray(read.name), QByteArray(25, 'z'));
    EXPECT_EQ(read.day, 0);
    EXPECT_EQ(read.month, 0);
    EXPECT_EQ(read.hits[col_borrow], 32700);
    EXPECT_EQ(read.misses[col_sums], 0);
    // The sum of the two full counters, 2 * 32700. The total is not limited as each counter is.
    EXPECT_EQ(Form_menu->Label_pacertadas->text(), QStringLiteral("65400"));
    game_state.current_kind = kind_mental;
    // A counter already at the limit stays there when another hit is recorded.
    record_hit();
    EXPECT_EQ(player_results[0].hits[col_mental], 32700);
}

// A save that fails part way must not cost the file it replaces.
TEST_F(ResultsCommands, ASaveFailingPartWayLeavesTheOldFileByteForByte)
{
    const QByteArray old_file = players_file(7);
    put(path("a.kdv"), old_file);
    read_through_menu(path("a.kdv"));
    game_state.results_saved = 0;
    platform::message_boxes::clear();

    // The old file has 576 bytes, so the failure falls well inside the new one. The fault stays on
    // for the save as further down.
    platform::file_faults::fail_writes_from(100);
    Form_Resultados->Guardar1->trigger();
    ASSERT_EQ(boxes_shown().size(), 1u);
    expect_notice(0, save_problem_text);
    EXPECT_EQ(platform::message_boxes::beeps(), 0);
    EXPECT_EQ(contents(path("a.kdv")), old_file);
    // The results must stay marked as unsaved, or the next read would discard them without asking.
    EXPECT_EQ(game_state.results_saved, 0);

    save_as_through_window(path("a.kdv"));
    ASSERT_EQ(boxes_shown().size(), 2u);
    expect_notice(1, save_problem_text);
    EXPECT_EQ(contents(path("a.kdv")), old_file);
    // Hidden files are listed too, so that a temporary file left by either failed save would be
    // found.
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.kdv"})
        << "nothing is left beside it";
    EXPECT_EQ(game_state.results_saved, 0);
    // One for the read, one for the save as and one when it is offered again. The plain save opens
    // none.
    EXPECT_EQ(dialogs_shown().size(), 3u) << "the save dialog opens again";
}

TEST_F(ResultsCommands, AFileThatCannotBeCreatedIsReportedAndOfferedAgain)
{
    // A plain file stands where the path needs a folder, so nothing can be created under it.
    put(path("plano"), QByteArray("x"));
    save_as_through_window(path("plano/a.kdv"));
    ASSERT_EQ(boxes_shown().size(), 1u);
    expect_error_box(0, write_problem_text);
    EXPECT_EQ(platform::message_boxes::beeps(), 1);
    EXPECT_EQ(dialogs_shown().size(), 2u);

    append_through_window(path("plano/b.kdv"));
    ASSERT_EQ(boxes_shown().size(), 2u);
    // The same obstacle gives another text for an append than for a save as. The boxes are not
    // cleared in between, hence index 1.
    expect_error_box(1, not_created_text);
    EXPECT_EQ(game_state.results_file_valid, 0);
}

// An append never damages the file it appends to.
TEST_F(ResultsCommands, AnAppendRefusesAFileItCannotReadOrThatIsBroken)
{
    ASSERT_TRUE(QDir(path("")).mkdir("carpeta.kdv"));
    // Three whole records and 20 bytes more. Reading ignores such a tail, but an append after it
    // would start in the middle of a record and shift the new players.
    const QByteArray broken = players_file(3).left(3 * 72 + 20);
    put(path("roto.kdv"), broken);
    const QByteArray sound = players_file(3);
    put(path("sano.kdv"), sound);
    game_state.results_saved = 0;

    // One obstacle to an append; the fault is a function so that it is switched on just before its
    // own case runs.
    struct Case {
        const char *name;
        QString file;
        std::function<void()> fault;
    };
    const Case cases[] = {
        {"a folder in its place", path("carpeta.kdv"), [] {}},
        {"a length that is not whole records", path("roto.kdv"), [] {}},
        {"a read failing", path("sano.kdv"), [] { platform::file_faults::fail_reads_from(50); }},
        {"a write failing part way", path("sano.kdv"),
         [] { platform::file_faults::fail_writes_from(4 * 72 + 10); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::message_boxes::clear();
        // Set right before the append and cleared right after it, so the next case meets just its
        // own fault.
        c.fault();
        append_through_window(c.file);
        platform::file_faults::clear();
        ASSERT_EQ(boxes_shown().size(), 1u);
        expect_notice(0, save_problem_text);
        EXPECT_EQ(game_state.results_saved, 0);
        // Still 0, since no file was read or saved in this test; a failed append must not make one
        // valid.
        EXPECT_EQ(game_state.results_file_valid, 0);
    }
    EXPECT_TRUE(QFileInfo(path("carpeta.kdv")).isDir()) << "not made again";
    EXPECT_EQ(contents(path("roto.kdv")), broken);
    // Two cases went through this file. The write one fails at byte 298, ten bytes past its 288,
    // when the old records had already been passed on.
    EXPECT_EQ(contents(path("sano.kdv")), sound);
}

TEST_F(ResultsCommands, AFileIsFoundAndSavedThroughAVeryLongPath)
{
    QString deep = path("");
    // Each folder name is short; what grows is the whole path. Twelve of them add 290 characters,
    // and the file name another 37.
    for (int i = 0; i < 12; ++i) {
        deep += QStringLiteral("carpeta_de_resultados_%1/").arg(i);
    }
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString file = deep + QStringLiteral("resultados de la clase de tercero.kdv");
    ASSERT_GT(file.size(), 300);
    save_as_through_window(file);
    EXPECT_EQ(last_results_path, file);
    EXPECT_EQ(label_text(),
              QStringLiteral("Jugadores del archivo: 'resultados de la clase de tercero.kdv'"));
    // Replaces the players so that the names checked after the read must have come from the long
    // path.
    set_players({"Otro"});
    read_through_menu(file);
    EXPECT_EQ(player_names(), QStringList({"Ana", "Luis"}));
    EXPECT_EQ(label_text(),
              QStringLiteral("Del archivo : 'resultados de la clase de tercero.kdv'"));
    // Completes the round: the path kept from the read also works for a save that opens no dialog.
    Form_Resultados->Guardar1->trigger();
    EXPECT_TRUE(boxes_shown().empty());
}

} // namespace
