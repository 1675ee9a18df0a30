/*
 * Walks once through login and profile for each device row and saves a picture at five points: the
 * empty login screen, its error banner, a half-typed OTP, the profile of a new user and the same
 * form filled in. The walk is one continuous session, so a step depends on those before it, and
 * the OTP has to be fetched from the service fixture to get past the login. The checks only make
 * sure that the expected screen is up before it is saved.
 */
#include "support/TestEnvironment.h"

#include "Base/DeviceGlobals.h"
#include "Home/DashboardTabViewController.h"
#include "Login/LoginViewController.h"
#include "Login/ProfileViewController.h"
#include "Screenshot.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/LocalizedButton.h"
#include "UI/RaisePlaceholder.h"
#include "support/DevServiceFixture.h"

#include <QPushButton>
#include <QtTest>

using namespace ScreenTest;

// Pictures of the login and profile screens on a phone and on a tablet, for review
// in <build>/screenshots. They are looked at, not compared.
class TestLoginScreenshots : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<AppDelegate> app;

    QWidget* window() const { return app->window(); }

    // Reads the device column of the current row, so it works only inside a data-driven test that
    // has one. For the phone row "login_banner" is saved as "phone_login_banner", which keeps the
    // rows from overwriting each other.
    void save(const QString& name)
    {
        QFETCH(QString, device);
        // Lets pending layout and paint events run first, so the picture shows the latest state.
        QCoreApplication::processEvents();
        QVERIFY(!Screenshot::save(window(), device + QStringLiteral("_") + name).isEmpty());
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_loginscreenshots"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        service->reset();
        clearState();
    }
    void cleanup()
    {
        dismissBanner();
        app.reset();
        // Cleared after the app is gone, so no live screen sees the device change under it.
        DeviceGlobals::setOverride(std::nullopt);
    }

    void screens_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("profile");
        QTest::newRow("phone") << "phone" << int(DeviceProfile::phone);
        QTest::newRow("tablet") << "tablet" << int(DeviceProfile::tablet);
    }
    void screens()
    {
        QFETCH(int, profile);
        // Has to come before the launch, so that the screens are built for this device from the
        // start.
        DeviceGlobals::setOverride(DeviceProfile(profile));
        app = launch();
        auto* login = qobject_cast<LoginViewController*>(navigation()->topViewController());
        QVERIFY(login);
        QTRY_VERIFY(login->isVisible());
        save(QStringLiteral("login"));

        // The address is still empty, which is the quickest way to raise an error banner.
        QTest::mouseClick(child<QPushButton>(login, "btnSendOTP"), Qt::LeftButton);
        QTRY_VERIFY(DropDownBanner::current());
        save(QStringLiteral("login_banner"));
        // The banner would otherwise still cover part of the following pictures.
        dismissBanner();

        child<RaisePlaceholder>(login, "tfMobileNo")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(login, "tfMobileNo"), QStringLiteral("asha.rao@example.org"));
        QTest::mouseClick(child<QPushButton>(login, "btnSendOTP"), Qt::LeftButton);
        QTRY_VERIFY(child<QWidget>(login, "viewOTP")->isVisible());
        QTRY_VERIFY(!CustomActivityIndicator::shared().isUserInteractionBlocked(login));
        child<RaisePlaceholder>(login, "tfOTP")->setFocus();
        // Four of the six digits, to show the field in the middle of typing; Login is not tapped
        // with them.
        QTest::keyClicks(child<RaisePlaceholder>(login, "tfOTP"), QStringLiteral("1234"));
        save(QStringLiteral("login_otp_sent"));

        const QString otp = service->lastOtp(QStringLiteral("asha.rao@example.org"));
        // Typing adds to the field, so the four digits must go before the real OTP is entered.
        child<RaisePlaceholder>(login, "tfOTP")->clear();
        QTest::keyClicks(child<RaisePlaceholder>(login, "tfOTP"), otp);
        QTest::mouseClick(child<LocalizedButton>(login, "btnLogin"), Qt::LeftButton);
        QTRY_VERIFY(dynamic_cast<DashboardTabViewController*>(navigation()->topViewController()));
        auto* dashboard = dynamic_cast<DashboardTabViewController*>(navigation()->topViewController());
        // The tab controller may appear later than the dashboard itself, and the next line needs
        // it.
        QTRY_VERIFY(dashboard->tabVC);
        dashboard->switchToTab(DashboardTabViewController::profileTab);
        auto* profileScreen =
            dynamic_cast<ProfileViewController*>(dashboard->tabVC->customParam.viewControllers.value(1));
        QVERIFY(profileScreen);
        QTRY_VERIFY(profileScreen->isVisible());
        save(QStringLiteral("profile_incomplete"));

        // The account was made from an e-mail address only, so name and mobile number are filled
        // in here. The form is never saved.
        QTest::keyClicks(child<RaisePlaceholder>(profileScreen, "tfFirstName"), QStringLiteral("Asha"));
        QTest::keyClicks(child<RaisePlaceholder>(profileScreen, "tfLastName"), QStringLiteral("Rao"));
        QTest::keyClicks(child<RaisePlaceholder>(profileScreen, "tfMobile"), QStringLiteral("9876543210"));
        // Takes the focus off the text fields, so the picture shows them at rest.
        child<LocalizedButton>(profileScreen, "btnSave")->setFocus();
        save(QStringLiteral("profile"));
    }
};

QTEST_MAIN(TestLoginScreenshots)
#include "tst_loginscreenshots.moc"
