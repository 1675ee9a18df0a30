/*
 * Feeds a list view with notification cards and puts a placeholder behind it while there are no
 * rows. The rows live in a row model, and one cell widget is configured from whichever row the
 * delegate asks for. Both the constructor and setList set the rows first and look at the empty
 * state afterwards, because that check reads the model's row count.
 */
#include "Track/NotificationTblViewDelegateDataSource.h"

#include "App/Core/Localization.h"
#include "Track/CellItemDelegate.h"
#include "Track/NotificationTblViewCell.h"
#include "UI/ViewHelpers.h"

#include <QListView>
#include <QTimer>

NotificationTblViewDelegateDataSource::NotificationTblViewDelegateDataSource(const QList<NotificationModel>& list,
                                                                             QListView* tblView,
                                                                             TblViewDelegate* delegate)
    : ListDelegateDataSource(tblView, delegate, tblView),
      m_model(new RowListModel<NotificationModel>([](const NotificationModel& row) { return row.title; }, this))
{
    m_model->setRows(list);
    setupTable();
    updateEmptyState();
}

void NotificationTblViewDelegateDataSource::setupTable()
{
    QListView* table = scrlView();
    // Without a view there is nothing to install on, and a second call would create another cell
    // and delegate.
    if (!table || isInstalled())
        return;
    // Space above the first card and below the last one.
    table->setContentsMargins(0, contentInset, 0, contentInset);
    auto* cells = new CellItemDelegate(
        new NotificationTblViewCell(),
        [this](QWidget* cell, const QModelIndex& index) {
            // The cast holds because the widget handed to the delegate just above is of this type.
            static_cast<NotificationTblViewCell*>(cell)->configureNotification(m_model->row(index.row()));
        },
        table);
    install(m_model, cells);
}

void NotificationTblViewDelegateDataSource::setList(const QList<NotificationModel>& rows)
{
    m_model->setRows(rows);
    updateEmptyState();
}

void NotificationTblViewDelegateDataSource::updateEmptyState()
{
    QListView* table = scrlView();
    if (!table)
        return;
    // With rows present the placeholder goes at once; only showing it is put off.
    if (m_model->rowCount() > 0) {
        setBackgroundView(table, nullptr);
        return;
    }
    // Sized once the table has its final size; rows that came meanwhile win.
    QTimer::singleShot(0, this, [this] {
        // The view and the row count are read again, as either may have changed since the timer
        // was started. The timer has this object as its context, so the call is dropped if the
        // object is destroyed first.
        QListView* view = scrlView();
        if (!view || m_model->rowCount() > 0)
            return;
        const QSize size = view->viewport()->size();
        setBackgroundView(view, makePullToRefreshView(localizedString(QStringLiteral("No Record Found")), size.width(),
                                                      size.height()));
    });
}

NotificationTblViewCell* NotificationTblViewDelegateDataSource::cellForRow(int row) const
{
    return static_cast<NotificationTblViewCell*>(cellWidgetForRow(row));
}
