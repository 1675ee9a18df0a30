#pragma once

#include "Base/RowListModel.h"
#include "Notification/Core/NotificationModel.h"
#include "UI/ListDelegateDataSource.h"

#include <QList>

class NotificationTblViewCell;

// Fills the notification list: one card per notification; an empty list shows
// "No Record Found" with the pull-to-refresh hint.
class NotificationTblViewDelegateDataSource : public ListDelegateDataSource {
    Q_OBJECT
public:
    NotificationTblViewDelegateDataSource(const QList<NotificationModel>& list, QListView* tblView,
                                          TblViewDelegate* delegate);

    QList<NotificationModel> list() const { return m_model->rows(); }
    void setList(const QList<NotificationModel>& rows);

    void setupTable();
    void updateEmptyState();

    RowListModel<NotificationModel>* model() const { return m_model; }
    NotificationTblViewCell* cellForRow(int row) const;

    static constexpr int estimatedRowHeight = 200;
    static constexpr int contentInset = 8;

private:
    RowListModel<NotificationModel>* m_model;
};
