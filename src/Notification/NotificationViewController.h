#pragma once

#include "Notification/Core/NotificationModel.h"
#include "Notification/Core/NotificationResponseModel.h"
#include "Notification/Core/NotificationWebserviceModel.h"
#include "UI/HeaderViewController.h"
#include "UI/TblViewDelegate.h"

#include <QList>
#include <QPointer>

#include <optional>

class NotificationTblViewDelegateDataSource;
class QListView;
class RefreshControl;

// The notification list, opened only by the header's (hidden) notification
// button. There is no notification service: it shows the built-in entries,
// read as a reply would be.
class NotificationViewController : public HeaderViewController, public TblViewDelegate {
    Q_OBJECT
public:
    explicit NotificationViewController(QWidget* parent = nullptr);

    NotificationWebserviceModel webserviceModel;
    // Made by the first reload, owned by the list view.
    QPointer<NotificationTblViewDelegateDataSource> delegateDataSource;
    bool isPullToRefresh = false;
    QList<NotificationModel> listData;
    int offset = 1; // nothing advances it
    int totalCount = 0;

    void loadView() override;
    void viewDidLoad() override;

    void setupScreen();
    void setupRefreshControl();
    void reloadNotificationTable();
    void loadNotifications();
    void notificationsReceived(const std::optional<NotificationResponseModel>& reply);
    void pullToRefreshCalled();

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QListView* tblView = nullptr;
    QPointer<RefreshControl> refreshControl;
};
