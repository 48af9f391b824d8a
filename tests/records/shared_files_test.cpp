#include "records/Resultados.h"
#include "records/puntos.h"
#include "tests/records/top_ten_fixture.h"
#include "tests/support/failing_disk.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

// Files the game may write but not replace with a new one: a folder the
// player may not make files in, holding a file everyone may write (as a
// school may install the game), and a file that belongs to another account.
// Every save writes the file itself, which stays whose it was.

namespace {

using namespace top_ten_test;
using results_test::save_problem_text;

// An account of the school's, not the one that made the files.
constexpr unsigned pupil = 65534;

struct Writer {
    const char *name;
    const char *file;
    QByteArray old_bytes;
    // Before the save, with the file in its place.
    std::function<void(const QString &file)> prepare;
    // The save itself, and what it showed.
    std::function<QString(const QString &file)> save;
    QString failure_text;
};

struct Owner {
    unsigned uid = 0;
    unsigned gid = 0;
    unsigned mode = 0;
    bool operator==(const Owner &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Owner &owner)
{
    return out << owner.uid << ':' << owner.gid << " mode " << std::oct << owner.mode << std::dec;
}

Owner owner_of(const QString &file)
{
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0) {
        return {};
    }
    return {status.st_uid, status.st_gid, status.st_mode & 07777};
}

void set_owner(const QString &file, const Owner &owner)
{
    const QByteArray name = QFile::encodeName(file);
    ASSERT_EQ(::chown(name.constData(), owner.uid, owner.gid), 0);
    ASSERT_EQ(::chmod(name.constData(), owner.mode), 0);
}

// Where the file lies and who saves it.
struct Situation {
    const char *name;
    Owner folder;
    Owner file;
    bool saved_by_pupil;
};

const Situation situations[] = {
    {"a read-only folder holding a file all may write", {0, 0, 0555}, {0, 0, 0666}, true},
    {"another account's file, saved by a pupil", {0, 0, 0777}, {0, 0, 0666}, true},
    {"another account's file, saved by root", {0, 0, 0755}, {1234, 1235, 0664}, false},
};

class SharedFiles : public TopTenTest {
protected:
    void SetUp() override
    {
        TopTenTest::SetUp();
        if (const QString why = test_support::why_no_other_account(); !why.isEmpty()) {
            GTEST_SKIP() << why.toStdString();
        }
        // The pupil finds the game's folders.
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    }

    // What a save showed, and whether it counts as done: "saved" or "not saved"
    // after the texts of its boxes.
    static QString outcome(bool saved)
    {
        QStringList parts;
        for (const auto &box : boxes_shown()) {
            parts << box.text;
        }
        parts << QString::fromLatin1(saved ? "saved" : "not saved");
        return parts.join(QStringLiteral(" | "));
    }

    static std::vector<Writer> writers()
    {
        const auto results_saved = [] { return outcome(game_state.results_saved == 1); };
        const auto three_players = [](const QString &) {
            set_players({"Ana", "Luis", "Eva"});
            game_state.results_saved = 0;
        };
        return {
            {"save as", "clase.kdv", results_test::players_file(1), three_players,
             [=](const QString &file) {
                 platform::file_dialogs::queue_choice(file);
                 Form_Resultados->Guardarcomo1->trigger();
                 return results_saved();
             },
             save_problem_text},
            {"append", "clase.kdv", results_test::players_file(3), three_players,
             [=](const QString &file) {
                 platform::file_dialogs::queue_choice(file);
                 Form_Resultados->Aadiralarchivo1->trigger();
                 return results_saved();
             },
             save_problem_text},
            {"save into the last file", "clase.kdv", results_test::players_file(7),
             [](const QString &file) {
                 game_state.results_saved = 1;
                 read_through_menu(file);
                 ASSERT_EQ(last_results_path, file);
                 player_results[0].hits[col_borrow] += 5;
                 game_state.results_saved = 0;
             },
             [=](const QString &) {
                 Form_Resultados->Guardar1->trigger();
                 return results_saved();
             },
             save_problem_text},
            {"the top ten", "puntos.tbq", score_file({{"Eva", 8}, {"Juan", 5}}),
             [](const QString &file) {
                 score_directory = QFileInfo(file).path() + QLatin1Char('/');
                 set_scores({{"Ana", 6}});
             },
             [](const QString &) {
                 bool saved = false;
                 show_table([&] {
                     press_save();
                     saved = !Form_puntos->Button_guardar->isEnabled();
                 });
                 return outcome(saved);
             },
             QStringLiteral("Error.\n\nNo se ha podido grabar el archivo de puntuaciones.")},
        };
    }

    QString file_in(const QString &subfolder, const Writer &writer) const
    {
        return path(subfolder + QLatin1Char('/') + QString::fromLatin1(writer.file));
    }

    // The file that the save makes in a folder where it may replace it.
    QByteArray file_saved_freely(const Writer &writer)
    {
        const QString file = file_in(QStringLiteral("libre"), writer);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        put(file, writer.old_bytes);
        writer.prepare(file);
        platform::message_boxes::clear();
        EXPECT_EQ(writer.save(file).toStdString(), "saved");
        platform::message_boxes::clear();
        platform::file_dialogs::clear();
        return contents(file);
    }

    // The old file in the situation's folder, prepared for the save.
    QString file_placed(const Situation &situation, const Writer &writer)
    {
        const QString file = file_in(QStringLiteral("compartida"), writer);
        const QString folder_path = QFileInfo(file).path();
        QDir(folder_path).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(folder_path));
        put(file, writer.old_bytes);
        set_owner(file, situation.file);
        set_owner(folder_path, situation.folder);
        writer.prepare(file);
        platform::message_boxes::clear();
        platform::file_dialogs::clear();
        return file;
    }

    static QString save_as_situation_has_it(
        const Situation &situation, const Writer &writer, const QString &file,
        const std::function<void()> &fault = [] {})
    {
        const auto save = [&] {
            fault();
            return writer.save(file);
        };
        if (!situation.saved_by_pupil) {
            const QString shown = save();
            platform::file_faults::clear();
            return shown;
        }
        const test_support::AccountRun run = test_support::run_in_copy_as(pupil, pupil, save);
        EXPECT_TRUE(run.finished) << run.trouble.toStdString();
        return run.result;
    }
};

TEST_F(SharedFiles, EverySaveWritesTheFileItselfWhichStaysWhoseItWas)
{
    for (const Writer &writer : writers()) {
        const QByteArray new_bytes = file_saved_freely(writer);
        ASSERT_NE(new_bytes, writer.old_bytes) << writer.name;
        for (const Situation &situation : situations) {
            SCOPED_TRACE(std::string(writer.name) + ", " + situation.name);
            const QString file = file_placed(situation, writer);
            EXPECT_EQ(save_as_situation_has_it(situation, writer, file).toStdString(), "saved");
            EXPECT_TRUE(contents(file) == new_bytes) << "the file as a free save makes it";
            EXPECT_EQ(owner_of(file), situation.file);
            EXPECT_EQ(owner_of(QFileInfo(file).path()), situation.folder);
            EXPECT_EQ(QFileInfo(file)
                          .dir()
                          .entryList(QDir::Files | QDir::Hidden | QDir::System)
                          .join(' ')
                          .toStdString(),
                      writer.file)
                << "nothing beside it";
        }
    }
}

// Written in place, a failing disk costs what the file held from the first
// byte written; an append writes after the old bytes, which stay.
TEST_F(SharedFiles, AWriteFailingInPlaceShowsTheCommandsFailure)
{
    const Situation &read_only_folder = situations[0];
    for (const Writer &writer : writers()) {
        SCOPED_TRACE(writer.name);
        const QString file = file_placed(read_only_folder, writer);
        const QString shown = save_as_situation_has_it(
            read_only_folder, writer, file, [] { platform::file_faults::fail_writes_from(100); });
        EXPECT_EQ(shown.toStdString(), (writer.failure_text + " | not saved").toStdString());
        if (QLatin1String(writer.name) == QLatin1String("append")) {
            EXPECT_TRUE(contents(file).startsWith(writer.old_bytes));
        }
        EXPECT_EQ(owner_of(file), read_only_folder.file);
    }
}

} // namespace
