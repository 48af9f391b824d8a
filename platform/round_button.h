#pragma once

#include <QColor>
#include <QPushButton>

namespace platform {

// A round, domed button with a coloured face.
class RoundButton : public QPushButton {
    Q_OBJECT

public:
    explicit RoundButton(const QString &caption, QWidget *parent = nullptr);
    void set_face_colour(const QColor &colour);
    QColor face_colour() const { return face_colour_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_colour_{Qt::lightGray};
};

} // namespace platform
