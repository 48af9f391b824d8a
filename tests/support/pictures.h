#pragma once

#include <QImage>

// A picture of many colours, so that a part drawn from the wrong place, or
// a pixel decoded wrong, shows.
QImage many_colours(int width, int height, QImage::Format format = QImage::Format_RGB32);
