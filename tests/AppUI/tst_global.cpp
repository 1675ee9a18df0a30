/*
 * Tests the app-wide helpers for property lists, banners, alerts and the side menu. The presenters
 * keep records of what they were asked to show, and the tests read those records instead of the
 * screen. Records and log sink are shared by the process, so init empties the records and routes
 * log lines into m_log, and cleanup releases the sink. Qt Test runs the slots in declared order,
 * and only the last one builds an AppDelegate, which the tests for a missing screen depend on.
 */
#include "App/AppDelegate.h"
#include "App/LaunchSequence.h"
#include "App/Window.h"
#include "Base/BannerPresenter.h"
#include "Base/Bundle.h"
#include "Base/ColorPalette.h"
#include "Base/Localization.h"
#include "Base/Log.h"
#include "Platform/AlertPresenter.h"
#include "Platform/ImageAssets.h"
#include "Platform/SideMenuManager.h"
#include "Platform/SideMenuNavigationController.h"
#include "UI/AppStoryboard.h"
#include "UI/Global.h"
#include "UI/ShowAlert.h"
#include "UI/UICustomNavigationController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestGlobal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sideMenuList();
    void dashboardList();
    void missingListIsAbsentSilently();
    void unreadableListIsAbsentWithALogLine_data();
    void unreadableListIsAbsentWithALogLine();
    void bannerGoesToThePresenter();
    void alertsWithoutAnyScreenShowNothing();
    void alertActionsTakeStylesAndHandlersByPosition();
    void rootNavigationControllerAndSideMenu();

private:
    // The lines logged since init; several tests demand that it stays empty.
    QStringList m_log;
};

namespace standin {
// The namespace keeps this class apart from a real LoginViewController; the catalogue is given the
// name as a string.
class LoginViewController : public ViewController {};
} // namespace standin

void TestGlobal::initTestCase()
{
    // Loaded first because the list tests look up the localized titles.
    QVERIFY(LocalizationParam::shared().loadLocalization());
    // The start-up opens the login screen; a stand-in serves while the build has none.
    if (!AppStoryboardCatalogue::contains(AppStoryboard::login, "LoginViewController"))
        AppStoryboardCatalogue::registerScreen(AppStoryboard::login, "LoginViewController",
                                               []() -> QWidget* { return new standin::LoginViewController; });
}

void TestGlobal::init()
{
    m_log.clear();
    // The sink holds a pointer to this object, so it must not outlast the test.
    Log::setSink([this](const QString& line) { m_log << line; });
    AlertPresenter::clearAnswers();
    AlertPresenter::clearRecords();
    BannerPresenter::clearHistory();
}

void TestGlobal::cleanup()
{
    Log::setSink({});
}

// Gives an empty list when the root is absent or is no list. The callers' loops then check
// nothing, and it is their final comparison of ids or titles that fails.
static QList<QVariantMap> listOfMaps(const std::optional<QVariant>& root)
{
    QList<QVariantMap> maps;
    if (!root || root->typeId() != QMetaType::QVariantList)
        return maps;
    for (const QVariant& entry : root->toList()) {
        // One entry of another type empties the whole result, so a damaged list cannot pass as a
        // shorter one.
        if (entry.typeId() != QMetaType::QVariantMap)
            return {};
        maps << entry.toMap();
    }
    return maps;
}

void TestGlobal::sideMenuList()
{
    const QList<QVariantMap> options = listOfMaps(Global::readPlist("SideMenuData"));
    QStringList ids;
    for (const QVariantMap& option : options) {
        // A QVariantMap returns its keys sorted, hence the alphabetical order here. The comparison
        // is exact, so an extra key fails as much as a lacking one.
        QCOMPARE(QStringList(option.keys()), (QStringList{"id", "image", "title"}));
        QVERIFY2(!localizedString(option.value("title").toString()).isEmpty(),
                 qPrintable(option.value("title").toString()));
        QVERIFY2(ImageAssets::exists(option.value("image").toString()), qPrintable(option.value("image").toString()));
        ids << option.value("id").toString();
    }
    // The order counts as well as the content.
    QCOMPARE(ids, (QStringList{"home", "registerGrievance", "trackGrievance", "aboutUs", "contactUs", "loginLogout"}));
    QVERIFY(m_log.isEmpty());
}

void TestGlobal::dashboardList()
{
    const QList<QVariantMap> tiles = listOfMaps(Global::readPlist("DashboardOpitons"));
    QStringList titles;
    for (const QVariantMap& tile : tiles) {
        QCOMPARE(QStringList(tile.keys()), (QStringList{"darkgradient", "lightgradient", "thumbnail", "title"}));
        QVERIFY(ImageAssets::exists(tile.value("thumbnail").toString()));
        QVERIFY(!localizedString(tile.value("title").toString()).isEmpty());
        for (const char* key : {"lightgradient", "darkgradient"}) {
            const QString hex = tile.value(key).toString();
            // QColor also accepts names and other lengths: "#FFF" is valid but has 4 characters.
            // The size of 7 leaves only the form "#RRGGBB".
            QVERIFY2(QColor::fromString(hex).isValid() && hex.size() == 7, qPrintable(hex));
            QVERIFY(UIColor::fromHex(hex) != QColor(66, 66, 66));
        }
        titles << tile.value("title").toString();
    }
    // By position the tiles open these four.
    QCOMPARE(titles, (QStringList{"Register Grievance", "Track Grievance", "About Us", "Contact Us"}));
}

void TestGlobal::missingListIsAbsentSilently()
{
    QVERIFY(!Global::readPlist("NoSuchList"));
    // An empty name is treated like a list that does not exist, without a log line.
    QVERIFY(!Global::readPlist(""));
    QVERIFY(m_log.isEmpty());
}

void TestGlobal::unreadableListIsAbsentWithALogLine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("malformed file") << "malformed";
    QTest::newRow("not a property list") << "text";
    QTest::newRow("a folder in its place") << "folder";
}

// Each kind puts something under the expected name that cannot be read as a list. This is what
// sets it apart from a missing list, which is not logged.
void TestGlobal::unreadableListIsAbsentWithALogLine()
{
    QFETCH(QString, kind);
    QTemporaryDir bundle;
    QVERIFY(bundle.isValid());
    const QString target = bundle.filePath("Broken.plist");
    if (kind == "malformed")
        QVERIFY(QFile::copy(GRIEVANCE_TEST_DATA_DIR "/AppUI/Malformed.plist", target));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(target));
    else {
        // Plain text of the form "key = value", which is no property list.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("title = Home\n");
    }
    const QByteArray previous = qgetenv("GRIEVANCE_BUNDLE_DIR");
    qputenv("GRIEVANCE_BUNDLE_DIR", bundle.path().toLocal8Bit());
    const std::optional<QVariant> result = Global::readPlist("Broken");
    // Put back before the checks, since a failed one returns at once and would leave later tests
    // with the temporary folder.
    qputenv("GRIEVANCE_BUNDLE_DIR", previous);
    QVERIFY(!result);
    // Exactly one line: silence and repeated reports both fail.
    QCOMPARE(m_log.size(), 1);
    QVERIFY2(m_log.first().contains("Broken.plist"), qPrintable(m_log.first()));
}

void TestGlobal::bannerGoesToThePresenter()
{
    const QColor background = UIColor::customSignUpDarkPurpleGradient();
    Global::showBanner(QString(), "Internet Issue", QString(), background);
    QCOMPARE(BannerPresenter::history().size(), 1);
    const BannerMessage& shown = BannerPresenter::history().first();
    // isNull is stricter than isEmpty: an absent title has to arrive as a null string, and ""
    // would fail.
    QVERIFY(shown.title.isNull());
    QCOMPARE(shown.subtitle, QStringLiteral("Internet Issue"));
    QVERIFY(shown.imageName.isNull());
    QCOMPARE(shown.background, background);
}

void TestGlobal::alertsWithoutAnyScreenShowNothing()
{
    // No app delegate yet: no window, no root navigation controller.
    QVERIFY(!AppDelegate::current());
    QVERIFY(!Global::rootNavigationController());
    // With no presenter given, the alert would go to the root navigation controller. That is
    // absent too, so the alert is dropped without a record.
    showAlert("Alert", "Are you sure you want to logout?", AlertStyle::alert, nullptr, {"No", "Yes"});
    QVERIFY(AlertPresenter::presentedAlerts().isEmpty());
    // Without a menu, opening it does nothing.
    Global::presentSideMenu();
}

void TestGlobal::alertActionsTakeStylesAndHandlersByPosition()
{
    ViewController presenter;
    presenter.resize(375, 812);
    presenter.show();
    QStringList tapped;
    // The answer has to be waiting before the alert is shown, since it is given in place of a
    // user's tap.
    AlertPresenter::setNextAnswer("Go to settings");
    // Three titles meet one style and two handlers. "Cancel" is destructive with an empty handler,
    // "Go to settings" gets the default style and the recording handler, and "Later" gets the
    // default style and no handler.
    showAlert("Enable location services", "Message", AlertStyle::alert, &presenter,
              {"Cancel", "Go to settings", "Later"}, {AlertActionStyle::destructive},
              {AlertActionHandler(), [&tapped](const AlertAction& action) { tapped << action.title; }});
    QCOMPARE(AlertPresenter::presentedAlerts().size(), 1);
    const AlertPresenter::Record& record = AlertPresenter::presentedAlerts().first();
    QCOMPARE(record.title, QStringLiteral("Enable location services"));
    QCOMPARE(record.message, QStringLiteral("Message"));
    QCOMPARE(record.actionTitles, (QStringList{"Cancel", "Go to settings", "Later"}));
    QCOMPARE(record.actionStyles,
             (QList<AlertActionStyle>{AlertActionStyle::destructive, AlertActionStyle::defaultStyle,
                                      AlertActionStyle::defaultStyle}));
    // Waits with the event loop running, so the handler may be called after showAlert has
    // returned.
    QTRY_COMPARE(tapped, QStringList{"Go to settings"});

    // No titles: an alert without actions, shown on the presenter.
    showAlert(QString(), "Only a message", AlertStyle::actionSheet, &presenter);
    // Records add up within a test, so this is the second one.
    QCOMPARE(AlertPresenter::presentedAlerts().size(), 2);
    QVERIFY(AlertPresenter::presentedAlerts().last().actionTitles.isEmpty());
    QCOMPARE(AlertPresenter::presentedAlerts().last().style, AlertStyle::actionSheet);
    QVERIFY(AlertPresenter::presentedAlerts().last().shown);
}

void TestGlobal::rootNavigationControllerAndSideMenu()
{
    // Takes the pause out of the launch, so the test does not wait for it.
    LaunchSequence::setLaunchPauseForTesting(0);
    // A local object, so the delegate exists only for the length of this test.
    AppDelegate app;
    QVERIFY(app.didFinishLaunching());
    UICustomNavigationController* root = Global::rootNavigationController();
    QVERIFY(root);
    QCOMPARE(root, app.window()->rootViewController());

    // Alerts without a presenter go to the root navigation controller.
    AlertPresenter::setNextAnswer("Okay");
    bool okay = false;
    showAlert("Give permission", "Please allow location access.", AlertStyle::alert, nullptr, {"Cancel", "Okay"},
              {AlertActionStyle::destructive, AlertActionStyle::defaultStyle},
              {AlertActionHandler(), [&okay](const AlertAction&) { okay = true; }});
    // The count is 1 because init cleared the records and the launch itself presented no alert.
    QCOMPARE(AlertPresenter::presentedAlerts().size(), 1);
    QTRY_VERIFY(okay);

    // The menu opens over the presenter; asked again while shown, it closes and opens again.
    SideMenuNavigationController* menu = SideMenuManager::defaultManager().leftMenuNavigationController();
    QVERIFY(menu);
    Global::presentSideMenu();
    // Presenting may finish in a later turn of the event loop, so the state is polled.
    QTRY_COMPARE(menu->presentingViewController(), root);
    ViewController other;
    other.resize(375, 812);
    other.show();
    // The menu is still open over root, so this call has to move it to the other screen.
    Global::presentSideMenu(&other);
    QTRY_COMPARE(menu->presentingViewController(), &other);
    // Closed while both presenters still exist; other is declared after app and is destroyed
    // before it.
    menu->dismiss(false);
    QTRY_VERIFY(!menu->presentingViewController());

    // A root of another class is not the app's navigation controller.
    app.window()->setRootViewController(new ViewController);
    QVERIFY(!Global::rootNavigationController());
}

int main(int argc, char** argv)
{
    // The application object comes first because the tests create widgets.
    QApplication app(argc, argv);
    TestGlobal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_global.moc"
