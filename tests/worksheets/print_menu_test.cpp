/*
 * Tests the commands of the print menu from the click to the printed file. A command shows the
 * page count dialog with its sample, records the worksheet kind, and opens a report form in a
 * print preview. All of this happens inside the trigger call, so the answers to the dialogs must
 * be installed before a command is chosen and the results can be read straight after it. The last
 * tests print real PDF files and read back their words and positions.
 */
#include "platform/dialog_button.h"
#include "platform/print_dialog.h"
#include "shell/author_settings.h"
#include "shell/menu.h"
#include "tests/support/pdf_text.h"
#include "tests/worksheets/worksheet_test.h"
#include "worksheets/informe_1.h"
#include "worksheets/informe_2.h"
#include "worksheets/informe_3.h"
#include "worksheets/paginas.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QRegularExpression>

namespace {

using worksheet_test::RepeatingRandom;
using worksheet_test::WorksheetTest;

using MenuItem = QAction *TForm_menu::*;

// Commands are named by pointers to members of the menu form, so the tables of cases can list them
// without touching the form itself.
class PrintMenu : public WorksheetTest {
protected:
    static void choose(MenuItem item) { (Form_menu->*item)->trigger(); }

    static int report_forms_alive()
    {
        // Closed forms wait for a posted deletion, so that has to be carried out before counting;
        // otherwise a form that was properly closed would still be found.
        release_closed_windows();
        return static_cast<int>(Form_menu->findChildren<WorksheetForm *>().size());
    }
};

// The starting kind of 99 is not the value of any command in the table that sets one. It shows
// both that the first seven commands write their own kind and that the mental arithmetic command
// leaves it alone.
TEST_F(PrintMenu, EveryCommandShowsItsSampleRecordsItsKindAndOpensItsReport)
{
    struct Case {
        const char *name;
        MenuItem item;
        const char *sample;
        std::int32_t kind_after;
        const char *report_form;
    };
    // The worksheet kind is 99 before every case.
    const Case cases[] = {
        {"one column", &TForm_menu::Conunacolumna1, "\n\n   5       \n-  3       \n¯¯¯¯       \n",
         1, "TForm_informe_1"},
        {"two columns", &TForm_menu::Condoscolumnas1, "\n\n   4 5     \n-  2 3     \n¯¯¯¯¯¯     \n",
         2, "TForm_informe_1"},
        {"three columns", &TForm_menu::Contrescolumnas1,
         "\n\n   7 3 7     \n-  1 2 5     \n¯¯¯¯¯¯¯¯     \n", 3, "TForm_informe_1"},
        {"one column, borrowing", &TForm_menu::Conunacolumna2,
         "\n\n   1 3       \n-    9       \n¯¯¯¯¯¯       \n", 11, "TForm_informe_2"},
        {"two columns, borrowing", &TForm_menu::Condoscolumnas2,
         "\n\n   5 3       \n-  2 9       \n¯¯¯¯¯¯       \n", 12, "TForm_informe_2"},
        {"three columns, borrowing", &TForm_menu::Contrescolumnas2,
         "\n\n   5 3 2     \n-  2 9 7     \n¯¯¯¯¯¯¯¯     \n", 13, "TForm_informe_2"},
        {"four columns, borrowing", &TForm_menu::Concuatrocolumnas2,
         "\n\n   5 3 8 1   \n-  2 9 4 6   \n¯¯¯¯¯¯¯¯¯¯   \n", 14, "TForm_informe_2"},
        {"mental arithmetic", &TForm_menu::Clculomental2,
         "\n   9 - ... = 2  \n\n   ... - 7 = 2  \n\n   9 - 7 = ...  \n\n  ... - ... = 2  \n\n", 99,
         "TForm_informe_3"},
    };
    for (const Case &c : cases) {
        worksheet_kind = 99;
        // Starts the count of previews at 0 again, because each case expects exactly one.
        platform::report_previews::reset_shown();
        QString sample_shown;
        QString preview_title;
        QString report_form;
        // Runs while the page count dialog is open: it notes the sample on display, then confirms
        // one page so that the command goes on to its report.
        const test_support::ModalAnswers answers([&](platform::Form &) {
            sample_shown = Form_paginas->Label_ej->text();
            Form_paginas->Edit1->setText(QStringLiteral("1"));
            Form_paginas->xpButton1->click();
        });
        // Runs while the preview is open, the one moment at which the report form can be examined.
        answer_previews([&](QPrintPreviewDialog &preview) {
            preview_title = preview.windowTitle();
            const auto forms = Form_menu->findChildren<WorksheetForm *>();
            // A failed assertion here leaves just this callback, not the test. The report's class
            // name then stays empty, and the comparison after the command fails as well.
            ASSERT_EQ(forms.size(), 1) << c.name;
            report_form = QString::fromLatin1(forms[0]->metaObject()->className());
            // Compares addresses: the preview has to use the very printer that belongs to the
            // menu's print dialog, so that the settings chosen there apply.
            EXPECT_EQ(preview.printer(), &Form_menu->PrintDialog1.printer()) << c.name;
        });
        choose(c.item);
        EXPECT_EQ(sample_shown, QString::fromUtf8(c.sample)) << c.name;
        EXPECT_EQ(worksheet_kind, c.kind_after) << c.name;
        EXPECT_EQ(platform::report_previews::shown(), 1) << c.name;
        EXPECT_EQ(preview_title, "Imprimir ravediz") << c.name;
        EXPECT_EQ(report_form, c.report_form) << c.name;
        EXPECT_EQ(report_forms_alive(), 0) << c.name << ": released when its preview closed";
    }
    EXPECT_TRUE(boxes_shown().empty());
}

// A command that ends up with no pages must stop before the print dialog and must not record its
// kind. The command chosen is the one for a single column, so a kind written too early would
// replace the three-column value set before it.
TEST_F(PrintMenu, WithoutPagesNothingIsPrinted)
{
    struct Case {
        const char *name;
        const char *pages;
        bool cancelled;
    };
    const Case cases[] = {
        {"0 pages", "0", false},
        {"an empty page count", "", false},
        {"letters", "xx", false},
        {"cancelled", "4", true},
    };
    for (const Case &c : cases) {
        worksheet_kind = sheet_three_columns_borrow;
        platform::report_previews::reset_shown();
        const test_support::ModalAnswers answers([&](platform::Form &) {
            // The cancelled case types a valid 4 first, to show that cancelling overrides the
            // number in the box.
            Form_paginas->Edit1->setText(QString::fromUtf8(c.pages));
            (c.cancelled ? Form_paginas->xpButton2 : Form_paginas->xpButton1)->click();
        });
        choose(&TForm_menu::Conunacolumna1);
        EXPECT_EQ(worksheet_pages, 0) << c.name;
        EXPECT_EQ(worksheet_kind, sheet_three_columns_borrow) << c.name;
        EXPECT_EQ(platform::print_dialogs::shown(), 0) << c.name;
        EXPECT_EQ(platform::report_previews::shown(), 0) << c.name;
    }
}

// The first command sets the kind and the second has to leave it unchanged. One installed answer
// serves both, as it stays in force until it is replaced or the test ends.
TEST_F(PrintMenu, TheMentalCommandKeepsTheKindChosenBefore)
{
    answer_page_count(QStringLiteral("2"));
    choose(&TForm_menu::Contrescolumnas2);
    choose(&TForm_menu::Clculomental2);
    EXPECT_EQ(worksheet_kind, sheet_three_columns_borrow);
}

TEST_F(PrintMenu, TheLengthTypedIsShownAtTheNextCommand)
{
    answer_page_count(QStringLiteral("3"), QStringLiteral("280"));
    choose(&TForm_menu::Condoscolumnas1);
    EXPECT_EQ(paper_length, 2800);
    QString length_shown;
    // Takes over from the answer installed above for the second command. It reads the length as
    // the dialog shows it, before anything is typed, and then cancels.
    const test_support::ModalAnswers answers([&](platform::Form &) {
        length_shown = Form_paginas->Edit_long->text();
        Form_paginas->xpButton2->click();
    });
    choose(&TForm_menu::Conunacolumna1);
    EXPECT_EQ(length_shown, "280");
}

// When printing fails, the user gets a single notice, the print menu is disabled, and the report
// form is still released.
TEST_F(PrintMenu, AReportThatCannotBePrintedDisablesThePrintMenuForTheRun)
{
    // Replaces the output path that the fixture set with one in a folder that does not exist,
    // which makes the print itself fail.
    print_into(file(QStringLiteral("no such folder/worksheet.pdf")));
    answer_page_count(QStringLiteral("1"));
    answer_previews(
        [](QPrintPreviewDialog &preview) { platform::report_previews::print(preview); });
    choose(&TForm_menu::Contrescolumnas1);
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_EQ(boxes_shown()[0].text,
              "Debe haber alguna impresora instalada en Windows, para poder usar esta opción");
    EXPECT_TRUE(boxes_shown()[0].notice);
    EXPECT_FALSE(Form_menu->Impresin1->isEnabled());
    // The menu and the action that represents it in the menu bar are separate objects, so both are
    // checked.
    EXPECT_FALSE(Form_menu->Impresin1->menuAction()->isEnabled());
    EXPECT_EQ(report_forms_alive(), 0);
}

// The report moves some digits to the left when it prints. A second print from the same preview
// must not add that shift again, nor draw new exercises, so both files have to agree in their
// words and horizontal positions.
TEST_F(PrintMenu, PrintingTwiceFromThePreviewPrintsTheSamePagesShiftedOnce)
{
    answer_page_count(QStringLiteral("1"));
    answer_previews([this](QPrintPreviewDialog &preview) {
        platform::report_previews::print(preview);
        // Without a new name the second print would overwrite the first file and the comparison
        // would be of one file with itself.
        preview.printer()->setOutputFileName(file(QStringLiteral("again.pdf")));
        platform::report_previews::print(preview);
    });
    choose(&TForm_menu::Conunacolumna1);

    const auto first = test_support::pdf_words(file(QStringLiteral("worksheet.pdf")));
    const auto again = test_support::pdf_words(file(QStringLiteral("again.pdf")));
    ASSERT_FALSE(first.empty());
    // The loop below reads both lists with one index, so their lengths must agree first.
    ASSERT_EQ(first.size(), again.size());
    int digits = 0;
    for (std::size_t index = 0; index < first.size(); ++index) {
        EXPECT_EQ(first[index].text, again[index].text);
        EXPECT_DOUBLE_EQ(first[index].x_min, again[index].x_min);
        // Only words of a single digit count. The solutions are printed inside brackets and so are
        // not picked up.
        const bool is_digit = first[index].text.size() == 1 && first[index].text[0].isDigit();
        if (is_digit) {
            ++digits;
            // The units of exercise 1 stand 25 pixels left of their layout
            // place: the middle of pixels 115 to 146, beside the 15 mm margin.
            const double middle = (first[index].x_min + first[index].x_max) / 2;
            if (middle < 150) {
                // Positions in the PDF are in points, 72 to the inch, and a layout pixel is 0.75
                // of one: 42.5 for the margin plus 97.9 gives about 140.4. A second shift of 25
                // pixels would move the digit by another 18.75 points, far beyond the tolerance.
                EXPECT_NEAR(middle, 15 / 25.4 * 72 + 130.5 * 0.75, 1.5);
            }
        }
    }
    // Six bands of three exercises, each with one digit above and one below: 36 in all.
    EXPECT_EQ(digits, 6 * 3 * 2);
}

TEST_F(PrintMenu, ATwoPageWorksheetReadsBackFromItsPdf)
{
    // Every column draws 8 over 3: each exercise is 888 - 333 = 555.
    RepeatingRandom eights_over_threes({8, 3});
    const platform::ScopedProgramRandom scripted(eights_over_threes);
    print_from_menu(Form_menu->Contrescolumnas1, QStringLiteral("2"));
    EXPECT_TRUE(boxes_shown().empty());

    const std::vector<QString> pages =
        test_support::pdf_pages_text(file(QStringLiteral("worksheet.pdf")));
    ASSERT_EQ(pages.size(), 2u);
    // The last group's closing space is trimmed because the lines read from the PDF are stripped
    // of theirs.
    const QString groups = QStringLiteral("~[555][555][555] ").repeated(6).trimmed();
    // The header's two lines, or one where the credit line is left empty.
    QStringList header = {QStringLiteral("Nombre:"), QString::fromUtf8(worksheet_credit_line)};
    // A null QString compares equal to an empty one, so this removes the credit line when it has
    // no text. The size of the list then tells how many header lines to skip.
    header.removeAll(QString());
    for (const QString &page : pages) {
        QStringList text;
        for (const QString &line : page.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                // Runs of spaces shrink to one, so that the wide gaps between the columns do not
                // matter.
                text << line.simplified();
            }
        }
        const auto first_row = header.size();
        // At least the header, two lines for each of the six bands and one line of solutions; this
        // guards the indexing below.
        ASSERT_GE(text.size(), first_row + 13);
        EXPECT_TRUE(text[0].startsWith(QStringLiteral("Nombre:....."))) << text[0].toStdString();
        EXPECT_TRUE(text[0].contains(QStringLiteral(" Nivel:.....")));
        EXPECT_TRUE(text[0].contains(QStringLiteral(" Fecha:.....")));
        // The first header line is checked by its parts above, as its dots vary in number; here
        // the remaining lines are compared whole.
        EXPECT_EQ(text.mid(1, first_row - 1), header.mid(1));
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(text[first_row + 2 * row], "888 888 888") << row;
            EXPECT_EQ(text[first_row + 2 * row + 1], "- 333 - 333 - 333") << row;
        }
        // The solutions close the page, on one line or, in a wider font, two.
        EXPECT_EQ(text.mid(first_row + 12).join(QLatin1Char(' ')), groups);
    }
}

} // namespace
