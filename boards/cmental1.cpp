#include "boards/cmental1.h"

#include "shell/game_services.h"

TForm_cmental1 *Form_cmental1 = nullptr;

std::int32_t hit_count_mental = 0;
std::int32_t miss_count_mental = 0;

void reset_counters_mental()
{
    miss_count_mental = 0;
    hit_count_mental = 0;
}

namespace {

const BoardDesign board_design = {
    .kind = kind_mental,
    .caption = "Cálculo mental con lumbos",
    .client_width = 505,
    .client_height = 256,
    .first_show_offset = {120, 135},
    .colour = {187, 187, 255},
    .background = "mental.bmp",
    .key_filter = KeyFilterPlace::answer_box,
    .hit_count = &hit_count_mental,
    .miss_count = &miss_count_mental,
};

} // namespace

TForm_cmental1::TForm_cmental1(QWidget *parent) : BoardForm(parent, board_design)
{
    FormCreate();
}
