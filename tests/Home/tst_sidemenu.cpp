/*
 * Tests the side menu over a running dashboard: its header and options for guest and user, what
 * each option does, the logout question, options that unfold and the notifications that refresh
 * it. A test prepares the login, and in one case a changed resource bundle, before openMenu()
 * builds the shell, waits for the dashboard and shows the menu. Options are found by id and tapped
 * through the table, and the outcome is read from the navigation stack, the selected tab and the
 * recorded messages and alerts. Service and shell are members of the test class; init() resets the
 * service and the login, and cleanup() removes the shell.
 */
#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Base/NotificationCenter.h"
#include "Home/SideMenuOptionsCell.h"
#include "Home/SideMenuSubOptionsCell.h"
#include "Home/SideMenuTblViewDelegateDataSource.h"
#include "Home/WebViewViewController.h"
#include "HomeShell.h"
#include "Platform/AlertPresenter.h"
#include "Platform/ImageView.h"
#include "Platform/TableView.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "Screenshot.h"
#include "Track/TrackGrievanceListViewController.h"
#include "UI/Global.h"
#include "UI/HeaderView.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using ScreenTest::child;

namespace {
// Each option is a table section of its own, with the option itself in row 0 and its sub-options,
// when unfolded, in the rows from 1 on.
SideMenuOptionsCell* optionCell(int section)
{
    return qobject_cast<SideMenuOptionsCell*>(
        child<TableView>(HomeShell::menu(), "sideMenuTblView")->cellForRow({section, 0}));
}

// The position in the data source is also the section number in the table. The first match counts,
// and -1 means that the menu has no such option.
int sectionOf(const QString& id)
{
    const QList<SideMenuOptionsModel>& options = HomeShell::menu()->menuDataSourceArr;
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i).id == id)
            return i;
    }
    return -1;
}

// Selects the row in the table instead of clicking at a position, so the option needn't be
// scrolled into view. The id has to exist in the current menu.
void tap(const QString& id)
{
    child<TableView>(HomeShell::menu(), "sideMenuTblView")->selectRow({sectionOf(id), 0});
}

// A copy of the bundle whose menu has an option with sub-options.
class BundleWithSubOptions {
public:
    // Has to be constructed before the menu is opened, because the new menu data is found through
    // the environment variable set at the end.
    BundleWithSubOptions()
    {
        const QDir source(qEnvironmentVariable("GRIEVANCE_BUNDLE_DIR"));
        // Kept as an absolute path, so the destructor can restore it even if the variable held a
        // relative one.
        m_original = source.absolutePath();
        copy(source, QDir(m_dir.path()));
        // Truncates the copy in the temporary directory; the real bundle stays as it is.
        QFile menu(QDir(m_dir.path()).filePath("SideMenuData.plist"));
        menu.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Home and Login have no sub-options, "About Us" has two and "Track Grievance" has one.
        // Unfolded, these two sections therefore have 1 + 2 = 3 and 1 + 1 = 2 rows, the counts
        // that subOptionsExpandOneAtATime expects.
        menu.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><array>
<dict><key>title</key><string>Home</string><key>image</key><string>ic_home</string><key>id</key><string>home</string></dict>
<dict><key>title</key><string>About Us</string><key>image</key><string>ic_menu_about_us</string><key>id</key><string>aboutUs</string>
  <key>moreOptions</key><array><string>About Us</string><string>Contact Us</string></array></dict>
<dict><key>title</key><string>Track Grievance</string><key>image</key><string>ic_menu_track_grievance</string><key>id</key><string>trackGrievance</string>
  <key>moreOptions</key><array><string>Track Grievance</string></array></dict>
<dict><key>title</key><string>Login</string><key>image</key><string>ic_login</string><key>id</key><string>loginLogout</string></dict>
</array></plist>)");
        // Closing writes out what is still buffered, so a reader finds the whole file once the
        // variable points to the copy.
        menu.close();
        qputenv("GRIEVANCE_BUNDLE_DIR", m_dir.path().toUtf8());
    }
    // The body of a destructor runs before the members are destroyed, so the variable points back
    // to the real bundle before the temporary directory is deleted.
    ~BundleWithSubOptions() { qputenv("GRIEVANCE_BUNDLE_DIR", m_original.toUtf8()); }

private:
    // Copies a directory tree by calling itself for each subdirectory. The target directory has to
    // exist, which is why mkpath() comes before the nested call. Without NoDotAndDotDot the walk
    // would enter the directory itself and its parent again.
    static void copy(const QDir& from, const QDir& to)
    {
        for (const QFileInfo& entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry.isDir()) {
                to.mkpath(entry.fileName());
                copy(QDir(entry.absoluteFilePath()), QDir(to.filePath(entry.fileName())));
            } else {
                QFile::copy(entry.absoluteFilePath(), to.filePath(entry.fileName()));
            }
        }
    }
    QTemporaryDir m_dir;
    QString m_original;
};
} // namespace

// As in any Qt Test class, a slot ending in _data fills the table for the slot of the same name,
// which then runs once per row with init() and cleanup() around it.
class TestSideMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A name of its own, so that the token written here isn't mixed up with that of the
        // dashboard tests.
        CredentialStore::shared().setServiceName(QStringLiteral("tst_home_sidemenu"));
        CredentialStore::shared().setTimeoutMs(500);
        m_service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        m_service->reset();
        BannerPresenter::clearHistory();
        // An answer prepared for an alert that never came would otherwise reply to an alert of the
        // next test, and old records would spoil the count of alerts.
        AlertPresenter::clearAnswers();
        AlertPresenter::clearRecords();
        HomeShell::beGuest();
    }
    void cleanup() { m_shell.reset(); }

    void headerAndOptionsFollowTheLoginState_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("loginTitle");
        QTest::addColumn<QString>("loginImage");
        // The last name isn't used in this row, since nobody is signed in; the header shows
        // "Guest" instead.
        QTest::newRow("guest") << false << "Patil"
                               << "Guest"
                               << "Login"
                               << "ic_login";
        QTest::newRow("logged in") << true << "Patil"
                                   << "Asha Patil"
                                   << "Logout"
                                   << "ic_logout";
        // The first name is followed by a blank even when the last name is empty, so the expected
        // text ends in one.
        QTest::newRow("no last name") << true << ""
                                      << "Asha "
                                      << "Logout"
                                      << "ic_logout";
    }
    void headerAndOptionsFollowTheLoginState()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QString, lastName);
        QFETCH(QString, name);
        QFETCH(QString, loginTitle);
        QFETCH(QString, loginImage);
        if (loggedIn) {
            QVariantMap user = HomeShell::defaultUser();
            user.insert("last_name", lastName);
            HomeShell::signIn(*m_service, user);
        }
        openMenu();
        SideMenuViewController* menu = HomeShell::menu();
        QCOMPARE(child<QLabel>(menu, "lblName")->text(), name);
        QCOMPARE(child<QLabel>(menu, "lblEmail")->isVisible(), loggedIn);
        if (loggedIn)
            QCOMPARE(child<QLabel>(menu, "lblEmail")->text(), QString("asha.patil@example.in"));

        QStringList titles;
        // Reads the titles from the cells and not from the data source, so order, number and text
        // are checked as the user sees them.
        for (int section = 0; section < child<TableView>(menu, "sideMenuTblView")->numberOfSections(); ++section)
            titles << child<QLabel>(optionCell(section), "lblMenuTitle")->text();
        QCOMPARE(titles,
                 QStringList({"Home", "Register Grievance", "Track Grievance", "About Us", "Contact Us", loginTitle}));
        SideMenuOptionsCell* login = optionCell(sectionOf("loginLogout"));
        QCOMPARE(child<ImageView>(login, "menuImgView")->imageName(), loginImage);
        // The arrow belongs to options with sub-options, and the login option has none.
        QVERIFY(!child<ImageView>(login, "arrowImgView")->isVisible());
        // The row without a last name is logged in too and would write its picture under the same
        // file name as the "logged in" row.
        if (QTest::currentDataTag() != QLatin1String("no last name"))
            Screenshot::save(m_shell->window(),
                             QStringLiteral("side-menu-%1-phone").arg(loggedIn ? "logged-in" : "guest"));
    }

    void menuOnTheTablet_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("guest") << false;
        QTest::newRow("logged in") << true;
    }
    void menuOnTheTablet()
    {
        QFETCH(bool, loggedIn);
        if (loggedIn)
            HomeShell::signIn(*m_service);
        openMenu(DeviceProfile::tablet);
        // The menu takes 60 percent of the tablet's width: 768 * 0.6 = 460.8, rounded to 461.
        QCOMPARE(HomeShell::menu()->width(), qRound(768 * 0.6));
        Screenshot::save(m_shell->window(),
                         QStringLiteral("side-menu-%1-tablet").arg(loggedIn ? "logged-in" : "guest"));
    }

    // The top column is the class name of the screen on top or, for the web pages, their page
    // type. The test starts on tab 1, so a 0 shows that Home switched back, and a 1 shows that the
    // option left the tab alone or, with an incomplete profile, led to the profile.
    void optionsActOnTheDashboard_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("profileComplete");
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("tab");
        QTest::newRow("home") << "home" << true << "DashboardTabViewController" << 0;
        QTest::newRow("register") << "registerGrievance" << true << "RegisterGrievanceContainerViewController" << 1;
        QTest::newRow("register, incomplete") << "registerGrievance" << false << "DashboardTabViewController" << 1;
        QTest::newRow("track") << "trackGrievance" << true << "TrackGrievanceListViewController" << 1;
        QTest::newRow("about") << "aboutUs" << true << "About Us" << 1;
        QTest::newRow("contact") << "contactUs" << true << "Contact Us" << 1;
    }
    void optionsActOnTheDashboard()
    {
        QFETCH(QString, id);
        QFETCH(bool, profileComplete);
        QFETCH(QString, top);
        QFETCH(int, tab);
        QVariantMap user = HomeShell::defaultUser();
        // An empty first name makes the profile incomplete, just as an empty mobile number does in
        // the dashboard tests.
        if (!profileComplete)
            user.insert("first_name", "");
        HomeShell::signIn(*m_service, user);
        openMenu();
        // Start from the Profile tab, so that Home shows a switch.
        m_shell->container()->switchToTab(1);
        // The last check is about messages caused by the tap, so those from the start have to go
        // first.
        BannerPresenter::clearHistory();
        tap(id);
        // The menu closes for each of these options, also for the one that ends in a message
        // instead of a new screen.
        QVERIFY(!SideMenuManager::defaultManager().isLeftMenuShown());
        ViewController* shown = m_shell->top();
        if (auto* web = qobject_cast<WebViewViewController*>(shown))
            QCOMPARE(rawValue(web->typeOfWebView), top);
        else
            QCOMPARE(shown->metaObject()->className(), top.toLatin1());
        QCOMPARE(m_shell->container()->tabVC->customParam.selectedControllerIndex, tab);
        // The two sides have to agree: a complete profile brings no message, an incomplete one
        // brings at least one.
        QCOMPARE(BannerPresenter::history().isEmpty(), profileComplete);
    }

    void optionsDoNothingOffTheDashboard()
    {
        HomeShell::signIn(*m_service);
        openMenu();
        // openMenu() has shown the menu over the dashboard. It is closed here so that it can be
        // shown again over the tracking screen.
        SideMenuManager::defaultManager().leftMenuNavigationController()->dismiss(false);
        m_shell->navigation->push(
            instantiateFromStoryboard<TrackGrievanceListViewController>(AppStoryboard::trackGrievanceList), false);
        ViewController* track = m_shell->top();
        Global::presentSideMenu(track);
        // Over the dashboard this option opens a page. Here it may only close the menu, because
        // the screen beneath isn't the tab container.
        tap("aboutUs");
        QVERIFY(!SideMenuManager::defaultManager().isLeftMenuShown());
        QCOMPARE(m_shell->top(), track);
        // Login screen, tab container and tracking screen; a page pushed by the option would make
        // it four.
        QCOMPARE(m_shell->navigation->viewControllers().size(), 3);
    }

    void guestLoginGoesBackWithoutAsking()
    {
        openMenu();
        tap("loginLogout");
        QVERIFY(AlertPresenter::presentedAlerts().isEmpty());
        // A guest has nothing to lose by leaving, so the tap goes straight back and the login
        // screen remains as the one controller on the stack.
        QCOMPARE(m_shell->navigation->viewControllers().size(), 1);
        QVERIFY(qobject_cast<LoginViewController*>(m_shell->top()));
    }

    void logoutAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("no") << "No";
        QTest::newRow("yes") << "Yes";
    }
    // Runs the same checks for both answers: "No" has to leave the login untouched, and "Yes" has
    // to clear it completely.
    void logoutAsksFirst()
    {
        QFETCH(QString, answer);
        HomeShell::signIn(*m_service);
        // Set so that the check further down can show that a logout leaves this preference alone.
        UserPreferences::setBool(QStringLiteral("skippedLogin"), true);
        openMenu();
        int notified = 0;
        QObject observer;
        notificationCenter().addObserver(&observer, QStringLiteral("loginLogoutDone"),
                                         [&notified](const QVariantMap&) { ++notified; });
        // The answer has to be waiting before the tap, since the alert is answered while the tap
        // is being handled and the results are read right after it.
        AlertPresenter::setNextAnswer(answer);
        tap("loginLogout");

        QCOMPARE(AlertPresenter::presentedAlerts().size(), 1);
        const AlertPresenter::Record alert = AlertPresenter::presentedAlerts().first();
        QCOMPARE(alert.title, QString("Alert"));
        QCOMPARE(alert.message, QString("Are you sure you want to logout?"));
        QCOMPARE(alert.actionTitles, QStringList({"No", "Yes"}));
        // Same order as the titles: "No" carries the destructive style and "Yes" the default one.
        QCOMPARE(alert.actionStyles,
                 QList<AlertActionStyle>({AlertActionStyle::destructive, AlertActionStyle::defaultStyle}));
        // One flag turns the expectations round. After "Yes" the login flag, the stored user and
        // the token are gone, one notification was sent and the stack is down to 1. After "No"
        // everything is kept, nothing was sent and the stack still holds 2.
        const bool out = answer == QLatin1String("Yes");
        QCOMPARE(UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")), !out);
        QCOMPARE(UserModel::loadUserDetail().id.isEmpty(), out);
        QCOMPARE(CredentialStore::shared().token().isEmpty(), out);
        QCOMPARE(notified, out ? 1 : 0);
        QCOMPARE(m_shell->navigation->viewControllers().size(), out ? 1 : 2);
        QVERIFY(UserPreferences::boolForKey(QStringLiteral("skippedLogin")));
        if (out) {
            QVERIFY(qobject_cast<LoginViewController*>(m_shell->top()));
            // The menu now greets a guest.
            QCOMPARE(child<QLabel>(HomeShell::menu(), "lblName")->text(), QString("Guest"));
            QCOMPARE(child<QLabel>(optionCell(sectionOf("loginLogout")), "lblMenuTitle")->text(), QString("Login"));
        }
    }

    void profileButtonShowsTheProfileTab()
    {
        HomeShell::signIn(*m_service);
        openMenu();
        QTest::mouseClick(child<QPushButton>(HomeShell::menu(), "btnProfile"), Qt::LeftButton);
        QVERIFY(!SideMenuManager::defaultManager().isLeftMenuShown());
        QCOMPARE(m_shell->container()->tabVC->customParam.selectedControllerIndex, 1);
        // Builds a fresh shell and menu, so the close button is tried independently of the profile
        // button.
        openMenu();
        QTest::mouseClick(child<QPushButton>(HomeShell::menu(), "btnClose"), Qt::LeftButton);
        QVERIFY(!SideMenuManager::defaultManager().isLeftMenuShown());
    }

    void subOptionsExpandOneAtATime()
    {
        // Declared before openMenu() so that the menu is built from the changed bundle; the real
        // one is restored when the test returns.
        BundleWithSubOptions bundle;
        openMenu();
        SideMenuViewController* menu = HomeShell::menu();
        TableView* table = child<TableView>(menu, "sideMenuTblView");
        // The section numbers can be kept for the whole test, because unfolding adds rows within a
        // section and no sections.
        const int about = sectionOf("aboutUs");
        const int track = sectionOf("trackGrievance");
        QCOMPARE(table->numberOfRows(about), 1);
        // The arrow stands at -90 degrees while the option is folded and at 0 when it is unfolded.
        QCOMPARE(optionCell(about)->arrowRotation(), -90.0);

        tap("aboutUs");
        QVERIFY(SideMenuManager::defaultManager().isLeftMenuShown());
        QCOMPARE(table->numberOfRows(about), 3);
        QCOMPARE(optionCell(about)->arrowRotation(), 0.0);
        // Row 0 is the option itself, so row 2 is its second sub-option.
        auto* sub = qobject_cast<SideMenuSubOptionsCell*>(table->cellForRow({about, 2}));
        QCOMPARE(sub->lblTitle->text(), QString("Contact Us"));
        // An expandable option never acts by its id.
        QCOMPARE(m_shell->top(), m_shell->container());

        // Unfolding one option folds the other: the first goes back from 3 rows to 1 while this
        // one grows to 2. A second tap on the same option folds it again.
        tap("trackGrievance");
        QCOMPARE(table->numberOfRows(about), 1);
        QCOMPARE(table->numberOfRows(track), 2);
        tap("trackGrievance");
        QCOMPARE(table->numberOfRows(track), 1);

        // Unfolded once more, so that there is something for the notification to fold. A refresh
        // of the menu clears the selected section along with the extra rows.
        tap("aboutUs");
        notificationCenter().post(QStringLiteral("profileUpdated"));
        QCOMPARE(table->numberOfRows(about), 1);
        QVERIFY(!menu->selectedSection);

        tap("aboutUs");
        // Row 1 is the first sub-option. Choosing it closes the menu but opens no screen, although
        // the plain option of the same title does in optionsActOnTheDashboard.
        table->selectRow({about, 1});
        QVERIFY(!SideMenuManager::defaultManager().isLeftMenuShown());
        QCOMPARE(m_shell->top(), m_shell->container());
    }

    // Three different events, namely a login change, a skipped login and an edited profile, have
    // to refresh the header in the same way.
    void notificationsRefreshTheHeader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("loginLogoutDone") << "loginLogoutDone";
        QTest::newRow("skipDone") << "skipDone";
        QTest::newRow("profileUpdated") << "profileUpdated";
    }
    void notificationsRefreshTheHeader()
    {
        QFETCH(QString, name);
        openMenu();
        QCOMPARE(child<QLabel>(HomeShell::menu(), "lblName")->text(), QString("Guest"));
        // The user changes while the menu is already open, so the new name can't come from
        // building the menu.
        HomeShell::signIn(*m_service, QVariantMap{{"first_name", "Ravi"},
                                                  {"last_name", "Kumar"},
                                                  {"email", "ravi@example.in"},
                                                  {"mobile", "9123456780"}});
        notificationCenter().post(name);
        // Read without waiting, so the menu has to take in the stored user while the notification
        // is being posted.
        QCOMPARE(child<QLabel>(HomeShell::menu(), "lblName")->text(), QString("Ravi Kumar"));
        QCOMPARE(child<QLabel>(HomeShell::menu(), "lblEmail")->text(), QString("ravi@example.in"));
    }

private:
    // Login and bundle have to be prepared before the call. It can be called again within a test
    // and then starts over with a new shell.
    void openMenu(DeviceProfile profile = DeviceProfile::phone)
    {
        m_shell.reset(); // its environment is put back before the next one is set
        m_shell = std::make_unique<HomeShell>(profile);
        QVERIFY(m_shell->container());
        // The dashboard behind the menu has its banners.
        QTRY_VERIFY(child<QWidget>(m_shell->dashboard(), "viewScrlMain")->isVisible());
        m_shell->openMenu();
        QVERIFY(SideMenuManager::defaultManager().isLeftMenuShown());
        QVERIFY(HomeShell::menu());
        // Lets pending layout and paint events run, so that sizes and visibility are settled when
        // the test reads them.
        QCoreApplication::processEvents();
    }

    // Declared before the shell and so destroyed after it, which keeps the service alive as long
    // as a screen may still use it.
    std::unique_ptr<DevServiceFixture> m_service;
    std::unique_ptr<HomeShell> m_shell;
};

// Supplies the program's entry point for this class; the moc output is included after it because
// the class is defined in this .cpp file.
GRIEVANCE_SCREEN_TEST_MAIN(TestSideMenu)
#include "tst_sidemenu.moc"
