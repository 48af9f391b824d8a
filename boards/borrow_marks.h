#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QFont;
class QLabel;
class QWidget;

// The marks a borrow leaves on the boards with borrowing, the way a teacher
// writes them on the blackboard. The borrowing column is the column that
// needs the ten; the lending column is the one on its left.
enum class MarkKind {
    borrowed_ten,       // "1 " just before the borrowing column's minuend digit
    borrowed_ten_small, // "1  " before its reduced digit, when its own digit was crossed
    plus_one,           // "+1" over the lending column's subtrahend digit
    cross,              // "X" over the lending column's minuend digit
    reduced_digit,      // the lending column's minuend digit less one, above it
};

// One mark label: its kind and the column it stands in.
struct Mark {
    MarkKind kind;
    int column; // 1 units, 2 tens, 3 hundreds, 4 thousands

    friend bool operator==(const Mark &, const Mark &) = default;
};

// Marks that appear together; their order inside a group means nothing.
using MarkGroup = std::vector<Mark>;
// The groups of one borrow, with a pause between two groups and none after
// the last.
using MarkSequence = std::vector<MarkGroup>;

// The units' marks are drawn at once when the board marks them by itself at
// the draw; every other showing reveals them step by step.
enum class MarkForm { drawn, revealed };

// What the marks of one borrow depend on.
struct BorrowingColumn {
    int column; // the borrowing column, 1 units
    // Its own minuend digit was already crossed and reduced by the borrow of
    // the column on its right (borrow_take_from_minuend only).
    bool own_digit_crossed = false;
    // The exercise's minuend digits, units first: a lending digit 0 passes the
    // cross on to the column on its left.
    std::vector<int> minuend_digits;
};

// The marks of one borrow under `method` (a BorrowMethod), in the groups in
// which they appear. Empty when the column has no column on its left.
//
// borrow_add_to_subtrahend: the ten, pause, the "+1" of the lending column.
// borrow_take_from_minuend: the ten, pause, the lending column's cross,
// pause, its reduced digit; a lending digit 0 cannot give the ten without
// borrowing itself, so the next column's cross comes with that reduced digit,
// pause, its own reduced digit, and so on while the crossed digit is 0.
// The drawn form shows everything up to the lending column's reduced digit
// at once; a chain keeps its pauses.
MarkSequence borrow_mark_sequence(const BorrowingColumn &borrowing, std::int32_t method,
                                  MarkForm form);

// The digit a crossed minuend digit becomes: one less, and 9 for 0 (which
// borrowed the ten from its own left).
int reduced_digit(int digit);

// How a mark looks.
struct MarkLook {
    QString caption; // empty for the reduced digit, which the draw sets
    int pixels;      // font height
    bool bold;
    bool underline;
    QColor colour;
    // The minuend row's marks stand at the top, like its digits, whose
    // boxes are not all as tall.
    Qt::Alignment alignment;
};
MarkLook mark_look(MarkKind kind);

// How a font draws its digits: what places a ten just before its digit.
struct DigitMetrics {
    int advance;        // the width of a digit
    int digit_ink_left; // where the ink of a digit begins in that width
    int one_ink_right;  // where the ink of "1" ends
};
DigitMetrics digit_metrics(const QFont &font);

// Where a mark stands, from the Left of its column's digits. The two tens
// stand just before the digit they borrow for, by the metrics of their font.
QRect mark_place(const Mark &mark, int column_left, const DigitMetrics &metrics);

// The name of a mark's label: "Label_ayuda_u", "Label_vosk_d"...
QString mark_label_name(const Mark &mark);

// The mark labels of one board: made with their look and place, hidden until
// a sequence shows them. The tens stand by their font's metrics: they take
// their Left when the board is first shown, so that a board built hidden
// loads no font to measure them.
class BorrowMarkLabels {
public:
    // `column_lefts`: the Left of each column's digits, units first.
    BorrowMarkLabels(QWidget &board, std::vector<int> column_lefts);

    // Makes one of the board's marks, hidden.
    QLabel *make(const Mark &mark);
    // The board's label of `mark`; nullptr when the board has none.
    QLabel *label(const Mark &mark) const;

    void hide_all();
    // Shows the groups one after the other. Between two groups the marks
    // just shown are painted at once, so that they are seen, and the board waits.
    void show(const MarkSequence &sequence);

private:
    QRect place_of(const Mark &mark, const DigitMetrics &metrics) const;
    void place_the_tens();
    void paint_now(const MarkGroup &group) const;

    QWidget &board_;
    std::vector<int> column_lefts_;
    std::vector<std::pair<Mark, QLabel *>> labels_;
};
