/*
 * Checks the dialog shown after a wrong digit: what closes it, which texts it shows, and whether
 * those texts fit. Each modal showing is answered by a ModalAnswers object created beforehand,
 * whose lambda inspects the open dialog and then clicks its button. The fitting test gathers its
 * extra texts by provoking the miss on the boards with borrowing, so it follows the wording those
 * boards use instead of keeping a copy.
 */
#include "shell/aviso_error.h"

#include "boards/borrow_board.h"
#include "platform/transparent_button.h"
#include "shell/dadaza.h"
#include "shell/game_services.h"
#include "tests/support/game_test.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

namespace {

using test_support::ModalAnswers;
using test_support::WindowsTest;

const QString default_first = QStringLiteral("El número que has pulsado NO es correcto.");
const QString default_second = QStringLiteral("Vuelve a calcularlo.");

using MissDialog = WindowsTest;

TEST_F(MissDialog, OnlySeguirClosesItWithOk)
{
    int shown = 0;
    const ModalAnswers answers([&](platform::Form &form) {
        ASSERT_EQ(&form, Form_aviso_error);
        ++shown;
        const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                                Qt::Key_3,      Qt::Key_9,      Qt::Key_S};
        for (const Qt::Key key : keys) {
            QTest::keyClick(&form, key);
            EXPECT_TRUE(form.isVisible()) << "key " << key;
        }
        // Still 0 after the keys, so the result checked after show_modal() comes from the click.
        EXPECT_EQ(form.modal_result(), 0);
        QTest::mouseClick(Form_aviso_error->MTranBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(Form_aviso_error->show_modal(), platform::modal_ok);
    // Proves that the lambda ran, and with it the key checks inside.
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Form_aviso_error->isVisible());
}

TEST_F(MissDialog, ShowsTheDefaultTextsWithNoCloseBox)
{
    EXPECT_EQ(Form_aviso_error->windowTitle(), QStringLiteral("  Aviso de fallo"));
    EXPECT_FALSE(Form_aviso_error->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(Form_aviso_error->key_preview());
    EXPECT_EQ(Form_aviso_error->Label1->text(), default_first);
    EXPECT_EQ(Form_aviso_error->Label2->text(), default_second);
}

TEST_F(MissDialog, TextsReplacedForOneShowingAreThenPutBack)
{
    std::vector<QStringList> texts_seen;
    const ModalAnswers answers([&](platform::Form &) {
        // Captured on both showings: the first entry holds the replaced texts, the second what the
        // following plain showing displays.
        texts_seen.push_back({Form_aviso_error->Label1->text(), Form_aviso_error->Label2->text()});
        QTest::mouseClick(Form_aviso_error->MTranBtn1, Qt::LeftButton);
    });
    show_miss_dialog_with(QStringLiteral("Todavía no te has llevado."),
                          QStringLiteral("Pulsa 'Me llevo...'."));
    // The next wrong digit, on any board.
    Form_aviso_error->show_modal();
    ASSERT_EQ(texts_seen.size(), 2u);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(texts_seen[0], (QStringList{QStringLiteral("Todavía no te has llevado."),
                                          QStringLiteral("Pulsa 'Me llevo...'.")}));
    EXPECT_EQ(texts_seen[1], (QStringList{default_first, default_second}));
}

// The texts the boards with borrowing put in for their help button's miss,
// read off the dialog as the help button shows it.
std::vector<QStringList> help_button_texts()
{
    std::vector<QStringList> texts;
    for (const std::int32_t kind :
         {kind_two_columns_borrow, kind_three_columns_borrow, kind_four_columns_borrow}) {
        // The cast gives null both for a missing window and for a board that is no BorrowBoard;
        // either is skipped.
        auto *board = dynamic_cast<BorrowBoard *>(board_of_kind(kind));
        if (!board) {
            continue; // not built yet
        }
        // Must be in place before the help button's handler is called, because that call opens the
        // dialog and returns only after it closes.
        const ModalAnswers answers([&](platform::Form &) {
            texts.push_back({Form_aviso_error->Label1->text(), Form_aviso_error->Label2->text()});
            QTest::mouseClick(Form_aviso_error->MTranBtn1, Qt::LeftButton);
        });
        game_state.borrow_marking = mark_manual;
        show_board(kind);
        // Set after show_board(), so that nothing done in starting the exercise can overwrite it.
        board->borrow_pending = 0; // a column without a borrow
        board->Color95Button_ayudaClick();
        close_current_board();
    }
    return texts;
}

// How much room a label's text takes, wrapped in the label's width and font.
QRect room_taken(const QLabel &label, const QString &text)
{
    const QRect area = label.contentsRect();
    // The height of 100,000 is only a generous limit; the returned rectangle tells how much the
    // wrapped text needs.
    return QFontMetrics(label.font())
        .boundingRect(QRect(0, 0, area.width(), 100'000), Qt::TextWordWrap | label.alignment(),
                      text);
}

TEST_F(MissDialog, EveryTextItShowsFitsItsLabelWhole)
{
    std::vector<QStringList> shown = {{default_first, default_second}};
    const std::vector<QStringList> help = help_button_texts();
    // With no help texts gathered, the loop below would check the default pair alone and still
    // pass.
    ASSERT_FALSE(help.empty());
    shown.insert(shown.end(), help.begin(), help.end());
    for (const QStringList &texts : shown) {
        const QLabel *labels[] = {Form_aviso_error->Label1, Form_aviso_error->Label2};
        for (int i = 0; i < 2; ++i) {
            const QRect room = room_taken(*labels[i], texts[i]);
            // Wrapping breaks between words only, so a single word wider than the label shows up
            // here as excess width.
            EXPECT_LE(room.width(), labels[i]->contentsRect().width()) << texts[i].toStdString();
            EXPECT_LE(room.height(), labels[i]->contentsRect().height()) << texts[i].toStdString();
        }
    }
    // The labels stand apart, over the button.
    EXPECT_LE(Form_aviso_error->Label1->geometry().bottom(), Form_aviso_error->Label2->y());
    // QRect::bottom() is y + height - 1: a label at y 10 with height 20 ends at 29, so a widget
    // starting at 30 may follow it directly.
    EXPECT_LE(Form_aviso_error->Label2->geometry().bottom(), Form_aviso_error->MTranBtn1->y());
    EXPECT_LE(Form_aviso_error->MTranBtn1->geometry().bottom(), Form_aviso_error->height());
}

} // namespace
