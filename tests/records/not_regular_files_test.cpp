#include "platform/print_dialog.h"
#include "records/Resultados.h"
#include "records/puntos.h"
#include "tests/records/top_ten_fixture.h"
#include "tests/support/named_pipe.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

// A named pipe in place of a data file, as a prank or a mistake may leave
// one: every command that reads the file takes it as a file that cannot be
// read, says what it says of such a file, and the game goes on.

namespace {

using namespace top_ten_test;
using results_test::save_problem_text;
using results_test::unreadable_text;

struct Command {
    const char *name;
    const char *file;
    std::function<void(const QString &file)> run;
    QStringList boxes;
};

class PipeInPlaceOfAFile : public TopTenTest {
protected:
    // The pipe's place: the score file in the start folder, or a results file.
    QString place_of(const Command &command) const
    {
        return QLatin1String(command.file) == score_file_name
                   ? score_path()
                   : path(QString::fromLatin1(command.file));
    }
};

TEST_F(PipeInPlaceOfAFile, EveryCommandThatReadsItGoesOnAsWithAnUnreadableFile)
{
    const Command commands[] = {
        {"the top ten shows an empty table",
         "puntos.tbq",
         [](const QString &) {
             set_scores({{"Ana", 3}});
             EXPECT_EQ(show_table().rows, rows({{"Ana", "3", Look::new_entry}}));
         },
         {}},
        {"a read says so and offers the dialog again",
         "clase.kdv",
         [](const QString &file) {
             read_through_menu(file);
             EXPECT_EQ(dialogs_shown().size(), 2u);
         },
         {unreadable_text}},
        {"printing a file says so",
         "clase.kdv",
         [](const QString &file) {
             platform::print_dialogs::queue_answer(true);
             platform::file_dialogs::queue_choice(file);
             Form_Resultados->Imprimirresultadosdeunarchivo1->trigger();
         },
         {unreadable_text}},
        {"an append says so and offers the dialog again",
         "clase.kdv",
         [](const QString &file) {
             set_players({"Ana", "Luis"});
             game_state.results_saved = 0;
             platform::file_dialogs::queue_choice(file);
             Form_Resultados->Aadiralarchivo1->trigger();
             EXPECT_EQ(dialogs_shown().size(), 2u);
             EXPECT_EQ(game_state.results_saved, 0);
         },
         {save_problem_text}},
    };
    for (const Command &command : commands) {
        SCOPED_TRACE(command.name);
        platform::message_boxes::clear();
        platform::file_dialogs::clear();
        const QString file = place_of(command);
        const test_support::NamedPipe pipe(file);
        ASSERT_TRUE(pipe.made());
        EXPECT_TRUE(pipe.returns_without_a_writer([&] { command.run(file); }))
            << "the game waited for a writer";
        QStringList boxes;
        for (const auto &box : boxes_shown()) {
            boxes << box.text;
        }
        EXPECT_EQ(boxes.join(" | ").toStdString(), command.boxes.join(" | ").toStdString());
        EXPECT_FALSE(QFileInfo(file).isFile()) << "the pipe is left as it was";
        EXPECT_TRUE(QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden).isEmpty())
            << "nothing is made beside it";
    }
}

} // namespace
