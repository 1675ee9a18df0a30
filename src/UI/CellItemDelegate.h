#pragma once

#include <QCache>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>
#include <vector>

class QAbstractItemView;

// Draws every row of an item view with one cell widget, filled for the row just
// before it is measured or drawn, so a long list needs no widget per row. The
// cell is as tall as its layout needs at the view's width, measured once and kept
// until the row changes or the width does. A row is drawn into a picture first,
// which is kept until the rows change.
class CellItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using Configure = std::function<void(QWidget* cell, const QModelIndex& index)>;

    // Takes the cell; `view` gives the width rows are laid out at.
    CellItemDelegate(QWidget* cell, Configure configure, QAbstractItemView* view);
    ~CellItemDelegate() override;

    // The cell filled for the row and laid out at the view's width.
    QWidget* cellForIndex(const QModelIndex& index) const;
    // Rows changed: drawn rows are drawn again and measured again.
    void invalidate();
    // In a list of more than `longList` rows, rows not measured yet count as this
    // tall (0: every row is measured when the view lays out) until they are about
    // to be shown. Shorter lists are measured whole, so their scroll range is exact.
    void setEstimatedHeight(int height, int longList = 500)
    {
        m_estimatedHeight = height;
        m_longList = longList;
    }
    int estimatedHeight() const { return m_estimatedHeight; }
    // True when a list of `rows` rows is only estimated until shown.
    bool estimates(int rows) const { return m_estimatedHeight > 0 && rows > m_longList; }
    // Measures the rows of the range not measured yet; true when one of them is
    // not as tall as the view had it.
    bool measureRows(const QAbstractItemModel* model, int first, int last) const;
    // The same for the rows from `first` down until they fill `height` pixels.
    bool measureRowsFilling(const QAbstractItemModel* model, int first, int height) const;
    // Keeps the measured heights of the other rows where the model moves them.
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowsChanged(int first, int last);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Fills the cell for the row.
    void configure(const QModelIndex& index) const;
    int rowWidth(const QStyleOptionViewItem* option) const;
    // The row's height; with `estimate`, the estimate for a row not measured yet.
    int measuredHeight(const QModelIndex& index, int width, bool estimate) const;
    void layOut(int width, int height) const;

    std::unique_ptr<QWidget> m_cell;
    Configure m_configure;
    QPointer<QAbstractItemView> m_view;
    // Drawn rows by row, size and pixel ratio, so scrolling does not lay cells out again.
    mutable QCache<QString, QPixmap> m_drawn{64};
    // Heights by row at m_heightsWidth; -1: not measured yet.
    mutable std::vector<int> m_heights;
    mutable int m_heightsWidth = -1;
    int m_estimatedHeight = 0;
    int m_longList = 500;
};
