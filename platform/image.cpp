#include "platform/image.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace platform {

Image::Image(QWidget *parent) : QWidget(parent) {}

bool Image::load_picture(const QString &path)
{
    // The boards share one background file: decode it once and share it.
    const QFileInfo file(path);
    const QString key = file.absoluteFilePath() + QLatin1Char('@') +
                        QString::number(file.lastModified().toMSecsSinceEpoch()) +
                        QLatin1Char('/') + QString::number(file.size());
    QPixmap loaded;
    if (!QPixmapCache::find(key, &loaded)) {
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull()) {
            return false;
        }
        loaded = QPixmap::fromImage(image);
        QPixmapCache::insert(key, loaded);
    }
    set_picture(loaded);
    return true;
}

void Image::set_picture(const QPixmap &picture)
{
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

QPixmap &Image::canvas()
{
    if (picture_.size() != size()) {
        QPixmap grown(size());
        grown.fill(Qt::transparent);
        if (!picture_.isNull()) {
            QPainter painter(&grown);
            painter.drawPixmap(0, 0, picture_);
        }
        picture_ = grown;
        note_whether_opaque();
    }
    return picture_;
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
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    if (stretch_) {
        painter.drawPixmap(rect(), picture_);
    } else if (center_) {
        painter.drawPixmap((width() - picture_.width()) / 2, (height() - picture_.height()) / 2,
                           picture_);
    } else {
        painter.drawPixmap(0, 0, picture_);
    }
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace platform
