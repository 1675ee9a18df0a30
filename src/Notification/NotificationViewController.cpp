/*
 * Shows the notification list under a header, with pull to refresh. loadView() builds the table,
 * and viewDidLoad() then sets up the screen and starts the first load. A load runs from
 * loadNotifications() to notificationsReceived(), which updates listData and passes it to the data
 * source.
 */
#include "Notification/NotificationViewController.h"

#include "Base/ColorPalette.h"
#include "Base/Localization.h"
#include "Notification/NotificationTblViewDelegateDataSource.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/ListDelegateDataSource.h"
#include "UI/ListLoading.h"
#include "UI/RefreshControl.h"
#include "UI/ViewHelpers.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::notification, NotificationViewController)

NotificationViewController::NotificationViewController(QWidget* parent) : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("NotificationViewController"));
}

void NotificationViewController::loadView()
{
    HeaderViewController::loadView();
    auto* root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("changeConstraint"));
    root->setContentsMargins(0, 0, 0, 0);
    tblView = new QListView(this);
    tblView->setObjectName(QStringLiteral("tblView"));
    ListDelegateDataSource::styleListView(tblView);
    root->addWidget(tblView);
}

void NotificationViewController::viewDidLoad()
{
    HeaderViewController::viewDidLoad();
    setupScreen();
}

void NotificationViewController::setupScreen()
{
    applyChangeConstraintOffset(this);
    viewHeader->lblHeaderTitle->setText(localizedString(QStringLiteral("Notifications")));
    showBackIcon();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, UIColor::customLightBackground());
    setPalette(pal);
    // Comes before the first load, because notificationsReceived() hands refreshControl to
    // ListLoading::end().
    setupRefreshControl();
    loadNotifications();
}

void NotificationViewController::setupRefreshControl()
{
    refreshControl = ListLoading::addPullToRefresh(tblView, this, [this] { pullToRefreshCalled(); });
}

void NotificationViewController::loadNotifications()
{
    ListLoading::begin(this, isPullToRefresh);
    webserviceModel.offset = offset;
    // The reply is built on the spot, so the table is already filled when this call returns.
    notificationsReceived(NotificationResponseModel(webserviceModel.notificationReply()));
}

void NotificationViewController::notificationsReceived(const std::optional<NotificationResponseModel>& reply)
{
    ListLoading::end(this, isPullToRefresh, refreshControl);
    // Without a reply, listData and totalCount stay as they are and only the loading state ends.
    if (reply) {
        totalCount = reply->totalCount;
        // Page 1 replaces the list and a later page extends it: five rows held and five more on
        // page 2 make ten.
        if (offset == 1)
            listData = reply->list;
        else
            listData.append(reply->list);
    }
    reloadNotificationTable();
}

void NotificationViewController::reloadNotificationTable()
{
    // The data source is created on the first load; later loads only swap its rows.
    if (delegateDataSource) {
        delegateDataSource->setList(listData);
        return;
    }
    delegateDataSource = new NotificationTblViewDelegateDataSource(listData, tblView, this);
}

void NotificationViewController::pullToRefreshCalled()
{
    // Everything is reset before loading, as the load reads isPullToRefresh and offset at once.
    listData.clear();
    isPullToRefresh = true;
    offset = 1;
    totalCount = 0;
    loadNotifications();
}
