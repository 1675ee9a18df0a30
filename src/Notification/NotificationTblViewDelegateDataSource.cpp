/*
 * Feeds a list view from a row model and draws the rows through a notification cell. The
 * constructor fills the model, installs it together with the cell delegate and then settles the
 * empty-list background. Later changes come through setList(), which replaces the rows and settles
 * the background again.
 */
#include "Notification/NotificationTblViewDelegateDataSource.h"

#include "Base/Localization.h"
#include "Notification/NotificationTblViewCell.h"
#include "UI/CellItemDelegate.h"
#include "UI/ViewHelpers.h"

#include <QListView>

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
    // Makes a repeated call harmless: a second pass would create another cell and delegate for the
    // same table.
    if (!table || isInstalled())
        return;
    // Space above the first card and below the last one.
    table->setContentsMargins(0, contentInset, 0, contentInset);
    // The lambda looks the row up each time a cell is filled, so rows replaced by setList() show
    // without a new delegate.
    auto* cells = new CellItemDelegate(
        new NotificationTblViewCell(),
        [this](QWidget* cell, const QModelIndex& index) {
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
    // Sized once the table has its final size.
    updateEmptyBackground(
        [](const QSize& size) {
            return makePullToRefreshView(localizedString(QStringLiteral("No Record Found")), size.width(),
                                         size.height());
        },
        true);
}

NotificationTblViewCell* NotificationTblViewDelegateDataSource::cellForRow(int row) const
{
    // The cast holds because setupTable() gives the delegate a NotificationTblViewCell.
    return static_cast<NotificationTblViewCell*>(cellWidgetForRow(row));
}
