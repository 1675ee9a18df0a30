#pragma once

#include "Base/ListPager.h"
#include "Track/Core/TrackGrievanceListWebserviceModel.h"
#include "Track/Core/TrackGrievanceModel.h"
#include "UI/HeaderViewController.h"
#include "UI/TblViewDelegate.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class GradientView;
class QLabel;
class QLineEdit;
class QListView;
class QToolButton;
class RefreshControl;
class TrackGrievanceListDelegateDataSource;

// The user's grievances, submitted and draft, page by page, newest first. A
// search looks one up by complaint number; pulling the list, or a registration
// or draft save elsewhere ("refreshTrackGrievanceList"), reloads it from page 1.
// A tap opens the grievance in the detail screen.
class TrackGrievanceListViewController : public HeaderViewController, public TblViewDelegate {
    Q_OBJECT
public:
    explicit TrackGrievanceListViewController(QWidget* parent = nullptr);
    ~TrackGrievanceListViewController() override;

    static constexpr const char* refreshNotification = "refreshTrackGrievanceList";

    TrackGrievanceListWebserviceModel webserviceModel;
    // Made by the first reload, owned by the list view.
    QPointer<TrackGrievanceListDelegateDataSource> trackGrievanceListDelegateDataSource;
    QString searchGrievanceId;
    bool isPullToRefresh = false;
    QList<TrackGrievanceModel> listData;

    // The page last asked for (from 1) and the rows the service holds for the search.
    int offset() const { return m_pager.offset(); }
    int totalCount() const { return m_pager.totalCount(); }
    const ListPager& pager() const { return m_pager; }

    void loadView() override;
    void viewDidLoad() override;

    void setupScreen();
    void setupViews();
    void setupSearchTextField();
    void setupSearchLabel();
    void setupSearchIcon();
    void setupRefreshControl();
    void reloadGrievanceTable();
    void searchGrievance();
    void loadGrievanceList();
    void grievanceListReceived(const std::optional<TrackGrievanceResponseModel>& reply);
    void openGrievanceDetail(const IndexPath& indexPath);
    void loadNextPageIfNeeded(const IndexPath& indexPath);

    void pullToRefreshCalled();
    void btnSearchClicked();
    bool textFieldShouldReturn();

    void didSelectWithTbl(QAbstractScrollArea* tbl, const IndexPath& indexPath) override;
    void willDisplayWithTbl(QAbstractScrollArea* tbl, const IndexPath& indexPath) override;

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QPointer<RefreshControl> refreshControl;
    QWidget* viewMain = nullptr;
    GradientView* viewGradientView = nullptr;
    QWidget* viewSearchMain = nullptr;
    QWidget* viewSearch = nullptr;
    QLabel* imgSearch = nullptr;
    QLineEdit* tfSearch = nullptr;
    QToolButton* btnSearch = nullptr;
    QLabel* lblComplainNoStatic = nullptr;
    QListView* tblViewGrievance = nullptr;

    // A reply counts only for the list as it is now (no search or reload came since).
    void replyArrived(quint64 ticket, bool showedIndicator, const std::optional<TrackGrievanceResponseModel>& reply);
    // The activity indicator or the refresh control stops.
    void endBusyState();

    ListPager m_pager;
    bool m_currentShowsIndicator = false;
    bool m_currentRunning = false;
};
