/*
 * Tests the dialog that chooses the folder of the score file, through its effect on
 * score_directory. The fixture puts a different score file in the start folder and in a second
 * one, so the first row of the top ten table tells which was read. Accepting must store the folder
 * with one slash at its end, since the file name is joined straight to it; cancelling must leave
 * the setting alone.
 */
#include "platform/dialog_button.h"
#include "records/directorio.h"
#include "tests/records/top_ten_fixture.h"

#include <QDir>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using namespace top_ten_test;
using test_support::ModalAnswers;

// The root already ends in a slash and must not get a second one.
TEST(ScoreFolderPrefix, TheFolderWithOneSlashAfterIt)
{
    EXPECT_EQ(score_folder_prefix(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(score_folder_prefix(QStringLiteral("/home/aula")), QStringLiteral("/home/aula/"));
}

class ScoreFolder : public TopTenTest {
protected:
    void SetUp() override
    {
        TopTenTest::SetUp();
        other = folder.filePath(QStringLiteral("escuela/puntuaciones"));
        ASSERT_TRUE(QDir().mkpath(other));
        put(score_path(), score_file({{"Eva", 8}}));
        put(other + QStringLiteral("/puntos.tbq"), score_file({{"Otra", 50}}));
        set_scores({{"Ana", 3}});
    }

    // Shows the dialog, picks a folder in its tree and ends it with `button`.
    static void choose(const QString &chosen, platform::DialogButton *TForm_directorio::*button)
    {
        // Installed before show_modal(), which blocks until the handler's click ends the dialog.
        const ModalAnswers answers([&](platform::Form &form) {
            EXPECT_EQ(&form, Form_directorio);
            Form_directorio->set_current_folder(chosen);
            QTest::mouseClick(Form_directorio->*button, Qt::LeftButton);
        });
        // The expected result follows from the button passed in: the accept button must give
        // modal_ok, the other one modal_cancel.
        EXPECT_EQ(Form_directorio->show_modal(), button == &TForm_directorio::xpButton_aceptar
                                                     ? platform::modal_ok
                                                     : platform::modal_cancel);
    }

    QString other;
};

TEST_F(ScoreFolder, AnAcceptedFolderHoldsTheScoreFileForTheNextShowingAndSave)
{
    choose(other, &TForm_directorio::xpButton_aceptar);
    EXPECT_EQ(score_directory, other + QStringLiteral("/"));

    const Showing seen = show_table(press_save);
    EXPECT_EQ(seen.rows[0], (Row{"Otra", "50", Look::stored}));
    // The save merges into the chosen folder's file: Ana's 3 points go below the stored 50. The
    // start folder's file must keep its bytes.
    EXPECT_EQ(contents(other + QStringLiteral("/puntos.tbq")),
              score_file({{"Otra", 50}, {"Ana", 3}}));
    EXPECT_EQ(contents(score_path()), score_file({{"Eva", 8}}));
}

TEST_F(ScoreFolder, TheDialogOpensOnTheFolderSet)
{
    score_directory = other + QStringLiteral("/");
    QString current_when_shown;
    const ModalAnswers answers([&](platform::Form &) {
        current_when_shown = Form_directorio->current_folder();
        QTest::mouseClick(Form_directorio->xpButton_cancelar, Qt::LeftButton);
    });
    Form_directorio->show_modal();
    // The setting ends in a slash but the dialog reports the folder without it.
    EXPECT_EQ(current_when_shown, other);
    EXPECT_EQ(score_directory, other + QStringLiteral("/"));
}

TEST_F(ScoreFolder, CancellingLeavesTheScoreFileWhereItWas)
{
    choose(other, &TForm_directorio::xpButton_cancelar);
    // Empty is the state the fixture sets, and it stands for the start folder, as the row read
    // next shows.
    EXPECT_TRUE(score_directory.isEmpty());
    EXPECT_EQ(show_table().rows[0], (Row{"Eva", "8", Look::stored}));
}

TEST_F(ScoreFolder, TheRootFolderIsAcceptedWithItsOneSlash)
{
    choose(QStringLiteral("/"), &TForm_directorio::xpButton_aceptar);
    EXPECT_EQ(score_directory, QStringLiteral("/"));
}

TEST_F(ScoreFolder, TheGameNeverOffersTheDialog)
{
    EXPECT_FALSE(Form_menu->Directoriodepuntuaciones1->isVisible());
    // The handler is not expected to run. If the dialog did appear, it would note that and close
    // it, so the test could fail instead of waiting.
    bool shown = false;
    const ModalAnswers answers([&](platform::Form &form) {
        shown = true;
        form.close();
    });
    Form_menu->Directoriodepuntuaciones1->trigger();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(score_directory.isEmpty());
}

} // namespace
