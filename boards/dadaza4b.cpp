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

TForm_dadaza4b::TForm_dadaza4b(QWidget *parent)
    : BoardForm(
          parent,
          {kind_three_columns_borrow, "Dadaza, CON llevadas", 482, 321, {150, 125}, {89, 213, 157}})
{
}
