/*
 * Checks the marks that explain a borrow, from the plan down to labels on a widget.
 * borrow_mark_sequence decides which marks appear and in which groups, and small pure functions
 * give each mark its digit, look, place and object name; tables of cases test these without a
 * window. The MarkLabels fixture then builds real labels on a bare widget and follows them through
 * make, show and hide_all. A mark is a kind plus a column counted from 1 at the units, and that
 * pair ties the plan, the place and the label together.
 */
#include "boards/borrow_marks.h"
#include "shell/game_services.h"
#include "tests/boards/mark_names.h"
#include "tests/support/game_test.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using test_support::GameTest;

using Names = test_support::MarkNames;
using test_support::names_of;
using test_support::sorted;

constexpr std::int32_t add = borrow_add_to_subtrahend;
constexpr std::int32_t take = borrow_take_from_minuend;

// One borrow and the marks it should give. Column counts from 1 while minuend_digits starts at
// index 0, so the borrowing digit is minuend_digits[column - 1] and its lender is
// minuend_digits[column]: in 304 with column 1 these are 4 and 0.
struct SequenceCase {
    const char *name;
    int column;
    // Set when an earlier borrow has already reduced the borrowing column's own digit. It changes
    // the result when taking, where the ten then goes before the small reduced digit, and makes no
    // difference when adding.
    bool crossed;
    std::vector<int> minuend_digits; // units first
    std::int32_t method;
    MarkForm form;
    // Each inner list holds the marks that appear together, and a pause falls between one list and
    // the next.
    Names expected;
};

// A lender of 0 has nothing to give, so when taking it borrows in turn: its reduced digit shares a
// group with the cross of the next column. In 5003 the tens and the hundreds both become 9 and the
// thousands become 4, which takes five revealed groups. The drawn form joins the opening groups
// into one, so the same borrow takes three. Adding never chains, as the extra one goes to the
// subtrahend.
TEST(BorrowMarkSequence, GivesTheGroupsOfEachBorrowBetweenThePauses)
{
    const SequenceCase cases[] = {
        // Board 4: the units.
        {"74 - 57, adding, drawn",
         1,
         false,
         {4, 7},
         add,
         MarkForm::drawn,
         {{"Label_ayuda_u", "Label_mas1_d"}}},
        {"74 - 57, adding, revealed",
         1,
         false,
         {4, 7},
         add,
         MarkForm::revealed,
         {{"Label_ayuda_u"}, {"Label_mas1_d"}}},
        {"74 - 57, taking, drawn",
         1,
         false,
         {4, 7},
         take,
         MarkForm::drawn,
         {{"Label_ayuda_u", "Label_vosk_d", "Label_menos1_d"}}},
        {"74 - 57, taking, revealed",
         1,
         false,
         {4, 7},
         take,
         MarkForm::revealed,
         {{"Label_ayuda_u"}, {"Label_vosk_d"}, {"Label_menos1_d"}}},
        // Board 4b: a tens minuend 0 chains the cross to the hundreds when taking.
        {"304 - 128, adding: no chain",
         1,
         false,
         {4, 0, 3},
         add,
         MarkForm::revealed,
         {{"Label_ayuda_u"}, {"Label_mas1_d"}}},
        {"304 - 128, taking, revealed",
         1,
         false,
         {4, 0, 3},
         take,
         MarkForm::revealed,
         {{"Label_ayuda_u"},
          {"Label_vosk_d"},
          {"Label_menos1_d", "Label_vosk_c"},
          {"Label_menos1_c"}}},
        {"304 - 128, taking, drawn",
         1,
         false,
         {4, 0, 3},
         take,
         MarkForm::drawn,
         {{"Label_ayuda_u", "Label_vosk_d", "Label_menos1_d", "Label_vosk_c"}, {"Label_menos1_c"}}},
        {"324 - 158, tens, adding",
         2,
         true,
         {4, 2, 3},
         add,
         MarkForm::revealed,
         {{"Label_ayuda_d"}, {"Label_mas1_c"}}},
        {"324 - 158, tens, taking: the small ten before the reduced digit",
         2,
         true,
         {4, 2, 3},
         take,
         MarkForm::revealed,
         {{"Label_vosk_d", "Label_menos1_d"},
          {"Label_ayuda2_d"},
          {"Label_vosk_c"},
          {"Label_menos1_c"}}},
        // Board 5: chains through one and two zeros, and the hundreds.
        {"5003 - 2468, taking, revealed",
         1,
         false,
         {3, 0, 0, 5},
         take,
         MarkForm::revealed,
         {{"Label_ayuda_u"},
          {"Label_vosk_d"},
          {"Label_menos1_d", "Label_vosk_c"},
          {"Label_menos1_c", "Label_vosk_um"},
          {"Label_menos1_um"}}},
        {"5003 - 2468, taking, drawn",
         1,
         false,
         {3, 0, 0, 5},
         take,
         MarkForm::drawn,
         {{"Label_ayuda_u", "Label_vosk_d", "Label_menos1_d", "Label_vosk_c"},
          {"Label_menos1_c", "Label_vosk_um"},
          {"Label_menos1_um"}}},
        {"3042 - 1567, tens, taking: the hundreds 0 chains on",
         2,
         true,
         {2, 4, 0, 3},
         take,
         MarkForm::revealed,
         {{"Label_vosk_d", "Label_menos1_d"},
          {"Label_ayuda2_d"},
          {"Label_vosk_c"},
          {"Label_menos1_c", "Label_vosk_um"},
          {"Label_menos1_um"}}},
        {"4123 - 2456, hundreds crossed, taking",
         3,
         true,
         {3, 2, 1, 4},
         take,
         MarkForm::revealed,
         {{"Label_menos1_c", "Label_ayuda2_c"}, {"Label_vosk_um"}, {"Label_menos1_um"}}},
        {"hundreds not crossed, taking",
         3,
         false,
         {3, 5, 2, 4},
         take,
         MarkForm::revealed,
         {{"Label_ayuda_c"}, {"Label_vosk_um"}, {"Label_menos1_um"}}},
        {"hundreds, adding: a crossed digit does not matter",
         3,
         true,
         {3, 5, 2, 4},
         add,
         MarkForm::revealed,
         {{"Label_ayuda_c"}, {"Label_mas1_um"}}},
        {"the leftmost column has nothing to borrow from",
         2,
         false,
         {4, 7},
         add,
         MarkForm::revealed,
         {}},
    };
    for (const SequenceCase &c : cases) {
        // The last case asks for column 2 of two digits. No digit stands at index 2 to lend, and
        // the answer must be an empty sequence.
        const MarkSequence sequence = borrow_mark_sequence({.column = c.column,
                                                            .own_digit_crossed = c.crossed,
                                                            .minuend_digits = c.minuend_digits},
                                                           c.method, c.form);
        EXPECT_EQ(names_of(sequence), sorted(c.expected)) << c.name;
    }
}

// A 0 becomes 9 because it first receives ten from its own left and then lends one. Taking in 304
// leaves 2 hundreds, 9 tens and 14 units, which is still 304.
TEST(ReducedDigit, IsOneLessAndNineForZero)
{
    const int expected[] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(reduced_digit(digit), expected[digit]) << digit;
    }
}

// The reduced digit has an empty caption here because its text depends on the minuend of the
// exercise, unlike the fixed captions of the other kinds.
TEST(MarkLook, EachMarkHasItsCaptionColourAndSize)
{
    struct Case {
        MarkKind kind;
        const char *caption;
        int pixels;
        bool bold;
        bool underline;
        QColor colour;
    };
    const Case cases[] = {
        {MarkKind::borrowed_ten, "1 ", 48, true, true, {255, 0, 0}},
        {MarkKind::borrowed_ten_small, "1  ", 29, true, true, {255, 0, 0}},
        {MarkKind::plus_one, "+1", 24, true, false, {0, 0, 255}},
        {MarkKind::cross, "X", 48, false, false, {128, 128, 128}},
        {MarkKind::reduced_digit, "", 29, true, false, {0, 0, 255}},
    };
    for (const Case &c : cases) {
        const MarkLook look = mark_look(c.kind);
        // The cast gives the failure messages a plain number to print.
        const int kind = static_cast<int>(c.kind);
        EXPECT_EQ(look.caption, QString::fromLatin1(c.caption)) << kind;
        EXPECT_EQ(look.pixels, c.pixels) << kind;
        EXPECT_EQ(look.bold, c.bold) << kind;
        EXPECT_EQ(look.underline, c.underline) << kind;
        EXPECT_EQ(look.colour, c.colour) << kind;
    }
}

// A ten is placed by ink and not by box, so its left edge follows from the font. A 33-pixel digit
// centred in a 51-pixel box starts (51 - 33) / 2 = 9 pixels in, which puts its ink at 381 for a
// column at 370. Taking off the gap of 5 and the 30 pixels of the "1" gives 346. The other kinds
// stand at a fixed offset from the column.
TEST(MarkPlace, EveryMarkStandsFromItsColumnsLeft)
{
    // A digit font 33 pixels wide whose digits' ink begins 2 pixels in and
    // whose "1" ends 30 pixels in.
    const DigitMetrics metrics{.advance = 33, .digit_ink_left = 2, .one_ink_right = 30};
    struct Case {
        const char *name;
        Mark mark;
        int column_left;
        QRect place;
    };
    const Case cases[] = {
        {"plus one over the tens subtrahend", {MarkKind::plus_one, 2}, 310, {315, 105, 41, 26}},
        {"cross over the tens minuend", {MarkKind::cross, 2}, 310, {310, 55, 51, 56}},
        {"cross over the hundreds minuend", {MarkKind::cross, 3}, 250, {250, 55, 51, 51}},
        {"cross over the thousands minuend", {MarkKind::cross, 4}, 275, {275, 55, 51, 51}},
        {"reduced digit above the tens", {MarkKind::reduced_digit, 2}, 310, {315, 30, 41, 31}},
        // The digit's ink begins at 370 + 9 + 2; the "1" ends a sixth of a
        // digit (5 pixels) before.
        {"ten before the units digit", {MarkKind::borrowed_ten, 1}, 370, {346, 55, 51, 56}},
        {"ten before the tens digit of board 5",
         {MarkKind::borrowed_ten, 2},
         395,
         {371, 55, 51, 56}},
        // The reduced digit's box begins at 315: its ink at 315 + 4 + 2.
        {"small ten before the reduced tens digit",
         {MarkKind::borrowed_ten_small, 2},
         310,
         {286, 30, 36, 32}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(mark_place(c.mark, c.column_left, metrics), c.place) << c.name;
    }
    // A small digit font still leaves 3 pixels: its ink begins at 315 + 12 + 1.
    const DigitMetrics small{.advance = 16, .digit_ink_left = 1, .one_ink_right = 9};
    // A sixth of 16 is 2, below the minimum gap, so 3 is used: 328 - 3 - 9 = 316.
    EXPECT_EQ(mark_place({MarkKind::borrowed_ten_small, 2}, 310, small), QRect(316, 30, 36, 32));
}

// The end of the name gives the column: _u, _d, _c and _um for 1 to 4. The two sizes of ten have
// different stems, so both can exist in one column without sharing a name.
TEST(MarkLabelName, NamesTheKindAndTheColumn)
{
    EXPECT_EQ(mark_label_name({MarkKind::borrowed_ten, 1}), QStringLiteral("Label_ayuda_u"));
    EXPECT_EQ(mark_label_name({MarkKind::borrowed_ten_small, 3}), QStringLiteral("Label_ayuda2_c"));
    EXPECT_EQ(mark_label_name({MarkKind::plus_one, 4}), QStringLiteral("Label_mas1_um"));
    EXPECT_EQ(mark_label_name({MarkKind::cross, 2}), QStringLiteral("Label_vosk_d"));
    EXPECT_EQ(mark_label_name({MarkKind::reduced_digit, 3}), QStringLiteral("Label_menos1_c"));
}

class MarkLabels : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        board.resize(458, 319);
        board.show();
    }
    // Asks for the label's own hidden state, which does not depend on whether its parent is on
    // screen. The mark must have been made before, since label gives null otherwise.
    bool shown(const Mark &mark) const { return !labels.label(mark)->isHidden(); }

    // Must stay declared before labels, which is constructed with a reference to it.
    QWidget board;
    // The lefts run from the units: column 1 at 370, column 2 at 310.
    BorrowMarkLabels labels{board, {370, 310}};
};

TEST_F(MarkLabels, AreMadeHiddenWithTheirLookAndShowEachGroupWithAPauseBetween)
{
    const Mark ten{MarkKind::borrowed_ten, 1};
    const Mark cross{MarkKind::cross, 2};
    const Mark reduced{MarkKind::reduced_digit, 2};
    for (const Mark &mark : {ten, cross, reduced}) {
        ASSERT_NE(labels.make(mark), nullptr);
        EXPECT_FALSE(shown(mark));
    }
    const QLabel *ten_label = labels.label(ten);
    EXPECT_EQ(ten_label->objectName(), QStringLiteral("Label_ayuda_u"));
    EXPECT_EQ(ten_label->text(), QStringLiteral("1 "));
    EXPECT_TRUE(ten_label->font().bold());
    EXPECT_TRUE(ten_label->font().underline());
    EXPECT_EQ(ten_label->font().pixelSize(), 48);
    EXPECT_EQ(ten_label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(labels.label(cross)->geometry(), QRect(310, 55, 51, 56));
    EXPECT_EQ(labels.label({MarkKind::plus_one, 2}), nullptr);

    // The plus one was never made, so its entry has no label. It must be passed over without
    // stopping the rest of its group or the groups after it, and the three groups still take two
    // pauses.
    labels.show({{ten}, {cross, {MarkKind::plus_one, 2}}, {reduced}});
    EXPECT_TRUE(shown(ten));
    EXPECT_TRUE(shown(cross));
    EXPECT_TRUE(shown(reduced));
    EXPECT_EQ(waits_requested(), (std::vector<std::uint32_t>{300, 300}));

    labels.hide_all();
    for (const Mark &mark : {ten, cross, reduced}) {
        EXPECT_FALSE(shown(mark));
    }
}

// A pause stands between two groups, so n groups take n - 1 of them, and both an empty sequence
// and a single group take none.
TEST_F(MarkLabels, OneGroupOrNoneNeedsNoPause)
{
    labels.make({MarkKind::plus_one, 2});
    labels.show({});
    labels.show({{{MarkKind::plus_one, 2}}});
    EXPECT_TRUE(shown({MarkKind::plus_one, 2}));
    EXPECT_TRUE(waits_requested().empty());
}

} // namespace
