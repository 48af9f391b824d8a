#include "boards/DADAZA1.h"

TForm_dadaza1 *Form_dadaza1 = nullptr;

std::int32_t hit_count_1 = 0;
std::int32_t miss_count_1 = 0;

void reset_counters_1()
{
    miss_count_1 = 0;
    hit_count_1 = 0;
}

TForm_dadaza1::TForm_dadaza1(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Dadaza, inicio SIN llevarse"));
    set_client_size(442, 301);
}
