#pragma once

#include "boards/board_frame.h"
#include "boards/borrow_marks.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QLabel;

namespace platform {
class GradientButton;
}

// What a board with borrowing adds to its column board's design.
struct BorrowBoardDesign {
    // The Left of each column's digits and of the answer box over it, units first.
    std::vector<int> column_lefts;
    QRect help_button;
    // The refusal of a digit typed before the borrow was marked (UTF-8).
    const char *refusal;
};

// A column board with borrowing (boards 4, 4b and 5): the borrow marks, the
// three marking modes and the "&Me llevo..." help button.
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
    platform::GradientButton *Color95Button_ayuda;

    void Color95Button_ayudaClick();

    // The marks of a borrow in `column` as this board shows them.
    MarkSequence column_marks(int column, MarkForm form) const;

protected:
    BorrowBoard(QWidget *parent, const BoardDesign &design, const BorrowBoardDesign &borrow);

    // The board's own draw: digits, answers, the reduced digits' captions and
    // whatever its column_borrows() and column_crossed() read.
    virtual void draw_digits() = 0;
    // Whether `column` needs a borrow under the current borrow_method.
    virtual bool column_borrows(int column) const = 0;
    // Whether `column`'s own minuend digit was crossed by the borrow on its
    // right (borrow_take_from_minuend).
    virtual bool column_crossed(int column) const = 0;
    // The minuend digits of the exercise on show, units first.
    virtual std::vector<int> minuend_digits() const = 0;

    // Makes one of the board's mark labels at its place, hidden.
    QLabel *make_mark(const Mark &mark);

    // The marks and the help button hidden; a board that overrides this
    // empties its result labels and calls it.
    void prepare_result_labels() override;
    // The board's draw, then the units' marks or the help button by the mode.
    void draw_exercise() final;
    // The units: borrow_pending as they need.
    void place_answer_box() override;
    bool refuse_digit() override;
    void entered_column(int column) override;

private:
    void help_miss_with_texts();

    BorrowMarkLabels marks_;
    QString refusal_;
};
