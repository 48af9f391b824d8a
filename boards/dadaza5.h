#pragma once

#include "boards/board_frame.h"

#include <cstdint>

class TForm_dadaza5 : public BoardForm {
    Q_OBJECT

public:
    explicit TForm_dadaza5(QWidget *parent = nullptr);
};

extern TForm_dadaza5 *Form_dadaza5;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_5;
extern std::int32_t miss_count_5;
void reset_counters_5();
