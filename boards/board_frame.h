#pragma once

#include "platform/form.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QMenuBar;

namespace platform {
class GradientButton;
class Image;
class Memo;
class Random;
} // namespace platform

// Where a board filters the typed keys: on its answer box, or on the window,
// which sees the keys of all its controls first.
enum class KeyFilterPlace { answer_box, window };

// The pixel height of the boards' digits, unless a board says otherwise.
constexpr int digit_font_pixels = 48;

// What tells one board window from another.
struct BoardDesign {
    std::int32_t kind;   // the board's ExerciseKind
    const char *caption; // UTF-8
    int client_width;
    int client_height;
    QPoint first_show_offset; // from the main window's top left
    QColor colour;
    const char *background; // picture file, a bare name in the current folder
    KeyFilterPlace key_filter;
    // The board's own counters, all players together (board 3b counts in board 3's).
    std::int32_t *hit_count;
    std::int32_t *miss_count;

    // What most boards share and one may change.
    // A menu bar above the client area, which keeps its size below it.
    bool menu_bar = false;
    // The answer box: digit font size, text colour, how many characters it
    // takes, and its place among the controls Tab visits (0 first).
    int answer_font_pixels = digit_font_pixels;
    QColor answer_colour{0, 0, 255};
    int answer_length = 1;
    int answer_tab_place = 0;
};

// Only digits and backspace may reach an answer box. Characters are signed
// bytes, so everything above 127 is refused too.
bool key_passes_filter(char key);
// The answer box's text as a decimal integer; -1 when it is not one (pasted
// text gets past the key filter).
int answer_value(const QString &text);

// The big black digits of an exercise, in the boards' digit font; centred
// vertically unless `alignment` says otherwise.
QLabel *make_digit_label(QWidget *parent, const QRect &place, Qt::Alignment alignment,
                         int pixels = digit_font_pixels);
// The minus sign before the subtrahend.
QLabel *make_minus_sign(QWidget *parent, QPoint place);
// The bar under the subtrahend.
QFrame *make_bar(QWidget *parent, const QRect &place);

// The frame every exercise board shares: a modeless window that stays on top,
// hidden (never destroyed) when closed; every showing starts a new exercise.
//
// A board derives from AnswerBoard (the answer is checked by a button) or
// ColumnBoard (every typed digit is checked), places the common components,
// builds its own in client_area(), and calls FormCreate() at the end of its
// constructor. Its own steps of a new exercise go into the hooks below.
class BoardForm : public platform::Form {
    Q_OBJECT

public:
    BoardForm(QWidget *parent, const BoardDesign &design);

    std::int32_t kind() const { return design_.kind; }
    const BoardDesign &design() const { return design_; }
    // Where the components stand: the window itself, or the area below the
    // menu bar of a board that has one.
    QWidget *client_area() const { return client_area_; }
    // The board's menu bar; nullptr on a board without one.
    QMenuBar *menu_bar() const { return menu_bar_; }

    // The components every board has; each board sets their places.
    platform::Image *Image1;  // the background picture, stretched
    platform::Memo *Memo_res; // the answer box, one digit unless the board says otherwise
    QGroupBox *GroupBox1;
    QLabel *Label_aciertos; // the board's hit counter
    QGroupBox *GroupBox2;
    QLabel *Label_fallos; // the board's miss counter

    // Once, at start-up, when every component exists: the background picture
    // when its file exists, the program's random generator seeded with the
    // time, and the answer box's place in the tab order.
    void FormCreate();
    // The key filter, on the answer box of the boards that filter there.
    void Memo_resKeyPress(char &key);

    // The steps every new exercise takes, in this order: the board's kind on
    // show, the counters into their labels, prepare_result_labels(),
    // draw_exercise(), the answer box emptied, place_answer_box(), the clock
    // started from 0, the focus to the answer box.
    void new_exercise();
    // A wrong answer: the miss sound, the wrong-answer dialog, the miss
    // counted, the answer box emptied and focused. The exercise stays.
    void miss();
    // The same, leaving the answer box as it is (the help buttons' miss).
    void help_miss();

protected:
    // First showing: placed over the main window; every showing: a new exercise.
    void FormShow() override;
    void FormClose(platform::CloseAction &action) override;
    // The key filter, on the window of the boards that filter there.
    void FormKeyPress(char &key) override;

    // The board's own steps of a new exercise.
    virtual void prepare_result_labels() {}
    virtual void draw_exercise() {}
    // After the answer box was emptied: where the answer box starts.
    virtual void place_answer_box() {}

    // Lays out the two counters' group boxes at their top left corners.
    void place_counters(QPoint hits_box, QPoint misses_box);
    // One correct answer: the hit counter up and shown, the player's hit recorded.
    void count_hit();
    // With the automatic turn change, the main window's "Siguiente >>" is
    // clicked; its handler runs even while the button is disabled.
    void pass_turn();

private:
    void show_counters();
    void count_miss();
    void place_answer_box_in_tab_order();

    BoardDesign design_;
    QMenuBar *menu_bar_ = nullptr;
    QWidget *client_area_ = nullptr;
    bool first_show_ = true;
};

// A board whose answer is checked when its button is pressed (boards 1, 2
// and the mental board).
class AnswerBoard : public BoardForm {
    Q_OBJECT

public:
    // The expected value of the exercise on show.
    std::int32_t answer = 0;
    platform::GradientButton *Color95Button1;

    // The check: an empty box only gets the focus; else a hit or a miss.
    void Color95Button1Click();
    // A correct answer, in this order: the feedback (reward dialog included)
    // before anything is counted, the hit, the pause, the turn change and the
    // next exercise.
    void exercise_hit();

protected:
    AnswerBoard(QWidget *parent, const BoardDesign &design, const QString &check_caption,
                int check_caption_pixels = 18);

    // Whether this correct answer gives the hit feedback; called once per
    // correct answer (the mental board gives it every second time).
    virtual bool feedback_on_this_hit() { return true; }
};

// One exercise of a one-column starter board.
struct OneColumnExercise {
    std::int32_t minuend;
    std::int32_t subtrahend;
    std::int32_t answer;
};
using OneColumnDraw = OneColumnExercise (*)(platform::Random &random);

// Where the components of a one-column board stand.
struct OneColumnLayout {
    QRect image;
    QRect minuend;
    Qt::Alignment minuend_alignment;
    QRect subtrahend;
    Qt::Alignment subtrahend_alignment;
    QPoint minus_sign;
    QRect bar;
    QRect answer_box;
    QRect check_button;
    QPoint hits_box;
    QPoint misses_box;
};

// The two one-column starter boards: a digit (or a number to 18) minus a
// digit, answered whole and checked by "&Comprobar".
class OneColumnBoard : public AnswerBoard {
    Q_OBJECT

public:
    QLabel *Label_u_f1; // minuend
    QLabel *Label_u_f2; // subtrahend
    QLabel *Label_signo_mas;
    QFrame *Shape1;

    // A key click for every digit that reaches the box; nothing is compared.
    void Memo_resChange();

protected:
    OneColumnBoard(QWidget *parent, const BoardDesign &design, const OneColumnLayout &layout,
                   OneColumnDraw draw);

    void draw_exercise() override;

private:
    OneColumnDraw draw_;
};

// A board on which every typed digit is checked at once against the column
// being answered, units first (boards 3, 3b, 4, 4b and 5).
class ColumnBoard : public BoardForm {
    Q_OBJECT

public:
    // The column being answered: 1 units, 2 tens, 3 hundreds, 4 thousands.
    int column = 1;
    // The expected result digit of each column; the board's draw sets them.
    std::int32_t answer_u = 0;
    std::int32_t answer_d = 0;
    std::int32_t answer_c = 0;
    std::int32_t answer_um = 0;

    // The column rule: an empty box only gets the focus; a refused digit
    // stops; else the key click and the digit compared with the column's.
    void Memo_resChange();
    // One correct digit: the hit counted, before_hit_pause(), the 300 ms pause.
    void column_hit();

    int column_count() const { return static_cast<int>(answer_box_lefts_.size()); }
    // Sets the expected result digit of `column` (the board's draw).
    void set_answer(int column, std::int32_t digit);

protected:
    // `answer_box_lefts`: the answer box's Left over each column, units first;
    // their number is the board's number of columns.
    ColumnBoard(QWidget *parent, const BoardDesign &design, std::vector<int> answer_box_lefts);

    // Back to the units: the answer box over them and `column` 1.
    void place_answer_box() override;

    // The board's own steps of the column rule.
    // Before the key click: true refuses the digit (the board has told the
    // child and emptied the box); nothing is counted.
    virtual bool refuse_digit() { return false; }
    // A right digit in a column that is not the last: shown in its result label.
    virtual void show_result_digit(int column, const QString &digit)
    {
        (void)column;
        (void)digit;
    }
    // The answer box has moved on to `column` (borrow steps of the borrowing boards).
    virtual void entered_column(int column) { (void)column; }
    // Just before the pause of a correct digit (board 5's animation).
    virtual void before_hit_pause() {}

private:
    std::int32_t expected_digit() const;
    void move_to_next_column(const QString &digit);
    void complete_exercise();

    std::vector<int> answer_box_lefts_;
};
