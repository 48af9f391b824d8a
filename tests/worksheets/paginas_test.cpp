/*
 * Tests the dialog that asks how many pages to print, and the number parser behind its boxes. Each
 * dialog test shows the one shared Form_paginas and acts on it from a callback while it is open.
 * It then reads the outcome from the globals worksheet_pages and paper_length and from the count
 * of print dialogs shown. Since form and globals outlast a single showing, the tests put known
 * values in them first wherever the starting state matters.
 */
#include "platform/dialog_button.h"
#include "platform/print_dialog.h"
#include "tests/worksheets/worksheet_test.h"
#include "worksheets/paginas.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using worksheet_test::WorksheetTest;

class PageCountDialog : public WorksheetTest {
protected:
    // Shows the dialog and hands it to `answer`.
    void show_dialog(const std::function<void()> &answer)
    {
        // The answering object has to exist before the modal call and until it returns. The
        // callbacks in these tests end by closing the dialog, through a button or directly, so
        // that the modal call can finish.
        const test_support::ModalAnswers answers([&answer](platform::Form &) { answer(); });
        Form_paginas->show_modal();
    }
};

TEST_F(PageCountDialog, IsLaidOutAsDesigned)
{
    TForm_paginas &dialog = *Form_paginas;
    EXPECT_EQ(dialog.windowTitle(), "Número de páginas a imprimir");
    EXPECT_EQ(dialog.size(), QSize(467, 323));
    EXPECT_EQ(dialog.Label1->text(), "¿ Cuántas hojas o páginas de ravediz deseas imprimir ?");
    EXPECT_EQ(dialog.Label2->text(), "Ejemplo:");
    EXPECT_EQ(dialog.Label_ej->toolTip(), "Ejemplo del tipo de ravediz que se imprimirán");
    EXPECT_EQ(dialog.Label_ej->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Two characters allow at most 99 pages. QLineEdit also cuts text set by code to this length,
    // so the page counts typed in the tests below have to fit in it.
    EXPECT_EQ(dialog.Edit1->maxLength(), 2);
    EXPECT_EQ(dialog.Edit1->toolTip(), "Número de páginas a crear e imprimir");
    EXPECT_EQ(dialog.GroupBox1->title(), " Tamaño zona de impresión  ");
    EXPECT_EQ(dialog.Label4->text(), "Ancho :");
    EXPECT_EQ(dialog.Label5->text(), "Longitud : ");
    EXPECT_EQ(dialog.Edit_ancho->text(), "210");
    EXPECT_FALSE(dialog.Edit_ancho->isEnabled());
    EXPECT_EQ(dialog.Edit_ancho->maxLength(), 3);
    EXPECT_EQ(dialog.Edit_long->maxLength(), 3);
    EXPECT_EQ(dialog.GroupBox2->title(), " Impresión de soluciones para facilitar la corrección  ");
    EXPECT_EQ(dialog.RadioButton_soluciones->text(), "Imprimir soluciones en pie de página");
    EXPECT_TRUE(dialog.RadioButton_soluciones->isChecked());
    EXPECT_EQ(dialog.RadioButton_no_soluciones->text(), "No imprimir soluciones");
    EXPECT_EQ(dialog.xpButton1->text(), "&Ver - Imprimir");
    EXPECT_TRUE(dialog.xpButton1->isDefault());
    EXPECT_EQ(dialog.xpButton2->text(), "&Cancelar");
    // Every component lies inside the window.
    for (const QWidget *child : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Just the direct children are tested, because a widget's geometry is relative to its
        // parent: the boxes inside a group box would be measured from the wrong corner.
        EXPECT_TRUE(dialog.rect().contains(child->geometry())) << child->metaObject()->className();
    }
}

// The length is kept in tenths of a millimetre and shown in whole millimetres, with the remainder
// dropped towards zero: 2975 shows as 297 and 5 as 0. The paper note stays at A4 whatever the
// length is.
TEST_F(PageCountDialog, EveryShowingSetsThePaperNoteTheLengthAndAnEmptyPageCount)
{
    struct Case {
        const char *name;
        std::int32_t paper_length;
        const char *length_shown;
    };
    const Case cases[] = {
        {"A4", 2970, "297"},
        {"a length typed before", 2800, "280"},
        {"tenths dropped", 2975, "297"},
        {"negative", -550, "-55"},
        {"under a millimetre", 5, "0"},
    };
    for (const Case &c : cases) {
        paper_length = c.paper_length;
        // A leftover count, so that the empty box seen below must come from the showing itself.
        Form_paginas->Edit1->setText(QStringLiteral("7"));
        show_dialog([&] {
            EXPECT_EQ(Form_paginas->Label3->text(), "Papel A4\n210 mm\nx\n297 mm") << c.name;
            EXPECT_EQ(Form_paginas->Edit_long->text(), c.length_shown) << c.name;
            EXPECT_EQ(Form_paginas->Edit1->text(), "") << c.name;
            EXPECT_EQ(Form_paginas->focusWidget(), Form_paginas->Edit1) << c.name;
            Form_paginas->xpButton2->click();
        });
    }
}

// The confirming button reads the page count first. A count of 0 or one that cannot be read ends
// there, with no print dialog and the old length kept. Otherwise the print dialog is shown, and
// the length is stored only if that is accepted: 280 becomes 2800. A length that cannot be read
// becomes 2970 rather than staying at 2500, while 0 and negative lengths are taken as typed.
TEST_F(PageCountDialog, TheConfirmingButtonTakesThePagesAndTheLength)
{
    struct Case {
        const char *name;
        const char *pages;
        const char *length;
        bool print_dialog_accepted;
        std::int32_t pages_after;
        std::int32_t length_after;
        int print_dialogs;
    };
    // The paper length is 2500 before every case.
    const Case cases[] = {
        {"3 pages, 297", "3", "297", true, 3, 2970, 1},
        {"3 pages, 280", "3", "280", true, 3, 2800, 1},
        {"0 pages", "0", "280", true, 0, 2500, 0},
        {"no page count", "", "280", true, 0, 2500, 0},
        {"letters", "ab", "280", true, 0, 2500, 0},
        {"a minus sign", "-3", "297", true, -3, 2970, 1},
        {"the print dialog refused", "5", "280", false, 0, 2500, 1},
        {"no length", "2", "", true, 2, 2970, 1},
        {"a length in letters", "2", "xyz", true, 2, 2970, 1},
        {"a length of 0", "2", "0", true, 2, 0, 1},
        {"a negative length", "2", "-50", true, 2, -500, 1},
    };
    for (const Case &c : cases) {
        paper_length = 2500;
        // A value that no case expects, so a result of 0 proves that the button wrote it.
        worksheet_pages = 77;
        // Set up again for each case, since the expected numbers of print dialogs are counts for
        // one case and not running totals.
        platform::print_dialogs::set_scripted(true, file(QStringLiteral("out.pdf")));
        platform::print_dialogs::queue_answer(c.print_dialog_accepted);
        show_dialog([&] {
            Form_paginas->Edit1->setText(QString::fromUtf8(c.pages));
            Form_paginas->Edit_long->setText(QString::fromUtf8(c.length));
            Form_paginas->xpButton1->click();
        });
        EXPECT_EQ(worksheet_pages, c.pages_after) << c.name;
        EXPECT_EQ(paper_length, c.length_after) << c.name;
        EXPECT_EQ(platform::print_dialogs::shown(), c.print_dialogs) << c.name;
        EXPECT_FALSE(Form_paginas->isVisible()) << c.name;
    }
}

// The close box must come first here: it has to leave the 4 in place, and the cancel button then
// sets the count to 0.
TEST_F(PageCountDialog, CancelGivesNoPagesAndTheCloseBoxLeavesThem)
{
    worksheet_pages = 4;
    show_dialog([] { Form_paginas->close(); });
    EXPECT_EQ(worksheet_pages, 4);
    show_dialog([] { Form_paginas->xpButton2->click(); });
    EXPECT_EQ(worksheet_pages, 0);
    EXPECT_EQ(platform::print_dialogs::shown(), 0);
}

// Unlike the page count, which each showing empties, the choice between the radio buttons is kept
// even when the dialog is cancelled.
TEST_F(PageCountDialog, TheSolutionsChoiceLastsFromOneShowingToTheNext)
{
    show_dialog([] {
        Form_paginas->RadioButton_no_soluciones->click();
        Form_paginas->xpButton2->click();
    });
    show_dialog([] {
        EXPECT_TRUE(Form_paginas->RadioButton_no_soluciones->isChecked());
        EXPECT_FALSE(Form_paginas->RadioButton_soluciones->isChecked());
        Form_paginas->xpButton2->click();
    });
}

// The second argument is the fallback for text that is not a whole number from end to end. The 7
// differs from every number in the table, so "1a" giving 7 shows that its leading 1 is not
// accepted on its own.
TEST(WholeNumbers, AreReadAsTheDialogReadsItsBoxes)
{
    struct Case {
        const char *text;
        std::int32_t value;
    };
    const Case cases[] = {{"12", 12}, {"-9", -9}, {"", 7}, {"-", 7}, {"1a", 7}, {"abc", 7}};
    for (const Case &c : cases) {
        EXPECT_EQ(whole_number_or(QString::fromUtf8(c.text), 7), c.value) << c.text;
    }
}

} // namespace
