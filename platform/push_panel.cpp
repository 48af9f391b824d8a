#include "platform/push_panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PushPanel::PushPanel(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The border line and the bevel lie outside the area children fill.
    setContentsMargins(2, 2, 2, 2);
}

void PushPanel::set_outer_bevel(Bevel bevel)
{
    bevel_ = bevel;
    repaint();
}

void PushPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit pressed();
    }
}

void PushPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool inside = rect().contains(event->position().toPoint());
    // The click is reported before the release, so that the release has the last word.
    if (inside) {
        emit clicked();
    }
    emit released();
}

void PushPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = rect().adjusted(0, 0, -1, -1);
    // The single-line border of the panel, then its bevel inside it.
    painter.setPen(Qt::black);
    painter.drawRect(area);
    if (bevel_ == Bevel::none) {
        return;
    }
    const QRect inner = area.adjusted(1, 1, -1, -1);
    const QColor light(255, 255, 255, 200);
    const QColor dark(0, 0, 0, 160);
    const bool lowered = bevel_ == Bevel::lowered;
    painter.setPen(lowered ? dark : light);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(lowered ? light : dark);
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}

} // namespace platform
