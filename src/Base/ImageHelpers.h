#pragma once

#include <QImage>

namespace ImageHelpers {
// A thumbnail: an image of at most 40 x 40 points comes back as it is; any other is
// redrawn at scale 1 with its longer side 100 points (a square one 100 high).
QImage resizedImage(const QImage& image);
} // namespace ImageHelpers
