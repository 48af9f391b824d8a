#include "boards/dadaza4.h"

#include "shell/game_services.h"

TForm_dadaza4 *Form_dadaza4 = nullptr;

std::int32_t hit_count_4 = 0;
std::int32_t miss_count_4 = 0;

void reset_counters_4()
{
    miss_count_4 = 0;
    hit_count_4 = 0;
}

namespace {

const BoardDesign board_design = {
    .kind = kind_two_columns_borrow,
    .caption = "Dadaza, CON llevadas",
    .client_width = 458,
    .client_height = 319,
    .first_show_offset = {150, 125},
    .colour = {94, 213, 159},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::window,
    .hit_count = &hit_count_4,
    .miss_count = &miss_count_4,
};

} // namespace

TForm_dadaza4::TForm_dadaza4(QWidget *parent) : BoardForm(parent, board_design)
{
    FormCreate();
}
