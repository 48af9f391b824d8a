#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace platform {

// A picture box: shows its picture at its own size, stretched to the box, or
// centred; programs may also draw on its picture as on a canvas.
class Image : public QWidget {
    Q_OBJECT

public:
    explicit Image(QWidget *parent = nullptr);

    // Loads a picture file; false (and the picture unchanged) when it cannot.
    bool load_picture(const QString &path);
    // The same for a box that is not shown yet and does not take the size of
    // its picture: the file is found now, by its path from the current
    // folder, and decoded when the box first paints or its picture is first
    // asked for. A file that then proves to be no picture leaves the box empty.
    void load_picture_when_shown(const QString &path);
    // The same for a picture that must prove to be one now: the file is read
    // now and its header checked, false (and the box empty) when it cannot be
    // read or is no picture; its pixels are decoded at the first need. Only
    // damage that the header does not show leaves the box empty then.
    bool read_picture_for_showing(const QString &path);
    void set_picture(const QPixmap &picture);
    const QPixmap &picture() const;
    bool has_picture() const { return !picture().isNull(); }

    // The picture as a canvas of the box's size, kept when the box grows.
    QPixmap &canvas();
    // Draws on the canvas when the picture is first needed (the box painted,
    // its picture or canvas asked for) instead of now: a box that lies behind
    // an opaque picture is never painted, and its canvas is never made.
    void draw_when_needed(std::function<void(QPainter &)> drawing);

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
    void draw_picture(QPainter &painter) const;
    void decode_waiting_picture() const;
    QPixmap &grown_to_box() const;

    mutable QPixmap picture_;
    mutable QString waiting_file_;     // absolute; decoded at the first need
    mutable QByteArray waiting_bytes_; // a file read, decoded at the first need
    mutable std::vector<std::function<void(QPainter &)>> waiting_drawings_;
    bool stretch_ = false;
    bool center_ = false;
    bool auto_size_ = false;
};

} // namespace platform
