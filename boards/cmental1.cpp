#include "boards/cmental1.h"

TForm_cmental1 *Form_cmental1 = nullptr;

std::int32_t hit_count_mental = 0;
std::int32_t miss_count_mental = 0;

void reset_counters_mental()
{
    miss_count_mental = 0;
    hit_count_mental = 0;
}

TForm_cmental1::TForm_cmental1(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Cálculo mental con lumbos"));
    set_client_size(505, 256);
}
