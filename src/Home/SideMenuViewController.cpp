/*
 * Builds the menu's header and table and turns taps into actions on the root navigation
 * controller. A tap arrives in didSelectWithTbl: an option with sub-options toggles
 * selectedSection, while a plain one closes the menu and goes to act, which switches a dashboard
 * tab, pushes a screen, or handles login and logout. loadSideMenuData then hands the options and
 * the expansion to the table's adapter. Login, skip and profile notifications all lead to
 * refreshForLoginChange, which collapses the menu and renews both header and table.
 */
#include "Home/SideMenuViewController.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/NotificationCenter.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Home/DashboardTabViewController.h"
#include "Home/HomeStyle.h"
#include "Home/SideMenuTblViewDelegateDataSource.h"
#include "Home/WebViewViewController.h"
#include "Login/LoginViewController.h"
#include "Platform/ImageAssets.h"
#include "Platform/NavigationController.h"
#include "Platform/TableView.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "Track/TrackGrievanceListViewController.h"
#include "UI/AppStoryboard.h"
#include "UI/Global.h"
#include "UI/GradientView.h"
#include "UI/ShowAlert.h"
#include "UI/UICustomNavigationController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::sideMenu, SideMenuViewController)

namespace {
QLabel* makeHeaderLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// side is the fixed square of the button and icon the size of the image within it; the close
// button, for example, is 36 with an icon of 16.
QPushButton* makeIconButton(QWidget* parent, const QString& name, const QString& image, int side, int icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(side, side);
    button->setIcon(ImageAssets::icon(image, UIColor::customWhite()));
    button->setIconSize(QSize(icon, icon));
    return button;
}
} // namespace

SideMenuViewController::SideMenuViewController(QWidget* parent) : ViewController(parent)
{
    setObjectName(QStringLiteral("sideMenuViewController"));
}

// Defaulted here and not in the header, because the unique_ptr needs the complete adapter type to
// delete it and the header only declares that type.
SideMenuViewController::~SideMenuViewController() = default;

void SideMenuViewController::loadView()
{
    ViewController::loadView();
    HomeStyle::fillBackground(this, UIColor::customWhite());

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    viewTop = new GradientView(this);
    viewTop->setObjectName(QStringLiteral("viewTop"));
    auto* top = new QVBoxLayout(viewTop);
    top->setContentsMargins(20, isIPad() ? 28 : 20, 12, 14);
    top->setSpacing(10);

    viewProfile = new QWidget(viewTop);
    viewProfile->setObjectName(QStringLiteral("viewProfile"));
    auto* profileRow = new QHBoxLayout(viewProfile);
    profileRow->setContentsMargins(0, 0, 0, 0);
    const int avatar = isIPad() ? 76 : 64;
    btnProfile =
        makeIconButton(viewProfile, QStringLiteral("btnProfile"), QStringLiteral("ic_login_user"), avatar, avatar / 2);
    // A radius of half the side makes the button round: 64 / 2 = 32, or 76 / 2 = 38 on an iPad.
    btnProfile->setStyleSheet(QStringLiteral("QPushButton { background: rgba(255, 255, 255, 46); border: 2px solid "
                                             "rgba(255, 255, 255, 150); border-radius: %1px; }")
                                  .arg(avatar / 2));
    profileRow->addWidget(btnProfile, 0, Qt::AlignTop);
    profileRow->addStretch(1);
    btnClose = makeIconButton(viewProfile, QStringLiteral("btnClose"), QStringLiteral("ic_header_close"), 36, 16);
    btnClose->setFlat(true);
    btnClose->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    profileRow->addWidget(btnClose, 0, Qt::AlignTop);
    top->addWidget(viewProfile);

    viewLbls = new QWidget(viewTop);
    viewLbls->setObjectName(QStringLiteral("viewLbls"));
    auto* labels = new QVBoxLayout(viewLbls);
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(2);
    lblName = makeHeaderLabel(viewLbls, QStringLiteral("lblName"));
    lblEmail = makeHeaderLabel(viewLbls, QStringLiteral("lblEmail"));
    labels->addWidget(lblName);
    labels->addWidget(lblEmail);
    top->addWidget(viewLbls);

    lblVersion = makeHeaderLabel(viewTop, QStringLiteral("lblVersion"));
    lblVersion->setText(QStringLiteral("Version 0.1"));
    top->addWidget(lblVersion);
    root->addWidget(viewTop);

    sideMenuTblView = new TableView(this);
    sideMenuTblView->setObjectName(QStringLiteral("sideMenuTblView"));
    // The stretch gives the table all the height that the header leaves over.
    root->addWidget(sideMenuTblView, 1);

    connect(btnClose, &QPushButton::clicked, this, &SideMenuViewController::btnCloseClickHandler);
    connect(btnProfile, &QPushButton::clicked, this, &SideMenuViewController::btnProfileTapped);
}

// Relies on the widgets made in loadView. The table gets its adapter in the last call, so the menu
// has no rows before that.
void SideMenuViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    viewTop->applyGradient({UIColor::customDarkBlueGradient(), UIColor::customLightBlueGradient()},
                           GradientDirection::leftToRight);
    styleHeaderLabels();
    observeLoginChanges();
    refreshSideMenuHeader();
    loadSideMenuData();
}

void SideMenuViewController::styleHeaderLabels()
{
    HomeStyle::styleLabel(lblName, UIColor::customWhite(), UIFont::boldMediumFont());
    HomeStyle::styleLabel(lblEmail, UIColor::customWhite(), UIFont::regularSmallFont());
    HomeStyle::styleLabel(lblVersion, UIColor::customWhite(), UIFont::regularSmallFont());
}

void SideMenuViewController::observeLoginChanges()
{
    NotificationCenter& center = notificationCenter();
    // Dropping earlier registrations first keeps a second call from running each handler twice per
    // notification.
    center.removeObserver(this);
    center.addObserver(this, QStringLiteral("loginLogoutDone"), [this](const QVariantMap&) { loginLogoutDone(); });
    center.addObserver(this, QStringLiteral("skipDone"), [this](const QVariantMap&) { skipDone(); });
    center.addObserver(this, QStringLiteral("profileUpdated"), [this](const QVariantMap&) { profileUpdated(); });
}

void SideMenuViewController::refreshSideMenuHeader()
{
    if (UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn"))) {
        const UserModel user = UserModel::loadUserDetail();
        lblName->setText(user.firstname + QLatin1Char(' ') + user.lastname);
        lblEmail->setText(user.email);
        // A previous guest state may have hidden the label, so it has to be shown again.
        lblEmail->show();
    } else {
        lblName->setText(localizedString(QStringLiteral("Guest")));
        lblEmail->hide();
    }
}

// Reads the options afresh on each call; if the plist can't be read or parsed, the previous
// menuDataSourceArr stays in use. The first call creates the adapter, whose constructor attaches
// it to the table and loads the rows. Later calls reuse that adapter.
void SideMenuViewController::loadSideMenuData()
{
    if (const auto plist = Global::readPlist(QStringLiteral("SideMenuData"))) {
        if (auto options = SideMenuOptionsModel::listFromPlist(*plist))
            menuDataSourceArr = *options;
    }
    if (sideMenuTblViewDelegateDataSource) {
        // The adapter has its own list and its own expansion, so both must be handed over before
        // reloadData asks for row counts and cells.
        sideMenuTblViewDelegateDataSource->arrSource = menuDataSourceArr;
        sideMenuTblViewDelegateDataSource->selectedSection = selectedSection;
        sideMenuTblView->reloadData();
        return;
    }
    sideMenuTblViewDelegateDataSource =
        std::make_unique<SideMenuTblViewDelegateDataSource>(menuDataSourceArr, this, sideMenuTblView);
}

void SideMenuViewController::didSelectWithTbl(QAbstractScrollArea*, const IndexPath& indexPath)
{
    handleSideMenuSelection(indexPath);
}

void SideMenuViewController::handleSideMenuSelection(const IndexPath& indexPath)
{
    if (indexPath.section < 0 || indexPath.section >= menuDataSourceArr.size())
        return;
    // A copy, so the option stays valid even if loadSideMenuData replaces the list while the tap
    // is being handled.
    const SideMenuOptionsModel option = menuDataSourceArr.at(indexPath.section);
    if (indexPath.row > 0) {
        dismissMenu();
    } else if (!option.moreOptions.isEmpty()) {
        // Only one path is held, so at most one option is expanded. With section 1 open, a tap on
        // section 1 closes it, and a tap on section 3 closes 1 and opens 3.
        if (selectedSection == indexPath)
            selectedSection.reset();
        else
            selectedSection = indexPath;
    } else {
        // act works on the root navigation controller and not on the menu, so the menu can be
        // dismissed before it.
        dismissMenu();
        act(option.id);
    }
    // Passes the changed expansion to the adapter; without this the table would keep its old rows.
    loadSideMenuData();
}

// Searches the stack from its beginning and returns null when there is no navigation controller or
// no dashboard on it, so callers have to allow for null or rule it out beforehand.
DashboardTabViewController* SideMenuViewController::firstDashboard(NavigationController* navigation)
{
    if (!navigation)
        return nullptr;
    for (ViewController* screen : navigation->viewControllers()) {
        if (auto* dashboard = qobject_cast<DashboardTabViewController*>(screen))
            return dashboard;
    }
    return nullptr;
}

void SideMenuViewController::act(const QString& id)
{
    static const QStringList known{QStringLiteral("home"),           QStringLiteral("registerGrievance"),
                                   QStringLiteral("trackGrievance"), QStringLiteral("aboutUs"),
                                   QStringLiteral("contactUs"),      QStringLiteral("loginLogout")};
    // Unknown ids end here, which is why the last two branches below can stand for loginLogout
    // without testing for it.
    if (!known.contains(id))
        return;
    NavigationController* navigation = Global::rootNavigationController();
    // Nothing happens unless a dashboard is the top screen, so no second screen is pushed over one
    // already open. It also means that the search below has a dashboard to find, and its result is
    // used without a null check.
    if (!navigation || !qobject_cast<DashboardTabViewController*>(navigation->topViewController()))
        return;
    DashboardTabViewController* dashboard = firstDashboard(navigation);

    if (id == QLatin1String("home")) {
        dashboard->switchToTab(DashboardTabViewController::homeTab);
    } else if (id == QLatin1String("registerGrievance")) {
        // Registering a grievance needs a complete profile; without one the user lands on the
        // profile tab instead.
        if (UserModel::isProfileComplete())
            navigation->push(instantiateFromStoryboard<RegisterGrievanceContainerViewController>(
                                 AppStoryboard::registerGrievanceContainer),
                             true);
        else
            dashboard->switchToTab(DashboardTabViewController::profileTab);
    } else if (id == QLatin1String("trackGrievance")) {
        navigation->push(instantiateFromStoryboard<TrackGrievanceListViewController>(AppStoryboard::trackGrievanceList),
                         true);
    } else if (id == QLatin1String("aboutUs")) {
        navigation->push(WebViewViewController::make(webViewType::aboutUs), true);
    } else if (id == QLatin1String("contactUs")) {
        navigation->push(WebViewViewController::make(webViewType::contactUs), true);
    } else if (UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn"))) {
        // Titles, styles and handlers are parallel lists matched by position: No comes first with
        // an empty handler, and Yes comes second with the one that logs out.
        showAlert(localizedString(QStringLiteral("Alert")),
                  localizedString(QStringLiteral("Are you sure you want to logout?")), AlertStyle::alert, navigation,
                  {localizedString(QStringLiteral("No")), localizedString(QStringLiteral("Yes"))},
                  {AlertActionStyle::destructive, AlertActionStyle::defaultStyle},
                  {{}, [menu = QPointer<SideMenuViewController>(this)](const AlertAction&) {
                       // The menu was dismissed before the question appeared and may be gone by
                       // the time it is answered; the guarded pointer is then null and the answer
                       // does nothing.
                       if (menu)
                           menu->performLogout();
                   }});
    } else {
        popToLoginScreen();
    }
}

// The order matters. The login flag is cleared and the stored user removed before loginLogoutDone
// is posted, because this menu's own handler reads the login state again to fill the header and
// the login row. Posted earlier, it could still show the old name and Logout.
void SideMenuViewController::performLogout()
{
    UserDefaults::standard().setKeyedValue(QStringLiteral("isUserLoggedIn"), false);
    UserDefaults::standard().synchronize();
    UserModel::removeUserDetail();
    notificationCenter().post(QStringLiteral("loginLogoutDone"));
    popToLoginScreen();
}

// Goes back to the root screen without animation, but only if a login screen is somewhere on the
// stack; otherwise the stack stays as it is. This ends on the login screen as long as that is the
// root.
void SideMenuViewController::popToLoginScreen()
{
    NavigationController* navigation = Global::rootNavigationController();
    if (!navigation)
        return;
    const QList<ViewController*> stack = navigation->viewControllers();
    const bool hasLogin = std::any_of(stack.cbegin(), stack.cend(), [](ViewController* screen) {
        return qobject_cast<LoginViewController*>(screen) != nullptr;
    });
    if (hasLogin)
        navigation->popToRoot(false);
}

void SideMenuViewController::dismissMenu()
{
    dismiss(true);
}

void SideMenuViewController::btnCloseClickHandler()
{
    dismissMenu();
}

void SideMenuViewController::btnProfileTapped()
{
    // Without a dashboard on the stack no tab is switched, but the menu still closes.
    if (DashboardTabViewController* dashboard = firstDashboard(Global::rootNavigationController()))
        dashboard->switchToTab(DashboardTabViewController::profileTab);
    dismissMenu();
}

// The expansion is cleared before loadSideMenuData copies it to the adapter; in the reverse order
// the old option would stay open in the table. The reload also rebuilds the login row, whose cell
// reads the login flag when it is configured.
void SideMenuViewController::refreshForLoginChange()
{
    selectedSection.reset();
    refreshSideMenuHeader();
    loadSideMenuData();
}

void SideMenuViewController::loginLogoutDone()
{
    refreshForLoginChange();
}

void SideMenuViewController::skipDone()
{
    refreshForLoginChange();
}

// Shares the full refresh, so a profile update also collapses an expanded option.
void SideMenuViewController::profileUpdated()
{
    refreshForLoginChange();
}
