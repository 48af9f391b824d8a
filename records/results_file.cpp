/*
 * Moves results between the game's players and results files. Reading goes through
 * choose_results_file, which has check_results_file load an accepted file into results_file;
 * read_results_file then drains it and fills the game's tables. Writing goes through
 * choose_file_to_write, which repeats its dialog until append_results or write_results_file
 * succeeds. The dialogs and the operations share results_path, and a write that succeeds sets the
 * saved flags in game_state.
 */
#include "records/results_file.h"

#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/whole_file.h"
#include "records/Resultados.h"

#include <QComboBox>
#include <QFileInfo>

#include <algorithm>

ResultsRecord results_header;
ResultsFile results_file;
QString results_path;
QString last_results_path;
bool last_results_file_longer = false;
int results_records_read = 0;

namespace {

const QString unreadable_text = QStringLiteral("E R R O R\n\nProblemas al abrir o leer archivo.");
const QString not_results_text =
    QStringLiteral("E R R O R\n\nEl fichero no es de Resultados\no no pertenece a esta serie.");
const QString too_long_text =
    QStringLiteral("ATENCION\n\nEl fichero de Resultados ya es muy largo.\nDebe guardar en otro "
                   "archivo, con otro nombre.");
const QString save_problem_text =
    QStringLiteral("Error.\n\nProblemas para guardar resultados.\n\nPrueba con otro archivo");
const QString not_created_text =
    QStringLiteral("E R R O R\n\nEl fichero no existe.\nProblemas para crear archivo nuevo.");
const QString write_problem_text =
    QStringLiteral("E R R O R\n\nProblemas para crear o grabar en archivo.");

constexpr qsizetype record_size = static_cast<qsizetype>(results_record_size);

// Gives the records without a header, so the same bytes can follow a new header or the records
// already in a file.
QByteArray current_players_bytes()
{
    QByteArray bytes;
    for (const ResultsRecord &player : current_players()) {
        const ResultsRecordBytes record = results_record_to_file_bytes(player);
        bytes.append(reinterpret_cast<const char *>(record.data()), record_size);
    }
    return bytes;
}

// Called only after a write is reported complete, so a failed or refused save leaves both flags as
// they were.
void mark_results_written()
{
    game_state.results_saved = 1;
    game_state.results_file_valid = 1;
}

// What a save tells the player: nothing when all of it is on disk, else the
// box for a file that could not be made or the one for a failed write.
int report_results_write(QWidget *owner, platform::FileWrite outcome,
                         const QString &not_created_message)
{
    // Only the not_created text comes from the caller, because appending and saving word that case
    // differently.
    switch (outcome) {
    case platform::FileWrite::written:
        mark_results_written();
        return 1;
    case platform::FileWrite::not_created:
        results_error_box(owner, not_created_message);
        return 0;
    case platform::FileWrite::failed:
        platform::show_message(save_problem_text);
        return 0;
    }
    return 0;
}

// Offers the save dialog until `attempt` succeeds with the path chosen.
int choose_file_to_write(QWidget *owner, int (*attempt)(QWidget *owner))
{
    // The path is stored before the attempt because `attempt` receives only the owner and reads
    // results_path itself. A failed attempt therefore leaves the refused path there, and it stays
    // if the player then cancels.
    platform::FileDialog &dialog = Form_Resultados->SaveDialog_resultados;
    dialog.set_file_name(results_path);
    while (dialog.execute(owner)) {
        results_path = dialog.file_name();
        if (attempt(owner) == 1) {
            return 1;
        }
    }
    return 0;
}

// Gives write_results_file the one-argument form that choose_file_to_write calls.
int write_into_results_path(QWidget *owner)
{
    return write_results_file(owner, results_path);
}

} // namespace

std::span<const ResultsRecord> current_players()
{
    // The clamp keeps the span inside player_results: a count of -1 gives an empty span instead of
    // a huge unsigned size. The span is a view, so it shows later changes to the players.
    const int count = std::clamp(game_state.player_count, 0, max_players);
    return {player_results, static_cast<std::size_t>(count)};
}

void results_error_box(QWidget *owner, const QString &text)
{
    platform::beep();
    platform::message_box(owner, text, QString::fromLatin1(game_state.message_caption),
                          platform::MessageIcon::error, platform::MessageButtons::ok);
}

WaitCursor::WaitCursor()
{
    set_wait_cursor(0);
}

// Does nothing after an early restore(), since shown_ pairs each showing of the hourglass with one
// putting back.
WaitCursor::~WaitCursor()
{
    restore();
}

void WaitCursor::restore()
{
    if (shown_) {
        set_wait_cursor(1);
        shown_ = false;
    }
}

void WaitCursor::show()
{
    if (!shown_) {
        set_wait_cursor(0);
        shown_ = true;
    }
}

ResultsRecord make_results_header()
{
    ResultsRecord header;
    copy_name(header.name, results_signature);
    date_record_today(header);
    return header;
}

QString results_pattern_for(const QString &start_folder)
{
    QString parent = start_folder;
    if (parent.endsWith(QLatin1Char('/'))) {
        parent.chop(1);
    }
    const qsizetype last_slash = parent.lastIndexOf(QLatin1Char('/'));
    if (last_slash >= 0) {
        parent.truncate(last_slash);
    }
    return parent + QStringLiteral("/resultad/*.kdv");
}

void make_results_pattern()
{
    results_path = results_pattern_for(start_directory);
}

// Unlike the writing dialogs, this replaces results_path only once the file has passed its check.
// On success results_file is left open at its first player, for the caller to read and close.
int choose_results_file(QWidget *owner)
{
    platform::FileDialog &dialog = Form_Resultados->OpenDialog_resultados;
    dialog.set_file_name(results_path);
    while (dialog.execute(owner)) {
        const QString chosen = dialog.file_name();
        if (check_results_file(owner, chosen) == 1) {
            results_path = chosen;
            return 1;
        }
    }
    return 0;
}

int check_results_file(QWidget *owner, const QString &path)
{
    WaitCursor wait;
    // Closed first, so that after a refusal no records of an earlier file can be read.
    results_file.close();
    const auto refuse = [&](const QString &text) {
        wait.restore();
        results_error_box(owner, text);
        return 0;
    };
    // The header first, so that a large file of another kind is not read whole.
    const std::optional<QByteArray> header = platform::read_file(path, record_size);
    if (!header) {
        return refuse(unreadable_text);
    }
    if (!has_results_signature(*header)) {
        return refuse(not_results_text);
    }
    const std::optional<QByteArray> whole = platform::read_file(path);
    if (!whole) {
        return refuse(unreadable_text);
    }
    // Checked again because the file was read a second time and may have changed since the header
    // was read.
    if (!has_results_signature(*whole)) {
        return refuse(not_results_text);
    }
    results_file.open(*whole);
    return 1;
}

int read_results_file(QWidget *owner)
{
    if (choose_results_file(owner) == 0) {
        return 0;
    }
    const WaitCursor wait;
    // The whole file is in memory and checked: nothing below can fail, so the
    // game's players are replaced only by a complete set.
    std::vector<ResultsRecord> records;
    ResultsRecord record;
    while (results_file.read_record(record)) {
        records.push_back(record);
    }
    results_file.close();

    QComboBox *names = Form_Resultados->ComboBox_nombres;
    names->clear();
    // The resets come before the loop so that they cannot touch the records it stores.
    reset_results();
    reset_points();
    reset_all_board_counters();
    results_records_read = static_cast<int>(records.size());
    int count = 0;
    for (const ResultsRecord &player : records) {
        names->addItem(platform::window_field_to_text(player.name));
        // Records past max_players are listed and counted but not kept: with a limit of 50, a file
        // of 53 gives 53 names and a player_count of 50. A file with only its header gives an
        // empty game and still returns 1.
        if (count < max_players) {
            player_results[count] = player;
            // player_points is filled from index 1 and player_results from 0, so the first player
            // is at 1 in one and at 0 in the other.
            copy_name(player_points[count + 1].name, player.name);
            ++count;
        }
    }
    game_state.player_count = count;
    return 1;
}

int choose_append_file(QWidget *owner)
{
    return choose_file_to_write(owner, append_results);
}

int append_results(QWidget *owner)
{
    const QString path = results_path;
    if (!QFileInfo::exists(path)) {
        // The header is built with no players and the records are added after it, giving the same
        // layout as write_results_file.
        const QByteArray header = results_file_bytes(results_header, {});
        return report_results_write(
            owner, platform::write_file(path, header + current_players_bytes()), not_created_text);
    }

    // An existing file is never made again: it is read, checked and put back
    // whole with the new records, or left as it was. Where it must be written
    // in place, the new records go after its own, which a failure never costs.
    WaitCursor wait;
    const std::optional<QByteArray> existing = platform::read_file(path);
    // A file that cannot be read counts as damaged, so past the switch `existing` always holds
    // bytes. With a limit of 50, a file of 48 players and 3 new ones makes 51 and is too long.
    const AppendCheck check =
        existing ? check_append(*existing, game_state.player_count) : AppendCheck::damaged;
    wait.restore();
    switch (check) {
    case AppendCheck::not_results:
        results_error_box(owner, not_results_text);
        return 0;
    case AppendCheck::too_long:
        results_error_box(owner, too_long_text);
        return 0;
    case AppendCheck::damaged:
        platform::show_message(save_problem_text);
        return 0;
    case AppendCheck::fits:
        break;
    }
    if (platform::append_file(path, *existing, current_players_bytes()) !=
        platform::FileWrite::written) {
        platform::show_message(save_problem_text);
        return 0;
    }
    mark_results_written();
    return 1;
}

int choose_save_file(QWidget *owner)
{
    return choose_file_to_write(owner, write_into_results_path);
}

// Builds the file from the header and the current players alone, carrying over nothing the path
// held before. It leaves results_path and last_results_path unchanged.
int write_results_file(QWidget *owner, const QString &path)
{
    const QByteArray bytes = results_file_bytes(results_header, current_players());
    return report_results_write(owner, platform::write_file(path, bytes), write_problem_text);
}
