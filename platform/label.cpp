#include "platform/label.h"

#include <QMouseEvent>

namespace platform {

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent *)
{
    emit pressed();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    // The click is reported before the release, so that the release has the last word.
    if (inside && event->button() == Qt::LeftButton) {
        emit clicked();
    }
    emit released();
}

} // namespace platform
