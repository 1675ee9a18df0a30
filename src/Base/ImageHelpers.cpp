/*
 * Makes thumbnails by painting the source into a new transparent image.
 */
#include "Base/ImageHelpers.h"

#include <QPainter>

#include <cmath>

namespace ImageHelpers {

QImage resizedImage(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const qreal width = image.width() / ratio;
    const qreal height = image.height() / ratio;
    // A null image leaves here, before its zero width or height could be a divisor below.
    if (image.isNull() || (width <= 40 && height <= 40))
        return image;
    // 400 x 200 gives 100 x 50. For 1000 x 2 the height rounds to 0, so it is raised to 1.
    QSize target;
    if (width > height)
        target = QSize(100, std::max(1, int(std::lround(100.0 * height / width))));
    else
        target = QSize(std::max(1, int(std::lround(100.0 * width / height))), 100);
    QImage out(target, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), target), image);
    painter.end();
    return out;
}

} // namespace ImageHelpers
