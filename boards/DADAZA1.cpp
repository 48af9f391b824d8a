#include "boards/DADAZA1.h"

#include "shell/game_services.h"

TForm_dadaza1 *Form_dadaza1 = nullptr;

std::int32_t hit_count_1 = 0;
std::int32_t miss_count_1 = 0;

void reset_counters_1()
{
    miss_count_1 = 0;
    hit_count_1 = 0;
}

TForm_dadaza1::TForm_dadaza1(QWidget *parent)
    : BoardForm(
          parent,
          {kind_one_column, "Dadaza, inicio SIN llevarse", 442, 301, {150, 138}, {112, 218, 170}})
{
}
