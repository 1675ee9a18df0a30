/*
 * Fills a scrolling column with row widgets built from a data source and reports clicks back to
 * it. reloadData() rebuilds everything: it asks for the counts and cells in order, wraps each cell
 * in a TableViewRow and records the cell in m_rows, which answers later count and cell queries. A
 * click runs the row's callback, then selectRow(), then didSelectRow(). The source is held as a
 * plain pointer, so it must stay alive while set; setting it does not reload.
 */
#include "Platform/TableView.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include <functional>

namespace {
// Holds one cell and turns a click on it into a row selection.
class TableViewRow : public QWidget {
public:
    TableViewRow(QWidget* cell, std::function<void()> selected, QWidget* parent)
        : QWidget(parent), m_selected(std::move(selected))
    {
        setObjectName(QStringLiteral("tableRow"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(cell);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressed = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool inside = rect().contains(event->position().toPoint());
        // Press and release must both be with the left button and the release inside the row, so
        // dragging off cancels the click.
        if (m_pressed && inside && event->button() == Qt::LeftButton && m_selected)
            m_selected();
        m_pressed = false;
    }

private:
    std::function<void()> m_selected;
    bool m_pressed = false;
};
} // namespace

TableView::TableView(QWidget* parent)
    : QScrollArea(parent), m_content(new QWidget), m_layout(new QVBoxLayout(m_content))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content->setObjectName(QStringLiteral("tableContent"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // A trailing stretch takes up spare height, so a few rows stay at the top. reloadData() relies
    // on it being the last item.
    m_layout->addStretch(1);
    setWidget(m_content);
}

void TableView::setDataSource(TableViewDataSource* source)
{
    m_source = source;
}

void TableView::setContentInsets(int top, int bottom)
{
    m_top = top;
    m_bottom = bottom;
    m_layout->setContentsMargins(0, top, 0, bottom);
}

int TableView::numberOfRows(int section) const
{
    return section >= 0 && section < m_rows.size() ? int(m_rows.at(section).size()) : 0;
}

QWidget* TableView::cellForRow(const IndexPath& indexPath) const
{
    if (indexPath.row < 0 || indexPath.row >= numberOfRows(indexPath.section))
        return nullptr;
    return m_rows.at(indexPath.section).at(indexPath.row);
}

void TableView::selectRow(const IndexPath& indexPath)
{
    if (m_source && cellForRow(indexPath))
        m_source->didSelectRow(this, indexPath);
}

void TableView::reloadData()
{
    while (m_layout->count() > 1) {
        QLayoutItem* item = m_layout->takeAt(0);
        if (QWidget* row = item->widget()) {
            row->hide();
            // Deletion is deferred because a reload may be started from didSelectRow(), while the
            // row's mouseReleaseEvent() is still running and goes on to write m_pressed.
            row->deleteLater();
        }
        delete item;
    }
    m_rows.clear();
    if (!m_source)
        return;
    const int sections = m_source->numberOfSections(this);
    for (int section = 0; section < sections; ++section) {
        QList<QPointer<QWidget>> cells;
        const int rows = m_source->numberOfRows(this, section);
        for (int row = 0; row < rows; ++row) {
            const IndexPath path{section, row};
            QWidget* cell = m_source->cellForRow(this, path);
            // An empty widget takes the place so that row numbers still match the source's.
            if (!cell)
                cell = new QWidget;
            auto* holder = new TableViewRow(
                cell, [this, path] { selectRow(path); }, m_content);
            // Inserted before the stretch: with two rows there, count() is 3 and the new row goes
            // to index 2.
            m_layout->insertWidget(m_layout->count() - 1, holder);
            cells.append(cell);
        }
        m_rows.append(cells);
    }
}
