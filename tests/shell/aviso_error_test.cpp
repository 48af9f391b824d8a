#include "shell/aviso_error.h"

#include "platform/transparent_button.h"
#include "shell/dadaza.h"
#include "tests/support/game_test.h"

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
        EXPECT_EQ(form.modal_result(), 0);
        QTest::mouseClick(Form_aviso_error->MTranBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(Form_aviso_error->show_modal(), platform::modal_ok);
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
        texts_seen.push_back({Form_aviso_error->Label1->text(), Form_aviso_error->Label2->text()});
        QTest::mouseClick(Form_aviso_error->MTranBtn1, Qt::LeftButton);
    });
    show_miss_dialog_with(QStringLiteral("Todavía no te has llevado."),
                          QStringLiteral("Pulsa 'Me llevo...'."));
    // The next wrong digit, on any board.
    Form_aviso_error->show_modal();
    ASSERT_EQ(texts_seen.size(), 2u);
    EXPECT_EQ(texts_seen[0], (QStringList{QStringLiteral("Todavía no te has llevado."),
                                          QStringLiteral("Pulsa 'Me llevo...'.")}));
    EXPECT_EQ(texts_seen[1], (QStringList{default_first, default_second}));
}

} // namespace
