/*
 * Builds the mental board's range menus from one table and applies the choices made in them to the
 * two global limits. A click first has its automatic toggle undone and then goes to the handler in
 * the item's row; range_item_click judges the choice, moves the marks, stores the limit and draws
 * a new exercise. The judging is kept in range_choice, which touches neither menus nor globals.
 * Throughout, a random subtrahend's limit must not exceed the minuend's.
 */
#include "boards/mental_ranges.h"

#include "boards/cmental1.h"
#include "platform/hints.h"
#include "platform/menus.h"
#include "platform/message_box.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <iterator>

// Both start at 11, a random 0 to 10 on each side. Equal limits already satisfy the rule that the
// subtrahend's may not be larger.
std::int32_t mental_minuend_limit = initial_mental_limit;
std::int32_t mental_subtrahend_limit = initial_mental_limit;

RangeOutcome range_choice(RangeMenu menu, std::int32_t limit, std::int32_t minuend_limit,
                          std::int32_t subtrahend_limit)
{
    switch (menu) {
    case RangeMenu::minuend:
        // With the subtrahend at 51, choosing minuend 21 lowers; choosing 51 is accepted, as equal
        // limits are allowed. A fixed subtrahend is at most 10 and the smallest minuend limit is
        // 11, so it can't cause a lowering.
        return subtrahend_limit > limit ? RangeOutcome::lowering : RangeOutcome::accepted;
    case RangeMenu::random_subtrahend:
        // With the minuend at 21, a random subtrahend of 51 is refused and one of 21 accepted. The
        // unlimited subtrahend, 201, is accepted only when the minuend is unlimited too, at 251.
        return minuend_limit < limit ? RangeOutcome::refused : RangeOutcome::accepted;
    default:
        return RangeOutcome::accepted;
    }
}

namespace {

const QString refusal_message =
    QStringLiteral("\n\nNo puedes elegir un valor\n\n'mayor' que el del minuendo.\n");
const QString lowering_message =
    QStringLiteral("\n\n El minuendo no puede ser 'menor' que el sustraendo.\n\n El programa "
                   "disminuirá el valor máximo del sustraendo\n para que sea igual al valor del "
                   "minuendo.\n");

using Item = QAction *TForm_cmental1::*;
using Handler = void (TForm_cmental1::*)();

// One menu item. Pointers to members let the table name a board's actions and handlers before any
// board exists. For random ranges the limit is one above the largest value, so "Hasta 10" holds
// 11; for fixed items it is the subtrahend itself. A null separator_before means no separator line
// above the item.
struct RangeItem {
    Item item;
    Handler handler;
    RangeMenu menu;
    std::int32_t limit;
    const char *caption; // UTF-8, blanks as they stand
    const char *hint;
    Item separator_before = nullptr;
};

using F = TForm_cmental1;
constexpr RangeMenu minuend_menu = RangeMenu::minuend;
constexpr RangeMenu random_menu = RangeMenu::random_subtrahend;
constexpr RangeMenu fixed_menu = RangeMenu::fixed_subtrahend;

// In menu order: "&Minuendo", the submenu "Elegido al azar, hasta...", then
// the fixed values of "&Sustraendo".
const RangeItem range_items[] = {
    {&F::Hasta101, &F::Hasta101Click, minuend_menu, 11, "Hasta 10",
     "Valor elegido al azar, desde '0' hasta '10'"},
    {&F::Hasta201, &F::Hasta201Click, minuend_menu, 21, "Hasta 20",
     "Valor elegido al azar, desde '0' hasta '20'"},
    {&F::Hasta301, &F::Hasta301Click, minuend_menu, 31, "Hasta 30",
     "Valor elegido al azar, desde '0' hasta '30'"},
    {&F::Hasta401, &F::Hasta401Click, minuend_menu, 41, "Hasta 40",
     "Valor elegido al azar, desde '0' hasta '40'"},
    {&F::Hasta501, &F::Hasta501Click, minuend_menu, 51, "Hasta 50",
     "Valor elegido al azar, desde '0' hasta '50'"},
    {&F::Hasta701, &F::Hasta701Click, minuend_menu, 101, "Hasta  100",
     "Valor elegido al azar, desde '0' hasta '100'", &F::Hasta601},
    {&F::sinlimite1, &F::sinlimite1Click, minuend_menu, 251, "Sin límite",
     "Valor elegido al azar, sin límite", &F::N1},

    {&F::Hasta102, &F::Hasta102Click, random_menu, 11, "Hasta 10",
     "Valor elegido al azar, desde '0' hasta '10'"},
    {&F::Hasta202, &F::Hasta202Click, random_menu, 21, "Hasta 20",
     "Valor elegido al azar, desde '0' hasta '20'"},
    {&F::Hasta302, &F::Hasta302Click, random_menu, 31, "Hasta 30",
     "Valor elegido al azar, desde '0' hasta '30'"},
    {&F::Hasta402, &F::Hasta402Click, random_menu, 41, "Hasta 40",
     "Valor elegido al azar, desde '0' hasta '40'"},
    {&F::Hasta502, &F::Hasta502Click, random_menu, 51, "Hasta 50",
     "Valor elegido al azar, desde '0' hasta '50'"},
    {&F::Hasta1001, &F::Hasta1001Click, random_menu, 101, "Hasta  100",
     "Valor elegido al azar, desde '0' hasta '100'", &F::N2},
    {&F::sinlimite2, &F::sinlimite2Click, random_menu, 201, "Sin límite",
     "Valor elegido al azar, sin limite", &F::N4},

    {&F::Fijo11, &F::Fijo11Click, fixed_menu, 1, "Valor fijo a  -1 (tabla de lumbor del 1)",
     "Valor fijo, como una tabla de lumbor, siempre será  '1'", &F::N3},
    {&F::Fijo21, &F::Fijo21Click, fixed_menu, 2, "Valor fijo a  -2 (tabla de lumbor del 2)",
     "Valor fijo, como una tabla de lumbor, siempre será  '2'"},
    {&F::Fijo31, &F::Fijo31Click, fixed_menu, 3, "Valor fijo a  -3",
     "Valor fijo, como una tabla de lumbor, siempre será  '3'"},
    {&F::Fijo41, &F::Fijo41Click, fixed_menu, 4, "Valor fijo a  -4",
     "Valor fijo, como una tabla de lumbor, siempre será  '4'"},
    {&F::Fijo51, &F::Fijo51Click, fixed_menu, 5, "Valor fijo a  -5",
     "Valor fijo, como una tabla de lumbor, siempre será  '5'"},
    {&F::Fijo61, &F::Fijo61Click, fixed_menu, 6, "Valor fijo a  -6",
     "Valor fijo, como una tabla de lumbor, siempre será  '6'"},
    {&F::Fijo71, &F::Fijo71Click, fixed_menu, 7, "Valor fijo a  -7",
     "Valor fijo, como una tabla de lumbor, siempre será  '7'"},
    {&F::Fijo81, &F::Fijo81Click, fixed_menu, 8, "Valor fijo a  -8",
     "Valor fijo, como una tabla de lumbor, siempre será  '8'"},
    {&F::Fijo91, &F::Fijo91Click, fixed_menu, 9, "Valor fijo a  -9",
     "Valor fijo, como una tabla de lumbor, siempre será  '9'"},
    {&F::Fijo101, &F::Fijo101Click, fixed_menu, 10, "Valor fijo a  -10",
     "Valor fijo, como una tabla de lumbor, siempre será  '10'"},
};

// The result of the search is dereferenced unchecked: the item must be one that create_range_menus
// stored in this board.
const RangeItem &range_item_of(const TForm_cmental1 &board, const QAction *item)
{
    return *std::find_if(std::begin(range_items), std::end(range_items),
                         [&](const RangeItem &row) { return board.*row.item == item; });
}

// The item a lowering clicks: the random subtrahend's of the same limit
// (and caption) as the minuend's.
const RangeItem &random_subtrahend_item(std::int32_t limit)
{
    // Each limit that can lead here has a random row: 11, 21, 31, 41, 51 and 101. Minuend 251 has
    // none, but it can't cause a lowering, since the largest subtrahend limit is 201.
    return *std::find_if(std::begin(range_items), std::end(range_items), [&](const RangeItem &row) {
        return row.menu == random_menu && row.limit == limit;
    });
}

} // namespace

void TForm_cmental1::create_range_menus()
{
    M_Minuendo = MainMenu1->addMenu(QStringLiteral("&Minuendo"));
    platform::set_hint(M_Minuendo->menuAction(),
                       QStringLiteral("Configurar valores del  minuendo"));
    M_Sustraendo = MainMenu1->addMenu(QStringLiteral("&Sustraendo"));
    platform::set_hint(M_Sustraendo->menuAction(),
                       QStringLiteral("Configurar valores del  sustraendo"));
    // Added before the loop so that the submenu stands above the fixed values, which the loop
    // appends to the same menu.
    Elegidoalazarhasta1 = M_Sustraendo->addMenu(QStringLiteral("Elegido al azar, hasta..."));
    // Checkable so that the submenu's own entry can show that the subtrahend is random.
    Elegidoalazarhasta1->menuAction()->setCheckable(true);
    platform::set_hint(Elegidoalazarhasta1->menuAction(),
                       QStringLiteral("Valor elegido al azar, desde '0'  hasta..."));

    // Items are appended as the rows come, so the order of the table is the order within each
    // menu.
    for (const RangeItem &row : range_items) {
        QMenu *menu = row.menu == minuend_menu  ? M_Minuendo
                      : row.menu == random_menu ? Elegidoalazarhasta1
                                                : M_Sustraendo;
        // The separator has to be added before its item, because both go to the end of the menu.
        if (row.separator_before) {
            this->*row.separator_before = menu->addSeparator();
        }
        QAction *item = platform::add_check_item(menu, QString::fromUtf8(row.caption),
                                                 QString::fromUtf8(row.hint));
        this->*row.item = item;
        // A trigger() from code takes this same path, which is how a lowering makes its subtrahend
        // choice.
        connect(item, &QAction::triggered, this, [this, item, handler = row.handler] {
            // The handler sets the marks itself, as on a menu that does not
            // check its items on its own: undo the toggle of the click.
            item->setChecked(!item->isChecked());
            (this->*handler)();
        });
    }
}

void TForm_cmental1::range_item_click(QAction *item)
{
    const RangeItem &chosen = range_item_of(*this, item);
    // Judged against the limits as they stand before the choice; once the new one is stored, a
    // lowering could no longer be told from the old state.
    const RangeOutcome outcome =
        range_choice(chosen.menu, chosen.limit, mental_minuend_limit, mental_subtrahend_limit);
    // Leaves before any mark or limit is touched, so the earlier choice stays in force.
    if (outcome == RangeOutcome::refused) {
        platform::show_message(refusal_message);
        return;
    }

    // The mark moves within the chosen item's group; a subtrahend choice also
    // clears the other kind of subtrahend.
    const bool subtrahend_choice = chosen.menu != minuend_menu;
    // A random 31 marks its row and clears the other random rows and all the fixed ones. A minuend
    // choice leaves the subtrahend's marks alone.
    for (const RangeItem &row : range_items) {
        if (row.menu == chosen.menu) {
            (this->*row.item)->setChecked(row.item == chosen.item);
        } else if (subtrahend_choice && row.menu != minuend_menu) {
            (this->*row.item)->setChecked(false);
        }
    }
    // The submenu's entry is marked for a random subtrahend and cleared for a fixed one; a minuend
    // choice does not affect it.
    if (subtrahend_choice) {
        Elegidoalazarhasta1->menuAction()->setChecked(chosen.menu == random_menu);
    }

    if (chosen.menu == minuend_menu) {
        mental_minuend_limit = chosen.limit;
    } else {
        mental_subtrahend_limit = chosen.limit;
    }
    // With both limits at 51, choosing minuend 21 stores 21, shows the message and triggers the
    // subtrahend's 21. That nested choice compares 21 with 21, is accepted and stores 21.
    if (outcome == RangeOutcome::lowering) {
        // The new minuend limit is already stored, so the subtrahend item of
        // the same caption is accepted and draws an exercise of its own.
        platform::show_message(lowering_message);
        (this->*random_subtrahend_item(chosen.limit).item)->trigger();
    }
    // After a lowering this is the second draw: trigger() returns only when the nested choice has
    // finished, its own draw included.
    new_exercise_mental();
}
