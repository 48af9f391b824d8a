/*
 * Draws a rounded push button wholly by its own painting, deriving the shades of each state from
 * one face colour. The setters store a colour and ask for a repaint; enabled, hover, pressed and
 * focus states are read afresh at each painting.
 */
#include "platform/gradient_button.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace platform {

namespace {

QColor automatic_text_colour(const QColor &face)
{
    return face.lightness() > 150 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

GradientButton::GradientButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    // In a dialog, Enter would otherwise press whichever of these buttons has the focus.
    setAutoDefault(false);
}

void GradientButton::set_face_colour(const QColor &colour)
{
    face_colour_ = colour;
    update();
}

void GradientButton::set_text_colour(const QColor &colour)
{
    text_colour_ = colour;
    update();
}

void GradientButton::perform_click()
{
    // The signal is emitted directly because click() does nothing on a disabled button; pressed
    // and released are not sent.
    emit clicked(false);
}

void GradientButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of one pixel leaves room for the outline, whose pen is 2 wide with the focus.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool pressed = isDown();
    QColor face = isEnabled() ? face_colour_ : face_colour_.lighter(125);
    if (underMouse() && isEnabled() && !pressed) {
        face = face.lighter(110);
    }
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, pressed ? face.darker(115) : face.lighter(150));
    gradient.setColorAt(1.0, pressed ? face.lighter(120) : face.darker(115));

    QPainterPath outline;
    outline.addRoundedRect(area, 6, 6);
    painter.fillPath(outline, gradient);
    painter.setPen(QPen(face.darker(170), hasFocus() ? 2.0 : 1.0));
    painter.drawPath(outline);

    // Judged by the plain face colour, not the hover shade, so the text does not change colour
    // under the mouse: the default grey, lightness 192, gets black.
    QColor text = text_colour_.isValid() ? text_colour_ : automatic_text_colour(face_colour_);
    if (!isEnabled()) {
        text = face_colour_.darker(140);
    }
    painter.setPen(text);
    painter.setFont(font());
    const QRectF text_area = pressed ? area.translated(1, 1) : area;
    painter.drawText(text_area, Qt::AlignCenter | Qt::TextShowMnemonic, this->text());
}

} // namespace platform
