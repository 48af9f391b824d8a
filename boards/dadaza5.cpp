#include "boards/dadaza5.h"

TForm_dadaza5 *Form_dadaza5 = nullptr;

std::int32_t hit_count_5 = 0;
std::int32_t miss_count_5 = 0;

void reset_counters_5()
{
    miss_count_5 = 0;
    hit_count_5 = 0;
}

TForm_dadaza5::TForm_dadaza5(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Dadaza, perfeccionamiento"));
    set_client_size(535, 355);
}
