#pragma once

#include <QColor>
#include <QPushButton>

namespace platform {

// A button that is only its caption over whatever lies behind it; like a
// graphic control it never takes the keyboard focus, so keys cannot press it.
class TransparentButton : public QPushButton {
    Q_OBJECT

public:
    explicit TransparentButton(const QString &caption, QWidget *parent = nullptr);
    void set_text_colour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor text_colour_{Qt::black};
};

// A green plate with a white rim behind a transparent button, so that a child
// sees a button there.
void add_button_plate(QWidget *parent, const QRect &place);

} // namespace platform
