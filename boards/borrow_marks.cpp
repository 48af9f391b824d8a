#include "boards/borrow_marks.h"

#include "platform/colours.h"
#include "platform/fonts.h"
#include "shell/game_services.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace {

constexpr std::uint32_t pause_between_marks_ms = 300;

using platform::blue;
using platform::grey;
using platform::red;

// The tens stand just before the digit they borrow for, by its font.
bool placed_by_font(MarkKind kind)
{
    return kind == MarkKind::borrowed_ten || kind == MarkKind::borrowed_ten_small;
}

MarkGroup joined(const MarkSequence &groups)
{
    MarkGroup all;
    for (const MarkGroup &group : groups) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

// The ten the borrowing column takes. When its own digit is already crossed,
// the small ten goes before the reduced digit: the tens first put their cross
// and reduced digit back in sight, the hundreds show it with the reduced digit.
MarkSequence borrowed_ten(const BorrowingColumn &borrowing, std::int32_t method)
{
    const int column = borrowing.column;
    if (method != borrow_take_from_minuend || !borrowing.own_digit_crossed) {
        return {{{MarkKind::borrowed_ten, column}}};
    }
    if (column == 2) {
        return {{{MarkKind::cross, column}, {MarkKind::reduced_digit, column}},
                {{MarkKind::borrowed_ten_small, column}}};
    }
    return {{{MarkKind::reduced_digit, column}, {MarkKind::borrowed_ten_small, column}}};
}

// The lending column's cross and reduced digit, and the chain through its
// zeros: each further cross comes with the reduced digit before it.
MarkSequence crossed_lenders(const BorrowingColumn &borrowing)
{
    const auto &digits = borrowing.minuend_digits;
    const int columns = static_cast<int>(digits.size());
    int lender = borrowing.column + 1;
    MarkSequence groups{{{MarkKind::cross, lender}}, {{MarkKind::reduced_digit, lender}}};
    while (lender < columns && digits[static_cast<std::size_t>(lender - 1)] == 0) {
        ++lender;
        groups.back().push_back({MarkKind::cross, lender});
        groups.push_back({{MarkKind::reduced_digit, lender}});
    }
    return groups;
}

} // namespace

MarkSequence borrow_mark_sequence(const BorrowingColumn &borrowing, std::int32_t method,
                                  MarkForm form)
{
    const int columns = static_cast<int>(borrowing.minuend_digits.size());
    if (borrowing.column < 1 || borrowing.column >= columns) {
        return {};
    }
    MarkSequence own = borrowed_ten(borrowing, method);
    MarkSequence chain; // the crossed zeros' further columns keep their pauses
    if (method == borrow_take_from_minuend) {
        const MarkSequence lenders = crossed_lenders(borrowing);
        own.insert(own.end(), lenders.begin(), lenders.begin() + 2);
        chain.assign(lenders.begin() + 2, lenders.end());
    } else {
        own.push_back({{MarkKind::plus_one, borrowing.column + 1}});
    }
    if (form == MarkForm::drawn) {
        own = {joined(own)};
    }
    own.insert(own.end(), chain.begin(), chain.end());
    return own;
}

int reduced_digit(int digit)
{
    return digit == 0 ? 9 : digit - 1;
}

MarkLook mark_look(MarkKind kind)
{
    switch (kind) {
    case MarkKind::borrowed_ten:
        return {QStringLiteral("1 "), 48, true, true, red, Qt::AlignLeft | Qt::AlignTop};
    case MarkKind::borrowed_ten_small:
        return {QStringLiteral("1  "), 29, true, true, red, Qt::AlignLeft | Qt::AlignVCenter};
    case MarkKind::plus_one:
        return {QStringLiteral("+1"), 24, true, false, blue, Qt::AlignCenter};
    case MarkKind::cross:
        return {QStringLiteral("X"), 48, false, false, grey, Qt::AlignHCenter | Qt::AlignTop};
    case MarkKind::reduced_digit:
        break;
    }
    return {QString(), 29, true, false, blue, Qt::AlignCenter};
}

DigitMetrics digit_metrics(const QFont &font)
{
    const QFontMetrics metrics(font);
    return {.advance = metrics.horizontalAdvance(QLatin1Char('0')),
            .digit_ink_left = metrics.boundingRect(QLatin1Char('0')).left(),
            .one_ink_right = metrics.boundingRect(QLatin1Char('1')).right()};
}

QRect mark_place(const Mark &mark, int column_left, const DigitMetrics &metrics)
{
    const int left = column_left;
    // The ten's "1" ends a small gap before the ink of the digit it borrows
    // for, which stands centred in its box: the two read as one number, and
    // the wider space on the ten's left keeps it apart from the lending digit.
    const auto before = [&](int digit_left, int digit_width) {
        const int digit_ink =
            digit_left + (digit_width - metrics.advance) / 2 + metrics.digit_ink_left;
        const int gap = std::max(3, metrics.advance / 6);
        return digit_ink - gap - metrics.one_ink_right;
    };
    switch (mark.kind) {
    case MarkKind::borrowed_ten:
        return {before(left, 51), 55, 51, 56};
    case MarkKind::borrowed_ten_small:
        return {before(left + 5, 41), 30, 36, 32};
    case MarkKind::plus_one:
        return {left + 5, 105, 41, 26};
    case MarkKind::cross:
        // As tall as the minuend digit it crosses.
        return {left, 55, 51, mark.column >= 3 ? 51 : 56};
    case MarkKind::reduced_digit:
        break;
    }
    return {left + 5, 30, 41, 31};
}

QString mark_label_name(const Mark &mark)
{
    static const char *const kinds[] = {"Label_ayuda_", "Label_ayuda2_", "Label_mas1_",
                                        "Label_vosk_", "Label_menos1_"};
    static const char *const columns[] = {"u", "d", "c", "um"};
    const int column = std::clamp(mark.column, 1, 4);
    return QString::fromLatin1(kinds[static_cast<int>(mark.kind)]) +
           QString::fromLatin1(columns[column - 1]);
}

BorrowMarkLabels::BorrowMarkLabels(QWidget &board, std::vector<int> column_lefts)
    : board_(board), column_lefts_(std::move(column_lefts))
{
    platform::when_first_shown(board_, [this] { place_the_tens(); });
}

QRect BorrowMarkLabels::place_of(const Mark &mark, const DigitMetrics &metrics) const
{
    return mark_place(mark, column_lefts_.at(static_cast<std::size_t>(mark.column - 1)), metrics);
}

void BorrowMarkLabels::place_the_tens()
{
    for (const auto &[mark, label] : labels_) {
        if (placed_by_font(mark.kind)) {
            label->setGeometry(place_of(mark, digit_metrics(label->font())));
        }
    }
}

QLabel *BorrowMarkLabels::make(const Mark &mark)
{
    const MarkLook look = mark_look(mark.kind);
    auto *label = new QLabel(look.caption, &board_);
    label->setObjectName(mark_label_name(mark));
    label->setFont(platform::pixel_font(QStringLiteral("Bodrin"), look.pixels, look.bold, false,
                                        look.underline));
    // The tens move to their Left by their font's metrics at the first showing.
    label->setGeometry(place_of(mark, {}));
    label->setAlignment(look.alignment);
    platform::set_text_colour(label, look.colour);
    // Clicks go through to what lies beneath (the answer box, the digits).
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    labels_.emplace_back(mark, label);
    return label;
}

QLabel *BorrowMarkLabels::label(const Mark &mark) const
{
    const auto found = std::find_if(labels_.begin(), labels_.end(),
                                    [&](const auto &entry) { return entry.first == mark; });
    return found == labels_.end() ? nullptr : found->second;
}

void BorrowMarkLabels::hide_all()
{
    for (const auto &entry : labels_) {
        entry.second->hide();
    }
}

void BorrowMarkLabels::show(const MarkSequence &sequence)
{
    for (std::size_t at = 0; at < sequence.size(); ++at) {
        for (const Mark &mark : sequence[at]) {
            if (QLabel *shown = label(mark)) {
                shown->show();
            }
        }
        if (at + 1 < sequence.size()) {
            // The wait paints nothing: what must be seen is painted first.
            paint_now(sequence[at]);
            wait_ms(pause_between_marks_ms);
        }
    }
}

void BorrowMarkLabels::paint_now(const MarkGroup &group) const
{
    // Each mark is painted itself: a painting of the whole board leaves out
    // what stands over its opaque background picture. Painting a mark also
    // paints everything else of the board that changed since it was last
    // painted (the answer box moved on), and nothing that did not.
    for (const Mark &mark : group) {
        if (QLabel *shown = label(mark)) {
            shown->repaint();
        }
    }
}
