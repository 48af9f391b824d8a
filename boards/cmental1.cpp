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

TForm_cmental1::TForm_cmental1(QWidget *parent)
    : BoardForm(parent,
                {kind_mental, "Cálculo mental con lumbos", 505, 256, {120, 135}, {187, 187, 255}})
{
}
