#include "platform/desktop.h"
#include "shell/author_settings.h"
#include "tests/records/results_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using results_test::players_file;

const QString author = QString::fromUtf8(author_name);
const QString contact = QString::fromUtf8(author_contact);
const QString country = QString::fromUtf8(author_country);

// The help commands with a results file read from the results folder, and
// the current folder left there, as a file dialog may leave it.
class HelpMenu : public results_test::ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        put(path("clase.kdv"), players_file(2));
        read_through_menu(path("clase.kdv"));
        ASSERT_EQ(game_state.player_count, 2);
        QDir::setCurrent(path(""));
        // The files of the results folder must not be taken for the start folder's.
        put(path("ravediz.htm"), "<html>otra</html>");
        put(path("dadaza.chm"), "otra");
    }

    QString in_start(const QString &name) const { return start_directory + '/' + name; }

    // The documents opened, as the paths they stand for.
    static QStringList documents_opened()
    {
        QStringList paths;
        for (const QString &document : platform::documents::opened()) {
            paths << QFileInfo(document).absoluteFilePath();
        }
        return paths;
    }

    void expect_in_start_folder() const { EXPECT_EQ(QDir::currentPath(), start_directory); }
};

// Whether the help file is there or not is the desktop's business.
TEST_F(HelpMenu, AyudaAsksForTheHelpFileOfTheStartFolderWithoutAMessage)
{
    for (const bool present : {true, false}) {
        platform::documents::clear();
        if (present) {
            put(in_start("dadaza.chm"), "ayuda");
        } else {
            QFile::remove(in_start("dadaza.chm"));
        }
        QDir::setCurrent(path(""));
        Form_menu->Ayuda2->trigger();
        EXPECT_EQ(documents_opened(), QStringList{in_start("dadaza.chm")}) << present;
        EXPECT_TRUE(boxes_shown().empty()) << present;
        expect_in_start_folder();
    }
}

TEST_F(HelpMenu, VersionOpensTheInformationPageOfTheStartFolderWithoutAMessage)
{
    put(in_start("ravediz.htm"), "<html>info</html>");
    Form_menu->Versin1->trigger();
    EXPECT_EQ(documents_opened(), QStringList{in_start("ravediz.htm")});
    EXPECT_TRUE(boxes_shown().empty());
    expect_in_start_folder();
}

TEST_F(HelpMenu, WithoutTheInformationPageVersionSaysItIsMissing)
{
    Form_menu->Versin1->trigger();
    EXPECT_TRUE(documents_opened().isEmpty());
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_EQ(boxes_shown()[0].text, "\n" + author + ".\n\n" + contact +
                                         "\n\n\n\nFalta el archivo 'htm' de información.\n");
    EXPECT_TRUE(boxes_shown()[0].notice);
    expect_in_start_folder();
}

TEST_F(HelpMenu, AuthorShowsTheCreditWithItsBlankLines)
{
    Form_menu->Autor1->trigger();
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_EQ(boxes_shown()[0].text, "\nProgramador y autor de este programa:\n\n" + author +
                                         ".\n\n" + contact + "\n\n" + country);
    EXPECT_TRUE(boxes_shown()[0].notice);
    EXPECT_TRUE(documents_opened().isEmpty());
}

} // namespace
