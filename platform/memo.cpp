#include "platform/memo.h"

#include "platform/fonts.h"
#include "platform/form.h"

#include <QKeyEvent>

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

} // namespace platform
