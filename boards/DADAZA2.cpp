#include "boards/DADAZA2.h"

#include "shell/game_services.h"

TForm_dadaza2 *Form_dadaza2 = nullptr;

std::int32_t hit_count_2 = 0;
std::int32_t miss_count_2 = 0;

void reset_counters_2()
{
    miss_count_2 = 0;
    hit_count_2 = 0;
}

TForm_dadaza2::TForm_dadaza2(QWidget *parent)
    : BoardForm(parent, {kind_one_column_borrow,
                         "Dadaza, inicio CON llevadas",
                         444,
                         298,
                         {150, 138},
                         {112, 218, 170}})
{
}
