/*
 * Shows a picture in a widget and puts off costly work until the pixels are needed. A file path,
 * file bytes or queued drawings wait in mutable fields; painting, picture() and canvas() turn them
 * into picture_ through decode_waiting_picture(), drawings last. set_picture() throws away
 * whatever waits, so the deferred loaders call it before they store something new.
 */
#include "platform/image.h"

#include "platform/bitmap_file.h"
#include "platform/clip_rectangles.h"
#include "platform/whole_file.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include <utility>

namespace platform {

Image::Image(QWidget *parent) : QWidget(parent) {}

namespace {

// The picture of a file's bytes; null when they are none.
QPixmap decoded_picture(QByteArray bytes)
{
    QImage image = plain_bitmap(bytes);
    if (image.isNull()) {
        // The buffer reads the parameter itself, not a copy, so bytes must outlive it.
        QBuffer buffer(&bytes);
        image = QImageReader(&buffer).read();
    }
    return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image)); // no copy
}

// The picture of a file; null when it is none. The boards share one
// background file: it is decoded once and shared.
QPixmap decoded_picture(const QString &path)
{
    const QFileInfo file(path);
    // Time and size are in the key, so a rewritten file misses its old entry: 300 bytes saved at
    // 5000 ms end in "@5000/300", 301 bytes at 6000 ms in "@6000/301".
    const QString key = file.absoluteFilePath() + QLatin1Char('@') +
                        QString::number(file.lastModified().toMSecsSinceEpoch()) +
                        QLatin1Char('/') + QString::number(file.size());
    QPixmap loaded;
    if (!QPixmapCache::find(key, &loaded)) {
        std::optional<QByteArray> bytes = read_file(path);
        loaded = bytes ? decoded_picture(std::move(*bytes)) : QPixmap();
        // A failure is not cached: the next call reads the file again.
        if (loaded.isNull()) {
            return {};
        }
        QPixmapCache::insert(key, loaded);
    }
    return loaded;
}

// Whether bytes start as a picture the reader can decode: its format known
// and its header sound.
bool looks_like_a_picture(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    return reader.canRead() && reader.size().isValid();
}

} // namespace

bool Image::load_picture(const QString &path)
{
    const QPixmap loaded = decoded_picture(path);
    if (loaded.isNull()) {
        return false;
    }
    set_picture(loaded);
    return true;
}

void Image::load_picture_when_shown(const QString &path)
{
    // Must come before the path is stored, since it clears waiting_file_.
    set_picture({});
    waiting_file_ = QFileInfo(path).absoluteFilePath();
}

bool Image::read_picture_for_showing(const QString &path)
{
    set_picture({});
    std::optional<QByteArray> bytes = read_file(path);
    if (!bytes || !looks_like_a_picture(*bytes)) {
        return false;
    }
    waiting_bytes_ = std::move(*bytes);
    return true;
}

void Image::decode_waiting_picture() const
{
    // At most one of the two is set. Each is emptied as it is taken, so a file that fails to
    // decode is not tried again at every paint.
    if (!waiting_file_.isEmpty()) {
        picture_ = decoded_picture(std::exchange(waiting_file_, QString()));
    } else if (!waiting_bytes_.isEmpty()) {
        picture_ = decoded_picture(std::exchange(waiting_bytes_, QByteArray()));
    }
    if (!waiting_drawings_.empty()) {
        // Emptied before it runs, so a drawing that asks for the picture does not start the list
        // over. One painter serves them all: a pen set by one drawing stays for the next.
        const auto drawings = std::exchange(waiting_drawings_, {});
        QPainter painter(&grown_to_box());
        for (const auto &draw : drawings) {
            draw(painter);
        }
    }
}

const QPixmap &Image::picture() const
{
    decode_waiting_picture();
    return picture_;
}

void Image::set_picture(const QPixmap &picture)
{
    waiting_file_.clear();
    waiting_bytes_.clear();
    waiting_drawings_.clear();
    picture_ = picture;
    if (auto_size_ && !picture_.isNull()) {
        resize(picture_.size());
    }
    note_whether_opaque();
    update();
}

void Image::note_whether_opaque()
{
    // A stretched picture without transparency covers the whole box: what
    // lies behind it (the window's background, other pictures) is not painted.
    setAttribute(Qt::WA_OpaquePaintEvent, stretch_ && !picture_.isNull() && !picture_.hasAlpha());
}

QPixmap &Image::grown_to_box() const
{
    // A shrunken box counts too: a 100x80 picture in a 120x60 box gains 20 transparent columns and
    // loses its bottom 20 rows.
    if (picture_.size() != size()) {
        QPixmap grown(size());
        grown.fill(Qt::transparent);
        if (!picture_.isNull()) {
            QPainter painter(&grown);
            painter.drawPixmap(0, 0, picture_);
        }
        picture_ = grown;
    }
    return picture_;
}

QPixmap &Image::canvas()
{
    decode_waiting_picture();
    grown_to_box();
    note_whether_opaque();
    return picture_;
}

void Image::draw_when_needed(std::function<void(QPainter &)> drawing)
{
    // What the drawing captures must live until it runs; set_picture() drops it unrun.
    waiting_drawings_.push_back(std::move(drawing));
    update();
}

void Image::set_stretch(bool stretch)
{
    stretch_ = stretch;
    note_whether_opaque();
    update();
}

void Image::set_center(bool center)
{
    center_ = center;
    update();
}

void Image::set_auto_size(bool auto_size)
{
    auto_size_ = auto_size;
    if (auto_size_ && !picture_.isNull()) {
        resize(picture_.size());
    }
}

void Image::paintEvent(QPaintEvent *)
{
    decode_waiting_picture();
    note_whether_opaque(); // for the next paintings, once a waiting picture is known
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    draw_in_clip_rectangles(painter, [&] { draw_picture(painter); });
}

void Image::draw_picture(QPainter &painter) const
{
    if (stretch_) {
        painter.drawPixmap(rect(), picture_);
    } else if (center_) {
        // A larger picture gets a negative offset and loses both sides alike: 140 pixels in a box
        // of 100 start at -20.
        painter.drawPixmap((width() - picture_.width()) / 2, (height() - picture_.height()) / 2,
                           picture_);
    } else {
        painter.drawPixmap(0, 0, picture_);
    }
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that got the press, so dragging off the box before
    // letting go makes no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace platform
