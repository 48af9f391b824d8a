/*
 * Drives the player-name dialog and the menu commands that open it, then checks the players'
 * records, the turn and the labels they leave behind. A test first installs a ModalAnswers
 * callback, then triggers a menu action, a timer handler or show_modal; the callback types,
 * presses or closes while the dialog is open, and the checks on the outcome follow once the call
 * has returned. The state under test is global: game_state, player_results, player_points and the
 * hit and miss counts. A player's number is one-based, so player n is at player_results[n - 1] but
 * at player_points[n].
 */
#include "boards/DADAZA1.h"
#include "boards/cmental1.h"
#include "platform/dialog_button.h"
#include "platform/gradient_button.h"
#include "shell/game_services.h"
#include "shell/jugadors.h"
#include "shell/menu.h"
#include "tests/support/game_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {

using platform::MessageAnswer;
using test_support::ModalAnswers;
using test_support::WindowsTest;

// Types text key by key, as a child would; keyClicks cannot send ñ or á.
void type_text(QWidget *box, const QString &text)
{
    // Characters go one at a time as separate key events, so the box's length limit and its
    // refusal of characters act on each one as they would on real typing.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Takes the number printed beside the box, 1 to names_per_showing; 0 or anything larger would
// index outside the array.
QLineEdit *box_number(int number)
{
    return Form_jugadores->name_boxes()[number - 1];
}

// Decodes the stored bytes as Latin-1, which gives plain and accented Spanish letters back. The
// euro sign is stored as 0x80, which Latin-1 reads as a control character, so a name holding it
// has to be checked by its bytes.
QString name_of_player(int number)
{
    return QString::fromLatin1(player_results[number - 1].name);
}

// Every byte of the players' records, to see that nothing changed.
struct GameRecords {
    // The records are kept as bytes, so a comparison covers the whole converted record and not
    // just the fields a test thinks of.
    std::vector<ResultsRecordBytes> results;
    std::vector<PlayerScoreBytes> points;
    // Of game_state only these two fields are in the snapshot. A test that cares about
    // results_saved or current_kind has to check them separately.
    std::int32_t player_count;
    std::int32_t current_player;
    std::int32_t board_hits;
    std::int32_t mental_misses;

    // The initializers follow the order in which the members are declared; a member added in
    // between needs its value added at the same place here.
    static GameRecords now()
    {
        GameRecords records{{},
                            {},
                            game_state.player_count,
                            game_state.current_player,
                            hit_count_1,
                            miss_count_mental};
        for (const ResultsRecord &record : player_results) {
            records.results.push_back(results_record_to_bytes(record));
        }
        // This covers slot 0 of player_points too, which belongs to the group and not to a player.
        for (const PlayerScore &score : player_points) {
            records.points.push_back(player_score_to_bytes(score));
        }
        return records;
    }
    bool operator==(const GameRecords &) const = default;
};

// Gives the tests a known game, a ready answer to the dialog and a way to preset the turn buttons.
// The values set here differ from what a new game would leave, so that a reset, or the lack of
// one, shows up.
class PlayerDialog : public WindowsTest {
protected:
    // A game of players "Jugador 1" ... with points and counts of their own.
    static void set_up_game(int players)
    {
        game_state.player_count = players;
        // The turn starts with player 2 where there is one, so that a command handing it back to
        // player 1 makes a visible change.
        game_state.current_player = players > 1 ? 2 : 1;
        for (int i = 0; i < players; ++i) {
            // The same player is written at i in one array and at i + 1 in the other: for i = 0,
            // "Jugador 1" gets 10 points in player_points[1] and 3 hits in player_results[0].
            copy_name(player_results[i].name,
                      QStringLiteral("Jugador %1").arg(i + 1).toLatin1().constData());
            copy_name(player_points[i + 1].name, player_results[i].name);
            player_points[i + 1].points = 10 * (i + 1);
            player_results[i].hits[col_borrow] = i + 3;
            player_results[i].misses[col_mental] = i + 1;
        }
        hit_count_1 = 7;
        miss_count_mental = 4;
    }

    // Answers the dialog: the names typed into their boxes, then "Jugar".
    static ModalAnswers play_with(std::map<int, QString> names)
    {
        // The names are moved into the callback, which runs only after this function has returned.
        // The map hands them over in ascending box number, whatever order the test listed them in.
        return ModalAnswers([names = std::move(names)](platform::Form &dialog) {
            EXPECT_EQ(&dialog, Form_jugadores);
            for (const auto &[number, name] : names) {
                type_text(box_number(number), name);
            }
            QTest::mouseClick(Form_jugadores->xpButton2, Qt::LeftButton);
        });
    }

    // Tests call this with the opposite of the state they expect afterwards; otherwise
    // expect_turn_buttons could pass although the command never touched the buttons.
    static void set_turn_buttons(bool enabled)
    {
        Form_menu->Color95Button_jugadoranterior->setEnabled(enabled);
        Form_menu->Color95Button_jugadorsiguiente->setEnabled(enabled);
    }
    static void expect_turn_buttons(bool enabled)
    {
        EXPECT_EQ(Form_menu->Color95Button_jugadoranterior->isEnabled(), enabled);
        EXPECT_EQ(Form_menu->Color95Button_jugadorsiguiente->isEnabled(), enabled);
    }
};

TEST(TrimmedName, DropsBlanksAndControlCharactersAroundTheName)
{
    struct Case {
        const char *typed;
        const char *kept;
    };
    // Only the ends are trimmed: the blank inside "Ana María" stays. In "\x01 Eva" the blank after
    // the escape also ends it; without it the E would be read as a further hex digit.
    const Case cases[] = {
        {"  Ana  ", "Ana"},
        {"\tLuis\r\n", "Luis"},
        {"Ana María", "Ana María"},
        {"\x01 Eva \x1f", "Eva"},
        {"   ", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(trimmed_name(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept)) << c.typed;
    }
}

TEST_F(PlayerDialog, IsLaidOutWithItsBoxesButtonsAndTabOrder)
{
    EXPECT_EQ(Form_jugadores->windowTitle(), QStringLiteral("¿ Quién va a jugar ?"));
    EXPECT_TRUE(Form_jugadores->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Form_jugadores->Label1->text(),
              QStringLiteral("Escribe los nombres de los jugadores/as"));
    const QLabel *numbers[] = {Form_jugadores->Label2,  Form_jugadores->Label3,
                               Form_jugadores->Label4,  Form_jugadores->Label5,
                               Form_jugadores->Label6,  Form_jugadores->Label7,
                               Form_jugadores->Label8,  Form_jugadores->Label9,
                               Form_jugadores->Label10, Form_jugadores->Label11};
    for (int number = 1; number <= names_per_showing; ++number) {
        const QLineEdit *box = box_number(number);
        EXPECT_EQ(numbers[number - 1]->text(), QStringLiteral("%1-").arg(number));
        EXPECT_EQ(box->maxLength(), 19) << number;
        EXPECT_EQ(box->toolTip(), QStringLiteral("Escribe el nombre de un jugador o jugadora"));
        // Two columns of five, side by side.
        const QLineEdit *first_of_column = box_number(number <= 5 ? 1 : 6);
        EXPECT_EQ(box->x(), first_of_column->x()) << number;
        // Boxes in the same row share their height on the form: for box 8, (8 - 1) % 5 + 1 gives
        // box 3, its neighbour in the first column.
        EXPECT_EQ(box->y(), box_number((number - 1) % 5 + 1)->y()) << number;
    }
    EXPECT_GT(box_number(6)->x(), box_number(1)->x() + box_number(1)->width());
    EXPECT_EQ(Form_jugadores->xpButton1->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(Form_jugadores->xpButton2->text(), QStringLiteral("&Jugar"));
    EXPECT_TRUE(Form_jugadores->xpButton1->is_cancel_button());
    EXPECT_FALSE(Form_jugadores->xpButton2->isDefault()) << "Enter moves between the boxes";

    std::vector<QWidget *> order;
    QWidget *widget = Form_jugadores->Edit_jugador1;
    // Follows the focus chain from the first box and keeps the widgets that Tab stops at, passing
    // over labels and the like. The chain is a ring, so with fewer stops than expected the walk
    // would come round to the first box again and the comparison below would fail.
    while (order.size() < names_per_showing + 2) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            order.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    }
    const auto boxes = Form_jugadores->name_boxes();
    std::vector<QWidget *> expected(boxes.begin(), boxes.end());
    expected.push_back(Form_jugadores->xpButton1);
    expected.push_back(Form_jugadores->xpButton2);
    EXPECT_EQ(order, expected);
}

// The dialog is placed for the size it will have when open, although it is one pixel wide and high
// when created. Placing it by its current size would let it unroll away from the centre.
TEST_F(PlayerDialog, IsCreatedTinyAndShowsWhereItsFullFrameStandsCentred)
{
    EXPECT_EQ(roll_full_width, 593);
    EXPECT_EQ(roll_full_height, 327);
    EXPECT_EQ(roll_small_width, 1);
    EXPECT_EQ(roll_small_height, 1);
    EXPECT_EQ(Form_jugadores->size(), QSize(1, 1));
    EXPECT_FALSE(Form_jugadores->Timer_persiana->isActive());

    // Its place is its frame's, which the window system adds around it.
    std::vector<QPoint> shown_at;
    QSize frame;
    const ModalAnswers answers([&](platform::Form &dialog) {
        shown_at.push_back(dialog.pos());
        // The frame can only be measured while the window is shown; its thickness is what
        // frameGeometry has beyond the client size.
        frame = dialog.frameGeometry().size() - dialog.size();
        dialog.close();
    });
    Form_jugadores->show_modal();
    Form_jugadores->show_modal();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // pos() is the corner of the frame, so the frame's size counts towards the centring. On a
    // screen 1920 wide with 16 pixels of frame, x is 960 - (593 + 16) / 2 = 960 - 304 = 656. Both
    // halves are rounded down separately, as integers.
    const QPoint centred(screen.width() / 2 - (593 + frame.width()) / 2,
                         screen.height() / 2 - (327 + frame.height()) / 2);
    // Comparing with a vector of two points also proves that the callback ran at both showings.
    EXPECT_EQ(shown_at, std::vector<QPoint>(2, centred)) << "at the first showing and after";
}

TEST_F(PlayerDialog, EveryShowingClearsTheBoxesFocusesTheFirstAndStartsTheRoll)
{
    // The first box holds text before any showing, so finding it empty in the callback proves that
    // the first showing cleared it.
    EXPECT_EQ(box_number(1)->text(), QStringLiteral("1234567890123456789"));
    int shown = 0;
    const ModalAnswers answers([&](platform::Form &dialog) {
        ++shown;
        for (QLineEdit *box : Form_jugadores->name_boxes()) {
            EXPECT_TRUE(box->text().isEmpty());
        }
        // focusWidget() names the child that has the focus within this window, even if the window
        // itself is not the active one.
        EXPECT_EQ(dialog.focusWidget(), Form_jugadores->Edit_jugador1);
        EXPECT_TRUE(Form_jugadores->Timer_persiana->isActive());
        // Leaves a name behind in box 2, which the second showing has to clear.
        type_text(box_number(2), QStringLiteral("Ana"));
        dialog.close();
    });
    Form_menu->Agnadirnuevosjugadores1->trigger();
    Form_menu->Agnadirnuevosjugadores1->trigger();
    // Without this count the test would pass even if the command never opened the dialog and the
    // checks in the callback never ran.
    EXPECT_EQ(shown, 2);
}

// Each way of ending must give its own modal result and yet roll the dialog up through the same
// heights, leaving it hidden at full width and one pixel high.
TEST_F(PlayerDialog, RollsOpenOnItsTimerAndUpHoweverItEnds)
{
    struct Case {
        const char *name;
        std::function<void()> end;
        int result;
    };
    const Case cases[] = {
        {"Jugar", [] { QTest::mouseClick(Form_jugadores->xpButton2, Qt::LeftButton); },
         platform::modal_ok},
        {"Cancelar", [] { QTest::mouseClick(Form_jugadores->xpButton1, Qt::LeftButton); },
         platform::modal_cancel},
        {"close box", [] { Form_jugadores->close(); }, platform::modal_cancel},
        {"Escape", [] { QTest::keyClick(box_number(3), Qt::Key_Escape); }, platform::modal_cancel},
    };
    for (const Case &c : cases) {
        std::vector<int> heights_rolling_up;
        const ModalAnswers answers([&](platform::Form &dialog) {
            // The timer's first tick rolls the dialog open: full width at
            // once, then the height in steps from 1 to just past 327.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            // The timer stops itself once the dialog is fully open, so its stopping marks the end
            // of the opening.
            EXPECT_TRUE(
                QTest::qWaitFor([] { return !Form_jugadores->Timer_persiana->isActive(); }));
            // The height grows by 5 from 1: after 65 steps it is 326, still short of 327, so one
            // more step takes it to 331.
            EXPECT_EQ(dialog.size(), QSize(593, 331)) << c.name;
            // Delivers what is still pending from the opening, so that the watcher installed next
            // records only the rolling up.
            QCoreApplication::processEvents();
            struct Watcher : QObject {
                std::vector<int> *heights;
                bool eventFilter(QObject *, QEvent *event) override
                {
                    if (event->type() == QEvent::Resize) {
                        heights->push_back(static_cast<QResizeEvent *>(event)->size().height());
                    }
                    // Returning false lets the event go on to the dialog, which is watched but not
                    // disturbed.
                    return false;
                }
            } watcher;
            watcher.heights = &heights_rolling_up;
            dialog.installEventFilter(&watcher);
            c.end();
            // The filter is removed as soon as the ending returns, so the whole roll must take
            // place inside the click, key or close itself and not on later timer ticks.
            dialog.removeEventFilter(&watcher);
        });
        EXPECT_EQ(Form_jugadores->show_modal(), c.result) << c.name;
        EXPECT_FALSE(Form_jugadores->isVisible()) << c.name;
        EXPECT_EQ(Form_jugadores->size(), QSize(593, 1)) << c.name;
        // From 331 down by 5 the heights are 326, 321 and so on to 1, which makes (326 - 1) / 5 +
        // 1 = 66 resizes.
        ASSERT_EQ(heights_rolling_up.size(), 66u) << c.name;
        EXPECT_EQ(heights_rolling_up.front(), 326) << c.name;
        EXPECT_EQ(heights_rolling_up.back(), 1) << c.name;
        // The next case starts with one player, whatever this ending did to the count.
        game_state.player_count = 1;
    }
}

// The names come from boxes 1 and 5 but must become players 1 and 2, with no gap for the empty
// boxes between. Starting from three players with scores shows that the old game is wiped as well.
TEST_F(PlayerDialog, ANewGameTakesTheNamesPackedAndTrimmedAndStartsFromZero)
{
    set_up_game(3);
    set_turn_buttons(false);
    std::int32_t players_during_dialog = -1;
    const ModalAnswers answers([&](platform::Form &) {
        players_during_dialog = game_state.player_count;
        type_text(box_number(1), QStringLiteral("   Ana   "));
        type_text(box_number(5), QStringLiteral("Luis"));
        QTest::mouseClick(Form_jugadores->xpButton2, Qt::LeftButton);
    });
    Form_menu->Iniciarnuevojuego1->trigger();

    // The command sets the count to 0 before the dialog opens; a cancelled dialog therefore has to
    // have it put back.
    EXPECT_EQ(players_during_dialog, 0);
    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_EQ(game_state.player_count, 2);
    EXPECT_EQ(game_state.current_player, 1);
    EXPECT_STREQ(player_results[0].name, "Ana");
    EXPECT_STREQ(player_points[1].name, "Ana");
    EXPECT_STREQ(player_results[1].name, "Luis");
    EXPECT_STREQ(player_points[2].name, "Luis");
    // The old game had a third player, whose name must not survive behind the two new ones.
    EXPECT_EQ(player_results[2].name[0], '\0');
    EXPECT_STREQ(player_points[0].name, "Grupo sin nombre");
    // All slots are checked, not only the two in use, because players added later move into the
    // others.
    for (int i = 0; i < max_players; ++i) {
        EXPECT_EQ(player_points[i + 1].points, 0) << i;
        EXPECT_EQ(player_results[i].year, QDate::currentDate().year()) << i;
        for (int column = 0; column < results_columns; ++column) {
            EXPECT_EQ(player_results[i].hits[column], 0) << i;
            EXPECT_EQ(player_results[i].misses[column], 0) << i;
        }
    }
    EXPECT_EQ(hit_count_1, 0);
    EXPECT_EQ(miss_count_mental, 0);
    expect_turn_buttons(true);
    EXPECT_EQ(Form_menu->Label_nombrejugador->text(), QStringLiteral("Ana"));
    EXPECT_EQ(Form_menu->Label_puntos->text(), QStringLiteral("0"));
}

TEST_F(PlayerDialog, ANewGameWithoutAnyNameHasTheOnePlayerSinNombre)
{
    set_up_game(3);
    set_turn_buttons(true);
    const auto answers = play_with({{1, "   "}, {4, " "}});
    Form_menu->Iniciarnuevojuego1->trigger();
    EXPECT_EQ(game_state.player_count, 1);
    EXPECT_EQ(game_state.current_player, 1);
    EXPECT_STREQ(player_results[0].name, "Sin nombre");
    EXPECT_STREQ(player_points[1].name, "Sin nombre");
    EXPECT_EQ(player_results[1].name[0], '\0');
    EXPECT_EQ(player_points[1].points, 0);
    // With a single player there is nobody to pass the turn to, so both buttons go off.
    expect_turn_buttons(false);
    EXPECT_EQ(Form_menu->Label_nombrejugador->text(), QStringLiteral("Sin nombre"));
}

// The snapshot is taken once and the game is not set up again between the endings, so each of them
// must restore everything for the next one to pass.
TEST_F(PlayerDialog, ACancelledNewGameLeavesEverythingAsItWas)
{
    set_up_game(3);
    const GameRecords before = GameRecords::now();
    const std::pair<const char *, std::function<void()>> endings[] = {
        {"Cancelar", [] { QTest::mouseClick(Form_jugadores->xpButton1, Qt::LeftButton); }},
        {"close box", [] { Form_jugadores->close(); }},
        {"Escape", [] { QTest::keyClick(box_number(1), Qt::Key_Escape); }},
    };
    for (const auto &[name, end] : endings) {
        const ModalAnswers answers([end = end](platform::Form &) {
            // A name is typed before cancelling, to show that it is thrown away and does not reach
            // the records.
            type_text(box_number(1), QStringLiteral("Ana"));
            end();
        });
        Form_menu->Iniciarnuevojuego1->trigger();
        EXPECT_TRUE(GameRecords::now() == before) << name;
        EXPECT_FALSE(Form_jugadores->isVisible()) << name;
    }
}

// Adding differs from a new game in that the count stays at 3 while the dialog is open, and
// earlier players keep their records byte for byte. "Marta" in box 7 becomes player 4, since the
// box number does not decide the place.
TEST_F(PlayerDialog, AddedPlayersGoBehindThePlayersOfTheGame)
{
    set_up_game(3);
    set_turn_buttons(false);
    const GameRecords before = GameRecords::now();
    std::int32_t players_during_dialog = -1;
    const ModalAnswers answers([&](platform::Form &) {
        players_during_dialog = game_state.player_count;
        type_text(box_number(7), QStringLiteral("Marta"));
        QTest::mouseClick(Form_jugadores->xpButton2, Qt::LeftButton);
    });
    Form_menu->Agnadirnuevosjugadores1->trigger();

    EXPECT_EQ(players_during_dialog, 3);
    EXPECT_EQ(game_state.player_count, 4);
    EXPECT_EQ(game_state.current_player, 1);
    EXPECT_EQ(name_of_player(4), QStringLiteral("Marta"));
    EXPECT_STREQ(player_points[4].name, "Marta");
    EXPECT_EQ(player_points[4].points, 0);
    for (int column = 0; column < results_columns; ++column) {
        EXPECT_EQ(player_results[3].hits[column], 0);
        EXPECT_EQ(player_results[3].misses[column], 0);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(results_record_to_bytes(player_results[i]), before.results[i]) << i;
        EXPECT_EQ(player_score_to_bytes(player_points[i + 1]), before.points[i + 1]) << i;
    }
    EXPECT_EQ(hit_count_1, 7);
    // The turn goes from player 2 to player 1, so the labels checked below show the first player's
    // name and 10 points.
    expect_turn_buttons(true);
    EXPECT_EQ(Form_menu->Label_nombrejugador->text(), QStringLiteral("Jugador 1"));
    EXPECT_EQ(Form_menu->Label_puntos->text(), QStringLiteral("10"));
}

TEST_F(PlayerDialog, AddingNoNameKeepsThePlayersAndGivesTheTurnToTheFirst)
{
    set_up_game(3);
    GameRecords before = GameRecords::now();
    const auto answers = play_with({});
    Form_menu->Agnadirnuevosjugadores1->trigger();
    EXPECT_EQ(game_state.current_player, 1);
    // The turn is the one permitted difference, so it is put into the old snapshot and all the
    // rest must match unchanged.
    before.current_player = 1;
    EXPECT_TRUE(GameRecords::now() == before);
}

TEST_F(PlayerDialog, EnterInANameBoxMovesToTheNextBoxAndNeverEndsTheDialog)
{
    std::vector<int> focus_after_enter;
    const ModalAnswers answers([&](platform::Form &dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        for (int number = 1; number <= names_per_showing; ++number) {
            QLineEdit *box = box_number(number);
            box->setFocus();
            type_text(box, QStringLiteral("Ana"));
            // Odd boxes get the main Return key and even ones the keypad's Enter, since Qt reports
            // them as different keys and both must move the focus.
            const Qt::Key enter = number % 2 == 0 ? Qt::Key_Enter : Qt::Key_Return;
            QTest::keyClick(box, enter, number % 2 == 0 ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_TRUE(dialog.isVisible()) << number;
            const auto boxes = Form_jugadores->name_boxes();
            const auto focused = std::find(boxes.begin(), boxes.end(), dialog.focusWidget());
            // Turns the focused widget into a box number, with 0 when the focus is on something
            // other than a name box. From box 10 the focus must come round to box 1.
            focus_after_enter.push_back(focused == boxes.end() ? 0
                                                               : int(focused - boxes.begin()) + 1);
        }
        // Enter on the buttons presses neither.
        for (QWidget *button : {static_cast<QWidget *>(Form_jugadores->xpButton1),
                                static_cast<QWidget *>(Form_jugadores->xpButton2)}) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
        }
        dialog.close();
    });
    // By the time the dialog is closed all ten boxes hold a name, so an unchanged count shows that
    // no Enter was taken as "Jugar".
    const std::int32_t players_before = game_state.player_count;
    Form_menu->Agnadirnuevosjugadores1->trigger();
    EXPECT_EQ(focus_after_enter, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
    EXPECT_EQ(game_state.player_count, players_before) << "no name was taken";
}

TEST_F(PlayerDialog, JugarStartsTheGameByClickSpaceOrAltJ)
{
    const std::pair<const char *, std::function<void(platform::Form &)>> presses[] = {
        {"click",
         [](platform::Form &) { QTest::mouseClick(Form_jugadores->xpButton2, Qt::LeftButton); }},
        {"Space on it",
         [](platform::Form &) {
             Form_jugadores->xpButton2->setFocus();
             QTest::keyClick(Form_jugadores->xpButton2, Qt::Key_Space);
         }},
        {"Alt+J",
         [](platform::Form &dialog) {
             // The mnemonic presses the button as a click seen on screen, a moment later.
             QTest::keyClick(&dialog, Qt::Key_J, Qt::AltModifier);
             // The callback has to keep events running until the delayed press has ended the
             // dialog; if it returned at once, the press would not yet have happened.
             EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
         }},
    };
    for (const auto &[name, press] : presses) {
        SCOPED_TRACE(name);
        // Every way of pressing starts again from one player, so "Ana" is added as player 2 each
        // time.
        set_up_game(1);
        const ModalAnswers answers([press = press](platform::Form &dialog) {
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            type_text(box_number(1), QStringLiteral("Ana"));
            press(dialog);
        });
        EXPECT_EQ(Form_jugadores->show_modal(), platform::modal_ok);
        EXPECT_EQ(game_state.player_count, 2);
        EXPECT_EQ(name_of_player(2), QStringLiteral("Ana"));
    }
}

// Showing the dialog starts its timer, and the dialog is closed here before the first tick. A tick
// left over would resize a hidden window, so the timer must have been stopped.
TEST_F(PlayerDialog, ADialogEndedBeforeItsFirstTickDoesNotRollOpenWhileHidden)
{
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    Form_menu->Agnadirnuevosjugadores1->trigger();
    EXPECT_FALSE(Form_jugadores->Timer_persiana->isActive());
    const QSize rolled_up = Form_jugadores->size();
    // Leaves time for a stray tick to arrive before the size is compared again.
    QTest::qWait(20);
    EXPECT_FALSE(Form_jugadores->isVisible());
    EXPECT_EQ(Form_jugadores->size(), rolled_up);
}

TEST_F(PlayerDialog, TheAddCommandClosesTheBoardOnShowFirst)
{
    show_board(kind_mental);
    ASSERT_TRUE(Form_cmental1->isVisible());
    bool board_closed_before = false;
    const ModalAnswers answers([&](platform::Form &dialog) {
        // The board's state is noted while the dialog is open, because a check after the command
        // could not tell whether the board closed before or after it. The flag starts false, so a
        // callback that never runs fails the test.
        board_closed_before = !Form_cmental1->isVisible() && game_state.current_kind == kind_none;
        dialog.close();
    });
    Form_menu->Agnadirnuevosjugadores1->trigger();
    EXPECT_TRUE(board_closed_before);
    EXPECT_EQ(game_state.clock_running, 0);
}

// "Yes" means going back to save, so no dialog opens; "no" goes on to the dialog, which is then
// closed without starting a game.
TEST_F(PlayerDialog, UnsavedResultsAreAskedAboutBeforeANewGame)
{
    const QString question = QStringLiteral(
        "¡¡ Atención !!\n\nEsta opción borra los valores de resultados actuales, que no han sido "
        "guardados en disco.\n\n¿Desea volver para guardarlos antes de iniciar nueva jugada?");
    for (const MessageAnswer answer : {MessageAnswer::yes, MessageAnswer::no}) {
        // Boxes shown for the previous answer would otherwise be counted with this one's.
        platform::message_boxes::clear();
        set_up_game(3);
        game_state.results_saved = 0;
        show_board(kind_one_column);
        const GameRecords before = GameRecords::now();
        int dialogs = 0;
        const ModalAnswers answers([&](platform::Form &dialog) {
            ++dialogs;
            EXPECT_EQ(game_state.player_count, 0);
            dialog.close();
        });
        answer_boxes({answer});
        Form_menu->Iniciarnuevojuego1->trigger();

        ASSERT_EQ(boxes_shown().size(), 1u);
        EXPECT_EQ(boxes_shown()[0].text, question);
        EXPECT_EQ(boxes_shown()[0].caption, QStringLiteral("Dadaza"));
        EXPECT_EQ(boxes_shown()[0].icon, platform::MessageIcon::question);
        EXPECT_EQ(boxes_shown()[0].buttons, platform::MessageButtons::yes_no);
        // Yes expects no dialog at all, no expects exactly one.
        EXPECT_EQ(dialogs, answer == MessageAnswer::yes ? 0 : 1);
        // Either way the board is closed and, without a new game, nothing else changed.
        EXPECT_FALSE(Form_dadaza1->isVisible());
        EXPECT_EQ(game_state.current_kind, kind_none);
        EXPECT_TRUE(GameRecords::now() == before);
        EXPECT_EQ(game_state.results_saved, 0);
    }
}

// The first name is typed with 21 letters, A to U, and the box keeps the 19 up to S. Both arrays
// must hold all 19 and the terminating zero.
TEST_F(PlayerDialog, ANameOfNineteenCharactersIsStoredWhole)
{
    const auto answers = play_with({{1, "ABCDEFGHIJKLMNOPQRSTU"}, {2, "ñññññññññññññññññññññ"}});
    Form_menu->Iniciarnuevojuego1->trigger();
    EXPECT_STREQ(player_results[0].name, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_STREQ(player_points[1].name, "ABCDEFGHIJKLMNOPQRS");
    // The box counts characters of the window code page, a byte each.
    EXPECT_EQ(std::strlen(player_points[2].name), 19u);
    EXPECT_EQ(std::strlen(player_results[1].name), 19u);
    // Index 18 is the nineteenth and last character: 0xF1 is ñ as one byte, where UTF-8 would take
    // two.
    EXPECT_EQ(static_cast<unsigned char>(player_points[2].name[18]), 0xF1);
}

TEST_F(PlayerDialog, SpanishLettersAreKeptInTheWindowCodePageAndShownBack)
{
    const auto answers =
        play_with({{1, QStringLiteral("Begoña Núñez")}, {2, QStringLiteral("€uro")}});
    Form_menu->Iniciarnuevojuego1->trigger();
    const unsigned char expected[] = {'B', 'e',  'g',  'o', 0xF1, 'a', ' ',
                                      'N', 0xFA, 0xF1, 'e', 'z',  0};
    // The array ends in a zero, so the comparison covers the terminator as well as the letters.
    EXPECT_EQ(std::memcmp(player_results[0].name, expected, sizeof expected), 0);
    EXPECT_EQ(std::memcmp(player_points[1].name, expected, sizeof expected), 0);
    // The euro sign tells the window code page from Latin-1, which has no such character; its byte
    // is 0x80.
    EXPECT_EQ(static_cast<unsigned char>(player_results[1].name[0]), 0x80);
    EXPECT_EQ(Form_menu->Label_nombrejugador->text(), QStringLiteral("Begoña Núñez"));
}

TEST_F(PlayerDialog, CharactersTheWindowCodePageCannotHoldAreRefusedAsTheyAreTyped)
{
    const ModalAnswers answers([](platform::Form &dialog) {
        // Each refused character is dropped on its own and typing goes on after it, so the three
        // letters between them still arrive in order.
        type_text(box_number(1), QStringLiteral("AЖn中aΩ"));
        EXPECT_EQ(box_number(1)->text(), QStringLiteral("Ana"));
        dialog.close();
    });
    Form_menu->Agnadirnuevosjugadores1->trigger();
}

// With 48 players there are two places left, which go to boxes 1 and 2 in order. The blank box 3
// neither takes a place nor appears in the message, which lists only "Eva" and "Pau".
TEST_F(PlayerDialog, NamesPastFiftyPlayersAreNotAddedAndTheChildIsTold)
{
    set_up_game(48);
    const auto answers = play_with({{1, "Ana"}, {2, "Luis"}, {3, "  "}, {4, "Eva"}, {9, "Pau"}});
    Form_menu->Agnadirnuevosjugadores1->trigger();
    EXPECT_EQ(game_state.player_count, 50);
    EXPECT_EQ(name_of_player(49), QStringLiteral("Ana"));
    EXPECT_EQ(name_of_player(50), QStringLiteral("Luis"));
    EXPECT_STREQ(player_points[50].name, "Luis");
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_TRUE(boxes_shown()[0].notice);
    // The text is compared with the helper's and then with the literal wording, so a mistake
    // inside the helper cannot hide.
    EXPECT_EQ(boxes_shown()[0].text, names_left_out_text({"Eva", "Pau"}));
    EXPECT_EQ(boxes_shown()[0].text,
              QStringLiteral("\nYa no caben más jugadores: una jugada tiene como mucho 50.\n\n"
                             "No se han añadido: Eva, Pau.\n"));

    // A full game takes no one.
    platform::message_boxes::clear();
    const auto more = play_with({{1, "Sara"}});
    Form_menu->Agnadirnuevosjugadores1->trigger();
    EXPECT_EQ(game_state.player_count, 50);
    EXPECT_EQ(name_of_player(50), QStringLiteral("Luis"));
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_EQ(boxes_shown()[0].text, names_left_out_text({"Sara"}));
}

TEST_F(PlayerDialog, TheFirstClockTickAsksForANewGame)
{
    set_turn_buttons(false);
    const auto answers = play_with({{1, "Ana"}, {2, "Luis"}});
    // The handler is called directly instead of waiting for its timer; it returns once the dialog
    // it opened has been answered.
    Form_menu->Timer_iconoTimer();
    EXPECT_EQ(game_state.player_count, 2);
    EXPECT_EQ(name_of_player(1), QStringLiteral("Ana"));
    EXPECT_EQ(name_of_player(2), QStringLiteral("Luis"));
    expect_turn_buttons(true);
}

} // namespace
