#pragma once

#include "boards/board_frame.h"
#include "boards/mental_ranges.h"

#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

// The term of a mental exercise the child must find; the answer box lies over it.
enum class MissingTerm { minuend, subtrahend, result };

// One exercise of the mental board: minuend - subtrahend = result.
struct MentalExercise {
    std::int32_t minuend;
    std::int32_t subtrahend;
    std::int32_t result;
};

// The minuend modulo its limit, then the subtrahend: the limit itself when it
// is a fixed subtrahend, else modulo it; both drawn again (a fixed one stays)
// while the subtrahend is larger. Equal terms are kept: results of 0 occur.
MentalExercise draw_mental_exercise(platform::Random &random, std::int32_t minuend_limit,
                                    std::int32_t subtrahend_limit);
std::int32_t missing_value(const MentalExercise &exercise, MissingTerm term);
// The answer box's Left over a missing term: a little left of the term's
// label, so that the box covers the label whole.
int answer_box_left(MissingTerm term);

// The mental-arithmetic board: a subtraction on one line with one term
// missing, answered whole (up to three digits) and checked by
// "&Comprobación". Its menus choose the ranges and the missing term; typing
// plays no key click, and only every second correct answer gives the feedback.
class TForm_cmental1 : public AnswerBoard {
    Q_OBJECT

public:
    explicit TForm_cmental1(QWidget *parent = nullptr);

    QLabel *Label_minuendo;
    QLabel *Label4; // "-"
    QLabel *Label_sustraendo;
    QLabel *Label3; // "="
    QLabel *Label_resultado;

    QMenuBar *MainMenu1;
    QMenu *M_Minuendo;
    QAction *Hasta101;
    QAction *Hasta201;
    QAction *Hasta301;
    QAction *Hasta401;
    QAction *Hasta501;
    QAction *Hasta601; // separator
    QAction *Hasta701;
    QAction *N1; // separator
    QAction *sinlimite1;

    QMenu *M_Sustraendo;
    QMenu *Elegidoalazarhasta1;
    QAction *Hasta102;
    QAction *Hasta202;
    QAction *Hasta302;
    QAction *Hasta402;
    QAction *Hasta502;
    QAction *N2; // separator
    QAction *Hasta1001;
    QAction *N4; // separator
    QAction *sinlimite2;
    QAction *N3; // separator
    QAction *Fijo11;
    QAction *Fijo21;
    QAction *Fijo31;
    QAction *Fijo41;
    QAction *Fijo51;
    QAction *Fijo61;
    QAction *Fijo71;
    QAction *Fijo81;
    QAction *Fijo91;
    QAction *Fijo101;

    QMenu *M_Incognita;
    QAction *Enelminuendo;
    QAction *Enelsustraendo;
    QAction *Enelresultado;

    // The frame's creation, then the marks of the ranges at start.
    void FormCreate();

    // The range items all follow the one rule of their menu.
    void Hasta101Click() { range_item_click(Hasta101); }
    void Hasta201Click() { range_item_click(Hasta201); }
    void Hasta301Click() { range_item_click(Hasta301); }
    void Hasta401Click() { range_item_click(Hasta401); }
    void Hasta501Click() { range_item_click(Hasta501); }
    void Hasta701Click() { range_item_click(Hasta701); }
    void sinlimite1Click() { range_item_click(sinlimite1); }
    void Hasta102Click() { range_item_click(Hasta102); }
    void Hasta202Click() { range_item_click(Hasta202); }
    void Hasta302Click() { range_item_click(Hasta302); }
    void Hasta402Click() { range_item_click(Hasta402); }
    void Hasta502Click() { range_item_click(Hasta502); }
    void Hasta1001Click() { range_item_click(Hasta1001); }
    void sinlimite2Click() { range_item_click(sinlimite2); }
    void Fijo11Click() { range_item_click(Fijo11); }
    void Fijo21Click() { range_item_click(Fijo21); }
    void Fijo31Click() { range_item_click(Fijo31); }
    void Fijo41Click() { range_item_click(Fijo41); }
    void Fijo51Click() { range_item_click(Fijo51); }
    void Fijo61Click() { range_item_click(Fijo61); }
    void Fijo71Click() { range_item_click(Fijo71); }
    void Fijo81Click() { range_item_click(Fijo81); }
    void Fijo91Click() { range_item_click(Fijo91); }
    void Fijo101Click() { range_item_click(Fijo101); }

    void EnelminuendoClick() { choose_missing_term(Enelminuendo); }
    void EnelsustraendoClick() { choose_missing_term(Enelsustraendo); }
    void EnelresultadoClick() { choose_missing_term(Enelresultado); }

    // The place of the missing term, as its menu's check mark shows it.
    MissingTerm missing_term() const;

protected:
    void draw_exercise() override;
    bool feedback_on_this_hit() override;

private:
    // The two range menus and their 24 items, from one table (mental_ranges.cpp).
    void create_range_menus();
    void create_missing_term_menu();
    // The rule of a range item's menu: refused, or its marks, its limit, a
    // lowering of the subtrahend's range, and a new exercise.
    void range_item_click(QAction *item);
    // A hand-made radio group: the mark on the item, off its siblings, and a
    // new exercise with the box over the chosen term.
    void choose_missing_term(QAction *item);
};

extern TForm_cmental1 *Form_cmental1;

// The board's hits and misses, all players together.
extern std::int32_t hit_count_mental;
extern std::int32_t miss_count_mental;
void reset_counters_mental();

// Flips on every correct answer on this board; the answer gives the feedback
// when it was set before the flip (every second one). Never reset in a run.
extern std::uint8_t feedback_toggle;

// The board's new exercise, correct answer and wrong answer.
void new_exercise_mental();
void exercise_hit_mental();
void miss_mental();
