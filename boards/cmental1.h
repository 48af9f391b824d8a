#pragma once

#include "boards/board_frame.h"

#include <cstdint>

class TForm_cmental1 : public BoardForm {
    Q_OBJECT

public:
    explicit TForm_cmental1(QWidget *parent = nullptr);
};

extern TForm_cmental1 *Form_cmental1;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_mental;
extern std::int32_t miss_count_mental;
void reset_counters_mental();
