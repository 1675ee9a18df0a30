/*
 * Drives real header screens inside a navigation controller and checks what the user would see and
 * where each tap leads. A screen is usually created, pushed without animation and inspected
 * through its viewHeader, with taps simulated as mouse clicks. Two small recorders take the calls
 * that come back, one for button handlers and one for search texts, while a log sink collects the
 * lines the base handlers write. init() builds a new controller for each test, and cleanup()
 * destroys it before the sink is removed.
 */
#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/Log.h"
#include "Notification/NotificationViewController.h"
#include "Platform/AnimationSettings.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/NavigationItem.h"
#include "UI/HeaderViewController.h"
#include "UI/HeaderViewTextFieldDelegate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

namespace {
// Carries out pending deleteLater() calls without returning to an event loop. Plain
// sendPostedEvents() leaves deletions posted at the current loop level alone, so the second call
// asks for DeferredDelete by type; it comes last because ordinary events may queue further
// deletions.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records which handler each button reaches, then runs the base behaviour.
class RecordingHeaderScreen : public HeaderViewController {
public:
    // Holds one entry per handler call, in call order, so a button wired twice would show up as
    // two entries.
    QStringList handled;
    void viewDidLoad() override
    {
        HeaderViewController::viewDidLoad();
        viewHeader->lblHeaderTitle->setText("Track Grievance");
    }
    // These four overrides only record, so clicking Back here does not pop the screen and Edit
    // writes no log line. Delete and Search record and then call the base as well.
    void btnBackTapped() override { handled << "back"; }
    void btnNotificationTapped() override { handled << "notification"; }
    void btnResetTapped() override { handled << "reset"; }
    void btnEditTapped() override { handled << "edit"; }
    void btnDeleteTapped() override
    {
        handled << "delete";
        HeaderViewController::btnDeleteTapped();
    }
    void btnSearchTapped() override
    {
        handled << "search";
        // searchToggle() depends on this base call, which switches search mode on and off.
        HeaderViewController::btnSearchTapped();
    }
};

class SearchRecorder : public HeaderViewTextFieldDelegate {
public:
    // Gains the typed text on Return and an empty one when search mode is closed.
    QStringList texts;
    void didSearchWithText(const QString& text) override { texts << text; }
};
} // namespace

class TestHeaderView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setUpLooksAndHiddenButtons();
    void backAndMenuIcons();
    void buttonsReachTheirHandlers_data();
    void buttonsReachTheirHandlers();
    void baseHandlers();
    void withoutNavigationController();
    void searchToggle();
    void appearingShowsTheBarAgain();

private:
    // Finds a button by its object name inside the header; a name that matches nothing gives null.
    QToolButton* button(HeaderViewController* screen, const QString& name);

    std::unique_ptr<NavigationController> m_nav;
    // Lines logged since init() emptied the list. baseHandlers() compares it whole, so pushing its
    // two screens must log nothing.
    QStringList m_log;
};

void TestHeaderView::initTestCase()
{
    DeviceGlobals::setOverride(DeviceProfile::phone);
    // Strings are loaded before any test calls localizedString(). A failure here makes Qt Test
    // skip the test functions.
    QVERIFY(LocalizationParam::shared().loadLocalization());
}

void TestHeaderView::init()
{
    // Qt Test runs init() before each test function and each data row. With animations off, tests
    // can check the result of a push on the very next line.
    AnimationSettings::setAnimationsEnabled(false);
    m_log.clear();
    Log::setSink([this](const QString& line) { m_log << line; });
    m_nav = std::make_unique<NavigationController>();
    m_nav->resize(375, 812);
    m_nav->show();
    // isVisible() and simulated clicks need a window that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_nav.get()));
}

void TestHeaderView::cleanup()
{
    // The controller goes first and its deferred deletions are carried out while the sink is still
    // set, so lines logged during teardown still reach m_log.
    m_nav.reset();
    flushDeletes();
    Log::setSink({});
    AnimationSettings::setAnimationsEnabled(true);
}

QToolButton* TestHeaderView::button(HeaderViewController* screen, const QString& name)
{
    return screen->viewHeader->findChild<QToolButton*>(name);
}

void TestHeaderView::setUpLooksAndHiddenButtons()
{
    auto* screen = new RecordingHeaderScreen();
    m_nav->push(screen, false);
    HeaderView* header = screen->viewHeader;
    // The header is the bar's title view and fills it.
    QCOMPARE(screen->navigationItem()->titleView(), header);
    QVERIFY(screen->navigationItem()->hidesBackButton());
    QCOMPARE(header->parentWidget(), m_nav->navigationBar());
    QVERIFY(header->isVisible());
    // The width is the 375 that init() gives the controller, so the header leaves no margin in the
    // bar.
    QCOMPARE(header->geometry(), QRect(0, 0, 375, 44));
    QVERIFY(!m_nav->isNavigationBarHidden());
    QVERIFY(m_nav->navigationBar()->isShadowHidden());

    QVERIFY(header->lblHeaderTitle->isVisible());
    QCOMPARE(header->lblHeaderTitle->text(), QString("Track Grievance"));
    QCOMPARE(header->lblHeaderTitle->font(), UIFont::boldMediumFont());
    QCOMPARE(header->lblHeaderTitle->palette().color(QPalette::WindowText), UIColor::customWhite());
    QVERIFY(header->btnBack->isVisible());
    QVERIFY(!header->btnBack->icon().isNull());
    // The check reads the container, not the button: isHidden() reports a widget's own flag, and a
    // button inside a hidden container need not carry that flag itself.
    for (QWidget* hidden : {static_cast<QWidget*>(header->btnSearch), static_cast<QWidget*>(header->btnNotification),
                            static_cast<QWidget*>(header->btnReset), static_cast<QWidget*>(header->btnEdit),
                            static_cast<QWidget*>(header->btnDelete)}) {
        QVERIFY2(HeaderView::containerOf(hidden)->isHidden(), qPrintable(hidden->objectName()));
    }
    QVERIFY(header->lblNotificationCount->isHidden());
    QCOMPARE(header->lblNotificationCount->text(), QString());
    QVERIFY(header->tfSearch->isHidden());
    QCOMPARE(header->tfSearch->placeholderText(), localizedString("Search") + "...");
    QCOMPARE(header->btnReset->text(), localizedString("Reset"));
    QCOMPARE(header->btnReset->font(), UIFont::regularTitleFont());

    // Only the wizard shows Reset again: showing its container is all it takes.
    HeaderView::containerOf(header->btnReset)->show();
    // isVisible() needs the widget and all its ancestors to be shown, so this passes only if the
    // button itself was not hidden.
    QVERIFY(header->btnReset->isVisible());
}

void TestHeaderView::backAndMenuIcons()
{
    auto* screen = new RecordingHeaderScreen();
    m_nav->push(screen, false);
    QToolButton* back = screen->viewHeader->btnBack;
    QCOMPARE(HeaderViewController::imageInsets(back), 8);
    // Icon size and inset add up to a 44 pixel button: 28 + 2 * 8 for the menu icon, and 24 + 2 *
    // 10 for the back icon below.
    QCOMPARE(back->iconSize(), QSize(28, 28));
    // QIcon has no equality operator, so the icons are compared as rendered images.
    const QImage menu = back->icon().pixmap(back->iconSize()).toImage();
    screen->showBackIcon();
    QCOMPARE(HeaderViewController::imageInsets(back), 10);
    QCOMPARE(back->iconSize(), QSize(24, 24));
    QVERIFY(back->icon().pixmap(back->iconSize()).toImage() != menu);
    screen->showMenuIcon();
    QCOMPARE(HeaderViewController::imageInsets(back), 8);
    // An image the bundle lacks leaves the button without one.
    screen->setBackButtonImage("no_such_image", 10);
    QVERIFY(back->icon().isNull());
}

void TestHeaderView::buttonsReachTheirHandlers_data()
{
    // Each row pairs a button's object name with the word its override appends to handled.
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("handler");
    QTest::newRow("back") << "btnBack"
                          << "back";
    QTest::newRow("notification") << "btnNotification"
                                  << "notification";
    QTest::newRow("search") << "btnSearch"
                            << "search";
    QTest::newRow("reset") << "btnReset"
                           << "reset";
    QTest::newRow("edit") << "btnEdit"
                          << "edit";
    QTest::newRow("delete") << "btnDelete"
                            << "delete";
}

void TestHeaderView::buttonsReachTheirHandlers()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, handler);
    auto* screen = new RecordingHeaderScreen();
    m_nav->push(screen, false);
    QToolButton* target = button(screen, buttonName);
    QVERIFY(target);
    // All of these buttons except Back start in a hidden container, which must be shown before the
    // click.
    HeaderView::containerOf(target)->show();
    QTest::mouseClick(target, Qt::LeftButton);
    // Comparing the whole list also catches a second call or a call to some other handler.
    QCOMPARE(screen->handled, QStringList{handler});
}

void TestHeaderView::baseHandlers()
{
    auto* first = new HeaderViewController();
    auto* second = new HeaderViewController();
    m_nav->push(first, false);
    m_nav->push(second, false);

    // Edit, delete, reset and guidelines only write a line.
    for (const char* name : {"btnEdit", "btnDelete", "btnReset"})
        HeaderView::containerOf(button(second, name))->show();
    QTest::mouseClick(button(second, "btnEdit"), Qt::LeftButton);
    QTest::mouseClick(button(second, "btnDelete"), Qt::LeftButton);
    QTest::mouseClick(button(second, "btnReset"), Qt::LeftButton);
    second->btnViewGuidelinesTapped();
    QCOMPARE(m_log,
             QStringList({"btnEditTapped()", "btnDeleteTapped()", "btnResetTapped()", "btnViewGuidelinesTapped()"}));
    // Still two screens, so none of the four calls pushed or popped anything.
    QCOMPARE(m_nav->viewControllers().size(), 2);

    // The notification button pushes the notification list.
    second->btnNotificationTapped();
    // The cast gives null if the top screen is of another class, which the next check catches.
    auto* notifications = qobject_cast<NotificationViewController*>(m_nav->topViewController());
    QVERIFY(notifications);
    QCOMPARE(m_nav->viewControllers().size(), 3);
    QCOMPARE(notifications->viewHeader->lblHeaderTitle->text(), localizedString("Notifications"));
    // An inset of 10 goes with the back icon; the menu icon has 8.
    QCOMPARE(HeaderViewController::imageInsets(notifications->viewHeader->btnBack), 10);

    // Back pops, animated.
    AnimationSettings::setAnimationsEnabled(true);
    QTest::mouseClick(notifications->viewHeader->btnBack, Qt::LeftButton);
    QVERIFY(m_nav->isInTransition());
    // Ends the running pop at once instead of waiting for the animation, so the top screen can be
    // checked right away.
    m_nav->finishTransition();
    QCOMPARE(m_nav->topViewController(), second);
}

void TestHeaderView::withoutNavigationController()
{
    auto screen = std::make_unique<HeaderViewController>();
    screen->resize(375, 812);
    screen->show();
    QCOMPARE(screen->viewHeader->height(), 44);
    QCOMPARE(screen->viewHeader->width(), 375);
    // Back and notification have nothing to pop or push on.
    screen->btnBackTapped();
    screen->btnNotificationTapped();
    // Deletions still pending are carried out first, so the search below finds only a notification
    // screen that stays alive as a child.
    flushDeletes();
    QVERIFY(screen->findChildren<NotificationViewController*>().isEmpty());
}

void TestHeaderView::searchToggle()
{
    auto* screen = new RecordingHeaderScreen();
    SearchRecorder recorder;
    screen->setTfDelegate(&recorder);
    m_nav->push(screen, false);
    // Qt gives keyboard focus only to widgets in the active window, and the search field is
    // expected to take it.
    QApplication::setActiveWindow(m_nav.get());
    QVERIFY(QTest::qWaitForWindowActive(m_nav.get()));
    HeaderView* header = screen->viewHeader;
    HeaderView::containerOf(header->btnSearch)->show();
    QVERIFY(!screen->isSearchMode());

    QTest::mouseClick(header->btnSearch, Qt::LeftButton);
    QVERIFY(screen->isSearchMode());
    // The inset tells the two looks of the search button apart: 16 while searching, 10 after
    // closing.
    QCOMPARE(HeaderViewController::imageInsets(header->btnSearch), 16);
    QVERIFY(header->tfSearch->isVisible());
    QVERIFY(header->lblHeaderTitle->isHidden());
    QTRY_VERIFY(header->tfSearch->hasFocus());

    // Return sends the text and closes the keyboard, but search mode stays on.
    QTest::keyClicks(header->tfSearch, "GRV-12");
    QTest::keyClick(header->tfSearch, Qt::Key_Return);
    QCOMPARE(recorder.texts, QStringList{"GRV-12"});
    QVERIFY(!header->tfSearch->hasFocus());
    QVERIFY(screen->isSearchMode());

    QTest::mouseClick(header->btnSearch, Qt::LeftButton);
    QVERIFY(!screen->isSearchMode());
    QCOMPARE(HeaderViewController::imageInsets(header->btnSearch), 10);
    QVERIFY(header->tfSearch->isHidden());
    QCOMPARE(header->tfSearch->text(), QString());
    QVERIFY(header->lblHeaderTitle->isVisible());
    // Closing clears the field and reports the empty text, so a delegate can drop its filter.
    QCOMPARE(recorder.texts, QStringList({"GRV-12", ""}));

    // Without a delegate only the header's own look changes.
    screen->setTfDelegate(nullptr);
    // One click opens search and the next closes it; the recorder is still alive but must stay at
    // two texts.
    QTest::mouseClick(header->btnSearch, Qt::LeftButton);
    QTest::mouseClick(header->btnSearch, Qt::LeftButton);
    QCOMPARE(recorder.texts.size(), 2);
}

void TestHeaderView::appearingShowsTheBarAgain()
{
    auto* first = new ViewController();
    m_nav->push(first, false);
    // The bar is hidden while a plain ViewController is on top, so only the header screen's
    // arrival can bring it back.
    m_nav->setNavigationBarHidden(true, false);
    QVERIFY(m_nav->isNavigationBarHidden());
    m_nav->push(new HeaderViewController(), false);
    QVERIFY(!m_nav->isNavigationBarHidden());
}

// The test class is declared in this .cpp with Q_OBJECT, so its moc output has to be included
// here.
QTEST_MAIN(TestHeaderView)
#include "tst_headerview.moc"
