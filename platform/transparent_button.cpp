/*
 * Paints a push button as its bare caption, with a dotted frame while the mouse is over it or it
 * is down, and makes the plate that can lie behind it.
 */
#include "platform/transparent_button.h"

#include <QFrame>
#include <QPainter>

namespace platform {

TransparentButton::TransparentButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setFlat(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void TransparentButton::set_text_colour(const QColor &colour)
{
    text_colour_ = colour;
    update();
}

void TransparentButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pressed caption moves one pixel right and down; the frame stays in place.
    const QRect area = isDown() ? rect().translated(1, 1) : rect();
    if (underMouse() || isDown()) {
        // A faint frame shows that the caption is a button.
        painter.setPen(QPen(text_colour_, 1, Qt::DotLine));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
    painter.setPen(text_colour_);
    painter.setFont(font());
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void add_button_plate(QWidget *parent, const QRect &place)
{
    // Siblings stack in creation order, so the plate must be made before the button that is to lie
    // over it.
    auto *plate = new QFrame(parent);
    plate->setGeometry(place);
    plate->setStyleSheet(QStringLiteral(
        "QFrame { background-color: #2e9d3a; border: 2px solid white; border-radius: 14px; }"));
}

} // namespace platform
