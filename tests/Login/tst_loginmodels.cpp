/*
 * Checks the login and profile models without opening a window: the parameter maps built for
 * requests, the reading of replies, the texts of the input checks and the verdict on a service
 * reply. Enciphered fields are judged by running them back through the shared EncryptionModel with
 * the key they were built with, so the override set in initTestCase has to be in place before the
 * first test function. Tests that need a stored user call storeUser, and init removes that user
 * before the next function or row. Table-driven tests take their rows from the matching _data
 * function.
 */
#include "Base/AppConfig.h"
#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Base/Localization.h"
#include "Base/UserModel.h"
#include "Login/Core/LoginCalls.h"
#include "Login/Core/LoginChecks.h"
#include "Login/Core/LoginWebserviceModel.h"
#include "Login/Core/ProfileWebServicesModel.h"
#include "Network/EncryptionModel.h"

#include <QtTest>

namespace {

// Default key for both helpers and also the key handed to most models here, so what one side
// enciphers the other can read. editProfileParameters makes its own key instead, which is why the
// helpers accept a different one.
const QString key = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");

QString enc(const QString& text, const QString& withKey = key)
{
    return EncryptionModel::shared().encrypt(text, withKey);
}
// Takes a QVariant so that a map value can be passed straight in. A field missing from a map
// arrives as an invalid QVariant and turns into an empty string, which then fails the comparison
// with the expected text.
QString dec(const QVariant& text, const QString& withKey = key)
{
    return EncryptionModel::shared().decrypt(text.toString(), withKey);
}

// Puts a user into the saved details, from where the models pick up the id or token without being
// passed them. It has to run before the model method under test.
void storeUser(const QString& id, const QString& token)
{
    UserModel user(QVariantMap{{"id", id}, {"first_name", "Asha"}, {"token", token}});
    user.saveUserDetail();
}

} // namespace

class TestLoginModels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Set before anything is encrypted: the helpers and the models share one EncryptionModel,
        // and both directions have to work with the same settings.
        AppConfig::setIvPassphraseOverride(QStringLiteral("abcdefghijklmnopqrstuv"));
        CredentialStore::shared().setServiceName(QStringLiteral("tst_loginmodels"));
        CredentialStore::shared().setTimeoutMs(500);
    }
    // Qt Test runs this before each test function and again before each data row, so a user saved
    // by one test cannot supply the id or token for the next.
    void init()
    {
        BannerPresenter::clearHistory();
        UserModel::removeUserDetail();
    }

    void sendAndVerifyParametersEncryptIdentityFields()
    {
        LoginWebserviceModel model;
        model.email = QStringLiteral("asha@example.org");
        model.otp = QStringLiteral("123456");

        const QVariantMap send = model.sendOTPParameters(key, true);
        // The count pins the exact set of fields: the four read below and nothing else. An extra
        // field would pass the single comparisons unnoticed.
        QCOMPARE(send.size(), 4);
        QCOMPARE(dec(send["emailormobile"]), model.email);
        // Needed beside the line above, because text that is not cipher text passes through
        // decryption unchanged. An address sent in the clear would satisfy the first comparison
        // but not this one.
        QVERIFY(send["emailormobile"] != model.email);
        QCOMPARE(send["access_token"].toString(), key);
        QCOMPARE(send["usertye"].toString(), QString("citizens"));
        // The type is checked as well as the value, since toBool would also accept the text
        // "true".
        QCOMPARE(send["isresend"].typeId(), QMetaType::Bool);
        QCOMPARE(send["isresend"].toBool(), true);
        QCOMPARE(model.sendOTPParameters(key, false)["isresend"].toBool(), false);

        const QVariantMap verify = model.verifyOTPParameters(key, QStringLiteral("complaints"));
        QCOMPARE(verify.size(), 5);
        QCOMPARE(dec(verify["emailormobile"]), model.email);
        QCOMPARE(dec(verify["otp"]), model.otp);
        QVERIFY(verify["otp"] != model.otp);
        QCOMPARE(verify["otp_type"].toString(), QString("complaints"));

        // Unset fields must stay empty instead of becoming the cipher text of an empty string.
        // toString on an absent field gives the same result, so these lines do not tell an empty
        // field from a left-out one.
        LoginWebserviceModel blank;
        QCOMPARE(blank.verifyOTPParameters(key, QString())["emailormobile"].toString(), QString());
        QCOMPARE(blank.verifyOTPParameters(key, QString())["otp"].toString(), QString());
    }

    void userDetailParametersUseStoredUserId()
    {
        storeUser(QStringLiteral("42"), QStringLiteral("tok-1"));
        LoginWebserviceModel model;
        // The model gets nothing but the key, so the "42" found in the result can come only from
        // the user stored above.
        const QVariantMap params = model.userDetailParameters(key);
        QCOMPARE(params.size(), 3);
        QCOMPARE(params["language"].toString(), QString("default"));
        QCOMPARE(dec(params["userid"]), QString("42"));
        QCOMPARE(params["access_token"].toString(), key);
    }

    void replyRule_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("built");
        QTest::addColumn<QString>("banner");

        QTest::newRow("success keeps message silent")
            << QVariantMap{{"_resultflag", true}, {"message", "OTP sent"}} << 200 << true << "<none>";
        QTest::newRow("flag as text") << QVariantMap{{"_resultflag", "true"}} << 200 << true << "<none>";
        QTest::newRow("flag false shows message")
            << QVariantMap{{"_resultflag", false}, {"message", "Invalid OTP"}, {"errormsg", "x"}} << 200 << false
            << "Invalid OTP";
        QTest::newRow("flag absent shows message") << QVariantMap{{"message", "Nope"}} << 200 << false << "Nope";
        // The status outranks the flag: 503 fails the call although _resultflag is true, and the
        // text then comes from errormsg, where a refusal under status 200 takes message.
        QTest::newRow("other status shows errormsg")
            << QVariantMap{{"_resultflag", true}, {"message", "m"}, {"errormsg", "Server down"}} << 503 << false
            << "Server down";
        QTest::newRow("no reply at all") << QVariantMap{{"errormsg", "Offline"}} << -1009 << false << "Offline";
        QTest::newRow("no text: the unreadable reply's") << QVariantMap{} << 0 << false << "<unreadable>";
    }
    void replyRule()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(int, status);
        QFETCH(bool, built);
        QFETCH(QString, banner);

        // The owners' reply rule: a success is silent, a failure tells its text, never an empty one.
        const ServiceResult result = ServiceCall::resultOf(reply, status, key);
        QCOMPARE(result.ok, built);
        // The fallback is looked up while the test runs, so the row does not depend on the wording
        // of the translation.
        const QString expected =
            banner == "<unreadable>" ? localizedString(QStringLiteral("Something strange happened")) : banner;
        QCOMPARE(result.failureText, expected == "<none>" ? QString() : expected);
        // The key comes back with the result for successes and failures alike, which lets the
        // reader of the reply decipher its fields.
        QCOMPARE(result.key, key);
    }

    // In this reply mobile and otp are enciphered while message is plain, and the flag arrives as
    // the number 1 instead of a bool. The model has to cope with all three.
    void sendOtpReplyIsDeciphered()
    {
        const LoginGetOTPResponseModel model(
            {{"_resultflag", 1}, {"mobile", enc("9876543210")}, {"message", "sent"}, {"otp", enc("654321")}}, key);
        QVERIFY(model._resultflag);
        QCOMPARE(model.mobile, QString("9876543210"));
        QCOMPARE(model.message, QString("sent"));
        QCOMPARE(model.otp, QString("654321"));
    }

    void verifyReplyBuildsUser()
    {
        // The user is put together from two levels: id and token come from the top of the reply,
        // the personal fields from userData. The inner id "replaced" is a decoy that must lose
        // against the outer "17".
        const QVariantMap reply{{"_resultflag", true},
                                {"message", "Welcome"},
                                {"userid", enc("17")},
                                {"token", "bearer-abc"},
                                {"userData", QVariantMap{{"first_name", enc("Asha")},
                                                         {"last_name", enc("Rao")},
                                                         {"email", enc("asha@example.org")},
                                                         {"mobile", 9876543210LL},
                                                         {"gender", enc("Female")},
                                                         {"id", "replaced"}}}};
        const LoginVerifyOTPResponseModel model(reply, key);
        QVERIFY(model.resultFlag);
        QCOMPARE(model.message, QString("Welcome"));
        QCOMPARE(model.user.id, QString("17"));
        QCOMPARE(model.user.firstname, QString("Asha"));
        QCOMPARE(model.user.lastname, QString("Rao"));
        QCOMPARE(model.user.email, QString("asha@example.org"));
        // A number is read as its text and, not being cipher text, passes through.
        QCOMPARE(model.user.mobileNo, QString("9876543210"));
        QCOMPARE(model.user.gender, Gender::female);
        QCOMPARE(model.user.token, QString("bearer-abc"));
    }

    // A plain number is accepted as userid and read as the text "23". Without userData the id and
    // token are still set and the first name stays empty.
    void verifyReplyWithoutUserData()
    {
        const LoginVerifyOTPResponseModel model({{"_resultflag", true}, {"userid", 23}, {"token", "t"}}, key);
        QCOMPARE(model.user.id, QString("23"));
        QCOMPARE(model.user.token, QString("t"));
        QCOMPARE(model.user.firstname, QString());
    }

    void userDetailReplyKeepsStoredToken()
    {
        // Three tokens compete here: the stored one, one at the top of the reply and one inside
        // userdetail. The stored one has to win, so that reading the details does not replace the
        // token of the current login.
        storeUser(QStringLiteral("5"), QStringLiteral("stored-token"));
        const GetUserDetailsResponseModel model(
            {{"_resultflag", true},
             {"token", "ignored"},
             {"userdetail", QVariantMap{{"first_name", enc("Ravi")}, {"id", enc("5")}, {"token", "from-reply"}}}},
            key);
        QCOMPARE(model.user.firstname, QString("Ravi"));
        QCOMPARE(model.user.id, QString("5"));
        QCOMPARE(model.user.token, QString("stored-token"));

        // An empty list in place of the map means there are no details. The user then stays wholly
        // empty, and even the stored token is not copied into it.
        const GetUserDetailsResponseModel missing({{"_resultflag", true}, {"userdetail", QVariantList{}}}, key);
        QCOMPARE(missing.user.id, QString());
        QCOMPARE(missing.user.token, QString());
    }

    // Both flags report whether the last call changed the value. The first switch to victim raises
    // them, and setting victim again lowers them, so they do not pile up over several calls.
    void lodgingChangeRule()
    {
        LoginWebserviceModel model;
        model.setLogingGrievanceForType(LodgingGrievanceFor::victim);
        QVERIFY(model.isChangeLogingGrievanceForType_ForVictimDetails);
        QVERIFY(model.isChangeLogingGrievanceForType_ForVictimIdentification);
        model.setLogingGrievanceForType(LodgingGrievanceFor::victim);
        QVERIFY(!model.isChangeLogingGrievanceForType_ForVictimDetails);
        QVERIFY(!model.isChangeLogingGrievanceForType_ForVictimIdentification);

        // It is the wizard's first step model, found among the others by its class.
        auto stepOne = std::make_shared<LoginWebserviceModel>();
        const StepModelList models{stepOne};
        // Comparing shared pointers compares addresses, so this shows that the very same model is
        // returned and not an equal copy.
        QCOMPARE(firstStepModel<LoginWebserviceModel>(models), stepOne);
    }

    // An empty message means the text is accepted. Texts that read as a number are judged by
    // length and first digit, the others as an e-mail address, and the rows sit on the borders
    // between these paths.
    void emailOrMobileChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral("Please enter a valid Email Id / Mobile No.");
        QTest::newRow("empty") << ""
                               << "Email Id / Mobile No should not be empty";
        QTest::newRow("blanks") << "  \n"
                                << "Email Id / Mobile No should not be empty";
        QTest::newRow("ten digits from 9") << "9876543210"
                                           << "";
        QTest::newRow("ten digits from 6") << "6000000000"
                                           << "";
        // The length is right here and the first digit is not, so the general message appears.
        // With nine or eleven digits the message about the length comes instead.
        QTest::newRow("starts with 5") << "5876543210" << invalid;
        QTest::newRow("nine digits") << "987654321"
                                     << "Please enter 10 digit valid mobile number";
        QTest::newRow("eleven digits") << "98765432101"
                                       << "Please enter 10 digit valid mobile number";
        QTest::newRow("leading plus") << "+919876543210" << invalid;
        // Twenty nines exceed the largest unsigned 64-bit value, about 1.8 times ten to the
        // nineteenth. The text therefore no longer counts as a number and gets the general
        // message, not the one about ten digits.
        QTest::newRow("beyond 64 bits is an e-mail check") << "99999999999999999999" << invalid;
        QTest::newRow("digits with a letter") << "98765a3210" << invalid;
        QTest::newRow("good e-mail") << "asha.rao+x@mail.example.org"
                                     << "";
        QTest::newRow("bad e-mail") << "asha@" << invalid;
        QTest::newRow("e-mail with blank") << "asha @example.org" << invalid;
    }
    void emailOrMobileChecks()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(LoginChecks::emailOrMobileError(text), message);
    }

    // Blanks count as no entry and ask for an OTP, whereas a short entry is called invalid. Six
    // digits pass with an empty message.
    void otpChecks_data()
    {
        QTest::addColumn<QString>("otp");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Enter OTP";
        QTest::newRow("blanks") << "   "
                                << "Enter OTP";
        QTest::newRow("five digits") << "12345"
                                     << "Enter valid OTP";
        QTest::newRow("six digits") << "123456"
                                    << "";
    }
    void otpChecks()
    {
        QFETCH(QString, otp);
        QFETCH(QString, message);
        QCOMPARE(LoginChecks::otpError(otp), message);
    }

    // With an e-mail address of four or more letters before the @, the first letter stays and two
    // fewer x than letters follow, so "abcdef" becomes "a" and four x. With three letters the name
    // stays and the domain is masked instead. A mobile number keeps two digits at each end around
    // six x; a number of five digits loses its tail, and an empty text gives just the six x.
    void maskedAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("masked");
        QTest::newRow("short local part") << "abc@ex.in"
                                          << "abc@xxxxx";
        QTest::newRow("four letters") << "abcd@ex.in"
                                      << "axx@ex.in";
        QTest::newRow("six letters") << "abcdef@ex.in"
                                     << "axxxx@ex.in";
        QTest::newRow("ten digits") << "9876543210"
                                    << "98xxxxxx10";
        QTest::newRow("five digits") << "98765"
                                     << "98xxxxxx";
        QTest::newRow("empty") << ""
                               << "xxxxxx";
    }
    void maskedAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, masked);
        QCOMPARE(LoginChecks::maskedAddress(address), masked);
    }

    // Seconds are split into minutes and a rest, each padded to two digits: 120 gives 2 and 0,
    // hence "02:00".
    void countdownText()
    {
        QCOMPARE(LoginChecks::countdownText(120), QString("02:00"));
        QCOMPARE(LoginChecks::countdownText(59), QString("00:59"));
        QCOMPARE(LoginChecks::countdownText(0), QString("00:00"));
    }

    void editProfileParameters()
    {
        storeUser(QStringLiteral("77"), QStringLiteral("tok"));
        ProfileWebServicesModel model;
        model.firstName = QStringLiteral("Asha");
        model.lastName = QStringLiteral("Rao");
        model.email = QStringLiteral("asha@example.org");
        model.mobileNo = QStringLiteral("9876543210");
        model.gender = QStringLiteral("female");

        // Called twice on an unchanged model to show that each call makes a fresh key. The fields
        // can be read only with the access_token of their own map, so everything below is
        // deciphered with firstKey.
        const QVariantMap first = model.editProfileParameters();
        const QVariantMap second = model.editProfileParameters();
        QCOMPARE(first.size(), 9);
        const QString firstKey = first["access_token"].toString();
        QCOMPARE(firstKey.size(), 36);
        QVERIFY(firstKey != second["access_token"].toString());
        QCOMPARE(first["language"].toString(), QString("default"));
        QCOMPARE(dec(first["userid"], firstKey), QString("77"));
        QCOMPARE(dec(first["firstname"], firstKey), QString("Asha"));
        // The middle name was never set on the model. Its field is still among the nine counted
        // above, but stays empty.
        QCOMPARE(first["middlename"].toString(), QString());
        QCOMPARE(dec(first["lastname"], firstKey), QString("Rao"));
        QCOMPARE(dec(first["gender"], firstKey), QString("female"));
        QCOMPARE(dec(first["mobile"], firstKey), QString("9876543210"));
        QCOMPARE(dec(first["email"], firstKey), QString("asha@example.org"));
    }

    // Unlike the login calls, saving a profile announces its success too. noticeOf therefore
    // returns the message of a good reply and the failure text of a bad one.
    void editProfileReplyRule_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("banner");
        QTest::newRow("success shows message")
            << QVariantMap{{"_resultflag", true}, {"message", "Profile updated"}} << 200 << true << "Profile updated";
        QTest::newRow("refused shows message")
            << QVariantMap{{"_resultflag", false}, {"message", "Email taken"}} << 200 << false << "Email taken";
        QTest::newRow("other status shows errormsg")
            << QVariantMap{{"_resultflag", true}, {"message", "m"}, {"errormsg", "Bad gateway"}} << 502 << false
            << "Bad gateway";
    }
    void editProfileReplyRule()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(int, status);
        QFETCH(bool, passed);
        QFETCH(QString, banner);
        const ServiceResult result = ServiceCall::resultOf(reply, status, key);
        QCOMPARE(result.ok, passed);
        QCOMPARE(EditProfileCall::noticeOf(result), banner);
    }
};

// Creates a QCoreApplication instead of a QApplication, so these tests run without a display and
// must not create widgets.
QTEST_GUILESS_MAIN(TestLoginModels)
#include "tst_loginmodels.moc"
