#pragma once

#include "boards/board_frame.h"

#include <cstdint>

class TForm_dadaza4b : public BoardForm {
    Q_OBJECT

public:
    explicit TForm_dadaza4b(QWidget *parent = nullptr);
};

extern TForm_dadaza4b *Form_dadaza4b;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_4b;
extern std::int32_t miss_count_4b;
void reset_counters_4b();
