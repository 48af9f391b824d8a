/*
 * Checks how a choice in the mental board's range menus changes the two limits, the check marks,
 * the notice shown and the number of exercises drawn. One test calls range_choice directly; the
 * others trigger menu actions on an open board and compare the result with mental_minuend_limit,
 * mental_subtrahend_limit and the marks. A random limit is exclusive, so 'Hasta 10' is 11, while a
 * fixed subtrahend is stored as its own value, 1 to 10; one number therefore tells the two kinds
 * apart. The fixture installs a predictable random source before it opens the board, so draw
 * counts and shown numbers can be checked exactly.
 */
#include "boards/cmental1.h"
#include "boards/mental_ranges.h"
#include "platform/random.h"
#include "shell/game_services.h"
#include "tests/boards/board_test.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using test_support::BoardTest;
using Item = QAction *TForm_cmental1::*;
using F = TForm_cmental1;

// Takes a variable number of members, so a table row can write items() for a case without earlier
// choices and get an empty vector.
template <typename... Items> std::vector<Item> items(Items... list)
{
    return {list...};
}

// The notice texts are compared whole, line breaks and quotes included, so a change of wording in
// the board has to be made here as well.
const QString refusal =
    QStringLiteral("\n\nNo puedes elegir un valor\n\n'mayor' que el del minuendo.\n");
const QString lowering = QStringLiteral(
    "\n\n El minuendo no puede ser 'menor' que el sustraendo.\n\n El programa disminuirá el "
    "valor máximo del sustraendo\n para que sea igual al valor del minuendo.\n");

// Tests the decision alone, without a board. A random subtrahend is refused when its limit is
// above the minuend's, as 21 is above 11. A new minuend asks for lowering when its limit is below
// the subtrahend's, as 21 is below 51. Equal limits are accepted from both sides.
TEST(RangeChoice, RefusesOnlyARandomSubtrahendAboveTheMinuendAndLowersOnlyARandomOne)
{
    struct Case {
        const char *name;
        RangeMenu menu;
        // The limit of the item being chosen. It competes with the limit of the other operand; the
        // next two fields hold the limits in force before the choice.
        std::int32_t limit;
        std::int32_t minuend_limit;
        std::int32_t subtrahend_limit;
        RangeOutcome outcome;
    };
    // The limit that the choice replaces has no say. The fixed 10 is accepted although the old
    // subtrahend limit of 201 is above 11, and a minuend of 51 is accepted against a subtrahend of
    // 51 whatever the old 101 was.
    const Case cases[] = {
        {"subtrahend 'Hasta 20' at start", RangeMenu::random_subtrahend, 21, 11, 11,
         RangeOutcome::refused},
        {"subtrahend 'Hasta 10' at start", RangeMenu::random_subtrahend, 11, 11, 11,
         RangeOutcome::accepted},
        {"subtrahend equal to the minuend", RangeMenu::random_subtrahend, 51, 51, 11,
         RangeOutcome::accepted},
        {"subtrahend 'Sin límite' under 'Hasta  100'", RangeMenu::random_subtrahend, 201, 101, 11,
         RangeOutcome::refused},
        {"subtrahend 'Sin límite' under 'Sin límite'", RangeMenu::random_subtrahend, 201, 251, 11,
         RangeOutcome::accepted},
        {"fixed 10 under 'Hasta 10'", RangeMenu::fixed_subtrahend, 10, 11, 201,
         RangeOutcome::accepted},
        {"minuend below the subtrahend", RangeMenu::minuend, 21, 101, 51, RangeOutcome::lowering},
        {"minuend equal to the subtrahend", RangeMenu::minuend, 51, 101, 51,
         RangeOutcome::accepted},
        {"minuend 'Hasta 10' over a fixed 10", RangeMenu::minuend, 11, 251, 10,
         RangeOutcome::accepted},
        {"minuend 'Sin límite'", RangeMenu::minuend, 251, 101, 101, RangeOutcome::accepted},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(range_choice(c.menu, c.limit, c.minuend_limit, c.subtrahend_limit), c.outcome)
            << c.name;
    }
}

// Always 10: every range gives 10 - 10 or 10 - N, so each exercise takes two
// draws with a random subtrahend and one with a fixed one.
class TenRandom : public platform::Random {
public:
    // Draws are reduced modulo the limit, and the smallest random limit is 11, so 10 comes through
    // unchanged. The subtrahend is then not above the minuend, which keeps the number of draws per
    // exercise fixed.
    std::uint32_t next() override
    {
        ++drawn;
        return 10;
    }
    // Grows with each call of next(); a test sets it back to zero just before the choice it wants
    // to measure.
    int drawn = 0;
};

// The mental board on show at the ranges of program start.
class MentalRanges : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        // Must be in place before show_board, so that the exercise on show from the start already
        // comes from ten_ and not from real random numbers.
        scope_ = std::make_unique<platform::ScopedProgramRandom>(ten_);
        show_board(kind_mental);
        // Qt gives keyboard focus only to widgets of the active window, so the board is made
        // active explicitly.
        QApplication::setActiveWindow(Form_cmental1);
    }
    void TearDown() override
    {
        // The scripted draws of a test fall back to these, which go last.
        BoardTest::TearDown();
        scope_.reset();
    }

    // Looks the member up on the current Form_cmental1 at each call. The tables can therefore name
    // items as pointers to members, without holding QAction pointers of their own.
    static QAction *action(Item item) { return Form_cmental1->*item; }
    // The action that stands for the submenu inside "&Sustraendo". It has a check mark of its own,
    // set while the subtrahend is random and cleared while it is fixed.
    static QAction *random_submenu() { return Form_cmental1->Elegidoalazarhasta1->menuAction(); }

    // The items of the two range menus that carry the check mark.
    static std::set<QAction *> marked()
    {
        // The submenu's own action is among the actions of M_Sustraendo, so its mark is collected
        // there and not in the pass over the submenu. The ranges at start give three entries: two
        // items and the submenu.
        std::set<QAction *> marks;
        for (const QMenu *menu : {Form_cmental1->M_Minuendo, Form_cmental1->M_Sustraendo,
                                  Form_cmental1->Elegidoalazarhasta1}) {
            for (QAction *item : menu->actions()) {
                if (item->isChecked()) {
                    marks.insert(item);
                }
            }
        }
        return marks;
    }
    // Builds the set to compare with marked(). Since whole sets are compared, a mark too many
    // fails just as a missing one does, and the order of the items does not matter.
    static std::set<QAction *> marks(const std::vector<Item> &items, bool random_submenu_mark)
    {
        std::set<QAction *> expected;
        for (const Item item : items) {
            expected.insert(action(item));
        }
        if (random_submenu_mark) {
            expected.insert(random_submenu());
        }
        return expected;
    }

    // Declared before scope_, because members are destroyed in reverse order: the scope that
    // refers to this source goes first even if TearDown did not release it.
    TenRandom ten_;
    std::unique_ptr<platform::ScopedProgramRandom> scope_;
};

TEST_F(MentalRanges, TheMenusHoldTheirItemsInOrderWithTheirCaptionsAndHints)
{
    TForm_cmental1 &board = *Form_cmental1;
    EXPECT_EQ(board.M_Minuendo->title(), QStringLiteral("&Minuendo"));
    EXPECT_EQ(board.M_Minuendo->menuAction()->statusTip(),
              QStringLiteral("Configurar valores del  minuendo"));
    EXPECT_EQ(board.M_Sustraendo->title(), QStringLiteral("&Sustraendo"));
    EXPECT_EQ(board.M_Sustraendo->menuAction()->statusTip(),
              QStringLiteral("Configurar valores del  sustraendo"));
    EXPECT_EQ(board.Elegidoalazarhasta1->title(), QStringLiteral("Elegido al azar, hasta..."));
    EXPECT_EQ(random_submenu()->statusTip(),
              QStringLiteral("Valor elegido al azar, desde '0'  hasta..."));

    // The order is part of the check, separators included. The test over pairs of choices relies
    // on it when it turns an item's position into a limit.
    EXPECT_EQ(board.M_Minuendo->actions(),
              (QList<QAction *>{board.Hasta101, board.Hasta201, board.Hasta301, board.Hasta401,
                                board.Hasta501, board.Hasta601, board.Hasta701, board.N1,
                                board.sinlimite1}));
    EXPECT_EQ(
        board.Elegidoalazarhasta1->actions(),
        (QList<QAction *>{board.Hasta102, board.Hasta202, board.Hasta302, board.Hasta402,
                          board.Hasta502, board.N2, board.Hasta1001, board.N4, board.sinlimite2}));
    EXPECT_EQ(board.M_Sustraendo->actions(),
              (QList<QAction *>{random_submenu(), board.N3, board.Fijo11, board.Fijo21,
                                board.Fijo31, board.Fijo41, board.Fijo51, board.Fijo61,
                                board.Fijo71, board.Fijo81, board.Fijo91, board.Fijo101}));
    // Hasta601 has the name of a range item but is a separator here, which is why it has no row in
    // the table below.
    for (QAction *separator : {board.Hasta601, board.N1, board.N2, board.N4, board.N3}) {
        EXPECT_TRUE(separator->isSeparator());
    }

    struct Case {
        Item item;
        const char *caption;
        const char *hint;
    };
    // One row for each selectable item: seven minuend ranges, seven random subtrahend ranges and
    // ten fixed values. Captions and hints must match to the character, spaces included.
    const Case cases[] = {
        {&F::Hasta101, "Hasta 10", "Valor elegido al azar, desde '0' hasta '10'"},
        {&F::Hasta201, "Hasta 20", "Valor elegido al azar, desde '0' hasta '20'"},
        {&F::Hasta301, "Hasta 30", "Valor elegido al azar, desde '0' hasta '30'"},
        {&F::Hasta401, "Hasta 40", "Valor elegido al azar, desde '0' hasta '40'"},
        {&F::Hasta501, "Hasta 50", "Valor elegido al azar, desde '0' hasta '50'"},
        {&F::Hasta701, "Hasta  100", "Valor elegido al azar, desde '0' hasta '100'"},
        {&F::sinlimite1, "Sin límite", "Valor elegido al azar, sin límite"},
        {&F::Hasta102, "Hasta 10", "Valor elegido al azar, desde '0' hasta '10'"},
        {&F::Hasta202, "Hasta 20", "Valor elegido al azar, desde '0' hasta '20'"},
        {&F::Hasta302, "Hasta 30", "Valor elegido al azar, desde '0' hasta '30'"},
        {&F::Hasta402, "Hasta 40", "Valor elegido al azar, desde '0' hasta '40'"},
        {&F::Hasta502, "Hasta 50", "Valor elegido al azar, desde '0' hasta '50'"},
        {&F::Hasta1001, "Hasta  100", "Valor elegido al azar, desde '0' hasta '100'"},
        {&F::sinlimite2, "Sin límite", "Valor elegido al azar, sin limite"},
        {&F::Fijo11, "Valor fijo a  -1 (tabla de lumbor del 1)",
         "Valor fijo, como una tabla de lumbor, siempre será  '1'"},
        {&F::Fijo21, "Valor fijo a  -2 (tabla de lumbor del 2)",
         "Valor fijo, como una tabla de lumbor, siempre será  '2'"},
        {&F::Fijo31, "Valor fijo a  -3", "Valor fijo, como una tabla de lumbor, siempre será  '3'"},
        {&F::Fijo41, "Valor fijo a  -4", "Valor fijo, como una tabla de lumbor, siempre será  '4'"},
        {&F::Fijo51, "Valor fijo a  -5", "Valor fijo, como una tabla de lumbor, siempre será  '5'"},
        {&F::Fijo61, "Valor fijo a  -6", "Valor fijo, como una tabla de lumbor, siempre será  '6'"},
        {&F::Fijo71, "Valor fijo a  -7", "Valor fijo, como una tabla de lumbor, siempre será  '7'"},
        {&F::Fijo81, "Valor fijo a  -8", "Valor fijo, como una tabla de lumbor, siempre será  '8'"},
        {&F::Fijo91, "Valor fijo a  -9", "Valor fijo, como una tabla de lumbor, siempre será  '9'"},
        {&F::Fijo101, "Valor fijo a  -10",
         "Valor fijo, como una tabla de lumbor, siempre será  '10'"},
    };
    // fromUtf8 is needed for the accented letters, since the table holds plain char strings.
    for (const Case &c : cases) {
        EXPECT_EQ(action(c.item)->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(action(c.item)->statusTip(), QString::fromUtf8(c.hint)) << c.caption;
        EXPECT_TRUE(action(c.item)->isCheckable()) << c.caption;
    }
    EXPECT_EQ(marked(), marks({&F::Hasta101, &F::Hasta102}, true)) << "the marks at start";
}

// Each case starts from 11/11, makes its earlier choices silently, then triggers one item and
// checks everything that choice may touch. A refusal changes nothing and draws nothing, an
// accepted choice draws one exercise, and a lowering draws two.
TEST_F(MentalRanges, EachChoiceGivesItsMessageLimitsAndMarks)
{
    enum class Message { none, refusal, lowering };
    struct Case {
        const char *name;
        // These have to be choices that show no notice; the loop stops the test if one does.
        std::vector<Item> before; // chosen first, from the start ranges
        Item chosen;
        Message message;
        std::int32_t minuend_limit;
        std::int32_t subtrahend_limit;
        // The range items expected to be marked afterwards. The mark of the random submenu is
        // given apart, in the next field.
        std::vector<Item> marks;
        bool random_submenu_mark;
        int exercises; // drawn by the choice
    };
    // Pairs such as 101/51 in the names are minuend limit/subtrahend limit. Choosing 'Hasta 20'
    // from there gives 21, below 51, so the notice appears, both limits become 21 and the
    // subtrahend mark moves from 'Hasta 50' to 'Hasta 20'. A fixed 10 under 'Hasta 10' is left
    // alone, as 10 is below 11.
    const Case cases[] = {
        {"at start the subtrahend 'Hasta 20' is refused", items(), &F::Hasta202, Message::refusal,
         11, 11, items(&F::Hasta101, &F::Hasta102), true, 0},
        {"the subtrahend 'Hasta 10' is accepted at start", items(), &F::Hasta102, Message::none, 11,
         11, items(&F::Hasta101, &F::Hasta102), true, 1},
        {"the subtrahend 'Hasta 10' is accepted after a fixed one", items(&F::Fijo51), &F::Hasta102,
         Message::none, 11, 11, items(&F::Hasta101, &F::Hasta102), true, 1},
        {"a refusal keeps a fixed subtrahend and its mark", items(&F::Fijo31), &F::Hasta202,
         Message::refusal, 11, 3, items(&F::Hasta101, &F::Fijo31), false, 0},
        {"the subtrahend 'Sin límite' is refused under 'Hasta 100'", items(&F::Hasta701),
         &F::sinlimite2, Message::refusal, 101, 11, items(&F::Hasta701, &F::Hasta102), true, 0},
        {"the subtrahend 'Sin límite' is accepted under the minuend's", items(&F::sinlimite1),
         &F::sinlimite2, Message::none, 251, 201, items(&F::sinlimite1, &F::sinlimite2), true, 1},
        {"then the minuend 'Hasta 100' lowers it", items(&F::sinlimite1, &F::sinlimite2),
         &F::Hasta701, Message::lowering, 101, 101, items(&F::Hasta701, &F::Hasta1001), true, 2},
        {"the minuend 'Hasta 20' lowers 101/51", items(&F::Hasta701, &F::Hasta502), &F::Hasta201,
         Message::lowering, 21, 21, items(&F::Hasta201, &F::Hasta202), true, 2},
        {"the minuend 'Hasta 10' lowers 51/51", items(&F::Hasta501, &F::Hasta502), &F::Hasta101,
         Message::lowering, 11, 11, items(&F::Hasta101, &F::Hasta102), true, 2},
        {"equal limits from the subtrahend side", items(&F::Hasta501), &F::Hasta502, Message::none,
         51, 51, items(&F::Hasta501, &F::Hasta502), true, 1},
        {"equal limits from the minuend side", items(&F::Hasta701, &F::Hasta302), &F::Hasta301,
         Message::none, 31, 31, items(&F::Hasta301, &F::Hasta302), true, 1},
        {"the minuend 'Sin límite' never shows a message", items(&F::Hasta701, &F::Hasta1001),
         &F::sinlimite1, Message::none, 251, 101, items(&F::sinlimite1, &F::Hasta1001), true, 1},
        {"'Hasta 10' with the fixed 10", items(&F::sinlimite1, &F::Fijo101), &F::Hasta101,
         Message::none, 11, 10, items(&F::Hasta101, &F::Fijo101), false, 1},
        {"a fixed item clears the random marks", items(&F::Hasta201, &F::Hasta202), &F::Fijo11,
         Message::none, 21, 1, items(&F::Hasta201, &F::Fijo11), false, 1},
        {"a fixed item clears the other fixed mark", items(&F::Fijo91), &F::Fijo21, Message::none,
         11, 2, items(&F::Hasta101, &F::Fijo21), false, 1},
        {"a random item clears the fixed marks", items(&F::Hasta301, &F::Fijo71), &F::Hasta302,
         Message::none, 31, 31, items(&F::Hasta301, &F::Hasta302), true, 1},
        {"the marked item chosen again draws again", items(), &F::Hasta101, Message::none, 11, 11,
         items(&F::Hasta101, &F::Hasta102), true, 1},
    };
    for (const Case &c : cases) {
        // Back to the start ranges, which every choice can reach without a message.
        Form_cmental1->Hasta101->trigger();
        // Accepted whatever came before, because the minuend limit is 11 by now and equal limits
        // pass. It also replaces a fixed subtrahend left by the last case, which the minuend
        // choice would have kept.
        Form_cmental1->Hasta102->trigger();
        // The way back can itself raise a notice, for example when the last case ended at 101/101
        // and the minuend drops to 11. Clearing here keeps it out of the case's own count.
        platform::message_boxes::clear();
        for (const Item item : c.before) {
            action(item)->trigger();
        }
        // Makes sure the case really starts from the ranges it names: a notice here would mean
        // that an earlier choice was refused or lowered a limit.
        ASSERT_TRUE(boxes_shown().empty()) << c.name;
        // Drops the draws of the setup choices, so that only those of the tested choice are
        // counted.
        ten_.drawn = 0;

        action(c.chosen)->trigger();

        switch (c.message) {
        case Message::none:
            EXPECT_TRUE(boxes_shown().empty()) << c.name;
            break;
        case Message::refusal:
        case Message::lowering:
            // Asserted, not just expected, because the next lines read the first box.
            ASSERT_EQ(boxes_shown().size(), 1u) << c.name;
            EXPECT_EQ(boxes_shown()[0].text, c.message == Message::refusal ? refusal : lowering)
                << c.name;
            EXPECT_TRUE(boxes_shown()[0].notice) << c.name;
            break;
        }
        EXPECT_EQ(mental_minuend_limit, c.minuend_limit) << c.name;
        EXPECT_EQ(mental_subtrahend_limit, c.subtrahend_limit) << c.name;
        EXPECT_EQ(marked(), marks(c.marks, c.random_submenu_mark)) << c.name;
        // Uses the limit after the choice. A lowering ends with a random subtrahend, so its two
        // exercises take 2 * 2 = 4 draws, while one exercise with a fixed value takes a single
        // draw.
        const int draws_per_exercise = is_fixed_subtrahend(c.subtrahend_limit) ? 1 : 2;
        EXPECT_EQ(ten_.drawn, c.exercises * draws_per_exercise) << c.name;
    }
}

// A lowering draws twice in one choice, and the labels and the answer must all belong to the
// second exercise. A leftover from the first would show up as a mismatch with 19 - 7 = 12.
TEST_F(MentalRanges, AfterALoweringTheChildSeesTheSecondOfTwoExercises)
{
    // The minuend goes first: with its limit still at 11, 'Hasta 50' would be refused. After both
    // choices the limits are 251/51, so 'Hasta 20' has something to lower.
    Form_cmental1->sinlimite1->trigger();
    Form_cmental1->Hasta502->trigger();
    // 250 - 40, then 19 - 7 under the lowered ranges (mod 21 both).
    script({250, 40, 19, 7});
    Form_cmental1->Hasta201->trigger();
    // Counts the scripted draws, not those of ten_: two numbers for each of the two exercises.
    EXPECT_EQ(drawn(), 4u);
    EXPECT_EQ(Form_cmental1->Label_minuendo->text(), QStringLiteral("19"));
    EXPECT_EQ(Form_cmental1->Label_sustraendo->text(), QStringLiteral("7"));
    EXPECT_EQ(Form_cmental1->answer, 12);
}

// Fixed values end at 10 and the smallest minuend limit is 11, so no minuend choice can call for a
// lowering. The fixed 7 must keep its limit, its mark and its place in the label through all seven
// choices.
TEST_F(MentalRanges, AFixedSubtrahendSurvivesEveryMinuendChoice)
{
    Form_cmental1->Fijo71->trigger();
    const std::pair<Item, std::int32_t> minuends[] = {
        {&F::sinlimite1, 251}, {&F::Hasta701, 101}, {&F::Hasta501, 51}, {&F::Hasta401, 41},
        {&F::Hasta301, 31},    {&F::Hasta201, 21},  {&F::Hasta101, 11},
    };
    for (const auto &[item, limit] : minuends) {
        action(item)->trigger();
        EXPECT_EQ(mental_minuend_limit, limit);
        EXPECT_EQ(mental_subtrahend_limit, 7);
        EXPECT_EQ(marked(), marks({item, &F::Fijo71}, false)) << limit;
        EXPECT_EQ(Form_cmental1->Label_sustraendo->text(), QStringLiteral("7"));
    }
    EXPECT_TRUE(boxes_shown().empty());
}

// The limits are globals and outlive the closing of the board. Showing it again has to draw from
// them and carry marks that agree, not return to 11/11.
TEST_F(MentalRanges, TheRangesHoldAcrossClosingAndShowingTheBoard)
{
    Form_cmental1->Hasta401->trigger();
    Form_cmental1->Fijo91->trigger();
    close_current_board();
    show_board(kind_mental);
    EXPECT_EQ(mental_minuend_limit, 41);
    EXPECT_EQ(mental_subtrahend_limit, 9);
    EXPECT_EQ(marked(), marks({&F::Hasta401, &F::Fijo91}, false));
    EXPECT_EQ(Form_cmental1->Label_sustraendo->text(), QStringLiteral("9"));
}

// The marks must always show the limits: one in "&Minuendo", and either the
// random submenu with one of its items or one fixed value, whatever was
// chosen before.
TEST_F(MentalRanges, AfterEveryPairOfChoicesTheMarksShowTheLimits)
{
    TForm_cmental1 &board = *Form_cmental1;
    // Run parallel to the items of the two random menus once separators are left out: position 5
    // is 'Hasta  100' in both, with limit 101. A new menu item needs its entry at the same
    // position.
    const std::vector<std::int32_t> minuend_limits = {11, 21, 31, 41, 51, 101, 251};
    const std::vector<std::int32_t> random_limits = {11, 21, 31, 41, 51, 101, 201};
    // Skips separators and the entry that opens the submenu. What remains of "&Sustraendo" is the
    // ten fixed values in rising order, so position plus one is the value.
    const auto items_of = [](const QMenu *menu) {
        std::vector<QAction *> items;
        for (QAction *item : menu->actions()) {
            if (!item->isSeparator() && !item->menu()) {
                items.push_back(item);
            }
        }
        return items;
    };
    const std::vector<QAction *> minuend_items = items_of(board.M_Minuendo);
    const std::vector<QAction *> random_items = items_of(board.Elegidoalazarhasta1);
    const std::vector<QAction *> fixed_items = items_of(board.M_Sustraendo);
    std::vector<QAction *> all = minuend_items;
    all.insert(all.end(), random_items.begin(), random_items.end());
    all.insert(all.end(), fixed_items.begin(), fixed_items.end());
    // 7 + 7 + 10 items. Guards the position tables above against a menu that has grown or shrunk.
    ASSERT_EQ(all.size(), 24u);

    // Returns the position of the marked item, or -1 if the group has none. A second mark in the
    // group is reported as a failure.
    const auto marked_index = [](const std::vector<QAction *> &items) {
        int index = -1;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->isChecked()) {
                EXPECT_EQ(index, -1) << "two marks in one group";
                index = static_cast<int>(i);
            }
        }
        return index;
    };
    // Tries all 24 * 24 = 576 ordered pairs, an item followed by itself included. Going back to
    // 11/11 before each pair makes the result depend on that pair alone.
    for (QAction *first : all) {
        for (QAction *second : all) {
            board.Hasta101->trigger();
            board.Hasta102->trigger();
            first->trigger();
            second->trigger();
            const QString pair = first->text() + QStringLiteral(" / ") + second->text();
            const int minuend = marked_index(minuend_items);
            ASSERT_GE(minuend, 0) << pair.toStdString();
            EXPECT_EQ(mental_minuend_limit, minuend_limits[static_cast<std::size_t>(minuend)]);
            const int random = marked_index(random_items);
            const int fixed = marked_index(fixed_items);
            // The submenu's mark decides how the subtrahend limit is to be read: as a random range
            // or as a fixed value.
            if (random_submenu()->isChecked()) {
                ASSERT_GE(random, 0) << pair.toStdString();
                EXPECT_EQ(fixed, -1) << pair.toStdString();
                EXPECT_EQ(mental_subtrahend_limit, random_limits[static_cast<std::size_t>(random)]);
                // The rule that refusal and lowering exist to keep: a random subtrahend's limit is
                // at most the minuend's, whichever of the two was chosen last.
                EXPECT_LE(mental_subtrahend_limit, mental_minuend_limit) << pair.toStdString();
            } else {
                EXPECT_EQ(random, -1) << pair.toStdString();
                ASSERT_GE(fixed, 0) << pair.toStdString();
                // With 'Valor fijo a  -7' marked, the position is 6 and the limit must be 7.
                EXPECT_EQ(mental_subtrahend_limit, fixed + 1) << pair.toStdString();
            }
        }
    }
}

} // namespace
