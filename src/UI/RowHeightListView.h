#pragma once

#include "UI/RowOffsets.h"

#include <QListView>
#include <QStyleOptionViewItem>

// A vertical list whose rows keep their own heights, placed from running sums of
// those heights. A row that turns out taller or shorter than the view had it moves
// the rows below it in O(log n) (updateRowHeights), where a QListView would lay
// every row out again. Rows are as wide as the viewport and drawn by the item
// delegate; the model's rows are asked for their heights only on a full layout.
class RowHeightListView : public QListView {
    Q_OBJECT
public:
    explicit RowHeightListView(QWidget* parent = nullptr);

    // Asks the delegate again for the heights of the rows first..last; true when
    // one of them changed (and the rows below moved).
    bool updateRowHeights(int first, int last);
    // The same for the rows from `first` down until they fill `height` pixels.
    bool updateRowHeightsFilling(int first, int height);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    QSize viewportSizeHint() const override;

private:
    // A layout the view still owes (rows came or went) is done before a row is placed.
    void ensureLaidOut() const;
    QStyleOptionViewItem rowOption() const;
    int measure(int row, const QStyleOptionViewItem& option) const;
    bool holds(const QModelIndex& index) const;

    RowOffsets m_rows;
};
