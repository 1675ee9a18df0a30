#include "support/TestEnvironment.h"

#include "Base/NotificationCenter.h"
#include "Home/DashboardTabViewController.h"
#include "Login/LoginViewController.h"
#include "UI/CustomActivityIndicator.h"
#include "support/DevServiceFixture.h"
#include "support/HeldKeyring.h"

#include <QtTest>

using namespace ScreenTest;

// The login and the start-up against a keyring that answers late, as a locked login keyring
// does while its unlock prompt is open: the app never waits on it.
class TestLoginKeyring : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<AppDelegate> app;
    std::shared_ptr<HeldKeyring::State> keyring;

    LoginViewController* loginScreen() const
    {
        return qobject_cast<LoginViewController*>(navigation()->viewControllers().value(0));
    }
    DashboardTabViewController* dashboard() const
    {
        return dynamic_cast<DashboardTabViewController*>(navigation()->topViewController());
    }
    QString bannerListBearer() const
    {
        const auto request = service->lastRequest(QStringLiteral("get-home-banner-list"));
        return request ? QString::fromStdString(request->bearerToken) : QStringLiteral("<none>");
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_loginkeyring"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        keyring = HeldKeyring::install();
        service->reset();
        clearState();
        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::stored);
        keyring->writes.clear();
    }
    void cleanup()
    {
        dismissBanner();
        app.reset();
    }
    void cleanupTestCase() { CredentialStore::shared().setKeyring(nullptr); }

    // The OTP login goes straight on to the dashboard while the keyring still holds the
    // write; when it refuses, the token stays for the run and one line says so.
    void loginGoesOnWhileTheKeyringIsLocked()
    {
        app = launch();
        LoginViewController* login = loginScreen();
        QTRY_VERIFY(login && login->isVisible());
        const QString address = QStringLiteral("locked.keyring@example.org");
        QVERIFY(requestOtp(login, address));
        enterOtp(login, service->lastOtp(address));

        QTRY_VERIFY(dashboard());
        QTRY_VERIFY(dashboard()->isVisible());
        const QString token = UserModel::loadUserDetail().token;
        QVERIFY(!token.isEmpty());
        // Still unanswered: the keyring's prompt is open.
        QCOMPARE(keyring->writes, QStringList{token});
        QCOMPARE(keyring->waiting.size(), 1);
        QVERIFY(CredentialStore::shared().isWriting());
        QTRY_COMPARE(bannerListBearer(), token);

        QTest::ignoreMessage(QtWarningMsg, "The keyring did not store the login token (the unlock prompt was "
                                           "dismissed); it is kept in memory for this run only");
        QTest::failOnWarning(QRegularExpression("keyring"));
        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::refused);
        QCOMPARE(CredentialStore::shared().token(), token);
        QCOMPARE(UserModel::loadUserDetail().token, token);
        QVERIFY(UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")));
        QCOMPARE(keyring->stored, QString());
    }

    // A logged-in user at start-up: the login screen goes on once the stored token is read,
    // so the dashboard's first request carries it, also when the keyring answers only after
    // the read's wait bound.
    void startUpReadsTheTokenBeforeTheDashboard_data()
    {
        QTest::addColumn<int>("boundMs");
        QTest::newRow("answers within the bound") << 60000;
        QTest::newRow("answers after the bound") << 20;
    }
    void startUpReadsTheTokenBeforeTheDashboard()
    {
        QFETCH(int, boundMs);
        const QString id = service->createUser(QStringLiteral("returning@example.org"));
        const QString token = service->tokenForUser(id);
        UserModel(QVariantMap{{"id", id}, {"email", "returning@example.org"}, {"token", token}}).saveUserDetail();
        UserPreferences::setBool(QStringLiteral("isUserLoggedIn"), true);
        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::stored);
        QCOMPARE(keyring->stored, token);
        // A new run: nothing in memory.
        CredentialStore::shared().resetForTests();
        CredentialStore::shared().setTimeoutMs(boundMs);

        app = launch();
        QCOMPARE(keyring->reads, 1);
        QTRY_VERIFY(loginScreen() && loginScreen()->isVisible());
        QTest::qWait(100);
        QVERIFY(!dashboard());
        QVERIFY(service->requests().empty());

        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::stored);
        QTRY_VERIFY(dashboard());
        QTRY_COMPARE(bannerListBearer(), token);
        QCOMPARE(lastBanner(), QString("<none>"));
        CredentialStore::shared().setTimeoutMs(1000);
    }

    // The login flag is set but the token is gone: the keyring refuses (no secret service
    // after a restart), it was cleared, or the stored user is missing. The app stays on the
    // login screen and says so, sends nothing, and a new login works at once.
    void aLoginWithoutItsTokenEndsAtTheLoginScreen_data()
    {
        QTest::addColumn<bool>("storedUser");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("skipped");
        QTest::newRow("keyring refuses") << true << true << false;
        QTest::newRow("keyring cleared") << true << false << false;
        QTest::newRow("no stored user") << false << false << false;
        QTest::newRow("keyring refuses, login once skipped") << true << true << true;
    }
    void aLoginWithoutItsTokenEndsAtTheLoginScreen()
    {
        QFETCH(bool, storedUser);
        QFETCH(bool, refused);
        QFETCH(bool, skipped);
        const QString address = QStringLiteral("restarted@example.org");
        const QString id = service->createUser(address, {{"first_name", "Meera"}});
        if (storedUser)
            UserModel(QVariantMap{{"id", id}, {"email", address}, {"first_name", "Meera"}}).saveUserDetail();
        UserPreferences::setBool(QStringLiteral("isUserLoggedIn"), true);
        UserPreferences::setBool(QStringLiteral("skippedLogin"), skipped);
        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::stored);
        keyring->stored.clear();
        CredentialStore::shared().resetForTests();
        QObject observer;
        int loginLogoutPosts = 0;
        notificationCenter().addObserver(&observer, QStringLiteral("loginLogoutDone"),
                                         [&loginLogoutPosts](const QVariantMap&) { ++loginLogoutPosts; });

        if (refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not give the stored login token"));
        app = launch();
        QTRY_VERIFY(loginScreen() && loginScreen()->isVisible());
        HeldKeyring::answerAll(*keyring,
                               refused ? CredentialKeyring::Answer::refused : CredentialKeyring::Answer::stored);
        QTRY_COMPARE(lastBanner(), QString("Your saved login could not be read. Please login again."));
        QTest::qWait(100);
        QVERIFY(!dashboard());
        QCOMPARE(navigation()->topViewController(), loginScreen());
        QVERIFY(service->requests().empty());
        QVERIFY(!UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")));
        QVERIFY(UserPreferences::dataForKey(QStringLiteral("userDetail")).isEmpty());
        QCOMPARE(loginLogoutPosts, 1);

        LoginViewController* login = loginScreen();
        QVERIFY(requestOtp(login, address));
        enterOtp(login, service->lastOtp(address));
        QTRY_VERIFY(dashboard());
        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::stored);
        QVERIFY(!UserModel::loadUserDetail().token.isEmpty());
        QTRY_COMPARE(bannerListBearer(), UserModel::loadUserDetail().token);
        QCOMPARE(navigation()->viewControllers().size(), 2);
    }

    // Without a stored user nothing is read, so no unlock prompt comes up at start-up.
    void firstStartReadsNothing()
    {
        CredentialStore::shared().resetForTests();
        app = launch();
        QTRY_VERIFY(loginScreen() && loginScreen()->isVisible());
        QCOMPARE(keyring->reads, 0);
        QVERIFY(CredentialStore::shared().isLoaded());
    }
};

QTEST_MAIN(TestLoginKeyring)
#include "tst_loginkeyring.moc"
