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

TForm_dadaza4::TForm_dadaza4(QWidget *parent)
    : BoardForm(
          parent,
          {kind_two_columns_borrow, "Dadaza, CON llevadas", 458, 319, {150, 125}, {94, 213, 159}})
{
}
