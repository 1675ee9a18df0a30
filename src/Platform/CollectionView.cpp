/*
 * A scrolling view of cells that keeps its own offset and places the cells by hand. The data
 * source supplies cells, the layout supplies their frames, and placeCells combines both with the
 * offset. Drags, wheel steps and animations all pass through applyOffset, which clamps, moves the
 * cells and notifies listeners. Paging adds a snap to whole pages after a drag or wheel step.
 */
#include "Platform/CollectionView.h"

#include "Platform/AnimationSettings.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// Movement below this is a tap, not a drag.
constexpr int kTapSlop = 8;
// A drag of this share of a page turns the page.
constexpr qreal kPageTurnShare = 0.15;
} // namespace

CollectionView::CollectionView(QWidget* parent)
    : QAbstractScrollArea(parent), m_layout(std::make_unique<CollectionViewLayout>())
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

CollectionView::~CollectionView()
{
    // The animation's callbacks use this view, so they are cut off before its members go.
    stopScrollAnimation();
}

void CollectionView::setDataSource(CollectionViewDataSource* source)
{
    // Cells of the previous source stay until reloadData is called.
    m_source = source;
}

void CollectionView::setCollectionViewLayout(std::unique_ptr<CollectionViewLayout> layout)
{
    // A null layout falls back to the plain one, so m_layout is never null.
    m_layout = layout ? std::move(layout) : std::make_unique<CollectionViewLayout>();
    relayout();
}

void CollectionView::reloadData()
{
    stopScrollAnimation();
    for (const QPointer<QWidget>& cell : std::as_const(m_cells)) {
        if (cell) {
            // Hidden at once but deleted later, because a reload may be started from inside a
            // cell's own event handler.
            cell->hide();
            cell->deleteLater();
        }
    }
    m_cells.clear();
    const int count = m_source ? std::max(0, m_source->numberOfItems(this)) : 0;
    for (int item = 0; item < count; ++item) {
        QWidget* cell = m_source->cellForItem(this, IndexPath::forItem(item));
        if (cell) {
            // Changing the parent hides a widget, hence the explicit show.
            cell->setParent(viewport());
            cell->show();
        }
        // A null cell is kept as a gap so that list positions still equal item numbers.
        m_cells.append(cell);
    }
    relayout();
}

QWidget* CollectionView::cellForItem(int item) const
{
    return item >= 0 && item < m_cells.size() ? m_cells.at(item).data() : nullptr;
}

int CollectionView::indexForItemAt(const QPoint& point) const
{
    // Frames are in content coordinates: a tap at x 50 with offset 400 looks up 450. The test uses
    // the layout's basic frames, not the scaled ones on screen, so a shrunken card is hit over its
    // full frame.
    const QPointF content = QPointF(point) + m_offset;
    for (int item = 0; item < m_layout->itemCount(); ++item) {
        if (m_layout->frameForItem(item).contains(content))
            return item;
    }
    return -1;
}

QSizeF CollectionView::viewportSize() const
{
    return viewport()->size();
}

QSizeF CollectionView::contentSize() const
{
    return m_layout->contentSize();
}

QPointF CollectionView::maximumContentOffset() const
{
    const QSizeF content = contentSize();
    const QSizeF visible = viewportSize();
    // Content 1200 wide in a 400 wide viewport scrolls up to 800; content that fits gives 0, which
    // keeps the clamp range valid.
    return {std::max(0.0, content.width() - visible.width()), std::max(0.0, content.height() - visible.height())};
}

QPointF CollectionView::clamped(const QPointF& offset) const
{
    const QPointF most = maximumContentOffset();
    return {std::clamp(offset.x(), 0.0, most.x()), std::clamp(offset.y(), 0.0, most.y())};
}

bool CollectionView::isHorizontal() const
{
    return m_layout->scrollDirection() == CollectionViewLayout::ScrollDirection::horizontal;
}

void CollectionView::relayout()
{
    // prepare must come first, since the clamp depends on the content size it computes.
    m_layout->prepare(this);
    m_offset = clamped(m_offset);
    placeCells();
    const QSizeF size = contentSize();
    if (size != m_lastContentSize) {
        // Stored before the signal, so a listener that resizes this view and causes another
        // relayout gets no repeat for the same size.
        m_lastContentSize = size;
        emit contentSizeChanged(size);
    }
}

void CollectionView::placeCells()
{
    const QRectF visible(m_offset, viewportSize());
    for (int item = 0; item < m_cells.size(); ++item) {
        QWidget* cell = m_cells.at(item);
        if (!cell)
            continue;
        const CollectionViewLayoutAttributes attributes = m_layout->attributesForItem(item, visible);
        // Rounds outward to whole pixels, so no edge of a cell is cut off.
        cell->setGeometry(attributes.frame.translated(-m_offset).toAlignedRect());
        auto* fade = qobject_cast<QGraphicsOpacityEffect*>(cell->graphicsEffect());
        if (attributes.alpha < 1.0) {
            if (!fade) {
                fade = new QGraphicsOpacityEffect(cell);
                cell->setGraphicsEffect(fade);
            }
            fade->setOpacity(attributes.alpha);
        } else if (fade) {
            // The effect is kept for reuse at full opacity, as cards fade in and out repeatedly
            // while scrolling.
            fade->setOpacity(1.0);
        }
    }
}

void CollectionView::applyOffset(const QPointF& offset)
{
    const QPointF next = clamped(offset);
    // An offset already at its limit moves nothing and notifies nobody.
    if (next == m_offset)
        return;
    m_offset = next;
    placeCells();
    emit didScroll();
    if (m_source)
        m_source->scrollViewDidScroll(this);
}

void CollectionView::stopScrollAnimation()
{
    if (!m_scrollAnimation)
        return;
    QVariantAnimation* running = m_scrollAnimation;
    // Cleared and disconnected before stopping, so nothing the old animation emits can move the
    // offset again. Deletion is deferred because this may run inside one of its own signals, when
    // a scroll listener sets a new offset.
    m_scrollAnimation = nullptr;
    running->disconnect(this);
    running->stop();
    running->deleteLater();
}

void CollectionView::setContentOffset(const QPointF& offset, bool animated)
{
    stopScrollAnimation();
    const QPointF target = clamped(offset);
    if (!animated || !AnimationSettings::animationsEnabled() || target == m_offset) {
        applyOffset(target);
        return;
    }
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(m_offset);
    animation->setEndValue(target);
    animation->setDuration(AnimationSettings::duration(scrollDuration));
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyOffset(value.toPointF()); });
    connect(animation, &QVariantAnimation::finished, this, [this, animation, target] {
        // Only the animation still on record may clear the pointer; a newer one must stay
        // registered.
        if (m_scrollAnimation == animation)
            m_scrollAnimation = nullptr;
        animation->deleteLater();
        applyOffset(target);
    });
    m_scrollAnimation = animation;
    animation->start();
}

void CollectionView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The first resize has no valid old width and so no page to keep.
    if (m_paging && event->oldSize().width() > 0 && isHorizontal()) {
        // Stay on the same page when the width changes.
        const qreal page = std::round(m_offset.x() / std::max(1, event->oldSize().width()));
        // From 400 to 500 wide, offset 800 is page 2 and becomes 1000. relayout then clamps it.
        m_offset.setX(page * viewport()->width());
    }
    relayout();
}

void CollectionView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A press halts a running scroll, and the drag starts from where it stands.
    stopScrollAnimation();
    m_pressed = true;
    m_dragging = false;
    m_pressPos = event->position().toPoint();
    m_pressOffset = m_offset;
    event->accept();
}

void CollectionView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    const QPoint delta = event->position().toPoint() - m_pressPos;
    // Horizontal and vertical movement add up, so 5 across and 3 down reach the limit. Once
    // dragging, moving back does not make it a tap again.
    if (!m_dragging && delta.manhattanLength() >= kTapSlop)
        m_dragging = true;
    // Content follows the pointer: dragging 30 to the left adds 30 to the offset. Counting from
    // the press offset avoids accumulated rounding.
    if (m_dragging)
        applyOffset(isHorizontal() ? m_pressOffset - QPointF(delta.x(), 0) : m_pressOffset - QPointF(0, delta.y()));
}

void CollectionView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    const QPoint delta = event->position().toPoint() - m_pressPos;
    if (m_dragging) {
        m_dragging = false;
        settleAfterDrag(delta);
        return;
    }
    // The item under the release point is selected, not the one under the press.
    const int item = indexForItemAt(event->position().toPoint());
    if (item >= 0 && m_source)
        m_source->didSelectItem(this, IndexPath::forItem(item));
}

void CollectionView::settleAfterDrag(const QPointF& dragDelta)
{
    if (!m_paging)
        return;
    const bool horizontal = isHorizontal();
    const qreal page = horizontal ? viewportSize().width() : viewportSize().height();
    if (page <= 0)
        return;
    const qreal start = horizontal ? m_pressOffset.x() : m_pressOffset.y();
    const qreal moved = -(horizontal ? dragDelta.x() : dragDelta.y());
    // Counts from the page where the press began, so one drag turns at most one page. With pages
    // of 400 the limit is 60: from offset 400, dragging 70 left goes to 800, while 50 left returns
    // to 400. Targets beyond the ends are clamped by setContentOffset.
    qreal target = std::round(start / page);
    if (moved > page * kPageTurnShare)
        target += 1;
    else if (moved < -page * kPageTurnShare)
        target -= 1;
    const qreal offset = target * page;
    setContentOffset(horizontal ? QPointF(offset, m_offset.y()) : QPointF(m_offset.x(), offset), true);
}

void CollectionView::wheelEvent(QWheelEvent* event)
{
    const bool horizontal = isHorizontal();
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    // Exact pixel deltas are preferred; otherwise half the angle is used, so a usual notch of 120
    // moves 60. Only the scrolling axis counts, which lets a vertical wheel over a horizontal view
    // reach the parent.
    const int step =
        horizontal ? (pixels.x() != 0 ? pixels.x() : angle.x() / 2) : (pixels.y() != 0 ? pixels.y() : angle.y() / 2);
    const QPointF most = maximumContentOffset();
    const bool canScroll = horizontal ? most.x() > 0 : most.y() > 0;
    if (step == 0 || !canScroll) {
        event->ignore(); // let the scroll area around us have it
        return;
    }
    if (m_paging) {
        const qreal page = horizontal ? viewportSize().width() : viewportSize().height();
        const qreal current = std::round((horizontal ? m_offset.x() : m_offset.y()) / std::max(1.0, page));
        const qreal offset = (current + (step < 0 ? 1 : -1)) * page;
        // Wheel events during a page turn are accepted but dropped, so a burst of them does not
        // skip pages.
        if (!m_scrollAnimation)
            setContentOffset(horizontal ? QPointF(offset, 0) : QPointF(0, offset), true);
    } else {
        applyOffset(horizontal ? m_offset - QPointF(step, 0) : m_offset - QPointF(0, step));
    }
    event->accept();
}
