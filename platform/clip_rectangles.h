#pragma once

#include <functional>

class QPainter;

namespace platform {

// Runs `draw` once for each rectangle of the region being painted, clipped to
// it, when that region is ragged (a widget under opaque panels and boxes gets
// one): clipped to a ragged region, the painting engine hands the rows of a
// large picture or stretched fill to a pool of threads, which it starts for
// that, and waits for them; clipped to a rectangle, it draws the same pixels
// itself at once. Anything else (no ragged region, a clip of the painter's
// own, a turned or scaled painter) is drawn as it is, once.
void draw_in_clip_rectangles(QPainter &painter, const std::function<void()> &draw);

} // namespace platform
