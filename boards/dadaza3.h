#pragma once

#include "boards/board_frame.h"

#include <cstdint>
#include <vector>

class QFrame;
class QLabel;

namespace platform {
class Random;
class RoundButton;
} // namespace platform

// An exercise without borrowing of `columns` columns, units first: each
// column a digit pair of board 1's draw, drawn again until the lower digit is
// not larger, the columns one after the other.
std::vector<OneColumnExercise> draw_columns_without_borrow(platform::Random &random, int columns);

// Where the components of a column board without borrowing stand.
struct NoBorrowLayout {
    std::vector<int> column_lefts; // units first; the answer box stands there too
    int answer_box_top;
    QRect image;
    QPoint minus_sign;
    QRect bar;
    QPoint hits_box;
    QPoint misses_box;
};

// Boards 3 and 3b: every column's digits above each other, its result digit
// under the bar, and the answer box moving from the units to the left.
class NoBorrowColumnBoard : public ColumnBoard {
    Q_OBJECT

public:
    QLabel *Label_signo_mas;
    QFrame *Shape1;

protected:
    NoBorrowColumnBoard(QWidget *parent, const BoardDesign &design, const NoBorrowLayout &layout);

    // The labels of one column, units first.
    struct DigitColumn {
        QLabel *upper;  // minuend digit
        QLabel *lower;  // subtrahend digit
        QLabel *result; // shown once the column is answered; the last never is
    };
    const DigitColumn &digit_column(int index) const
    {
        return columns_[static_cast<std::size_t>(index)];
    }

    void prepare_result_labels() override;
    void draw_exercise() override;
    void show_result_digit(int column, const QString &digit) override;

private:
    std::vector<DigitColumn> columns_;
};

// Board 3: two columns without borrowing; its "Más dificil..." leads to board 3b.
class TForm_dadaza3 : public NoBorrowColumnBoard {
    Q_OBJECT

public:
    explicit TForm_dadaza3(QWidget *parent = nullptr);

    QLabel *Label_u_f1;
    QLabel *Label_u_f2;
    QLabel *Label_d_f1;
    QLabel *Label_d_f2;
    QLabel *Label_res_u;
    QLabel *Label_res_d;
    platform::RoundButton *HemisphereButton1;

    // Over to three columns: board 3 makes way for board 3b, which goes on
    // with the clock running and its kind on show.
    void HemisphereButton1Click();
};

extern TForm_dadaza3 *Form_dadaza3;

// The hits and misses of boards 3 and 3b together, all players together.
extern std::int32_t hit_count_3;
extern std::int32_t miss_count_3;
// Serves board 3b too.
void reset_counters_3();

// The board's new exercise, correct digit and wrong digit.
void new_exercise_3();
void column_hit_3();
void miss_3();
