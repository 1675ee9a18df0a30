#pragma once

#include "Platform/CollectionViewLayout.h"

// A horizontal card carousel: the card in the middle shows at full size, its
// neighbours shrink (and fade) with their distance from the middle and move in
// toward it as they come.
class CardCarouselLayout : public CollectionViewLayout {
public:
    struct Settings {
        qreal minimumAlpha = 1.0; // alpha of a card one page away
        qreal itemSpacing = 0.2;  // share of the room freed by shrinking that stays between cards
        qreal scaleRate = 0.85;   // scale of a card one page away
    };

    CardCarouselLayout();
    explicit CardCarouselLayout(const Settings& settings);

    const Settings& settings() const { return m_settings; }

    CollectionViewLayoutAttributes attributesForItem(int item, const QRectF& visible) const override;

private:
    Settings m_settings;
};
