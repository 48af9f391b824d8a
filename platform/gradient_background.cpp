#include "platform/gradient_background.h"

#include <QPainter>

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

void GradientBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int lines = std::max(1, height() - 1);
    for (int y = 0; y < height(); ++y) {
        const double t = static_cast<double>(y) / lines;
        const QColor colour(start_.red() + static_cast<int>((end_.red() - start_.red()) * t),
                            start_.green() + static_cast<int>((end_.green() - start_.green()) * t),
                            start_.blue() + static_cast<int>((end_.blue() - start_.blue()) * t));
        painter.setPen(colour);
        painter.drawLine(0, y, width() - 1, y);
    }
}

} // namespace platform
