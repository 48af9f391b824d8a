#pragma once

#include "boards/board_frame.h"
#include "boards/borrow_marks.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QFrame;
class QLabel;

namespace platform {
class GradientButton;
class Random;
} // namespace platform

// How the digit pair of one column is drawn: a minuend digit, then a
// subtrahend digit, both drawn again until the pair is of its kind.
enum class PairDraw {
    borrows,        // the subtrahend digit larger: the column always borrows
    any,            // drawn once: any pair stands, equal digits and a 0 included
    larger_minuend, // the minuend digit larger: the leftmost column, which never borrows
};
bool pair_stands(PairDraw rule, std::int32_t minuend, std::int32_t subtrahend);

// One exercise of a board with borrowing, worked out column by column the way
// a child does it on paper. Every list is indexed by column, units first.
struct BorrowExercise {
    std::vector<std::int32_t> minuend;
    std::vector<std::int32_t> subtrahend;
    std::vector<std::int32_t> answer; // the digits of the true difference
    // borrow_add_to_subtrahend: the column takes a ten, and the next column
    // has one more to take away (borrow_u, borrow_d, borrow_c).
    std::vector<std::int32_t> borrow;
    // borrow_take_from_minuend: the column takes a ten from the next column's
    // minuend digit (borrow_u, borrow2_d, borrow2_c). Its own digit counts as
    // reduced when it is crossed.
    std::vector<std::int32_t> borrow2;
    // borrow_take_from_minuend: the column's minuend digit is crossed and
    // reduced, by the borrow on its right or by a chain through a crossed 0
    // on its right (cross_d, cross_c, cross_um).
    std::vector<std::int32_t> cross;

    int columns() const { return static_cast<int>(minuend.size()); }
};

// Works out the exercise of these digits, units first.
BorrowExercise work_out_borrows(std::vector<std::int32_t> minuend,
                                std::vector<std::int32_t> subtrahend);
// One digit pair per column, units first, each drawn by its rule (every draw
// r mod 10), and the exercise worked out.
BorrowExercise draw_borrow_exercise(platform::Random &random, const std::vector<PairDraw> &pairs);

// Whether `column` (1 units) needs a borrow under `method` (a BorrowMethod).
bool column_borrows(const BorrowExercise &exercise, int column, std::int32_t method);
// The marks of the borrow of `column` under `method`, as the boards show them;
// none when the column needs no borrow.
MarkSequence column_marks(const BorrowExercise &exercise, int column, std::int32_t method,
                          MarkForm form);
// The caption of the reduced digit above `column`: its minuend digit less one
// when it is crossed, else empty.
QString reduced_caption(const BorrowExercise &exercise, int column);

using BorrowDraw = BorrowExercise (*)(platform::Random &random);

// What a board with borrowing adds to its column board's design. Every
// element of a column stands from the column's Left.
struct BorrowBoardDesign {
    // The Left of each column's digits and of the answer box over it, units first.
    std::vector<int> column_lefts;
    int result_top;
    int answer_box_top;
    int picture_left; // the background picture reaches from here to the right edge
    QPoint minus_sign;
    QRect bar;
    QPoint hits_box;
    QPoint misses_box;
    QRect help_button;
    // The refusal of a digit typed before the borrow was marked (UTF-8).
    const char *refusal;
    BorrowDraw draw;
};

// The hundreds column of boards 4b and 5, with the marks of the tens' borrow.
struct HundredsColumn {
    QLabel *Label_c_f1, *Label_c_f2, *Label_res_c; // minuend, subtrahend, result
    QLabel *Label_ayuda_d, *Label_ayuda2_d, *Label_mas1_c, *Label_vosk_c, *Label_menos1_c;
};

// The thousands column of board 5, with the marks of the hundreds' borrow.
struct ThousandsColumn {
    QLabel *Label_um_f1, *Label_um_f2, *Label_res_um; // minuend, subtrahend, result
    QLabel *Label_ayuda_c, *Label_ayuda2_c, *Label_mas1_um, *Label_vosk_um, *Label_menos1_um;
};

// A column board with borrowing (boards 4, 4b and 5): its columns of digits,
// the borrow marks, the three marking modes and the "&Me llevo..." help
// button. A board gives its layout and its draw as data.
//
// Under mark_never no mark and no help button are ever shown. Under mark_auto
// the board shows the marks itself: the units' at the draw (drawn form), each
// later borrowing column's as soon as the answer box reaches it. Under
// mark_manual the help button is shown at the draw and again in every new
// column; while it is shown in a column that borrows, a typed digit is
// refused until the child asks for the marks with it. Pressed in a column
// without a borrow, it counts a miss.
class BorrowBoard : public ColumnBoard {
    Q_OBJECT

public:
    // 1 while the column being answered needs a borrow.
    std::int32_t borrow_pending = 0;

    // The units and tens, which every board with borrowing has.
    QLabel *Label_u_f1, *Label_u_f2, *Label_res_u; // minuend, subtrahend, result
    QLabel *Label_d_f1, *Label_d_f2, *Label_res_d;
    QLabel *Label_signo_mas;
    QFrame *Shape1;
    // The marks of the units' borrow.
    QLabel *Label_ayuda_u, *Label_mas1_d, *Label_vosk_d, *Label_menos1_d;
    platform::GradientButton *Color95Button_ayuda;

    void Color95Button_ayudaClick();

    // The exercise on show.
    const BorrowExercise &exercise() const { return exercise_; }

protected:
    BorrowBoard(QWidget *parent, const BoardDesign &design, const BorrowBoardDesign &borrow);

    // The labels of `column` (from 3) and the marks of the borrow its right
    // neighbour takes from it, in the order of HundredsColumn and ThousandsColumn.
    template <typename Column> Column column_components(int column) const
    {
        return {digit_label(column, 0),
                digit_label(column, 1),
                digit_label(column, 2),
                mark_label({MarkKind::borrowed_ten, column - 1}),
                mark_label({MarkKind::borrowed_ten_small, column - 1}),
                mark_label({MarkKind::plus_one, column}),
                mark_label({MarkKind::cross, column}),
                mark_label({MarkKind::reduced_digit, column})};
    }

    // The result labels emptied, the marks and the help button hidden.
    void prepare_result_labels() override;
    // The board's draw, its digits shown, then the units' marks or the help
    // button by the mode.
    void draw_exercise() final;
    // The units: borrow_pending as they need.
    void place_answer_box() override;
    bool refuse_digit() override;
    void show_result_digit(int column, const QString &digit) override;
    void entered_column(int column) override;

private:
    // The minuend (row 0), subtrahend (1) and result (2) label of `column`.
    QLabel *digit_label(int column, int row) const;
    QLabel *mark_label(const Mark &mark) const;
    void make_columns(const BorrowBoardDesign &borrow);
    void make_marks();
    void help_miss_with_texts();

    BorrowMarkLabels marks_;
    std::vector<std::vector<QLabel *>> columns_; // units first: minuend, subtrahend, result
    QString refusal_;
    BorrowDraw draw_;
    BorrowExercise exercise_;
};
