#include "records/Resultados.h"
#include "records/puntos.h"
#include "tests/records/top_ten_fixture.h"
#include "tests/support/failing_disk.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Every save of the game on a disk that fails after any number of bytes, and
// in a process killed at any point of the write: the file on disk is always
// the old one or the new one, byte for byte, and the game reads it.

namespace {

using platform::file_faults::WriteStop;
using namespace results_test;
using namespace top_ten_test;

// The players of a large class: names with ñ, counters of their own, points.
void set_class_of(int players)
{
    for (int index = 0; index < players; ++index) {
        ResultsRecord &record = player_results[index];
        record = ResultsRecord{};
        platform::text_to_window_field(QStringLiteral("Niño número %1").arg(index + 1),
                                       record.name);
        date_record_today(record);
        record.hits[col_no_borrow] = 3 * index;
        record.hits[col_borrow] = index + 1;
        record.misses[col_mental] = index % 4;
        copy_name(player_points[index + 1].name, record.name);
        player_points[index + 1].points = 40 + 7 * index;
    }
    game_state.player_count = players;
    game_state.current_player = 1;
    game_state.results_saved = 0;
}

std::vector<ResultsRecordBytes> game_players()
{
    std::vector<ResultsRecordBytes> players;
    for (int index = 0; index < game_state.player_count; ++index) {
        players.push_back(results_record_to_bytes(player_results[index]));
    }
    return players;
}

// One save of the game: the file it writes, what was there before, what
// comes first while the disk still works, and the command itself.
struct Saver {
    const char *name;
    bool score_file;
    QByteArray old_bytes;
    std::function<void(const QString &file)> prepare;
    std::function<void(const QString &file)> save;
};

class SaveCrashSafety : public TopTenTest {
protected:
    static std::vector<Saver> savers()
    {
        std::vector<StoredEntry> stored;
        for (int place = 0; place < 10; ++place) {
            stored.push_back({"Guardado " + QByteArray::number(place), 400 - 30 * place});
        }
        QByteArray table;
        for (const StoredEntry &entry : stored) {
            table += score_record(entry);
        }
        return {
            {"save as over a file of 60 players", false, players_file(60),
             [](const QString &) { set_class_of(50); },
             [](const QString &file) {
                 platform::file_dialogs::queue_choice(file);
                 Form_Resultados->Guardarcomo1->trigger();
             }},
            {"save into the file read", false, players_file(50),
             [](const QString &file) {
                 game_state.results_saved = 1;
                 read_through_menu(file);
                 ASSERT_EQ(last_results_path, file);
                 // A game played with them since.
                 for (int index = 0; index < game_state.player_count; ++index) {
                     player_results[index].hits[col_borrow] += index + 2;
                 }
                 game_state.results_saved = 0;
             },
             [](const QString &) { Form_Resultados->Guardar1->trigger(); }},
            {"append to a file of 45 players", false, players_file(45),
             [](const QString &) { set_class_of(5); },
             [](const QString &file) {
                 platform::file_dialogs::queue_choice(file);
                 Form_Resultados->Aadiralarchivo1->trigger();
             }},
            {"the top ten", true, table, [](const QString &) { set_class_of(50); },
             [](const QString &) { show_table(press_save); }},
        };
    }

    QString file_of(const Saver &saver) const
    {
        return saver.score_file ? score_path() : path(QStringLiteral("clase.kdv"));
    }

    // Puts the old file back, alone in its folder.
    static void put_old(const QString &file, const QByteArray &old_bytes)
    {
        const QFileInfo info(file);
        QDir folder = info.dir();
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            folder.remove(name);
        }
        put(file, old_bytes);
    }

    static QStringList files_beside(const QString &file)
    {
        return QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // The saver's set-up on its old file, then one save with the disk
    // working: the new file, which the game then reads back. The old file
    // is put back.
    QByteArray prepare_and_save_once(const Saver &saver)
    {
        const QString file = file_of(saver);
        put_old(file, saver.old_bytes);
        saver.prepare(file);
        saver.save(file);
        // As written: an append stamps the players' date first.
        const std::vector<ResultsRecordBytes> players = game_players();
        const QByteArray new_bytes = contents(file);
        EXPECT_NE(new_bytes, saver.old_bytes);
        EXPECT_EQ(files_beside(file), QStringList{QFileInfo(file).fileName()})
            << "no temporary file is left after a successful save";
        expect_game_reads(saver, file, new_bytes, players);
        put_old(file, saver.old_bytes);
        platform::message_boxes::clear();
        platform::file_dialogs::clear();
        return new_bytes;
    }

    // The game reads the new file as the players it saved, and the old one
    // as before; the game's own players are put back afterwards.
    static void expect_game_reads(const Saver &saver, const QString &file,
                                  const QByteArray &new_bytes,
                                  const std::vector<ResultsRecordBytes> &players)
    {
        if (saver.score_file) {
            const std::vector<Row> saved = shown_rows();
            put(file, new_bytes);
            load_score_file(score_file_name);
            for (int place = 0; place < 10; ++place) {
                EXPECT_EQ(platform::window_field_to_text(score_file_records[place].name),
                          saved[place].name)
                    << place;
                EXPECT_EQ(QString::number(score_file_records[place].points), saved[place].points)
                    << place;
            }
            return;
        }
        const std::vector<ResultsRecordBytes> before = game_players();
        const GameState state_before = game_state;
        put(file, new_bytes);
        game_state.results_saved = 1;
        read_through_menu(file);
        std::vector<ResultsRecordBytes> read = game_players();
        if (QLatin1String(saver.name).startsWith(QLatin1String("append"))) {
            // The old file's players come first.
            read.erase(read.begin(), read.end() - static_cast<std::ptrdiff_t>(players.size()));
        }
        EXPECT_TRUE(read == players) << "the new file holds the game's players";
        put(file, saver.old_bytes);
        read_through_menu(file);
        EXPECT_EQ(game_state.player_count,
                  std::min<int>(saver.old_bytes.size() / 72 - 1, max_players));
        EXPECT_EQ(QByteArray(player_results[0].name), QByteArray("Jugador 1"));
        for (std::size_t index = 0; index < before.size(); ++index) {
            player_results[index] = results_record_from_bytes(before[index]);
        }
        game_state = state_before;
        last_results_path = file;
    }
};

// The disk takes the first k bytes of the new file and then fails, for every
// k up to its whole length, where the save succeeds.
TEST_F(SaveCrashSafety, AWriteFailingAfterAnyNumberOfBytesLeavesTheOldFileOrTheNew)
{
    for (const Saver &saver : savers()) {
        SCOPED_TRACE(saver.name);
        const QString file = file_of(saver);
        const QByteArray new_bytes = prepare_and_save_once(saver);
        for (qint64 k = 0; k <= new_bytes.size(); ++k) {
            put_old(file, saver.old_bytes);
            platform::file_faults::fail_writes_from(k);
            saver.save(file);
            platform::file_faults::clear();
            const bool whole = k == new_bytes.size();
            const QByteArray now = contents(file);
            if (now != (whole ? new_bytes : saver.old_bytes) ||
                files_beside(file) != QStringList{QFileInfo(file).fileName()}) {
                ADD_FAILURE() << "after " << k << " bytes: " << now.size() << " bytes on disk, "
                              << files_beside(file).join(QStringLiteral(", ")).toStdString();
                break;
            }
            platform::message_boxes::clear();
            platform::file_dialogs::clear();
        }
    }
}

// A copy of the game is killed with SIGKILL at a point of the save, for
// points spread over the whole write: part way through the bytes, once they
// are all on the disk, once the new file stands beside the old one, once it
// is in place and once the folder is synced. Nothing is left beside the file
// but, killed between the last two steps, the new file under its own name,
// which the next save removes.
TEST_F(SaveCrashSafety, AGameKilledAtAnyPointOfTheSaveLeavesTheOldFileOrTheNew)
{
    for (const Saver &saver : savers()) {
        SCOPED_TRACE(saver.name);
        const QString file = file_of(saver);
        const QByteArray new_bytes = prepare_and_save_once(saver);
        std::vector<WriteStop> stops;
        // About a hundred kills a save, over four saves.
        const qint64 step = std::max<qint64>(1, new_bytes.size() / 100);
        for (qint64 offset = 0; offset <= new_bytes.size(); offset += step) {
            stops.push_back({WriteStop::Stage::bytes_written, offset});
        }
        if (stops.back().offset != new_bytes.size()) {
            stops.push_back({WriteStop::Stage::bytes_written, new_bytes.size()});
        }
        stops.push_back({WriteStop::Stage::synced});
        stops.push_back({WriteStop::Stage::beside});
        stops.push_back({WriteStop::Stage::in_place});
        stops.push_back({WriteStop::Stage::folder_synced});
        const QString name = QFileInfo(file).fileName();
        const QString new_file = QFileInfo(platform::new_file_beside(file)).fileName();
        for (const WriteStop &stop : stops) {
            put_old(file, saver.old_bytes);
            const test_support::KilledRun run = test_support::run_killed_in_copy([&] {
                platform::file_faults::stop_writes_at(stop, test_support::wait_to_be_killed);
                saver.save(file);
            });
            ASSERT_TRUE(run.waited && run.killed)
                << "at " << stop.offset << ": " << run.trouble.toStdString();
            const bool in_place = stop.stage == WriteStop::Stage::in_place ||
                                  stop.stage == WriteStop::Stage::folder_synced;
            const bool beside = stop.stage == WriteStop::Stage::beside;
            const QByteArray now = contents(file);
            const QStringList left = files_beside(file);
            if (now != (in_place ? new_bytes : saver.old_bytes) ||
                left != (beside ? QStringList({name, new_file}) : QStringList{name})) {
                ADD_FAILURE() << "killed at stage " << static_cast<int>(stop.stage) << ", offset "
                              << stop.offset << ": " << now.size() << " bytes on disk, "
                              << left.join(QStringLiteral(", ")).toStdString();
                break;
            }
            if (beside) {
                EXPECT_TRUE(contents(platform::new_file_beside(file)) == new_bytes);
                saver.save(file);
                EXPECT_TRUE(contents(file) == new_bytes);
                EXPECT_EQ(files_beside(file), QStringList{name}) << "the next save removes it";
                platform::message_boxes::clear();
                platform::file_dialogs::clear();
            }
        }
    }
}

} // namespace
