#pragma once

#include "Platform/CollectionViewLayout.h"
#include "Platform/IndexPath.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QVariantAnimation>

#include <memory>

class CollectionView;

// What a collection asks of the object that fills it (one section), and what it
// tells that object: taps and scrolling.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfItems(CollectionView* view) = 0;
    // A new cell for the item; the collection takes it.
    virtual QWidget* cellForItem(CollectionView* view, const IndexPath& indexPath) = 0;
    virtual QSizeF sizeForItem(CollectionView* view, const IndexPath& indexPath) = 0;
    virtual qreal minimumLineSpacing(CollectionView*, int /*section*/) { return 0; }
    virtual qreal minimumInteritemSpacing(CollectionView*, int /*section*/) { return 0; }
    virtual QMarginsF insetForSection(CollectionView*, int /*section*/) { return {}; }

    virtual void didSelectItem(CollectionView*, const IndexPath&) {}
    virtual void scrollViewDidScroll(CollectionView*) {}
};

// A collection of cell widgets placed by a layout (the flow layout unless
// another is installed), scrolled by dragging or the wheel in the layout's
// direction. With paging on, a drag ends on a whole page.
class CollectionView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CollectionView(QWidget* parent = nullptr);
    ~CollectionView() override;

    void setDataSource(CollectionViewDataSource* source);
    CollectionViewDataSource* dataSource() const { return m_source; }

    CollectionViewLayout* collectionViewLayout() const { return m_layout.get(); }
    void setCollectionViewLayout(std::unique_ptr<CollectionViewLayout> layout);

    // Asks the data source again for every item and cell.
    void reloadData();
    int numberOfItems() const { return int(m_cells.size()); }
    QWidget* cellForItem(int item) const;
    // The item under a point of the viewport; -1 when none.
    int indexForItemAt(const QPoint& point) const;

    QSizeF viewportSize() const;
    QSizeF contentSize() const;
    QPointF contentOffset() const { return m_offset; }
    // Moves the content; an animated move runs for scrollDuration ms (at once when animations are off).
    void setContentOffset(const QPointF& offset, bool animated);
    // The largest offset at which the content still covers the viewport.
    QPointF maximumContentOffset() const;
    bool isScrollAnimating() const { return m_scrollAnimation != nullptr; }

    bool isPagingEnabled() const { return m_paging; }
    void setPagingEnabled(bool paging) { m_paging = paging; }

    static constexpr int scrollDuration = 300;

signals:
    void contentSizeChanged(const QSizeF& size);
    void didScroll();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int, int) override {}

private:
    bool isHorizontal() const;
    void relayout();
    void placeCells();
    void applyOffset(const QPointF& offset);
    QPointF clamped(const QPointF& offset) const;
    void stopScrollAnimation();
    void settleAfterDrag(const QPointF& dragDelta);

    CollectionViewDataSource* m_source = nullptr;
    std::unique_ptr<CollectionViewLayout> m_layout;
    QList<QPointer<QWidget>> m_cells;
    QPointF m_offset;
    QSizeF m_lastContentSize;
    bool m_paging = false;

    QPointer<QVariantAnimation> m_scrollAnimation;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressPos;
    QPointF m_pressOffset;
};
