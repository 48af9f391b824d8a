#pragma once

#include "platform/form.h"

#include <QColor>
#include <QPushButton>

namespace platform {

// A dialog's button that can be its default button (Enter presses it) or its
// cancel button (Escape presses it).
class DialogButton : public QPushButton {
    Q_OBJECT

public:
    explicit DialogButton(const QString &caption, QWidget *parent = nullptr);

    void set_default_button(bool is_default);
    void set_cancel_button(bool is_cancel);
    bool is_cancel_button() const { return cancel_; }
    void set_text_colour(const QColor &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool cancel_ = false;
    KeyDeliveryTracker key_deliveries_;
    QColor text_colour_{Qt::black};
};

} // namespace platform
