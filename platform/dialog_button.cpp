/*
 * A push button that paints itself and can answer Escape for its whole window. As a cancel button
 * it filters the application's events, because the key goes to whichever widget has the focus, not
 * to the button. A matching key press becomes an ordinary click, so the same clicked handlers run
 * as for the mouse.
 */
#include "platform/dialog_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace platform {

DialogButton::DialogButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // Inside a dialog, a push button is auto-default unless told otherwise and could become the
    // default on gaining focus; here only set_default_button decides.
    setAutoDefault(false);
}

void DialogButton::set_default_button(bool is_default)
{
    setDefault(is_default);
}

void DialogButton::set_cancel_button(bool is_cancel)
{
    if (is_cancel == cancel_) {
        return;
    }
    cancel_ = is_cancel;
    if (cancel_) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

void DialogButton::set_text_colour(const QColor &colour)
{
    text_colour_ = colour;
    update();
}

bool DialogButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && isVisible() &&
        isEnabled()) {
        auto *key_event = static_cast<QKeyEvent *>(event);
        const auto *widget = static_cast<QWidget *>(watched);
        // Other windows keep their own Escape. The tracker is asked last, so it sees only Escape
        // presses meant for this window while the button is visible and enabled; an unaccepted key
        // travels on to parent widgets and can pass this filter again.
        if (key_event->key() == Qt::Key_Escape && widget->window() == window() &&
            key_deliveries_.first_delivery(*widget, event)) {
            click();
            return true;
        }
    }
    return QPushButton::eventFilter(watched, event);
}

void DialogButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the widest outline: in a button 80 wide the edges lie at 1 and 79,
    // and a 2-pixel pen covers 0 to 80.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool pressed = isDown();
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, pressed ? QColor(210, 210, 205) : QColor(255, 255, 255));
    gradient.setColorAt(1.0, pressed ? QColor(245, 245, 240) : QColor(214, 208, 197));
    QPainterPath outline;
    outline.addRoundedRect(area, 4, 4);
    painter.fillPath(outline, gradient);
    const bool highlighted = hasFocus() || isDefault() || underMouse();
    painter.setPen(
        QPen(highlighted ? QColor(0, 60, 116) : QColor(120, 120, 120), highlighted ? 2.0 : 1.0));
    painter.drawPath(outline);
    painter.setPen(isEnabled() ? text_colour_ : QColor(160, 160, 160));
    painter.setFont(font());
    painter.drawText(pressed ? area.translated(1, 1) : area, Qt::AlignCenter | Qt::TextShowMnemonic,
                     text());
}

} // namespace platform
