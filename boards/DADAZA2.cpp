#include "boards/DADAZA2.h"

TForm_dadaza2 *Form_dadaza2 = nullptr;

std::int32_t hit_count_2 = 0;
std::int32_t miss_count_2 = 0;

void reset_counters_2()
{
    miss_count_2 = 0;
    hit_count_2 = 0;
}

TForm_dadaza2::TForm_dadaza2(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Dadaza, inicio CON llevadas"));
    set_client_size(444, 298);
}
