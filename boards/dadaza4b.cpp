#include "boards/dadaza4b.h"

TForm_dadaza4b *Form_dadaza4b = nullptr;

std::int32_t hit_count_4b = 0;
std::int32_t miss_count_4b = 0;

void reset_counters_4b()
{
    miss_count_4b = 0;
    hit_count_4b = 0;
}

TForm_dadaza4b::TForm_dadaza4b(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Dadaza, CON llevadas"));
    set_client_size(482, 321);
}
