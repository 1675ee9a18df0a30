/*
 * Paints either a decoded image or a named bundle image, scaled by the content mode, turned and
 * optionally rounded. The setters only store state and schedule a repaint; paintEvent does the
 * work, with targetRect choosing the place and drawRounded the shape. m_image and m_name are never
 * both set, which is how paintEvent tells the two kinds apart.
 */
#include "Platform/ImageView.h"

#include "Platform/ImageAssets.h"

#include <QPainter>

#include <algorithm>

ImageView::ImageView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageView::setImage(const QImage& image)
{
    m_image = image;
    m_name.clear();
    update();
}

void ImageView::setImageNamed(const QString& name, const QColor& tint)
{
    m_image = QImage();
    m_name = ImageAssets::exists(name) ? name : QString();
    // Replaces the tint even when none is passed, so a setTintColor meant to last must come after
    // this call.
    m_tint = tint;
    update();
}

void ImageView::clear()
{
    m_image = QImage();
    m_name.clear();
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    m_mode = mode;
    update();
}

void ImageView::setCornerRadius(qreal radius)
{
    m_radius = std::max<qreal>(0, radius);
    update();
}

void ImageView::setRotation(qreal degrees)
{
    m_rotation = degrees;
    update();
}

void ImageView::setTintColor(const QColor& tint)
{
    m_tint = tint;
    update();
}

// A 100 x 100 image in a 200 x 100 view gets 100 x 100 at (50, 0) when fitted or centred, and 200
// x 200 at (0, -50) when filling. The part outside the view is cut off by the clip in paintEvent.
QRectF ImageView::targetRect(const QSizeF& imageSize) const
{
    const QRectF bounds = rect();
    if (imageSize.isEmpty() || m_mode == ContentMode::scaleToFill)
        return bounds;
    QSizeF size = imageSize;
    if (m_mode == ContentMode::scaleAspectFit)
        size.scale(bounds.size(), Qt::KeepAspectRatio);
    else if (m_mode == ContentMode::scaleAspectFill)
        size.scale(bounds.size(), Qt::KeepAspectRatioByExpanding);
    QRectF target(QPointF(), size);
    target.moveCenter(bounds.center());
    return target;
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (!hasImage() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Set before the rotation, so the clip stays the upright view rectangle while the drawing
    // turns inside it.
    painter.setClipRect(rect());
    if (m_rotation != 0) {
        const QPointF centre = QRectF(rect()).center();
        painter.translate(centre);
        painter.rotate(m_rotation);
        painter.translate(-centre);
    }
    if (!m_image.isNull()) {
        if (m_radius > 0)
            drawRounded(painter, m_image, targetRect(m_image.size()));
        else
            painter.drawImage(targetRect(m_image.size()), m_image);
        return;
    }
    const QSizeF natural = ImageAssets::naturalSize(m_name);
    const QRectF target = targetRect(natural.isEmpty() ? QSizeF(size()) : natural);
    // Rendered at the device's pixel density, so pictures at twice the size stay sharp.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // A target of 100 x 50 at ratio 2 asks for 200 x 100 pixels. The floor of 1 x 1 matters
    // because an empty size would mean the natural size.
    const QPixmap pixmap =
        ImageAssets::pixmap(m_name, (target.size() * ratio).toSize().expandedTo(QSize(1, 1)), m_tint);
    if (m_radius > 0)
        drawRounded(painter, pixmap.toImage(), target);
    else
        painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}

void ImageView::drawRounded(QPainter& painter, const QImage& image, const QRectF& target) const
{
    // A brush of the scaled image fills the rounded face, so the corners are antialiased.
    const qreal ratio = painter.device()->devicePixelRatioF();
    QImage scaled = image.scaled((target.size() * ratio).toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1.0);
    QTransform placement;
    // Brush points are scaled first and then moved: at ratio 2, pixel (200, 100) lands 100 right
    // of and 50 below the target's corner.
    placement.translate(target.left(), target.top());
    placement.scale(1.0 / ratio, 1.0 / ratio);
    QBrush brush(scaled);
    brush.setTransform(placement);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    // The intersection rounds the visible part of the image, and keeps the shape within the
    // brush's image, which would repeat beyond it.
    painter.drawRoundedRect(QRectF(rect()).intersected(target), m_radius, m_radius);
}
