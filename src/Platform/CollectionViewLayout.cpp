/*
 * Places items one after another along a line, starts a new line where the next item would pass
 * the viewport's edge, and keeps one frame per item. prepare() does all the measuring by asking
 * the data source; the other methods only read the stored frames, so their answers stay those of
 * the last prepare() until it runs again.
 */
#include "Platform/CollectionViewLayout.h"

#include "Platform/CollectionView.h"

#include <algorithm>

void CollectionViewLayout::prepare(CollectionView* view)
{
    m_frames.clear();
    m_contentSize = {};
    CollectionViewDataSource* source = view ? view->dataSource() : nullptr;
    if (!source)
        return;
    const int count = source->numberOfItems(view);
    const QMarginsF insets = source->insetForSection(view, 0);
    const qreal lineSpacing = source->minimumLineSpacing(view, 0);
    const qreal itemSpacing = source->minimumInteritemSpacing(view, 0);
    const QSizeF viewport = view->viewportSize();
    const bool vertical = m_direction == ScrollDirection::vertical;
    const qreal limit = vertical ? viewport.width() - insets.right() : viewport.height() - insets.bottom();

    qreal x = insets.left();
    qreal y = insets.top();
    qreal lineExtent = 0; // height of the current row (vertical) or width of the column (horizontal)
    qreal right = insets.left();
    qreal bottom = insets.top();
    for (int item = 0; item < count; ++item) {
        const QSizeF size = source->sizeForItem(view, IndexPath::forItem(item));
        if (vertical) {
            // An item at the start of a row never wraps, so one wider than the viewport still gets
            // its place. The half pixel absorbs rounding: with limit 300 and no spacing or insets,
            // three items 100.1 wide end at 300.3 and share a row.
            if (x > insets.left() && x + size.width() > limit + 0.5) {
                x = insets.left();
                y += lineExtent + lineSpacing;
                lineExtent = 0;
            }
            m_frames.append(QRectF(QPointF(x, y), size));
            x += size.width() + itemSpacing;
            lineExtent = std::max(lineExtent, size.height());
        } else {
            if (y > insets.top() && y + size.height() > limit + 0.5) {
                y = insets.top();
                x += lineExtent + lineSpacing;
                lineExtent = 0;
            }
            m_frames.append(QRectF(QPointF(x, y), size));
            y += size.height() + itemSpacing;
            lineExtent = std::max(lineExtent, size.width());
        }
        // The furthest edges are tracked apart from x and y, which already include the spacing
        // after the last item.
        right = std::max(right, m_frames.last().right());
        bottom = std::max(bottom, m_frames.last().bottom());
    }
    if (count > 0)
        m_contentSize = QSizeF(right + insets.right(), bottom + insets.bottom());
}

QRectF CollectionViewLayout::frameForItem(int item) const
{
    return item >= 0 && item < m_frames.size() ? m_frames.at(item) : QRectF();
}

CollectionViewLayoutAttributes CollectionViewLayout::attributesForItem(int item, const QRectF&) const
{
    return {frameForItem(item), 1.0};
}
