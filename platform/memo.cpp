#include "platform/memo.h"

#include "platform/fonts.h"
#include "platform/form.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace platform {

Memo::Memo(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrame(true);
    // Every board is built at start-up and shown later.
    measure_font_when_shown(*this);
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    char key = typed_char(*event);
    if (key != 0 && on_key_press) {
        on_key_press(key);
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void Memo::set_line_top(int y)
{
    line_top_ = y;
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place_line();
}

void Memo::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // The frame around the line is the style's.
    if (event->type() == QEvent::StyleChange && line_top_) {
        place_line();
    }
}

void Memo::place_line()
{
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const int contents_top =
        style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).top();
    // A line edit leaves one pixel between its contents' top and its line.
    setTextMargins(0, std::max(0, *line_top_ - contents_top - 1), 0, 0);
}

} // namespace platform
