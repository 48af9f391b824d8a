// Boards 4b and 5: their draws, flags and marks as data, and the boards
// played under the three marking modes.
#include "boards/dadaza4.h"
#include "boards/dadaza4b.h"
#include "boards/dadaza5.h"
#include "platform/animated_picture.h"
#include "platform/gradient_button.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/random.h"
#include "platform/ticks.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/boards/board_test.h"
#include "tests/boards/mark_names.h"
#include "tests/boards/pause_paints.h"
#include "tests/support/game_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTest>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::ScriptedRandom;
using test_support::all_painted;
using test_support::BoardTest;
using test_support::hit_wave_name;
using test_support::ModalAnswers;
using test_support::PausePaints;

using Digits = std::vector<std::int32_t>;
using Names = test_support::MarkNames;
using test_support::names_of;
using test_support::sorted;

// The two borrowing methods that the tests switch between. Under add, the ten borrowed by a column
// is paid back as a plus one on the next subtrahend digit (Label_mas1 marks). Under take, the next
// minuend digit is crossed out and shown one lower (Label_vosk and Label_menos1 marks).
constexpr std::int32_t add = borrow_add_to_subtrahend;
constexpr std::int32_t take = borrow_take_from_minuend;

// The marks a column shows under each method.
struct ColumnMarks {
    // Each inner list is a group of labels that appear together, and the groups follow one another
    // with a pause between them. An empty sequence means that the column does not borrow under
    // that method, and the tests read it that way.
    Names adding;
    Names taking;
};

// An exercise of board 4b or 5 worked out by hand: its borrows under both
// methods, its crossed digits, its answer and its marks.
struct EdgeCase {
    // edge_case() finds a case by the start of this text, so "304 - 128" and "5003 - 2468" must
    // stay at the beginning of their names.
    const char *name;
    std::int32_t kind;
    // For example {4, 8, 2, 5, 3, 1} gives the minuend digits 4, 2, 3 and the subtrahend digits 8,
    // 5, 1, which is 324 - 158. No pair here may be one that the draw rejects, because the script
    // has to be used up exactly.
    std::vector<std::uint32_t> draws; // a minuend and a subtrahend digit per column, units first
    // All four run units first. borrow holds the flags of the adding method and borrow2 those of
    // the taking method; cross is 1 where taking reduces the minuend digit. In 304 - 128 the tens
    // borrow when adding, since 0 is less than 2 + 1, but not when taking, since the 0 has become
    // 9. That gives borrow {1, 1, 0}, borrow2 {1, 0, 0} and cross {0, 1, 1}.
    Digits borrow, borrow2, cross, answer;
    ColumnMarks drawn;                // the units' marks at the draw under mark_auto
    // Entry 0 is the units and there is one entry per answer digit. The tests index this list by
    // answer position, so a no_marks entry has to hold the place of a column that does not borrow.
    std::vector<ColumnMarks> columns; // every column's marks, revealed form
};

// The sequences that several cases share.
const ColumnMarks units_drawn{{{"Label_ayuda_u", "Label_mas1_d"}},
                              {{"Label_ayuda_u", "Label_vosk_d", "Label_menos1_d"}}};
// The same labels as at the draw, but split into more groups: under taking, three groups and so
// two pauses, where the drawn form has one group and no pause.
const ColumnMarks units_revealed{{{"Label_ayuda_u"}, {"Label_mas1_d"}},
                                 {{"Label_ayuda_u"}, {"Label_vosk_d"}, {"Label_menos1_d"}}};
// The units of a tens minuend 0: the cross chains on to the hundreds.
const ColumnMarks units_through_tens_drawn{
    units_drawn.adding,
    {{"Label_ayuda_u", "Label_vosk_d", "Label_menos1_d", "Label_vosk_c"}, {"Label_menos1_c"}}};
// The crossing of the hundreds shares a group with the reduced tens digit, and the reduced
// hundreds digit comes last. In 304 - 128 this turns the tens 0 into 9 and the hundreds 3 into 2.
const ColumnMarks units_through_tens_revealed{
    units_revealed.adding,
    {{"Label_ayuda_u"}, {"Label_vosk_d"}, {"Label_menos1_d", "Label_vosk_c"}, {"Label_menos1_c"}}};
// Under taking, the units have already crossed the tens, so the first group repeats marks that are
// on the board and the small ten is Label_ayuda2_d instead of Label_ayuda_d. The tests gather
// names in a set, where the repeated marks count once.
const ColumnMarks tens{
    {{"Label_ayuda_d"}, {"Label_mas1_c"}},
    {{"Label_vosk_d", "Label_menos1_d"}, {"Label_ayuda2_d"}, {"Label_vosk_c"}, {"Label_menos1_c"}}};
// Tens that borrow only when the ten is added to the next subtrahend.
const ColumnMarks tens_adding{tens.adding, {}};
// For a hundreds minuend 0 that a chain from the right has turned into 9. In 3042 - 1567 the
// taking method then works out 9 - 5 = 4 with no borrow, while the adding method still has 0
// against 5 + 1.
const ColumnMarks hundreds_adding{{{"Label_ayuda_c"}, {"Label_mas1_um"}}, {}};
// For a hundreds digit that is reduced and then too small. In 4123 - 2456 the 1 becomes 0, which
// cannot cover 4, so the hundreds borrow from the thousands under taking as well: 10 - 4 = 6.
const ColumnMarks crossed_hundreds{
    hundreds_adding.adding,
    {{"Label_menos1_c", "Label_ayuda2_c"}, {"Label_vosk_um"}, {"Label_menos1_um"}}};
// A column that borrows under neither method, such as the leftmost one.
const ColumnMarks no_marks{};

// The table is built on the first call and kept until the program ends, so references to its cases
// stay valid. A new case needs its flags, answer and marks worked out by hand, because the draw
// test and the played boards are both checked against it.
const std::vector<EdgeCase> &edge_cases()
{
    constexpr std::int32_t three = kind_three_columns_borrow;
    constexpr std::int32_t four = kind_four_columns_borrow;
    // clang-format off
    static const std::vector<EdgeCase> cases = {
        // name, board, draws,
        //     borrow, borrow2, cross, answer, the units' drawn marks, every column's marks
        {"324 - 158: the tens borrow under both methods", three, {4, 8, 2, 5, 3, 1},
             {1, 1, 0}, {1, 1, 0}, {0, 1, 1}, {6, 6, 1}, units_drawn,
             {units_revealed, tens, no_marks}},
        {"356 - 129: the tens do not borrow", three, {6, 9, 5, 2, 3, 1},
             {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {7, 2, 2}, units_drawn,
             {units_revealed, no_marks, no_marks}},
        {"335 - 137: equal tens digits borrow under both methods", three, {5, 7, 3, 3, 3, 1},
             {1, 1, 0}, {1, 1, 0}, {0, 1, 1}, {8, 9, 1}, units_drawn,
             {units_revealed, tens, no_marks}},
        {"304 - 128: the units' cross chains through the tens 0", three, {4, 8, 0, 2, 3, 1},
             {1, 1, 0}, {1, 0, 0}, {0, 1, 1}, {6, 7, 1}, units_through_tens_drawn,
             {units_through_tens_revealed, tens_adding, no_marks}},
        {"224 - 158: the hundreds digit to type is 0", three, {4, 8, 2, 5, 2, 1},
             {1, 1, 0}, {1, 1, 0}, {0, 1, 1}, {6, 6, 0}, units_drawn,
             {units_revealed, tens, no_marks}},
        {"3042 - 1567: the tens' cross chains through the hundreds 0", four,
             {2, 7, 4, 6, 0, 5, 3, 1},
             {1, 1, 1, 0}, {1, 1, 0, 0}, {0, 1, 1, 1}, {5, 7, 4, 1}, units_drawn,
             {units_revealed,
              {tens.adding, {{"Label_vosk_d", "Label_menos1_d"}, {"Label_ayuda2_d"},
                             {"Label_vosk_c"}, {"Label_menos1_c", "Label_vosk_um"},
                             {"Label_menos1_um"}}},
              hundreds_adding, no_marks}},
        {"5003 - 2468: the units' cross chains through both zeros", four,
             {3, 8, 0, 6, 0, 4, 5, 2},
             {1, 1, 1, 0}, {1, 0, 0, 0}, {0, 1, 1, 1}, {5, 3, 5, 2},
             {units_drawn.adding,
              {{"Label_ayuda_u", "Label_vosk_d", "Label_menos1_d", "Label_vosk_c"},
               {"Label_menos1_c", "Label_vosk_um"}, {"Label_menos1_um"}}},
             {{units_revealed.adding,
               {{"Label_ayuda_u"}, {"Label_vosk_d"}, {"Label_menos1_d", "Label_vosk_c"},
                {"Label_menos1_c", "Label_vosk_um"}, {"Label_menos1_um"}}},
              tens_adding, hundreds_adding, no_marks}},
        {"4123 - 2456: the small ten before the hundreds' reduced 0", four,
             {3, 6, 2, 5, 1, 4, 4, 2},
             {1, 1, 1, 0}, {1, 1, 1, 0}, {0, 1, 1, 1}, {7, 6, 6, 1}, units_drawn,
             {units_revealed, tens, crossed_hundreds, no_marks}},
        {"2100 - 1234: the thousands digit to type is 0", four, {0, 4, 0, 3, 1, 2, 2, 1},
             {1, 1, 1, 0}, {1, 0, 1, 0}, {0, 1, 1, 1}, {6, 6, 8, 0}, units_through_tens_drawn,
             {units_through_tens_revealed, tens_adding, crossed_hundreds, no_marks}},
    };
    // clang-format on
    return cases;
}

// Any kind other than the three-column one goes to the four-column draw, so callers must pass one
// of these two kinds.
BorrowExercise draw_of(std::int32_t kind, platform::Random &random)
{
    return kind == kind_three_columns_borrow ? draw_three_column_borrow(random)
                                             : draw_four_column_borrow(random);
}

// Returns a reference into marks, which must therefore outlive the result. Any method other than
// add reads the taking marks.
const Names &expected_marks(const ColumnMarks &marks, std::int32_t method)
{
    return method == add ? marks.adding : marks.taking;
}

TEST(BorrowBoardsDraw, TheEdgeCasesGiveTheirFlagsDigitsAndMarks)
{
    for (const EdgeCase &c : edge_cases()) {
        ScriptedRandom random(c.draws);
        const BorrowExercise e = draw_of(c.kind, random);
        // Six values for three columns and eight for four. A larger count would mean that a pair
        // was rejected and drawn again, and the digits would no longer be those in the case's
        // name.
        EXPECT_EQ(random.drawn(), c.draws.size()) << c.name;
        EXPECT_EQ(e.borrow, c.borrow) << c.name;
        EXPECT_EQ(e.borrow2, c.borrow2) << c.name;
        EXPECT_EQ(e.cross, c.cross) << c.name;
        EXPECT_EQ(e.answer, c.answer) << c.name;
        for (const std::int32_t method : {add, take}) {
            const std::string name =
                std::string(c.name) + (method == add ? ", adding" : ", taking");
            // The drawn form is asked for column 1 alone, since the units are the column that
            // shows its marks as soon as an exercise is drawn.
            EXPECT_EQ(names_of(column_marks(e, 1, method, MarkForm::drawn)),
                      sorted(expected_marks(c.drawn, method)))
                << name << ", drawn";
            for (int column = 1; column <= e.columns(); ++column) {
                // column_marks and column_borrows number the columns from 1, the table from 0.
                const Names &marks = expected_marks(c.columns[column - 1], method);
                EXPECT_EQ(names_of(column_marks(e, column, method, MarkForm::revealed)),
                          sorted(marks))
                    << name << ", column " << column;
                // The borrow test and the list of marks must agree for every column and method.
                // For 304 - 128 the tens borrow with marks under adding, and neither borrow nor
                // have marks under taking.
                EXPECT_EQ(column_borrows(e, column, method), !marks.empty())
                    << name << ", column " << column;
            }
        }
    }
}

TEST(BorrowBoardsDraw, EachPairIsDrawnAgainUntilItStandsByItsColumnsRule)
{
    struct Case {
        const char *name;
        std::int32_t kind;
        // Unlike the edge cases, these scripts contain pairs that the draw must throw away. A
        // rejected pair uses up both of its values, and the same column is then drawn again.
        std::vector<std::uint32_t> draws;
        Digits minuend, subtrahend;
    };
    // In the first script the pair 4, 4 is dropped because the units subtrahend must be larger;
    // then 4, 8 and 2, 5 and 3, 1 stand, giving 324 - 158. In the fourth, the hundreds pairs 5, 5
    // and 6, 1 are dropped and 0, 5 stands. In the last, 12 and 27 count as 2 and 7.
    const Case cases[] = {
        {"4b: equal units drawn again",
         kind_three_columns_borrow,
         {4, 4, 4, 8, 2, 5, 3, 1},
         {4, 2, 3},
         {8, 5, 1}},
        {"4b: any tens pair stands, a 0 over a 0 too",
         kind_three_columns_borrow,
         {4, 8, 0, 0, 3, 1},
         {4, 0, 3},
         {8, 0, 1}},
        {"4b: equal hundreds and a hundreds minuend 0 drawn again",
         kind_three_columns_borrow,
         {4, 8, 2, 5, 3, 3, 0, 0, 3, 1},
         {4, 2, 3},
         {8, 5, 1}},
        {"5: the hundreds drawn again while the subtrahend is not larger",
         kind_four_columns_borrow,
         {2, 7, 4, 6, 5, 5, 6, 1, 0, 5, 3, 1},
         {2, 4, 0, 3},
         {7, 6, 5, 1}},
        {"5: the thousands drawn again while the subtrahend is not smaller",
         kind_four_columns_borrow,
         {2, 7, 4, 6, 0, 5, 3, 3, 2, 9, 3, 1},
         {2, 4, 0, 3},
         {7, 6, 5, 1}},
        {"5: only r mod 10 counts",
         kind_four_columns_borrow,
         {12, 27, 44, 56, 10, 35, 43, 21},
         {2, 4, 0, 3},
         {7, 6, 5, 1}},
    };
    for (const Case &c : cases) {
        ScriptedRandom random(c.draws);
        const BorrowExercise e = draw_of(c.kind, random);
        // The count shows that the draw went past every rejected pair and stopped at the first one
        // that fits. The digits alone would not reveal extra values drawn after the last column.
        EXPECT_EQ(random.drawn(), c.draws.size()) << c.name;
        EXPECT_EQ(e.minuend, c.minuend) << c.name;
        EXPECT_EQ(e.subtrahend, c.subtrahend) << c.name;
    }
}

// Joins digits stored units first into a number by reading them from the back: {4, 2, 3} goes 3,
// 32, 324. A leading zero adds nothing, so the answer {6, 6, 0} gives 66, and an empty list gives
// 0.
int number_of(const Digits &digits)
{
    int number = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        number = number * 10 + *digit;
    }
    return number;
}

// Many draws from a scripted stream of values: the rules of every column and
// what follows from them for the borrows, the crosses and the answer.
TEST(BorrowBoardsDraw, EveryDrawKeepsItsColumnsRulesAndGivesTheTrueDifference)
{
    // The fixed seed makes the stream the same on every run, so a failing draw can be repeated.
    std::mt19937 stream(14);
    // The script has to outlast 5000 exercises including the rejected pairs. A column with a rule
    // keeps a little under half of its pairs, so a four-column exercise takes some 15 to 17 values
    // on average, which comes to less than 100000 in all.
    std::vector<std::uint32_t> values(400000);
    for (auto &value : values) {
        value = stream() >> 1;
    }
    for (const std::int32_t kind : {kind_three_columns_borrow, kind_four_columns_borrow}) {
        // A new ScriptedRandom for each kind lets both boards read the stream from its beginning.
        ScriptedRandom random(values);
        const bool five = kind == kind_four_columns_borrow;
        std::set<std::pair<int, int>> tens_pairs;
        for (int draw = 0; draw < 5000; ++draw) {
            const BorrowExercise e = draw_of(kind, random);
            const auto &m = e.minuend;
            const auto &s = e.subtrahend;
            const int top = e.columns() - 1;
            ASSERT_EQ(e.columns(), five ? 4 : 3);
            // This rule also keeps a minuend 9 and a subtrahend 0 out of the units, because
            // neither can belong to a pair whose subtrahend is the larger.
            EXPECT_GT(s[0], m[0]) << "the units always borrow";
            EXPECT_GT(m[top], s[top]) << "the leftmost column never borrows";
            EXPECT_EQ(number_of(e.answer), number_of(m) - number_of(s));
            // The difference alone does not prove the digits. {16, 5, 0} also adds up to 66, yet
            // 16 could not be typed as one digit; the range check rules such answers out.
            for (const std::int32_t digit : e.answer) {
                EXPECT_TRUE(digit >= 0 && digit <= 9);
            }
            EXPECT_EQ(e.borrow[0], 1);
            EXPECT_EQ(e.borrow2[0], 1);
            // The units borrow in every exercise, and under taking that borrow reduces the tens
            // digit, even a 0, which becomes 9 and passes the borrow on.
            EXPECT_EQ(e.cross[1], 1) << "the units' borrow always crosses the tens";
            EXPECT_EQ(e.borrow[top], 0);
            EXPECT_EQ(e.borrow2[top], 0);
            // A tens 0 is where the two methods part. Adding compares 0 with the subtrahend plus
            // one, which is at least 1, so it borrows. Taking turns the 0 into 9, which covers any
            // subtrahend digit.
            if (m[1] == 0) {
                // Nothing to take from under the first method; under the
                // second the 0 became a 9 by taking from the hundreds.
                EXPECT_EQ(e.borrow[1], 1);
                EXPECT_EQ(e.borrow2[1], 0);
            } else {
                // For a tens digit m of 1 or more, adding borrows when m < s + 1 and taking when m
                // - 1 < s, which is the same condition. In 335 - 137 these are 3 < 4 and 2 < 3, so
                // equal digits borrow under both.
                EXPECT_EQ(e.borrow[1], e.borrow2[1]) << "the methods agree on other digits";
            }
            if (five) {
                EXPECT_GT(s[2], m[2]) << "the hundreds always borrow";
                EXPECT_EQ(e.borrow[2], 1);
                EXPECT_EQ(e.cross[3], 1) << "the thousands are always crossed";
                // The hundreds are crossed either by the tens' own borrow or by the units' chain
                // through a tens 0. The adding flag of the tens is 1 in both situations, so it can
                // stand for either.
                EXPECT_EQ(e.cross[2], e.borrow[1]);
                if (e.cross[2] == 1 && m[2] == 0) {
                    EXPECT_EQ(e.borrow2[2], 0) << "a chain through the hundreds 0";
                }
                // The units and hundreds minuends need a larger subtrahend and so stop at 8, while
                // the tens and thousands may be 9. The largest minuend is therefore 9898, and the
                // smallest has a thousands digit of 1.
                EXPECT_GE(number_of(m), 1000);
                EXPECT_LE(number_of(m), 9898);
            } else {
                EXPECT_GE(number_of(m), 100);
                // The same reasoning for three columns, where the units alone are held to 8: 998.
                EXPECT_LE(number_of(m), 998);
            }
            tens_pairs.insert({m[1], s[1]});
        }
        // Ten minuend digits times ten subtrahend digits make 100 pairs. With 5000 exercises each
        // pair is expected about 50 times, so a missing one points to a rule on the tens.
        EXPECT_EQ(tens_pairs.size(), 100u) << "every tens pair stands, equal digits and 0 too";
    }
}

// The mark labels on the board, by name.
std::set<std::string> shown_marks(const BorrowBoard &board)
{
    std::set<std::string> names;
    for (const QLabel *label : board.findChildren<QLabel *>()) {
        const QString name = label->objectName();
        // The prefixes leave out the digit and result labels, such as Label_d_f1 and Label_res_u.
        // Label_ayuda also covers the Label_ayuda2 labels.
        const bool mark = name.startsWith(QLatin1String("Label_ayuda")) ||
                          name.startsWith(QLatin1String("Label_mas1")) ||
                          name.startsWith(QLatin1String("Label_vosk")) ||
                          name.startsWith(QLatin1String("Label_menos1"));
        // isHidden() tells whether the label itself was hidden, whatever the state of the window
        // around it.
        if (mark && !label->isHidden()) {
            names.insert(name.toStdString());
        }
    }
    return names;
}

// Flattens the groups, because shown_marks() sees the labels that are up and not the order they
// came in. A mark that two columns share, such as Label_vosk_d, is kept once.
void add_names(std::set<std::string> &names, const Names &sequence)
{
    for (const auto &group : sequence) {
        names.insert(group.begin(), group.end());
    }
}

// Plays both boards through their own widgets. The drawn exercise is fixed by the script, while
// the marking mode and method come from game_state, so a test must set those before it calls
// show_with().
class BorrowBoards : public BoardTest {
protected:
    // Shows the board with these draws first, then 304 - 128 (4b) or
    // 5003 - 2468 (5) over and over.
    BorrowBoard &show_with(std::int32_t kind, std::vector<std::uint32_t> draws)
    {
        const std::vector<std::uint32_t> next =
            kind == kind_three_columns_borrow ? std::vector<std::uint32_t>{4, 8, 0, 2, 3, 1}
                                              : std::vector<std::uint32_t>{3, 8, 0, 6, 0, 4, 5, 2};
        // Finishing an exercise or choosing another mode draws again. The repeated exercise keeps
        // the script from running out and makes each later draw predictable.
        for (int i = 0; i < 10; ++i) {
            draws.insert(draws.end(), next.begin(), next.end());
        }
        // The script must be in place before the board is shown, because showing it draws the
        // exercise.
        script(std::move(draws));
        show_board(kind);
        // The board is looked up by kind and then dereferenced, so this helper is for kinds whose
        // board is a BorrowBoard.
        auto *board = dynamic_cast<BorrowBoard *>(board_of_kind(kind));
        QApplication::setActiveWindow(board);
        // Forgets the waits asked for while the board was being shown, so that a test counts those
        // caused by its own typing.
        platform::waits::clear_requested();
        return *board;
    }
    static void type(BorrowBoard &board, int digit)
    {
        // Sends real key events to the answer box, so the digit takes the same path as the
        // child's. Pass a single digit: a number such as 12 would arrive as two keys.
        QTest::keyClicks(board.Memo_res, QString::number(digit));
    }
    static bool help_shown(const BorrowBoard &board)
    {
        return !board.Color95Button_ayuda->isHidden();
    }
};

TEST_F(BorrowBoards, UnderAutomaticMarkingEachColumnShowsItsMarksWhenTheChildReachesIt)
{
    game_state.borrow_marking = mark_auto;
    for (const EdgeCase &c : edge_cases()) {
        for (const std::int32_t method : {add, take}) {
            const std::string name =
                std::string(c.name) + (method == add ? ", adding" : ", taking");
            game_state.borrow_method = method;
            BorrowBoard &board = show_with(c.kind, c.draws);
            // Marks stay on the board as the child moves left, so the expected set grows through
            // the columns and is never emptied within an exercise.
            std::set<std::string> expected;
            add_names(expected, expected_marks(c.drawn, method));
            EXPECT_EQ(shown_marks(board), expected) << name << ", drawn";
            // borrow_pending is 1 while the current column has a borrow of its own. It starts at 1
            // because the units borrow in every exercise.
            EXPECT_EQ(board.borrow_pending, 1) << name;
            const std::size_t columns = c.answer.size();
            // Stops before the leftmost digit, which would complete the exercise and replace its
            // marks with those of the next one.
            for (std::size_t at = 0; at + 1 < columns; ++at) {
                platform::waits::clear_requested();
                type(board, c.answer[at]);
                // Typing the digit of one column reveals the marks of the next, hence at + 1.
                const Names &marks = expected_marks(c.columns[at + 1], method);
                add_names(expected, marks);
                EXPECT_EQ(shown_marks(board), expected) << name << ", column " << at + 2;
                EXPECT_EQ(board.borrow_pending, marks.empty() ? 0 : 1) << name;
                // The hit's pause, then one between every two groups.
                const std::size_t pauses = 1 + (marks.empty() ? 0 : marks.size() - 1);
                // For the tens of 324 - 158, adding has two groups and so two waits, and taking
                // has four groups and so four waits, each of 300. A column without marks leaves
                // just the wait of the hit.
                EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>(pauses, 300)) << name;
                EXPECT_FALSE(help_shown(board));
            }
            EXPECT_TRUE(boxes_shown().empty()) << "no digit is refused";
            EXPECT_EQ(board.column, static_cast<int>(columns));
            close_current_board();
        }
    }
}

// The board's marks and its answer box: what the child must see at the pauses.
std::vector<QWidget *> marks_and_answer_box(BorrowBoard &board)
{
    // Takes in every label whose name starts with Label_, so the digits and results are watched
    // along with the marks.
    std::vector<QWidget *> watched{board.Memo_res};
    for (QLabel *label : board.findChildren<QLabel *>()) {
        if (label->objectName().startsWith(QLatin1String("Label_"))) {
            watched.push_back(label);
        }
    }
    return watched;
}

std::string answer_box(const QString &text, int left)
{
    // Names the answer box by its text and its left edge, for example "answer box '6' at 370". The
    // same box in another column, or with another digit, is thus a different entry in what was
    // painted.
    return "answer box '" + text.toStdString() + "' at " + std::to_string(left);
}

// Every group but the last is in sight during the pause that follows it,
// from `pauses[first]` on.
void expect_groups_in_sight(const std::vector<std::vector<std::string>> &pauses, std::size_t first,
                            const Names &groups, const std::string &name)
{
    // With first = 1 and four groups there must be four pauses: the hit's and three between
    // groups. The ASSERT leaves this helper alone, so the calling test carries on with its next
    // digit.
    ASSERT_EQ(pauses.size(), first + (groups.empty() ? 0 : groups.size() - 1)) << name;
    // No pause follows the last group, so there is no record in which to look for it.
    for (std::size_t group = 0; group + 1 < groups.size(); ++group) {
        EXPECT_TRUE(all_painted(pauses[first + group], groups[group]))
            << name << ", the pause after group " << group;
    }
}

const EdgeCase &edge_case(const std::string &name_start)
{
    const auto &cases = edge_cases();
    // Gives the first case whose name begins with this text. The text must match a case, since the
    // result of the search is dereferenced at once.
    return *std::find_if(cases.begin(), cases.end(), [&](const EdgeCase &c) {
        return std::string(c.name).starts_with(name_start);
    });
}

TEST_F(BorrowBoards, EveryPauseHasWhatChangedBeforeItInSight)
{
    game_state.borrow_marking = mark_auto;
    for (const EdgeCase &c : edge_cases()) {
        // The exercise drawn when this one is done (see show_with).
        const EdgeCase &next =
            edge_case(c.kind == kind_three_columns_borrow ? "304 - 128" : "5003 - 2468");
        for (const std::int32_t method : {add, take}) {
            const std::string name =
                std::string(c.name) + (method == add ? ", adding" : ", taking");
            game_state.borrow_method = method;
            BorrowBoard &board = show_with(c.kind, c.draws);
            // The marks stand over the background picture, which hides what lies behind it.
            board.Image1->set_picture(test_support::opaque_picture());
            // Qt treats a widget with this attribute as covering its whole area and need not paint
            // what lies behind it. The check makes sure that the marks are really tested against
            // such a background.
            ASSERT_TRUE(board.Image1->testAttribute(Qt::WA_OpaquePaintEvent));
            // On the screen, as when the child types.
            QCoreApplication::processEvents();
            // Includes the leftmost digit, unlike the test above, so the marks that come with the
            // next exercise are checked too.
            for (std::size_t at = 0; at < c.answer.size(); ++at) {
                const std::string column = name + ", column " + std::to_string(at + 1);
                const bool last = at + 1 == c.answer.size();
                // Read before typing, because the hit moves the box to the next column and the
                // digit has to be seen at the old place.
                const int left = board.Memo_res->x();
                hits_since_reward = 0; // no reward dialog
                // A new recorder for each digit, so that before_pauses begins with the pause of
                // this digit's hit.
                const PausePaints paints(marks_and_answer_box(board));
                type(board, c.answer[at]);
                const auto &pauses = paints.before_pauses;
                ASSERT_FALSE(pauses.empty()) << column;
                EXPECT_TRUE(
                    all_painted(pauses[0], {answer_box(QString::number(c.answer[at]), left)}))
                    << column << ": the digit typed, during the hit's pause";
                // The next column's marks, or the next exercise's at its draw.
                const Names &marks = last ? expected_marks(next.drawn, method)
                                          : expected_marks(c.columns[at + 1], method);
                // Entry 0 is the hit's pause, so the groups start at 1. After the last digit, the
                // next exercise has a tens 0: under taking its drawn marks come in two groups and
                // add one pause, under adding in one group and add none.
                expect_groups_in_sight(pauses, 1, marks, column);
                if (!last && pauses.size() > 1) {
                    EXPECT_TRUE(all_painted(pauses[1], {answer_box({}, board.Memo_res->x())}))
                        << column << ": the answer box moved on, during the marks' pauses";
                }
            }
            close_current_board();
        }
    }
}

TEST_F(BorrowBoards, UnderNeverMarkingNoMarkAndNoHelpButtonAppear)
{
    game_state.borrow_marking = mark_never;
    // The fifth exercise brings the reward.
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    for (const EdgeCase &c : edge_cases()) {
        BorrowBoard &board = show_with(c.kind, c.draws);
        // Types the whole answer and looks at the board before each digit, so marks are ruled out
        // in every column, whether it borrows or not.
        for (std::size_t at = 0; at < c.answer.size(); ++at) {
            EXPECT_TRUE(shown_marks(board).empty()) << c.name;
            EXPECT_FALSE(help_shown(board)) << c.name;
            type(board, c.answer[at]);
        }
        EXPECT_TRUE(boxes_shown().empty());
        EXPECT_EQ(board.column, 1) << c.name << ": a new exercise";
        close_current_board();
    }
}

TEST_F(BorrowBoards, UnderManualMarkingADigitIsRefusedUntilTheHelpButtonShowsTheColumnsMarks)
{
    game_state.borrow_marking = mark_manual;
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    for (const EdgeCase &c : edge_cases()) {
        for (const std::int32_t method : {add, take}) {
            const std::string name =
                std::string(c.name) + (method == add ? ", adding" : ", taking");
            game_state.borrow_method = method;
            BorrowBoard &board = show_with(c.kind, c.draws);
            std::set<std::string> expected;
            for (std::size_t at = 0; at + 1 < c.answer.size(); ++at) {
                // Manual marking concerns the column being solved, so this reads entry at, where
                // the automatic test reads the one after it.
                const Names &marks = expected_marks(c.columns[at], method);
                if (marks.empty()) {
                    // Nothing to mark: the digit is taken at once.
                    type(board, c.answer[at]);
                    continue;
                }
                // Empties the record of message boxes so that the one counted below belongs to
                // this digit.
                platform::message_boxes::clear();
                const std::int32_t hits = *board.design().hit_count;
                type(board, c.answer[at]);
                ASSERT_EQ(boxes_shown().size(), 1u) << name;
                EXPECT_EQ(boxes_shown()[0].text,
                          QString::fromUtf8("\n\n¡ Creo que  NO  puedes lumbor !\n\n"));
                // A digit refused for want of marks costs nothing even though it is right: no hit
                // is counted, the column stays, and no mark appears until the button is pressed.
                EXPECT_EQ(*board.design().hit_count, hits) << name;
                EXPECT_EQ(board.column, static_cast<int>(at + 1)) << name;
                EXPECT_EQ(shown_marks(board), expected) << name << ": nothing shown yet";

                // One press shows all the groups of the column, including those that a chain puts
                // on columns further left.
                board.Color95Button_ayuda->click();
                add_names(expected, marks);
                EXPECT_EQ(shown_marks(board), expected) << name << ", column " << at + 1;
                EXPECT_FALSE(help_shown(board));
                type(board, c.answer[at]);
                EXPECT_EQ(*board.design().hit_count, hits + 1) << name << ": accepted now";
                // The button returns in the next column even if that one does not borrow. The
                // child has to judge whether it is needed, and the next test covers a wrong press.
                EXPECT_TRUE(help_shown(board)) << name << ": shown again in the next column";
            }
            close_current_board();
        }
    }
}

TEST_F(BorrowBoards, TheHelpButtonInAColumnWithoutItsOwnBorrowCountsAMissWithItsOwnTexts)
{
    struct Case {
        const char *name;
        std::int32_t kind;
        std::vector<std::uint32_t> draws;
        std::vector<int> before; // the digits typed to reach the column, each after a help press
        int column;
    };
    const Case cases[] = {
        {"304 - 128, the tens under the second method",
         kind_three_columns_borrow,
         {4, 8, 0, 2, 3, 1},
         {6},
         2},
        {"356 - 129, the tens", kind_three_columns_borrow, {6, 9, 5, 2, 3, 1}, {7}, 2},
        {"356 - 129, the hundreds", kind_three_columns_borrow, {6, 9, 5, 2, 3, 1}, {7, 2}, 3},
        {"3042 - 1567, the hundreds under the second method",
         kind_four_columns_borrow,
         {2, 7, 4, 6, 0, 5, 3, 1},
         {5, 7},
         3},
        {"3042 - 1567, the thousands",
         kind_four_columns_borrow,
         {2, 7, 4, 6, 0, 5, 3, 1},
         {5, 7, 4},
         4},
    };
    game_state.borrow_marking = mark_manual;
    // Under taking, a column whose 0 has become 9 has no borrow left, as in the tens of 304 - 128.
    // Under adding that column would borrow and the press would be right.
    game_state.borrow_method = take;
    for (const Case &c : cases) {
        std::vector<std::pair<QString, QString>> texts;
        const ModalAnswers answers([&](platform::Form &dialog) {
            // The texts are read while the dialog is open, because closing it brings back the
            // usual ones, as the end of the loop checks.
            texts.emplace_back(Form_aviso_error->Label1->text(), Form_aviso_error->Label2->text());
            dialog.close();
        });
        BorrowBoard &board = show_with(c.kind, c.draws);
        for (const int digit : c.before) {
            // The button is pressed just where the column borrows. Elsewhere the press would
            // itself count as a miss and open a dialog before the column under test is reached.
            if (board.borrow_pending == 1) {
                board.Color95Button_ayuda->click();
            }
            type(board, digit);
        }
        ASSERT_EQ(board.column, c.column) << c.name;
        ASSERT_TRUE(help_shown(board)) << c.name;
        const std::set<std::string> marks = shown_marks(board);
        const std::int32_t misses = *board.design().miss_count;
        const std::int32_t points = player_points[1].points;
        {
            // The help miss leaves the answer box as it is.
            const QSignalBlocker quiet(board.Memo_res);
            // With the box's signals blocked, the 7 is placed in it without being judged as an
            // answer.
            board.Memo_res->setText(QStringLiteral("7"));
        }
        board.Color95Button_ayuda->click();
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].first,
                  QStringLiteral("Lo siento, en esta columna no te llevas ninguna."));
        EXPECT_EQ(texts[0].second, QStringLiteral("Mira bien los números, y sigue."));
        EXPECT_EQ(*board.design().miss_count, misses + 1) << c.name;
        // A needless press costs one point as well as the miss, while the column, the marks and
        // the box's text stay as they were.
        EXPECT_EQ(player_points[1].points, points - 1) << c.name;
        EXPECT_EQ(board.Memo_res->text(), QStringLiteral("7")) << c.name;
        EXPECT_FALSE(help_shown(board)) << c.name;
        EXPECT_EQ(shown_marks(board), marks) << c.name << ": no mark";
        EXPECT_EQ(board.column, c.column) << c.name;
        // The dialog is shared with wrong digits, so the texts of the help miss must not remain in
        // it after it closes.
        EXPECT_EQ(Form_aviso_error->Label1->text(),
                  QStringLiteral("El número que has pulsado NO es correcto."));
        EXPECT_EQ(Form_aviso_error->Label2->text(), QStringLiteral("Vuelve a calcularlo."));
        close_current_board();
    }
}

TEST_F(BorrowBoards, TheAnswerBoxMovesLeftColumnByColumnAndTheLastDigitStaysInIt)
{
    struct Case {
        std::int32_t kind;
        std::vector<std::uint32_t> draws;
        std::vector<int> digits;
        // The left edge of the answer box in each column, from the units on: 60 less at each step.
        std::vector<int> lefts;
        std::vector<QLabel *> results;
    };
    // 224 - 158 = 66 and 2100 - 1234 = 866 both leave a 0 in the leftmost column. The child has to
    // type that 0 too, so these cases also check that it counts as a digit and a hit.
    const Case cases[] = {
        {kind_three_columns_borrow,
         {4, 8, 2, 5, 2, 1},
         {6, 6, 0},
         {370, 310, 250},
         {Form_dadaza4b->Label_res_u, Form_dadaza4b->Label_res_d, Form_dadaza4b->Label_res_c}},
        {kind_four_columns_borrow,
         {0, 4, 0, 3, 1, 2, 2, 1},
         {6, 6, 8, 0},
         {455, 395, 335, 275},
         {Form_dadaza5->Label_res_u, Form_dadaza5->Label_res_d, Form_dadaza5->Label_res_c,
          Form_dadaza5->Label_res_um}},
    };
    game_state.borrow_marking = mark_auto;
    // With two players, the end of an exercise shows in current_player, which goes from 1 to 2. It
    // is set back to 1 for each case because the case before has passed the turn on.
    game_state.player_count = 2;
    for (const Case &c : cases) {
        game_state.current_player = 1;
        BorrowBoard &board = show_with(c.kind, c.draws);
        const std::int32_t hits = *board.design().hit_count;
        for (std::size_t at = 0; at < c.digits.size(); ++at) {
            EXPECT_EQ(board.Memo_res->x(), c.lefts[at]) << c.kind;
            EXPECT_EQ(board.Memo_res->y(), 180) << c.kind;
            EXPECT_EQ(board.column, static_cast<int>(at + 1));
            if (at + 1 == c.digits.size()) {
                // The fifth correct exercise opens the reward while the last
                // digit is still on the board.
                hits_since_reward = 4;
                int rewards = 0;
                const ModalAnswers answers([&](platform::Form &dialog) {
                    // The check is made on the first dialog alone; later ones are just closed, as
                    // the board may have changed by then.
                    if (rewards++ == 0) {
                        EXPECT_EQ(board.Memo_res->text(), QString::number(c.digits[at]));
                        EXPECT_EQ(c.results.back()->text(), QString()) << "not copied";
                    }
                    dialog.close();
                });
                type(board, c.digits[at]);
                EXPECT_GE(rewards, 1);
            } else {
                type(board, c.digits[at]);
                // A digit other than the last is copied into the result label of its column,
                // because the answer box moves on and takes the next digit.
                EXPECT_EQ(c.results[at]->text(), QString::number(c.digits[at])) << c.kind;
            }
        }
        EXPECT_EQ(*board.design().hit_count, hits + static_cast<int>(c.digits.size()));
        EXPECT_EQ(sounds_played().back(), hit_wave_name);
        EXPECT_EQ(game_state.current_player, 2) << "the turn passes";
        EXPECT_EQ(board.column, 1) << "a new exercise";
        EXPECT_EQ(board.Memo_res->x(), c.lefts.front());
        // The new exercise starts with empty results, so nothing of the finished answer stays
        // beside it.
        for (const QLabel *result : c.results) {
            EXPECT_EQ(result->text(), QString());
        }
        close_current_board();
    }
}

TEST_F(BorrowBoards, TheirComponentsStandAtTheirPlaces)
{
    const auto *b4 = Form_dadaza4b;
    const auto *b5 = Form_dadaza5;
    struct Case {
        const char *name;
        const QWidget *widget;
        QRect place;
    };
    // Columns are 60 apart, and the answer box shares its corner with the units result. A cross
    // covers its digit exactly, while the plus one and the reduced digit start 5 further right and
    // are 10 narrower (255 and 41 against 250 and 51), which centres them on the column.
    const Case cases[] = {
        {"4b hundreds minuend", b4->Label_c_f1, {250, 55, 51, 51}},
        {"4b tens minuend", b4->Label_d_f1, {310, 55, 51, 56}},
        {"4b hundreds subtrahend", b4->Label_c_f2, {250, 120, 51, 51}},
        {"4b units result", b4->Label_res_u, {370, 180, 51, 56}},
        {"4b hundreds result", b4->Label_res_c, {250, 180, 51, 56}},
        {"4b answer box", b4->Memo_res, {370, 180, 51, 61}},
        {"4b bar", b4->Shape1, {195, 171, 221, 4}},
        {"4b help button", b4->Color95Button_ayuda, {216, 272, 201, 41}},
        {"4b background", b4->Image1, {150, 0, 332, 321}},
        {"4b plus one over the hundreds", b4->Label_mas1_c, {255, 105, 41, 26}},
        {"4b cross over the hundreds", b4->Label_vosk_c, {250, 55, 51, 51}},
        {"4b reduced hundreds digit", b4->Label_menos1_c, {255, 30, 41, 31}},
        {"5 thousands minuend", b5->Label_um_f1, {275, 55, 51, 51}},
        {"5 thousands subtrahend", b5->Label_um_f2, {275, 120, 51, 51}},
        {"5 thousands result", b5->Label_res_um, {275, 180, 51, 56}},
        {"5 units minuend", b5->Label_u_f1, {455, 55, 51, 56}},
        {"5 answer box", b5->Memo_res, {455, 180, 51, 61}},
        {"5 bar", b5->Shape1, {195, 171, 306, 4}},
        {"5 help button", b5->Color95Button_ayuda, {216, 296, 201, 41}},
        {"5 background", b5->Image1, {165, 0, 370, 355}},
        {"5 animation", b5->GIFImage1, {0, 261, 166, 94}},
        {"5 plus one over the thousands", b5->Label_mas1_um, {280, 105, 41, 26}},
        {"5 cross over the thousands", b5->Label_vosk_um, {275, 55, 51, 51}},
        {"5 reduced thousands digit", b5->Label_menos1_um, {280, 30, 41, 31}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.widget->geometry(), c.place) << c.name;
    }
    EXPECT_EQ(b4->Label_signo_mas->pos(), QPoint(195, 115));
    EXPECT_EQ(b5->Label_signo_mas->pos(), QPoint(210, 115));
    EXPECT_EQ(b4->findChildren<QAbstractButton *>().size(), 1) << "no Más dificil...";
    EXPECT_EQ(b5->findChildren<QAbstractButton *>().size(), 1);
    // The marks every board of its size has, and no others.
    EXPECT_EQ(
        b4->findChildren<QLabel *>(QRegularExpression("^Label_(ayuda|mas1|vosk|menos1)")).size(),
        9);
    // Four columns have three small tens, two second small tens, three plus ones, three crosses
    // and three reduced digits: 14. Three columns have 2 + 1 + 2 + 2 + 2 = 9. The leftmost column
    // has no small ten, since it does not borrow.
    EXPECT_EQ(
        b5->findChildren<QLabel *>(QRegularExpression("^Label_(ayuda|mas1|vosk|menos1)")).size(),
        14);
    const std::pair<const QLabel *, const char *> names[] = {
        {b4->Label_ayuda_d, "Label_ayuda_d"},   {b4->Label_ayuda2_d, "Label_ayuda2_d"},
        {b4->Label_menos1_c, "Label_menos1_c"}, {b5->Label_ayuda_c, "Label_ayuda_c"},
        {b5->Label_ayuda2_c, "Label_ayuda2_c"}, {b5->Label_vosk_um, "Label_vosk_um"},
        {b5->Label_mas1_um, "Label_mas1_um"},   {b5->Label_menos1_um, "Label_menos1_um"},
        {b5->Label_mas1_c, "Label_mas1_c"},     {b5->Label_ayuda_u, "Label_ayuda_u"},
    };
    // The other tests recognise marks by object name, so a label whose name did not match its
    // member would be checked as a different mark.
    for (const auto &[label, name] : names) {
        EXPECT_EQ(label->objectName(), QString::fromLatin1(name));
    }
    EXPECT_EQ(b4->windowTitle(), QStringLiteral("Dadaza, CON llevadas"));
    EXPECT_EQ(b5->windowTitle(), QStringLiteral("Dadaza, perfeccionamiento"));
}

TEST_F(BorrowBoards, TheDrawShowsTheDigitsAndTheReducedDigitsOfTheCrossedColumns)
{
    // No mark is shown in this mode, yet the reduced digits must be written. The draw fills in
    // their text whether or not they will be shown.
    game_state.borrow_marking = mark_never;
    BorrowBoard &board = show_with(kind_four_columns_borrow, {2, 7, 4, 6, 0, 5, 3, 1});
    const auto *b5 = Form_dadaza5;
    const std::pair<const QLabel *, const char *> labels[] = {
        {b5->Label_um_f1, "3"},    {b5->Label_c_f1, "0"},      {b5->Label_d_f1, "4"},
        {b5->Label_u_f1, "2"},     {b5->Label_um_f2, "1"},     {b5->Label_c_f2, "5"},
        {b5->Label_d_f2, "6"},     {b5->Label_u_f2, "7"},      {b5->Label_menos1_d, "3"},
        {b5->Label_menos1_c, "9"}, {b5->Label_menos1_um, "2"},
    };
    // In 3042 - 1567 the tens 4 becomes 3 for the units, the hundreds 0 becomes 9 for the tens,
    // and the thousands 3 becomes 2 at the end of that chain.
    for (const auto &[label, text] : labels) {
        EXPECT_EQ(label->text(), QString::fromLatin1(text)) << text;
    }
    EXPECT_EQ(game_state.current_kind, kind_four_columns_borrow);
    // 3042 - 1567 = 1475, so the units answer is 5 and the thousands answer is 1.
    EXPECT_EQ(board.answer_u, 5);
    EXPECT_EQ(board.answer_um, 1);
    close_current_board();

    // Tens that lend without borrowing themselves leave the hundreds
    // uncrossed: 4193 - 2406 has no reduced hundreds digit.
    show_with(kind_four_columns_borrow, {3, 6, 9, 0, 1, 4, 4, 2});
    // The tens 9 lends to the units and becomes 8, which still covers the subtrahend 0. The chain
    // ends there, and the hundreds label must be empty, not left over from the exercise before.
    EXPECT_EQ(b5->Label_menos1_c->text(), QString());
    EXPECT_EQ(b5->Label_menos1_d->text(), QStringLiteral("8"));
}

TEST_F(BorrowBoards, EveryCorrectDigitStartsTheAnimationWhichStopsAtTheEndOfItsCycle)
{
    platform::AnimatedPicture *animation = Form_dadaza5->GIFImage1;
    game_state.borrow_marking = mark_never;
    BorrowBoard &board = show_with(kind_four_columns_borrow, {2, 7, 4, 6, 0, 5, 3, 1});
    EXPECT_FALSE(animation->animating()) << "still until the first correct digit";
    EXPECT_EQ(animation->current_frame(), 0);
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    // The units answer is 5, so 9 is a miss.
    type(board, 9);
    EXPECT_FALSE(animation->animating()) << "a wrong digit does not start it";
    for (const int digit : {5, 7, 4, 1}) {
        type(board, digit);
        EXPECT_TRUE(animation->animating()) << digit;
        // Emitting the signal by hand stands for the end of a cycle, so the test need not wait for
        // the frames to play.
        emit animation->wrapped();
        EXPECT_FALSE(animation->animating()) << "stopped at the end of its cycle";
    }
    EXPECT_EQ(board.column, 1);

    QImageReader gif(QStringLiteral(":/animations/bien.gif"));
    EXPECT_EQ(gif.size(), QSize(166, 94));
    EXPECT_EQ(gif.imageCount(), 29);
    QImage first;
    QImage last;
    for (int frame = 0; frame < 29; ++frame) {
        const QImage image = gif.read();
        EXPECT_EQ(gif.nextImageDelay(), 100) << frame;
        (frame == 0 ? first : last) = image;
    }
    // After the loop, first holds frame 0 and last holds frame 28. As the two are equal, stopping
    // when the cycle wraps causes no visible jump. At 100 milliseconds a frame, one cycle lasts
    // 2.9 seconds.
    EXPECT_EQ(first, last) << "it ends on its resting picture";
}

TEST_F(BorrowBoards, AChangeOfMethodOrMarkingShowsTheBoardAgainWithANewExercise)
{
    struct Case {
        std::int32_t kind;
        // A pointer to member, so that each case names its menu item and the loop triggers it on
        // Form_menu.
        QAction *TForm_menu::*item;
        std::set<std::string> marks;
    };
    const Case cases[] = {
        {kind_three_columns_borrow,
         &TForm_menu::Modo2lumboralsustraendosiguiente1,
         {"Label_ayuda_u", "Label_vosk_d", "Label_menos1_d", "Label_vosk_c", "Label_menos1_c"}},
        {kind_four_columns_borrow,
         &TForm_menu::Modo2lumboralsustraendosiguiente1,
         {"Label_ayuda_u", "Label_vosk_d", "Label_menos1_d", "Label_vosk_c", "Label_menos1_c",
          "Label_vosk_um", "Label_menos1_um"}},
        {kind_four_columns_borrow, &TForm_menu::Nomarcarnuncacuandomellevo1, {}},
    };
    for (const Case &c : cases) {
        game_state.borrow_marking = mark_auto;
        // Each case starts from automatic marking with the adding method. The first two items must
        // change the method, which shows in the crosses and reduced digits expected; the third
        // turns marking off, so its set is empty.
        game_state.borrow_method = add;
        // Drawn first: 324 - 158 (4b) or 4123 - 2456 (5); then the chains.
        BorrowBoard &board =
            show_with(c.kind, c.kind == kind_three_columns_borrow
                                  ? std::vector<std::uint32_t>{4, 8, 2, 5, 3, 1}
                                  : std::vector<std::uint32_t>{3, 6, 2, 5, 1, 4, 4, 2});
        (Form_menu->*c.item)->trigger();
        EXPECT_TRUE(board.isVisible());
        EXPECT_EQ(game_state.current_kind, c.kind);
        // The first exercise has a tens minuend 2 and the repeated ones have 0, so this text tells
        // a new draw from the old exercise shown again.
        EXPECT_EQ(board.Label_d_f1->text(), QStringLiteral("0")) << "a new exercise";
        EXPECT_EQ(shown_marks(board), c.marks) << c.kind;
        close_current_board();
    }
}

TEST_F(BorrowBoards, TheirCountersAreTheirOwnAndResetWithTheOthers)
{
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    game_state.borrow_marking = mark_never;
    BorrowBoard &b4 = show_with(kind_three_columns_borrow, {4, 8, 2, 5, 3, 1});
    column_hit_4b();
    // A wrong digit and a needless press of the help button go into the same miss counter, which
    // is why one call of each makes 2.
    miss_4b();
    help_miss_4b();
    EXPECT_EQ(hit_count_4b, 1);
    EXPECT_EQ(miss_count_4b, 2);
    EXPECT_EQ(b4.Label_fallos->text(), QStringLiteral("2"));
    new_exercise_4b();
    close_current_board();
    BorrowBoard &b5 = show_with(kind_four_columns_borrow, {2, 7, 4, 6, 0, 5, 3, 1});
    column_hit_5();
    miss_5();
    help_miss_5();
    new_exercise_5();
    EXPECT_EQ(b5.Label_aciertos->text(), QStringLiteral("1"));
    EXPECT_EQ(b5.Label_fallos->text(), QStringLiteral("2"));
    // The hits and misses of these boards must not reach the counter of the board without
    // borrowing.
    EXPECT_EQ(hit_count_4, 0);
    // The player's results do join the two boards: one hit on 4b and one on 5 add up to 2 in the
    // borrow column.
    EXPECT_EQ(player_results[0].hits[col_borrow], 2);
    reset_all_board_counters();
    EXPECT_EQ(hit_count_4b, 0);
    EXPECT_EQ(miss_count_4b, 0);
    EXPECT_EQ(hit_count_5, 0);
    EXPECT_EQ(miss_count_5, 0);
}

} // namespace
