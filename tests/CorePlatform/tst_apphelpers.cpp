/*
 * Checks the process-wide helpers that other code can build on: character filters, device metrics,
 * logging, reachability, the clock and location prompts. Several of them keep global state behind
 * override hooks, so init() routes log lines into a list before each test, and cleanup() puts back
 * the sink, the device and the alert handler. The reachability and clock overrides are outside
 * cleanup(), so the test that sets them also clears them. The debug log test starts this same
 * executable again as a child process, which gives each case its own environment.
 */
#include "Base/AllowedCharacters.h"
#include "Base/Clock.h"
#include "Base/DeviceGlobals.h"
#include "Base/Localization.h"
#include "Base/LocationManager.h"
#include "Base/Log.h"
#include "Base/Reachability.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

// addColumn and QFETCH in the deviceFlags() test look up the metatype of the values they store, so
// the enum has to be known to Qt's type system.
Q_DECLARE_METATYPE(DeviceProfile)

class TestAppHelpers : public QObject {
    Q_OBJECT
private:
    // Log lines caught by the sink from init(), in order of arrival. Some tests compare the whole
    // list, so one extra log line from a helper makes them fail.
    QStringList lines;

private slots:
    void init()
    {
        lines.clear();
        // The sink captures this, so it must not outlive the test object; cleanup() replaces it
        // with an empty function.
        Log::setSink([this](const QString& line) { lines << line; });
    }
    void cleanup()
    {
        Log::setSink({});
        DeviceGlobals::setOverride(std::nullopt);
        LocationManager::setAlertHandler({});
    }

    void allowedCharacterTexts()
    {
        // 53 is 52 letters plus the closing space, and 62 is the same 52 letters plus ten digits.
        // The last check ties the two together: chopped(1) drops the space before the digits are
        // appended.
        QCOMPARE(lettersAndSpace().size(), 53);
        QVERIFY(lettersAndSpace().endsWith(u' '));
        QCOMPARE(digitsAndSpace(), QString("1234567890 "));
        QCOMPARE(lettersAndDigits().size(), 62);
        QVERIFY(!lettersAndDigits().contains(u' '));
        QCOMPARE(lettersAndDigits(), lettersAndSpace().chopped(1) + "1234567890");
    }

    void typedTextFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("name") << "Ravi Kumar" << lettersAndSpace() << true;
        QTest::newRow("name with digit") << "Ravi2" << lettersAndSpace() << false;
        // An empty text holds no character outside the set, so it is accepted; refusing it would
        // stop a user from deleting.
        QTest::newRow("deletion") << "" << lettersAndSpace() << true;
        // Membership in the given text decides, not the Unicode category, so a letter beyond the
        // 52 listed ones is refused.
        QTest::newRow("accented letter") << QString::fromUtf8("Jos\xC3\xA9") << lettersAndSpace() << false;
        QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80") << lettersAndDigits() << false;
        QTest::newRow("identifier") << "AB12cd" << lettersAndDigits() << true;
        QTest::newRow("identifier with blank") << "AB 12" << lettersAndDigits() << false;
        QTest::newRow("number with blank") << "98 76" << digitsAndSpace() << true;
        QTest::newRow("number with dash") << "98-76" << digitsAndSpace() << false;
    }
    void typedTextFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, allowed);
        QFETCH(bool, accepted);
        QCOMPARE(AllowedCharacters::consistsOf(typed, allowed), accepted);
    }

    void deviceFlags_data()
    {
        QTest::addColumn<DeviceProfile>("profile");
        QTest::addColumn<bool>("pad");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("six");
        QTest::addColumn<bool>("sixPlus");
        QTest::addColumn<bool>("x");
        // Width alone cannot tell phone from phone667, as both are 375 wide. The height separates
        // the size classes: 667 goes with six, 736 with sixPlus and 812 with x, while the tablet
        // matches none of them.
        QTest::newRow("phone") << DeviceProfile::phone << false << 375.0 << 812.0 << false << false << true;
        QTest::newRow("phone667") << DeviceProfile::phone667 << false << 375.0 << 667.0 << true << false << false;
        QTest::newRow("phone736") << DeviceProfile::phone736 << false << 414.0 << 736.0 << false << true << false;
        QTest::newRow("tablet") << DeviceProfile::tablet << true << 768.0 << 1024.0 << false << false << false;
    }
    void deviceFlags()
    {
        QFETCH(DeviceProfile, profile);
        QFETCH(bool, pad);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, six);
        QFETCH(bool, sixPlus);
        QFETCH(bool, x);
        DeviceGlobals::setOverride(profile);
        QCOMPARE(isIPad(), pad);
        QCOMPARE(isIPhone(), !pad);
        QCOMPARE(screenWidth(), width);
        QCOMPARE(screenHeight(), height);
        // All four profiles are taller than wide, so the longer side is the height.
        QCOMPARE(screenMaxLength(), height);
        QCOMPARE(isIPhone6(), six);
        QCOMPARE(isIPhone6Plus(), sixPlus);
        QCOMPARE(isIPhoneX(), x);
        // Names and profiles must map both ways, because the environment variable and the settings
        // store a profile by its name.
        QCOMPARE(DeviceGlobals::profileFromName(DeviceGlobals::profileName(profile)), std::optional(profile));
    }

    void defaultProfileIsTheTallPhone()
    {
        // A value inherited from the shell would take the place of the default and make the next
        // check meaningless.
        QVERIFY(qEnvironmentVariableIsEmpty("GRIEVANCE_DEVICE"));
        QCOMPARE(DeviceGlobals::configuredProfile(), DeviceProfile::phone);
        // An unknown name gives no profile here; falling back to phone is left to
        // readConfiguredProfile().
        QCOMPARE(DeviceGlobals::profileFromName("watch"), std::nullopt);
        // A tablet whose screen is 667 high is still no phone size class.
        DeviceGlobals::setOverride(DeviceGlobals::DeviceInfo{true, 375, 667});
        QVERIFY(!isIPhone6());
    }

    // Walks through the order of precedence: a stored setting beats the built-in default, and the
    // environment beats the setting. An unknown name in the environment leads to phone, not to the
    // stored phone736, which is still present at that point.
    void profileComesFromEnvironmentThenSettings()
    {
        QSettings settings;
        settings.setValue("device/profile", "phone736");
        settings.sync();
        QCOMPARE(DeviceGlobals::readConfiguredProfile(), DeviceProfile::phone736);
        qputenv("GRIEVANCE_DEVICE", "tablet");
        QCOMPARE(DeviceGlobals::readConfiguredProfile(), DeviceProfile::tablet);
        qputenv("GRIEVANCE_DEVICE", "watch");
        // Must come before the call that warns. Qt Test also fails the test if the announced
        // message never arrives, so this checks the warning as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown device profile \"watch\""));
        QCOMPARE(DeviceGlobals::readConfiguredProfile(), DeviceProfile::phone);
        qunsetenv("GRIEVANCE_DEVICE");
        // The key lives in persistent settings, so leaving it behind would change the default
        // profile seen by later runs.
        settings.remove("device/profile");
        settings.sync();
        QCOMPARE(DeviceGlobals::readConfiguredProfile(), DeviceProfile::phone);
    }

    void logValuesSkipsAbsentValues()
    {
        // Six arguments give four lines: the invalid QVariant and the empty optional leave no line
        // at all, not even a blank one. The rest keep their order, and the Boolean prints as a
        // word.
        logValues(QStringLiteral("Error("), QVariant(), 404, std::optional<QString>(), 1.5, true);
        QCOMPARE(lines, QStringList({"Error(", "404", "1.5", "true"}));
    }

    // A map is logged as one line, with redaction reaching through the nested list into the inner
    // map. The harmless message text has to survive, so hiding the whole reply would not pass.
    void logsNeverShowSecrets()
    {
        const QVariantMap reply{
            {"_resultflag", true},
            {"message", "OTP sent"},
            {"access_token", "5C2D-KEY"},
            {"otp", "483920"},
            {"userdetails",
             QVariantList{QVariantMap{
                 {"email", "ravi@example.in"}, {"firstname", "Ravi"}, {"token", "secret-bearer"}, {"userid", "17"}}}}};
        logValues(reply);
        QCOMPARE(lines.size(), 1);
        const QString line = lines.first();
        // This is a plain substring search over the entire line, so a sample value such as 17 must
        // not occur in any text that is meant to stay visible.
        for (const char* secret : {"5C2D-KEY", "483920", "ravi@example.in", "Ravi", "secret-bearer", "17"})
            QVERIFY2(!line.contains(secret), secret);
        QVERIFY(line.contains("OTP sent"));
        QVERIFY(line.contains("<redacted>"));
        // A bare text is hidden as a whole, but an empty one stays empty, so the log can still
        // show that nothing was there.
        QCOMPARE(redacted(QStringLiteral("483920")), QString("<redacted>"));
        QCOMPARE(redacted(QString()), QString());
        QCOMPARE(redacted(reply).value("message"), QVariant("OTP sent"));
    }

    // A normal run keeps the debug lines to itself; the switch, or the Qt logging rules,
    // show them under the app's category, with their texts as they are.
    void debugLinesShowOnlyWhenAskedFor_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("shown");
        // An empty variable name means that nothing is added to the child's environment.
        QTest::newRow("normal run") << ""
                                    << "" << false;
        QTest::newRow("switch on") << "GRIEVANCE_DEBUG_LOG"
                                   << "1" << true;
        QTest::newRow("switch off") << "GRIEVANCE_DEBUG_LOG"
                                    << "0" << false;
        QTest::newRow("logging rules") << "QT_LOGGING_RULES"
                                       << "grievance.debug=true" << true;
    }
    void debugLinesShowOnlyWhenAskedFor()
    {
        // The child process runs this same function and takes this branch, which also keeps it
        // from starting children of its own. It passes here once for each data row, so its output
        // repeats; the parent only looks for whether a text occurs.
        if (qEnvironmentVariableIsSet("TST_APPHELPERS_CHILD")) {
            // init() has installed the capturing sink in the child too. Without this the lines
            // would end up in the list and not in the output that the parent reads.
            Log::setSink({});
            logValues(QStringLiteral("deinit TrackGrievanceListViewController"), 1);
            qCWarning(grievanceLog) << "a warning";
            return;
        }
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(bool, shown);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables are removed first, so that the shell which started the tests cannot
        // decide the outcome; a row then adds back the one it needs.
        environment.remove(QString::fromLatin1(Log::debugSwitch));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        environment.insert(QStringLiteral("TST_APPHELPERS_CHILD"), QStringLiteral("1"));
        // Puts the category in front of each message, so the comparisons below check the category
        // along with the text.
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
        if (!variable.isEmpty())
            environment.insert(variable, value);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("debugLinesShowOnlyWhenAskedFor")});
        QVERIFY(child.waitForFinished(30000));
        // Reads both channels, so the checks do not depend on which one a message is written to.
        const QString output = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
        QCOMPARE(output.contains(QStringLiteral("grievance: deinit TrackGrievanceListViewController\n")), shown);
        // The trailing line break makes the match cover the message to its end: a logged 12 would
        // not pass for 1.
        QCOMPARE(output.contains(QStringLiteral("grievance: 1\n")), shown);
        // The warning must appear in every case. It proves that the child ran and its output was
        // read, so the rows expecting no debug lines cannot pass on empty output.
        QVERIFY2(output.contains(QStringLiteral("grievance: a warning")), qPrintable(output));
    }

    void reachabilityAndClockSeams()
    {
        Reachability::setOverride(false);
        QVERIFY(!Reachability::isReachable());
        Reachability::setOverride(true);
        QVERIFY(Reachability::isReachable());
        Reachability::setOverride(std::nullopt);
        // No backend on these machines: unknown counts as reachable.
        QVERIFY(Reachability::isReachable());

        // A date well in the past, so the last check would fail if the override were still active.
        const QDateTime fixed(QDate(2024, 1, 31), QTime(23, 59, 59));
        Clock::setOverride([fixed] { return fixed; });
        QCOMPARE(Clock::now(), fixed);
        Clock::setOverride({});
        // The two clock readings happen at slightly different moments, hence a tolerance of under
        // five seconds and not equality.
        QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 5);
    }

    void locationManagerAsksToEnableServices()
    {
        // The alert texts come from the phrase table, which answers with empty strings until it is
        // loaded.
        QVERIFY(LocalizationParam::shared().loadLocalization());
        QList<LocationManager::Alert> alerts;
        LocationManager::setAlertHandler([&](const LocationManager::Alert& alert) { alerts << alert; });
        LocationManager manager;
        // Asking for a location before there is one returns nothing and raises the alert as a side
        // effect, exactly once.
        QVERIFY(!manager.currentLocation());
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first().title, QString("Enable location services"));
        QCOMPARE(alerts.first().cancelTitle, QString("Cancel"));
        QCOMPARE(alerts.first().otherTitle, QString("Go to settings"));

        manager.didChangeAuthorizationStatus(LocationManager::AuthorizationStatus::denied);
        QCOMPARE(lines, QStringList({"Location Access denied."}));
        // An empty update is accepted and leaves the location unset.
        manager.didUpdateLocations({});
        QVERIFY(!manager.currentLocation());
        manager.didChangeAuthorizationStatus(LocationManager::AuthorizationStatus::authorizedWhenInUse);
        QVERIFY(manager.isUpdatingLocation());
        // Of several positions in one update the last one counts, so 18.52 wins over 1. Receiving
        // a position also ends the updating that the authorization started.
        manager.didUpdateLocations({{1, 2, {}}, {18.52, 73.85, {}}});
        QCOMPARE(manager.currentLocation()->latitude, 18.52);
        QVERIFY(!manager.isUpdatingLocation());
    }
};

QTEST_GUILESS_MAIN(TestAppHelpers)
#include "tst_apphelpers.moc"
