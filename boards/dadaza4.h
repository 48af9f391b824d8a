#pragma once

#include "boards/board_frame.h"

#include <cstdint>

class TForm_dadaza4 : public BoardForm {
    Q_OBJECT

public:
    explicit TForm_dadaza4(QWidget *parent = nullptr);
};

extern TForm_dadaza4 *Form_dadaza4;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_4;
extern std::int32_t miss_count_4;
void reset_counters_4();
