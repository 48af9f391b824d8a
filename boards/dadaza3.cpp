#include "boards/dadaza3.h"

#include "shell/game_services.h"

TForm_dadaza3 *Form_dadaza3 = nullptr;

std::int32_t hit_count_3 = 0;
std::int32_t miss_count_3 = 0;

void reset_counters_3()
{
    miss_count_3 = 0;
    hit_count_3 = 0;
}

namespace {

const BoardDesign board_design = {
    .kind = kind_two_columns,
    .caption = "Dadaza, SIN llevarse",
    .client_width = 458,
    .client_height = 280,
    .first_show_offset = {150, 138},
    .colour = {112, 218, 170},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::answer_box,
    .hit_count = &hit_count_3,
    .miss_count = &miss_count_3,
};

} // namespace

TForm_dadaza3::TForm_dadaza3(QWidget *parent) : BoardForm(parent, board_design)
{
    FormCreate();
}
