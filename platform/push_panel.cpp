#include "platform/push_panel.h"

#include <QPainter>

namespace platform {

PushPanel::PushPanel(QWidget *parent) : ClickLabel(QString(), parent)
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

void PushPanel::paintEvent(QPaintEvent *event)
{
    ClickLabel::paintEvent(event);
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
