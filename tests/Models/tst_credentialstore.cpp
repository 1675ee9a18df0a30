#include "Base/CredentialStore.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "support/HeldKeyring.h"

#include <QDBusConnection>
#include <QtTest>

#include <qt6keychain/keychain.h>

// Runs twice: in the session of the test command (a Secret Service answers) and
// with a session bus address that leads nowhere. Each desktop case skips itself in the
// other setting, so neither ever waits on a store that cannot answer; the cases with a
// keyring that answers late run in both.
namespace {

bool sessionBusPresent()
{
    return QDBusConnection::sessionBus().isConnected();
}

// Every file under the folders this test may write to.
bool anyFileContains(const QByteArray& needle)
{
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString root = qEnvironmentVariable(variable);
        if (root.isEmpty())
            continue;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
                return true;
        }
    }
    return false;
}

// What the Secret Service itself holds, asked without the store's cache.
QString storedInKeyring(const QString& service)
{
    QKeychain::ReadPasswordJob job(service);
    job.setAutoDelete(false);
    job.setKey(CredentialStore::itemKey);
    QSignalSpy finished(&job, &QKeychain::Job::finished);
    job.start();
    if (!finished.wait(5000) || job.error() != QKeychain::NoError)
        return {};
    return job.textData();
}

} // namespace

class TestCredentialStore : public QObject {
    Q_OBJECT
private:
    QString m_service;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GrievanceHelpline");
        QCoreApplication::setApplicationName("tst_credentialstore");
        m_service = "GrievanceTests/tst_credentialstore/" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        CredentialStore::shared().setServiceName(m_service);
    }
    void cleanupTestCase()
    {
        init();
        UserModel::removeUserDetail();
        QTRY_VERIFY(!CredentialStore::shared().isWriting());
    }

    void init()
    {
        CredentialStore& store = CredentialStore::shared();
        store.setKeyring(nullptr);
        store.setServiceName(m_service);
        store.setTimeoutMs(3000);
    }

    void keyringKeepsTheTokenAcrossRuns()
    {
        if (!sessionBusPresent())
            QSKIP("No session bus: the Secret Service case runs inside dbus-run-session");
        CredentialStore& store = CredentialStore::shared();
        store.load();
        QTRY_VERIFY(store.isLoaded());
        QCOMPARE(store.token(), QString());
        QCOMPARE(store.backend(), CredentialStore::Backend::secretStore);

        UserModel(QVariantMap{{"first_name", "Asha"}, {"token", "keyring-token-91ab"}}).saveUserDetail();
        QTRY_VERIFY(!store.isWriting());
        QCOMPARE(storedInKeyring(m_service), QString("keyring-token-91ab"));
        QVERIFY(!anyFileContains("keyring-token-91ab"));

        // A new run: nothing in memory, the token comes back from the store.
        store.resetForTests();
        QCOMPARE(UserModel::loadUserDetail().token, QString());
        store.load();
        QTRY_VERIFY(store.isLoaded());
        QCOMPARE(UserModel::loadUserDetail().token, QString("keyring-token-91ab"));

        UserModel::removeUserDetail();
        QTRY_VERIFY(!store.isWriting());
        QCOMPARE(storedInKeyring(m_service), QString());
        store.resetForTests();
        store.load();
        QTRY_VERIFY(store.isLoaded());
        QCOMPARE(store.token(), QString());
        QCOMPARE(store.backend(), CredentialStore::Backend::secretStore);
    }

    void withoutSecretServiceTheTokenStaysInMemory()
    {
        if (sessionBusPresent())
            QSKIP("A session bus answers: the no-service case runs with a dead bus address");
        CredentialStore& store = CredentialStore::shared();
        // Long enough that only the store's own error, not the wait bound, can end the read.
        store.setTimeoutMs(60000);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The keyring did not give the stored login token \\(.+\\); "
                                                "this run keeps its login token in memory only$"));
        store.load();
        QTRY_VERIFY(store.isLoaded());
        QCOMPARE(store.token(), QString());
        QCOMPARE(store.backend(), CredentialStore::Backend::memoryOnly);

        UserModel(QVariantMap{{"first_name", "Asha"}, {"token", "memory-token-3d77"}}).saveUserDetail();
        QVERIFY(!store.isWriting());
        QCOMPARE(UserModel::loadUserDetail().token, QString("memory-token-3d77"));
        QCOMPARE(UserModel::loadUserDetail().firstname, QString("Asha"));
        QVERIFY(!anyFileContains("memory-token-3d77"));
        QVERIFY(QFile::exists(UserDefaults::standard().fileName()));

        // The next run starts without it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The keyring did not give the stored login token"));
        store.resetForTests();
        store.load();
        QTRY_VERIFY(store.isLoaded());
        QCOMPARE(UserModel::loadUserDetail().token, QString());
        QCOMPARE(UserModel::loadUserDetail().firstname, QString("Asha"));
    }

    // The start-up read never holds anyone up: the store counts as loaded when the keyring
    // answers or when the wait bound passes, and a late answer still fills the token in.
    void startUpReadAnswersLateOrNever_data()
    {
        QTest::addColumn<bool>("answerBeforeBound");
        QTest::newRow("answers in time") << true;
        QTest::newRow("answers after the bound") << false;
    }
    void startUpReadAnswersLateOrNever()
    {
        QFETCH(bool, answerBeforeBound);
        auto keyring = HeldKeyring::install();
        keyring->stored = QStringLiteral("stored-token-a1");
        CredentialStore& store = CredentialStore::shared();
        store.setTimeoutMs(answerBeforeBound ? 60000 : 50);
        QSignalSpy loaded(&store, &CredentialStore::loaded);
        store.load();
        store.load(); // read once only
        QCOMPARE(keyring->reads, 1);
        QVERIFY(!store.isLoaded());
        QCOMPARE(store.token(), QString());
        bool ran = false;
        store.whenLoaded(this, [&ran] { ran = true; });
        QVERIFY(!ran);
        bool settled = false;
        store.whenSettled(this, [&settled] { settled = true; });
        if (!answerBeforeBound) {
            QTRY_VERIFY(store.isLoaded());
            QVERIFY(ran);
            QCOMPARE(store.token(), QString());
            // Loaded for readers, but whether a token is stored is not known yet.
            QVERIFY(!store.isSettled());
            QVERIFY(!settled);
        }
        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::stored);
        QVERIFY(store.isLoaded());
        QVERIFY(store.isSettled());
        QVERIFY(settled);
        QVERIFY(ran);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(store.token(), QString("stored-token-a1"));
        QCOMPARE(store.backend(), CredentialStore::Backend::secretStore);
    }

    // A login while the start-up read is still out: the new token wins over the stored one.
    void aTokenSetDuringTheReadWins()
    {
        auto keyring = HeldKeyring::install();
        keyring->stored = QStringLiteral("older-token");
        CredentialStore& store = CredentialStore::shared();
        store.load();
        store.setToken(QStringLiteral("newer-token"));
        QVERIFY(store.isLoaded());
        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::stored);
        QCOMPARE(store.token(), QString("newer-token"));
        QCOMPARE(keyring->stored, QString("newer-token"));
    }

    // Writes never wait: the token is in memory at once, and only the latest one goes to
    // the keyring once it answers the one before.
    void writesAnswerLaterAndInOrder()
    {
        auto keyring = HeldKeyring::install();
        CredentialStore& store = CredentialStore::shared();
        QSignalSpy answered(&store, &CredentialStore::writeAnswered);
        store.setToken(QStringLiteral("first"));
        QCOMPARE(store.token(), QString("first"));
        QVERIFY(store.isWriting());
        store.setToken(QStringLiteral("second"));
        store.setToken(QStringLiteral("third"));
        QCOMPARE(store.token(), QString("third"));
        QCOMPARE(keyring->writes, QStringList{"first"});

        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::stored);
        QCOMPARE(keyring->writes, QStringList({"first", "third"}));
        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::stored);
        QVERIFY(!store.isWriting());
        QCOMPARE(keyring->stored, QString("third"));
        QCOMPARE(answered.count(), 2);
        QCOMPARE(answered.last().first().toBool(), true);

        store.removeToken();
        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::stored);
        QCOMPARE(keyring->stored, QString());
        QCOMPARE(store.token(), QString());
    }

    // A keyring that refuses (its unlock prompt dismissed): the token stays for the run, one
    // line says so without the token, and the keyring is not asked again to keep one.
    void aRefusedWriteKeepsTheTokenForTheRun()
    {
        auto keyring = HeldKeyring::install();
        CredentialStore& store = CredentialStore::shared();
        QSignalSpy answered(&store, &CredentialStore::writeAnswered);
        store.setToken(QStringLiteral("refused-token-77"));
        QTest::ignoreMessage(QtWarningMsg, "The keyring did not store the login token (the unlock prompt was "
                                           "dismissed); it is kept in memory for this run only");
        QTest::failOnWarning(QRegularExpression("."));
        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::refused);
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.first().first().toBool(), false);
        QCOMPARE(store.backend(), CredentialStore::Backend::memoryOnly);
        QCOMPARE(store.token(), QString("refused-token-77"));

        store.setToken(QStringLiteral("refused-token-78"));
        QCOMPARE(store.token(), QString("refused-token-78"));
        QCOMPARE(keyring->writes.size(), 1);
        // Logging out still asks the keyring to drop whatever an earlier run left there;
        // a second refusal adds no line.
        store.removeToken();
        QCOMPARE(keyring->writes.last(), QString());
        HeldKeyring::answerAll(*keyring, CredentialKeyring::Answer::refused);
        QCOMPARE(store.token(), QString());
        QVERIFY(!anyFileContains("refused-token-7"));
    }
};

QTEST_GUILESS_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
