#include "platform/animated_picture.h"

#include "platform/clip_rectangles.h"

#include <QMovie>
#include <QPainter>
#include <QStyle>

namespace platform {

AnimatedPicture::AnimatedPicture(const QString &file_name, QWidget *parent)
    : QLabel(parent), movie_(std::make_unique<QMovie>(file_name))
{
    setScaledContents(true);
    setMovie(movie_.get());
    connect(movie_.get(), &QMovie::frameChanged, this, &AnimatedPicture::frame_changed);
}

void AnimatedPicture::decode_first_frame() const
{
    if (movie_->currentFrameNumber() < 0) {
        movie_->jumpToFrame(0);
    }
}

void AnimatedPicture::showEvent(QShowEvent *event)
{
    decode_first_frame();
    QLabel::showEvent(event);
}

void AnimatedPicture::paintEvent(QPaintEvent *event)
{
    const QPixmap frame = movie_->currentPixmap();
    if (frame.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // As the label paints a movie, but each frame is stretched once, and drawn
    // a rectangle of a ragged region at a time.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (frame.cacheKey() != stretched_from_ || stretched_.size() != area.size()) {
        stretched_ = frame.scaled(area.size());
        stretched_from_ = frame.cacheKey();
    }
    draw_in_clip_rectangles(painter,
                            [&] { style()->drawItemPixmap(&painter, area, align, stretched_); });
}

AnimatedPicture::~AnimatedPicture()
{
    setMovie(nullptr);
}

void AnimatedPicture::start()
{
    last_frame_ = -1;
    if (movie_->state() == QMovie::Running) {
        return;
    }
    movie_->start();
}

void AnimatedPicture::stop()
{
    movie_->stop();
}

bool AnimatedPicture::animating() const
{
    return movie_->state() == QMovie::Running;
}

int AnimatedPicture::frame_count() const
{
    return movie_->frameCount();
}

int AnimatedPicture::current_frame() const
{
    decode_first_frame();
    return movie_->currentFrameNumber();
}

void AnimatedPicture::frame_changed(int frame)
{
    if (!animating()) {
        return; // the resting frame, decoded for a showing
    }
    // A looping movie never finishes: the wrap is a frame number that goes
    // back, or the last frame reached.
    const bool went_back = last_frame_ >= 0 && frame < last_frame_;
    const bool at_last = frame_count() > 0 && frame == frame_count() - 1;
    last_frame_ = frame;
    if (went_back || at_last) {
        emit wrapped();
    }
}

} // namespace platform
