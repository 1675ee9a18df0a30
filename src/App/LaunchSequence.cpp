#include "App/LaunchSequence.h"

#include "App/Window.h"
#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Base/DeviceGlobals.h"
#include "Base/Localization.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Home/SideMenuViewController.h"
#include "Platform/DropDownBanner.h"
#include "Platform/KeyboardManager.h"
#include "Platform/SideMenuManager.h"
#include "Platform/SideMenuNavigationController.h"
#include "UI/AppStoryboard.h"
#include "UI/Global.h"
#include "UI/UICustomNavigationController.h"

#include <QElapsedTimer>
#include <QThread>

namespace {
constexpr int standardLaunchPause = 2000;

int& launchPauseRef()
{
    static int ms = standardLaunchPause;
    return ms;
}

QStringList& stepsRef()
{
    static QStringList steps;
    return steps;
}
} // namespace

int LaunchSequence::launchPause()
{
    return launchPauseRef();
}

void LaunchSequence::setLaunchPauseForTesting(int ms)
{
    // A negative pause becomes 0: -5 is stored as 0, and run() then skips the sleep. Without this
    // clamp a negative number would be kept as the pause.
    launchPauseRef() = qMax(0, ms);
}

const QStringList& LaunchSequence::lastRunSteps()
{
    return stepsRef();
}

void LaunchSequence::installBanner()
{
    // The handler captures nothing, so it stays valid however long it is kept. Setting it replaces
    // the earlier one, so repeated calls do not show a banner twice.
    BannerPresenter::setHandler([](const BannerMessage& message) {
        DropDownBanner::showMessage(message.title, message.subtitle, message.imageName,
                                    Global::bannerBackground(message));
    });
}

void LaunchSequence::run(std::unique_ptr<Window>& window)
{
    QStringList& steps = stepsRef();
    steps.clear();
    // The token is read once, now, and answers while the app starts; the login screen waits
    // for it before going on. Without a stored user there is nothing to read, and no reason
    // to raise a keyring's unlock prompt.
    CredentialStore& credentials = CredentialStore::shared();
    if (UserPreferences::dataForKey(QString::fromLatin1(UserModel::userDetailKey)).isEmpty())
        credentials.loadNothing();
    else
        credentials.load();
    QElapsedTimer launchScreen;
    launchScreen.start();
    window = std::make_unique<Window>();
    steps << QStringLiteral("window");

    // Loaded before the first screen is made, so that its texts are never empty.
    if (!LocalizationParam::shared().loadLocalization())
        qFatal("The localization table \"EnglishLocalization.plist\" is missing or unreadable");
    steps << QStringLiteral("localization");

    // By name: the catalogue stops the app when the login screen is not registered.
    auto* login = qobject_cast<ViewController*>(
        AppStoryboardCatalogue::instantiate(AppStoryboard::login, QStringLiteral("LoginViewController")));
    if (!login)
        AppStoryboardCatalogue::wrongType(AppStoryboard::login, QStringLiteral("LoginViewController"));
    steps << QStringLiteral("login");
    auto* navigation = new UICustomNavigationController(login);
    steps << QStringLiteral("navigation");
    window->setRootViewController(navigation);
    // The login screen is made while the launch screen stays up, so that it shows as soon as
    // the pause is over rather than that long after it.
    login->loadViewIfNeeded();
    const qint64 remaining = qint64(launchPauseRef()) - launchScreen.elapsed();
    if (launchPauseRef() > 0 && remaining > 0)
        QThread::msleep(static_cast<unsigned long>(remaining));
    steps << QStringLiteral("pause");

    window->makeKeyAndVisible();
    steps << QStringLiteral("visible");

    configureKeyboardManager();
    steps << QStringLiteral("keyboardManager");
    configureSideMenu();
    steps << QStringLiteral("sideMenu");
}

void LaunchSequence::configureKeyboardManager()
{
    KeyboardManager& manager = KeyboardManager::shared();
    manager.setShouldResignOnTouchOutside(true);
    manager.setEnable(true);
    manager.setEnableAutoToolbar(true);
    manager.setToolbarManageBehaviour(KeyboardManager::ToolbarManageBehaviour::byPosition);
    manager.setPreviousNextDisplayMode(KeyboardManager::PreviousNextDisplayMode::alwaysShow);
    for (const char* name : {"QBoxLayout", "QWidget", "QScrollArea", "QLineEdit", "RaisePlaceholder"})
        manager.addToolbarPreviousNextAllowedClass(QLatin1String(name));
    manager.setToolbarTintColor(Qt::black);
}

void LaunchSequence::configureSideMenu()
{
    // Each call makes a new menu screen and a new controller around it, then hands that controller
    // to the default manager as the left menu.
    auto* menuScreen = instantiateFromStoryboard<SideMenuViewController>(AppStoryboard::sideMenu);
    SideMenuSettings settings;
    settings.presentationStyle.menuOnTop = true;
    settings.presentationStyle.menuTranslateFactor = -1.0;
    settings.presentationStyle.backgroundColor = Qt::black;
    settings.presentationStyle.statusBarEndAlpha = 0.0;
    settings.presentationStyle.presentingEndAlpha = 0.6;
    settings.pushStyle = SideMenuPushStyle::preserve;
    // The width is worked out once, here: a screen 400 wide gives a menu of 300, while a tablet
    // screen 1000 wide gives 600.
    settings.menuWidth = screenWidth() * (isIPad() ? 0.6 : 0.75);

    auto* menu = new SideMenuNavigationController(menuScreen, settings);
    menu->setLeftSide(true);
    menu->setNavigationBarHidden(true, false);
    SideMenuManager::defaultManager().setLeftMenuNavigationController(menu);
}
