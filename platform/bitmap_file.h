#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// The pictures of an uncompressed 24-bit Windows bitmap, the kind the start
// folder's pictures are, decoded row by row rather than through the general
// picture reader, which copies them pixel by pixel through its own buffers:
// the same pixels (in QImage::Format_RGB32) and resolution it gives. Null for
// any other file, and for one whose rows are not all there; the general
// reader decides about those.
QImage plain_bitmap(const QByteArray &file);

} // namespace platform
