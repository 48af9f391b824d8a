#pragma once

#include "shell/game_services.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class QWidget;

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

// The format, in results_format.cpp, which builds without any window.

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

// The game's players, 1 to `player_count`, as a span of their records.
std::span<const ResultsRecord> current_players();

// A results-file error: the beep, then the box with the error icon.
void results_error_box(QWidget *owner, const QString &text);

// The hourglass for the life of a file or printing operation, put back
// earlier before a message box, which should not show the hourglass.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    void restore();
    // The hourglass again, after a box.
    void show();

private:
    bool shown_ = true;
};
