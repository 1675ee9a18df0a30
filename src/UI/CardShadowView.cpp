#include "UI/CardShadowView.h"

#include "Base/ColorPalette.h"
#include "UI/GradientView.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTileRules>
#include <QVBoxLayout>
#include <QtMath>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace {
// The straight part of each side in the rendered patch; stretched to the face's size.
constexpr int straightSide = 8;
} // namespace

CardShadowView::CardShadowView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

CardShadowView* CardShadowView::makeCard(QWidget* parent, GradientView** face)
{
    auto* holder = new CardShadowView(parent);
    holder->setObjectName(QStringLiteral("viewShadow"));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(margin, margin, margin, margin);
    auto* card = new GradientView(holder);
    card->setObjectName(QStringLiteral("viewCard"));
    layout->addWidget(card);
    if (face)
        *face = card;
    return holder;
}

void CardShadowView::styleCard(qreal cornerRadius)
{
    // The radius is left at its default of 3, whose rings reach 6 pixels out and so just fit the
    // margin.
    setShadow(UIColor::customShadow(), QPointF(0, 0), 0.3);
    if (auto* card = qobject_cast<GradientView*>(face())) {
        card->setColors({UIColor::customWhite()});
        card->setCornerRadius(cornerRadius, 0, Qt::transparent);
    }
}

void CardShadowView::setShadow(const QColor& color, const QPointF& offset, qreal opacity, qreal radius)
{
    m_color = color;
    m_offset = offset;
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    m_radius = std::max<qreal>(0, radius);
    update();
}

QWidget* CardShadowView::face() const
{
    const auto faces = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return faces.isEmpty() ? nullptr : faces.first();
}

int CardShadowView::extent() const
{
    // The widest ring, and a pixel for its antialiased edge.
    return int(std::ceil(m_radius * 2)) + 1;
}

QPixmap CardShadowView::patch(qreal corner, qreal ratio) const
{
    const QString key = QStringLiteral("CardShadowView:%1:%2:%3:%4:%5")
                            .arg(m_color.name(QColor::HexArgb))
                            .arg(m_opacity)
                            .arg(m_radius)
                            .arg(corner)
                            .arg(ratio);
    QPixmap found;
    if (QPixmapCache::find(key, &found))
        return found;
    const int side = 2 * int(std::ceil(corner)) + straightSide;
    const int whole = side + 2 * extent();
    QImage image(qCeil(whole * ratio), qCeil(whole * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintRings(painter, QRectF(extent(), extent(), side, side), corner);
    }
    found = QPixmap::fromImage(image);
    QPixmapCache::insert(key, found);
    return found;
}

void CardShadowView::paintRings(QPainter& painter, const QRectF& body, qreal corner) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Rings that fade outwards stand in for a blur of the face's outline.
    const int steps = std::max(1, int(std::ceil(m_radius * 2)));
    for (int i = steps; i >= 1; --i) {
        const qreal spread = m_radius * 2 * qreal(i) / qreal(steps);
        const qreal fade = 1.0 - qreal(i - 1) / qreal(steps);
        QColor ring = m_color;
        ring.setAlphaF(float(m_color.alphaF() * m_opacity * fade * fade / qreal(steps) * 2.5));
        QPainterPath path;
        path.addRoundedRect(body.adjusted(-spread, -spread, spread, spread), corner + spread, corner + spread);
        painter.fillPath(path, ring);
    }
}

void CardShadowView::paintEvent(QPaintEvent*)
{
    const QWidget* card = face();
    if (!card || m_opacity <= 0 || !m_color.isValid())
        return;
    const auto* rounded = qobject_cast<const GradientView*>(card);
    const qreal corner = rounded ? rounded->cornerRadius() : 0;
    const QRectF body = QRectF(card->geometry()).translated(m_offset);
    QPainter painter(this);
    const int cornerSide = int(std::ceil(corner));
    // The scale the pixels land at (a screen's ratio, or a rendering into a denser image).
    const qreal ratio = std::max<qreal>(1, std::abs(painter.deviceTransform().m11()));
    // A patch lines up with the face only at whole pixels; otherwise the rings are painted.
    const bool patched = m_offset == m_offset.toPoint() && ratio == std::floor(ratio) &&
                         body.width() >= 2 * cornerSide + straightSide &&
                         body.height() >= 2 * cornerSide + straightSide;
    if (!patched) {
        paintRings(painter, body, corner);
        return;
    }
    // The rings of a small face, rendered once per look: corners copied whole, the
    // straight sides and the middle stretched, which the rings' profile allows.
    const QPixmap pixels = patch(corner, ratio);
    const int border = extent() + cornerSide;
    const int sourceMargin = qRound(border * ratio);
    const QRect target = body.toRect().adjusted(-extent(), -extent(), extent(), extent());
    qDrawBorderPixmap(&painter, target, QMargins(border, border, border, border), pixels, pixels.rect(),
                      QMargins(sourceMargin, sourceMargin, sourceMargin, sourceMargin), QTileRules(Qt::StretchTile));
}
