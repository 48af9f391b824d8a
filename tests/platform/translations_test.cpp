/*
 * Opens the dialogs the game uses and checks that Qt finds a Spanish text for everything it asks.
 * A translator that translates nothing sits behind the Spanish ones and writes down each text that
 * gets as far as it, so an empty set at the end of a test means nothing was left in English. Modal
 * dialogs block their caller, so the action that ends one is always scheduled with `when_shown`,
 * or given to `RealMessageBoxes`, before the dialog opens.
 */
#include "platform/translations.h"

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/print_dialog.h"
#include "tests/support/real_message_boxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace {

using platform::MessageAnswer;

TEST(QtTexts, TheStandardDialogsSpeakSpanish)
{
    ASSERT_TRUE(platform::install_spanish_qt_texts());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
        << "a desktop's dialogs speak the system's language";
}

// Every text that Qt asks for and no Spanish catalogue gives: installed
// before the Spanish texts, it is asked only after them.
class TextsLeftInEnglish : public QTranslator {
public:
    // The base class counts as empty when no catalogue has been loaded into it; this one works
    // without a catalogue.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *english, const char *, int) const override
    {
        // Not a text: the language's direction, which Spanish leaves as it is.
        if (qstrcmp(english, "QT_LAYOUT_DIRECTION") != 0) {
            // The file dialogs ask from their file-reading thread too.
            const std::lock_guard lock(mutex_);
            // The context is kept with the text, so that a failure shows which part of Qt asked
            // for it.
            texts_.insert(std::string(context) + ": " + english);
        }
        // A null string means "not found here", and Qt falls back on the English text, so the
        // dialogs look as they would without this translator.
        return {};
    }

    std::set<std::string> texts() const
    {
        // Returns a copy made under the lock, as another thread may still be adding texts.
        const std::lock_guard lock(mutex_);
        return texts_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::set<std::string> texts_;
};

// The standard dialogs the game shows, under LANG=C.UTF-8 as every test runs.
class SpanishQtTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt asks the translator installed last first. In the opposite order this one would also
        // collect the texts that do have a translation.
        QCoreApplication::installTranslator(&left_in_english);
        platform::install_spanish_qt_texts();
    }
    void TearDown() override { QCoreApplication::removeTranslator(&left_in_english); }

    TextsLeftInEnglish left_in_english;
};

// Hands the modal dialog on screen to `answer` once the event loop runs:
// `answer` must end it.
void when_shown(const std::function<void(QDialog &)> &answer)
{
    // The timer fires only in an event loop, which here is the one the dialog itself runs.
    // `answer` is captured by copy, because the caller's function object may be gone by then.
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST_F(SpanishQtTexts, TheFileDialogsHaveNoEnglishTextLeft)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder and a file, so that the list asks for the type names of both.
    ASSERT_TRUE(QDir(folder.path()).mkdir("clases"));
    QFile file(folder.filePath("clase1.kdv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const auto kind : {platform::FileDialogKind::open, platform::FileDialogKind::save}) {
        platform::FileDialog dialog(kind);
        dialog.set_filter("Resultados ravediz (*.kdv);;Todos los archivos (*.*)");
        dialog.set_file_name(folder.filePath("*.kdv"));
        when_shown([](QDialog &shown) {
            const auto *details = shown.findChild<QTreeView *>();
            if (details == nullptr) {
                // The dialog is ended on this path too; otherwise `execute` would never return and
                // the failure would not be seen.
                ADD_FAILURE() << "the file dialog has changed";
                shown.reject();
                return;
            }
            // The types are read last, by another thread.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                // Column 2 of the file list is the type. Closing the dialog before it is filled
                // could miss a text that is asked for late.
                const QModelIndex folder = details->model()->index(0, 2, details->rootIndex());
                return !folder.data().toString().isEmpty();
            }));
            shown.reject();
        });
        dialog.execute(nullptr);
    }
    EXPECT_EQ(left_in_english.texts(), std::set<std::string>());
}

TEST_F(SpanishQtTexts, ThePrintDialogAndItsPropertiesHaveNoEnglishTextLeft)
{
    platform::PrintDialog print_dialog;
    bool shown = false;
    when_shown([&shown](QDialog &print) {
        shown = qobject_cast<QPrintDialog *>(&print) != nullptr;
        // These are the object names Qt gives the widgets inside its own dialog, hence the check
        // that all three were found.
        auto *properties = print.findChild<QAbstractButton *>("properties");
        auto *pages = print.findChild<QRadioButton *>("pagesRadioButton");
        auto *page_list = print.findChild<QLineEdit *>("pagesLineEdit");
        if (properties == nullptr || pages == nullptr || page_list == nullptr) {
            ADD_FAILURE() << "the print dialog has changed";
            print.reject();
            return;
        }
        // Scheduled before the click, which does not return until the properties dialog is closed.
        when_shown([](QDialog &shown_properties) { shown_properties.reject(); });
        properties->click();
        // A page range that is not one is refused with a message.
        pages->setChecked(true);
        page_list->setText(QStringLiteral("x"));
        when_shown([](QDialog &refusal) { refusal.reject(); });
        // With "x" as the range, accepting only brings up the refusal, and the print dialog stays
        // open. The `reject` after it is what closes it, so `execute` returns false.
        print.accept();
        print.reject();
    });
    EXPECT_FALSE(print_dialog.execute(nullptr));
    // Without this, a dialog of some other kind, or none at all, could leave the set empty and
    // pass.
    EXPECT_TRUE(shown);
    EXPECT_EQ(left_in_english.texts(), std::set<std::string>());
}

TEST_F(SpanishQtTexts, ThePreviewAndItsPageSetupHaveNoEnglishTextLeft)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer);
    when_shown([](QDialog &shown) {
        QAction *page_setup = nullptr;
        for (QAction *action : shown.findChildren<QAction *>()) {
            // The action is looked up by its Spanish text, so a missing translation already fails
            // here.
            if (action->text() == QStringLiteral("Configuración de página")) {
                page_setup = action;
            }
        }
        ASSERT_NE(page_setup, nullptr);
        when_shown([](QDialog &setup) {
            EXPECT_NE(qobject_cast<QPageSetupDialog *>(&setup), nullptr);
            setup.reject();
        });
        page_setup->trigger();
        shown.reject();
    });
    preview.exec();
    EXPECT_EQ(left_in_english.texts(), std::set<std::string>());
}

TEST_F(SpanishQtTexts, TheMessageBoxesAnswerInSpanish)
{
    const auto button_texts = [](QMessageBox &box) {
        std::set<std::string> texts;
        for (const QAbstractButton *button : box.buttons()) {
            texts.insert(button->text().toStdString());
        }
        return texts;
    };
    // One callback for each box, in the order they open: the question first, then the notice.
    const test_support::RealMessageBoxes boxes({
        [&](QMessageBox &box) {
            EXPECT_EQ(button_texts(box), (std::set<std::string>{"&Sí", "&No"}));
            test_support::click_answer(box, MessageAnswer::no);
        },
        [&](QMessageBox &box) {
            EXPECT_EQ(button_texts(box), (std::set<std::string>{"Aceptar"}));
            test_support::click_answer(box, MessageAnswer::ok);
        },
    });
    platform::message_box(nullptr, "\n¿Seguro?\n", "Dadaza", platform::MessageIcon::question,
                          platform::MessageButtons::yes_no);
    platform::show_message("\nAviso.\n");
    EXPECT_EQ(left_in_english.texts(), std::set<std::string>());
}

} // namespace
