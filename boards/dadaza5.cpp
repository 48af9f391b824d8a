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

TForm_dadaza5::TForm_dadaza5(QWidget *parent)
    : BoardForm(parent, {kind_four_columns_borrow,
                         "Dadaza, perfeccionamiento",
                         535,
                         355,
                         {100, 125},
                         {102, 215, 164}})
{
}
