/*
 * Paints a push button as a shaded ellipse in its face colour, while QPushButton keeps the clicks,
 * the focus and the pressed state that paintEvent() reads.
 */
#include "platform/round_button.h"

#include <QPainter>
#include <QRadialGradient>

namespace platform {

RoundButton::RoundButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // Inside a dialog a push button is otherwise auto-default, and Enter could press it.
    setAutoDefault(false);
}

void RoundButton::set_face_colour(const QColor &colour)
{
    face_colour_ = colour;
    update();
}

void RoundButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outline, up to 2 pixels wide and centred on the ellipse's
    // edge.
    const QRectF dome = QRectF(rect()).adjusted(2, 2, -2, -2);
    const bool pressed = isDown();
    // The light falls from the top left, or from below while pressed.
    const QPointF light =
        pressed ? QPointF(dome.center().x(), dome.bottom() - dome.height() / 4)
                : QPointF(dome.left() + dome.width() / 3, dome.top() + dome.height() / 4);
    QRadialGradient gradient(light, std::max(dome.width(), dome.height()));
    gradient.setColorAt(0.0, face_colour_.lighter(170));
    gradient.setColorAt(0.6, face_colour_);
    gradient.setColorAt(1.0, face_colour_.darker(160));
    painter.setBrush(gradient);
    painter.setPen(QPen(face_colour_.darker(200), hasFocus() ? 2.0 : 1.0));
    painter.drawEllipse(dome);
    // Keeps the caption readable on its face: the default light grey has a lightness of 192 and
    // gets black.
    painter.setPen(face_colour_.lightness() > 150 ? Qt::black : Qt::white);
    painter.setFont(font());
    painter.drawText(pressed ? dome.translated(1, 1) : dome, Qt::AlignCenter | Qt::TextShowMnemonic,
                     text());
}

} // namespace platform
