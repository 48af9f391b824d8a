#pragma once

#include "boards/board_frame.h"

#include <cstdint>

class TForm_dadaza1 : public BoardForm {
    Q_OBJECT

public:
    explicit TForm_dadaza1(QWidget *parent = nullptr);
};

extern TForm_dadaza1 *Form_dadaza1;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_1;
extern std::int32_t miss_count_1;
void reset_counters_1();
