#include "boards/dadaza4.h"

TForm_dadaza4 *Form_dadaza4 = nullptr;

std::int32_t hit_count_4 = 0;
std::int32_t miss_count_4 = 0;

void reset_counters_4()
{
    miss_count_4 = 0;
    hit_count_4 = 0;
}

TForm_dadaza4::TForm_dadaza4(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Dadaza, CON llevadas"));
    set_client_size(458, 319);
}
