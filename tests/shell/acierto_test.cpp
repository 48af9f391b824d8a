/*
 * Drives the reward dialog in two ways: the behaviour tests open the shared Form_Acierto through
 * hit_feedback() or show_modal(), and the picture tests construct a dialog of their own inside a
 * temporary folder. A modal showing has to be answered while it is open, so a RewardChain must
 * exist before it starts; its lambda runs the test's checks, clicks the button and lets the face
 * screen go. Scores, the player count and the hit counter are globals, which the fixture and the
 * tests seed before the dialog opens.
 */
#include "shell/acierto.h"

#include "platform/animated_picture.h"
#include "platform/image.h"
#include "platform/transparent_button.h"
#include "shell/dadaza.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "shell/muchos_aciertos.h"
#include "tests/support/game_test.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

using test_support::GameTest;
using test_support::ModalAnswers;
using test_support::WindowsTest;

const QString reward_text = QStringLiteral(
    "¡¡ Muy bien !!\n\nEstás jugando tan bien que has ganado 20 puntos más.\n\nPulsa el botón "
    "'Seguir' para ver la cara graciosa que tienes");

void set_player(int number, const char *name, std::int32_t points)
{
    // The two tables are indexed differently: player_results starts at 0 with the first player,
    // while player_points keeps index 0 for the group. Player 2 is therefore player_results[1] and
    // player_points[2], and number must be at least 1.
    std::strcpy(player_results[number - 1].name, name);
    std::strcpy(player_points[number].name, name);
    player_points[number].points = points;
}

// Answers the reward chain: the dialog's own check, then "Seguir", and the
// face screen behind it is let go at once.
class RewardChain {
public:
    std::function<void(TForm_Acierto &)> while_reward_shown = [](TForm_Acierto &) {};
    int rewards_shown = 0;
    int faces_shown = 0;

    // Declared last, so it is built after the hook and the counters its lambda uses and is
    // destroyed before them. The lambda holds this, so the object must stay where it was created.
    ModalAnswers answers{[this](platform::Form &shown) {
        if (&shown == Form_muchos_aciertos) {
            ++faces_shown;
            Form_muchos_aciertos->Timer1Timer();
            Form_muchos_aciertos->close();
            return;
        }
        // A failed assertion returns from this lambda only; the test body goes on afterwards.
        ASSERT_EQ(&shown, Form_Acierto);
        ++rewards_shown;
        // The hook runs before the click, so its checks see the dialog still open and no face
        // screen counted yet.
        while_reward_shown(*Form_Acierto);
        QTest::mouseClick(Form_Acierto->MTranBtn1, Qt::LeftButton);
    }};
};

class RewardDialog : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        game_state.player_count = 3;
        // Luis starts at -4, so the 20 points carry the current player across zero to 16, which
        // the colour check on the menu label depends on.
        game_state.current_player = 2;
        set_player(1, "Ana", 10);
        set_player(2, "Luis", -4);
        set_player(3, "Eva", 0);
        set_player(4, "Nadie", 5); // beyond the game's players
        std::strcpy(player_points[0].name, "Grupo sin nombre");
        player_points[0].points = 7;
    }
};

TEST_F(RewardDialog, TheFifthHitRewardsEveryPlayerButNotTheGroup)
{
    // One hit short of the reward: hit_feedback() raises the count to 5, which opens the dialog.
    hits_since_reward = 4;
    game_state.clock_running = 1;
    RewardChain chain;
    chain.while_reward_shown = [](TForm_Acierto &dialog) {
        EXPECT_EQ(dialog.Label1->text(), reward_text);
        // Each of the three players gains 20: 10 becomes 30, -4 becomes 16 and 0 becomes 20. Entry
        // 4 lies past player_count and entry 0 is the group, so both keep their points.
        EXPECT_EQ(player_points[1].points, 30);
        EXPECT_EQ(player_points[2].points, 16);
        EXPECT_EQ(player_points[3].points, 20);
        EXPECT_EQ(player_points[4].points, 5);
        EXPECT_EQ(player_points[0].points, 7);
        // The current player's new points, in blue now that they are above 0.
        EXPECT_EQ(Form_menu->Label_puntos->text(), QStringLiteral("16"));
        EXPECT_EQ(Form_menu->Label_puntos->palette().color(QPalette::WindowText),
                  QColor(0, 0, 255));
        EXPECT_EQ(game_state.clock_running, 0) << "the exercise clock stops";
        EXPECT_EQ(dialog.focusWidget(), dialog.Button_nulo);
        // The count still stands at 5 while the dialog is open; it is back at 0 once
        // hit_feedback() has returned.
        EXPECT_EQ(hits_since_reward, 5);
    };
    hit_feedback();
    EXPECT_EQ(chain.rewards_shown, 1);
    EXPECT_EQ(chain.faces_shown, 1) << "\"Seguir\" leads through the face screen";
    EXPECT_FALSE(Form_Acierto->isVisible());
    EXPECT_EQ(hits_since_reward, 0);
    EXPECT_EQ(sounds_played(), std::vector<QString>{QStringLiteral("acierto_cuenta")});
    EXPECT_FALSE(Form_menu->GIFImage2->animating()) << "the reward replaces the animation";
    // Read again after the whole chain, to show that neither the button nor the face screen adds a
    // second 20.
    EXPECT_EQ(player_points[2].points, 16);
}

TEST_F(RewardDialog, EveryShowingRewardsAgainAndSetsItsTextAgain)
{
    RewardChain chain;
    // The label is spoiled before each showing, so the right text at the end can only come from
    // the showing itself.
    Form_Acierto->Label1->setText(QStringLiteral("¡¡ HURRA !!"));
    Form_Acierto->show_modal();
    Form_Acierto->Label1->setText(QString());
    Form_Acierto->show_modal();
    EXPECT_EQ(chain.rewards_shown, 2);
    EXPECT_EQ(Form_Acierto->Label1->text(), reward_text);
    // Two showings give 20 points each: 10 + 40 = 50, -4 + 40 = 36 and 0 + 40 = 40.
    EXPECT_EQ(player_points[1].points, 50);
    EXPECT_EQ(player_points[2].points, 36);
    EXPECT_EQ(player_points[3].points, 40);
    EXPECT_EQ(player_points[0].points, 7);
    EXPECT_EQ(game_state.results_saved, 1) << "points are not part of the results";
}

TEST_F(RewardDialog, KeysLeadNowhereOnlySeguirGoesOn)
{
    RewardChain chain;
    chain.while_reward_shown = [&chain](TForm_Acierto &dialog) {
        const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter,
                                Qt::Key_Space,  Qt::Key_7,      Qt::Key_0};
        for (const Qt::Key key : keys) {
            // Keys land on the hidden focus holder; the window sees the rest.
            QTest::keyClick(dialog.Button_nulo, key);
            QTest::keyClick(&dialog, key);
            EXPECT_TRUE(dialog.isVisible()) << "key " << key;
            EXPECT_EQ(chain.faces_shown, 0) << "key " << key;
        }
        EXPECT_EQ(dialog.modal_result(), 0);
    };
    Form_Acierto->show_modal();
    EXPECT_EQ(chain.faces_shown, 1);
    EXPECT_FALSE(Form_Acierto->isVisible());
}

TEST_F(RewardDialog, HasNoCloseBoxStaysOnTopAndHidesItsFocusHolder)
{
    const Qt::WindowFlags flags = Form_Acierto->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Form_Acierto->windowTitle(), QStringLiteral("  Aviso de acierto."));
    EXPECT_EQ(Form_Acierto->size(), QSize(632, 268));
    // The dialog is 268 high, so a button at 1500 can hold the focus without being seen.
    EXPECT_EQ(Form_Acierto->Button_nulo->y(), 1500);
    // Without focus the button cannot be pressed by Space or Enter.
    EXPECT_EQ(Form_Acierto->MTranBtn1->focusPolicy(), Qt::NoFocus);
}

// The reward dialog created in a start folder that holds, or lacks, its picture.
class RewardPicture : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Saved before the assertions, so TearDown() has a folder to go back to even when one of
        // them fails.
        previous_folder_ = QDir::currentPath();
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }
    void TearDown() override
    {
        QDir::setCurrent(previous_folder_);
        GameTest::TearDown();
    }

private:
    QTemporaryDir folder_;
    QString previous_folder_;
};

TEST_F(RewardPicture, AGoodPictureIsLoadedOnceAtCreation)
{
    QImage picture(300, 260, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(QStringLiteral("acierto.bmp"), "BMP"));
    TForm_Acierto dialog;
    // What the file holds later does not change the picture of the run.
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QStringLiteral("acierto.bmp"), "BMP"));
    EXPECT_TRUE(dialog.Image1->has_picture());
    EXPECT_EQ(dialog.Image1->picture().toImage().pixelColor(150, 130), QColor(Qt::yellow));
    EXPECT_TRUE(boxes_shown().empty());
}

TEST_F(RewardPicture, WithoutAPictureTheDialogSaysNothing)
{
    TForm_Acierto dialog;
    EXPECT_FALSE(dialog.Image1->has_picture());
    EXPECT_TRUE(boxes_shown().empty());
}

TEST_F(RewardPicture, ADamagedPictureIsReportedOnceAndTheDialogWorksWithoutIt)
{
    QFile damaged(QStringLiteral("acierto.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The file starts with the two letters of a bitmap but holds no valid header, so it exists and
    // yet cannot be decoded.
    damaged.write("BM this is no picture");
    damaged.close();
    TForm_Acierto dialog;
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_TRUE(boxes_shown()[0].notice);
    EXPECT_EQ(boxes_shown()[0].text,
              QStringLiteral("\nError.\n\nProblema con archivo de imagen 'acierto.bmp'.\n"));
    EXPECT_FALSE(dialog.Image1->has_picture());
}

} // namespace
