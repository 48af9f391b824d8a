#include "records/Resultados.h"
#include "shell/menu.h"
#include "tests/records/results_fixture.h"
#include "tests/support/failing_disk.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

// The three commands that write results files, on disks that really fail:
// none of them may cost the file it replaces or appends to.

namespace {

using namespace results_test;

// What a write left to be seen: its boxes and the window's word on the file.
struct Outcome {
    QStringList box_texts;
    int notices = 0;
    int results_saved = -1;
    bool label_kept = false;
};

Outcome outcome_now(const QString &label_before)
{
    Outcome outcome;
    for (const auto &box : platform::message_boxes::shown()) {
        outcome.box_texts << box.text;
        outcome.notices += box.notice ? 1 : 0;
    }
    outcome.results_saved = game_state.results_saved;
    outcome.label_kept = Form_Resultados->Label_archivo->text() == label_before;
    return outcome;
}

void report_outcome(const Outcome &outcome)
{
    for (const QString &text : outcome.box_texts) {
        test_support::report_to_parent(QStringLiteral("box"), text);
    }
    test_support::report_to_parent(QStringLiteral("notices"), QString::number(outcome.notices));
    test_support::report_to_parent(QStringLiteral("saved"), QString::number(outcome.results_saved));
    test_support::report_to_parent(QStringLiteral("label_kept"),
                                   QString::number(outcome.label_kept ? 1 : 0));
}

Outcome outcome_reported(const test_support::ChildRun &run)
{
    Outcome outcome;
    for (const auto &[key, value] : run.reports) {
        if (key == QLatin1String("box")) {
            outcome.box_texts << value;
        } else if (key == QLatin1String("notices")) {
            outcome.notices = value.toInt();
        } else if (key == QLatin1String("saved")) {
            outcome.results_saved = value.toInt();
        } else if (key == QLatin1String("label_kept")) {
            outcome.label_kept = value == QLatin1String("1");
        }
    }
    return outcome;
}

// One command that writes a results file. Each new file is longer than 200
// bytes: the header and at least two players.
struct Writer {
    const char *name;
    const char *file;
    QByteArray old_bytes;
    // What comes before, while the disk still works.
    std::function<void(const QString &file)> prepare;
    std::function<void(const QString &file)> write;
};

std::vector<Writer> writers()
{
    return {
        {"save as", "clase.kdv", players_file(1), [](const QString &) {},
         [](const QString &file) {
             platform::file_dialogs::queue_choice(file);
             Form_Resultados->Guardarcomo1->trigger();
         }},
        {"append", "clase.kdv", players_file(3), [](const QString &) {},
         [](const QString &file) {
             platform::file_dialogs::queue_choice(file);
             Form_Resultados->Aadiralarchivo1->trigger();
         }},
        {"save into the last file", "clase.kdv", players_file(7),
         [](const QString &file) {
             platform::file_dialogs::queue_choice(file);
             Form_menu->Leerjugadoresdearchivo1->trigger();
             ASSERT_EQ(last_results_path, file);
         },
         [](const QString &) { Form_Resultados->Guardar1->trigger(); }},
    };
}

class ResultsOnAFailingDisk : public ResultsTest {
protected:
    // The writer's steps in a game of three players, with the disk made to
    // fail just before it writes; the results are unsaved then, as after
    // playing.
    static Outcome run_writer(const Writer &writer, const QString &file,
                              const std::function<void()> &fail_disk)
    {
        set_players({"Ana", "Luis", "Eva"});
        game_state.results_saved = 1;
        writer.prepare(file);
        game_state.results_saved = 0;
        const QString label_before = Form_Resultados->Label_archivo->text();
        platform::message_boxes::clear();
        fail_disk();
        writer.write(file);
        return outcome_now(label_before);
    }

    // The old file byte for byte, nothing beside it, the write reported as
    // failed and the results still unsaved.
    static void expect_nothing_lost(const Writer &writer, const QString &file,
                                    const Outcome &outcome)
    {
        const QByteArray now = contents(file);
        EXPECT_EQ(now.size(), writer.old_bytes.size());
        EXPECT_TRUE(now == writer.old_bytes) << "the old file, byte for byte";
        const QFileInfo info(file);
        EXPECT_EQ(info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{info.fileName()})
            << "no temporary file is left";
        EXPECT_EQ(outcome.box_texts.join(QStringLiteral(" | ")).toStdString(),
                  save_problem_text.toStdString());
        EXPECT_EQ(outcome.notices, 1);
        EXPECT_EQ(outcome.results_saved, 0);
        EXPECT_TRUE(outcome.label_kept) << "the window does not name the file as saved";
    }

    static const Writer &writer_named(const QString &name)
    {
        static const std::vector<Writer> all = writers();
        for (const Writer &writer : all) {
            if (name == QLatin1String(writer.name)) {
                return writer;
            }
        }
        ADD_FAILURE() << "no writer " << name.toStdString();
        return all.front();
    }
};

TEST_F(ResultsOnAFailingDisk, UnderAFileSizeLimitNoWriterLosesItsFile)
{
    // The child: the writer's steps under a limit of 200 bytes a file.
    if (const auto which = test_support::child_case()) {
        const QString file = test_support::child_value(QStringLiteral("file"));
        report_outcome(
            run_writer(writer_named(*which), file, [] { test_support::limit_file_size(200); }));
        return;
    }
    for (const Writer &writer : writers()) {
        SCOPED_TRACE(writer.name);
        const QString file = path(QString::fromLatin1(writer.file));
        put(file, writer.old_bytes);
        const test_support::ChildRun run = test_support::run_test_in_child(
            QString::fromLatin1(writer.name), {{QStringLiteral("file"), file}});
        ASSERT_TRUE(run.finished) << run.output.toStdString();
        ASSERT_EQ(run.exit_code, 0) << run.output.toStdString();
        expect_nothing_lost(writer, file, outcome_reported(run));
        QFile::remove(file);
    }
}

TEST_F(ResultsOnAFailingDisk, OnAFullDiskNoWriterLosesItsFile)
{
    for (const Writer &writer : writers()) {
        SCOPED_TRACE(writer.name);
        test_support::SmallTmpfs disk(path(QString()));
        if (!disk.mounted()) {
            GTEST_SKIP() << disk.skip_reason().toStdString();
        }
        const QString file = path(QString::fromLatin1(writer.file));
        put(file, writer.old_bytes);
        const Outcome outcome = run_writer(writer, file, [&] { ASSERT_TRUE(disk.fill_up()); });
        expect_nothing_lost(writer, file, outcome);
    }
}

} // namespace
