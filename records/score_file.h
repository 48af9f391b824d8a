#pragma once

#include "shell/game_services.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The top ten's data and its score file, without the window: the fuzzing
// harnesses build it alone.

constexpr int top_ten_places = 10;

// One row of the table: a name with its points, and whether it got in during
// this showing.
struct TopTenEntry {
    PlayerScore score;
    std::int32_t is_new = 0;
};

// The score file: ten 24-byte records, best first, names in the OEM code page.
inline const QString score_file_name = QStringLiteral("puntos.tbq");
constexpr qsizetype score_file_size = top_ten_places * qsizetype(player_score_size);

// Entries 0 to 9 are the table, best first; entry 10 holds the candidate
// being ranked in and is never shown or saved.
extern TopTenEntry top_ten[top_ten_places + 1];
// The records as the score file gave them, names in the window code page.
extern PlayerScore score_file_records[top_ten_places];
// Put in front of the score file's name; empty, the file is looked up in the
// current folder.
extern QString score_directory;

// Fills score_file_records from the file: as many whole records as it holds,
// up to ten, names cut to their field; the others empty. A missing or
// unreadable file gives an empty table, silently.
void load_score_file(const QString &file_name);
// Ranks a candidate into the table below every entry with as many points;
// returns the place it took, or -1 when it did not get in.
std::int32_t insert_top_ten(PlayerScore candidate);
// The records a score file's bytes give: as many whole records as they hold,
// up to ten, names cut to their field and in the window code page; the
// others empty.
std::array<PlayerScore, top_ten_places> score_records_from_file_bytes(const QByteArray &bytes);
// Entries 0 to 9 of the table as the score file holds them, names in the OEM
// code page.
QByteArray top_ten_file_bytes();
