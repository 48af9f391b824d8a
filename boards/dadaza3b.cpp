#include "boards/dadaza3b.h"

#include "boards/dadaza3.h"
#include "shell/game_services.h"

TForm_dadaza3b *Form_dadaza3b = nullptr;

namespace {

const BoardDesign board_design = {
    .kind = kind_three_columns,
    .caption = "Dadaza, SIN llevadas",
    .client_width = 503,
    .client_height = 285,
    .first_show_offset = {122, 138},
    .colour = {112, 218, 170},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::answer_box,
    .hit_count = &hit_count_3,
    .miss_count = &miss_count_3,
};

} // namespace

TForm_dadaza3b::TForm_dadaza3b(QWidget *parent) : BoardForm(parent, board_design)
{
    FormCreate();
}
