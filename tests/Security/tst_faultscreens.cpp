/*
 * Drives the login, profile, dashboard, list and detail screens with simulated input while the
 * service fixture fails one endpoint, then repeats the action with the fault cleared. A test sets
 * the fault, triggers the request, waits for the fault's banner and checks what the user still
 * sees before it tries again. The login tests start from the login screen; the others store a
 * signed-in user first and then launch the app. init() gives each data row a cleared state and a
 * new address, and cleanup() removes the fault and drops the app.
 */
#include "support/TestEnvironment.h"

#include "Base/Localization.h"
#include "Home/DashboardTabViewController.h"
#include "Home/DashboardViewController.h"
#include "Login/LoginViewController.h"
#include "Login/ProfileViewController.h"
#include "Network/WShandler.h"
#include "Platform/CollectionView.h"
#include "RegisterGrievance/Steps/GrievancePreviewViewController.h"
#include "RegisterGrievanceScreens/DetailTestData.h"
#include "Track/TrackGrievanceListDelegateDataSource.h"
#include "Track/TrackGrievanceListViewController.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/LocalizedButton.h"
#include "UI/RaisePlaceholder.h"
#include "UI/RefreshControl.h"
#include "support/DevServiceFixture.h"

#include "FaultTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace ScreenTest;
using namespace FaultTable;

// The screens that own the login, profile, dashboard and grievance exchanges, under every way the service can fail:
// the banner says what happened, what was typed stays, and the same button works again at once.
class TestFaultScreens : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<AppDelegate> app;
    // Each case has an address of its own: a delayed request of an earlier case may still
    // give its address a new OTP.
    QString address;
    int cases = 0;

    // Null unless the dashboard is the top screen, so it doubles as the check that a login has or
    // has not gone through.
    static DashboardTabViewController* dashboard()
    {
        return dynamic_cast<DashboardTabViewController*>(navigation()->topViewController());
    }
    // Launches the app with no stored user, so the first controller of the stack is expected to be
    // the login screen; value(0) gives null for an empty stack. The wait sits in a lambda because
    // QTRY_VERIFY returns without a value on failure.
    LoginViewController* openLogin()
    {
        app = launch();
        auto* login = qobject_cast<LoginViewController*>(navigation()->viewControllers().value(0));
        [&] { QTRY_VERIFY(login && login->isVisible()); }();
        return login;
    }
    // A button can be out of action in two ways: disabled itself, or held by the activity
    // indicator's block. Both must be gone before the next tap can count.
    static bool usable(QPushButton* button)
    {
        return button->isEnabled() && !CustomActivityIndicator::shared().isUserInteractionBlocked(button);
    }
    // Shared by the _data functions, which Qt Test runs before the test of the same name. A row
    // holds an index into faults(), so that list must come out in the same order on every call.
    static void addFaultColumns()
    {
        QTest::addColumn<int>("fault");
        const QList<Fault> all = faults();
        for (int f = 0; f < all.size(); ++f)
            QTest::addRow("%s", all.at(f).name) << f;
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_faultscreens"));
        QVERIFY(LocalizationParam::shared().loadLocalization());
        service = std::make_unique<DevServiceFixture>();
        WShandler::shared().setTimeoutsForTesting(kTimeoutMs, kTimeoutMs);
    }
    void init()
    {
        service->reset();
        clearState();
        address = QStringLiteral("fault.screens%1@example.org").arg(++cases);
    }
    // Qt Test calls this after a row that stopped at a failed check too, so neither a fault nor a
    // launched app reaches the next row.
    void cleanup()
    {
        service->clearFailures();
        dismissBanner();
        app.reset();
    }
    void cleanupTestCase()
    {
        WShandler::shared().setTimeoutsForTesting(0, 0);
        service.reset();
        env.reset();
    }

    void sendOtp_data() { addFaultColumns(); }
    void sendOtp()
    {
        QFETCH(int, fault);
        const Fault how = faults().at(fault);
        LoginViewController* login = openLogin();
        child<RaisePlaceholder>(login, "tfMobileNo")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(login, "tfMobileNo"), address);
        service->setFailure(QStringLiteral("send-otp"), how.failure);
        QTest::mouseClick(child<QPushButton>(login, "btnSendOTP"), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(lastBanner(), how.banner, 10000);
        QTRY_VERIFY(usable(child<QPushButton>(login, "btnSendOTP")));
        QCOMPARE(child<RaisePlaceholder>(login, "tfMobileNo")->text(), address);
        QVERIFY(!child<QWidget>(login, "viewOTP")->isVisible());

        service->clearFailures();
        // Nothing is typed again: the second tap works only with the address that stayed in the
        // field.
        QTest::mouseClick(child<QPushButton>(login, "btnSendOTP"), Qt::LeftButton);
        QTRY_VERIFY(child<QWidget>(login, "viewOTP")->isVisible());
        QCOMPARE(child<RaisePlaceholder>(login, "tfMobileNo")->text(), address);
    }

    void verifyOtp_data() { addFaultColumns(); }
    void verifyOtp()
    {
        QFETCH(int, fault);
        const Fault how = faults().at(fault);
        LoginViewController* login = openLogin();
        child<RaisePlaceholder>(login, "tfMobileNo")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(login, "tfMobileNo"), address);
        QTest::mouseClick(child<QPushButton>(login, "btnSendOTP"), Qt::LeftButton);
        QTRY_VERIFY(child<QWidget>(login, "viewOTP")->isVisible());
        const QString otp = service->lastOtp(address);
        QTest::keyClicks(child<RaisePlaceholder>(login, "tfOTP"), otp);
        service->setFailure(QStringLiteral("verify-otp"), how.failure);
        QTest::mouseClick(child<LocalizedButton>(login, "btnLogin"), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(lastBanner(), how.banner, 10000);
        QTRY_VERIFY(usable(child<LocalizedButton>(login, "btnLogin")));
        QCOMPARE(child<RaisePlaceholder>(login, "tfMobileNo")->text(), address);
        QCOMPARE(child<RaisePlaceholder>(login, "tfOTP")->text(), otp);
        // Login state shows in two places, the top screen and the stored flag, and a failed
        // attempt must change neither.
        QVERIFY(!dashboard());
        QVERIFY(!UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")));

        // At once: a delayed attempt is still held by the service meanwhile.
        service->clearFailures();
        // Sends the same code again, so the row passes only if the failed attempt left it valid.
        QTest::mouseClick(child<LocalizedButton>(login, "btnLogin"), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(dashboard(), qPrintable(lastBanner()), 15000);
        QVERIFY(UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")));
    }

    // Signs a new user of the service in, as a login leaves it; returns the id.
    QString signInNewUser()
    {
        static int users = 0;
        const QString mail = QStringLiteral("fault.user%1@example.org").arg(++users);
        const QString id = service->createUser(mail, {{"first_name", "Asha"},
                                                      {"last_name", "Rao"},
                                                      {"mobile", QStringLiteral("98123%1").arg(40000 + users)},
                                                      {"gender", "female"}});
        // Has to happen before launch(): the tests then expect the dashboard to open from the
        // stored user and flag, with no login step.
        QVariantMap stored = service->userRecord(id);
        stored.insert("token", service->tokenForUser(id));
        UserModel(stored).saveUserDetail();
        UserPreferences::setBool(QStringLiteral("isUserLoggedIn"), true);
        return id;
    }

    void searchGrievances_data() { addFaultColumns(); }
    void searchGrievances()
    {
        QFETCH(int, fault);
        const Fault how = faults().at(fault);
        const QString id = signInNewUser();
        // The number of this grievance is typed as the search text and later compared with the row
        // found, so it must not be empty.
        const DetailTestData::Stored stored = DetailTestData::store(*service, id, true, DetailTestData::fullRecord());
        QVERIFY(!stored.number.isEmpty());
        app = launch();
        QTRY_VERIFY(dashboard());
        auto* list = instantiateFromStoryboard<TrackGrievanceListViewController>(AppStoryboard::trackGrievanceList);
        navigation()->push(list, false);
        // -1 stands for no data source yet, so waiting for one row also waits for the source to
        // exist.
        const auto rows = [list] {
            return list->trackGrievanceListDelegateDataSource
                       ? list->trackGrievanceListDelegateDataSource->numberOfRows()
                       : -1;
        };
        const auto idle = [list] {
            return !CustomActivityIndicator::shared().isUserInteractionBlocked(
                child<QListView>(list, "tblViewGrievance"));
        };
        // The list's own first load has to end here. Otherwise the fault set below could hit that
        // load instead of the search, and the request count taken as before would still be moving.
        QTRY_VERIFY(list->isVisible() && rows() == 1 && idle());

        child<QLineEdit>(list, "tfSearch")->setFocus();
        QTest::keyClicks(child<QLineEdit>(list, "tfSearch"), stored.number);
        service->setFailure(QStringLiteral("get-complaint-list"), how.failure);
        const int before = service->requestCount("get-complaint-list");
        QTest::mouseClick(child<QToolButton>(list, "btnSearch"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(lastBanner(), how.banner, 10000);
        QTRY_VERIFY(idle());
        QCOMPARE(child<QLineEdit>(list, "tfSearch")->text(), stored.number);
        // A cut connection is tried once more by the network layer.
        const int failed = service->requestCount("get-complaint-list");
        // Only a lower bound, since the number of attempts depends on the fault: with before at 1,
        // failed may be 2 or 3. The repeat is then measured from failed and must add exactly one.
        QVERIFY(failed > before);

        service->clearFailures();
        QTest::mouseClick(child<QToolButton>(list, "btnSearch"), Qt::LeftButton);
        QTRY_COMPARE(service->requestCount("get-complaint-list"), failed + 1);
        QTRY_VERIFY(rows() == 1 && idle());
        // In the list's rows grievanceId carries the grievance number, so it is compared with
        // stored.number and not with the stored id.
        QCOMPARE(list->listData.value(0).grievanceId, stored.number);
    }

    void saveProfile_data() { addFaultColumns(); }
    void saveProfile()
    {
        QFETCH(int, fault);
        const Fault how = faults().at(fault);
        signInNewUser();
        app = launch();
        QTRY_VERIFY(dashboard() && dashboard()->tabVC);
        auto* profile = dynamic_cast<ProfileViewController*>(dashboard()->tabVC->customParam.viewControllers.value(1));
        QVERIFY(profile);
        dashboard()->switchToTab(DashboardTabViewController::profileTab);
        QTRY_VERIFY(profile->isVisible());
        child<RaisePlaceholder>(profile, "tfFirstName")->setFocus();
        child<RaisePlaceholder>(profile, "tfFirstName")->selectAll();
        QTest::keyClick(child<RaisePlaceholder>(profile, "tfFirstName"), Qt::Key_Delete);
        QTest::keyClicks(child<RaisePlaceholder>(profile, "tfFirstName"), QStringLiteral("Meenakshi"));
        service->setFailure(QStringLiteral("edit-profile"), how.failure);
        QTest::mouseClick(child<LocalizedButton>(profile, "btnSave"), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(lastBanner(), how.banner, 10000);
        QTRY_VERIFY(usable(child<LocalizedButton>(profile, "btnSave")));
        QVERIFY(profile->isVisible());
        QCOMPARE(child<RaisePlaceholder>(profile, "tfFirstName")->text(), QString("Meenakshi"));
        // The locally stored user must follow the service: it keeps Asha while the save has
        // failed, and only the second tap turns it into Meenakshi.
        QCOMPARE(UserModel::loadUserDetail().firstname, QString("Asha"));

        service->clearFailures();
        QTest::mouseClick(child<LocalizedButton>(profile, "btnSave"), Qt::LeftButton);
        QTRY_COMPARE(lastBanner(), QString("Profile updated successfully"));
        QTRY_COMPARE(UserModel::loadUserDetail().firstname, QString("Meenakshi"));
    }

    // The dashboard's banners fail as it opens: the page stays usable and a pull brings them.
    void dashboardBanners_data() { addFaultColumns(); }
    void dashboardBanners()
    {
        QFETCH(int, fault);
        const Fault how = faults().at(fault);
        signInNewUser();
        // Set before launch(), because the dashboard asks for its banners while opening and no tap
        // starts the request.
        service->setFailure(QStringLiteral("get-home-banner-list"), how.failure);
        app = launch();
        QTRY_VERIFY(dashboard());
        auto* home = app->window()->findChild<DashboardViewController*>(QStringLiteral("DashboardViewController"));
        QVERIFY(home);
        auto* banners = home->findChild<CollectionView*>(QStringLiteral("colViewBanner"));
        auto* options = home->findChild<CollectionView*>(QStringLiteral("colViewOptions"));
        auto* scroll = home->findChild<QAbstractScrollArea*>(QStringLiteral("scrlViewMain"));
        QVERIFY(banners && options && scroll && RefreshControl::of(scroll));
        const auto idle = [home] { return !CustomActivityIndicator::shared().isUserInteractionBlocked(home); };

        QTRY_COMPARE_WITH_TIMEOUT(lastBanner(), how.banner, 10000);
        QTRY_VERIFY(idle() && home->findChild<QWidget*>(QStringLiteral("viewScrlMain"))->isVisible());
        // Only the banner strip may suffer from the failed call. The options must be filled and
        // visible all the same, or one failed request would take the whole page with it.
        QCOMPARE(banners->numberOfItems(), 0);
        QVERIFY(options->numberOfItems() > 0 && options->isVisible());
        const int failed = service->requestCount("get-home-banner-list");
        QVERIFY(failed > 0);

        service->clearFailures();
        RefreshControl* pull = RefreshControl::of(scroll);
        // Ten past the threshold makes release() start a refresh; the request count below shows
        // that it did so once.
        pull->pull(pull->pullThreshold() + 10);
        pull->release();
        QTRY_COMPARE(service->requestCount("get-home-banner-list"), failed + 1);
        QTRY_VERIFY(idle() && banners->numberOfItems() > 0);
        QVERIFY(!pull->isRefreshing());
    }

    // A grievance opened from the list whose details fail: the list gives it again at once.
    void grievanceDetails_data() { addFaultColumns(); }
    void grievanceDetails()
    {
        QFETCH(int, fault);
        const Fault how = faults().at(fault);
        const QString id = signInNewUser();
        QVERIFY(!DetailTestData::store(*service, id, true, DetailTestData::fullRecord()).number.isEmpty());
        app = launch();
        QTRY_VERIFY(dashboard());
        auto* list = instantiateFromStoryboard<TrackGrievanceListViewController>(AppStoryboard::trackGrievanceList);
        navigation()->push(list, false);
        auto* table = list->findChild<QListView*>(QStringLiteral("tblViewGrievance"));
        QVERIFY(table);
        const auto idle = [](QWidget* screen) {
            return !CustomActivityIndicator::shared().isUserInteractionBlocked(screen);
        };
        // model() is tested before rowCount() because it is a pointer that may be null. Exactly
        // one row must be there, since openRow() clicks row 0 and expects the grievance stored
        // above.
        QTRY_VERIFY(list->isVisible() && table->model() && table->model()->rowCount() == 1 && idle(list));
        // Opens the first row as a user would. The click goes to the viewport, where an item view
        // takes its mouse events, and a running transition is finished so that the top controller
        // is the final one. Returns null if no detail screen came up.
        const auto openRow = [&]() -> GrievancePreviewViewController* {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(table->model()->index(0, 0)).center());
            if (navigation()->isInTransition())
                navigation()->finishTransition();
            return qobject_cast<GrievancePreviewViewController*>(navigation()->topViewController());
        };
        const auto mainView = [](GrievancePreviewViewController* detail) {
            return detail->findChild<QWidget*>(QStringLiteral("viewMain"), Qt::FindDirectChildrenOnly);
        };
        const auto victimName = [](GrievancePreviewViewController* detail) {
            auto* label = detail->findChild<QLabel*>(QStringLiteral("lblVictimDetailsFirstName"));
            return label ? label->text() : QStringLiteral("<no label>");
        };

        service->setFailure(QStringLiteral("get-complaint-details"), how.failure);
        GrievancePreviewViewController* detail = openRow();
        QVERIFY(detail);
        QTRY_COMPARE_WITH_TIMEOUT(lastBanner(), how.banner, 10000);
        QTRY_VERIFY(idle(detail));
        QWidget* noData = detail->findChild<QWidget*>(QStringLiteral("viewNoData"));
        QVERIFY(noData && noData->isVisible());
        QVERIFY(!mainView(detail)->isVisible());

        service->clearFailures();
        // The header sits in the navigation bar: the back button is the one shown.
        QToolButton* back = nullptr;
        // More than one btnBack can exist in the window; the loop keeps the last visible one, and
        // back stays null if none is shown.
        for (QToolButton* button : app->window()->findChildren<QToolButton*>(QStringLiteral("btnBack")))
            back = button->isVisible() ? button : back;
        QVERIFY(back);
        back->click();
        if (navigation()->isInTransition())
            navigation()->finishTransition();
        QTRY_COMPARE(navigation()->topViewController(), list);
        QTRY_VERIFY(idle(list) && table->model()->rowCount() == 1);
        const int failed = service->requestCount("get-complaint-details");
        detail = openRow();
        QVERIFY(detail);
        QTRY_COMPARE(service->requestCount("get-complaint-details"), failed + 1);
        QTRY_VERIFY(idle(detail) && mainView(detail)->isVisible());
        // The name proves that the stored record was drawn, not merely that the main view became
        // visible.
        QCOMPARE(victimName(detail), QString("Sunita Devi"));
    }
};

QTEST_MAIN(TestFaultScreens)
#include "tst_faultscreens.moc"
