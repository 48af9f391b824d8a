#include "boards/dadaza4.h"
#include "boards/dadaza4b.h"
#include "boards/dadaza5.h"
#include "platform/memo.h"
#include "shell/game_services.h"
#include "tests/boards/board_test.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <climits>
#include <string>
#include <vector>

namespace {

using test_support::BoardTest;

// The first and last pixel column of some ink.
struct Ink {
    int first = INT_MAX;
    int last = INT_MIN;
    bool found() const { return first <= last; }
};

bool is_red(const QColor &c)
{
    return c.red() > 180 && c.green() < 110 && c.blue() < 110;
}

// Black digits and the grey cross, and no colour of the board.
bool is_grey_or_black(const QColor &c)
{
    return qAbs(c.red() - c.green()) < 24 && qAbs(c.green() - c.blue()) < 24 && c.red() < 200;
}

Ink ink_in(const QImage &image, int from, int to, int top, int bottom,
           bool (*is_ink)(const QColor &))
{
    Ink ink;
    for (int x = std::max(from, 0); x < std::min(to, image.width()); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (is_ink(image.pixelColor(x, y))) {
                ink.first = std::min(ink.first, x);
                ink.last = std::max(ink.last, x);
                break;
            }
        }
    }
    return ink;
}

bool is_blue(const QColor &c)
{
    return c.blue() > 180 && c.red() < 110 && c.green() < 110;
}

// A pair that stands under `rule` for a column that only has to be there.
std::pair<std::int32_t, std::int32_t> filler(PairDraw rule)
{
    switch (rule) {
    case PairDraw::borrows:
        return {5, 9};
    case PairDraw::larger_minuend:
        return {9, 0};
    case PairDraw::any:
        break;
    }
    return {5, 0};
}

struct TenCase {
    const char *name;
    std::int32_t kind;
    std::vector<PairDraw> rules;
    std::vector<int> lefts;
    int column; // the borrowing column
    // The pairs of the columns on its right, units first, typed before.
    std::vector<std::pair<std::int32_t, std::int32_t>> right;
};

// The gaps between a red ten and the ink on its left and on its right.
struct Gaps {
    int left;
    int right;
};

Gaps gaps_of(const QImage &picture, int from, int to, int top, int bottom,
             const std::pair<int, int> &left_area, const std::pair<int, int> &right_area,
             bool (*is_neighbour)(const QColor &))
{
    const Ink red = ink_in(picture, from, to, top, bottom, is_red);
    const Ink left = ink_in(picture, left_area.first, left_area.second, top, bottom, is_neighbour);
    const Ink right =
        ink_in(picture, right_area.first, right_area.second, top, bottom, is_neighbour);
    if (!red.found() || !left.found() || !right.found()) {
        return {-100, -100};
    }
    return {red.first - left.last - 1, right.first - red.last - 1};
}

class BorrowedTenRendering : public BoardTest {
protected:
    // The ten before column `c`'s minuend digit (full size, in the minuend
    // row) or before its reduced digit (small, in the row above).
    Gaps gaps(BorrowBoard &board, int left, bool small)
    {
        const QImage picture = board.grab().toImage();
        if (small) {
            return gaps_of(picture, left - 10, left + 25, 35, 54, {left - 55, left - 5},
                           {left + 8, left + 46}, is_blue);
        }
        // The minuend row above the ten's underline: the lending column's
        // digit and its cross on the left, the borrowing column's digit on the right.
        return gaps_of(picture, left - 40, left + 30, 62, 96, {left - 60, left - 5},
                       {left + 5, left + 51}, is_grey_or_black);
    }
};

// Boards 4, 4b and 5 drawn with the real digit font: every red ten stands
// just before the digit it borrows for and clearly apart from the lending
// column's digit and its cross (a ten touching either reads as part of a
// bigger number: "81" over "43" read "811").
TEST_F(BorrowedTenRendering, TheTenStandsApartFromTheLendingDigitAndJustBeforeItsOwn)
{
    using enum PairDraw;
    const std::vector<PairDraw> board_4{borrows, larger_minuend};
    const std::vector<PairDraw> board_4b{borrows, any, larger_minuend};
    const std::vector<PairDraw> board_5{borrows, any, borrows, larger_minuend};
    const std::vector<int> lefts_4{370, 310};
    const std::vector<int> lefts_4b{370, 310, 250};
    const std::vector<int> lefts_5{455, 395, 335, 275};
    const TenCase cases[] = {
        {"board 4, units", kind_two_columns_borrow, board_4, lefts_4, 1, {}},
        {"board 4b, units", kind_three_columns_borrow, board_4b, lefts_4b, 1, {}},
        {"board 4b, tens", kind_three_columns_borrow, board_4b, lefts_4b, 2, {{0, 9}}},
        {"board 5, units", kind_four_columns_borrow, board_5, lefts_5, 1, {}},
        {"board 5, tens", kind_four_columns_borrow, board_5, lefts_5, 2, {{0, 9}}},
        {"board 5, hundreds", kind_four_columns_borrow, board_5, lefts_5, 3, {{0, 9}, {9, 0}}},
        {"board 5, crossed hundreds",
         kind_four_columns_borrow,
         board_5,
         lefts_5,
         3,
         {{0, 9}, {9, 9}}},
    };
    game_state.borrow_marking = mark_auto;
    int looked_at = 0;
    for (const TenCase &c : cases) {
        auto *board = dynamic_cast<BorrowBoard *>(board_of_kind(c.kind));
        const auto at = static_cast<std::size_t>(c.column - 1);
        for (const std::int32_t method : {borrow_add_to_subtrahend, borrow_take_from_minuend}) {
            game_state.borrow_method = method;
            for (std::int32_t lender = 0; lender <= 9; ++lender) {
                for (std::int32_t own = 0; own <= 9; ++own) {
                    if (!pair_stands(c.rules[at], own, 9) ||
                        !pair_stands(c.rules[at + 1], lender, filler(c.rules[at + 1]).second)) {
                        continue;
                    }
                    std::vector<std::uint32_t> draws;
                    for (std::size_t column = 0; column < c.rules.size(); ++column) {
                        auto pair = column < at ? c.right[column] : filler(c.rules[column]);
                        if (column == at) {
                            pair = {own, 9};
                        } else if (column == at + 1) {
                            pair.first = lender;
                        }
                        draws.insert(draws.end(), {static_cast<std::uint32_t>(pair.first),
                                                   static_cast<std::uint32_t>(pair.second)});
                    }
                    script(draws);
                    show_board(c.kind);
                    for (std::size_t column = 0; column < at; ++column) {
                        QTest::keyClicks(board->Memo_res,
                                         QString::number(board->exercise().answer[column]));
                    }
                    ASSERT_EQ(board->column, c.column) << c.name;
                    if (!column_borrows(board->exercise(), c.column, method)) {
                        close_current_board();
                        continue;
                    }
                    const bool small =
                        method == borrow_take_from_minuend && board->exercise().cross[at] == 1;
                    const int left = c.lefts[at];
                    const Gaps gap = gaps(*board, left, small);
                    const std::string pair =
                        std::to_string(lender) + std::to_string(own) +
                        (method == borrow_add_to_subtrahend ? ", adding" : ", taking");
                    // A clear gap on both sides, and the wider one on the
                    // lending side: the ten reads with its own digit.
                    EXPECT_GE(gap.right, 3) << c.name << ' ' << pair;
                    EXPECT_GT(gap.left, gap.right) << c.name << ' ' << pair;
                    ++looked_at;
                    close_current_board();
                }
            }
        }
    }
    // Every digit pair of every borrowing column, under both methods.
    EXPECT_EQ(looked_at, 1179);
}

} // namespace
