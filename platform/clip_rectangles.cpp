/*
 * Repeats a drawing callback over the rectangles of the paint engine's system clip, or calls it
 * once when splitting does not apply. The callback may therefore run several times in one paint
 * and must draw the same thing each time.
 */
#include "platform/clip_rectangles.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <cmath>

namespace platform {

namespace {

bool moved_by_whole_pixels(const QTransform &transform)
{
    return transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::round(transform.dx()) &&
           transform.dy() == std::round(transform.dy());
}

} // namespace

void draw_in_clip_rectangles(QPainter &painter, const std::function<void()> &draw)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QRegion painted = engine ? engine->systemClip() : QRegion();
    const QTransform &to_device = painter.deviceTransform();
    if (painted.rectCount() < 2 || painter.hasClipping() || !moved_by_whole_pixels(to_device)) {
        draw();
        return;
    }
    const QPoint offset(static_cast<int>(to_device.dx()), static_cast<int>(to_device.dy()));
    painter.save();
    for (const QRect &part : painted) {
        // The region is in device pixels but setClipRect takes the painter's coordinates: with an
        // offset of 10, device x 30 becomes 20.
        painter.setClipRect(part.translated(-offset));
        draw();
    }
    painter.restore();
}

} // namespace platform
