#pragma once

#include "boards/board_frame.h"

class TForm_dadaza3b : public BoardForm {
    Q_OBJECT

public:
    explicit TForm_dadaza3b(QWidget *parent = nullptr);
};

extern TForm_dadaza3b *Form_dadaza3b;
