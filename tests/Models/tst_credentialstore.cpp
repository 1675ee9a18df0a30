#include "Base/CredentialStore.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"

#include <QDBusConnection>
#include <QtTest>

#include <qt6keychain/keychain.h>

// Runs twice: in the session of the test command (a Secret Service answers) and
// with a session bus address that leads nowhere. Each case skips itself in the
// other setting, so neither ever waits on a store that cannot answer.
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
    void cleanupTestCase() { UserModel::removeUserDetail(); }

    void keyringKeepsTheTokenAcrossRuns()
    {
        if (!sessionBusPresent())
            QSKIP("No session bus: the Secret Service case runs inside dbus-run-session");
        CredentialStore& store = CredentialStore::shared();
        store.resetForTests();
        QCOMPARE(store.token(), QString());
        QCOMPARE(store.backend(), CredentialStore::Backend::secretStore);

        UserModel(QVariantMap{{"first_name", "Asha"}, {"token", "keyring-token-91ab"}}).saveUserDetail();
        QCOMPARE(storedInKeyring(m_service), QString("keyring-token-91ab"));
        QVERIFY(!anyFileContains("keyring-token-91ab"));

        // A new run: nothing cached, the token comes back from the store.
        store.resetForTests();
        QCOMPARE(UserModel::loadUserDetail().token, QString("keyring-token-91ab"));

        UserModel::removeUserDetail();
        QCOMPARE(storedInKeyring(m_service), QString());
        store.resetForTests();
        QCOMPARE(store.token(), QString());
        QCOMPARE(store.backend(), CredentialStore::Backend::secretStore);
    }

    void withoutSecretServiceTheTokenStaysInMemory()
    {
        if (sessionBusPresent())
            QSKIP("A session bus answers: the no-service case runs with a dead bus address");
        CredentialStore& store = CredentialStore::shared();
        store.resetForTests();
        // Long enough that only the store's own error, not the wait bound, can end the read.
        store.setTimeoutMs(60000);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Secret store unavailable \\(\\d+\\)"));
        QCOMPARE(store.token(), QString());
        QCOMPARE(store.backend(), CredentialStore::Backend::memoryOnly);

        UserModel(QVariantMap{{"first_name", "Asha"}, {"token", "memory-token-3d77"}}).saveUserDetail();
        QCOMPARE(UserModel::loadUserDetail().token, QString("memory-token-3d77"));
        QCOMPARE(UserModel::loadUserDetail().firstname, QString("Asha"));
        QVERIFY(!anyFileContains("memory-token-3d77"));
        QVERIFY(QFile::exists(UserDefaults::standard().fileName()));

        // The next run starts without it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Secret store unavailable"));
        store.resetForTests();
        QCOMPARE(UserModel::loadUserDetail().token, QString());
        QCOMPARE(UserModel::loadUserDetail().firstname, QString("Asha"));
    }
};

QTEST_GUILESS_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
