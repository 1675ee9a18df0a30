#include "UI/ListDelegateDataSource.h"

#include "UI/CellItemDelegate.h"
#include "UI/RowHeightListView.h"
#include "UI/ViewHelpers.h"

#include <QEvent>
#include <QListView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {
// Reports again when the viewport changes size or is shown.
class ViewportWatcher : public QObject {
public:
    ViewportWatcher(QObject* parent, std::function<void(QEvent*)> changed)
        : QObject(parent), m_changed(std::move(changed))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_changed(event);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QEvent*)> m_changed;
};
} // namespace

ListDelegateDataSource::ListDelegateDataSource(QListView* scrlView, TblViewDelegate* delegate, QObject* parent)
    : QObject(parent), m_view(scrlView), m_report(new QTimer(this))
{
    setDelegate(delegate);
    // Scrolling and layout come in bursts: look at the rows once they settle.
    m_report->setSingleShot(true);
    m_report->setInterval(0);
    connect(m_report, &QTimer::timeout, this, [this] {
        // Once a scroll settles, the rows it is heading for are measured while nothing moves.
        settleRowsInView(true);
        reportRowsInView();
    });
}

ListDelegateDataSource::~ListDelegateDataSource() = default;

TblViewDelegate* ListDelegateDataSource::delegate() const
{
    if (m_delegateIsObject && !m_delegateObject)
        return nullptr;
    return m_delegate;
}

void ListDelegateDataSource::setDelegate(TblViewDelegate* delegate)
{
    m_delegate = delegate;
    m_delegateObject = dynamic_cast<QObject*>(delegate);
    m_delegateIsObject = m_delegateObject != nullptr;
}

void ListDelegateDataSource::styleListView(QListView* view)
{
    view->setFrameShape(QFrame::NoFrame);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalScrollBar()->setSingleStep(24);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setResizeMode(QListView::Adjust);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setUniformItemSizes(false);
    view->setFocusPolicy(Qt::NoFocus);
    view->viewport()->setAutoFillBackground(false);
    view->setStyleSheet(QStringLiteral(
        "QListView { background: transparent; }"
        "QScrollBar:vertical { width: 6px; background: transparent; margin: 2px 1px 2px 0; }"
        "QScrollBar::handle:vertical { background: rgba(60, 60, 67, 90); border-radius: 2px; min-height: 32px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

int ListDelegateDataSource::numberOfRows() const
{
    return m_model ? m_model->rowCount() : 0;
}

QWidget* ListDelegateDataSource::cellWidgetForRow(int row) const
{
    if (!m_cells || !m_model || row < 0 || row >= m_model->rowCount())
        return nullptr;
    return m_cells->cellForIndex(m_model->index(row, 0));
}

void ListDelegateDataSource::install(QAbstractItemModel* model, CellItemDelegate* cells)
{
    if (!m_view)
        return;
    m_model = model;
    m_cells = cells;
    m_view->setModel(model);
    m_view->setItemDelegate(cells);
    connect(m_view, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (TblViewDelegate* target = delegate(); target && index.isValid())
            target->didSelectWithTbl(m_view, IndexPath{0, index.row()});
    });
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        settleRowsInView();
        scheduleReport();
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListDelegateDataSource::scheduleReport);
    connect(model, &QAbstractItemModel::modelReset, this, &ListDelegateDataSource::rowsReloaded);
    // Drawn rows are drawn again once the rows change.
    connect(model, &QAbstractItemModel::modelReset, cells, &CellItemDelegate::invalidate);
    connect(model, &QAbstractItemModel::layoutChanged, cells, [cells] { cells->invalidate(); });
    connect(model, &QAbstractItemModel::rowsInserted, cells,
            [cells](const QModelIndex&, int first, int last) { cells->rowsInserted(first, last); });
    connect(model, &QAbstractItemModel::rowsRemoved, cells,
            [cells](const QModelIndex&, int first, int last) { cells->rowsRemoved(first, last); });
    connect(model, &QAbstractItemModel::dataChanged, cells,
            [cells](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                cells->rowsChanged(topLeft.row(), bottomRight.row());
            });
    // A long list always has its scroll bar; one that comes after the first layout
    // would narrow the rows and have them all laid out again.
    const auto keepScrollBar = [this] {
        if (m_view && m_model && m_cells)
            m_view->setVerticalScrollBarPolicy(m_cells->estimates(m_model->rowCount()) ? Qt::ScrollBarAlwaysOn
                                                                                       : Qt::ScrollBarAsNeeded);
    };
    keepScrollBar();
    connect(model, &QAbstractItemModel::modelReset, this, keepScrollBar);
    connect(model, &QAbstractItemModel::rowsInserted, this, keepScrollBar);
    connect(model, &QAbstractItemModel::rowsRemoved, this, keepScrollBar);
    // Rows that come into view with new rows are measured before they are drawn.
    const auto settle = [this] { settleRowsInView(); };
    connect(model, &QAbstractItemModel::modelReset, this, settle);
    connect(model, &QAbstractItemModel::layoutChanged, this, settle);
    connect(model, &QAbstractItemModel::rowsInserted, this, settle);
    connect(model, &QAbstractItemModel::rowsRemoved, this, settle);
    connect(model, &QAbstractItemModel::dataChanged, this, settle);
    m_view->viewport()->installEventFilter(new ViewportWatcher(this, [this, cells](QEvent* event) {
        // Rows are as tall as their texts need at the new width (a scroll bar that
        // comes or goes changes it): lay them out at once, not after the view's pause.
        if (event->type() == QEvent::Resize) {
            auto* resize = static_cast<QResizeEvent*>(event);
            if (resize->size().width() != resize->oldSize().width() && m_view) {
                cells->invalidate();
                // The rows in view and a screen below are measured first, so that this
                // one layout of a long list is the last until the list scrolls far.
                const QModelIndex top =
                    m_view->verticalScrollBar()->value() > 0 ? m_view->indexAt(QPoint(1, 0)) : QModelIndex();
                cells->measureRowsFilling(m_model, top.isValid() ? top.row() : 0, 2 * resize->size().height());
                m_view->doItemsLayout();
            }
        }
        settleRowsInView();
        scheduleReport();
    }));
    scheduleReport();
}

void ListDelegateDataSource::updateEmptyBackground(std::function<QWidget*(const QSize& size)> make, bool deferred)
{
    if (!m_view)
        return;
    if (numberOfRows() > 0) {
        setBackgroundView(m_view, nullptr);
        return;
    }
    auto show = [this, make = std::move(make)] {
        if (m_view && numberOfRows() == 0)
            setBackgroundView(m_view, make(m_view->viewport()->size()));
    };
    if (deferred)
        QTimer::singleShot(0, this, show);
    else
        show();
}

void ListDelegateDataSource::settleRowsInView(bool ahead)
{
    if (!m_view || !m_cells || !m_model || m_cells->estimatedHeight() <= 0 || m_settling)
        return;
    m_settling = true;
    // A few rounds at most: new heights can bring other rows into view.
    for (int round = 0; round < 4; ++round) {
        const QRect area = m_view->viewport()->rect();
        const QModelIndex top = m_view->indexAt(QPoint(area.left() + 1, area.top()));
        const int first = top.isValid() ? top.row() : 0;
        const int topOffset = top.isValid() ? m_view->visualRect(top).top() : 0;
        // Ahead: rows up to a screen below the view, so the next scroll finds them measured.
        const int inView = area.height() - topOffset;
        if (auto* rows = qobject_cast<RowHeightListView*>(m_view.data())) {
            // A row that settles moves only the rows below it, so measuring a row
            // as it comes into view is cheap: nothing beyond the view is measured.
            // A row the view still has at an older height counts too.
            m_cells->measureRowsFilling(m_model, first, inView);
            if (!rows->updateRowHeightsFilling(first, inView))
                break;
        } else {
            if (!m_cells->measureRowsFilling(m_model, first, ahead ? inView + area.height() : inView))
                break;
            // A layout of a long list costs more than measuring a few rows: the screen
            // below is measured now too, so the next scroll needs no layout of its own.
            if (!ahead)
                m_cells->measureRowsFilling(m_model, first, inView + area.height());
            m_view->doItemsLayout();
        }
        if (top.isValid()) {
            QScrollBar* bar = m_view->verticalScrollBar();
            bar->setValue(bar->value() + m_view->visualRect(top).top() - topOffset);
        }
    }
    m_settling = false;
}

void ListDelegateDataSource::rowsReloaded()
{
    m_rowsInView.clear();
    scheduleReport();
}

void ListDelegateDataSource::scheduleReport()
{
    m_report->start();
}

void ListDelegateDataSource::reportRowsInView()
{
    if (!m_view || !m_view->model() || !m_view->isVisible())
        return;
    const QRect area = m_view->viewport()->rect();
    QSet<int> inView;
    const int rows = m_view->model()->rowCount();
    const QModelIndex top = m_view->indexAt(area.topLeft());
    for (int row = top.isValid() ? top.row() : 0; row < rows; ++row) {
        const QRect rect = m_view->visualRect(m_view->model()->index(row, 0));
        if (rect.top() > area.bottom() || !rect.isValid())
            break;
        if (rect.intersects(area))
            inView.insert(row);
    }
    QList<int> appearing;
    for (int row : inView)
        if (!m_rowsInView.contains(row))
            appearing.append(row);
    std::sort(appearing.begin(), appearing.end());
    m_rowsInView = inView;
    for (int row : appearing) {
        TblViewDelegate* target = delegate();
        if (!target || !m_view)
            return;
        target->willDisplayWithTbl(m_view, IndexPath{0, row});
    }
}
