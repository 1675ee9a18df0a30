#pragma once

#include "App/AppDelegate.h"
#include "App/LaunchSequence.h"
#include "App/Window.h"
#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Base/DeviceGlobals.h"
#include "Base/Reachability.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Platform/AnimationSettings.h"
#include "Platform/DropDownBanner.h"
#include "Platform/NavigationController.h"
#include "UI/Global.h"
#include "UI/RaisePlaceholder.h"
#include "UI/UICustomNavigationController.h"
#include "support/ChildLookup.h"

#include <QApplication>
#include <QString>
#include <QVariantMap>
#include <QtTest>

#include <memory>
#include <optional>

class DevServiceFixture;
class LoginViewController;
class QLineEdit;
class QPushButton;

// The one environment of the screen tests. Made in initTestCase() (or per test), it sets every
// seam the app offers tests: no animations, no launch pause, a credential store of the test's
// own, the device profile asked for. Destroyed, it puts every seam back, the network state and
// the clock included. What a test leaves behind between functions, ScreenTest::clearState() clears.
class TestEnvironment {
public:
    // An empty service name leaves the credential store as the test set it.
    explicit TestEnvironment(const QString& credentialService,
                             std::optional<DeviceProfile> profile = DeviceProfile::phone);
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // The device the next window is made for; the destructor puts the real one back.
    void setDeviceProfile(DeviceProfile profile);

    // Before the application object exists, for tests that open web pages.
    static void prepareWebEngine();

private:
    QString m_savedCredentialService;
    bool m_ownsCredentialStore = false;
    int m_savedLaunchPause = 0;
    bool m_savedAnimations = true;
};

// What screen tests do with the app, on top of the environment.
namespace ScreenTest {
// Between test functions: no user, no login flags, the real network state and clock,
// no banners, alerts or answers left over.
void clearState();
// Runs posted events and deletes what waits for deletion.
void flush();
// The real start-up on a fresh window.
std::unique_ptr<AppDelegate> launch();
NavigationController* navigation();
// A user known to the service, stored as a login leaves it; returns the user's id.
QString signIn(DevServiceFixture& service, const QVariantMap& fields);
// The subtitle of the last banner, or "<none>".
QString lastBanner();
// The banner widget stays up a while; tests that take pictures keep it, others drop it.
void dismissBanner();
QString focusedName();
// Replaces the field's text by typing, so every key passes the screen's filter.
void retype(QLineEdit* field, const QString& text);
// On the login screen: types the address, taps Send OTP and waits for the OTP row; false when
// it never shows.
bool requestOtp(LoginViewController* login, const QString& address);
// On the login screen: types the OTP and taps Login.
void enterOtp(LoginViewController* login, const QString& otp);
// Opens the string picker with the button, turns its wheel to the row and taps Done.
bool pickRow(QPushButton* button, int row);
} // namespace ScreenTest

// A main for screen tests that may open a web page: the web engine must be prepared before
// the application object exists.
#define GRIEVANCE_SCREEN_TEST_MAIN(TestObject)                                                                         \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        TestEnvironment::prepareWebEngine();                                                                           \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setOrganizationName(QStringLiteral("GrievanceHelpline"));                                        \
        QApplication::setApplicationName(QStringLiteral(#TestObject));                                                 \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
