/*
 * Checks a decoder of uncompressed 24-bit bitmaps against Qt's own reader. Pictures are saved as
 * BMP bytes in memory, and both decoders must make the same image of them. Variants of one
 * accepted file, with a header field altered, the end cut off or another pixel format, must give a
 * null image, which leaves them to the general reader.
 */
#include "platform/bitmap_file.h"
#include "tests/support/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

QByteArray bitmap_of(const QImage &picture)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "BMP"));
    return file;
}

// The file is taken by value because QBuffer needs an array it may modify.
QImage read_by_the_general_reader(QByteArray file)
{
    QBuffer buffer(&file);
    return QImageReader(&buffer, "bmp").read();
}

// Writes the lowest byte first, as BMP headers store numbers. The cast to unsigned lets a negative
// value go out as its two's complement: -4 becomes FC FF FF FF. The array must already reach to at
// + 3.
void put_int32(QByteArray &file, int at, std::int32_t value)
{
    for (int byte = 0; byte < 4; ++byte) {
        file[at + byte] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * byte));
    }
}

TEST(PlainBitmap, GivesThePixelsAndResolutionOfTheGeneralReader)
{
    // Widths 1 to 5 and 7 pad their rows with 3, 2, 1, 0, 3 and 3 bytes.
    const struct {
        int width;
        int height;
        int dots_per_metre;
    } pictures[] = {
        {1, 1, 2835}, {2, 3, 2835}, {3, 2, 3780},     {4, 4, 0},
        {5, 7, 2835}, {7, 5, 2835}, {320, 240, 2835},
    };
    for (const auto &p : pictures) {
        QImage picture = many_colours(p.width, p.height, QImage::Format_RGB32);
        picture.setDotsPerMeterX(p.dots_per_metre);
        picture.setDotsPerMeterY(p.dots_per_metre);
        const QByteArray file = bitmap_of(picture);
        // Byte 28 holds the bits per pixel. The picture has 32 in memory, so this makes sure that
        // the saved file is of the kind under test.
        ASSERT_EQ(file[28], 24) << "a 24-bit file";
        const QImage expected = read_by_the_general_reader(file);
        const QImage decoded = platform::plain_bitmap(file);
        const std::string name = std::to_string(p.width) + "x" + std::to_string(p.height);
        EXPECT_EQ(decoded.format(), expected.format()) << name;
        EXPECT_EQ(decoded, expected) << name;
        EXPECT_EQ(decoded, picture) << name;
        // Comparing two QImages does not look at their resolution, so it is checked separately.
        EXPECT_EQ(decoded.dotsPerMeterX(), expected.dotsPerMeterX()) << name;
        EXPECT_EQ(decoded.dotsPerMeterY(), expected.dotsPerMeterY()) << name;
    }
}

TEST(PlainBitmap, LeavesEveryOtherFileToTheGeneralReader)
{
    const QByteArray plain = bitmap_of(many_colours(5, 4, QImage::Format_RGB32));
    // The unaltered file has to be accepted, or the null results below would say nothing about the
    // changes.
    ASSERT_FALSE(platform::plain_bitmap(plain).isNull());
    QByteArray top_row_first = plain;
    // A negative height means that the rows are stored from the top down; there are still 4 of
    // them.
    put_int32(top_row_first, 22, -4);
    QByteArray compressed = plain;
    put_int32(compressed, 30, 1);
    QByteArray no_width = plain;
    put_int32(no_width, 18, 0);
    QByteArray pixels_in_the_header = plain;
    // The headers take 54 bytes, so an offset of 20 points inside them.
    put_int32(pixels_in_the_header, 10, 20);
    QByteArray thirty_two_bits = plain;
    thirty_two_bits[28] = 32;
    QByteArray not_a_bitmap = plain;
    not_a_bitmap[0] = 'P';
    // Five pixels take 15 bytes, padded to 16, so four rows after the 54 header bytes make 118;
    // the first case keeps 117.
    const struct {
        const char *name;
        QByteArray file;
    } others[] = {
        {"a row short of a byte", plain.left(plain.size() - 1)},
        {"its header alone", plain.left(54)},
        {"a header cut short", plain.left(30)},
        {"the top row first", top_row_first},
        {"compressed", compressed},
        {"no width", no_width},
        {"pixels said to start in the header", pixels_in_the_header},
        {"not a bitmap", not_a_bitmap},
        {"32 bits to a pixel", thirty_two_bits},
        {"8 bits, indexed",
         bitmap_of(
             many_colours(5, 4, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8))},
        {"empty", QByteArray()},
    };
    for (const auto &other : others) {
        EXPECT_TRUE(platform::plain_bitmap(other.file).isNull()) << other.name;
    }
}

} // namespace
