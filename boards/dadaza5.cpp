#include "boards/dadaza5.h"

#include "shell/game_services.h"

TForm_dadaza5 *Form_dadaza5 = nullptr;

std::int32_t hit_count_5 = 0;
std::int32_t miss_count_5 = 0;

void reset_counters_5()
{
    miss_count_5 = 0;
    hit_count_5 = 0;
}

namespace {

const BoardDesign board_design = {
    .kind = kind_four_columns_borrow,
    .caption = "Dadaza, perfeccionamiento",
    .client_width = 535,
    .client_height = 355,
    .first_show_offset = {100, 125},
    .colour = {102, 215, 164},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::window,
    .hit_count = &hit_count_5,
    .miss_count = &miss_count_5,
};

} // namespace

TForm_dadaza5::TForm_dadaza5(QWidget *parent) : BoardForm(parent, board_design)
{
    FormCreate();
}
