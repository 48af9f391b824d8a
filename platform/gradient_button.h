#pragma once

#include <QColor>
#include <QPushButton>

namespace platform {

// The game's command button: a face with a vertical gradient of its colour,
// text in black or white by the face's lightness unless a text colour is set.
class GradientButton : public QPushButton {
    Q_OBJECT

public:
    explicit GradientButton(const QString &caption, QWidget *parent = nullptr);

    void set_face_colour(const QColor &colour);
    QColor face_colour() const { return face_colour_; }
    void set_text_colour(const QColor &colour);

    // A click by the program: runs the click handlers also while the button
    // is disabled, which the automatic turn change of a one-player game needs.
    void perform_click();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_colour_{192, 192, 192};
    QColor text_colour_;
};

} // namespace platform
