#include "platform/label.h"

#include <QMouseEvent>
#include <QPainter>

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

BlankKeepingLabel::BlankKeepingLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void BlankKeepingLabel::paintEvent(QPaintEvent *)
{
    // Qt leaves trailing blanks out of a line's width when it aligns it, so
    // each line is placed by hand.
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    int top = area.top();
    for (const QString &line : text().split(QLatin1Char('\n'))) {
        const int width = metrics.horizontalAdvance(line);
        int left = area.left();
        if (alignment() & Qt::AlignRight) {
            left = area.right() + 1 - width;
        } else if (alignment() & Qt::AlignHCenter) {
            left = area.left() + (area.width() - width) / 2;
        }
        painter.drawText(left, top + metrics.ascent(), line);
        top += metrics.lineSpacing();
    }
}

} // namespace platform
