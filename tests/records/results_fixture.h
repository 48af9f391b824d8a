/*
 * Supplies the results tests with hand-built files, a window fixture and the exact texts of the
 * message boxes. The builders write each field at a fixed offset without calling the program's own
 * writer, so an error there cannot cancel itself out in a test. The fixture gives each test its
 * own folder tree, scripts the dialogs and resets the program's global results state, which would
 * otherwise carry over from one test to the next. Tests put a file in place, trigger a menu
 * command and then compare the bytes and box texts left behind.
 */
#pragma once

#include "platform/code_page.h"
#include "platform/file_dialog.h"
#include "platform/print_dialog.h"
#include "platform/whole_file.h"
#include "records/Resultados.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/support/game_test.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <initializer_list>
#include <vector>

namespace results_test {

// One record as another program following the byte layout would write it.
struct FileRecord {
    // Bytes already in the file's code page, copied with no conversion. At 26 bytes or more the
    // field is full and has no NUL, which the tests of damaged names rely on.
    QByteArray oem_name;
    std::int32_t year = 2003;
    // Day and month end up in one byte each, so values such as 32 or 255 can be written to test
    // the reader.
    int day = 9;
    int month = 4;
    std::array<std::int32_t, 5> hits{};
    std::array<std::int32_t, 5> misses{};
};

// Writes the lowest byte first, whatever the machine's own order: 300 becomes 2C 01 00 00. The
// cast to unsigned gives negative values a defined pattern to shift, so -3 becomes FD FF FF FF.
// The four bytes must already exist in the array.
inline void put_int32(QByteArray &bytes, int at, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
}

// Layout: name at 0..25, year at 26..29, day at 30, month at 31, five hits at 32..51 and five
// misses at 52..71. The numbers are spelled out here on purpose apart from the program's
// constants: a changed layout must fail the tests, not be followed by them.
inline QByteArray file_record(const FileRecord &record)
{
    QByteArray bytes(72, '\0');
    for (int i = 0; i < record.oem_name.size() && i < 26; ++i) {
        bytes[i] = record.oem_name[i];
    }
    put_int32(bytes, 26, record.year);
    bytes[30] = static_cast<char>(record.day);
    bytes[31] = static_cast<char>(record.month);
    for (int column = 0; column < 5; ++column) {
        put_int32(bytes, 32 + 4 * column, record.hits[column]);
        put_int32(bytes, 52 + 4 * column, record.misses[column]);
    }
    return bytes;
}

// A header is an ordinary record with the signature as its name. It keeps the default date and
// zero counters, so its bytes are the same on any day.
inline QByteArray file_header()
{
    return file_record({QByteArray("VOSK KELVORANT RES")});
}

// A results file of numbered players "Jugador 1", "Jugador 2", ...
inline QByteArray players_file(int players)
{
    // The size is 72 * (players + 1), and 0 players give the header alone. Counters depend on n,
    // so records can be told apart: player 3 has hits 0, 0, 3, 6, 3 and misses 0, 0, 1, 3, 0.
    QByteArray bytes = file_header();
    for (int n = 1; n <= players; ++n) {
        FileRecord record{"Jugador " + QByteArray::number(n)};
        record.hits = {0, 0, n, 2 * n, 3};
        record.misses = {0, 0, 1, n, 0};
        bytes += file_record(record);
    }
    return bytes;
}

// The window tests with scripted file and print dialogs, no disk faults, and
// a start folder "escuela/juego" whose results folder is "escuela/resultad".
class ResultsTest : public test_support::WindowsTest {
protected:
    // The base class goes first and is undone last in TearDown. A failed ASSERT here keeps the
    // test body from running, but TearDown still runs.
    void SetUp() override
    {
        WindowsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        platform::file_dialogs::set_scripted(true);
        platform::file_dialogs::clear();
        platform::file_faults::clear();
        platform::print_dialogs::set_scripted(true, folder.filePath("listado.pdf"));
        // Must be read before setCurrent below, or TearDown would return to the temporary folder.
        folder_before = QDir::currentPath();
        ASSERT_TRUE(QDir(folder.path()).mkpath("escuela/juego"));
        ASSERT_TRUE(QDir(folder.path()).mkpath("escuela/resultad"));
        start_directory = folder.filePath("escuela/juego");
        QDir::setCurrent(start_directory);
        // These are globals of the program, not members, so a new fixture object does not reset
        // them: without this, a file read in one test would still count as the last file in the
        // next.
        results_path.clear();
        last_results_path.clear();
        last_results_file_longer = false;
        results_records_read = 0;
        results_file.close();
    }

    void TearDown() override
    {
        // Leaves the temporary folder before its destructor removes it; otherwise the process
        // would be left in a deleted folder, or the system could refuse to delete it.
        QDir::setCurrent(folder_before);
        platform::file_faults::clear();
        platform::file_dialogs::clear();
        platform::file_dialogs::set_scripted(false);
        platform::print_dialogs::set_scripted(false);
        WindowsTest::TearDown();
    }

    // A file in the results folder.
    QString path(const QString &name) const
    {
        return folder.filePath(QStringLiteral("escuela/resultad/") + name);
    }

    // Replaces any earlier content. The file is closed on return, so the bytes are written out
    // before a command reads them. A failed ASSERT leaves only this helper, not the calling test.
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened and an empty one both give an empty array; a test that must
    // tell them apart has to check that the file exists.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The game's players, named as on screen (UTF-8), dated today, no counts.
    static void set_players(std::initializer_list<const char *> names)
    {
        // The two arrays are numbered differently: the first name goes to player_results[0] and
        // player_points[1]. Entries past the last name are left as they were, and player_count
        // marks where the valid ones end.
        int index = 0;
        for (const char *name : names) {
            player_results[index] = ResultsRecord{};
            platform::text_to_window_field(QString::fromUtf8(name), player_results[index].name);
            copy_name(player_points[index + 1].name, player_results[index].name);
            date_record_today(player_results[index]);
            ++index;
        }
        game_state.player_count = index;
        game_state.current_player = 1;
    }

    // Reads a file with the main window's command, the open dialog answered
    // with `file` (and cancelled if it opens again).
    static void read_through_menu(const QString &file)
    {
        // The answer has to be queued before trigger(), which runs the command and its dialog
        // before it returns.
        platform::file_dialogs::queue_choice(file);
        Form_menu->Leerjugadoresdearchivo1->trigger();
    }

    static const std::vector<platform::file_dialogs::Shown> &dialogs_shown()
    {
        return platform::file_dialogs::shown();
    }

    // The texts of the boxes shown so far.
    static std::vector<QString> box_texts()
    {
        std::vector<QString> texts;
        for (const auto &box : boxes_shown()) {
            texts.push_back(box.text);
        }
        return texts;
    }

    // Removed with all its content when the fixture object is destroyed, which is after TearDown.
    // Each test has its own object and so its own folder.
    QTemporaryDir folder;
    QString folder_before;
};

// Compared with the boxes letter by letter, line breaks included, so a change of wording in the
// program has to be made here too.
inline const QString unreadable_text =
    QStringLiteral("E R R O R\n\nProblemas al abrir o leer archivo.");
inline const QString not_results_text =
    QStringLiteral("E R R O R\n\nEl fichero no es de Resultados\no no pertenece a esta serie.");
inline const QString too_long_text =
    QStringLiteral("ATENCION\n\nEl fichero de Resultados ya es muy largo.\nDebe guardar en otro "
                   "archivo, con otro nombre.");
// The failing disk tests join all box texts before comparing them with this one, so a second box
// also fails them.
inline const QString save_problem_text =
    QStringLiteral("Error.\n\nProblemas para guardar resultados.\n\nPrueba con otro archivo");
inline const QString not_created_text =
    QStringLiteral("E R R O R\n\nEl fichero no existe.\nProblemas para crear archivo nuevo.");
inline const QString write_problem_text =
    QStringLiteral("E R R O R\n\nProblemas para crear o grabar en archivo.");
inline const QString not_available_text = QStringLiteral(
    "Opción no disponible.\n\nNo se ha leído ningún archivo\no\nla última operación de lectura "
    "o grabación de resultados\nno se completó o falló.\n\nUsa la opción 'Guardar como...'.");
inline const QString longer_file_text = QStringLiteral(
    "Opción no disponible.\n\nEl archivo leído tiene más de 50 jugadores:\nal guardar en él se "
    "perderían los demás.\n\nGuarda los resultados con la opción 'Guardar como...'.");

} // namespace results_test
