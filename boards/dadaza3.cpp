#include "boards/dadaza3.h"

TForm_dadaza3 *Form_dadaza3 = nullptr;

std::int32_t hit_count_3 = 0;
std::int32_t miss_count_3 = 0;

void reset_counters_3()
{
    miss_count_3 = 0;
    hit_count_3 = 0;
}

TForm_dadaza3::TForm_dadaza3(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Dadaza, SIN llevarse"));
    set_client_size(458, 280);
}
