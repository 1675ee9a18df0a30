/*
 * Sets up the home container: a titled header with the menu icon, and a tab bar holding the
 * dashboard and the profile screen. The bar is created once, as the view loads, from a fully
 * filled record. Later tab changes go through switchToTab, whether the profile screen asks for
 * them by signal or a child screen calls it.
 */
#include "Home/DashboardTabViewController.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Home/DashboardViewController.h"
#include "Login/ProfileViewController.h"
#include "UI/AppStoryboard.h"
#include "UI/Global.h"
#include "UI/HeaderView.h"

#include <QLabel>

REGISTER_SCREEN(AppStoryboard::dashboardTab, DashboardTabViewController)

DashboardTabViewController::DashboardTabViewController(QWidget* parent) : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("DashboardTabViewController"));
}

// tabVC is null before the bar's destructor starts, so a switchToTab call during teardown returns
// at its null check.
DashboardTabViewController::~DashboardTabViewController()
{
    // Before the view goes, so the bar can take its views out of it.
    delete std::exchange(tabVC, nullptr);
}

void DashboardTabViewController::viewDidLoad()
{
    HeaderViewController::viewDidLoad();
    viewHeader->lblHeaderTitle->setText(localizedString(QStringLiteral("Grievance Cell")));
    showMenuIcon();
    setupTabBar();
}

void DashboardTabViewController::setupTabBar()
{
    TabBarCustomParam param;
    auto* profile = instantiateFromStoryboard<ProfileViewController>(AppStoryboard::profile);
    // A request that comes before the bar exists is dropped by the null check in switchToTab.
    connect(profile, &ProfileViewController::homeTabRequested, this, [this] { switchToTab(homeTab); });
    // The order must match tabData below and the constants homeTab and profileTab, since a tab is
    // known only by its position.
    param.viewControllers = {instantiateFromStoryboard<DashboardViewController>(AppStoryboard::dashboard), profile};
    param.tabData = {TabBarModel(localizedString(QStringLiteral("Home")), QStringLiteral("ic_home"), {}, {}),
                     TabBarModel(localizedString(QStringLiteral("Profile")), QStringLiteral("ic_user"), {}, {})};
    param.equalWidth = true;
    param.titleFont = UIFont::regularValueFont();
    param.titleColor = UIColor::customSubtitle();
    param.selectedTitleColor = UIColor::customWhite();
    param.imgRenderingMode = ImageRenderingMode::alwaysTemplate;
    param.imgTintColor = UIColor::customSubtitle();
    param.selectedImgTintColor = UIColor::customWhite();
    param.showSelectionView = false;
    param.tabHeight = isIPad() ? 100 : 70;
    param.type = TabBarType::titleWithImgInTop;
    param.viewMainSpacing = 0;
    param.shadowOffset = QSizeF(0, -1);
    param.tabColor = UIColor::darkBlue();
    // Comes last because the constructor builds the bar at once from its own copy; later changes
    // to param would not reach it.
    tabVC = new CustomTabBarController(param, this, this);
}

void DashboardTabViewController::switchToTab(int index)
{
    if (!tabVC)
        return;
    // The index changes between removal and adding, so removal runs while the record still names
    // the old tab, and the add and the refresh see the new one.
    tabVC->removeSelectedController();
    tabVC->customParam.selectedControllerIndex = index;
    tabVC->addSelectedController();
    tabVC->refreshTabSelection();
}

void DashboardTabViewController::btnBackTapped()
{
    Global::presentSideMenu(this);
}
