/*
 * Paints a vertical blend of two colours from a cached strip one pixel wide. New colours only ask
 * for a repaint; the painting itself finds the strip out of date and makes it again.
 */
#include "platform/gradient_background.h"

#include <QPainter>

#include <algorithm>

namespace platform {

GradientBackground::GradientBackground(QWidget *parent) : QWidget(parent)
{
    // Clicks go to the panel that holds the background.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GradientBackground::set_colours(const QColor &start, const QColor &end)
{
    start_ = start;
    end_ = end;
    update();
}

QImage GradientBackground::line_colours() const
{
    // One pixel per line; painted stretched across the width, every line
    // keeps its one colour.
    QImage lines(1, std::max(1, height()), QImage::Format_RGB32);
    const int steps = std::max(1, height() - 1);
    for (int y = 0; y < lines.height(); ++y) {
        const double t = static_cast<double>(y) / steps;
        lines.setPixel(0, y,
                       qRgb(start_.red() + static_cast<int>((end_.red() - start_.red()) * t),
                            start_.green() + static_cast<int>((end_.green() - start_.green()) * t),
                            start_.blue() + static_cast<int>((end_.blue() - start_.blue()) * t)));
    }
    return lines;
}

void GradientBackground::paintEvent(QPaintEvent *)
{
    // A null image has height 0, so the first painting fills the strip.
    if (lines_.height() != std::max(1, height()) || lines_start_ != start_ || lines_end_ != end_) {
        lines_ = line_colours();
        lines_start_ = start_;
        lines_end_ = end_;
    }
    QPainter painter(this);
    painter.drawImage(rect(), lines_);
}

} // namespace platform
