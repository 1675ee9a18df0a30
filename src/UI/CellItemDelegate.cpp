/*
 * Fills one off-screen cell widget for a row, measures it, and renders it into a pixmap that
 * painting then copies into the view. Heights sit in a vector tied to a single width, pictures in
 * a cache keyed by row, size and pixel ratio. Both know a row by its number and not by its data,
 * so whoever owns the model must report changes through invalidate() or the rows functions, or old
 * heights and pictures stay in use.
 */
#include "UI/CellItemDelegate.h"

#include <QAbstractItemView>
#include <QLayout>
#include <QPaintEngine>
#include <QPainter>

CellItemDelegate::CellItemDelegate(QWidget* cell, Configure configure, QAbstractItemView* view)
    : QStyledItemDelegate(view), m_cell(cell), m_configure(std::move(configure)), m_view(view)
{
    // The cell is only ever drawn into the view, never shown itself.
    m_cell->setAttribute(Qt::WA_DontShowOnScreen);
    m_cell->hide();
}

CellItemDelegate::~CellItemDelegate() = default;

int CellItemDelegate::rowWidth(const QStyleOptionViewItem* option) const
{
    // Before the view is laid out its viewport may have no width; the option's rectangle, then the
    // cell's own width, stand in.
    if (m_view && m_view->viewport()->width() > 0)
        return m_view->viewport()->width();
    return option ? option->rect.width() : m_cell->width();
}

void CellItemDelegate::layOut(int width, int height) const
{
    m_cell->resize(width, height);
    // The cell is never shown, so no resize event lays out the widgets inside it:
    // each layout is run here, parents before their children.
    if (QLayout* layout = m_cell->layout()) {
        // A layout that believes itself current ignores activate(), so it is invalidated first.
        layout->invalidate();
        layout->activate();
    }
    for (QWidget* child : m_cell->findChildren<QWidget*>()) {
        if (QLayout* layout = child->layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
}

void CellItemDelegate::configure(const QModelIndex& index) const
{
    if (m_configure)
        m_configure(m_cell.get(), index);
    // Layouts keep the sizes of the row filled before; new texts need new ones.
    for (QWidget* child : m_cell->findChildren<QWidget*>())
        child->updateGeometry();
    if (QLayout* layout = m_cell->layout())
        layout->invalidate();
}

QWidget* CellItemDelegate::cellForIndex(const QModelIndex& index) const
{
    configure(index);
    const int width = rowWidth(nullptr);
    // Cells with wrapping text report a height that depends on the width; the others have one
    // preferred height.
    const int height = m_cell->hasHeightForWidth() ? m_cell->heightForWidth(width) : m_cell->sizeHint().height();
    layOut(width, height);
    return m_cell.get();
}

int CellItemDelegate::measuredHeight(const QModelIndex& index, int width, bool estimate) const
{
    // A layout asks for every row; filling and laying out the cell is what costs.
    if (width != m_heightsWidth) {
        // Heights measured at another width are of no use, so all of them go at once.
        m_heights.clear();
        m_heightsWidth = width;
    }
    const int row = index.row();
    const int rows = index.model() ? index.model()->rowCount(index.parent()) : row + 1;
    // Resizing touches only the tail of the vector: known heights stay at their row numbers. That
    // is right for rows added at the end, while an insertion higher up needs rowsInserted() to
    // move them.
    if (int(m_heights.size()) != rows)
        m_heights.resize(size_t(qMax(rows, row + 1)), -1);
    int& height = m_heights[size_t(row)];
    // An estimate is returned without being stored, so the row stays at -1 and is measured later.
    // With an estimate of 80 and the default limit, a list of 501 rows gets 80 here, while one of
    // 500 rows is measured.
    if (height < 0) {
        if (estimate && estimates(rows))
            return m_estimatedHeight;
        configure(index);
        height = m_cell->hasHeightForWidth() ? m_cell->heightForWidth(width) : m_cell->sizeHint().height();
    }
    return height;
}

bool CellItemDelegate::measureRows(const QAbstractItemModel* model, int first, int last) const
{
    const int width = rowWidth(nullptr);
    bool changed = false;
    for (int row = qMax(0, first); model && row <= last && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // What the view has been told so far: the stored height or the estimate. In a short list
        // this call already measures the row, so the next one finds no difference.
        const int before = measuredHeight(index, width, true);
        // The measuring call stands left of the || so that it runs for every row, even once a
        // change has been found.
        changed = measuredHeight(index, width, false) != before || changed;
    }
    return changed;
}

bool CellItemDelegate::measureRowsFilling(const QAbstractItemModel* model, int first, int height) const
{
    const int width = rowWidth(nullptr);
    bool changed = false;
    int filled = 0;
    // Stops after the row that reaches the height: with rows of 40 and a height of 100, three are
    // measured (40, 80, 120).
    for (int row = qMax(0, first); model && filled < height && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const int before = measuredHeight(index, width, true);
        const int after = measuredHeight(index, width, false);
        changed = after != before || changed;
        filled += after;
    }
    return changed;
}

QSize CellItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int width = rowWidth(&option);
    return {width, measuredHeight(index, width, true)};
}

void CellItemDelegate::invalidate()
{
    m_drawn.clear();
    m_heights.clear();
}

void CellItemDelegate::rowsInserted(int first, int last)
{
    // Pictures are keyed by row number and the rows below have moved, so none can be kept.
    m_drawn.clear();
    // A first row equal to the size is an append and is allowed. A range that does not fit the
    // vector drops all heights, which are then measured afresh.
    if (first >= 0 && size_t(first) <= m_heights.size() && last >= first)
        m_heights.insert(m_heights.begin() + first, size_t(last - first + 1), -1);
    else
        m_heights.clear();
}

void CellItemDelegate::rowsRemoved(int first, int last)
{
    m_drawn.clear();
    if (first >= 0 && last >= first && size_t(last) < m_heights.size())
        m_heights.erase(m_heights.begin() + first, m_heights.begin() + last + 1);
    else
        m_heights.clear();
}

void CellItemDelegate::rowsChanged(int first, int last)
{
    m_drawn.clear();
    for (int row = qMax(0, first); row <= last && size_t(row) < m_heights.size(); ++row)
        m_heights[size_t(row)] = -1;
}

void CellItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // While a widget is rendered into a picture, the engine's device is that picture.
    const QPaintDevice* target = painter->paintEngine() ? painter->paintEngine()->paintDevice() : painter->device();
    const qreal ratio = target ? target->devicePixelRatioF() : 1.0;
    // Row 3 at 320 by 48 on a screen of ratio 2 gives "3:320x48@2".
    const QString key =
        QStringLiteral("%1:%2x%3@%4").arg(index.row()).arg(option.rect.width()).arg(option.rect.height()).arg(ratio);
    QPixmap* drawn = m_drawn.object(key);
    if (!drawn) {
        configure(index);
        layOut(option.rect.width(), option.rect.height());
        // The picture is sized in device pixels, 640 by 96 for that row, and the ratio set on it
        // makes it draw at 320 by 48 again.
        drawn = new QPixmap(option.rect.size() * ratio);
        drawn->setDevicePixelRatio(ratio);
        drawn->fill(Qt::transparent);
        // Only the child widgets are rendered; the cell's own background is left out, so what the
        // view painted behind shows through.
        m_cell->render(drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        // The cache takes ownership. Each picture costs 1 of 64, so the new one is not evicted by
        // its own insertion and can be drawn below.
        m_drawn.insert(key, drawn);
    }
    painter->drawPixmap(option.rect.topLeft(), *drawn);
}
