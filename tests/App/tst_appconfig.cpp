#include "Base/AppConfig.h"
#include "Base/Bundle.h"

#include <QtTest>

class TestAppConfig : public QObject {
    Q_OBJECT
private slots:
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
        QCOMPARE(AppConfig::serviceRootURL(), QString("http://127.0.0.1:8123/"));
        qunsetenv("GRIEVANCE_API_BASE_URL");
    }
};

QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
