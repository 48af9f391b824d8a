#include "platform/memo.h"

#include "platform/form.h"

#include <QKeyEvent>

namespace platform {

Memo::Memo(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrame(true);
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
