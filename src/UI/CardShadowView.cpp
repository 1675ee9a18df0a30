/*
 * Builds a card as two nested widgets and paints a soft shadow in the outer one, around the inner
 * one. The setter only stores the shadow's values and asks for a repaint; the paint handler
 * combines them with the face's geometry and corner radius as they are at that moment. The initial
 * opacity is 0, so nothing is drawn until a shadow has been set.
 */
#include "UI/CardShadowView.h"

#include "Base/ColorPalette.h"
#include "UI/GradientView.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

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

void CardShadowView::paintEvent(QPaintEvent*)
{
    const QWidget* card = face();
    if (!card || m_opacity <= 0 || !m_color.isValid())
        return;
    const auto* rounded = qobject_cast<const GradientView*>(card);
    const qreal corner = rounded ? rounded->cornerRadius() : 0;
    const QRectF body = QRectF(card->geometry()).translated(m_offset);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Rings that fade outwards stand in for a blur of the face's outline.
    const int steps = std::max(1, int(std::ceil(m_radius * 2)));
    // Each ring is a filled shape, so they overlap and the shadow darkens towards the face. A
    // radius of 3 gives 6 steps with spreads 6 down to 1, and fades from 1/6 up to 1.
    for (int i = steps; i >= 1; --i) {
        const qreal spread = m_radius * 2 * qreal(i) / qreal(steps);
        const qreal fade = 1.0 - qreal(i - 1) / qreal(steps);
        QColor ring = m_color;
        ring.setAlphaF(float(m_color.alphaF() * m_opacity * fade * fade / qreal(steps) * 2.5));
        QPainterPath path;
        // Widening the corner by the same spread keeps every ring parallel to the face's outline.
        path.addRoundedRect(body.adjusted(-spread, -spread, spread, spread), corner + spread, corner + spread);
        painter.fillPath(path, ring);
    }
}
