#pragma once

#include <QCache>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

class QAbstractItemView;

// Draws every row of an item view with one cell widget, filled for the row just
// before it is measured or drawn, so a long list needs no widget per row. The
// cell is as tall as its layout needs at the view's width. A row is drawn into a
// picture first, which is kept until the rows change.
class CellItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using Configure = std::function<void(QWidget* cell, const QModelIndex& index)>;

    // Takes the cell; `view` gives the width rows are laid out at.
    CellItemDelegate(QWidget* cell, Configure configure, QAbstractItemView* view);
    ~CellItemDelegate() override;

    // The cell filled for the row and laid out at the view's width.
    QWidget* cellForIndex(const QModelIndex& index) const;
    // Rows changed: drawn rows are drawn again.
    void invalidate();

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Fills the cell for the row.
    void configure(const QModelIndex& index) const;
    int rowWidth(const QStyleOptionViewItem* option) const;
    void layOut(int width, int height) const;

    std::unique_ptr<QWidget> m_cell;
    Configure m_configure;
    QPointer<QAbstractItemView> m_view;
    // Drawn rows by row, size and pixel ratio, so scrolling does not lay cells out again.
    mutable QCache<QString, QPixmap> m_drawn{64};
};
