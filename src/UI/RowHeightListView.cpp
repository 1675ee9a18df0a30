/*
 * Places, paints and selects rows from one store of heights, m_rows, with the scroll bar's value
 * as the shift between content and viewport. doItemsLayout fills the store from the delegate's
 * size hints, and updateRowHeights replaces single entries later. Index and point lookups, cursor
 * moves and painting call ensureLaidOut first, so the store matches the model's row count before a
 * row number is used. The layout, resize and geometry handlers call QAbstractItemView directly, so
 * QListView's own versions, which lay rows out their own way, are passed over.
 */
#include "UI/RowHeightListView.h"

#include <QAbstractItemDelegate>
#include <QItemSelection>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <vector>

RowHeightListView::RowHeightListView(QWidget* parent) : QListView(parent)
{
    // The bar's value is read as a pixel offset into the summed heights, so it has to count pixels
    // and not items.
    setVerticalScrollMode(ScrollPerPixel);
}

QStyleOptionViewItem RowHeightListView::rowOption() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The width is what a delegate that wraps text measures against; the height is left at 0
    // because it is the answer being asked for.
    option.rect = QRect(0, 0, viewport()->width(), 0);
    return option;
}

// The stored height includes the gap below the row: a hint of 40 with spacing 8 is kept as 48.
// visualRect and indexAt take the spacing off again. A negative hint counts as 0.
int RowHeightListView::measure(int row, const QStyleOptionViewItem& option) const
{
    const QModelIndex index = model()->index(row, 0, rootIndex());
    QAbstractItemDelegate* cells = itemDelegateForIndex(index);
    return cells ? qMax(0, cells->sizeHint(option, index).height()) + spacing() : 0;
}

// Guards reads of m_rows, which don't check their row: an index of another model, parent or
// column, or past the stored rows, is turned down.
bool RowHeightListView::holds(const QModelIndex& index) const
{
    return index.isValid() && index.model() == model() && index.parent() == rootIndex() && index.column() == 0 &&
           index.row() < m_rows.count();
}

void RowHeightListView::ensureLaidOut() const
{
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    // Only the counts are compared, so a height that changes while the count stays the same has to
    // come in through updateRowHeights or a full layout.
    if (rows != m_rows.count())
        const_cast<RowHeightListView*>(this)->doItemsLayout();
}

void RowHeightListView::doItemsLayout()
{
    std::vector<int> heights;
    if (model()) {
        const int rows = model()->rowCount(rootIndex());
        heights.reserve(size_t(rows));
        const QStyleOptionViewItem option = rowOption();
        for (int row = 0; row < rows; ++row)
            heights.push_back(measure(row, option));
    }
    // Has to come before the base call, which sets the scroll range from the new total; a lookup
    // made during that call then finds the counts equal and doesn't start another layout.
    m_rows.reset(heights);
    // The item view's own part: the pending layout is done, the scroll range follows.
    QAbstractItemView::doItemsLayout();
}

bool RowHeightListView::updateRowHeights(int first, int last)
{
    ensureLaidOut();
    bool changed = false;
    const QStyleOptionViewItem option = rowOption();
    // The range is cut to the stored rows; an empty one, with last below first, measures nothing
    // and gives false.
    for (int row = qMax(0, first); row <= last && row < m_rows.count(); ++row) {
        const int height = measure(row, option);
        changed = changed || height != m_rows.height(row);
        m_rows.setHeight(row, height);
    }
    // One refresh after the loop serves the whole batch, and unchanged heights cost no repaint.
    if (changed) {
        updateGeometries();
        viewport()->update();
    }
    return changed;
}

bool RowHeightListView::updateRowHeightsFilling(int first, int height)
{
    ensureLaidOut();
    int last = qMax(0, first);
    const QStyleOptionViewItem option = rowOption();
    // Adds up fresh measurements, not stored heights, since the stored ones may be out of date.
    // With rows now 48 tall and 100 pixels to fill, the sums run 48, 96, 144, so three rows are
    // updated. A height of 0 leaves an empty range.
    for (int filled = 0; last < m_rows.count() && filled < height; ++last)
        filled += measure(last, option);
    return updateRowHeights(first, last - 1);
}

int RowHeightListView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

QRect RowHeightListView::visualRect(const QModelIndex& index) const
{
    ensureLaidOut();
    if (!holds(index))
        return {};
    const int row = index.row();
    return {0, m_rows.top(row) - verticalOffset(), viewport()->width(), m_rows.height(row) - spacing()};
}

QModelIndex RowHeightListView::indexAt(const QPoint& point) const
{
    ensureLaidOut();
    if (!model() || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    const int row = m_rows.rowAt(point.y() + verticalOffset());
    // A point in the spacing below a row belongs to no index.
    if (row < 0 || point.y() + verticalOffset() >= m_rows.top(row) + m_rows.height(row) - spacing())
        return {};
    return model()->index(row, 0, rootIndex());
}

void RowHeightListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const QRect rect = visualRect(index);
    // An index the view doesn't hold, or a row without height, has no valid rectangle and leaves
    // the scroll position alone.
    if (!rect.isValid())
        return;
    const int area = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    // Back from viewport to content coordinates, which is what the bar's value is measured in.
    const int top = rect.top() + bar->value();
    switch (hint) {
    case PositionAtTop:
        bar->setValue(top);
        break;
    case PositionAtBottom:
        bar->setValue(top + rect.height() - area);
        break;
    case PositionAtCenter:
        bar->setValue(top + (rect.height() - area) / 2);
        break;
    case EnsureVisible:
        // A row taller than the viewport is aligned by its top, so its beginning shows.
        if (rect.top() < 0 || rect.height() > area)
            bar->setValue(top);
        else if (rect.bottom() >= area)
            bar->setValue(top + rect.height() - area);
        break;
    }
}

void RowHeightListView::updateGeometries()
{
    QScrollBar* bar = verticalScrollBar();
    const int area = viewport()->height();
    bar->setSingleStep(qMax(1, bar->singleStep()));
    bar->setPageStep(area);
    // The bar stops when the last row's end meets the viewport's bottom: 1000 pixels of rows in a
    // 300 pixel viewport give 0 to 700. Content that fits gives an empty range.
    bar->setRange(0, qMax(0, m_rows.total() - area));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void RowHeightListView::resizeEvent(QResizeEvent* event)
{
    // Rows are as tall as they need at the view's width: a new width asks them all
    // again, a new height only moves the end of the scroll range.
    QAbstractItemView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        scheduleDelayedItemsLayout();
}

void RowHeightListView::scrollContentsBy(int dx, int dy)
{
    // Shifting the pixels is enough, as no row position is stored relative to the viewport; the
    // strip uncovered is painted with the bar's new value.
    viewport()->scroll(dx, dy);
}

QSize RowHeightListView::viewportSizeHint() const
{
    return {viewport()->width(), m_rows.total()};
}

void RowHeightListView::paintEvent(QPaintEvent* event)
{
    ensureLaidOut();
    if (!model())
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect area = event->rect();
    const QModelIndex current = currentIndex();
    const QModelIndex hover = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    for (int row = qMax(0, m_rows.rowAt(area.top() + verticalOffset())); row < m_rows.count(); ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = visualRect(index);
        if (option.rect.top() > area.bottom())
            break;
        if (option.rect.height() <= 0)
            continue;
        // One option serves all the rows, so the previous row's flags must be cleared first.
        option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (index == current && hasFocus())
            option.state |= QStyle::State_HasFocus;
        if (index == hover && underMouse())
            option.state |= QStyle::State_MouseOver;
        if (QAbstractItemDelegate* cells = itemDelegateForIndex(index))
            cells->paint(&painter, option, index);
    }
}

QModelIndex RowHeightListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    ensureLaidOut();
    const int rows = m_rows.count();
    if (rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    const int row = holds(current) ? current.row() : 0;
    // Counts the rows from the current one to the one a viewport height further down. With rows of
    // 48, a viewport of 240 and row 2 (top 96), position 336 is row 7, so a page is 5 rows.
    const int page = qMax(1, m_rows.rowAt(m_rows.top(row) + viewport()->height()) - row);
    int next = row;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        next = row - 1;
        break;
    case MoveDown:
    case MoveNext:
        next = row + 1;
        break;
    case MovePageUp:
        next = row - page;
        break;
    case MovePageDown:
        next = m_rows.rowAt(m_rows.top(row) + viewport()->height()) < 0 ? rows - 1 : row + page;
        break;
    case MoveHome:
        next = 0;
        break;
    case MoveEnd:
        next = rows - 1;
        break;
    default:
        break;
    }
    // Steps past either end stay on the first or last row.
    return model()->index(std::clamp(next, 0, rows - 1), 0, rootIndex());
}

void RowHeightListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    ensureLaidOut();
    if (!selectionModel() || !model() || m_rows.count() == 0)
        return;
    const QRect area = rect.normalized();
    int first = m_rows.rowAt(qMax(0, area.top() + verticalOffset()));
    int last = m_rows.rowAt(area.bottom() + verticalOffset());
    // The rectangle starts below the last row. The command still runs with an empty selection, so
    // one that clears can drop the old selection.
    if (first < 0) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    if (last < 0)
        last = m_rows.count() - 1;
    first = qMin(first, last);
    selectionModel()->select(
        QItemSelection(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex())), command);
}

QRegion RowHeightListView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const QRect area = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        // The view shows column 0 of the root's children only, so other ranges have nothing to
        // mark.
        if (range.parent() != rootIndex() || range.left() > 0)
            continue;
        // Only the rows in view count: a selection of every row stays cheap.
        const int topRow = qMax(range.top(), m_rows.rowAt(verticalOffset()));
        for (int row = topRow; row <= range.bottom() && row < m_rows.count(); ++row) {
            const QRect rect = visualRect(model()->index(row, 0, rootIndex()));
            if (rect.top() > area.bottom())
                break;
            region += rect;
        }
    }
    return region;
}
