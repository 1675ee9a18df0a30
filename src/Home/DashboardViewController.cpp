/*
 * Shows a self-scrolling banner carousel above a grid of option tiles and opens what the user
 * taps. loadView builds the widgets, then setupScreen wires them, requests the banners and reads
 * the tiles from a property list. arrColBanner and arrColOptions hold the rows and are handed to
 * the data sources by the reload methods, so a changed list shows only after its reload. The data
 * sources report taps and page positions back here. isPullToRefresh ties a pull to the load it
 * starts and is cleared when the reply is handled.
 */
#include "Home/DashboardViewController.h"

#include "Base/AppConfig.h"
#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/Localization.h"
#include "Base/Reachability.h"
#include "Base/UserModel.h"
#include "Home/Core/BannerListCall.h"
#include "Home/Core/WebLinkPolicy.h"
#include "Home/DashboardColDelegateDataSource.h"
#include "Home/DashboardColOptionsDelegateDataSource.h"
#include "Home/DashboardTabViewController.h"
#include "Home/HomeStyle.h"
#include "Home/WebViewViewController.h"
#include "Network/EncryptionModel.h"
#include "Platform/CollectionView.h"
#include "Platform/NavigationController.h"
#include "Platform/PageControl.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "Track/TrackGrievanceListViewController.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/Global.h"
#include "UI/HeaderView.h"
#include "UI/RefreshControl.h"
#include "UI/ServiceFeedback.h"
#include "UI/UrlOpener.h"
#include "UI/ViewHelpers.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

REGISTER_SCREEN(AppStoryboard::dashboard, DashboardViewController)

namespace {
// startBannerTimer writes this property and ScrollCountsWithTimer reads it, so both must use the
// same key.
const char* const kTimerUserInfo = "userInfo";

// Null when the screen has no parent controller or one of another type, so callers check the
// result.
DashboardTabViewController* containerOf(const ViewController* screen)
{
    return qobject_cast<DashboardTabViewController*>(screen->parentViewController());
}
} // namespace

DashboardViewController::DashboardViewController(QWidget* parent) : ViewController(parent)
{
    setObjectName(QStringLiteral("DashboardViewController"));
    // Unscheduled until the first banners arrive.
    timerForBanner = new QTimer(this);
}

DashboardViewController::~DashboardViewController() = default;

void DashboardViewController::loadView()
{
    ViewController::loadView();
    HomeStyle::fillBackground(this, UIColor::customWhite());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    viewMain = new QWidget(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    root->addWidget(viewMain);
    auto* main = new QVBoxLayout(viewMain);
    main->setContentsMargins(0, 0, 0, 0);

    scrlViewMain = new QScrollArea(viewMain);
    scrlViewMain->setObjectName(QStringLiteral("scrlViewMain"));
    scrlViewMain->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the viewport's width, so there is nothing to scroll sideways.
    scrlViewMain->setWidgetResizable(true);
    scrlViewMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As on a phone, no bar takes width from the tiles; dragging and the wheel still scroll.
    scrlViewMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    main->addWidget(scrlViewMain);

    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    viewScrlMain = new QWidget;
    viewScrlMain->setObjectName(QStringLiteral("viewScrlMain"));
    HomeStyle::fillBackground(viewScrlMain, UIColor::customWhite());
    auto* content = new QVBoxLayout(viewScrlMain);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    buildBannerArea(viewScrlMain);
    buildOptionsArea(viewScrlMain);
    // Takes up the spare height, so the banners and tiles stay at the top on a tall screen.
    content->addStretch(1);
    // Called after the layout is in place, as QScrollArea requires.
    scrlViewMain->setWidget(viewScrlMain);
}

void DashboardViewController::buildBannerArea(QWidget* parent)
{
    viewColBannerTop = new QWidget(parent);
    viewColBannerTop->setObjectName(QStringLiteral("viewColBannerTop"));
    auto* top = new QVBoxLayout(viewColBannerTop);
    top->setContentsMargins(0, isIPad() ? 12 : 6, 0, 4);
    top->setSpacing(0);

    colViewBanner = new CollectionView(viewColBannerTop);
    colViewBanner->setObjectName(QStringLiteral("colViewBanner"));
    // A phone 375 wide gets 195, and a tablet 1024 wide gets 460.8, rounded to 461.
    colViewBanner->setFixedHeight(int(std::lround(screenWidth() * (isIPad() ? 0.45 : 0.52))));
    top->addWidget(colViewBanner);

    pageControl = new PageControl(viewColBannerTop);
    pageControl->setFixedHeight(20);
    top->addWidget(pageControl);
    // Relies on the parent already having its layout, which loadView creates before it calls this.
    parent->layout()->addWidget(viewColBannerTop);
}

void DashboardViewController::buildOptionsArea(QWidget* parent)
{
    viewColOptions = new QWidget(parent);
    viewColOptions->setObjectName(QStringLiteral("viewColOptions"));
    auto* options = new QVBoxLayout(viewColOptions);
    // Tablets inset the grid on both sides.
    options->setObjectName(QStringLiteral("changeConstraint"));
    options->setContentsMargins(0, isIPad() ? 24 : 8, 0, 0);

    colViewOptions = new CollectionView(viewColOptions);
    colViewOptions->setObjectName(QStringLiteral("colViewOptions"));
    // A starting height only; optionsContentSizeChanged replaces it once the grid reports its
    // content size.
    colViewOptions->setFixedHeight(200);
    options->addWidget(colViewOptions);
    parent->layout()->addWidget(viewColOptions);
}

void DashboardViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setupScreen();
}

void DashboardViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // The header belongs to the container and is shared by its tabs, so the title is set again on
    // each appearance.
    if (DashboardTabViewController* container = containerOf(this))
        container->viewHeader->lblHeaderTitle->setText(localizedString(QStringLiteral("Grievance Cell")));
}

void DashboardViewController::setupScreen()
{
    applyChangeConstraintOffset(this);
    // The grid's side insets sit on its own container.
    applyChangeConstraintOffset(viewColOptions);
    increaseHeightConstraintsOnPad(pageControl, 20);
    HomeStyle::fillBackground(viewColBannerTop, UIColor::customLightBackground());
    setupRefreshControl();
    // Connected before the tiles load, so the first content size is not missed.
    connect(colViewOptions, &CollectionView::contentSizeChanged, this,
            &DashboardViewController::optionsContentSizeChanged);
    loadBanners();
    loadDashboardOptions();
}

void DashboardViewController::setupRefreshControl()
{
    refreshControl = new RefreshControl(scrlViewMain);
    refreshControl->setTitle(localizedString(QStringLiteral("Pull to Refresh")));
    addRefreshControl(scrlViewMain, refreshControl, this, [this] { handleRefreshControl(); });
}

void DashboardViewController::optionsContentSizeChanged(const QSizeF& size)
{
    isObserving = true;
    // Makes the grid as tall as its content, so the outer scroll area does the scrolling. Rounding
    // up keeps a fractional last pixel visible: 374.5 becomes 375.
    colViewOptions->setFixedHeight(std::max(0, int(std::ceil(size.height()))));
}

void DashboardViewController::loadDashboardOptions()
{
    // When the list can't be read or parsed, arrColOptions keeps its rows; on the first load that
    // is none, and the grid shows its empty state.
    if (const auto plist = Global::readPlist(QStringLiteral("DashboardOpitons"))) {
        if (auto tiles = DashboardOptionsModel::listFromPlist(*plist))
            arrColOptions = *tiles;
    }
    reloadOptionsCollection();
}

void DashboardViewController::reloadOptionsCollection()
{
    colViewOptions->ensurePolished();
    // The first call creates the data source, whose constructor loads the grid itself. Later calls
    // keep that object and only swap its rows.
    if (dashboardColOptionsDelegateDataSource) {
        dashboardColOptionsDelegateDataSource->arrSource = arrColOptions;
        colViewOptions->reloadData();
        return;
    }
    dashboardColOptionsDelegateDataSource =
        std::make_unique<DashboardColOptionsDelegateDataSource>(arrColOptions, this, colViewOptions);
}

void DashboardViewController::loadBanners()
{
    // A pull leaves the page on screen while it loads. Any other load hides it and shows the
    // activity indicator.
    if (!isPullToRefresh) {
        // Remembers what was hidden for bannersReceived. The tiles sit in this widget too, so the
        // whole page waits for the banners.
        m_hiddenWhileLoading = viewScrlMain;
        viewScrlMain->hide();
        CustomActivityIndicator::shared().show(this);
    }
    BannerListCall::send(dashboardWebserviceModel, this,
                         [this](const ServiceResult& result, const std::optional<DasboardResponseModel>& reply) {
                             // The inner lambda captures reply by reference, so it is valid only
                             // until this callback returns.
                             ServiceFeedback::report(result, [&] { bannersReceived(reply); });
                         });
}

void DashboardViewController::bannersReceived(const std::optional<DasboardResponseModel>& reply)
{
    // Cleared here so that a later load not started by a pull hides the page again.
    isPullToRefresh = false;
    refreshControl->endRefreshing();
    // Null after a pull, when nothing was hidden.
    if (QWidget* hidden = m_hiddenWhileLoading.data())
        hidden->show();
    m_hiddenWhileLoading = nullptr;
    CustomActivityIndicator::shared().hide(this);
    // A reply with an empty list also takes this path: the carousel shows its empty state and the
    // page dots are hidden.
    if (reply) {
        arrColBanner = reply->bannerData;
        reloadBannerCollection();
        startBannerTimer();
        return;
    }
    // Without a reply the old banners go as well, and the timer is stopped so that nothing scrolls
    // an empty carousel.
    arrColBanner.clear();
    reloadBannerCollection();
    if (timerForBanner)
        timerForBanner->stop();
}

void DashboardViewController::handleRefreshControl()
{
    // Must be set before loadBanners, which reads it to decide whether to hide the page.
    isPullToRefresh = true;
    arrColBanner.clear();
    refreshControl->endRefreshing();
    // Stops the automatic scrolling while the new banners load; startBannerTimer makes a new timer
    // when they arrive.
    invalidateBannerTimer();
    loadBanners();
}

void DashboardViewController::invalidateBannerTimer()
{
    if (timerForBanner) {
        // stop() ends the ticks at once, while deleteLater() leaves the destruction to the event
        // loop, which is fine even inside the timer's own signal.
        timerForBanner->stop();
        timerForBanner->deleteLater();
    }
    timerForBanner = nullptr;
}

void DashboardViewController::reloadBannerCollection()
{
    colViewBanner->ensurePolished();
    if (dashboardColDelegateDataSource) {
        dashboardColDelegateDataSource->arrSource = arrColBanner;
        // "No Record Found" follows the banners shown now.
        dashboardColDelegateDataSource->updateEmptyState();
        colViewBanner->reloadData();
    } else {
        // Created only once a load has finished, so the empty-state text can't appear before the
        // first answer.
        dashboardColDelegateDataSource =
            std::make_unique<DashboardColDelegateDataSource>(arrColBanner, this, colViewBanner);
    }
    // Runs after the reload because it reads the carousel's offset and the new number of banners.
    setupPageControl();
}

void DashboardViewController::setupPageControl()
{
    if (arrColBanner.isEmpty()) {
        pageControl->hide();
        return;
    }
    pageControl->show();
    pageControl->setRadius(4);
    pageControl->setElementSize(8, 8);
    pageControl->setPadding(6);
    pageControl->setNumberOfPages(int(arrColBanner.size()));
    pageControl->setTintColor(QColor(Qt::lightGray));
    pageControl->setCurrentPageTintColor(UIColor::customLightBlue());
    // The viewport may have no width before the first layout, so the guard avoids a division by
    // zero. At offset 600 with width 300 the progress is 2.
    const qreal page = colViewBanner->viewportSize().width();
    if (page > 0)
        pageControl->setProgress(colViewBanner->contentOffset().x() / page);
}

void DashboardViewController::startBannerTimer()
{
    // Drops any earlier timer first; two running together would move the carousel twice per
    // interval.
    invalidateBannerTimer();
    auto* timer = new QTimer(this);
    timer->setInterval(bannerInterval);
    timer->setProperty(kTimerUserInfo, QVariantMap{{QStringLiteral("Coltype"), QStringLiteral("banner")}});
    // Passing the timer along is fine because the lambda runs only on that timer's own signal.
    connect(timer, &QTimer::timeout, this, [this, timer] { ScrollCountsWithTimer(timer); });
    timer->start();
    timerForBanner = timer;
}

void DashboardViewController::ScrollCountsWithTimer(QTimer* timer)
{
    if (!timer)
        return;
    const QVariantMap userInfo = timer->property(kTimerUserInfo).toMap();
    // Ticks from a timer without the banner mark are ignored.
    if (userInfo.value(QStringLiteral("Coltype")).toString() != QLatin1String("banner"))
        return;
    const qreal width = colViewBanner->viewportSize().width();
    const QPointF offset = colViewBanner->contentOffset();
    // With three banners 300 wide the content is 900. From offset 300 the end is 600, so it moves
    // on to 600; from 600 the end is 900, so it returns to 0. The extra 0.5 lets an offset such as
    // 599.7 count as the last page.
    if (colViewBanner->contentSize().width() <= offset.x() + width + 0.5)
        colViewBanner->setContentOffset(QPointF(0, 0), true);
    else
        colViewBanner->setContentOffset(QPointF(offset.x() + width, 0), true);
}

void DashboardViewController::changeCurrentPageWithIndex(qreal index)
{
    // The position may be fractional: 1.5 means halfway between the second and third banner.
    pageControl->setProgress(index);
}

void DashboardViewController::didSelectWithColView(CollectionView* colView, const IndexPath& indexPath)
{
    handleOptionSelection(colView, indexPath);
}

void DashboardViewController::handleOptionSelection(CollectionView* colView, const IndexPath& indexPath)
{
    DashboardTabViewController* container = containerOf(this);
    if (!container)
        return;
    NavigationController* navigation = container->navigationController();
    // Both collections report taps here and are told apart by pointer. Banners come before the
    // navigation check because a link handed to the system needs no navigation controller.
    if (colView == colViewBanner) {
        openBanner(indexPath.item(), container);
        return;
    }
    if (colView != colViewOptions || !navigation)
        return;
    // The index is the tile's place in the property list, so reordering that list changes what
    // each tile opens. Tiles past the fourth do nothing.
    switch (indexPath.item()) {
    case 0:
        // Registering needs a complete profile; otherwise the user lands on the Profile tab and
        // nothing is pushed.
        if (UserModel::isProfileComplete())
            navigation->push(instantiateFromStoryboard<RegisterGrievanceContainerViewController>(
                                 AppStoryboard::registerGrievanceContainer),
                             true);
        else
            container->switchToTab(DashboardTabViewController::profileTab);
        break;
    case 1:
        navigation->push(instantiateFromStoryboard<TrackGrievanceListViewController>(AppStoryboard::trackGrievanceList),
                         true);
        break;
    case 2:
        navigation->push(WebViewViewController::make(webViewType::aboutUs), true);
        break;
    case 3:
        navigation->push(WebViewViewController::make(webViewType::contactUs), true);
        break;
    default:
        break;
    }
}

void DashboardViewController::openBanner(int index, DashboardTabViewController* container)
{
    // A pull empties arrColBanner but reloads the carousel only when the reply comes, so a card
    // still on screen can be tapped with no row behind it. Such a tap does nothing.
    if (index < 0 || index >= arrColBanner.size())
        return;
    const QString address = arrColBanner.at(index).url;
    // Only web pages open here; phone and mail links go to the system, anything else does nothing.
    switch (WebLinkPolicy::decideAddress(address, true)) {
    case WebLinkPolicy::Decision::load:
        if (NavigationController* navigation = container->navigationController())
            navigation->push(WebViewViewController::make(address), true);
        break;
    case WebLinkPolicy::Decision::openInSystem:
        UrlOpener::open(QUrl(address.trimmed()));
        break;
    case WebLinkPolicy::Decision::refuse:
        break;
    }
}
