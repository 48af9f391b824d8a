/*
 * Checks how the games menu swaps one board window for another and keeps its marks, panels and
 * exercise clock in step. The choices table ties each menu item to its panel, label and board
 * kind, and most tests walk it, triggering the items directly or pressing the panels with the
 * mouse. Boards, marks, bevels and the record of waits are shared and outlive a single round, so
 * looping tests call start_afresh() first. Where the order of steps matters, a ShowWatcher or
 * PaintLog captures the state at the moment a board appears or a panel is painted.
 */
#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/gradient_background.h"
#include "platform/label.h"
#include "platform/push_panel.h"
#include "platform/ticks.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/shell/board_watch.h"
#include "tests/support/game_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include <ostream>
#include <string>
#include <vector>

namespace {

using test_support::boards_on_show;
using test_support::BoardWindow;
using test_support::ShowWatcher;
using Bevel = platform::PushPanel::Bevel;

// One board item of the games menu with what it opens.
struct Choice {
    const char *name;
    // Pointers to members, because the table is filled at static initialisation, before a menu has
    // to exist; each use applies them to Form_menu.
    QAction *TForm_menu::*item;
    platform::PushPanel *TForm_menu::*panel; // nullptr: no panel
    platform::ClickLabel *TForm_menu::*label;
    std::int32_t kind;
};

// The row without a panel must stay last, because panel_choices_end cuts off exactly one row.
// Panel numbers do not follow the row order: the second row uses Panel3 and the third Panel2.
const Choice choices[] = {
    {"one column", &TForm_menu::Iniciolumbossinllevarse1, &TForm_menu::Panel1, &TForm_menu::Label1,
     kind_one_column},
    {"one column with borrow", &TForm_menu::Iniciolumbosconllevadas1, &TForm_menu::Panel3,
     &TForm_menu::Label2, kind_one_column_borrow},
    {"two columns", &TForm_menu::Dadazasinllevarse1, &TForm_menu::Panel2, &TForm_menu::Label3,
     kind_two_columns},
    {"two columns with borrow", &TForm_menu::Dadazaconllevadas1, &TForm_menu::Panel4,
     &TForm_menu::Label4, kind_two_columns_borrow},
    {"four columns", &TForm_menu::Perfeccionamientodelumbos1, &TForm_menu::Panel5,
     &TForm_menu::Label5, kind_four_columns_borrow},
    {"mental", &TForm_menu::Clculomental1, nullptr, nullptr, kind_mental},
};

// Leaves out the mental row, whose panel and label are null member pointers that must not be
// applied to Form_menu.
const Choice *panel_choices_end = std::end(choices) - 1;

std::vector<QAction *> board_items()
{
    std::vector<QAction *> items;
    for (const Choice &choice : choices) {
        items.push_back(Form_menu->*choice.item);
    }
    return items;
}

// Comparing this list with a single item checks two things at once: that the item is marked and
// that no other board item is.
std::vector<QAction *> checked_board_items()
{
    std::vector<QAction *> checked;
    for (QAction *item : board_items()) {
        if (item->isChecked()) {
            checked.push_back(item);
        }
    }
    return checked;
}

// Ordered by panel number, not by row of choices. bevels() keeps this order, so its index 4 is
// Panel5.
std::vector<platform::PushPanel *> panels()
{
    return {Form_menu->Panel1, Form_menu->Panel2, Form_menu->Panel3, Form_menu->Panel4,
            Form_menu->Panel5};
}

std::vector<Bevel> bevels()
{
    std::vector<Bevel> all;
    for (platform::PushPanel *panel : panels()) {
        all.push_back(panel->outer_bevel());
    }
    return all;
}

platform::Form *board_of(const Choice &choice)
{
    return board_of_kind(choice.kind);
}

// Another board than the choice's, to be on show before it is chosen.
std::int32_t other_kind(const Choice &choice)
{
    // For the four-column choice this gives one column, for the others four columns, so the board
    // shown beforehand always differs from the chosen one.
    return choice.kind == kind_four_columns_borrow ? kind_one_column : kind_four_columns_borrow;
}

class BoardSwitching : public test_support::WindowsTest {
protected:
    // No board, no marks, panels as laid out and no waits recorded.
    static void start_afresh()
    {
        close_current_board();
        for (QAction *item : board_items()) {
            // setChecked() does not emit triggered(), so the mark goes away without the item's
            // command being run.
            item->setChecked(false);
        }
        for (platform::PushPanel *panel : panels()) {
            panel->set_outer_bevel(Bevel::none);
        }
        // Comes last, so that waits recorded by an earlier round or by the steps above are not
        // counted in the next one.
        platform::waits::clear_requested();
    }
};

TEST_F(BoardSwitching, EveryKindWithABoardHasItsWindowAndNoOtherKindHasOne)
{
    for (const BoardWindow &board : test_support::board_windows()) {
        EXPECT_EQ(board_of_kind(board.kind), board.window) << board.kind;
    }
    for (const std::int32_t kind : {0, 7, 34, 45, 55, 66, -1}) {
        EXPECT_EQ(board_of_kind(kind), nullptr) << kind;
    }
}

TEST_F(BoardSwitching, ClosingTheBoardOfEachKindHidesItAndStopsTheClock)
{
    for (const BoardWindow &board : test_support::board_windows()) {
        show_board(board.kind);
        // Comparing with a one-element list also rules out a second board left open.
        EXPECT_EQ(boards_on_show(), std::vector<platform::Form *>{board.window}) << board.kind;
        EXPECT_EQ(game_state.current_kind, board.kind);
        EXPECT_EQ(game_state.clock_running, 1);
        game_state.exercise_seconds = 9;

        close_current_board();
        EXPECT_TRUE(boards_on_show().empty()) << board.kind;
        EXPECT_EQ(game_state.current_kind, kind_none);
        EXPECT_EQ(game_state.clock_running, 0);
    }
}

TEST_F(BoardSwitching, ClosingWithAKindWithoutABoardClosesNothingAndStillStopsTheClock)
{
    for (const std::int32_t kind : {0, 7, -1}) {
        show_board(kind_two_columns_borrow);
        // The board is open, but the recorded kind no longer leads to it, so close_current_board()
        // finds no window to close.
        game_state.current_kind = kind;
        game_state.clock_running = 1;
        close_current_board();
        EXPECT_TRUE(Form_dadaza4->isVisible()) << kind;
        EXPECT_EQ(game_state.current_kind, kind_none) << kind;
        EXPECT_EQ(game_state.clock_running, 0) << kind;
        // Closed directly, since close_current_board() has just left it open and the next round
        // shows it again.
        Form_dadaza4->close();
    }
}

TEST_F(BoardSwitching, ShowingAKindWithoutABoardShowsNothingAndChangesNothing)
{
    for (const std::int32_t kind : {0, 7, 34, -1}) {
        game_state.current_kind = kind;
        game_state.clock_running = 0;
        // A value other than 0, so that a restarted exercise clock would be noticed.
        game_state.exercise_seconds = 21;
        show_board(kind);
        EXPECT_TRUE(boards_on_show().empty()) << kind;
        EXPECT_EQ(game_state.current_kind, kind);
        EXPECT_EQ(game_state.clock_running, 0);
        EXPECT_EQ(game_state.exercise_seconds, 21);
    }
}

TEST_F(BoardSwitching, AtStartNoBoardItemIsCheckedAndTheOptionsShowTheirStartValues)
{
    EXPECT_TRUE(checked_board_items().empty());
    for (QAction *item : board_items()) {
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
        EXPECT_TRUE(item->isVisible()) << item->text().toStdString();
    }
    // The first two entries, the next two and the last three are alternatives of one option each,
    // with one of them checked at the start.
    const std::pair<QAction *, bool> options[] = {
        {Form_menu->Cambiodeturnojugadoresautomtico1, true},
        {Form_menu->Cambiodeturnojugadoresmanual1, false},
        {Form_menu->Modo1sumaralacolumnasiguiente1, true},
        {Form_menu->Modo2lumboralsustraendosiguiente1, false},
        {Form_menu->Marcarmanualmentecuandomellevo, true},
        {Form_menu->Marcarautomticamentesimellevo, false},
        {Form_menu->Nomarcarnuncacuandomellevo1, false},
    };
    for (const auto &[item, checked] : options) {
        EXPECT_EQ(item->isChecked(), checked) << item->text().toStdString();
    }
}

TEST_F(BoardSwitching, EachItemClosesTheBoardOnShowShowsItsBoardAndChecksOnlyItself)
{
    for (const Choice &choice : choices) {
        start_afresh();
        // Opened with show_board() and not through the menu, so it leaves no mark and no wait
        // behind; what is found later comes from the triggered item.
        show_board(other_kind(choice));
        platform::Form *previous = board_of_kind(other_kind(choice));

        (Form_menu->*choice.item)->trigger();

        EXPECT_FALSE(previous->isVisible()) << choice.name;
        EXPECT_EQ(boards_on_show(), std::vector<platform::Form *>{board_of(choice)}) << choice.name;
        EXPECT_EQ(game_state.current_kind, choice.kind) << choice.name;
        EXPECT_EQ(game_state.clock_running, 1) << choice.name;
        EXPECT_EQ(checked_board_items(), std::vector<QAction *>{Form_menu->*choice.item})
            << choice.name;
        // Stays as it is for the mental board: start_afresh() has flattened the five panels, and
        // an item without a panel raises none.
        std::vector<Bevel> expected_bevels(5, Bevel::none);
        if (choice.panel != nullptr) {
            EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>{100}) << choice.name;
            expected_bevels.clear();
            // Built in the order of panels(), so it can be compared with bevels() element by
            // element; only the chosen panel is expected to be raised.
            for (platform::PushPanel *panel : panels()) {
                expected_bevels.push_back(panel == Form_menu->*choice.panel ? Bevel::raised
                                                                            : Bevel::none);
            }
        } else {
            EXPECT_TRUE(waits_requested().empty()) << choice.name;
        }
        EXPECT_EQ(bevels(), expected_bevels) << choice.name;
    }
}

// What could be seen when the chosen board appeared.
struct AtShow {
    // These defaults are the opposite of what the panel test expects in each field, so a snapshot
    // that was not taken cannot pass there.
    bool previous_on_show = true;
    Bevel bevel = Bevel::none;
    std::size_t waits = 0;
    bool previous_item_checked = false;
};

TEST_F(BoardSwitching, ThePanelStaysPressedWhileTheBoardShowsAndTheMarkMovesAfterwards)
{
    Form_menu->Iniciolumbossinllevarse1->trigger();
    // The first choice made a wait of its own; clearing it lets the snapshot count only the wait
    // of the second choice.
    platform::waits::clear_requested();
    AtShow seen;
    ShowWatcher watcher(Form_dadaza4, [&] {
        // Taken as the new board appears, in the middle of the item's command. By then the old
        // board is closed, the panel is pressed and one wait is over, but the old mark is still
        // set.
        seen = {Form_dadaza1->isVisible(), Form_menu->Panel4->outer_bevel(),
                waits_requested().size(), Form_menu->Iniciolumbossinllevarse1->isChecked()};
    });

    Form_menu->Dadazaconllevadas1->trigger();

    ASSERT_EQ(watcher.showings(), 1);
    EXPECT_FALSE(seen.previous_on_show);
    EXPECT_EQ(seen.bevel, Bevel::lowered);
    EXPECT_EQ(seen.waits, 1u);
    EXPECT_TRUE(seen.previous_item_checked);
    // Read after the command has returned: the panel comes up only once the board is on show.
    EXPECT_EQ(Form_menu->Panel4->outer_bevel(), Bevel::raised);
}

TEST_F(BoardSwitching, TheMentalBoardShowsAfterItsMarkWithoutAPanelOrAWait)
{
    Form_menu->Iniciolumbossinllevarse1->trigger();
    platform::waits::clear_requested();
    // The first choice left Panel1 raised, and choosing the mental board must leave it so.
    const std::vector<Bevel> bevels_before = bevels();
    AtShow seen;
    ShowWatcher watcher(Form_cmental1, [&] {
        // Bevel::none only fills the field, since this board has no panel and the value is not
        // checked.
        seen = {Form_dadaza1->isVisible(), Bevel::none, waits_requested().size(),
                Form_menu->Iniciolumbossinllevarse1->isChecked()};
    });

    Form_menu->Clculomental1->trigger();

    ASSERT_EQ(watcher.showings(), 1);
    EXPECT_FALSE(seen.previous_on_show);
    EXPECT_EQ(seen.waits, 0u);
    // The reverse of the panel items: here the mark has already moved when the board appears.
    EXPECT_FALSE(seen.previous_item_checked);
    EXPECT_EQ(bevels(), bevels_before);
}

TEST_F(BoardSwitching, ChoosingTheBoardOnShowAgainStartsANewExerciseAndKeepsTheMark)
{
    for (const Choice &choice : choices) {
        start_afresh();
        (Form_menu->*choice.item)->trigger();
        game_state.exercise_seconds = 42;
        // Created after the first trigger, so it counts only the showing caused by choosing the
        // same item again.
        ShowWatcher watcher(board_of(choice));

        (Form_menu->*choice.item)->trigger();

        EXPECT_EQ(watcher.showings(), 1) << choice.name;
        EXPECT_EQ(boards_on_show(), std::vector<platform::Form *>{board_of(choice)}) << choice.name;
        // Back from 42 to 0, which tells a new exercise from a window that was merely left open.
        EXPECT_EQ(game_state.exercise_seconds, 0) << choice.name;
        EXPECT_EQ(game_state.clock_running, 1) << choice.name;
        EXPECT_EQ(checked_board_items(), std::vector<QAction *>{Form_menu->*choice.item})
            << choice.name;
    }
}

TEST_F(BoardSwitching, TheHarderBoardKeepsTheMarkOnItsItemWhichShowsTheTwoColumnBoardAgain)
{
    // Each row names one menu item and the two boards reached under it; the item itself opens the
    // two-column one.
    const struct {
        QAction *TForm_menu::*item;
        std::int32_t two_columns;
        std::int32_t three_columns;
    } harder[] = {
        {&TForm_menu::Dadazasinllevarse1, kind_two_columns, kind_three_columns},
        {&TForm_menu::Dadazaconllevadas1, kind_two_columns_borrow, kind_three_columns_borrow},
    };
    for (const auto &row : harder) {
        start_afresh();
        (Form_menu->*row.item)->trigger();
        // The step to the harder board, as its button takes it.
        board_of_kind(row.two_columns)->close();
        show_board(row.three_columns);
        ASSERT_EQ(game_state.current_kind, row.three_columns);
        // Neither close() nor show_board() touches the marks, so the item stays checked although
        // another kind is on show.
        EXPECT_EQ(checked_board_items(), std::vector<QAction *>{Form_menu->*row.item});

        (Form_menu->*row.item)->trigger();

        EXPECT_EQ(boards_on_show(), std::vector<platform::Form *>{board_of_kind(row.two_columns)})
            << row.two_columns;
        EXPECT_EQ(game_state.current_kind, row.two_columns);
        EXPECT_EQ(checked_board_items(), std::vector<QAction *>{Form_menu->*row.item});
    }
}

TEST_F(BoardSwitching, ClosingABoardWithItsCloseBoxKeepsTheMarkAndItsItemShowsItAgain)
{
    for (const Choice &choice : choices) {
        start_afresh();
        (Form_menu->*choice.item)->trigger();

        // Closes the window itself and not through close_current_board(), so the kind and the
        // clock must be reset by the window's own closing.
        board_of(choice)->close();

        EXPECT_TRUE(boards_on_show().empty()) << choice.name;
        EXPECT_EQ(game_state.current_kind, kind_none) << choice.name;
        EXPECT_EQ(game_state.clock_running, 0) << choice.name;
        EXPECT_EQ(checked_board_items(), std::vector<QAction *>{Form_menu->*choice.item})
            << choice.name;

        (Form_menu->*choice.item)->trigger();
        EXPECT_EQ(boards_on_show(), std::vector<platform::Form *>{board_of(choice)}) << choice.name;
        EXPECT_EQ(game_state.current_kind, choice.kind) << choice.name;
    }
}

TEST_F(BoardSwitching, OtherCommandsClosingTheBoardLeaveTheMarks)
{
    Form_menu->Perfeccionamientodelumbos1->trigger();
    close_current_board();
    // The mental board is shown without its menu item, so the mark stays on the four-column item:
    // marks follow menu choices, not the board on show.
    show_board(kind_mental);
    EXPECT_EQ(checked_board_items(), std::vector<QAction *>{Form_menu->Perfeccionamientodelumbos1});
    EXPECT_EQ(bevels()[4], Bevel::raised);
}

TEST_F(BoardSwitching, TheChoicePanelsAreLaidOutAsDesigned)
{
    const QColor blue(0, 64, 128);
    const QColor blue_from(0, 152, 225);
    const QColor blue_to(0, 128, 192);
    const struct {
        platform::PushPanel *TForm_menu::*panel;
        platform::ClickLabel *TForm_menu::*label;
        platform::GradientBackground *TForm_menu::*background;
        // The tops form pairs that touch: 108 + 55 = 163 and 223 + 55 = 278. A gap of 5 separates
        // the groups, from 218 to 223 and from 333 to 338.
        int top;
        int height;
        int label_top;
        const char *caption;
        QColor caption_colour;
        const char *hint;
        QColor panel_colour;
        QColor from;
        QColor to;
    } designs[] = {
        {&TForm_menu::Panel1, &TForm_menu::Label1, &TForm_menu::Background2, 108, 55, 10,
         "Dadaza, inicio SIN llevadas", Qt::white, "Dadaza de 1 sola columna", blue, blue_from,
         blue_to},
        {&TForm_menu::Panel3, &TForm_menu::Label2, &TForm_menu::Background3, 163, 55, 10,
         "Dadaza, inicio CON llevadas", Qt::white, "Dadaza de 1 sola columna", blue, blue_from,
         blue_to},
        {&TForm_menu::Panel2, &TForm_menu::Label3, &TForm_menu::Background4, 223, 55, 10,
         "Dadaza, SIN llevarse", QColor(255, 255, 0), "Dadaza sin llevarse con dos y tres columnas",
         blue, blue_from, blue_to},
        {&TForm_menu::Panel4, &TForm_menu::Label4, &TForm_menu::Background5, 278, 55, 10,
         "Dadaza, CON llevadas", QColor(255, 255, 0), "Dadaza con llevadas de dos y tres columnas",
         blue, blue_from, blue_to},
        {&TForm_menu::Panel5, &TForm_menu::Label5, &TForm_menu::Background6, 338, 54, 11,
         "Dadaza, perfeccionamiento", Qt::white, "Dadaza con llevadas de cuatro columnas",
         QColor(64, 0, 128), QColor(128, 128, 192), QColor(128, 128, 255)},
    };
    const QFont caption_font =
        platform::pixel_font(QStringLiteral("Times New Roman"), 27, true, true);
    for (const auto &design : designs) {
        platform::PushPanel *panel = Form_menu->*design.panel;
        platform::ClickLabel *label = Form_menu->*design.label;
        platform::GradientBackground *background = Form_menu->*design.background;
        // Adds the caption to each failure message, since the same checks run for five panels.
        SCOPED_TRACE(design.caption);
        EXPECT_EQ(panel->geometry(), QRect(151, design.top, 450, design.height));
        EXPECT_EQ(panel->outer_bevel(), Bevel::none);
        EXPECT_EQ(panel->palette().color(QPalette::Window), design.panel_colour);
        EXPECT_EQ(panel->toolTip(), QString::fromUtf8(design.hint));
        EXPECT_EQ(background->parentWidget(), panel);
        EXPECT_EQ(background->geometry(), panel->contentsRect());
        EXPECT_EQ(background->start_colour(), design.from);
        EXPECT_EQ(background->end_colour(), design.to);
        EXPECT_EQ(label->parentWidget(), panel);
        EXPECT_EQ(label->geometry(), QRect(15, design.label_top, 420, 31));
        EXPECT_EQ(label->text(), QString::fromUtf8(design.caption));
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        // An unfilled label lets the gradient of its panel show through behind the caption.
        EXPECT_FALSE(label->autoFillBackground());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), design.caption_colour);
        EXPECT_EQ(label->font(), caption_font);
        // The label covers much of the panel, so both need the hand cursor for it to hold over the
        // whole surface.
        for (const QWidget *pointing :
             {static_cast<QWidget *>(panel), static_cast<QWidget *>(label)}) {
            EXPECT_EQ(pointing->cursor().shape(), platform::screen_cursor(hand_cursor).shape());
        }
    }
}

// The choice panels under the real mouse, on the main window on show.
class ChoicePanelMouse : public BoardSwitching {
protected:
    void SetUp() override
    {
        BoardSwitching::SetUp();
        Form_menu->show();
        // Its first tick would ask for the players.
        Form_menu->Timer_icono->stop();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form_menu));
        // Handles events still pending from the first showing, so that they do not mix with those
        // a test sets off.
        QCoreApplication::processEvents();
    }
};

TEST_F(ChoicePanelMouse, AClickOnTheLabelDoesWhatAClickOnThePanelDoes)
{
    for (const Choice *choice = std::begin(choices); choice != panel_choices_end; ++choice) {
        platform::PushPanel *panel = Form_menu->*choice->panel;
        platform::ClickLabel *label = Form_menu->*choice->label;
        // The label covers x 15 to 434 and y 10 to 40 of its panel, one pixel lower on Panel5. The
        // point (6, 48) is therefore on the panel but off the label.
        const std::pair<QWidget *, QPoint> targets[] = {
            {panel, QPoint(6, 48)},
            {label, label->rect().center()},
        };
        for (const auto &[target, at] : targets) {
            SCOPED_TRACE(std::string(choice->name) + (target == label ? ", label" : ", panel"));
            start_afresh();
            show_board(other_kind(*choice));

            QTest::mousePress(target, Qt::LeftButton, {}, at);
            EXPECT_EQ(panel->outer_bevel(), Bevel::lowered);
            EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>{100});
            // The press only lowers the panel and waits once; the board shown before stays current
            // until the release.
            EXPECT_EQ(game_state.current_kind, other_kind(*choice));

            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
            EXPECT_EQ(panel->outer_bevel(), Bevel::raised);
            // The second wait belongs to the menu item, which the release triggers and which
            // presses the panel once more by itself.
            EXPECT_EQ(waits_requested(), (std::vector<std::uint32_t>{100, 100}));
            EXPECT_EQ(boards_on_show(), std::vector<platform::Form *>{board_of(*choice)});
            EXPECT_EQ(game_state.current_kind, choice->kind);
            EXPECT_EQ(checked_board_items(), std::vector<QAction *>{Form_menu->*choice->item});
        }
    }
}

TEST_F(ChoicePanelMouse, AReleaseOffThePanelRaisesItWithoutChoosing)
{
    platform::PushPanel *panel = Form_menu->Panel2;
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(6, 48));
    // The x of -20 lies left of the panel, so the release still reaches the pressed panel but does
    // not count as a click on it.
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(-20, 48));
    EXPECT_EQ(panel->outer_bevel(), Bevel::raised);
    EXPECT_TRUE(boards_on_show().empty());
    EXPECT_TRUE(checked_board_items().empty());
    // Only the press has waited; a second 100 would mean that the menu item had run.
    EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>{100});
}

TEST_F(ChoicePanelMouse, EveryMouseButtonPressesAndReleasesThePanels)
{
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        for (const Choice *choice = std::begin(choices); choice != panel_choices_end; ++choice) {
            platform::PushPanel *panel = Form_menu->*choice->panel;
            platform::ClickLabel *label = Form_menu->*choice->label;
            // The casts give both elements the same type, which the braced list needs to be
            // deduced.
            for (QWidget *target : {static_cast<QWidget *>(panel), static_cast<QWidget *>(label)}) {
                SCOPED_TRACE(std::string(choice->name) + (target == label ? ", label" : ", panel") +
                             (button == Qt::RightButton ? ", right button" : ", middle button"));
                start_afresh();
                const QPoint at = target == label ? label->rect().center() : QPoint(6, 48);
                QTest::mousePress(target, button, {}, at);
                EXPECT_EQ(panel->outer_bevel(), Bevel::lowered);
                // Checked before the release, when only the press can have waited.
                EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>{100});
                QTest::mouseRelease(target, button, {}, at);
                EXPECT_EQ(panel->outer_bevel(), Bevel::raised);
                // A click is the left button's: no board is chosen.
                EXPECT_TRUE(boards_on_show().empty());
                EXPECT_TRUE(checked_board_items().empty());
            }
        }
    }
}

// Records the bevel of every painting of a panel and how many waits came before it.
class PaintLog : public QObject {
public:
    explicit PaintLog(platform::PushPanel *panel) : panel_(panel)
    {
        panel_->installEventFilter(this);
    }
    // Uses the panel, so the panel must outlive the log.
    ~PaintLog() override { panel_->removeEventFilter(this); }

    struct Entry {
        std::string what;
        Bevel bevel;
        std::size_t waits;
        // Lets EXPECT_EQ compare whole vectors of entries, and so their order as well.
        bool operator==(const Entry &) const = default;
    };
    std::vector<Entry> entries;

    // Public so that a ShowWatcher can add its own entry: paintings and the board's appearance
    // then stand in one list in the order they happened.
    void note(const char *what)
    {
        entries.push_back({what, panel_->outer_bevel(), platform::waits::requested().size()});
    }

protected:
    // Sees the paint event before the panel does. The base class returns false, so the event is
    // passed on and the panel is still painted.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == panel_ && event->type() == QEvent::Paint) {
            note("paint");
        }
        return QObject::eventFilter(watched, event);
    }

private:
    platform::PushPanel *panel_;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace that
// encloses PaintLog; otherwise a failure would not print entries in this form.
void PrintTo(const PaintLog::Entry &entry, std::ostream *out)
{
    *out << entry.what << " " << static_cast<int>(entry.bevel) << " after " << entry.waits;
}

TEST_F(ChoicePanelMouse, EveryChangeOfThePressedLookIsPaintedBeforeTheProgramGoesOn)
{
    PaintLog log(Form_menu->Panel2);
    // Declared after log, which its lambda refers to, so the watcher is destroyed first.
    ShowWatcher watcher(Form_dadaza3, [&] { log.note("board"); });

    // Label3 lies on Panel2, so the mouse acts on the label while the log follows the panel
    // beneath it.
    QTest::mousePress(Form_menu->Label3, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(Form_menu->Label3, Qt::LeftButton, {}, QPoint(10, 10));

    using Entry = PaintLog::Entry;
    // The count in each entry places it between the waits: 0 is before the mouse press has waited,
    // 1 before the item's own wait, 2 after both. A painting put off until later would appear with
    // a higher count or be merged with the next one, and the lists would differ.
    const std::vector<Entry> expected = {
        {"paint", Bevel::lowered, 0}, // the press, before its wait
        {"paint", Bevel::lowered, 1}, // the item's own press, before its wait
        {"board", Bevel::lowered, 2}, {"paint", Bevel::raised, 2}, // the item's release
        {"paint", Bevel::raised, 2},                               // the mouse's release
    };
    EXPECT_EQ(log.entries, expected);
}

} // namespace
