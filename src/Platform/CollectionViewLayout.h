#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

class CollectionView;

// Where an item shows, and how opaque, for the part of the content on screen.
struct CollectionViewLayoutAttributes {
    QRectF frame;
    qreal alpha = 1.0;
};

// The flow layout: items in the data source's sizes, in rows that wrap at the
// view's width (vertical) or in one row (horizontal), with the data source's
// spacings and section insets.
class CollectionViewLayout {
public:
    enum class ScrollDirection { vertical, horizontal };

    virtual ~CollectionViewLayout() = default;

    ScrollDirection scrollDirection() const { return m_direction; }
    void setScrollDirection(ScrollDirection direction) { m_direction = direction; }

    // Computes the item frames; the view calls it on reload and on resize.
    virtual void prepare(CollectionView* view);
    QSizeF contentSize() const { return m_contentSize; }
    int itemCount() const { return int(m_frames.size()); }
    QRectF frameForItem(int item) const;
    // The frame and alpha to show while `visible` (content coordinates) is on screen.
    virtual CollectionViewLayoutAttributes attributesForItem(int item, const QRectF& visible) const;

private:
    ScrollDirection m_direction = ScrollDirection::vertical;
    QList<QRectF> m_frames;
    QSizeF m_contentSize;
};
