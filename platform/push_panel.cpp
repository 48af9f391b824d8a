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
    // The single-line border of the panel, then its bevel just inside it.
    // Filled one-pixel strips land exactly on their pixels, where a drawn
    // line's bottom and right edges would fall under the children.
    const QRect area = rect();
    painter.fillRect(area.left(), area.top(), area.width(), 1, Qt::black);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, Qt::black);
    painter.fillRect(area.left(), area.top(), 1, area.height(), Qt::black);
    painter.fillRect(area.right(), area.top(), 1, area.height(), Qt::black);
    if (bevel_ == Bevel::none) {
        return;
    }
    const QRect inner = area.adjusted(1, 1, -1, -1);
    const QColor highlight(255, 255, 255);
    const QColor shadow(128, 128, 128);
    const bool lowered = bevel_ == Bevel::lowered;
    const QColor top_left = lowered ? shadow : highlight;
    const QColor bottom_right = lowered ? highlight : shadow;
    painter.fillRect(inner.left(), inner.top(), inner.width(), 1, top_left);
    painter.fillRect(inner.left(), inner.top(), 1, inner.height(), top_left);
    painter.fillRect(inner.left(), inner.bottom(), inner.width(), 1, bottom_right);
    painter.fillRect(inner.right(), inner.top(), 1, inner.height(), bottom_right);
}

} // namespace platform
