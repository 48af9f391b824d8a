#pragma once

#include "boards/board_frame.h"

#include <cstdint>

class TForm_dadaza3 : public BoardForm {
    Q_OBJECT

public:
    explicit TForm_dadaza3(QWidget *parent = nullptr);
};

extern TForm_dadaza3 *Form_dadaza3;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_3;
extern std::int32_t miss_count_3;
void reset_counters_3();
