#pragma once

#include <cstdint>

// The mental board's two ranges. Only the board's "&Minuendo" and
// "&Sustraendo" menus write them; the board's draw and the mental worksheets
// read them. They hold for the whole run: neither a new game nor closing the
// board changes them.
//
// mental_minuend_limit: 11, 21, 31, 41, 51, 101 or 251; the minuend is a
// random value modulo it, 0 to 10 ... 250.
// mental_subtrahend_limit: 1 to 10 is a fixed subtrahend (the subtraction
// table of that number); 11, 21, 31, 41, 51, 101 or 201, the subtrahend is a
// random value modulo it.
//
// The menus keep a random subtrahend's limit no larger than the minuend's, and
// a fixed subtrahend is always below every minuend limit, so a draw that
// draws again while the subtrahend is larger always ends.
extern std::int32_t mental_minuend_limit;
extern std::int32_t mental_subtrahend_limit;

constexpr std::int32_t initial_mental_limit = 11;
constexpr std::int32_t largest_fixed_subtrahend = 10;

constexpr bool is_fixed_subtrahend(std::int32_t subtrahend_limit)
{
    return subtrahend_limit <= largest_fixed_subtrahend;
}

// The menu a range item belongs to: "&Minuendo", the submenu "Elegido al
// azar, hasta..." of "&Sustraendo", or the fixed values of "&Sustraendo".
enum class RangeMenu { minuend, random_subtrahend, fixed_subtrahend };

enum class RangeOutcome {
    accepted,
    // A random subtrahend range above the minuend's: nothing changes.
    refused,
    // A minuend range below the random subtrahend's: accepted, and the
    // subtrahend's range comes down to the same limit.
    lowering,
};

// What choosing an item of `menu` with `limit` does, given the two limits
// before the choice. Fixed subtrahends are never refused, and no minuend
// range ever lowers a fixed subtrahend.
RangeOutcome range_choice(RangeMenu menu, std::int32_t limit, std::int32_t minuend_limit,
                          std::int32_t subtrahend_limit);
