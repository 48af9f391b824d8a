#include "boards/dadaza4b.h"

#include "shell/game_services.h"

TForm_dadaza4b *Form_dadaza4b = nullptr;

std::int32_t hit_count_4b = 0;
std::int32_t miss_count_4b = 0;

void reset_counters_4b()
{
    miss_count_4b = 0;
    hit_count_4b = 0;
}

namespace {

const BoardDesign board_design = {
    .kind = kind_three_columns_borrow,
    .caption = "Dadaza, CON llevadas",
    .client_width = 482,
    .client_height = 321,
    .first_show_offset = {150, 125},
    .colour = {89, 213, 157},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::window,
    .hit_count = &hit_count_4b,
    .miss_count = &miss_count_4b,
};

} // namespace

TForm_dadaza4b::TForm_dadaza4b(QWidget *parent) : BoardForm(parent, board_design)
{
    FormCreate();
}
