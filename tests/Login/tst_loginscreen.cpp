/*
 * Drives the login screen from launch to dashboard against a local service fixture, with real key
 * and mouse events, and checks both what the user sees and what the service received. A test
 * brings the screen up with start(), or launches the app directly, then goes through sendOtpTo()
 * and logIn(), which wait for the activity indicator to let go before the outcome is checked. The
 * environment and the service live for the whole run, while the app is built and destroyed around
 * each test, so stored state, request counts, banners and log lines have to start clean each time.
 * Expected texts are compared literally, so a change of wording on the screen has to be made here
 * too.
 */
#include "support/TestEnvironment.h"

#include "Base/ColorPalette.h"
#include "Base/Log.h"
#include "Base/NotificationCenter.h"
#include "Home/DashboardTabViewController.h"
#include "Login/Core/OTPComponent.h"
#include "Login/LoginViewController.h"
#include "Network/WShandler.h"
#include "Platform/KeyboardManager.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/GradientView.h"
#include "UI/LocalizedButton.h"
#include "UI/LocalizedLabel.h"
#include "UI/RaisePlaceholder.h"
#include "support/DevServiceFixture.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QtTest>

using namespace ScreenTest;

// QtTest calls init() and cleanup() around each data row as well as each plain test, so the two
// rows of fullLogin() do not see each other's stored user.
class TestLoginScreen : public QObject {
    Q_OBJECT
private:
    // Members are destroyed in reverse order: the app goes first, then the service it talks to,
    // then the environment. Keep this order when adding members.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<AppDelegate> app;
    // Turns null by itself when the app deletes the screen; the tests that destroy the app early
    // rely on this to see that the screen is really gone.
    QPointer<LoginViewController> login;
    QObject observer;
    // Counts loginLogoutDone posts since init(); a login has to make exactly one and a refused OTP
    // none.
    int loginLogoutPosts = 0;
    QStringList logLines;

    // A failed QVERIFY in a void helper normally returns from the helper only: the test is marked
    // as failed, yet its next lines still run. This holds for sendOtpTo() and logIn() as well.
    void start()
    {
        app = launch();
        // value(0) gives null on an empty stack instead of asserting, so the QVERIFY below reports
        // it.
        login = qobject_cast<LoginViewController*>(navigation()->viewControllers().value(0));
        QVERIFY(login);
        QTRY_VERIFY(login->isViewLoaded() && login->isVisible());
        // Qt gives keyboard focus only within the active window, so the focus checks further down
        // would be unreliable without this wait.
        QVERIFY(QTest::qWaitForWindowActive(login->window()));
    }

    // The screen's parts, by object name.
    RaisePlaceholder* addressField() const { return child<RaisePlaceholder>(login, "tfMobileNo"); }
    RaisePlaceholder* otpField() const { return child<RaisePlaceholder>(login, "tfOTP"); }
    QPushButton* sendButton() const { return child<QPushButton>(login, "btnSendOTP"); }
    QPushButton* loginButton() const { return child<QPushButton>(login, "btnLogin"); }
    QWidget* otpRow() const { return child<QWidget>(login, "viewOTP"); }
    QLabel* timerLabel() const { return child<QLabel>(login, "lblTimer"); }
    QLabel* sendCaption() const { return child<QLabel>(login, "lblSendOTP"); }
    QTimer* countdown() const { return child<QTimer>(login, "timer"); }

    // The indicator blocks input while a request is under way, so an unblocked address field is
    // taken as the sign that the screen has finished with the reply.
    bool idle() const { return !CustomActivityIndicator::shared().isUserInteractionBlocked(addressField()); }

    // The keys are added to what the field already holds, and the result must equal the argument.
    // It therefore suits only an empty field and text that the field's own filter lets through
    // unchanged.
    void typeAddress(const QString& address)
    {
        addressField()->setFocus();
        QTest::keyClicks(addressField(), address);
        QCOMPARE(addressField()->text(), address);
    }

    // Types the address and asks for an OTP; waits for the OTP area.
    void sendOtpTo(const QString& address)
    {
        typeAddress(address);
        QTest::mouseClick(sendButton(), Qt::LeftButton);
        QTRY_VERIFY(idle());
        // If the row stays hidden, the last banner becomes the failure text, so a refused send
        // shows its reason in the test output.
        QTRY_VERIFY2(otpRow()->isVisible(), qPrintable(lastBanner()));
    }

    // Checks nothing about the outcome, so it serves accepted and refused OTPs alike; the caller
    // has to wait for the dashboard or for a banner.
    void logIn(const QString& otp)
    {
        QTest::keyClicks(otpField(), otp);
        QTest::mouseClick(loginButton(), Qt::LeftButton);
        QTRY_VERIFY(idle());
    }

    // Null as long as another screen is on top, so the result doubles as the condition to wait for
    // after a login.
    DashboardTabViewController* dashboard() const
    {
        return dynamic_cast<DashboardTabViewController*>(navigation()->topViewController());
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_loginscreen"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
        NotificationCenter::defaultCenter().addObserver(&observer, QStringLiteral("loginLogoutDone"),
                                                        [this](const QVariantMap&) { ++loginLogoutPosts; });
        Log::setSink([this](const QString& line) { logLines.append(line); });
    }
    // The sink captures this test object, so it has to be removed before the object goes away; a
    // later log line would otherwise call into a destroyed object.
    void cleanupTestCase() { Log::setSink({}); }
    void init()
    {
        service->reset();
        clearState();
        loginLogoutPosts = 0;
        logLines.clear();
    }
    void cleanup()
    {
        dismissBanner();
        app.reset();
        // The override is global and a failed check leaves a test early, so it is lifted here and
        // not only at the end of the tests that set it.
        Reachability::setOverride(std::nullopt);
    }

    void firstStartShowsEnteringState()
    {
        start();
        QVERIFY(navigation()->isNavigationBarHidden());
        QVERIFY(sendButton()->isEnabled());
        QCOMPARE(sendCaption()->text(), QString("Send OTP"));
        QVERIFY(!loginButton()->isEnabled());
        // QColor stores its channels as integers, so half opacity does not come back as exactly
        // 0.5 and needs a small tolerance.
        QVERIFY(qAbs(child<GradientView>(login, "viewLogin")->colors().value(0).alphaF() - 0.5f) < 0.01f);
        QVERIFY(!otpRow()->isVisible());
        QVERIFY(!child<QWidget>(login, "viewOTPSent")->isVisible());
        QVERIFY(!child<LocalizedButton>(login, "btnSkip")->isVisible());
        QCOMPARE(timerLabel()->text(), QString("Timer (00:00)"));
        QVERIFY(child<QPushButton>(login, "btnUser")->isChecked());
        QCOMPARE(addressField()->placeholder().value_or(QString()), QString("Email Id/Mobile No. *"));
        QCOMPARE(otpField()->echoMode(), QLineEdit::Password);
    }

    void fullLogin_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("masked");
        // The mask keeps the first letter and the domain. The seven characters "sha.rao" become
        // six x, so the masked name is one character shorter than the real one.
        QTest::newRow("e-mail") << "asha.rao@example.org"
                                << "axxxxxx@example.org";
        // A mobile number keeps its first two and last two digits: 98, six x, then 10.
        QTest::newRow("mobile") << "9876543210"
                                << "98xxxxxx10";
    }
    void fullLogin()
    {
        QFETCH(QString, address);
        QFETCH(QString, masked);
        start();
        sendOtpTo(address);

        // The address travels encrypted and is compared after decryption, while the two fields
        // below are read as they were sent.
        QCOMPARE(service->decryptedField("send-otp", "emailormobile"), address);
        QCOMPARE(service->plainField("send-otp", "isresend"), QString("true"));
        QCOMPARE(service->plainField("send-otp", "usertye"), QString("citizens"));
        QVERIFY(child<LocalizedLabel>(login, "lblOTPSent")
                    ->text()
                    .endsWith(QStringLiteral("Email Id/Mobile No ") + masked));
        // The masked form alone would not rule out that the full address also stands elsewhere in
        // the label.
        QVERIFY(!child<LocalizedLabel>(login, "lblOTPSent")->text().contains(address));
        QCOMPARE(sendCaption()->text(), QString("Resend OTP"));
        QVERIFY(!sendButton()->isEnabled());
        QVERIFY(loginButton()->isEnabled());
        // Only holds within the first second after the send, before the countdown has ticked, so
        // no slow step should be put before it.
        QCOMPARE(timerLabel()->text(), QString("02:00"));

        const QString otp = service->lastOtp(address);
        QCOMPARE(otp.size(), 6);
        logIn(otp);

        QTRY_VERIFY(dashboard());
        QCOMPARE(service->decryptedField("verify-otp", "otp"), otp);
        // QString treats null and empty as equal, so this passes for either.
        QCOMPARE(service->plainField("verify-otp", "otp_type"), QString());
        const UserModel stored = UserModel::loadUserDetail();
        QVERIFY(!stored.id.isEmpty());
        // Which of the two fields holds the address depends on the row, so one match is enough.
        QVERIFY(stored.email == address || stored.mobileNo == address);
        // The token has to agree in three places: the service, the stored user and the credential
        // store.
        QCOMPARE(stored.token, service->tokenForUser(stored.id));
        QCOMPARE(CredentialStore::shared().token(), stored.token);
        QVERIFY(UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")));
        QCOMPARE(loginLogoutPosts, 1);
        // Left clean for when logout comes back here.
        QVERIFY(addressField()->text().isEmpty());
        QVERIFY(otpField()->text().isEmpty());
        // The login screen is now covered by the dashboard, so isVisible() would be false for any
        // of its parts. isVisibleTo(login) asks whether the row would show once the screen itself
        // does.
        QVERIFY(!otpRow()->isVisibleTo(login));
        QVERIFY(!countdown()->isActive());
        // Nothing secret reached the log on the way.
        for (const QString& line : std::as_const(logLines)) {
            // contains() is true for an empty string, so an empty token would fail this check on
            // the first log line instead of passing unnoticed.
            QVERIFY2(!line.contains(otp) && !line.contains(stored.token) && !line.contains(address), qPrintable(line));
        }
    }

    void checkMessages_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("otp");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString invalid = QStringLiteral("Please enter a valid Email Id / Mobile No.");
        // A null otp taps Send OTP; otherwise an OTP is sent and Login is tapped with it.
        QTest::newRow("empty") << "" << QString() << "Email Id / Mobile No should not be empty"
                               << "tfMobileNo";
        QTest::newRow("mobile starting with 5") << "5876543210" << QString() << invalid << "tfMobileNo";
        QTest::newRow("nine digits") << "987654321" << QString() << "Please enter 10 digit valid mobile number"
                                     << "tfMobileNo";
        QTest::newRow("bad e-mail") << "asha@example" << QString() << invalid << "tfMobileNo";
        QTest::newRow("empty OTP") << "9876501234"
                                   << ""
                                   << "Enter OTP"
                                   << "tfOTP";
        QTest::newRow("short OTP") << "9876501234"
                                   << "12345"
                                   << "Enter valid OTP"
                                   << "tfOTP";
    }
    void checkMessages()
    {
        QFETCH(QString, address);
        QFETCH(QString, otp);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        start();
        // The "empty OTP" row passes "", which is empty but not null. Testing with isEmpty() would
        // send that row down the wrong branch and never tap Login.
        if (otp.isNull()) {
            typeAddress(address);
            otpField()->setFocus();
            QTest::mouseClick(sendButton(), Qt::LeftButton);
            QCOMPARE(service->requestCount("send-otp"), 0);
        } else {
            sendOtpTo(address);
            QTest::keyClicks(otpField(), otp);
            // Moves the focus away from the OTP field, so that finding it there at the end proves
            // that the screen put it back.
            addressField()->setFocus();
            QTest::mouseClick(loginButton(), Qt::LeftButton);
            QCOMPARE(service->requestCount("verify-otp"), 0);
        }
        // Compared without waiting: these checks answer within the tap itself, before any request,
        // so the message must be there when the click returns.
        QCOMPARE(lastBanner(), message);
        QCOMPARE(Global::bannerBackground(BannerPresenter::history().last()),
                 UIColor::customSignUpDarkPurpleGradient());
        // The focus may arrive later than the banner, hence the wait; while no widget has it, the
        // name is empty rather than read through a null pointer.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    }

    void serviceRefusals_data()
    {
        QTest::addColumn<bool>("expire");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong OTP") << false << "Invalid OTP";
        QTest::newRow("expired OTP") << true << "OTP has expired, please request a new OTP";
    }
    void serviceRefusals()
    {
        QFETCH(bool, expire);
        QFETCH(QString, message);
        const QString address = QStringLiteral("9876512345");
        start();
        sendOtpTo(address);
        const QString otp = service->lastOtp(address);
        // The expired row enters the correct code, so that its age is the only reason left to
        // refuse it.
        if (expire)
            service->expireOtp(address);
        // The wrong code must differ from the real one: 000000 is used unless the service happened
        // to issue exactly that, and then 111111.
        logIn(expire ? otp : (otp == "000000" ? "111111" : "000000"));

        QTRY_COMPARE(lastBanner(), message);
        QCOMPARE(navigation()->topViewController(), login.data());
        QVERIFY(otpRow()->isVisible());
        QVERIFY(loginButton()->isEnabled());
        QVERIFY(!UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")));
        // A refused OTP must leave no user behind, not even a partly stored one.
        QCOMPARE(UserModel::loadUserDetail().id, QString());
        QCOMPARE(loginLogoutPosts, 0);
    }

    void sendFailureKeepsScreen()
    {
        start();
        service->fail("send-otp", devservice::FailureKind::Status, 500, "Service unavailable");
        typeAddress(QStringLiteral("asha@example.org"));
        QTest::mouseClick(sendButton(), Qt::LeftButton);
        QTRY_VERIFY(idle());
        QTRY_COMPARE(lastBanner(), QString("Service unavailable"));
        QVERIFY(!otpRow()->isVisibleTo(login));
        // After a failed send the screen stays at its first step: no countdown holds the button
        // back and the caption does not turn into "Resend OTP", so the user can tap again at once.
        QVERIFY(sendButton()->isEnabled());
        QCOMPARE(sendCaption()->text(), QString("Send OTP"));
    }

    void networkDownSendsNothing()
    {
        start();
        Reachability::setOverride(false);
        typeAddress(QStringLiteral("asha@example.org"));
        QTest::mouseClick(sendButton(), Qt::LeftButton);
        QCOMPARE(lastBanner(), QString("Internet Issue"));
        QVERIFY(idle());
        // The address reaches the model before the network is checked, so it is there although
        // nothing was sent. The same is checked for the OTP below.
        QCOMPARE(child<LoginWebserviceModel>(login, "loginWebserviceModel")->email, QString("asha@example.org"));

        // The OTP step can only be reached with a working send, so the network comes back for one
        // tap and is taken away again before Login.
        Reachability::setOverride(std::nullopt);
        QTest::mouseClick(sendButton(), Qt::LeftButton);
        QTRY_VERIFY(otpRow()->isVisible());
        Reachability::setOverride(false);
        // Without this, the banner of the first tap would satisfy the second "Internet Issue"
        // check even if Login showed nothing.
        BannerPresenter::clearHistory();
        QTest::keyClicks(otpField(), QStringLiteral("123456"));
        QTest::mouseClick(loginButton(), Qt::LeftButton);
        QCOMPARE(lastBanner(), QString("Internet Issue"));
        QCOMPARE(child<LoginWebserviceModel>(login, "loginWebserviceModel")->otp, QString("123456"));
        QCOMPARE(service->requestCount("verify-otp"), 0);
        // Only the online tap counts; a total of 2 would mean that the offline one had been sent
        // as well.
        QCOMPARE(service->requestCount("send-otp"), 1);
    }

    void countdownOffersResend()
    {
        const QString address = QStringLiteral("asha@example.org");
        start();
        sendOtpTo(address);
        QVERIFY(countdown()->isActive());
        // The ticks below stand for seconds only because the real timer fires once every 1000 ms.
        QCOMPARE(countdown()->interval(), 1000);
        QCOMPARE(child<GradientView>(login, "viewSendOTP")->colors().value(0), UIColor::customSubtitle());

        // The ticks are driven by hand: no waiting on the real timer.
        login->timerCalled();
        QCOMPARE(timerLabel()->text(), QString("01:59"));
        // One tick has already gone from 120 to 119, so 119 more bring the label to 00:00. The
        // loop does not return to the event loop, so the real timer cannot slip in a tick of its
        // own.
        for (int i = 0; i < 119; ++i)
            login->timerCalled();
        QCOMPARE(timerLabel()->text(), QString("00:00"));
        QVERIFY(!sendButton()->isEnabled());

        // Reaching zero does not end the countdown; the tick after it does. This 121st call
        // empties the label, stops the timer, frees the button and sets the counter back to 120
        // for the next round.
        login->timerCalled();
        QCOMPARE(timerLabel()->text(), QString());
        QVERIFY(sendButton()->isEnabled());
        QVERIFY(!countdown()->isActive());
        QCOMPARE(child<OTPComponent>(login, "otp")->secondsLeft(), 120);
        QCOMPARE(child<GradientView>(login, "viewSendOTP")->colors().value(0), UIColor::customLoginBlue());
        QCOMPARE(sendCaption()->text(), QString("Resend OTP"));
        QVERIFY(otpRow()->isVisible());

        QTest::mouseClick(sendButton(), Qt::LeftButton);
        QTRY_COMPARE(service->requestCount("send-otp"), 2);
        QTRY_VERIFY(idle());
        QCOMPARE(service->plainField("send-otp", "isresend"), QString("false"));
        QCOMPARE(timerLabel()->text(), QString("02:00"));
        QVERIFY(countdown()->isActive());
    }

    void editingAddressUndoesOtp()
    {
        start();
        sendOtpTo(QStringLiteral("asha@example.org"));
        // The letter and the space are dropped, leaving 12345678, and the field stops at six
        // digits: 123456.
        QTest::keyClicks(otpField(), QStringLiteral("12a34 5678"));
        QCOMPARE(otpField()->text(), QString("123456"));

        addressField()->setFocus();
        // The field refuses the space, so the address stays as it was, yet the attempt alone
        // already counts as an edit and takes the OTP step back.
        QTest::keyClick(addressField(), Qt::Key_Space);
        QCOMPARE(addressField()->text(), QString("asha@example.org"));
        QVERIFY(!otpRow()->isVisible());
        QVERIFY(!child<QWidget>(login, "viewOTPSent")->isVisible());
        QVERIFY(otpField()->text().isEmpty());
        QVERIFY(!loginButton()->isEnabled());
        QCOMPARE(sendCaption()->text(), QString("Send OTP"));
        QVERIFY(!countdown()->isActive());

        QTest::mouseClick(sendButton(), Qt::LeftButton);
        QTRY_COMPARE(service->requestCount("send-otp"), 2);
        // After the edit this is a first send again, so the flag equals the one in fullLogin() and
        // not the one sent after the countdown.
        QCOMPARE(service->plainField("send-otp", "isresend"), QString("true"));
    }

    void keyboardArrowsHiddenWhileAddressEdits()
    {
        start();
        using Mode = KeyboardManager::PreviousNextDisplayMode;
        KeyboardManager::shared().endEditing();
        QCOMPARE(KeyboardManager::shared().previousNextDisplayMode(), Mode::alwaysShow);
        addressField()->setFocus();
        QTRY_COMPARE(KeyboardManager::shared().previousNextDisplayMode(), Mode::alwaysHide);
        KeyboardManager::shared().endEditing();
        // The mode does not return to where it began: it goes from alwaysShow to alwaysHide and
        // ends at defaultMode.
        QTRY_COMPARE(KeyboardManager::shared().previousNextDisplayMode(), Mode::defaultMode);
    }

    void storedLoginSkipsScreen_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::newRow("logged in") << "isUserLoggedIn";
        QTest::newRow("skipped") << "skippedLogin";
    }
    // Launches directly instead of through start(), which waits for a visible login screen and
    // would fail here. The flag has to be stored before the launch.
    void storedLoginSkipsScreen()
    {
        QFETCH(QString, flag);
        // A login is stored with its token; a flag without one ends at this screen.
        if (flag == QLatin1String("isUserLoggedIn"))
            signIn(*service, {{"email", "stored.login@example.org"}});
        UserDefaults::standard().setKeyedValue(flag, true);
        app = launch();
        QTRY_VERIFY(dashboard());
        login = qobject_cast<LoginViewController*>(navigation()->viewControllers().value(0));
        QVERIFY(login);
        // The login screen stays at the bottom of the stack under the dashboard.
        QCOMPARE(navigation()->viewControllers().size(), 2);
        QVERIFY(!login->isVisible());
        QVERIFY(dashboard()->isVisible());
    }

    void skipStoresFlag()
    {
        start();
        // Called directly because the skip button is hidden on this screen and cannot be clicked.
        login->btnSkipTapped();
        QTRY_VERIFY(dashboard());
        QVERIFY(UserPreferences::boolForKey(QStringLiteral("skippedLogin")));
        QVERIFY(!UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")));
    }

    void replyAfterScreenIsGoneChangesNothing()
    {
        start();
        devservice::Failure slow;
        slow.kind = devservice::FailureKind::Delay;
        slow.delayMs = 300;
        service->setFailure("send-otp", slow);
        typeAddress(QStringLiteral("asha@example.org"));
        // Declared before the watcher, so the watcher is destroyed first and its connection ends
        // while the counter still exists.
        int finished = 0;
        QObject watcher;
        connect(WShandler::shared().networkAccessManager(), &QNetworkAccessManager::finished, &watcher,
                [&finished](QNetworkReply* reply) { finished += reply->url().path().endsWith("send-otp"); });
        QTest::mouseClick(sendButton(), Qt::LeftButton);
        // Destroys the screen right after the tap, well within the 300 ms delay, so the request is
        // still open at this point.
        app.reset();
        QVERIFY(!login);
        // The reply arrives after the screen is gone and finds no one to tell.
        QTRY_COMPARE(service->requestCount("send-otp"), 1);
        QTRY_COMPARE(finished, 1);
        // Gives calls queued by the finished reply a chance to run, so that a late banner would
        // show up in the next check.
        QCoreApplication::processEvents();
        QCOMPARE(lastBanner(), QString("<none>"));
    }

    void countdownDiesWithScreen()
    {
        start();
        sendOtpTo(QStringLiteral("asha@example.org"));
        // Taken while the screen exists, since countdown() looks the timer up through it. A plain
        // pointer would dangle after the reset, whereas this one turns null.
        QPointer<QTimer> timer = countdown();
        QVERIFY(timer && timer->isActive());
        app.reset();
        QVERIFY(!login);
        QVERIFY(!timer);
    }
};

QTEST_MAIN(TestLoginScreen)
#include "tst_loginscreen.moc"
