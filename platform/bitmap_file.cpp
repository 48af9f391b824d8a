/*
 * Decodes a bitmap straight from its bytes in memory. The header fields are checked first, then
 * the picture's size against two limits, then the presence of its rows; only after that is an
 * image allocated and filled. Each failed check returns a null image, so a caller tests the result
 * before using it.
 */
#include "platform/bitmap_file.h"

#include <QImageReader>

#include <cstdint>

namespace platform {

namespace {

// Reads a little-endian number from its highest byte down: bytes 36 00 give 0, then 0 << 8 | 0x36
// = 54. The caller makes sure that the bytes lie inside the file.
std::uint32_t unsigned_at(const QByteArray &file, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int byte = size - 1; byte >= 0; --byte) {
        value = value << 8 | static_cast<std::uint8_t>(file[at + byte]);
    }
    return value;
}

std::int32_t signed_at(const QByteArray &file, qsizetype at)
{
    return static_cast<std::int32_t>(unsigned_at(file, at, 4));
}

constexpr qsizetype file_header_size = 14;
constexpr std::uint32_t info_header_size = 40; // BITMAPINFOHEADER
constexpr std::uint32_t uncompressed = 0;      // BI_RGB

} // namespace

QImage plain_bitmap(const QByteArray &file)
{
    // The 54-byte minimum covers each header read below, the last of which ends at byte 45.
    if (file.size() < file_header_size + info_header_size || !file.startsWith("BM") ||
        unsigned_at(file, 14, 4) != info_header_size) {
        return {};
    }
    const std::uint32_t pixels_at = unsigned_at(file, 10, 4);
    const std::int32_t width = signed_at(file, 18);
    const std::int32_t height = signed_at(file, 22); // positive: the bottom row first
    if (unsigned_at(file, 26, 2) != 1 || unsigned_at(file, 28, 2) != 24 ||
        unsigned_at(file, 30, 4) != uncompressed || width <= 0 || height <= 0 ||
        pixels_at < file_header_size + info_header_size) {
        return {};
    }
    // Pictures the general reader refuses as too large go to it.
    const qint64 limit_bytes = qint64{QImageReader::allocationLimit()} * 1024 * 1024;
    if (qint64{width} * height > qint64{16384} * 16384 ||
        (limit_bytes > 0 && qint64{width} * height * 4 > limit_bytes)) {
        return {};
    }
    // Rows are padded to a multiple of four bytes: width 5 needs 15, and (15 + 3) / 4 * 4 = 16.
    const qsizetype row_bytes = (qsizetype{width} * 3 + 3) / 4 * 4;
    if (qint64{pixels_at} + qint64{row_bytes} * height > qint64{file.size()}) {
        return {};
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    const auto *pixels = reinterpret_cast<const uchar *>(file.constData()) + pixels_at;
    for (int y = 0; y < height; ++y) {
        // The top image row is stored last: with height 3, y = 0 reads stored row 2.
        const uchar *from = pixels + row_bytes * (height - 1 - y);
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, from += 3) {
            to[x] = qRgb(from[2], from[1], from[0]);
        }
    }
    image.setDotsPerMeterX(signed_at(file, 38)); // 0 leaves the default
    image.setDotsPerMeterY(signed_at(file, 42));
    return image;
}

} // namespace platform
