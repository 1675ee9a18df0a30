/*
 * Drives the side menu in a real window, over a navigation stack with a HomeScreen at its root.
 * init() builds the window, the stack and a menu for each test and hands the menu to the shared
 * SideMenuManager, through which the tests show it. They check where the menu and its dimming lie,
 * how it closes, and which stack a pushed screen ends on. cleanup() ends a showing menu before the
 * window goes; the menu stays registered until the next init() sets another.
 */
#include "App/LaunchSequence.h"
#include "App/Window.h"
#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "FlushDeletes.h"
#include "Platform/AnimationSettings.h"
#include "Platform/DimmingView.h"
#include "Platform/NavigationBar.h"
#include "Platform/SideMenuManager.h"
#include "Platform/SideMenuNavigationController.h"
#include "Platform/SideMenuPresentation.h"
#include "Screenshot.h"
#include "UI/UICustomNavigationController.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

namespace {
class HomeScreen : public ViewController {
public:
    HomeScreen() { setTitle(QStringLiteral("Home")); }
    void loadView() override
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, UIColor::customLightBackground());
        setPalette(palette);
        // A child widget paints its own Window colour only with this set; without it the parent's
        // background would show through.
        setAutoFillBackground(true);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(20, 24, 20, 24);
        for (const char* text : {"Register Grievance", "Track Grievance", "About Us", "Contact Us"}) {
            auto* tile = new QLabel(QLatin1String(text), this);
            tile->setFont(UIFont::semiboldValueFont());
            tile->setFixedHeight(72);
            tile->setContentsMargins(16, 0, 16, 0);
            tile->setStyleSheet("background: white; border-radius: 12px; color: #1c1c1e;");
            column->addWidget(tile);
        }
        column->addStretch(1);
    }
};
// The empty subclasses add nothing but a type of their own, by which a preserve push tells a
// TrackScreen from an AboutScreen.
class TrackScreen : public ViewController {};
class AboutScreen : public ViewController {};

class MenuScreen : public ViewController {
public:
    void loadView() override
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
        setAutoFillBackground(true);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* header = new QLabel(QStringLiteral("  Guest"), this);
        header->setFixedHeight(140);
        header->setFont(UIFont::boldMediumFont());
        header->setStyleSheet(
            QStringLiteral("color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                           "stop:0 %1, stop:1 %2);")
                .arg(UIColor::customDarkBlueGradient().name(), UIColor::customLightBlueGradient().name()));
        column->addWidget(header);
        for (const char* text : {"Home", "Register Grievance", "Track Grievance", "About Us", "Contact Us", "Login"}) {
            auto* row = new QLabel(QStringLiteral("    ") + QLatin1String(text), this);
            row->setFont(UIFont::regularValueFont());
            row->setFixedHeight(52);
            column->addWidget(row);
        }
        column->addStretch(1);
    }
};
} // namespace

class TestSideMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuSlidesInOverTheDimmedScreen();
    void aClickOnTheDimmingClosesTheMenu();
    void preservePushMovesTheLatestScreenOfThatClassToTheTop();
    void pushFromTheMenuGoesOntoThePresentingStack();
    void navigationBarHasTheAppGradient();

private:
    std::unique_ptr<Window> m_window;
    UICustomNavigationController* m_navigation = nullptr;
    SideMenuNavigationController* m_menu = nullptr;
};

void TestSideMenu::init()
{
    // With animations off, a call that asks for one has finished on return, so the tests can check
    // the result on the next line.
    AnimationSettings::setAnimationsEnabled(false);
    // Comes before the window and the menu width, since screenWidth() follows the profile. Here it
    // gives 375, so the menu is 375 * 0.75 = 281.25 wide.
    DeviceGlobals::setOverride(DeviceProfile::phone);
    m_window = std::make_unique<Window>();
    m_navigation = new UICustomNavigationController(new HomeScreen);
    m_window->setRootViewController(m_navigation);
    m_window->makeKeyAndVisible();

    SideMenuSettings settings;
    settings.presentationStyle.presentingEndAlpha = 0.6;
    // The menu's own push() follows this style; the test that pushes from the menu depends on it.
    settings.pushStyle = SideMenuPushStyle::preserve;
    settings.menuWidth = screenWidth() * 0.75;
    m_menu = new SideMenuNavigationController(new MenuScreen, settings);
    m_menu->setNavigationBarHidden(true, false);
    SideMenuManager::defaultManager().setLeftMenuNavigationController(m_menu);
}

void TestSideMenu::cleanup()
{
    // A test may end with the menu open. It is dismissed while its presenter still lives, before
    // the window is destroyed.
    if (m_menu->presentingViewController())
        m_menu->dismiss(false);
    m_window.reset();
    flushDeletes();
    DeviceGlobals::setOverride(std::nullopt);
}

void TestSideMenu::menuSlidesInOverTheDimmedScreen()
{
    SideMenuManager::defaultManager().presentLeftMenu(m_navigation, true);
    QVERIFY(SideMenuManager::defaultManager().isLeftMenuShown());
    QCOMPARE(m_menu->presentingViewController(), m_navigation);
    // 281.25 rounds to 281; the height is the full 812 of the phone profile.
    QCOMPARE(m_menu->geometry(), QRect(0, 0, qRound(375 * 0.75), 812));
    QVERIFY(m_menu->topViewController()->isVisible());
    auto* presentation = static_cast<SideMenuPresentation*>(m_menu->modalPresentation().get());
    QVERIFY(presentation->dimmingView());
    QCOMPARE(presentation->dimmingView()->geometry(), m_window->rect());
    // The dimming is what the end alpha of 0.6 leaves of 1: 1 - 0.6 = 0.4.
    QCOMPARE(presentation->dimmingView()->dimAlpha(), 0.4);
    QVERIFY(m_navigation->isVisible()); // the screen stays under the menu
    Screenshot::save(m_window.get(), QStringLiteral("side-menu-open"));

    // Opening it again while it shows does nothing.
    SideMenuManager::defaultManager().presentLeftMenu(m_navigation, true);
    QCOMPARE(m_navigation->presentedViewController(), m_menu);
}

void TestSideMenu::aClickOnTheDimmingClosesTheMenu()
{
    SideMenuManager::defaultManager().presentLeftMenu(m_navigation, false);
    auto* presentation = static_cast<SideMenuPresentation*>(m_menu->modalPresentation().get());
    // The menu ends at x = 281, so x = 340 lies in the strip of dimming still uncovered beside it.
    QTest::mouseClick(presentation->dimmingView(), Qt::LeftButton, {}, QPoint(340, 400));
    QVERIFY(!SideMenuManager::defaultManager().isLeftMenuShown());
    // Runs any deletion the dismissal has scheduled, so that a menu lost that way would show in
    // the checks below.
    flushDeletes();
    // The manager keeps the menu between showings.
    QCOMPARE(SideMenuManager::defaultManager().leftMenuNavigationController(), m_menu);
    SideMenuManager::defaultManager().presentLeftMenu(m_navigation, false);
    QVERIFY(SideMenuManager::defaultManager().isLeftMenuShown());
}

void TestSideMenu::preservePushMovesTheLatestScreenOfThatClassToTheTop()
{
    HomeScreen* home = static_cast<HomeScreen*>(m_navigation->topViewController());
    auto* firstTrack = new TrackScreen;
    auto* about = new AboutScreen;
    auto* secondTrack = new TrackScreen;
    // Pushed in another order than created: the stack becomes home, firstTrack, secondTrack,
    // about.
    m_navigation->push(firstTrack, false);
    m_navigation->push(secondTrack, false);
    m_navigation->push(about, false);

    QPointer<TrackScreen> asked(new TrackScreen);
    // The new TrackScreen serves to name the class. The latest one on the stack, secondTrack,
    // moves above about, firstTrack keeps its place, and the screen handed in is deleted, which
    // the QPointer shows by turning null.
    SideMenuManager::push(m_navigation, asked, SideMenuPushStyle::preserve, true);
    QCOMPARE(m_navigation->viewControllers(), (QList<ViewController*>{home, firstTrack, about, secondTrack}));
    QVERIFY(secondTrack->isVisible());
    flushDeletes();
    QVERIFY(!asked);

    // A class not on the stack is pushed as usual.
    auto* newAbout = new HomeScreen;
    // The default style pushes the very screen it is given, though a HomeScreen and two
    // TrackScreens are already on the stack.
    SideMenuManager::push(m_navigation, newAbout, SideMenuPushStyle::defaultStyle, false);
    QCOMPARE(m_navigation->topViewController(), newAbout);
    auto* track = new TrackScreen;
    SideMenuManager::push(m_navigation, track, SideMenuPushStyle::defaultStyle, false);
    QCOMPARE(m_navigation->topViewController(), track);
}

void TestSideMenu::pushFromTheMenuGoesOntoThePresentingStack()
{
    auto* existing = new AboutScreen;
    m_navigation->push(existing, false);
    m_navigation->push(new TrackScreen, false);
    // The presenter here is the screen on top, not the stack itself; the menu has to find the
    // stack through it.
    SideMenuManager::defaultManager().presentLeftMenu(m_navigation->topViewController(), false);
    // The stack holds home, existing and a TrackScreen. The preserve style moves existing to the
    // top, so the size stays 3; the menu closes and its own stack keeps its single MenuScreen.
    m_menu->push(new AboutScreen, false);
    QCOMPARE(m_navigation->topViewController(), existing);
    QCOMPARE(m_navigation->viewControllers().size(), 3);
    QVERIFY(!SideMenuManager::defaultManager().isLeftMenuShown());
    QCOMPARE(m_menu->viewControllers().size(), 1);
}

void TestSideMenu::navigationBarHasTheAppGradient()
{
    NavigationBar* bar = m_navigation->navigationBar();
    // Both ends have the same colour, so the bar starts out plain dark blue.
    QCOMPARE(m_navigation->gradientColors(), (QList<QColor>{UIColor::darkBlue(), UIColor::darkBlue()}));
    QVERIFY(bar->isShadowHidden());
    QCOMPARE(bar->titleLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(bar->titleLabel()->font().pointSizeF(), UIFont::systemFont(20, QFont::DemiBold).pointSizeF());
    QCOMPARE(bar->titleLabel()->font().weight(), QFont::DemiBold);
    QCOMPARE(m_navigation->preferredStatusBarStyle(), StatusBarStyle::lightContent);
    auto* next = new TrackScreen;
    next->setTitle(QStringLiteral("Track Grievance"));
    m_navigation->push(next, false);
    Screenshot::save(bar, QStringLiteral("navigation-bar"));
    m_navigation->setGradientColors({UIColor::customDarkBlueGradient(), UIColor::customLightBlueGradient()});
    Screenshot::save(bar, QStringLiteral("navigation-bar-gradient"));
    Screenshot::save(m_window.get(), QStringLiteral("navigation-pushed"));
}

QTEST_MAIN(TestSideMenu)
#include "tst_sidemenu.moc"
