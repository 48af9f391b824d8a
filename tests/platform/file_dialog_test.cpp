/*
 * Checks how a file dialog splits its opening name, how scripted showings are answered, and how
 * the real Qt dialog is set up. The scripted tests queue answers before executing the dialog and
 * then read the record of what was shown. The real ones let the dialog run its own event loop and
 * act on it from a timer. In both, an accepted choice becomes the dialog's file name, and a later
 * showing starts from it.
 */
#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::FileDialog;
using platform::FileDialogKind;

TEST(FileDialogStart, APatternOpensOnItsFolderWithAnEmptyName)
{
    struct Case {
        const char *file_name;
        const char *folder;
        const char *name;
    };
    // The name is split at its last slash. A last part that is a pattern leaves the name empty but
    // still gives the folder, and a name without a slash gives no folder.
    const Case cases[] = {
        {"/escuela/resultad/*.kdv", "/escuela/resultad", ""},
        {"/resultad/*.kdv", "/resultad", ""},
        {"/escuela/resultad/clase1.kdv", "/escuela/resultad", "clase1.kdv"},
        {"clase1.kdv", "", "clase1.kdv"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        const platform::FileDialogStart start = platform::file_dialog_start(c.file_name);
        EXPECT_EQ(start.folder, QString::fromUtf8(c.folder)) << c.file_name;
        EXPECT_EQ(start.name, QString::fromUtf8(c.name)) << c.file_name;
    }
}

// Scripting and its queue are shared by the whole process. Clearing them on both sides of a test
// keeps leftover answers and recorded showings from reaching another one, and turning scripting
// off again lets the real dialog tests open their windows.
class ScriptedFileDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::file_dialogs::set_scripted(true);
        platform::file_dialogs::clear();
    }
    void TearDown() override
    {
        platform::file_dialogs::clear();
        platform::file_dialogs::set_scripted(false);
    }
};

// Four showings meet three queued answers: a choice, a cancel, a choice, and then an empty queue,
// which counts as a cancel.
TEST_F(ScriptedFileDialogs, ShowingsAreRecordedAndAnsweredInOrderThenCancelled)
{
    FileDialog dialog(FileDialogKind::save);
    dialog.set_title("Guardar");
    dialog.set_filter("Resultados (*.kdv);;Todos los archivos (*.*)");
    dialog.set_file_name("/r/*.kdv");
    platform::file_dialogs::queue_choice("/r/uno.kdv");
    platform::file_dialogs::queue_cancel();
    platform::file_dialogs::queue_choice("/r/dos");

    EXPECT_TRUE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.file_name(), QStringLiteral("/r/uno.kdv"));
    EXPECT_FALSE(dialog.execute(nullptr));
    // A cancelled dialog keeps the name it opened with.
    EXPECT_EQ(dialog.file_name(), QStringLiteral("/r/uno.kdv"));
    EXPECT_TRUE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.file_name(), QStringLiteral("/r/dos"));
    EXPECT_FALSE(dialog.execute(nullptr)) << "an unanswered showing is cancelled";

    const auto &shown = platform::file_dialogs::shown();
    // The size is asserted because the lines below index the list. Cancelled showings are recorded
    // too, so there are four entries.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].kind, FileDialogKind::save);
    EXPECT_EQ(shown[0].title, QStringLiteral("Guardar"));
    EXPECT_EQ(shown[0].filter, QStringLiteral("Resultados (*.kdv);;Todos los archivos (*.*)"));
    EXPECT_EQ(shown[0].file_name, QStringLiteral("/r/*.kdv"));
    // The second showing opened with the name chosen in the first, no longer with the pattern.
    EXPECT_EQ(shown[1].file_name, QStringLiteral("/r/uno.kdv"));
}

// Runs a real dialog and hands it to `answer` once it is up.
bool run_real_dialog(FileDialog &dialog, const std::function<void(QFileDialog &)> &answer)
{
    // The call to execute blocks, so the answer is queued beforehand and fires once the dialog's
    // event loop runs. Capturing by reference works because this function is still waiting in
    // execute at that time. The answer has to accept or reject the dialog, or execute does not
    // return.
    QTimer::singleShot(0, [&] {
        auto *shown = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        answer(*shown);
    });
    return dialog.execute(nullptr);
}

TEST(RealFileDialog, TheOpenDialogTakesAnExistingFileFromThePatternsFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The dialog accepts only existing files, so one is created first, empty.
    QFile file(folder.filePath("clase1.kdv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    FileDialog dialog(FileDialogKind::open);
    dialog.set_title("Abrir archivo de Resultados");
    dialog.set_filter("Resultados ravediz (*.kdv);;Todos los archivos (*.*)");
    dialog.set_file_name(folder.filePath("*.kdv"));
    const bool accepted = run_real_dialog(dialog, [&](QFileDialog &shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Abrir archivo de Resultados"));
        EXPECT_EQ(shown.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(shown.fileMode(), QFileDialog::ExistingFile);
        // The double semicolon separates the filters, so one string becomes two entries.
        EXPECT_EQ(shown.nameFilters(),
                  QStringList({"Resultados ravediz (*.kdv)", "Todos los archivos (*.*)"}));
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(shown.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        shown.selectFile(folder.filePath("clase1.kdv"));
        static_cast<QDialog &>(shown).accept(); // through the base: it is protected here
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(QFileInfo(dialog.file_name()).canonicalFilePath(),
              QFileInfo(folder.filePath("clase1.kdv")).canonicalFilePath());
}

TEST(RealFileDialog, TheSaveDialogAsksNothingForAnExistingFileAndAddsNoExtension)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Kept to show that browsing to another folder leaves the process's current directory alone.
    const QString current = QDir::currentPath();

    FileDialog dialog(FileDialogKind::save);
    dialog.set_file_name(folder.filePath("*.kdv"));
    const bool accepted = run_real_dialog(dialog, [&](QFileDialog &shown) {
        EXPECT_EQ(shown.acceptMode(), QFileDialog::AcceptSave);
        // That no question is asked is judged by this option, not by overwriting a file.
        EXPECT_TRUE(shown.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(shown.defaultSuffix().isEmpty());
        shown.selectFile(folder.filePath("clase"));
        static_cast<QDialog &>(shown).accept(); // through the base: it is protected here
    });
    EXPECT_TRUE(accepted);
    // The name comes back as typed, without .kdv, though the dialog was opened with that pattern.
    EXPECT_EQ(QFileInfo(dialog.file_name()).fileName(), QStringLiteral("clase"));
    EXPECT_EQ(QDir::currentPath(), current);

    const bool again = run_real_dialog(dialog, [](QFileDialog &shown) { shown.reject(); });
    EXPECT_FALSE(again);
}

} // namespace
