#pragma once

#include "shell/game_services.h"

#include <QPoint>

#include <cstdint>

namespace test_support {

// Where each board stands at its first showing: its frame's offset from the
// main window's top left corner.
struct BoardOffset {
    std::int32_t kind;
    QPoint offset;
};

inline constexpr BoardOffset board_offsets[] = {
    {kind_one_column, {150, 138}},          {kind_one_column_borrow, {150, 138}},
    {kind_two_columns, {150, 138}},         {kind_three_columns, {122, 138}},
    {kind_two_columns_borrow, {150, 125}},  {kind_three_columns_borrow, {150, 125}},
    {kind_four_columns_borrow, {100, 125}}, {kind_mental, {120, 135}},
};

} // namespace test_support
