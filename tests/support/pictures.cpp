/*
 * Fills a picture from a fixed formula, so it is the same every time: pixel (2, 3) gets red 74,
 * green 273 % 256 = 17 and blue 6.
 */
#include "tests/support/pictures.h"

#include <QColor>

QImage many_colours(int width, int height, QImage::Format format)
{
    QImage picture(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixelColor(x, y, QColor((x * 37) % 256, (y * 91) % 256, (x * y) % 256));
        }
    }
    return picture;
}
