/*
 * Drives the menu's option items and turn buttons through the real form and checks the game state,
 * the check marks, the player panel and the board on show. Turn-change options must leave a
 * running board alone, while borrowing options start it again. Tests put an odd value in the
 * exercise clock first: if it survives, the board went on, and if it is 0, the board restarted.
 * ShowWatcher counts showings from the moment it is created, so it is made after the board is up.
 */
#include "platform/gradient_button.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/shell/board_watch.h"
#include "tests/support/game_test.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <vector>

namespace {

using test_support::boards_on_show;
using test_support::BoardWindow;
using test_support::ShowWatcher;

using OptionItem = QAction *TForm_menu::*;

// Returns the checked items in group order. Comparing the result with a one-element list proves
// two things at once: the chosen item is marked and the others in its group are not.
std::vector<QAction *> checked_among(const std::vector<OptionItem> &group)
{
    std::vector<QAction *> checked;
    for (const OptionItem item : group) {
        if ((Form_menu->*item)->isChecked()) {
            checked.push_back(Form_menu->*item);
        }
    }
    return checked;
}

// The groups hold pointers to members, not actions, so these constants can be built before
// Form_menu exists; the form is looked up when a test uses them.
const std::vector<OptionItem> turn_items = {&TForm_menu::Cambiodeturnojugadoresautomtico1,
                                            &TForm_menu::Cambiodeturnojugadoresmanual1};
const std::vector<OptionItem> method_items = {&TForm_menu::Modo1sumaralacolumnasiguiente1,
                                              &TForm_menu::Modo2lumboralsustraendosiguiente1};
const std::vector<OptionItem> marking_items = {&TForm_menu::Marcarmanualmentecuandomellevo,
                                               &TForm_menu::Marcarautomticamentesimellevo,
                                               &TForm_menu::Nomarcarnuncacuandomellevo1};

// A borrowing item, the option it sets and the group whose marks it moves.
struct BorrowChoice {
    const char *name;
    OptionItem item;
    // Names the field of game_state as a pointer to member, so one loop can check both the
    // borrowing method and the marking option.
    std::int32_t GameState::*option;
    std::int32_t value;
    const std::vector<OptionItem> *group;
    // Its marks must stay as they were, which shows that the two groups are exclusive separately.
    const std::vector<OptionItem> *other_group;
};

// In an order where every row changes its option.
const BorrowChoice borrow_choices[] = {
    {"method 2", &TForm_menu::Modo2lumboralsustraendosiguiente1, &GameState::borrow_method,
     borrow_take_from_minuend, &method_items, &marking_items},
    {"method 1", &TForm_menu::Modo1sumaralacolumnasiguiente1, &GameState::borrow_method,
     borrow_add_to_subtrahend, &method_items, &marking_items},
    {"automatic marks", &TForm_menu::Marcarautomticamentesimellevo, &GameState::borrow_marking,
     mark_auto, &marking_items, &method_items},
    {"no marks", &TForm_menu::Nomarcarnuncacuandomellevo1, &GameState::borrow_marking, mark_never,
     &marking_items, &method_items},
    {"manual marks", &TForm_menu::Marcarmanualmentecuandomellevo, &GameState::borrow_marking,
     mark_manual, &marking_items, &method_items},
};

using OptionsMenu = test_support::WindowsTest;

TEST_F(OptionsMenu, TurnChangeItemsStoreTheOptionAndKeepTheExerciseOnShow)
{
    // Each item is chosen twice in a row: the second time nothing changes, and the item must stay
    // checked instead of toggling off.
    const struct {
        OptionItem item;
        std::int32_t value;
    } rows[] = {
        {&TForm_menu::Cambiodeturnojugadoresmanual1, turn_manual},
        {&TForm_menu::Cambiodeturnojugadoresmanual1, turn_manual}, // chosen again
        {&TForm_menu::Cambiodeturnojugadoresautomtico1, turn_auto},
        {&TForm_menu::Cambiodeturnojugadoresautomtico1, turn_auto},
    };
    show_board(kind_two_columns_borrow);
    // Any restart would put this back to 0, as the borrowing tests below expect.
    game_state.exercise_seconds = 17;
    ShowWatcher watcher(Form_dadaza4);
    for (const auto &row : rows) {
        const std::string name = (Form_menu->*row.item)->text().toStdString();
        (Form_menu->*row.item)->trigger();
        EXPECT_EQ(game_state.turn_change, row.value) << name;
        EXPECT_EQ(checked_among(turn_items), std::vector<QAction *>{Form_menu->*row.item}) << name;
        // A board closed and reopened would still be visible at the end; the count of showings is
        // what rules that out.
        EXPECT_EQ(watcher.showings(), 0) << name;
        EXPECT_TRUE(Form_dadaza4->isVisible()) << name;
        EXPECT_EQ(game_state.current_kind, kind_two_columns_borrow) << name;
        EXPECT_EQ(game_state.clock_running, 1) << name;
        EXPECT_EQ(game_state.exercise_seconds, 17) << name;
    }
}

// With no board up there is nothing to restart, so choosing an option must not open one or change
// the current kind from kind_none.
TEST_F(OptionsMenu, BorrowingItemsWithNoBoardOnShowOnlyStoreTheOptionAndMoveTheirMarks)
{
    for (const BorrowChoice &choice : borrow_choices) {
        // Taken anew for each row, because earlier rows have moved the marks and a fixed
        // expectation would be out of date.
        const std::vector<QAction *> other_marks = checked_among(*choice.other_group);
        (Form_menu->*choice.item)->trigger();
        EXPECT_EQ(game_state.*choice.option, choice.value) << choice.name;
        EXPECT_EQ(checked_among(*choice.group), std::vector<QAction *>{Form_menu->*choice.item})
            << choice.name;
        EXPECT_EQ(checked_among(*choice.other_group), other_marks) << choice.name;
        EXPECT_TRUE(boards_on_show().empty()) << choice.name;
        EXPECT_EQ(game_state.current_kind, kind_none) << choice.name;
    }
}

// Runs each choice against each board. For the first board of a choice the option changes; for the
// following boards it is set already, so the restart is tested in both situations.
TEST_F(OptionsMenu, BorrowingItemsStartTheBoardOnShowAgainWhicheverItIs)
{
    for (const BorrowChoice &choice : borrow_choices) {
        for (const BoardWindow &board : test_support::board_windows()) {
            SCOPED_TRACE(std::string(choice.name) + ", board of kind " +
                         std::to_string(board.kind));
            // Ends the board of the round before, so that show_board starts from none and
            // boards_on_show can hold just one window afterwards.
            close_current_board();
            show_board(board.kind);
            // A value other than 0, to make the reset after the restart visible.
            game_state.exercise_seconds = 33;
            ShowWatcher watcher(board.window);

            (Form_menu->*choice.item)->trigger();

            EXPECT_EQ(game_state.*choice.option, choice.value);
            EXPECT_EQ(checked_among(*choice.group),
                      std::vector<QAction *>{Form_menu->*choice.item});
            // Exactly one: 0 would mean the board was left running, 2 that it was started twice
            // for one choice.
            EXPECT_EQ(watcher.showings(), 1);
            EXPECT_EQ(boards_on_show(), std::vector<platform::Form *>{board.window});
            // The harder boards come back as themselves, not as their two-column boards.
            EXPECT_EQ(game_state.current_kind, board.kind);
            EXPECT_EQ(game_state.clock_running, 1);
            EXPECT_EQ(game_state.exercise_seconds, 0);
        }
    }
}

// Both items name the value already in force. A shortcut that returns when nothing changes would
// leave the count of showings at 0 instead of 2, one for each trigger.
TEST_F(OptionsMenu, ChoosingTheOptionAlreadySetStillStartsTheBoardAgainAndKeepsItsMark)
{
    show_board(kind_four_columns_borrow);
    ShowWatcher watcher(Form_dadaza5);
    Form_menu->Modo1sumaralacolumnasiguiente1->trigger();
    Form_menu->Marcarmanualmentecuandomellevo->trigger();
    EXPECT_EQ(watcher.showings(), 2);
    EXPECT_EQ(game_state.borrow_method, borrow_add_to_subtrahend);
    EXPECT_EQ(game_state.borrow_marking, mark_manual);
    EXPECT_EQ(checked_among(method_items),
              std::vector<QAction *>{Form_menu->Modo1sumaralacolumnasiguiente1});
    EXPECT_EQ(checked_among(marking_items),
              std::vector<QAction *>{Form_menu->Marcarmanualmentecuandomellevo});
}

// The games menu item both opens the board and takes the mark. The restart caused by the borrowing
// item must bring back that board without moving the mark to another game.
TEST_F(OptionsMenu, BorrowingItemsLeaveTheGamesMenuMarks)
{
    Form_menu->Dadazaconllevadas1->trigger();
    Form_menu->Nomarcarnuncacuandomellevo1->trigger();
    EXPECT_TRUE(Form_menu->Dadazaconllevadas1->isChecked());
    EXPECT_FALSE(Form_menu->Clculomental1->isChecked());
    EXPECT_EQ(game_state.current_kind, kind_two_columns_borrow);
}

class TurnButtons : public test_support::WindowsTest {
protected:
    // Gives each player numbers that cannot be mistaken for another's: player 2 gets 20 points, 2
    // hits and 102 misses. player_results counts from 0 and player_points from 1, hence the two
    // different indexes for one player.
    static void set_players(std::initializer_list<const char *> names)
    {
        game_state.player_count = static_cast<std::int32_t>(names.size());
        game_state.current_player = 1;
        int number = 1;
        for (const char *name : names) {
            copy_name(player_results[number - 1].name, name);
            copy_name(player_points[number].name, name);
            player_points[number].points = 10 * number;
            // Hits and misses go into different columns, so the panel shows the right totals only
            // if it adds up the columns and does not read just one.
            player_results[number - 1].hits[col_borrow] = number;
            player_results[number - 1].misses[col_mental] = 100 + number;
            ++number;
        }
    }

    // The player panel shows player `number`.
    static void expect_panel_of(int number)
    {
        // Checks all four labels, since a panel refreshed in part would mix two players.
        EXPECT_EQ(Form_menu->Label_nombrejugador->text().toStdString(),
                  player_results[number - 1].name);
        EXPECT_EQ(Form_menu->Label_puntos->text(), QString::number(10 * number));
        EXPECT_EQ(Form_menu->Label_pacertadas->text(), QString::number(number));
        EXPECT_EQ(Form_menu->Label_pfalladas->text(), QString::number(100 + number));
    }
};

TEST_F(TurnButtons, WithThreePlayersTheTurnGoesRoundBothWays)
{
    set_players({"Ana", "Berta", "Carlos"});
    // The first row ends at player 1 again, so the second starts from there: back from 1 is 3, the
    // wrap in the other direction.
    const struct {
        platform::GradientButton *TForm_menu::*button;
        std::vector<int> order;
    } rows[] = {
        {&TForm_menu::Color95Button_jugadorsiguiente, {2, 3, 1}},
        {&TForm_menu::Color95Button_jugadoranterior, {3, 2, 1}},
    };
    for (const auto &row : rows) {
        for (const int expected : row.order) {
            QTest::mouseClick(Form_menu->*row.button, Qt::LeftButton);
            EXPECT_EQ(game_state.current_player, expected);
            expect_panel_of(expected);
        }
    }
}

// A turn change with one player comes back to that same player, and the panel is still written
// again.
TEST_F(TurnButtons, OnePlayerKeepsTheTurnWhenABoardPressesTheDisabledButton)
{
    set_players({"Sin nombre"});
    // As the player dialog leaves them for a game of one.
    Form_menu->Color95Button_jugadoranterior->setEnabled(false);
    Form_menu->Color95Button_jugadorsiguiente->setEnabled(false);
    for (platform::GradientButton *button :
         {Form_menu->Color95Button_jugadorsiguiente, Form_menu->Color95Button_jugadoranterior}) {
        // The player does not change, so correct labels could simply be left over from before. The
        // question marks make sure the press itself filled them in.
        Form_menu->Label_nombrejugador->setText(QStringLiteral("?"));
        Form_menu->Label_pacertadas->setText(QStringLiteral("?"));
        // Calls the button's own method because Qt delivers no mouse click to a disabled widget;
        // QTest::mouseClick would do nothing here.
        button->perform_click();
        EXPECT_EQ(game_state.current_player, 1);
        expect_panel_of(1);
    }
}

TEST_F(TurnButtons, ATurnChangeLeavesTheBoardTheClockAndTheRewardCountAsTheyWere)
{
    set_players({"Ana", "Berta"});
    show_board(kind_mental);
    // The clock and the reward count get values other than 0 so that an unwanted reset of either
    // would show.
    game_state.exercise_seconds = 12;
    hits_since_reward = 3;
    // Created once the board is up, so its first showing is not counted and the expected number is
    // 0.
    ShowWatcher watcher(Form_cmental1);
    Form_menu->Color95Button_jugadorsiguiente->perform_click();
    EXPECT_EQ(game_state.current_player, 2);
    EXPECT_EQ(watcher.showings(), 0);
    EXPECT_TRUE(Form_cmental1->isVisible());
    EXPECT_EQ(game_state.current_kind, kind_mental);
    EXPECT_EQ(game_state.clock_running, 1);
    EXPECT_EQ(game_state.exercise_seconds, 12);
    EXPECT_EQ(hits_since_reward, 3);
}

} // namespace
