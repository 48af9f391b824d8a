#include "platform/file_dialog.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/support/game_test.h"
#include "tests/support/real_message_boxes.h"

#include <QAction>
#include <QMessageBox>

#include <functional>

// The game's Yes/No questions on real boxes: Escape and the close box answer
// none of them, so that a key pressed by mistake loses neither the results
// nor the game.

namespace {

using platform::MessageAnswer;
using test_support::ModalAnswers;
using test_support::RealMessageBoxes;

const QString terminate_question =
    QStringLiteral("\n¿Estás seguro de que deseas terminar \n\ndefinitivamente este juego?\n");
const QString unsaved_at_exit_question =
    QStringLiteral("\nLos resultados actuales no se han guardado.\n¿ Deseas volver para poder "
                   "guardarlos (Opción 'Control de resultados') ?\n");
const QString unsaved_before_new_game_question = QStringLiteral(
    "¡¡ Atención !!\n\nEsta opción borra los valores de resultados actuales, que no han sido "
    "guardados en disco.\n\n¿Desea volver para guardarlos antes de iniciar nueva jugada?");
const QString unsaved_before_reading_question = QStringLiteral(
    "¡¡ Atención !!\n\nEsta opción borra los valores de resultados actuales, que no han sido "
    "guardados en disco.\n\n¿Desea volver para guardarlos antes de abrir otro?");

class Questions : public test_support::WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        // An answer of No by mistake would open a dialog: it is cancelled at once.
        platform::file_dialogs::set_scripted(true);
        platform::file_dialogs::clear();
    }
    void TearDown() override
    {
        platform::file_dialogs::set_scripted(false);
        WindowsTest::TearDown();
    }
};

TEST_F(Questions, EscapeAndTheCloseBoxLeaveEveryQuestionOpen)
{
    // A step that tries Escape and the close box on a question, then gives it
    // the answer that keeps the game as it is.
    struct Asked {
        QString text;
        bool open_after_escape = false;
    };
    const auto keep_the_game = [](Asked &asked, MessageAnswer answer) {
        return [&asked, answer](QMessageBox &box) {
            asked.text = box.text();
            test_support::try_escape_and_close(box);
            asked.open_after_escape = box.isVisible();
            if (asked.open_after_escape) {
                test_support::click_answer(box, answer);
            }
        };
    };
    const auto answered_yes = [](QMessageBox &box) {
        test_support::click_answer(box, MessageAnswer::yes);
    };
    struct Case {
        const char *name;
        QString question;
        QAction *TForm_menu::*command;
        // The questions before it, answered Yes.
        int questions_before;
        MessageAnswer keeping_answer;
    };
    const Case cases[] = {
        {"Terminar", terminate_question, &TForm_menu::Terminar1, 0, MessageAnswer::no},
        {"Terminar with unsaved results", unsaved_at_exit_question, &TForm_menu::Terminar1, 1,
         MessageAnswer::yes},
        {"Iniciar nueva jugada with unsaved results", unsaved_before_new_game_question,
         &TForm_menu::Iniciarnuevojuego1, 0, MessageAnswer::yes},
        {"Leer jugadores with unsaved results", unsaved_before_reading_question,
         &TForm_menu::Leerjugadoresdearchivo1, 0, MessageAnswer::yes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        game_state.results_saved = 0;
        int dialogs_shown = 0;
        const ModalAnswers dialogs([&](platform::Form &dialog) {
            ++dialogs_shown;
            dialog.close();
        });
        Asked asked;
        std::vector<RealMessageBoxes::Step> steps(c.questions_before, answered_yes);
        steps.push_back(keep_the_game(asked, c.keeping_answer));
        {
            const RealMessageBoxes boxes(steps);
            (Form_menu->*c.command)->trigger();
        }
        EXPECT_EQ(asked.text, c.question);
        EXPECT_TRUE(asked.open_after_escape);
        // The game goes on as it was.
        EXPECT_EQ(game_state.close_allowed, 0);
        EXPECT_EQ(game_state.results_saved, 0);
        EXPECT_EQ(dialogs_shown, 0);
        EXPECT_TRUE(platform::file_dialogs::shown().empty());
    }
}

} // namespace
