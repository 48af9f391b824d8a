#pragma once

#include "boards/dadaza3.h"

// Board 3b: three columns without borrowing, reached only from board 3's
// "Más dificil...". It counts into board 3's counters.
class TForm_dadaza3b : public NoBorrowColumnBoard {
    Q_OBJECT

public:
    explicit TForm_dadaza3b(QWidget *parent = nullptr);

    QLabel *Label_u_f1;
    QLabel *Label_u_f2;
    QLabel *Label_d_f1;
    QLabel *Label_d_f2;
    QLabel *Label_c_f1;
    QLabel *Label_c_f2;
    QLabel *Label_res_u;
    QLabel *Label_res_d;
    QLabel *Label_res_c;
};

extern TForm_dadaza3b *Form_dadaza3b;

// The board's new exercise, correct digit and wrong digit.
void new_exercise_3b();
void column_hit_3b();
void miss_3b();
