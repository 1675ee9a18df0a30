/*
 * Checks where the service settings come from and that the shared cipher follows them. The
 * passphrase can come from the environment, the user defaults or the bundle's ServiceDefaults.ini;
 * a test changes one source, reads the value again, then undoes the change and expects the bundled
 * value back. Environment, defaults and shared cipher belong to the whole process, so the tests
 * rely on init() to clear the passphrase overrides first.
 */
#include "Base/AppConfig.h"
#include "Base/Bundle.h"
#include "Base/UserDefaults.h"
#include "Network/EncryptionModel.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kIvKey = QStringLiteral("service/ivPassphrase");
// Has 22 characters, the length bundleDefaultsAreRead() expects of the bundled passphrase. It must
// differ from the bundled one, or the comparisons below would prove nothing.
const QString kOtherPassphrase = QStringLiteral("zyxwvutsrqponmlkjihgfe");
} // namespace

class TestAppConfig : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and data row. A failed check returns from its
    // test early, so a passphrase it left behind is removed here.
    void init()
    {
        qunsetenv("GRIEVANCE_IV_PASSPHRASE");
        AppConfig::clearOverrides();
        UserDefaults::standard().removeObject(kIvKey);
    }
    void cleanup() { UserDefaults::standard().removeObject(kIvKey); }

    void bundleDefaultsAreRead()
    {
        qunsetenv("GRIEVANCE_API_BASE_URL");
        QVERIFY(Bundle::exists("ServiceDefaults.ini"));
        QVERIFY(AppConfig::apiBaseURL().startsWith("https://"));
        QCOMPARE(AppConfig::ivPassphrase().size(), 22);
    }
    void environmentWinsAndSlashIsAdded()
    {
        qputenv("GRIEVANCE_API_BASE_URL", "http://127.0.0.1:8123/api");
        QCOMPARE(AppConfig::apiBaseURL(), QString("http://127.0.0.1:8123/api/"));
        // The root is the base without its last path segment: a base ending in /api/ is cut back
        // to the slash after the port.
        QCOMPARE(AppConfig::serviceRootURL(), QString("http://127.0.0.1:8123/"));
        qunsetenv("GRIEVANCE_API_BASE_URL");
    }
    // The shared cipher keeps what it derived; a changed setting must still reach it.
    void changedPassphraseSettingTakesEffectAtOnce()
    {
        const QString bundled = AppConfig::ivPassphrase();
        const QString key = EncryptionModel::makeRequestKey();
        const QString underBundled = EncryptionModel::shared().encrypt("Pune", key);

        UserDefaults::standard().setKeyedValue(kIvKey, kOtherPassphrase);
        QCOMPARE(AppConfig::ivPassphrase(), kOtherPassphrase);
        const QString underSetting = EncryptionModel::shared().encrypt("Pune", key);
        QVERIFY(underSetting != underBundled);
        // A separate model built from the new passphrase can read the text, so the shared one
        // really used that passphrase and did not merely give different output.
        QCOMPARE(EncryptionModel(kOtherPassphrase).decrypt(underSetting, key), QString("Pune"));

        UserDefaults::standard().removeObject(kIvKey);
        QCOMPARE(AppConfig::ivPassphrase(), bundled);
        // This can hold only because equal text, key and passphrase give equal cipher text.
        QCOMPARE(EncryptionModel::shared().encrypt("Pune", key), underBundled);
    }
    // What a lookup resolved is kept; each way the value can change must still show.
    void passphraseChangedAfterALookupShows_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("environment") << "environment";
        QTest::newRow("file written by another writer, then synchronised") << "file";
    }
    void passphraseChangedAfterALookupShows()
    {
        QFETCH(QString, source);
        const QString bundled = AppConfig::ivPassphrase();
        QVERIFY(bundled != kOtherPassphrase);
        if (source == "environment") {
            qputenv("GRIEVANCE_IV_PASSPHRASE", kOtherPassphrase.toUtf8());
        } else {
            QSettings other(UserDefaults::standard().fileName(), QSettings::NativeFormat);
            other.setValue(kIvKey, kOtherPassphrase);
            other.sync();
            // The value was written through another QSettings object, so the defaults must pick it
            // up here without a setKeyedValue() of their own.
            UserDefaults::standard().synchronize();
        }
        QCOMPARE(AppConfig::ivPassphrase(), kOtherPassphrase);
        qunsetenv("GRIEVANCE_IV_PASSPHRASE");
        UserDefaults::standard().removeObject(kIvKey);
        QCOMPARE(AppConfig::ivPassphrase(), bundled);
    }
    void movedBundleIsReadAgain()
    {
        const QString bundled = AppConfig::ivPassphrase();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile ini(QDir(dir.path()).filePath("ServiceDefaults.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[service]\nivPassphrase=" + kOtherPassphrase.toUtf8() + "\n");
        ini.close();
        const QByteArray previous = qgetenv("GRIEVANCE_BUNDLE_DIR");
        qputenv("GRIEVANCE_BUNDLE_DIR", dir.path().toUtf8());
        // Kept in a variable so that the folder is put back before the first check: a failing
        // QCOMPARE returns at once and would leave later tests on the temporary bundle.
        const QString moved = AppConfig::ivPassphrase();
        qputenv("GRIEVANCE_BUNDLE_DIR", previous);
        QCOMPARE(moved, kOtherPassphrase);
        QCOMPARE(AppConfig::ivPassphrase(), bundled);
    }
    // Fields of two requests in turn: each keeps its own key.
    void interleavedRequestKeysStayApart()
    {
        const EncryptionModel& model = EncryptionModel::shared();
        const QString first = EncryptionModel::makeRequestKey();
        const QString second = EncryptionModel::makeRequestKey();
        const QString a = model.encrypt("Kothrud", first);
        const QString b = model.encrypt("Kothrud", second);
        QVERIFY(a != b);
        QCOMPARE(model.decrypt(a, first), QString("Kothrud"));
        QCOMPARE(model.decrypt(b, second), QString("Kothrud"));
        QCOMPARE(model.decrypt(a, first), model.decrypt(b, second));
    }
};

QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
