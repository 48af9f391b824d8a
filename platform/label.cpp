#include "platform/label.h"

#include <QMouseEvent>

namespace platform {

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit pressed();
    }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool inside = rect().contains(event->position().toPoint());
    emit released();
    if (inside) {
        emit clicked();
    }
}

} // namespace platform
