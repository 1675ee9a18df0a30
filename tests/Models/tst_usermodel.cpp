/*
 * Takes a user through saving, loading and removal and checks where each part ends up: the profile
 * under "userDetail" in the settings file, the token in CredentialStore. Further tests cover
 * building a user from a reply, moving a token out of an older archive, the completeness check
 * with its banner, and keyed preferences. Settings, credential store and banner history are shared
 * by the whole process, so init resets the user and the history before every row. The application
 * and service names are set before that first reset, since everything stored afterwards goes under
 * them.
 */
#include "Base/BannerPresenter.h"
#include "Base/ColorPalette.h"
#include "Base/CredentialStore.h"
#include "Base/Localization.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"

#include <QtTest>

// Needed for Gender to be used as a data column.
Q_DECLARE_METATYPE(Gender)

namespace {

// A reply with every field filled, so a test can change one key and know what caused the result.
// The id is a number on purpose: it must come back as "1042".
QVariantMap fullReply()
{
    return {{"first_name", "Asha"},
            {"middle_name", "R"},
            {"last_name", "Patil"},
            {"email", "asha@example.in"},
            {"mobile", "9876543210"},
            {"gender", "Female"},
            {"token", "bearer-7c1e"},
            {"date_of_birth", "12-03-1990"},
            {"id", 1042}};
}

// Returns the raw bytes, so a token is found wherever it sits in the file. A file that can't be
// opened gives an empty array, so a check that something is absent needs a second check that
// something is present.
QByteArray settingsFileText()
{
    QFile file(UserDefaults::standard().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a second process would read from the file.
QVariant onDisk(const QString& key)
{
    QSettings fresh(UserDefaults::standard().fileName(), QSettings::IniFormat);
    return fresh.value(key);
}

// Compares field by field, so a failure names the field. A failed QCOMPARE returns from this
// helper only: the caller carries on, though the test is already marked as failed.
void compareUsers(const UserModel& actual, const UserModel& expected)
{
    QCOMPARE(actual.firstname, expected.firstname);
    QCOMPARE(actual.middlename, expected.middlename);
    QCOMPARE(actual.lastname, expected.lastname);
    QCOMPARE(actual.email, expected.email);
    QCOMPARE(actual.mobileNo, expected.mobileNo);
    QCOMPARE(actual.gender, expected.gender);
    QCOMPARE(actual.token, expected.token);
    QCOMPARE(actual.date_of_birth, expected.date_of_birth);
    QCOMPARE(actual.id, expected.id);
}

} // namespace

class TestUserModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GrievanceHelpline");
        QCoreApplication::setApplicationName("tst_usermodel");
        QVERIFY(
            LocalizationParam::shared().loadLocalizationFromFile(GRIEVANCE_TEST_DATA_DIR "/Models/localization.plist"));
        // Has to come before the first init, whose removeUserDetail is the first call here that
        // works on the stored user.
        CredentialStore::shared().setServiceName("GrievanceTests/tst_usermodel");
    }
    void init()
    {
        UserModel::removeUserDetail();
        // Cleared last, so each row starts with no banners and can expect an exact count of zero
        // or one.
        BannerPresenter::clearHistory();
    }
    // init cleans up only before a test, so the user saved by the last one is removed here.
    void cleanupTestCase() { UserModel::removeUserDetail(); }

    void nothingStoredGivesEmptyUser()
    {
        const UserModel user = UserModel::loadUserDetail();
        // An absent user equals one built from an empty dictionary: empty texts and gender male,
        // never an error.
        compareUsers(user, UserModel(QVariantMap()));
        QCOMPARE(user.firstname, QString(""));
        QCOMPARE(user.gender, Gender::male);
        QVERIFY(!UserModel::isProfileComplete());
        // isProfileComplete() does more than answer: when it returns false it also posts a banner.
        // Loading posts none, so the count is exactly one.
        QCOMPARE(BannerPresenter::history().size(), 1);
    }

    void fromReply_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // Used only by the "id" and "first_name" rows. The gender is compared in every row, so the
        // others expect the default, male.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Gender>("gender");
        QTest::newRow("number id") << "id" << QVariant(12) << "12" << Gender::male;
        QTest::newRow("null name") << "first_name" << QVariant::fromValue(nullptr) << "" << Gender::male;
        QTest::newRow("list name") << "first_name" << QVariant(QVariantList{"a"}) << "" << Gender::male;
        QTest::newRow("display Female") << "gender" << QVariant("Female") << "" << Gender::female;
        QTest::newRow("raw female") << "gender" << QVariant("female") << "" << Gender::female;
        QTest::newRow("raw, upper case") << "gender" << QVariant("TRANSGENDER") << "" << Gender::transgender;
        QTest::newRow("display name") << "gender" << QVariant("Trans Person") << "" << Gender::transgender;
        // Unknown or empty text falls back to male, where genderFromText by itself finds nothing.
        QTest::newRow("unknown gender") << "gender" << QVariant("other") << "" << Gender::male;
        QTest::newRow("empty gender") << "gender" << QVariant("") << "" << Gender::male;
    }
    void fromReply()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(Gender, gender);
        // The dictionary holds a single key, so this also shows that the missing ones do no harm.
        const UserModel user(QVariantMap{{key, value}});
        QCOMPARE(user.gender, gender);
        if (key == "id")
            QCOMPARE(user.id, text);
        if (key == "first_name")
            QCOMPARE(user.firstname, text);
    }

    void roundTripKeepsEveryFieldAndNoTokenOnDisk_data()
    {
        QTest::addColumn<QString>("gender");
        QTest::addColumn<Gender>("expected");
        QTest::newRow("male") << "Male" << Gender::male;
        QTest::newRow("female") << "Female" << Gender::female;
        // This row gives the raw value and the other two give display names; either form must
        // survive saving and loading.
        QTest::newRow("transgender") << "transgender" << Gender::transgender;
    }
    void roundTripKeepsEveryFieldAndNoTokenOnDisk()
    {
        QFETCH(QString, gender);
        QFETCH(Gender, expected);
        QVariantMap reply = fullReply();
        reply["gender"] = gender;
        const UserModel saved(reply);
        QCOMPARE(saved.gender, expected);
        saved.saveUserDetail();

        // The comparison includes the token, although the checks below show that the file doesn't
        // contain it; loading has to put the two sources together again.
        compareUsers(UserModel::loadUserDetail(), saved);
        QCOMPARE(UserModel::loadUserDetail().id, QString("1042"));
        QVERIFY(onDisk("userDetail").isValid());
        QVERIFY(!settingsFileText().contains("bearer-7c1e"));
        // Proves that the file was really read, without which the missing token above would mean
        // nothing.
        QVERIFY(settingsFileText().contains("Patil"));
        QVERIFY(UserModel::isProfileComplete());
        QVERIFY(BannerPresenter::history().isEmpty());

        UserModel::removeUserDetail();
        compareUsers(UserModel::loadUserDetail(), UserModel(QVariantMap()));
        // Removal has to reach both places; clearing the settings alone would leave the token
        // behind.
        QCOMPARE(CredentialStore::shared().token(), QString());
        QVERIFY(!onDisk("userDetail").isValid());
    }

    // A new save replaces the user and its token.
    void saveReplacesTheEarlierUser()
    {
        UserModel(fullReply()).saveUserDetail();
        // Has no last name, so the loaded one must be empty. If saving merged with the earlier
        // user, "Patil" would still be there.
        QVariantMap other{{"first_name", "Ravi"}, {"token", "second-token"}};
        UserModel(other).saveUserDetail();
        const UserModel loaded = UserModel::loadUserDetail();
        QCOMPARE(loaded.firstname, QString("Ravi"));
        QCOMPARE(loaded.lastname, QString());
        QCOMPARE(loaded.token, QString("second-token"));
    }

    void tokenMovesFromAnOlderArchive_data()
    {
        QTest::addColumn<QString>("storedToken");
        QTest::addColumn<QString>("expected");
        // The archive's token is used only when the store has none; one already in the store wins,
        // as the second row shows.
        QTest::newRow("store empty") << ""
                                     << "legacy-token-5f2c";
        QTest::newRow("store holds one") << "newer-token"
                                         << "newer-token";
    }
    void tokenMovesFromAnOlderArchive()
    {
        QFETCH(QString, storedToken);
        QFETCH(QString, expected);
        CredentialStore::shared().setToken(storedToken);
        const QString path = UserDefaults::standard().fileName();
        // QFile::copy() doesn't overwrite, so it would fail if the old settings file were still
        // there.
        QFile::remove(path);
        QVERIFY(QFile::copy(GRIEVANCE_TEST_DATA_DIR "/Models/older-archive.conf", path));
        // The copy takes over the permissions of its source, which may be read-only, and the load
        // below has to rewrite the file.
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The file was replaced behind the back of the open settings object, so this comes before
        // the load to make it notice the new content.
        UserDefaults::standard().synchronize();

        // This load also performs the move: it takes the token over and removes it from the file.
        const UserModel user = UserModel::loadUserDetail();
        QCOMPARE(user.token, expected);
        QCOMPARE(user.firstname, QString("Asha"));
        QCOMPARE(user.middlename, QString("R"));
        QCOMPARE(user.email, QString("asha.patil@example.in"));
        QCOMPARE(user.mobileNo, QString("9876543210"));
        QCOMPARE(user.gender, Gender::female);
        QCOMPARE(user.date_of_birth, QString("12-03-1990"));
        QCOMPARE(user.id, QString("1042"));

        QVERIFY(!settingsFileText().contains("legacy-token-5f2c"));
        // Looks for the key as well as the value. The JSON is stored inside a quoted INI string,
        // so its quotes appear in the file with a backslash before them.
        QVERIFY(!settingsFileText().contains("\\\"token\\\""));
        // Rewriting the user must leave the other keys of the file alone.
        QVERIFY(UserPreferences::boolForKey("isUserLoggedIn"));
        QCOMPARE(CredentialStore::shared().token(), expected);
        // Once moved, the token comes from the store alone.
        QCOMPARE(UserModel::loadUserDetail().token, expected);
        CredentialStore& store = CredentialStore::shared();
        // Storing the token may finish later. QTRY_VERIFY keeps the event loop running while it
        // waits, so the write can complete before the store is reset.
        QTRY_VERIFY(!store.isWriting());
        // Only this backend is reset and loaded again, to show that the token comes back from it
        // and not just from memory.
        if (store.backend() == CredentialStore::Backend::secretStore) {
            store.resetForTests();
            store.load();
            QTRY_VERIFY(store.isLoaded());
            QCOMPARE(store.token(), expected);
        }
    }

    void unreadableArchiveGivesEmptyUser_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("not JSON") << QVariant(QByteArray("\x01\x02garbage"));
        QTest::newRow("JSON list") << QVariant(QByteArray("[{\"first_name\":\"Asha\"}]"));
        QTest::newRow("JSON text") << QVariant(QByteArray("\"Asha\""));
        // This is a valid user in JSON, but stored as text instead of bytes. The stored type
        // counts too, so it is refused.
        QTest::newRow("text, not data") << QVariant(QString("{\"first_name\":\"Asha\"}"));
        QTest::newRow("a Boolean") << QVariant(true);
    }
    void unreadableArchiveGivesEmptyUser()
    {
        QFETCH(QVariant, stored);
        UserDefaults::standard().setKeyedValue("userDetail", stored);
        // Whatever is wrong with the stored value, the result is the same empty user as when
        // nothing is stored.
        compareUsers(UserModel::loadUserDetail(), UserModel(QVariantMap()));
    }

    void profileCompleteness_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("complete");
        // The empty key means that the reply is left as it is.
        QTest::newRow("all filled") << ""
                                    << "" << true;
        // Blanks count as missing. First name, last name, e-mail and mobile are required; the rows
        // for middle name, id and date of birth show that those may be empty.
        QTest::newRow("first name blanks") << "first_name"
                                           << "   " << false;
        QTest::newRow("last name line breaks") << "last_name"
                                               << "\n\r\n"
                                               << false;
        QTest::newRow("no e-mail") << "email"
                                   << "" << false;
        QTest::newRow("no mobile") << "mobile"
                                   << " \t" << false;
        QTest::newRow("no middle name") << "middle_name"
                                        << "" << true;
        QTest::newRow("no id") << "id"
                               << "" << true;
        QTest::newRow("no date of birth") << "date_of_birth"
                                          << "" << true;
    }
    void profileCompleteness()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, complete);
        QVariantMap reply = fullReply();
        if (!key.isEmpty())
            reply[key] = value;
        UserModel(reply).saveUserDetail();
        // Must run before the history is examined, since this call is what posts the banner.
        QCOMPARE(UserModel::isProfileComplete(), complete);
        // An incomplete profile gives exactly one banner. The check also ensures that constFirst()
        // below isn't called on an empty list.
        QCOMPARE(BannerPresenter::history().size(), complete ? 0 : 1);
        if (!complete) {
            const BannerMessage& banner = BannerPresenter::history().constFirst();
            QCOMPARE(banner.title, QString());
            QCOMPARE(banner.subtitle, QString("Please complete your profile for Grievance Registration"));
            QCOMPARE(banner.imageName, QString());
            QCOMPARE(banner.kind, BannerKind::validation);
        }
    }

    void keyedValues()
    {
        UserDefaults& defaults = UserDefaults::standard();
        // Null and invalid values are dropped only at the top level. Of the four keys below,
        // "kept" and "nested" remain, while the null inside "nested" is still counted.
        const QVariantMap nested{{"inner", QVariant::fromValue(nullptr)}};
        defaults.setKeyedValue("dict", QVariantMap{{"kept", "x"},
                                                   {"null", QVariant::fromValue(nullptr)},
                                                   {"invalid", QVariant()},
                                                   {"nested", nested}});
        const QVariantMap stored = onDisk("dict").toMap();
        // QVariantMap keeps its keys sorted, so the order of this list is fixed.
        QCOMPARE(stored.keys(), (QStringList{"kept", "nested"}));
        QCOMPARE(stored.value("nested").toMap().size(), 1);

        defaults.setKeyedValue("skippedLogin", true);
        QVERIFY(UserPreferences::boolForKey("skippedLogin"));
        // Setting an invalid value removes the key instead of storing an empty one.
        defaults.setKeyedValue("skippedLogin", QVariant());
        QVERIFY(!onDisk("skippedLogin").isValid());
        QVERIFY(!UserPreferences::boolForKey("skippedLogin"));
        defaults.removeObject("dict");
        QVERIFY(!defaults.value("dict").isValid());
    }

    void typedReadsGiveDefaults()
    {
        // A typed read gives its default unless the stored value already has that type; nothing is
        // converted. For example, QVariant("yes").toBool() is true, yet boolForKey("text") must be
        // false.
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setKeyedValue("text", "yes");
        defaults.setKeyedValue("data", QByteArray("\x01\x02", 2));
        UserPreferences::setBool("flag", true);

        QVERIFY(UserPreferences::boolForKey("flag"));
        QCOMPARE(UserPreferences::stringForKey("text"), QString("yes"));
        QCOMPARE(UserPreferences::dataForKey("data"), QByteArray("\x01\x02", 2));

        QVERIFY(!UserPreferences::boolForKey("text"));
        QCOMPARE(UserPreferences::stringForKey("data"), QString());
        QCOMPARE(UserPreferences::dataForKey("text"), QByteArray());
        QVERIFY(!UserPreferences::boolForKey("missing"));
        // An empty key is treated like a missing one by all three readers.
        QVERIFY(!UserPreferences::boolForKey(""));
        QCOMPARE(UserPreferences::stringForKey(""), QString());
        QCOMPARE(UserPreferences::dataForKey(""), QByteArray());
        // A stored false and a missing key read the same, so flag is first set to true to show
        // that this write takes effect.
        UserPreferences::setBool("flag", false);
        QVERIFY(!UserPreferences::boolForKey("flag"));
        // These keys aren't part of the user that init removes, so the test clears them itself.
        for (const char* key : {"text", "data", "flag"})
            defaults.removeObject(key);
    }
};

// Runs on QCoreApplication, so no display is needed, while QTRY_VERIFY still has an event loop to
// work with.
QTEST_GUILESS_MAIN(TestUserModel)
#include "tst_usermodel.moc"
