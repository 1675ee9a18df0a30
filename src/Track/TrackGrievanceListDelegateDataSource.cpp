/*
 * Binds a list view to rows of grievances. The constructor fills the row model and then installs
 * it once, with a delegate that shows each row through a single card widget. Later lists come in
 * through setArrSource, which hands the model a complete list and then checks the empty state
 * again.
 */
#include "Track/TrackGrievanceListDelegateDataSource.h"

#include "Base/Localization.h"
#include "Track/TrackGrievanceListCell.h"
#include "UI/CellItemDelegate.h"
#include "UI/ViewHelpers.h"

#include <QListView>

TrackGrievanceListDelegateDataSource::TrackGrievanceListDelegateDataSource(const QList<TrackGrievanceModel>& arrSource,
                                                                           QListView* scrlView,
                                                                           TblViewDelegate* delegate)
    : ListDelegateDataSource(scrlView, delegate, scrlView),
      m_model(
          new RowListModel<TrackGrievanceModel>([](const TrackGrievanceModel& row) { return row.grievanceId; }, this))
{
    m_model->setRows(arrSource);
    setupTable();
}

void TrackGrievanceListDelegateDataSource::setupTable()
{
    QListView* table = scrlView();
    // Keeps a repeated call from building a second card and delegate.
    if (!table || isInstalled())
        return;
    auto* cells = new CellItemDelegate(
        new TrackGrievanceListCell(),
        [this](QWidget* cell, const QModelIndex& index) {
            // The row is looked up in the model at the time of the call, so the card shows the
            // current rows after setArrSource.
            static_cast<TrackGrievanceListCell*>(cell)->configureTrackGrievanceCell(m_model->row(index.row()));
        },
        table);
    // A long list is not measured row by row before it is shown.
    cells->setEstimatedHeight(estimatedRowHeight);
    // Installed after the estimate is set, so the view never works with a delegate that lacks it.
    install(m_model, cells);
    updateEmptyState();
    // A hidden view is laid out when it is shown, at its width then.
    if (table->isVisible())
        table->doItemsLayout();
}

void TrackGrievanceListDelegateDataSource::setArrSource(const QList<TrackGrievanceModel>& rows)
{
    m_model->setRows(rows);
    updateEmptyState();
}

void TrackGrievanceListDelegateDataSource::updateEmptyState()
{
    // The placeholder is passed as a function, built for the size it is given.
    updateEmptyBackground(
        [](const QSize& size) {
            return makeNoDataView(localizedString(QStringLiteral("No Record Found")), size.width(), size.height());
        },
        false);
}

TrackGrievanceListCell* TrackGrievanceListDelegateDataSource::cellForRow(int row) const
{
    // The cast fits the card type given to the delegate in setupTable, and a null pointer stays
    // null.
    return static_cast<TrackGrievanceListCell*>(cellWidgetForRow(row));
}
