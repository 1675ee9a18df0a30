/*
 * Derives each card's size, position and alpha from its distance to the middle of the visible
 * area, leaving the base layout's frames untouched.
 */
#include "Platform/CardCarouselLayout.h"

#include <algorithm>
#include <cmath>

CardCarouselLayout::CardCarouselLayout() : CardCarouselLayout(Settings{}) {}

CardCarouselLayout::CardCarouselLayout(const Settings& settings) : m_settings(settings)
{
    setScrollDirection(ScrollDirection::horizontal);
}

CollectionViewLayoutAttributes CardCarouselLayout::attributesForItem(int item, const QRectF& visible) const
{
    const QRectF frame = frameForItem(item);
    // Also keeps the division below from meeting a zero width.
    if (frame.isEmpty() || visible.width() <= 0)
        return {frame, 1.0};
    // -1 one page to the left of the middle, 0 in the middle, 1 one page to the right.
    const qreal position = std::clamp((frame.center().x() - visible.center().x()) / visible.width(), -1.0, 1.0);
    const qreal distance = std::abs(position);
    // With scaleRate 0.85, half a page away gives 0.925.
    const qreal scale = 1.0 - (1.0 - m_settings.scaleRate) * distance;
    const qreal alpha = 1.0 - (1.0 - m_settings.minimumAlpha) * distance;

    QRectF shown(0, 0, frame.width() * scale, frame.height() * scale);
    shown.moveCenter(frame.center());
    // A 400 wide card one page away frees 30 per side; with itemSpacing 0.2 it moves 24 toward the
    // middle.
    const qreal freed = frame.width() * (1.0 - scale) / 2.0;
    shown.translate(-std::copysign(freed * (1.0 - m_settings.itemSpacing), position), 0);
    return {shown, alpha};
}
