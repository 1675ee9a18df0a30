/*
 * Launches the app inside the test and checks what the launch leaves behind: the key window with
 * the login screen, the keyboard settings, the side menu and the banner. Two cases need a process
 * of their own; they start this same executable again with an environment variable set and their
 * slot's name as argument, and the slot then takes its child branch. Much of the state is shared
 * by the whole process, so init() and cleanup() reset the scene delegate, the device override and
 * the banner handler around each case. The launch pause set in initTestCase() lasts for the run,
 * so a case that changes it must put it back.
 */
#include "App/AppDelegate.h"
#include "App/LaunchSequence.h"
#include "App/SceneDelegate.h"
#include "App/Window.h"
#include "Base/BannerPresenter.h"
#include "Base/DeviceGlobals.h"
#include "Base/Localization.h"
#include "Home/SideMenuViewController.h"
#include "Platform/AnimationSettings.h"
#include "Platform/DropDownBanner.h"
#include "Platform/KeyboardManager.h"
#include "Platform/NavigationBar.h"
#include "Platform/SideMenuManager.h"
#include "Platform/SideMenuNavigationController.h"
#include "Platform/WindowLookup.h"
#include "UI/AppStoryboard.h"
#include "UI/ClassName.h"
#include "UI/RaisePlaceholder.h"
#include "UI/UICustomNavigationController.h"

#include <QLabel>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstdio>

namespace {
// Being set is what marks a child process; the value is not read. Each variable goes with one
// slot, whose name is also passed as text when the child starts, so renaming the slot means
// changing that text too.
const char* deathTestVariable = "GRIEVANCE_STARTUP_DEATH_TEST";
const char* libraryProbeVariable = "GRIEVANCE_STARTUP_LIBRARY_PROBE";

// What a launch in a child process of this test has loaded once its first frame is painted.
QByteArray librariesOfALaunch()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(libraryProbeVariable, "1");
    child.setProcessEnvironment(environment);
    // The argument makes QtTest run that one slot, though initTestCase(), init() and cleanup()
    // still run around it in the child.
    child.start(QCoreApplication::applicationFilePath(), {"launchLeavesFirstUseLibrariesUnloaded"});
    // A child that hangs, or that exits with failed checks, gives an empty result. The caller has
    // to rule that out, since an empty text contains no library name at all.
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    return child.readAllStandardOutput();
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void launchShowsTheLoginScreen();
    void launchLeavesFirstUseLibrariesUnloaded();
    void theFirstScreenIsMadeWithinThePause();
    void menuWidthFollowsTheDeviceClass_data();
    void menuWidthFollowsTheDeviceClass();
    void aMissingLocalizationTableStopsTheApp();
    void windowSceneRunsTheSequenceAgain();
    void sceneDelegateAskedBeforeAnySceneStaysAbsent();

private:
    // Held by the class and not by the slot, so cleanup() destroys it even when a failed check
    // returns from the slot early.
    std::unique_ptr<AppDelegate> m_delegate;
};

void TestStartup::initTestCase()
{
    // A real launch: the login screen is the app's own.
    QVERIFY(AppStoryboardCatalogue::contains(AppStoryboard::login, QStringLiteral("LoginViewController")));
    // The child that is meant to stop leaves here and sets its own pause in its slot. The library
    // probe child has another variable and goes on through the lines below.
    if (qEnvironmentVariableIsSet(deathTestVariable))
        return;
    // The launch pause is two seconds unless a test takes it away.
    QCOMPARE(LaunchSequence::launchPause(), 2000);
    LaunchSequence::setLaunchPauseForTesting(0);
    AnimationSettings::setAnimationsEnabled(false);
}

void TestStartup::init()
{
    // What sceneDelegate() answered once outlasts a case, as the last slot shows, so it is cleared
    // before each one.
    SceneDelegate::resetForTesting();
    DeviceGlobals::setOverride(std::nullopt);
}

void TestStartup::cleanup()
{
    m_delegate.reset();
    DeviceGlobals::setOverride(std::nullopt);
    // The launch connects banners to its window. An empty handler cuts that link once the delegate
    // is gone.
    BannerPresenter::setHandler({});
}

void TestStartup::launchShowsTheLoginScreen()
{
    // Empties the table first, so that the name checked below can only come from this launch.
    LocalizationParam::shared().reset();
    m_delegate = std::make_unique<AppDelegate>();
    QCOMPARE(appDelegate(), m_delegate.get());
    QVERIFY(m_delegate->didFinishLaunching());

    QCOMPARE(LocalizationParam::shared().localizationPlistName(), QStringLiteral("EnglishLocalization"));

    Window* window = m_delegate->window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isKeyWindow());
    // The size with no device override, which init() has cleared.
    QCOMPARE(window->size(), QSize(375, 812));
    auto* navigation = qobject_cast<UICustomNavigationController*>(window->rootViewController());
    QVERIFY(navigation);
    QCOMPARE(navigation->geometry(), window->rect());
    QCOMPARE(navigation->viewControllers().size(), 1);
    QCOMPARE(ClassName::of(*navigation->viewControllers().first()), QStringLiteral("LoginViewController"));
    QCOMPARE(WindowLookup::rootViewController(), navigation);

    // What the user sees: the login screen's words, in the table's wording, none of them empty.
    QApplication::processEvents();
    // Pairs of object name and localization key. The text is compared with what the table gives
    // for the key, so a change of wording in the table does not break the test.
    const QList<std::pair<const char*, const char*>> labels{
        {"lblAppName", "Grievance Cell"}, {"lblUser", "Citizen"}, {"lblSendOTP", "Send OTP"}};
    for (const auto& [name, key] : labels) {
        auto* label = window->findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label && label->isVisibleTo(window), name);
        // Needed beside the comparison below, which would also hold if the label and the table
        // text were both empty.
        QVERIFY2(!label->text().trimmed().isEmpty(), name);
        QCOMPARE(label->text(), localizedString(QLatin1String(key)));
    }
    // Nothing else shown is a blank word either: every visible label has text or a picture.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A field's floating title stays blank until it rises; the field's placeholder is checked above.
        const bool fieldTitle = qobject_cast<RaisePlaceholder*>(label->parentWidget());
        // A field's title is recognized by its direct parent being a RaisePlaceholder. Hidden
        // labels and labels with a picture are left out.
        if (label->isVisibleTo(window) && label->pixmap().isNull() && !fieldTitle)
            QVERIFY2(!label->text().trimmed().isEmpty(), qPrintable(label->objectName()));
    }
    auto* address = window->findChild<RaisePlaceholder*>(QStringLiteral("tfMobileNo"));
    QVERIFY(address && address->isVisibleTo(window));
    QCOMPARE(address->placeholderText(), localizedString(QStringLiteral("Email Id/Mobile No.")) + " *");
    // If the table gave an empty text, the comparison above would still hold with " *" on both
    // sides.
    QVERIFY(!localizedString(QStringLiteral("Email Id/Mobile No.")).isEmpty());

    KeyboardManager& keyboard = KeyboardManager::shared();
    QVERIFY(keyboard.isEnabled());
    QVERIFY(keyboard.shouldResignOnTouchOutside());
    QVERIFY(keyboard.enableAutoToolbar());
    QCOMPARE(keyboard.toolbarManageBehaviour(), KeyboardManager::ToolbarManageBehaviour::byPosition);
    QCOMPARE(keyboard.previousNextDisplayMode(), KeyboardManager::PreviousNextDisplayMode::alwaysShow);
    QCOMPARE(keyboard.toolbarTintColor(), QColor(Qt::black));
    const QStringList allowed = keyboard.toolbarPreviousNextAllowedClasses();
    // Only the last five names are compared, in order; what stands before them in the list is left
    // open.
    QCOMPARE(allowed.mid(allowed.size() - 5),
             (QStringList{"QBoxLayout", "QWidget", "QScrollArea", "QLineEdit", "RaisePlaceholder"}));

    SideMenuNavigationController* menu = SideMenuManager::defaultManager().leftMenuNavigationController();
    QVERIFY(menu);
    QVERIFY(menu->leftSide());
    QVERIFY(menu->isNavigationBarHidden());
    QVERIFY(qobject_cast<SideMenuViewController*>(menu->topViewController()));
    QCOMPARE(menu->settings().pushStyle, SideMenuPushStyle::preserve);
    QCOMPARE(menu->settings().presentationStyle.presentingEndAlpha, 0.6);
    QCOMPARE(menu->settings().presentationStyle.menuTranslateFactor, -1.0);
    QCOMPARE(menu->settings().presentationStyle.backgroundColor, QColor(Qt::black));
    QVERIFY(!menu->isViewLoaded()); // its screen loads when the menu first shows

    // The banner of the core now drops down on the window.
    BannerPresenter::show(
        BannerMessage{{}, QStringLiteral("Internet Issue"), {}, BannerKind::failure, Qt::darkMagenta});
    QVERIFY(DropDownBanner::current());
    QCOMPARE(DropDownBanner::current()->parentWidget(), window);
    // The banner sits on the window that cleanup() is about to destroy, so it is taken down first.
    DropDownBanner::current()->dismiss(false);
}

// The login screen needs none of these: they load when an upload, a cipher, a property list,
// a PDF or an SVG not rendered before first needs them.
void TestStartup::launchLeavesFirstUseLibrariesUnloaded()
{
    if (qEnvironmentVariableIsSet(libraryProbeVariable)) {
        m_delegate = std::make_unique<AppDelegate>();
        QVERIFY(m_delegate->didFinishLaunching());
        // Waits until the window is on screen, then repaints at once instead of through the event
        // loop, so that what the first frame loads is already mapped when the list is read.
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
        m_delegate->window()->repaint();
        // On Linux this lists the files mapped into the process, shared libraries included. The
        // parent reads it from the child's standard output, mixed with QtTest's own lines, and
        // only searches it for names.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        std::fputs(maps.readAll().constData(), stdout);
        std::fflush(stdout);
        return;
    }
    // The first launch may render the login screen's drawings; the next reads them kept.
    const QByteArray first = librariesOfALaunch();
    // Has to run after the first, which may leave rendered drawings behind for it.
    const QByteArray second = librariesOfALaunch();
    // Shows that each child really delivered its list. Without these two checks a failed child,
    // with its empty output, would pass every "not loaded" check below.
    QVERIFY(first.contains("libQt6Widgets"));
    QVERIFY(second.contains("libQt6Widgets"));
    for (const char* library : {"libcurl.so", "libcrypto.so", "libplist-2.0.so", "libQt6Pdf"}) {
        QVERIFY2(!first.contains(library), library);
        QVERIFY2(!second.contains(library), library);
    }
    // Checked for the second launch only, since the first may need them to render. The folder name
    // "/imageformats/" covers any image plugin loaded from there.
    for (const char* library : {"libQt6Svg", "/imageformats/"})
        QVERIFY2(!second.contains(library), library);
}

// The launch screen's time is not shortened, and the login screen is ready when it is up:
// nothing is left to make between the pause and the window showing.
void TestStartup::theFirstScreenIsMadeWithinThePause()
{
    // Long enough to measure, unlike the zero pause used by the other cases.
    LaunchSequence::setLaunchPauseForTesting(300);
    QElapsedTimer launch;
    launch.start();
    m_delegate = std::make_unique<AppDelegate>();
    QVERIFY(m_delegate->didFinishLaunching());
    const qint64 took = launch.elapsed();
    // Put back before the checks, because a failed check returns from the slot and would leave the
    // 300 ms pause to the cases that follow.
    LaunchSequence::setLaunchPauseForTesting(0);
    QVERIFY2(took >= 300, qPrintable(QString::number(took)));
    // The order is the point here: "login" and "navigation" come before "pause", and "visible"
    // comes right after it. The keyboard and menu steps follow once the window is up.
    QCOMPARE(LaunchSequence::lastRunSteps(), (QStringList{"window", "localization", "login", "navigation", "pause",
                                                          "visible", "keyboardManager", "sideMenu"}));
    auto* navigation = qobject_cast<UICustomNavigationController*>(m_delegate->window()->rootViewController());
    QVERIFY(navigation);
    QVERIFY(navigation->viewControllers().first()->isViewLoaded());
    QVERIFY(m_delegate->window()->isVisible());
}

// The menu takes three quarters of a phone's width and six tenths of a tablet's: 281.25 for 375,
// 310.5 for 414 and 460.8 for 768.
void TestStartup::menuWidthFollowsTheDeviceClass_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<double>("width");
    QTest::newRow("tall phone") << int(DeviceProfile::phone) << 375 * 0.75;
    QTest::newRow("phone 667") << int(DeviceProfile::phone667) << 375 * 0.75;
    QTest::newRow("phone 736") << int(DeviceProfile::phone736) << 414 * 0.75;
    QTest::newRow("tablet") << int(DeviceProfile::tablet) << 768 * 0.6;
}

void TestStartup::menuWidthFollowsTheDeviceClass()
{
    QFETCH(int, profile);
    QFETCH(double, width);
    // The override has to be in place before the menu is configured, as the width checked below
    // follows from the device.
    DeviceGlobals::setOverride(DeviceProfile(profile));
    LaunchSequence::configureSideMenu();
    SideMenuNavigationController* menu = SideMenuManager::defaultManager().leftMenuNavigationController();
    QCOMPARE(menu->menuWidth(), width);

    // Opened over a window of that device, the menu is that wide and full height.
    Window window;
    auto* screen = new ViewController;
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    SideMenuManager::defaultManager().presentLeftMenu(screen, false);
    // The configured width is fractional but the geometry is whole pixels: 310.5 becomes 311 and
    // 460.8 becomes 461.
    QCOMPARE(menu->geometry(), QRect(0, 0, qRound(width), int(screenHeight())));
    // The menu belongs to the shared manager and outlives this slot, so it is closed before the
    // local window goes away.
    screen->dismiss(false);
}

void TestStartup::aMissingLocalizationTableStopsTheApp()
{
    if (qEnvironmentVariableIsSet(deathTestVariable)) {
        // initTestCase() returned early in this child, so the pause is still two seconds until it
        // is set here.
        LaunchSequence::setLaunchPauseForTesting(0);
        AppDelegate delegate;
        delegate.didFinishLaunching();
        return; // not reached: the launch stops the app
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(deathTestVariable, "1");
    // Points the child at a folder name chosen not to exist, so that its launch finds no
    // localization table.
    environment.insert("GRIEVANCE_BUNDLE_DIR", QDir::temp().filePath("grievance-no-such-bundle"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"aMissingLocalizationTableStopsTheApp"});
    QVERIFY(child.waitForFinished(60000));
    // Both a crash and a non-zero exit code count as stopping. A child that came back from the
    // launch normally would exit with 0 and fail here.
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    // Both streams are joined, so the message may come out on either, but it must name the table
    // that could not be loaded.
    const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
    QVERIFY2(output.contains("EnglishLocalization"), output.constData());
}

void TestStartup::windowSceneRunsTheSequenceAgain()
{
    m_delegate = std::make_unique<AppDelegate>();
    m_delegate->didFinishLaunching();
    Window* first = m_delegate->window();

    SceneDelegate other;
    // A scene of another kind gets no window, yet it still counts as connected, which decides the
    // last check of this slot.
    SceneDelegate::connectScene(&other, SceneKind::other);
    QVERIFY(!other.window());

    SceneDelegate scene;
    SceneDelegate::connectScene(&scene, SceneKind::window);
    QVERIFY(scene.window());
    // The scene builds its own window, which takes over as key window while the launch's window
    // still exists.
    QVERIFY(scene.window() != first);
    QVERIFY(scene.window()->isKeyWindow());
    QVERIFY(qobject_cast<UICustomNavigationController*>(scene.window()->rootViewController()));
    QCOMPARE(LaunchSequence::lastRunSteps().last(), QStringLiteral("sideMenu"));
    // The first connected scene's delegate, even though it made no window.
    QCOMPARE(sceneDelegate(), &other);
}

// The first question fixes the answer: asked with no scene connected, it stays null even after one
// connects. Code that asks too early therefore gets null from then on, until resetForTesting()
// clears it.
void TestStartup::sceneDelegateAskedBeforeAnySceneStaysAbsent()
{
    QCOMPARE(sceneDelegate(), nullptr);
    SceneDelegate scene;
    SceneDelegate::connectScene(&scene, SceneKind::window);
    QCOMPARE(sceneDelegate(), nullptr);
}

// Creates a full QApplication, which the windows and widgets above need. The child processes enter
// through this same main.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
