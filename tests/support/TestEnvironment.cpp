/*
 * Puts the app's process-wide settings into a quick, repeatable state for screen tests and gives
 * those tests the steps they share. A TestEnvironment changes the settings when it is made and
 * puts them back when it is destroyed, so it has to outlive the screens that rely on them. The
 * ScreenTest functions work on the same shared objects: they clear or store a user, start the app,
 * and drive its widgets by key and mouse events. Steps that wait return false on a timeout, while
 * a widget that child cannot find stops the run.
 */
#include "support/TestEnvironment.h"

#include "App/LaunchSequence.h"
#include "App/SceneDelegate.h"
#include "Base/BannerPresenter.h"
#include "Base/Clock.h"
#include "Base/CredentialStore.h"
#include "Base/Reachability.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Home/WebEngineStartup.h"
#include "Login/LoginViewController.h"
#include "Platform/AlertPresenter.h"
#include "Platform/AnimationSettings.h"
#include "Platform/DropDownBanner.h"
#include "Platform/NavigationController.h"
#include "UI/Global.h"
#include "UI/RaisePlaceholder.h"
#include "UI/StringPickerViewController.h"
#include "support/DevServiceFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
constexpr int credentialTimeoutMs = 1000;
// The destructor restores these two constants, not values read beforehand, so they go with the
// defaults of the store and the label.
constexpr int defaultCredentialTimeoutMs = 3000;
constexpr int defaultLabelAnimationMs = 300;
} // namespace

// The old values are saved in the initialiser list, before the body overwrites them.
TestEnvironment::TestEnvironment(const QString& credentialService, std::optional<DeviceProfile> profile)
    : m_savedCredentialService(CredentialStore::shared().serviceName()),
      m_savedLaunchPause(LaunchSequence::launchPause()), m_savedAnimations(AnimationSettings::animationsEnabled())
{
    AnimationSettings::setAnimationsEnabled(false);
    RaisePlaceholder::setLabelAnimationMillisecondsForTesting(0);
    LaunchSequence::setLaunchPauseForTesting(0);
    // Naming the store anew forgets the token in memory, so the same name is left alone.
    if (!credentialService.isEmpty() && credentialService != m_savedCredentialService) {
        // Tells the destructor to restore the name and timeout. Left false, it does not touch the
        // store, and the token in memory stays.
        m_ownsCredentialStore = true;
        CredentialStore::shared().setServiceName(credentialService);
        CredentialStore::shared().setTimeoutMs(credentialTimeoutMs);
    }
    if (profile)
        DeviceGlobals::setOverride(*profile);
}

void TestEnvironment::setDeviceProfile(DeviceProfile profile)
{
    DeviceGlobals::setOverride(profile);
}

// Qt needs the shared context attribute set before the application object exists, so call this
// first in main.
void TestEnvironment::prepareWebEngine()
{
    WebEngineStartup::prepare();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

TestEnvironment::~TestEnvironment()
{
    ScreenTest::dismissBanner();
    // Pending events and deletions run here, while the test's overrides still hold.
    ScreenTest::flush();
    Reachability::setOverride(std::nullopt);
    Clock::setOverride({});
    BannerPresenter::setHandler({});
    SceneDelegate::resetForTesting();
    DeviceGlobals::setOverride(std::nullopt);
    if (m_ownsCredentialStore) {
        CredentialStore::shared().setServiceName(m_savedCredentialService);
        CredentialStore::shared().setTimeoutMs(defaultCredentialTimeoutMs);
    }
    LaunchSequence::setLaunchPauseForTesting(m_savedLaunchPause);
    RaisePlaceholder::setLabelAnimationMillisecondsForTesting(defaultLabelAnimationMs);
    AnimationSettings::setAnimationsEnabled(m_savedAnimations);
}

namespace ScreenTest {

void clearState()
{
    UserDefaults::standard().removeObject(QStringLiteral("isUserLoggedIn"));
    UserDefaults::standard().removeObject(QStringLiteral("skippedLogin"));
    UserModel::removeUserDetail();
    Reachability::setOverride(std::nullopt);
    Clock::setOverride({});
    BannerPresenter::clearHistory();
    AlertPresenter::clearAnswers();
    AlertPresenter::clearRecords();
}

void flush()
{
    QCoreApplication::sendPostedEvents();
    // Deferred deletions need asking for by type outside an event loop. They come second, so
    // objects released by the first pass go too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<AppDelegate> launch()
{
    auto delegate = std::make_unique<AppDelegate>();
    delegate->didFinishLaunching();
    return delegate;
}

NavigationController* navigation()
{
    return Global::rootNavigationController();
}

// Signs in without the login screen. The fields need an "email", by which the service finds or
// creates the user; the id and token are inserted last and replace any given.
QString signIn(DevServiceFixture& service, const QVariantMap& fields)
{
    const QString id = service.createUser(fields.value("email").toString(), fields);
    QVariantMap stored = fields;
    stored.insert("id", id);
    stored.insert("token", service.tokenForUser(id));
    UserModel(stored).saveUserDetail();
    UserPreferences::setBool(QStringLiteral("isUserLoggedIn"), true);
    return id;
}

QString lastBanner()
{
    // A marker, so that no banner at all differs from one with an empty subtitle.
    const auto& history = BannerPresenter::history();
    return history.isEmpty() ? QStringLiteral("<none>") : history.last().subtitle;
}

void dismissBanner()
{
    if (DropDownBanner* banner = DropDownBanner::current())
        banner->dismiss(false);
}

QString focusedName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void retype(QLineEdit* field, const QString& text)
{
    // Clears the field by key press, so it sees the edits a user would make; an empty text leaves
    // it empty.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

bool requestOtp(LoginViewController* login, const QString& address)
{
    auto* field = child<RaisePlaceholder>(login, "tfMobileNo");
    field->setFocus();
    QTest::keyClicks(field, address);
    QTest::mouseClick(child<QPushButton>(login, "btnSendOTP"), Qt::LeftButton);
    QWidget* otpRow = child<QWidget>(login, "viewOTP");
    return QTest::qWaitFor([otpRow]() { return otpRow->isVisible(); }, 5000);
}

// Returns right after the click; the caller waits for the outcome.
void enterOtp(LoginViewController* login, const QString& otp)
{
    QTest::keyClicks(child<RaisePlaceholder>(login, "tfOTP"), otp);
    QTest::mouseClick(child<QPushButton>(login, "btnLogin"), Qt::LeftButton);
}

bool pickRow(QPushButton* button, int row)
{
    StringPickerViewController& picker = StringPickerViewController::shared();
    QTest::mouseClick(button, Qt::LeftButton);
    if (!QTest::qWaitFor([&picker]() { return picker.vc() && picker.btnDone() && picker.btnDone()->isVisible(); },
                         2000))
        return false;
    // With no first column this is an empty list, so any row is refused. A refusal leaves the
    // picker open.
    const QVariantList column = picker.arrSource().value(0);
    if (row < 0 || row >= column.size())
        return false;
    picker.pickerView()->selectRow(row, 0, false);
    picker.pickerViewDidSelect(row, column.value(row));
    QTest::mouseClick(picker.btnDone(), Qt::LeftButton);
    // Success means the picker has let go of its vc(), not just that Done was clicked.
    return QTest::qWaitFor([&picker]() { return !picker.vc(); }, 2000);
}

} // namespace ScreenTest
