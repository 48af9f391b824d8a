/*
 * Checks the game's file dialogs at three depths: how a starting name splits into folder and name,
 * how scripted showings are recorded and answered without a window, and how real Qt dialogs
 * behave. The scripted tests share one queue of answers and one record of showings outside any
 * dialog object, so a fixture empties both around each test. The real dialogs block in execute(),
 * so their checks run from a timer set just before, which finds the dialog on screen, inspects it
 * and ends it. The last test compares what the detail view shows with files of known size and
 * date.
 */
#include "platform/file_dialog.h"
#include "platform/translations.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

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
    // The last two rows are the edges: a bare name has no folder, so the folder comes back empty
    // rather than as the current directory, and an empty name gives two empty parts.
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

// Scripted mode belongs to the whole process, not to one dialog, so it is switched on for each
// test here and off again after it; left on, it would also answer the dialogs that the real tests
// mean to show.
class ScriptedFileDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::file_dialogs::set_scripted(true);
        platform::file_dialogs::clear();
    }
    void TearDown() override
    {
        // Answers a test queued but did not use, and the showings it recorded, would otherwise
        // reach the next scripted test.
        platform::file_dialogs::clear();
        platform::file_dialogs::set_scripted(false);
    }
};

// Three answers are queued for four showings, so the last one finds the queue empty.
TEST_F(ScriptedFileDialogs, ShowingsAreRecordedAndAnsweredInOrderThenCancelled)
{
    FileDialog dialog(FileDialogKind::save);
    dialog.set_title("Guardar");
    dialog.set_filter("Resultados (*.kdv);;Todos los archivos (*.*)");
    dialog.set_file_name("/r/*.kdv");
    // The answers are taken first in, first out, whichever dialog asks; execute() returns true for
    // a choice and false for a cancel.
    platform::file_dialogs::queue_choice("/r/uno.kdv");
    platform::file_dialogs::queue_cancel();
    platform::file_dialogs::queue_choice("/r/dos");

    EXPECT_TRUE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.file_name(), QStringLiteral("/r/uno.kdv"));
    EXPECT_FALSE(dialog.execute(nullptr));
    // A cancelled dialog keeps the name it opened with.
    EXPECT_EQ(dialog.file_name(), QStringLiteral("/r/uno.kdv"));
    EXPECT_TRUE(dialog.execute(nullptr));
    // The chosen name comes back as it was queued: "/r/dos" gains no ".kdv" from the filter.
    EXPECT_EQ(dialog.file_name(), QStringLiteral("/r/dos"));
    EXPECT_FALSE(dialog.execute(nullptr)) << "an unanswered showing is cancelled";

    // Each record holds the name the dialog opened with, not the one it returned. The first
    // showing has the pattern, and the second has "/r/uno.kdv" because the first answer stayed in
    // the dialog.
    const auto &shown = platform::file_dialogs::shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].kind, FileDialogKind::save);
    EXPECT_EQ(shown[0].title, QStringLiteral("Guardar"));
    EXPECT_EQ(shown[0].filter, QStringLiteral("Resultados (*.kdv);;Todos los archivos (*.*)"));
    EXPECT_EQ(shown[0].file_name, QStringLiteral("/r/*.kdv"));
    EXPECT_EQ(shown[1].file_name, QStringLiteral("/r/uno.kdv"));
}

// Runs a real dialog and hands it to `answer` once it is up.
bool run_real_dialog(FileDialog &dialog, const std::function<void(QFileDialog &)> &answer)
{
    // The timer has to be set before execute(), which does not return until the dialog ends; with
    // a delay of zero it fires from the dialog's own event loop. The captured references stay
    // valid because this function is still waiting in execute() then.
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
    // The file has to be there before the dialog runs, since a dialog in ExistingFile mode accepts
    // no name that is missing. Its content does not matter, so it stays empty.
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
        EXPECT_EQ(shown.nameFilters(),
                  QStringList({"Resultados ravediz (*.kdv)", "Todos los archivos (*.*)"}));
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link, which gives one folder two spellings.
        EXPECT_EQ(QDir(shown.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        // Selecting and accepting from code take the place of the user's click on a file and on
        // the button.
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
    // Kept to show that browsing to another folder leaves the process's working directory alone,
    // on which relative file names depend.
    const QString current = QDir::currentPath();

    FileDialog dialog(FileDialogKind::save);
    dialog.set_file_name(folder.filePath("*.kdv"));
    const bool accepted = run_real_dialog(dialog, [&](QFileDialog &shown) {
        EXPECT_EQ(shown.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(shown.testOption(QFileDialog::DontConfirmOverwrite));
        // With no default suffix Qt returns the name as typed, so "clase" does not become
        // "clase.kdv".
        EXPECT_TRUE(shown.defaultSuffix().isEmpty());
        shown.selectFile(folder.filePath("clase"));
        static_cast<QDialog &>(shown).accept(); // through the base: it is protected here
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(QFileInfo(dialog.file_name()).fileName(), QStringLiteral("clase"));
    EXPECT_EQ(QDir::currentPath(), current);

    // The same dialog object can be run a second time, and a rejected run returns false.
    const bool again = run_real_dialog(dialog, [](QFileDialog &shown) { shown.reject(); });
    EXPECT_FALSE(again);
}

// Every file and folder of the tests was last written on 5 March 2024 at 14:07.
void date(const QString &path)
{
    // A QDateTime made without a time zone is in local time, as are the dates the dialog shows, so
    // 14:07 comes out the same in any zone.
    const QDateTime written(QDate(2024, 3, 5), QTime(14, 7));
    const auto since_epoch = std::chrono::seconds(written.toSecsSinceEpoch());
    // The file clock may count from another epoch than the system clock, so the seconds since 1970
    // are converted before they are stored.
    std::filesystem::last_write_time(
        path.toStdString(),
        std::chrono::file_clock::from_sys(std::chrono::sys_seconds(since_epoch)));
}

// The date is set last, after the file is closed, because writing would move it to the present. A
// failed ASSERT leaves this helper but not the test that called it.
void make_file(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(size, '\0')), size);
    file.close();
    date(path);
}

// A file's size, type and date.
using Row = std::vector<std::string>;

// The rows of the detail view, by name, once the dialog has read its folder
// and the file types (another thread reads them).
std::map<std::string, Row> detail_rows(const QTreeView &details, int expected_rows)
{
    const QAbstractItemModel &model = *details.model();
    // Cells are looked up under the view's root index, because the model holds the file system's
    // tree and the view shows one folder of it.
    const auto cell = [&](int row, int column) {
        return model.index(row, column, details.rootIndex()).data().toString().toStdString();
    };
    // Rows can appear before their types are known, so the wait needs both the expected number of
    // rows and a type in each. qWaitFor keeps handling events meanwhile, without which the other
    // thread's results would not arrive.
    const bool read = QTest::qWaitFor([&] {
        if (model.rowCount(details.rootIndex()) != expected_rows) {
            return false;
        }
        for (int row = 0; row < expected_rows; ++row) {
            if (cell(row, 2).empty()) {
                return false;
            }
        }
        return true;
    });
    EXPECT_TRUE(read) << "the dialog did not read its folder";
    std::map<std::string, Row> rows;
    // The model's own row count is used here, so that after a failed wait the map still shows what
    // had been read. Keying by name makes the order of the rows irrelevant.
    for (int row = 0; row < model.rowCount(details.rootIndex()); ++row) {
        rows[cell(row, 0)] = {cell(row, 1), cell(row, 2), cell(row, 3)};
    }
    return rows;
}

// Under LANG=C.UTF-8, as every test runs: the game's dialogs speak Spanish
// all the same, and show every head and value whole.
TEST(RealFileDialog, BothDialogsShowTheirColumnsInSpanishAndWholeOnAnEnglishSystem)
{
    // On a Spanish system the Spanish texts would prove nothing, so the test insists on the C
    // locale first.
    ASSERT_EQ(QLocale::system().language(), QLocale::C) << "not an English system";
    // Comes before any dialog is made, so that the dialogs are built with the Spanish texts in
    // place.
    platform::install_spanish_qt_texts();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("clases"));
    // This date lasts because the files made next go beside this folder, not into it.
    date(folder.filePath("clases"));
    // The three sizes cover the singular, the plural and a rounded value: 5000 / 1024 is 4.88,
    // shown with a decimal comma as "4,88 KB".
    make_file(folder.filePath("uno.kdv"), 1);
    make_file(folder.filePath("dos.kdv"), 288);
    make_file(folder.filePath("tres.kdv"), 5000);
    const std::map<std::string, Row> expected = {
        {"clases", {"", "Carpeta", "5/3/24 14:07"}},
        {"uno.kdv", {"1 byte", "desconocido", "5/3/24 14:07"}},
        {"dos.kdv", {"288 bytes", "desconocido", "5/3/24 14:07"}},
        {"tres.kdv", {"4,88 KB", "desconocido", "5/3/24 14:07"}},
    };

    for (const FileDialogKind kind : {FileDialogKind::open, FileDialogKind::save}) {
        FileDialog dialog(kind);
        dialog.set_filter("Resultados ravediz (*.kdv);;Todos los archivos (*.*)");
        dialog.set_file_name(folder.filePath("*.kdv"));
        run_real_dialog(dialog, [&](QFileDialog &shown) {
            EXPECT_TRUE(shown.testOption(QFileDialog::DontUseNativeDialog))
                << "a desktop's dialog speaks the system's language";
            // The tree view is the dialog's detail list, found by its type among the dialog's
            // children.
            const auto *details = shown.findChild<QTreeView *>();
            ASSERT_NE(details, nullptr);
            EXPECT_EQ(detail_rows(*details, 4), expected);

            const QHeaderView &heads = *details->header();
            const QStringList names = {"Nombre", "Tamaño", "Tipo", "Última modificación"};
            for (int column = 0; column < 4; ++column) {
                EXPECT_EQ(details->model()->headerData(column, Qt::Horizontal).toString(),
                          names[column]);
                // A column is whole when it is at least as wide as its head and its widest cell
                // ask for; both are Qt's size hints for the fonts in use.
                int widest = heads.sectionSizeHint(column);
                for (int row = 0; row < 4; ++row) {
                    const QModelIndex cell =
                        details->model()->index(row, column, details->rootIndex());
                    widest = std::max(widest, details->sizeHintForIndex(cell).width());
                }
                EXPECT_GE(heads.sectionSize(column), widest)
                    << names[column].toStdString() << " is cut";
            }
            // Ends the run once the checks are done; without it execute() would go on waiting. The
            // result does not matter here.
            shown.reject();
        });
    }
}

} // namespace
