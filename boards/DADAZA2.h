#pragma once

#include "boards/board_frame.h"

#include <cstdint>

class TForm_dadaza2 : public BoardForm {
    Q_OBJECT

public:
    explicit TForm_dadaza2(QWidget *parent = nullptr);
};

extern TForm_dadaza2 *Form_dadaza2;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_2;
extern std::int32_t miss_count_2;
void reset_counters_2();
