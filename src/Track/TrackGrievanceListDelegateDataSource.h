#pragma once

#include "Base/RowListModel.h"
#include "Track/Core/TrackGrievanceModel.h"
#include "UI/ListDelegateDataSource.h"

#include <QList>

class TrackGrievanceListCell;

// Fills the grievance list: one card per grievance, "No Record Found" behind an
// empty list; taps and rows coming into view go to the screen.
class TrackGrievanceListDelegateDataSource : public ListDelegateDataSource {
    Q_OBJECT
public:
    TrackGrievanceListDelegateDataSource(const QList<TrackGrievanceModel>& arrSource, QListView* scrlView,
                                         TblViewDelegate* delegate);

    QList<TrackGrievanceModel> arrSource() const { return m_model->rows(); }
    // The rows shown: the view reloads and the empty state follows.
    void setArrSource(const QList<TrackGrievanceModel>& rows);

    void setupTable();
    void updateEmptyState();

    RowListModel<TrackGrievanceModel>* model() const { return m_model; }
    // The card filled for a row, as the list draws it.
    TrackGrievanceListCell* cellForRow(int row) const;

    static constexpr int estimatedRowHeight = 489;

private:
    RowListModel<TrackGrievanceModel>* m_model;
};
