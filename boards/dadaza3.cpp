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

TForm_dadaza3::TForm_dadaza3(QWidget *parent)
    : BoardForm(parent,
                {kind_two_columns, "Dadaza, SIN llevarse", 458, 280, {150, 138}, {112, 218, 170}})
{
}
