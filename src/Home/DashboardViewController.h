#pragma once

#include "Home/Core/DashboardOptionsModel.h"
#include "Home/Core/DashboardWebserviceModel.h"
#include "Platform/ViewController.h"
#include "UI/ColViewDelegate.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

class CollectionView;
class DashboardColDelegateDataSource;
class DashboardColOptionsDelegateDataSource;
class DashboardTabViewController;
class PageControl;
class QScrollArea;
class QTimer;
class RefreshControl;

// The Home tab: the banner carousel from "get-home-banner-list" with its page
// indicator and a 4-second auto-advance, and the option tiles from
// "DashboardOpitons", which open Register Grievance, Track Grievance, About Us
// and Contact Us by position. Pulling down reloads the banners.
class DashboardViewController : public ViewController, public ColViewDelegate {
    Q_OBJECT
public:
    explicit DashboardViewController(QWidget* parent = nullptr);
    ~DashboardViewController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::unique_ptr<DashboardColDelegateDataSource> dashboardColDelegateDataSource;
    std::unique_ptr<DashboardColOptionsDelegateDataSource> dashboardColOptionsDelegateDataSource;
    bool isPullToRefresh = false;
    bool isObserving = false;
    QList<DashboardBannerListModel> arrColBanner;
    QList<DashboardOptionsModel> arrColOptions;
    DashboardWebserviceModel dashboardWebserviceModel;
    // Null once cleared by a pull.
    QPointer<QTimer> timerForBanner;

    static constexpr int bannerInterval = 4000;

    virtual void setupScreen();
    virtual void setupRefreshControl();
    virtual void loadDashboardOptions();
    virtual void startBannerTimer();
    virtual void reloadBannerCollection();
    virtual void reloadOptionsCollection();
    virtual void setupPageControl();
    // One tick of the auto-advance: the next banner, or back to the first after the last.
    virtual void ScrollCountsWithTimer(QTimer* timer);
    virtual void loadBanners();

    void bannersReceived(const std::optional<DasboardResponseModel>& reply);
    void handleOptionSelection(CollectionView* colView, const IndexPath& indexPath);
    // A user's pull: reload the banners without the busy indicator.
    void handleRefreshControl();

    // ColViewDelegate
    void didSelectWithColView(CollectionView* colView, const IndexPath& indexPath) override;
    void changeCurrentPageWithIndex(qreal index) override;

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QWidget* viewMain = nullptr;
    QWidget* viewColOptions = nullptr;
    QWidget* viewColBannerTop = nullptr;
    QWidget* viewScrlMain = nullptr;
    QScrollArea* scrlViewMain = nullptr;
    CollectionView* colViewBanner = nullptr;
    CollectionView* colViewOptions = nullptr;
    PageControl* pageControl = nullptr;
    RefreshControl* refreshControl = nullptr;

    void buildBannerArea(QWidget* parent);
    void buildOptionsArea(QWidget* parent);
    void optionsContentSizeChanged(const QSizeF& size);
    void openBanner(int index, DashboardTabViewController* container);
    void invalidateBannerTimer();

    // What loadBanners hid, shown again when the load ends.
    QPointer<QWidget> m_hiddenWhileLoading;
};
