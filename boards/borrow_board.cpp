/*
 * Draws the digits of a subtraction, works out beforehand which columns borrow under either
 * borrowing method, and shows the result on a board that marks the borrows itself or waits for the
 * child to ask. The free functions touch no widgets: digit pairs become a BorrowExercise, and
 * column_borrows(), column_marks() and reduced_caption() answer from it. BorrowBoard keeps the
 * current one in exercise_ and reads it in the hooks of a new exercise, then again as the answer
 * box moves left. In manual mode, borrow_pending and the help button being hidden or not decide
 * together whether a typed digit is refused. Columns are numbered from 1 in the calls, while the
 * lists start at 0 with the units.
 */
#include "boards/borrow_board.h"

#include "platform/fonts.h"
#include "platform/gradient_button.h"
#include "platform/hints.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"

#include <QFrame>
#include <QLabel>

#include <utility>

namespace {

// mark_place() holds its own copies of this top, of the digit width and of the minuend heights, so
// a change here must be made there too or the crosses no longer cover their digits.
constexpr int minuend_top = 55;
constexpr int subtrahend_top = 120;
constexpr int digit_width = 51;
const QSize answer_box_size{51, 61};

std::int32_t digit(platform::Random &random)
{
    return static_cast<std::int32_t>(random.next() % 10);
}

// Column 0 would wrap round to a huge index, so a caller must test the range first or index with
// at().
std::size_t index_of(int column)
{
    return static_cast<std::size_t>(column - 1);
}

// The wrong-answer dialog's two texts replaced for one showing; the dialog's
// own are back when this goes, so that every other miss finds them.
class MissDialogTexts {
public:
    // The old texts are saved in the initialiser list, before the body overwrites them.
    // Form_aviso_error must already exist and must outlive this object.
    MissDialogTexts(const QString &first, const QString &second)
        : saved_first_(Form_aviso_error->Label1->text()),
          saved_second_(Form_aviso_error->Label2->text())
    {
        Form_aviso_error->Label1->setText(first);
        Form_aviso_error->Label2->setText(second);
    }
    ~MissDialogTexts()
    {
        Form_aviso_error->Label1->setText(saved_first_);
        Form_aviso_error->Label2->setText(saved_second_);
    }
    // A copy would put the texts back a second time, possibly over those of a later showing.
    MissDialogTexts(const MissDialogTexts &) = delete;
    MissDialogTexts &operator=(const MissDialogTexts &) = delete;

private:
    QString saved_first_;
    QString saved_second_;
};

} // namespace

bool pair_stands(PairDraw rule, std::int32_t minuend, std::int32_t subtrahend)
{
    switch (rule) {
    case PairDraw::borrows:
        return subtrahend > minuend;
    case PairDraw::larger_minuend:
        // Strictly larger leaves room for a borrow from the right: 5 over 4 becomes 4 - 4 or 5 -
        // 5, both 0, so the leftmost column needs no ten from a neighbour it does not have.
        return minuend > subtrahend;
    case PairDraw::any:
        break;
    }
    return true;
}

// Goes from the units leftwards, since each column depends on the one before. Both lists need the
// same length. For 403 - 157, the digits {3,0,4} and {7,5,1} give answer {6,4,2}, borrow {1,1,0},
// borrow2 {1,0,0} and cross {0,1,1}.
BorrowExercise work_out_borrows(std::vector<std::int32_t> minuend,
                                std::vector<std::int32_t> subtrahend)
{
    // Read before the move below empties `minuend`.
    const std::size_t columns = minuend.size();
    BorrowExercise e{.minuend = std::move(minuend),
                     .subtrahend = std::move(subtrahend),
                     .answer = std::vector<std::int32_t>(columns, 0),
                     .borrow = std::vector<std::int32_t>(columns, 0),
                     .borrow2 = std::vector<std::int32_t>(columns, 0),
                     .cross = std::vector<std::int32_t>(columns, 0)};
    std::int32_t one_more = 0; // added to this column's subtrahend by the borrow on its right
    for (std::size_t at = 0; at < columns; ++at) {
        // The lowest value is 0 - (9 + 1) = -10, so a single ten is enough to bring the digit back
        // into 0 to 9.
        const std::int32_t difference = e.minuend[at] - (e.subtrahend[at] + one_more);
        e.borrow[at] = difference < 0 ? 1 : 0;
        e.answer[at] = difference + 10 * e.borrow[at];
        one_more = e.borrow[at];

        // A crossed digit works reduced; a crossed 0 became 9 by taking from
        // its own left, which passes the cross on.
        const bool crossed = e.cross[at] == 1;
        const std::int32_t own = crossed ? reduced_digit(e.minuend[at]) : e.minuend[at];
        // A crossed 0 works as 9 and so needs no ten here, even where `borrow` says 1: the tens of
        // 403 - 157 are 9 - 5 by this method, but 10 - 6 by the other.
        e.borrow2[at] = e.subtrahend[at] > own ? 1 : 0;
        if (at + 1 < columns) {
            e.cross[at + 1] = e.borrow2[at] == 1 || (crossed && e.minuend[at] == 0) ? 1 : 0;
        }
    }
    return e;
}

// A rejected pair is drawn again whole, so the number of random values taken varies. Each rule
// accepts some pair of digits, which lets the loop end.
BorrowExercise draw_borrow_exercise(platform::Random &random, const std::vector<PairDraw> &pairs)
{
    std::vector<std::int32_t> minuend;
    std::vector<std::int32_t> subtrahend;
    for (const PairDraw rule : pairs) {
        std::int32_t upper = 0;
        std::int32_t lower = 0;
        do {
            upper = digit(random);
            lower = digit(random);
        } while (!pair_stands(rule, upper, lower));
        minuend.push_back(upper);
        subtrahend.push_back(lower);
    }
    return work_out_borrows(std::move(minuend), std::move(subtrahend));
}

// Any method other than borrow_take_from_minuend reads `borrow`. An exercise not yet drawn has no
// columns and gives false.
bool column_borrows(const BorrowExercise &exercise, int column, std::int32_t method)
{
    if (column < 1 || column > exercise.columns()) {
        return false;
    }
    const auto &borrows = method == borrow_take_from_minuend ? exercise.borrow2 : exercise.borrow;
    return borrows[index_of(column)] == 1;
}

MarkSequence column_marks(const BorrowExercise &exercise, int column, std::int32_t method,
                          MarkForm form)
{
    if (!column_borrows(exercise, column, method)) {
        return {};
    }
    // All the minuend digits go along so that the chain through zeros can be followed. Taking from
    // the minuend in 403 - 157, the units cross the tens' 0 and then the hundreds' 4: four groups
    // when revealed, two when drawn, with a pause between groups.
    return borrow_mark_sequence({.column = column,
                                 .own_digit_crossed = exercise.cross[index_of(column)] == 1,
                                 .minuend_digits = exercise.minuend},
                                method, form);
}

QString reduced_caption(const BorrowExercise &exercise, int column)
{
    const std::size_t at = index_of(column);
    // For column 0 `at` has wrapped, but it is used only once both range tests have passed.
    if (column < 1 || column > exercise.columns() || exercise.cross[at] != 1) {
        return {};
    }
    return QString::number(reduced_digit(exercise.minuend[at]));
}

// Needs at least two columns, because the tens' labels are fetched by name below. The base comes
// first, as marks_ takes its client area; the digits and marks must be made before the named
// members can point to them.
BorrowBoard::BorrowBoard(QWidget *parent, const BoardDesign &design,
                         const BorrowBoardDesign &borrow)
    : ColumnBoard(parent, design, borrow.column_lefts), marks_(*client_area(), borrow.column_lefts),
      refusal_(QString::fromUtf8(borrow.refusal)), draw_(borrow.draw)
{
    Image1->setGeometry(borrow.picture_left, 0, design.client_width - borrow.picture_left,
                        design.client_height);
    platform::set_hint(Image1, QStringLiteral("Comprobación  automática"));
    Memo_res->setGeometry(
        QRect(QPoint(borrow.column_lefts.front(), borrow.answer_box_top), answer_box_size));
    platform::set_hint(Memo_res, QStringLiteral("Haz clic, si no está el cursor"));
    place_counters(borrow.hits_box, borrow.misses_box);

    make_columns(borrow);
    Label_signo_mas = make_minus_sign(client_area(), borrow.minus_sign);
    Shape1 = make_bar(client_area(), borrow.bar);
    // Made after the digits, so that they stand in front of them.
    make_marks();

    Label_u_f1 = digit_label(1, 0);
    Label_u_f2 = digit_label(1, 1);
    Label_res_u = digit_label(1, 2);
    Label_d_f1 = digit_label(2, 0);
    Label_d_f2 = digit_label(2, 1);
    Label_res_d = digit_label(2, 2);
    Label_ayuda_u = mark_label({MarkKind::borrowed_ten, 1});
    Label_mas1_d = mark_label({MarkKind::plus_one, 2});
    Label_vosk_d = mark_label({MarkKind::cross, 2});
    Label_menos1_d = mark_label({MarkKind::reduced_digit, 2});

    Color95Button_ayuda =
        new platform::GradientButton(QStringLiteral("&Me llevo..."), client_area());
    Color95Button_ayuda->setGeometry(borrow.help_button);
    Color95Button_ayuda->set_face_colour(QColor(255, 140, 40));
    Color95Button_ayuda->set_text_colour(Qt::white);
    Color95Button_ayuda->setFont(platform::pixel_font(QStringLiteral("MS Sans Serif"), 18, true));
    platform::set_hint(
        Color95Button_ayuda,
        QStringLiteral("Pulsar cuando el de arriba es más pequeño y necesita ayuda"));
    Color95Button_ayuda->hide();
    connect(Color95Button_ayuda, &QPushButton::clicked, this,
            [this] { Color95Button_ayudaClick(); });
}

void BorrowBoard::make_columns(const BorrowBoardDesign &borrow)
{
    QWidget *const client = client_area();
    for (std::size_t at = 0; at < borrow.column_lefts.size(); ++at) {
        const int left = borrow.column_lefts[at];
        // The hundreds' and thousands' minuend boxes are a little shorter:
        // the minuend digits stand at the top of theirs, all on one line.
        const int minuend_height = at >= 2 ? 51 : 56;
        // The order inside the braces is the row number digit_label() expects.
        columns_.push_back(
            {make_digit_label(client, {left, minuend_top, digit_width, minuend_height},
                              Qt::AlignHCenter | Qt::AlignTop),
             make_digit_label(client, {left, subtrahend_top, digit_width, 51}, Qt::AlignHCenter),
             make_digit_label(client, {left, borrow.result_top, digit_width, 56},
                              Qt::AlignHCenter)});
    }
}

void BorrowBoard::make_marks()
{
    // Every column but the leftmost may borrow from the column on its left.
    for (int lender = 2; lender <= column_count(); ++lender) {
        const int borrowing = lender - 1;
        marks_.make({MarkKind::borrowed_ten, borrowing});
        // The small ten stands before a reduced digit, and the units have none: nothing lies on
        // their right to cross them.
        if (borrowing >= 2) {
            marks_.make({MarkKind::borrowed_ten_small, borrowing});
        }
        marks_.make({MarkKind::plus_one, lender});
        marks_.make({MarkKind::cross, lender});
        marks_.make({MarkKind::reduced_digit, lender});
    }
}

// at() throws on a column or row the board does not have, column 0 included.
QLabel *BorrowBoard::digit_label(int column, int row) const
{
    return columns_.at(index_of(column)).at(static_cast<std::size_t>(row));
}

// Gives nullptr for a mark that make_marks() did not make, such as a cross over the units.
QLabel *BorrowBoard::mark_label(const Mark &mark) const
{
    return marks_.label(mark);
}

// Has to run before draw_exercise(), which may show the units' marks or the help button;
// afterwards it would hide them again.
void BorrowBoard::prepare_result_labels()
{
    for (const auto &labels : columns_) {
        labels[2]->clear();
    }
    marks_.hide_all();
    Color95Button_ayuda->hide();
}

// The draw must give no more columns than the board has labels for. Digits and captions are all
// set before any mark is shown, because showing marks paints and pauses on the way.
void BorrowBoard::draw_exercise()
{
    exercise_ = draw_(platform::program_random());
    for (int column = 1; column <= exercise_.columns(); ++column) {
        const std::size_t at = index_of(column);
        set_answer(column, exercise_.answer[at]);
        digit_label(column, 0)->setText(QString::number(exercise_.minuend[at]));
        digit_label(column, 1)->setText(QString::number(exercise_.subtrahend[at]));
        // Column 1 has no such label. A column that is not crossed gets an empty caption, which
        // also wipes the one from the previous exercise.
        if (QLabel *reduced = mark_label({MarkKind::reduced_digit, column})) {
            reduced->setText(reduced_caption(exercise_, column));
        }
    }
    if (game_state.borrow_marking == mark_auto) {
        marks_.show(column_marks(exercise_, 1, game_state.borrow_method, MarkForm::drawn));
    } else if (game_state.borrow_marking == mark_manual) {
        Color95Button_ayuda->show();
    }
}

// Relies on draw_exercise() having stored the new exercise; run earlier, it would set
// borrow_pending from the old one.
void BorrowBoard::place_answer_box()
{
    ColumnBoard::place_answer_box();
    borrow_pending = column_borrows(exercise_, 1, game_state.borrow_method) ? 1 : 0;
}

// Pressing the help button lifts the refusal by hiding it, while borrow_pending stays 1 until the
// next column.
bool BorrowBoard::refuse_digit()
{
    // The help button still waits to be pressed in a column that borrows.
    if (game_state.borrow_marking != mark_manual || Color95Button_ayuda->isHidden() ||
        borrow_pending != 1) {
        return false;
    }
    platform::show_message(refusal_);
    Memo_res->clear();
    Memo_res->setFocus();
    return true;
}

void BorrowBoard::show_result_digit(int column, const QString &digit)
{
    digit_label(column, 2)->setText(digit);
}

// The method is read again for each column, which works because the exercise holds the borrows of
// both. In manual mode the button comes back whether or not the column borrows, so seeing it gives
// no hint.
void BorrowBoard::entered_column(int column)
{
    borrow_pending = column_borrows(exercise_, column, game_state.borrow_method) ? 1 : 0;
    if (borrow_pending == 1 && game_state.borrow_marking == mark_auto) {
        marks_.show(column_marks(exercise_, column, game_state.borrow_method, MarkForm::revealed));
    }
    if (game_state.borrow_marking == mark_manual) {
        Color95Button_ayuda->show();
    }
}

void BorrowBoard::Color95Button_ayudaClick()
{
    if (borrow_pending == 1) {
        marks_.show(column_marks(exercise_, column, game_state.borrow_method, MarkForm::revealed));
    } else {
        help_miss_with_texts();
    }
    // Hidden after a right and a wrong press alike, so a column can cost at most one miss through
    // this button.
    Color95Button_ayuda->hide();
    Memo_res->setFocus();
}

void BorrowBoard::help_miss_with_texts()
{
    // Must be a named variable: a temporary would restore the dialog's own texts before
    // help_miss() shows it.
    const MissDialogTexts texts(QStringLiteral("Lo siento, en esta columna no te llevas ninguna."),
                                QStringLiteral("Mira bien los números, y sigue."));
    help_miss();
}
