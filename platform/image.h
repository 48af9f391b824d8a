#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform {

// A picture box: shows its picture at its own size, stretched to the box, or
// centred; programs may also draw on its picture as on a canvas.
class Image : public QWidget {
    Q_OBJECT

public:
    explicit Image(QWidget *parent = nullptr);

    // Loads a picture file; false (and the picture unchanged) when it cannot.
    bool load_picture(const QString &path);
    void set_picture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }
    bool has_picture() const { return !picture_.isNull(); }

    // The picture as a canvas of the box's size, kept when the box grows.
    QPixmap &canvas();

    void set_stretch(bool stretch);
    void set_center(bool center);
    // The box takes the size of each picture it gets.
    void set_auto_size(bool auto_size);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void note_whether_opaque();

    QPixmap picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool auto_size_ = false;
};

} // namespace platform
