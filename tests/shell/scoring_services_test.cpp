/*
 * Plays hits and misses through the game's scoring functions and checks the counters, the points,
 * the menu's panel, the reward dialog, the sounds and the music they lead to. The scoring tests
 * share global game state, which the fixture sets to two players with the second one on turn.
 * Recording functions change the counters and refresh the panel, while the feedback function
 * drives the animation or the reward, so tests can call one without the other. The last tests
 * cover small services: waits, file checks, file names and the wait cursor.
 */
#include "platform/animated_picture.h"
#include "platform/code_page.h"
#include "platform/music.h"
#include "platform/sound.h"
#include "platform/translations.h"
#include "shell/acierto.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/support/game_test.h"
#include "tests/support/named_pipe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

using test_support::ModalAnswers;
using test_support::WindowsTest;

QColor colour_of(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// Player numbers start at 1 in player_points but results are stored from 0, so player 2 has points
// in player_points[2] and counters in player_results[1]. Tests that mix the two indexes would
// check the wrong child.
class Scoring : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        game_state.player_count = 2;
        game_state.current_player = 2;
        platform::text_to_window_field(QString::fromUtf8("Lucía"), player_results[1].name);
    }
    // Returned by reference, so tests can preset or reset the stored counters through it.
    ResultsRecord &player() { return player_results[1]; }
};

TEST_F(Scoring, AHitOrMissCountsInTheColumnOfTheBoardOnShow)
{
    struct Case {
        std::int32_t kind;
        int column; // -1: no column
    };
    const Case cases[] = {
        {kind_one_column, col_no_borrow},
        {kind_two_columns, col_no_borrow},
        {kind_three_columns, col_no_borrow},
        {kind_one_column_borrow, col_borrow},
        {kind_two_columns_borrow, col_borrow},
        {kind_three_columns_borrow, col_borrow},
        {kind_four_columns_borrow, col_borrow},
        {kind_mental, col_mental},
        {kind_none, -1},
        {7, -1},
    };
    for (const Case &c : cases) {
        // The counters and points are global and outlive a round of the loop, so each case starts
        // from a blank record and 10 points.
        player() = ResultsRecord{};
        player_points[2].points = 10;
        game_state.current_kind = c.kind;
        // Starts as saved, so that the 0 expected below can only come from the recording calls.
        game_state.results_saved = 1;
        record_hit();
        record_miss();
        record_miss();
        for (int column = 0; column < results_columns; ++column) {
            EXPECT_EQ(player().hits[column], column == c.column ? 1 : 0) << c.kind;
            EXPECT_EQ(player().misses[column], column == c.column ? 2 : 0) << c.kind;
        }
        // A hit gives 2 points and a miss takes 1, so 10 + 2 - 1 - 1 ends at 10 again.
        EXPECT_EQ(player_points[2].points, 10) << c.kind;
        EXPECT_EQ(game_state.results_saved, 0) << c.kind;
        EXPECT_EQ(player_points[1].points, 0) << "only the current player scores";
    }
}

// The limit holds for a single counter, not for the total shown: 32700 mental hits plus 1 borrow
// hit show as 32701, and the 5 in col_sums are left out.
TEST_F(Scoring, CountersStopAt32700AndTheTotalsShowTheBoardColumnsOnly)
{
    game_state.current_kind = kind_mental;
    player().hits[col_mental] = 32699;
    player().hits[col_sums] = 5;
    player().hits[col_borrow] = 1;
    record_hit();
    EXPECT_EQ(player().hits[col_mental], 32700);
    EXPECT_EQ(Form_menu->Label_pacertadas->text(), QStringLiteral("32701"));
    record_hit();
    EXPECT_EQ(player().hits[col_mental], 32700);
    EXPECT_EQ(Form_menu->Label_pacertadas->text(), QStringLiteral("32701"));
    // Points go on rising after the counter has stopped: two hits give 2 + 2 = 4.
    EXPECT_EQ(player_points[2].points, 4);
    EXPECT_EQ(Form_menu->Label_puntos->text(), QStringLiteral("4"));
    EXPECT_EQ(Form_menu->Label_nombrejugador->text(), QString::fromUtf8("Lucía"));
}

// The game formats its numbers itself: Qt's Spanish locale, which writes
// 12.346, leaves them as they are.
TEST_F(Scoring, TheSpanishInterfaceLeavesTheGamesOwnNumbersAlone)
{
    platform::install_spanish_qt_texts();
    game_state.current_kind = kind_mental;
    player_points[2].points = 12344;
    player().hits[col_mental] = 32699;
    player().hits[col_borrow] = 1000;
    record_hit();
    EXPECT_EQ(Form_menu->Label_puntos->text(), QStringLiteral("12346"));
    EXPECT_EQ(Form_menu->Label_pacertadas->text(), QStringLiteral("33700"));
}

// The colour is chosen when a hit or miss is recorded. One miss takes 0 to -1, in red; the hit
// after it gives -1 + 2 = 1, in blue.
TEST_F(Scoring, PointsBelowZeroShowInRedAndTheTurnChangeKeepsTheColour)
{
    game_state.current_kind = kind_one_column;
    record_miss();
    EXPECT_EQ(player_points[2].points, -1);
    EXPECT_EQ(Form_menu->Label_puntos->text(), QStringLiteral("-1"));
    EXPECT_EQ(colour_of(Form_menu->Label_puntos), QColor(255, 0, 0));
    EXPECT_EQ(Form_menu->Label_pfalladas->text(), QStringLiteral("1"));

    record_hit();
    EXPECT_EQ(colour_of(Form_menu->Label_puntos), QColor(0, 0, 255));

    // The panel shows the other player's points in the last scoring's colour.
    player_points[1].points = -7;
    game_state.current_player = 1;
    show_current_player();
    EXPECT_EQ(Form_menu->Label_puntos->text(), QStringLiteral("-7"));
    EXPECT_EQ(colour_of(Form_menu->Label_puntos), QColor(0, 0, 255));
    // The fixture names player 2 only, so player 1 appears under the default name.
    EXPECT_EQ(Form_menu->Label_nombrejugador->text(), QStringLiteral("Sin nombre"));
}

TEST_F(Scoring, EveryFifthCorrectExerciseOpensTheRewardInsteadOfTheAnimation)
{
    int rewards = 0;
    // The count is still 5 while the dialog is open and goes back to 0 once it has closed.
    const ModalAnswers answers([&](platform::Form &dialog) {
        EXPECT_EQ(&dialog, Form_Acierto);
        EXPECT_EQ(hits_since_reward, 5);
        ++rewards;
        dialog.close();
    });
    for (int hit = 1; hit <= 6; ++hit) {
        // Stopped before every hit, so that a running animation can only have been started by this
        // one.
        Form_menu->GIFImage2->stop();
        hit_feedback();
        const bool reward = hit == 5;
        EXPECT_EQ(rewards, reward ? 1 : hit > 5 ? 1 : 0) << hit;
        EXPECT_EQ(Form_menu->GIFImage2->animating(), !reward) << hit;
        // Hits 1 to 4 count up, the fifth ends at 0 and the sixth begins again at 1.
        EXPECT_EQ(hits_since_reward, hit < 5 ? hit : hit - 5) << hit;
    }
    EXPECT_EQ(sounds_played(), std::vector<QString>(6, QStringLiteral("acierto_cuenta")));
}

TEST_F(Scoring, TheFifthHitPlaysTheHitSoundAndTheRewardMusicWhileTheRewardDialogIsOpen)
{
    const struct {
        const char *name;
        std::int32_t music_available;
        std::vector<QString> music_during_dialog;
        std::vector<QString> music_after;
    } cases[] = {
        {"with music", 1, {"play"}, {"play", "stop"}},
        {"without music", 0, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        platform::sounds::clear();
        platform::music::clear();
        game_state.music_available = c.music_available;
        // Four hits already counted, so the single call below is the fifth.
        hits_since_reward = 4;
        std::vector<QString> sounds_during_dialog;
        std::vector<QString> music_during_dialog;
        // The lists are copied while the dialog is open, because by the time hit_feedback returns
        // the music has already been stopped.
        const ModalAnswers answers([&](platform::Form &dialog) {
            sounds_during_dialog = sounds_played();
            music_during_dialog = platform::music::calls();
            dialog.close();
        });
        hit_feedback();
        EXPECT_EQ(sounds_during_dialog, std::vector<QString>{QStringLiteral("acierto_cuenta")});
        EXPECT_EQ(music_during_dialog, c.music_during_dialog);
        EXPECT_EQ(platform::music::calls(), c.music_after);
        EXPECT_EQ(sounds_played().size(), 1u) << "the hit sound only";
        EXPECT_EQ(hits_since_reward, 0);
    }
}

// Hits need not follow each other without a miss to earn the reward: the count stays at 3.
TEST_F(Scoring, AMissBetweenHitsLeavesTheRewardCountAlone)
{
    hits_since_reward = 3;
    game_state.current_kind = kind_one_column;
    record_miss();
    miss_sound();
    EXPECT_EQ(hits_since_reward, 3);
    EXPECT_EQ(sounds_played(), std::vector<QString>{QStringLiteral("fallo_numero")});
    key_sound();
    EXPECT_EQ(sounds_played().back(), QStringLiteral("tecla"));
}

TEST_F(Scoring, WaitsGoToTheBusyWait)
{
    wait_ms(300);
    wait_ms(0);
    // A wait of 0 is recorded too, in the order asked.
    EXPECT_EQ(waits_requested(), (std::vector<std::uint32_t>{300, 0}));
}

TEST(FileServices, OnlyAFileThatOpensForReadingExists)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("clase1.kdv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Nothing was written, so an empty file counts as existing.
    file.close();
    EXPECT_EQ(file_exists(folder.filePath("clase1.kdv")), 1);
    EXPECT_EQ(file_exists(folder.filePath("clase2.kdv")), 0);
    EXPECT_EQ(file_exists(folder.path()), 0);
    EXPECT_EQ(file_exists(QString()), 0);
    // Opening a pipe for reading would wait for a writer.
    const test_support::NamedPipe pipe(folder.filePath("fondo.bmp"));
    ASSERT_TRUE(pipe.made());
    // Starts at 1, so that the 0 expected below proves the call returned and stored its answer.
    int exists = 1;
    EXPECT_TRUE(
        pipe.returns_without_a_writer([&] { exists = file_exists(folder.filePath("fondo.bmp")); }));
    EXPECT_EQ(exists, 0);
    // The null device can be opened for reading, yet the answer expected is 0: opening is not
    // enough on its own.
    EXPECT_EQ(file_exists("/dev/null"), 0);
}

// A path without folders comes back unchanged, a name without an extension gets no dot added, and
// a name that starts with a dot is kept whole.
TEST(FileServices, TheFileNameKeepsNameAndExtensionOnly)
{
    EXPECT_EQ(file_name_with_ext("/home/escuela/resultad/clase1.kdv"), "clase1.kdv");
    EXPECT_EQ(file_name_with_ext("clase1.kdv"), "clase1.kdv");
    EXPECT_EQ(file_name_with_ext("/home/escuela/notas"), "notas");
    EXPECT_EQ(file_name_with_ext("/tmp/.oculto"), ".oculto");
}

// The argument 0 puts the wait cursor on and 1 takes it off. Qt returns a null override cursor
// when none is set, which shows that nothing was left behind.
TEST_F(Scoring, TheWaitCursorIsShownAndPutBack)
{
    set_wait_cursor(0);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    set_wait_cursor(1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
