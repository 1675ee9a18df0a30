// The local service's exchanges, cipher and request record, over real HTTP.

#include "OtpLogin.h"

#include "Base/AppConfig.h"
#include "Network/EncryptionModel.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>

using nlohmann::json;

namespace {

// Turns a cell of the vector file into the bytes to encrypt. "hex:ff00" becomes the two bytes FF
// 00, which a text cell could not hold; a cell without the prefix is taken as UTF-8.
QByteArray fromHexRow(const QString& plain)
{
    return plain.startsWith("hex:") ? QByteArray::fromHex(plain.mid(4).toLatin1()) : plain.toUtf8();
}

// Checks what every JSON reply of the service has in common, refusals included. The object check
// comes first because value() throws on anything but an object. A failed check here returns from
// this helper only: the test is marked failed, but the caller runs on.
void verifyEnvelope(const HttpAnswer& answer, int status, bool flag)
{
    QCOMPARE(answer.status, status);
    QVERIFY2(answer.json.is_object(), answer.body.constData());
    // The fallback is the opposite of the expected flag, so a reply without "_resultflag" fails
    // whichever value is wanted.
    QCOMPARE(answer.json.value("_resultflag", !flag), flag);
    QVERIFY(answer.json.contains("message"));
    QVERIFY(answer.json.contains("errormsg"));
}
} // namespace

// Every test row runs against a service of its own: Qt Test calls init() before each row and
// cleanup() after it, so users, OTPs and recorded requests don't carry over. The _data() functions
// run before init(), when the pointer is empty, and so must not use the fixture.
class TestDevService : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DevServiceFixture> service;
    QString api(const char* endpoint) const { return service->apiUrl() + endpoint; }
    QString cipher(const QString& plain, const QString& key) const { return service->encrypt(plain, key); }

    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class.
    HttpAnswer login(const QString& address) { return ::loginByOtp(*service, address); }

private slots:
    void init() { service = std::make_unique<DevServiceFixture>(); }
    void cleanup() { service.reset(); }

    void cipherKnownAnswers_data();
    void cipherKnownAnswers();
    void cipherRejects_data();
    void cipherRejects();
    void rootAnswers();
    void fixturePointsTheAppAtTheService();
    void agreesWithTheAppsCipher_data();
    void agreesWithTheAppsCipher();
    void loginByOtp_data();
    void loginByOtp();
    void expiredOtp();
    void sendOtpRefusals_data();
    void sendOtpRefusals();
    void userDetailAndEditProfile();
    void editProfileRefusals_data();
    void editProfileRefusals();
    void bearerCheck_data();
    void bearerCheck();
    void masterData_data();
    void masterData();
    void bannersAndTheirImages();
    void cmsPages_data();
    void cmsPages();
    void recordsRequests();
    void recordsMultipartParts();
};

// Builds one row per line of three tab-separated cells: key, plain text, ciphertext. A "#
// passphrase" line with two cells sets the passphrase for the rows below it, so it has to stand
// above them in the file.
void TestDevService::cipherKnownAnswers_data()
{
    // Made with the openssl command line: tests/data/encryption/make-vectors.sh.
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("cipherText");
    QFile file(QStringLiteral(GRIEVANCE_TEST_DATA_DIR) + "/encryption/vectors.tsv");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString passphrase;
    int row = 0;
    // The file is read without text translation and split at '\n' alone, so a carriage return
    // would stay in the last cell and spoil the ciphertext. The empty piece after a final newline
    // has one cell and is skipped below.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QStringList cells = QString::fromUtf8(line).split('\t');
        if (cells.size() == 2 && cells[0] == "# passphrase")
            passphrase = cells[1];
        // The size check also drops the passphrase line just read; the '#' check drops commented
        // lines that happen to have three cells.
        if (cells.size() != 3 || line.startsWith('#'))
            continue;
        QTest::addRow("vector %d", ++row) << passphrase << cells[0] << cells[1] << cells[2];
    }
    // A file that opens but holds no usable line has to fail here, or no vector would be compared
    // at all.
    QVERIFY(row > 0);
}

// Compares ciphertext exactly, which works only while encryption is deterministic: the same
// passphrase, key and text must give the same output each time. A random element in the cipher
// would break every row.
void TestDevService::cipherKnownAnswers()
{
    QFETCH(QString, passphrase);
    QFETCH(QString, key);
    QFETCH(QString, plain);
    QFETCH(QString, cipherText);
    devservice::Options options;
    options.ivPassphrase = s(passphrase);
    // The passphrase comes from the vector file and not from the fixture, so each row sets up its
    // own server object and calls the cipher directly, without HTTP.
    const devservice::Server server(options);
    const QByteArray bytes = fromHexRow(plain);
    QCOMPARE(QString::fromStdString(server.encrypt(bytes.toStdString(), s(key))), cipherText);
    // Text that is not UTF-8 is refused; everything else comes back, also percent-encoded.
    const QString expected = plain.startsWith("hex:") ? QString() : plain;
    QCOMPARE(QString::fromStdString(server.decrypt(s(cipherText), s(key))), expected);
    // Percent-encoding turns '+', '/' and '=' into %2B, %2F and %3D. Both forms of the same
    // ciphertext have to decrypt to the same text.
    const QByteArray escaped = QUrl::toPercentEncoding(cipherText);
    QCOMPARE(QString::fromStdString(server.decrypt(escaped.toStdString(), s(key))), expected);
}

void TestDevService::cipherRejects_data()
{
    QTest::addColumn<QString>("cipherText");
    devservice::Options options;
    options.ivPassphrase = DevServiceFixture::kPassphrase;
    // The fixture does not exist yet while rows are being made, so a separate server with the
    // fixture's passphrase produces the valid ciphertext that the next rows damage.
    const devservice::Server server(options);
    const QString good = QString::fromStdString(server.encrypt("Ramesh", "0F3C5B6E-9A1D-4E2B-8C7F-1A2B3C4D5E6F"));
    QTest::newRow("plain name") << "Asha Patil";
    QTest::newRow("Base64 but too short") << "male";
    // Four Base64 characters stand for at most three bytes. Cutting exactly four keeps the length
    // a multiple of four, so the row tests an incomplete ciphertext and not malformed Base64.
    QTest::newRow("truncated") << good.left(good.size() - 4);
    // Many Base64 decoders skip line breaks; this row requires that a break after the eighth
    // character makes the whole text unreadable.
    QTest::newRow("line break inside") << good.left(8) + "\n" + good.mid(8);
    QTest::newRow("empty") << "";
}

// Unreadable input gives an empty string, not an exception or garbage, so callers can test for
// failure by emptiness. The last two checks don't depend on the row: text of whitespace alone
// encrypts to nothing, and ciphertext made with one key does not open with another.
void TestDevService::cipherRejects()
{
    QFETCH(QString, cipherText);
    QCOMPARE(service->decrypt(cipherText, "0F3C5B6E-9A1D-4E2B-8C7F-1A2B3C4D5E6F"), QString());
    QCOMPARE(cipher(" \t\n", "any"), QString());
    QCOMPARE(service->decrypt(cipher("Ramesh", "key-one"), "key-two"), QString());
}

void TestDevService::rootAnswers()
{
    const HttpAnswer answer = getUrl(service->rootUrl());
    QCOMPARE(answer.status, 200);
    // Only the start is compared, so a charset after the type, as in "text/html; charset=utf-8",
    // is accepted.
    QVERIFY(answer.contentType.startsWith("text/html"));
}

// The fixture redirects the app's configuration while it lives and has to undo that when
// destroyed. Otherwise later code in the same process would go on using the address and passphrase
// of a service that is gone.
void TestDevService::fixturePointsTheAppAtTheService()
{
    QCOMPARE(AppConfig::apiBaseURL(), service->apiUrl());
    QCOMPARE(AppConfig::serviceRootURL(), service->rootUrl());
    QCOMPARE(AppConfig::ivPassphrase(), QString(DevServiceFixture::kPassphrase));
    QVERIFY(service->apiUrl().startsWith("http://127.0.0.1:"));
    // Destroys the fixture early to look at the configuration afterwards. Nothing below may use
    // the pointer; the reset in cleanup() then finds it empty and does nothing.
    service.reset();
    QVERIFY(AppConfig::ivPassphrase() != QString(DevServiceFixture::kPassphrase));
    QVERIFY(!AppConfig::apiBaseURL().startsWith("http://127.0.0.1:"));
}

// The rows are texts where two implementations could part ways: a leading blank that must not be
// trimmed, Devanagari that takes 25 bytes in UTF-8 for 9 code points, and 16 bytes that fill a
// block and leave no room for padding.
void TestDevService::agreesWithTheAppsCipher_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("name") << "Sunita Devi";
    QTest::newRow("leading blank") << " 9876543210";
    QTest::newRow("non-Latin") << "राम कुमार";
    QTest::newRow("one block exactly") << "ABCDEFGHIJKLMNOP";
}

// Checks both directions, since each side could read its own output and still disagree with the
// other. It relies on the fixture having given the app the service's passphrase.
void TestDevService::agreesWithTheAppsCipher()
{
    QFETCH(QString, plain);
    const QString key = EncryptionModel::makeRequestKey();
    const QString fromApp = EncryptionModel::shared().encrypt(plain, key);
    QCOMPARE(service->decrypt(fromApp, key), plain);
    QCOMPARE(EncryptionModel::shared().decrypt(service->encrypt(plain, key), key), plain);
}

// The second column is the key under which the address is expected, both in the reply's "userData"
// and in the stored user record.
void TestDevService::loginByOtp_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("field");
    QTest::newRow("e-mail") << "new.citizen@example.in"
                            << "email";
    QTest::newRow("mobile") << "9123456780"
                            << "mobile";
}

// Follows one OTP through its life: sent, refused when wrong, accepted when right, refused when
// used again. The wrong attempt comes before the right one and so also shows that a failed try
// does not use up the OTP.
void TestDevService::loginByOtp()
{
    QFETCH(QString, address);
    QFETCH(QString, field);
    const QString key = freshKey();
    HttpAnswer sent = postJson(api("send-otp"), {{"emailormobile", s(cipher(address, key))},
                                                 {"access_token", s(key)},
                                                 {"usertye", "citizens"},
                                                 {"isresend", true}});
    verifyEnvelope(sent, 200, true);
    // The service encrypts its reply with the key that came in the request's "access_token". It
    // returns the address under "mobile" even when the address is an e-mail.
    QCOMPARE(service->decrypt(QString::fromStdString(sent.json.value("mobile", "")), key), address);
    QVERIFY2(!sent.json.contains("otp"), "the OTP must only reach the address");
    const QString otp = service->lastOtp(address);
    QCOMPARE(otp.size(), 6);
    // The search for a non-digit is the real check, as toInt() gives 0 for text it cannot read.
    // Leading zeros are allowed: "004217" passes, which is why the OTP is kept as a string.
    QVERIFY(otp.toInt() >= 0 && otp.indexOf(QRegularExpression("\\D")) < 0);

    // The OTP could by chance be the fixed wrong guess, so a second guess stands ready and the
    // refused value always differs from the real one.
    const QString wrong = otp == "000000" ? "111111" : "000000";
    const QString verifyKey = freshKey();
    json verify = {{"emailormobile", s(cipher(address, verifyKey))},
                   {"access_token", s(verifyKey)},
                   {"usertye", "citizens"},
                   {"otp", s(cipher(wrong, verifyKey))},
                   {"otp_type", ""}};
    HttpAnswer refused = postJson(api("verify-otp"), verify);
    verifyEnvelope(refused, 200, false);
    QCOMPARE(refused.json.value("message", ""), "Invalid OTP");

    // Only the OTP is replaced. Address and key stay as in the refused request, so the different
    // outcome can come from nothing else.
    verify["otp"] = s(cipher(otp, verifyKey));
    HttpAnswer accepted = postJson(api("verify-otp"), verify);
    verifyEnvelope(accepted, 200, true);
    const QString userId = service->decrypt(QString::fromStdString(accepted.json.value("userid", "")), verifyKey);
    QVERIFY(!userId.isEmpty());
    const QString token = QString::fromStdString(accepted.json.value("token", ""));
    // Asking the fixture for the user's token has to give the token the login handed out, so tests
    // that skip the login can use tokenForUser() in its place.
    QCOMPARE(token, service->tokenForUser(userId));
    const json userData = accepted.json["userData"];
    QVERIFY(userData.is_object());
    QCOMPARE(service->decrypt(QString::fromStdString(userData.value(s(field), "")), verifyKey), address);
    // A first login leaves the profile incomplete.
    QCOMPARE(QString::fromStdString(userData.value("first_name", "x")), QString());
    QCOMPARE(service->userRecord(userId).value(field).toString(), address);

    // An OTP is good for one login only.
    HttpAnswer again = postJson(api("verify-otp"), verify);
    QCOMPARE(again.json.value("message", ""), "Invalid OTP");
}

// The OTP is read before it is expired and is then sent correctly, so the refusal is due to its
// age alone. That it has a message of its own, not "Invalid OTP", is part of what is checked.
// Expiring it through the fixture saves waiting.
void TestDevService::expiredOtp()
{
    const QString address = "late@example.in";
    const QString key = freshKey();
    postJson(api("send-otp"), {{"emailormobile", s(cipher(address, key))}, {"access_token", s(key)}});
    const QString otp = service->lastOtp(address);
    service->expireOtp(address);
    const HttpAnswer answer =
        postJson(api("verify-otp"),
                 {{"emailormobile", s(cipher(address, key))}, {"access_token", s(key)}, {"otp", s(cipher(otp, key))}});
    verifyEnvelope(answer, 200, false);
    QCOMPARE(answer.json.value("message", ""), "OTP has expired, please request a new OTP");
}

// Each row breaks one condition and expects the message that belongs to it. "912345678" has one
// digit too few, and "5123456789" has the right length but a first digit that is not accepted.
void TestDevService::sendOtpRefusals_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank") << "   " << true << true << "Please enter Email Id / Mobile No.";
    QTest::newRow("mobile starting with 5")
        << "5123456789" << true << true << "Please enter a valid Email Id / Mobile No.";
    QTest::newRow("nine digits") << "912345678" << true << true << "Please enter a valid Email Id / Mobile No.";
    QTest::newRow("sent in the clear") << "citizen@example.in" << false << true
                                       << "Could not read the Email Id / Mobile No.";
    // The address is encrypted as usual, but the key for it is never sent, so the service has to
    // complain about the key and not about the address.
    QTest::newRow("no access_token") << "citizen@example.in" << true << false << "access_token is required";
}

void TestDevService::sendOtpRefusals()
{
    QFETCH(QString, address);
    QFETCH(bool, encrypted);
    QFETCH(bool, withKey);
    QFETCH(QString, message);
    const QString key = freshKey();
    json body = {{"emailormobile", s(encrypted ? cipher(address, key) : address)}, {"usertye", "citizens"}};
    if (withKey)
        body["access_token"] = s(key);
    const HttpAnswer answer = postJson(api("send-otp"), body);
    // These refusals travel with HTTP status 200; only the flag in the body tells them from
    // success.
    verifyEnvelope(answer, 200, false);
    QCOMPARE(QString::fromStdString(answer.json.value("message", "")), message);
    // A refusal must also have no side effect: no OTP may have been made for the address.
    QCOMPARE(service->lastOtp(address.trimmed()), QString());
}

// Logs in, saves a profile and reads it back. Each request has a fresh key, and each reply can be
// read only with the key of its own request, so the keys must not be mixed up.
void TestDevService::userDetailAndEditProfile()
{
    const HttpAnswer logged = login("profile@example.in");
    // verifyOtp() adds "_key" to the reply on the client side; without it the encrypted user id
    // could not be read here.
    const QString loginKey = QString::fromStdString(logged.json.value("_key", ""));
    const QString userId = service->decrypt(QString::fromStdString(logged.json.value("userid", "")), loginKey);
    const QString token = QString::fromStdString(logged.json.value("token", ""));

    QString key = freshKey();
    const json edit = {{"language", "default"},
                       {"userid", s(cipher(userId, key))},
                       {"firstname", s(cipher("Meera", key))},
                       {"middlename", ""},
                       {"lastname", s(cipher("Joshi", key))},
                       {"gender", s(cipher("female", key))},
                       {"mobile", s(cipher("9988776655", key))},
                       {"email", s(cipher("profile@example.in", key))},
                       {"access_token", s(key)}};
    const HttpAnswer saved = postJson(api("edit-profile"), edit, token);
    verifyEnvelope(saved, 200, true);
    QCOMPARE(saved.json.value("message", ""), "Profile updated successfully");
    QCOMPARE(service->userRecord(userId).value("last_name").toString(), "Joshi");

    key = freshKey();
    const HttpAnswer detail =
        postJson(api("get-user-detail"),
                 {{"language", "default"}, {"userid", s(cipher(userId, key))}, {"access_token", s(key)}}, token);
    verifyEnvelope(detail, 200, true);
    const json user = detail.json["userdetail"];
    // The lambda holds the key by reference and decrypts with its current value, that of the
    // detail request. Assigning a new key before the last call of field() would make the values
    // unreadable.
    const auto field = [&](const char* name) {
        return service->decrypt(QString::fromStdString(user.value(name, "")), key);
    };
    QCOMPARE(field("id"), userId);
    QCOMPARE(field("first_name"), "Meera");
    QCOMPARE(field("middle_name"), QString());
    QCOMPARE(field("last_name"), "Joshi");
    QCOMPARE(field("gender"), "female");
    QCOMPARE(field("mobile"), "9988776655");
    QCOMPARE(field("email"), "profile@example.in");

    // The mobile number now logs into the same account.
    const HttpAnswer byMobile = login("9988776655");
    const QString mobileKey = QString::fromStdString(byMobile.json.value("_key", ""));
    QCOMPARE(service->decrypt(QString::fromStdString(byMobile.json.value("userid", "")), mobileKey), userId);
}

void TestDevService::editProfileRefusals_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("e-mail of another user") << "email"
                                            << "asha.patil@example.in"
                                            << "This Email Id is already registered with another account";
    QTest::newRow("mobile of another user") << "mobile"
                                            << "9876543210"
                                            << "This Mobile No. is already registered with another account";
    QTest::newRow("unknown gender") << "gender"
                                    << "Female"
                                    << "Please select a valid gender";
    QTest::newRow("blank first name") << "firstname"
                                      << " "
                                      << "Please enter first name";
    QTest::newRow("bad mobile") << "mobile"
                                << "12345"
                                << "Please enter a valid Mobile No.";
}

void TestDevService::editProfileRefusals()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    // The user is created without a gender, and the check at the end depends on that.
    const QString userId = service->createUser("editor@example.in", {{"first_name", "Ravi"}, {"last_name", "Kumar"}});
    const QString token = service->tokenForUser(userId);
    const QString key = freshKey();
    json edit = {{"userid", s(cipher(userId, key))},
                 {"firstname", s(cipher("Ravi", key))},
                 {"lastname", s(cipher("Kumar", key))},
                 {"gender", s(cipher("male", key))},
                 {"mobile", ""},
                 {"email", s(cipher("editor@example.in", key))},
                 {"access_token", s(key)}};
    // Replaces one field of a form whose other values are acceptable, so the message can be traced
    // to that field.
    edit[s(field)] = s(cipher(value, key));
    const HttpAnswer answer = postJson(api("edit-profile"), edit, token);
    verifyEnvelope(answer, 200, false);
    QCOMPARE(QString::fromStdString(answer.json.value("message", "")), message);
    // The form carries a gender but the record still has none, which shows that a refused edit
    // saves nothing, not even the fields that were valid.
    QCOMPARE(service->userRecord(userId).value("gender").toString(), QString());
}

void TestDevService::bearerCheck_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("tokenKind");
    // Three endpoints times three kinds of token give nine rows, named like "edit-profile, wrong
    // token".
    for (const char* endpoint : {"get-user-detail", "edit-profile", "get-home-banner-list"})
        for (const char* kind : {"none", "wrong", "another user's"})
            QTest::addRow("%s, %s token", endpoint, kind) << endpoint << kind;
}

// A request that names a user must carry that user's own token; a genuine token of somebody else
// is no better than none. Unlike the refusals of field values, this one comes with HTTP status
// 401.
void TestDevService::bearerCheck()
{
    QFETCH(QString, endpoint);
    QFETCH(QString, tokenKind);
    const QString userId = service->createUser("owner@example.in", {{"first_name", "Owner"}, {"last_name", "One"}});
    service->tokenForUser(userId);
    const QString otherId = service->createUser("other@example.in");
    const QString token = tokenKind == "none"    ? QString()
                          : tokenKind == "wrong" ? QString("0123456789abcdef")
                                                 : service->tokenForUser(otherId);
    const QString key = freshKey();
    // One body serves all three endpoints. The name fields matter to edit-profile, where the final
    // check shows that "Owner" was not overwritten with "Changed".
    const json body = {{"language", "default"},
                       {"userid", s(cipher(userId, key))},
                       {"firstname", s(cipher("Changed", key))},
                       {"lastname", s(cipher("Name", key))},
                       {"access_token", s(key)}};
    const HttpAnswer answer = postJson(service->apiUrl() + endpoint, body, token);
    verifyEnvelope(answer, 401, false);
    QVERIFY(!QString::fromStdString(answer.json.value("errormsg", "")).isEmpty());
    QCOMPARE(service->userRecord(userId).value("first_name").toString(), "Owner");
}

// Parameters are kept as JSON text so that a row can choose between a string id such as "27" and a
// number such as 29; both must work. The counts and first values mirror the service's own data and
// its order, and have to change along with it.
void TestDevService::masterData_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("listKey");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstValue");
    QTest::newRow("states") << "get-states"
                            << R"({"language":"default"})"
                            << "statelist" << 3 << "Maharashtra";
    QTest::newRow("districts") << "get-districts"
                               << R"({"language":"default","stateid":"27"})"
                               << "districtlist" << 3 << "Pune";
    QTest::newRow("districts by numeric id") << "get-districts"
                                             << R"({"language":"default","stateid":29})"
                                             << "districtlist" << 2 << "Bengaluru Urban";
    // An unknown id is no error: the reply is a success with an empty list.
    QTest::newRow("districts of unknown state") << "get-districts"
                                                << R"({"language":"default","stateid":"99"})"
                                                << "districtlist" << 0 << "";
    QTest::newRow("talukas") << "get-talukas"
                             << R"({"language":"default","districtid":"490"})"
                             << "talukalist" << 3 << "Haveli";
    QTest::newRow("pincodes") << "get-pincode"
                              << R"({"language":"default","stateid":"27","districtid":"491"})"
                              << "pincodelist" << 4 << "440001";
    // District 491 gives four pincodes together with state 27 and none with state 29, so both ids
    // have to match, not the district alone.
    QTest::newRow("pincodes of a district elsewhere") << "get-pincode"
                                                      << R"({"language":"default","stateid":"29","districtid":"491"})"
                                                      << "pincodelist" << 0 << "";
    QTest::newRow("police stations of a district")
        << "get-nearest-police-station"
        << R"({"language":"default","stateid":"27","districtid":"490","talukaid":""})"
        << "policestationlist" << 5 << "Shivajinagar Police Station";
    // Naming a taluka narrows the same district from five stations to two.
    QTest::newRow("police stations of a taluka")
        << "get-nearest-police-station"
        << R"({"language":"default","stateid":"27","districtid":"490","talukaid":"4203"})"
        << "policestationlist" << 2 << "Talegaon Dabhade Police Station";
    QTest::newRow("natures of grievance")
        << "get-natureof-grivience"
        << R"({"language":"default"})"
        << "natureofgrivience" << 7 << "Atrocity against Scheduled Castes / Scheduled Tribes";
    QTest::newRow("victim categories") << "get-victim-category"
                                       << "{}"
                                       << "category" << 5 << "Scheduled Caste";
    QTest::newRow("nationalities") << "get-nationality"
                                   << R"({"language":"default"})"
                                   << "countrylist" << 6 << "Indian";
    QTest::newRow("document types") << "get-document-list"
                                    << R"({"language":"default"})"
                                    << "documentlist" << 5 << "Aadhaar Card";
}

void TestDevService::masterData()
{
    QFETCH(QString, endpoint);
    QFETCH(QString, params);
    QFETCH(QString, listKey);
    QFETCH(int, count);
    QFETCH(QString, firstValue);
    const HttpAnswer answer = postJson(service->apiUrl() + endpoint, json::parse(s(params)));
    verifyEnvelope(answer, 200, true);
    const json list = answer.json[s(listKey)];
    QVERIFY(list.is_array());
    QCOMPARE(int(list.size()), count);
    // Ids have to be non-empty strings in every list, even where they look like numbers.
    for (const auto& entry : list) {
        QVERIFY(entry["id"].is_string() && !entry["id"].get<std::string>().empty());
        QVERIFY(entry["value"].is_string());
    }
    // An empty list has no first entry to look at.
    if (count > 0)
        QCOMPARE(QString::fromStdString(list[0].value("value", "")), firstValue);
    // Document types also carry an input pattern and a sample. The sample fits its pattern:
    // "ABCDE1234F" is five letters, four digits and one letter. Indexing up to 1 is fine because
    // the count was compared above.
    if (listKey == "documentlist") {
        QCOMPARE(list[0].value("regularExpression", ""), "[0-9]{12}");
        QCOMPARE(list[1].value("regularExpression", ""), "[A-Z]{5}[0-9]{4}[A-Z]");
        QCOMPARE(list[1].value("placeHolderString", ""), "ABCDE1234F");
    }
}

// The same endpoint answers guests and signed-in users. Without a user id no token is needed and
// two banners come back; with a user id and that user's token there are three.
void TestDevService::bannersAndTheirImages()
{
    const HttpAnswer guest = postJson(api("get-home-banner-list"), {{"language", "default"}});
    verifyEnvelope(guest, 200, true);
    const json guestList = guest.json["data_dashboard"]["bannerlist"];
    QCOMPARE(int(guestList.size()), 2);

    const QString userId = service->createUser("banners@example.in");
    const QString key = freshKey();
    const HttpAnswer user =
        postJson(api("get-home-banner-list"),
                 {{"language", "default"}, {"userid", s(cipher(userId, key))}, {"access_token", s(key)}},
                 service->tokenForUser(userId));
    verifyEnvelope(user, 200, true);
    const json userList = user.json["data_dashboard"]["bannerlist"];
    QCOMPARE(int(userList.size()), 3);
    QCOMPARE(service->decryptedField("get-home-banner-list", "userid"), userId);

    for (const auto& banner : userList) {
        const QString image = QString::fromStdString(banner.value("image", ""));
        // The links have to be complete addresses on this very service, because getUrl() takes
        // them as they are and the test must not reach out to another host.
        QVERIFY2(image.startsWith(service->rootUrl()), qPrintable(image));
        const HttpAnswer png = getUrl(image);
        QCOMPARE(png.status, 200);
        QCOMPARE(png.contentType, "image/png");
        // A PNG file starts with these eight bytes, so this looks at the content itself and not
        // just at the declared type.
        QVERIFY(png.body.startsWith("\x89PNG\r\n\x1a\n"));
        const HttpAnswer page = getUrl(QString::fromStdString(banner.value("url", "")));
        QCOMPARE(page.status, 200);
        QVERIFY(page.body.contains("<html"));
    }
}

void TestDevService::cmsPages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("title");
    QTest::newRow("about us") << "en/cms/about-us?mview_type=yes" << 200 << "<title>About Us</title>";
    QTest::newRow("contact us") << "en/cms/contact-us?mview_type=yes" << 200 << "<title>Contact Us</title>";
    QTest::newRow("unknown page") << "en/cms/no-such-page?mview_type=yes" << 404 << "Page not found";
    // The slashes are percent-encoded so that the ".." steps reach the service instead of being
    // resolved by the client. The service must not follow them out of its page folder.
    QTest::newRow("no way out of the pages") << "en/cms/..%2F..%2Fmasterdata?mview_type=yes" << 404 << "";
}

void TestDevService::cmsPages()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, title);
    const HttpAnswer answer = getUrl(service->rootUrl() + path);
    QCOMPARE(answer.status, status);
    QVERIFY(answer.body.contains(title.toUtf8()));
    // "statelist" is the list key of the get-states reply; finding it in a page would mean that
    // master data had been served as one.
    QVERIFY(!answer.body.contains("statelist"));
}

// Sends one API call and one page request, then reads both back from the service's record. API
// calls are looked up by endpoint name, pages by their path without the query.
void TestDevService::recordsRequests()
{
    const QString key = freshKey();
    postJson(api("send-otp"),
             {{"emailormobile", s(cipher("record@example.in", key))},
              {"access_token", s(key)},
              {"usertye", "citizens"},
              {"isresend", false}},
             "some-token");
    getUrl(service->rootUrl() + "en/cms/about-us?mview_type=yes");

    const auto sent = service->lastRequest("send-otp");
    QVERIFY(sent);
    QCOMPARE(QString::fromStdString(sent->method), "POST");
    QCOMPARE(QString::fromStdString(sent->path), "/api/send-otp");
    QCOMPARE(QString::fromStdString(sent->headers.at("content-type")), "application/json");
    QCOMPARE(QString::fromStdString(sent->bearerToken), "some-token");
    // The fallback is true, so a flag missing from the record fails as well.
    QCOMPARE(sent->json.value("isresend", true), false);
    QCOMPARE(service->decryptedField("send-otp", "emailormobile"), "record@example.in");
    QCOMPARE(service->plainField("send-otp", "usertye"), "citizens");
    // The decrypted values hold only fields that arrived encrypted; the key itself and plain text
    // are left out.
    QVERIFY(!sent->decrypted.count("access_token"));
    QVERIFY(!sent->decrypted.count("usertye"));

    const auto page = service->lastRequest("en/cms/about-us");
    QVERIFY(page);
    QCOMPARE(QString::fromStdString(page->method), "GET");
    QCOMPARE(QString::fromStdString(page->query.at("mview_type")), "yes");
    QCOMPARE(int(service->requests().size()), 2);
    // This is the fixture's own reset(), which clears the record while the service goes on. With a
    // dot in place of the arrow it would destroy the fixture, and the next line would use an empty
    // pointer.
    service->reset();
    QCOMPARE(int(service->requests().size()), 0);
}

void TestDevService::recordsMultipartParts()
{
    const QString key = freshKey();
    const json grievance = {{"victim_name", s(cipher("Sunita Devi", key))}, {"language", "default"}};
    auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // Appends parts in the order of the calls, and the checks below index the record by that
    // order. An empty type leaves out the Content-Type header, as for plain form fields.
    const auto addPart = [&](const QByteArray& disposition, const QByteArray& type, const QByteArray& body) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; " + disposition);
        if (!type.isEmpty())
            part.setHeader(QNetworkRequest::ContentTypeHeader, type);
        part.setBody(body);
        parts->append(part);
    };
    addPart("name=\"access_token\"", {}, key.toUtf8());
    addPart("name=\"grievance_data\"", {}, QByteArray::fromStdString(grievance.dump()));
    addPart("name=\"document[0]\"; filename=\"photo.png\"", "image/png", QByteArray("\x89PNG\r\n\x1a\nsmall"));
    // Six MiB, 6291456 bytes. For a file this large the record keeps the size but not the content,
    // while the small picture is kept whole.
    const QByteArray big(6 * 1024 * 1024, 'x');
    addPart("name=\"document[1]\"; filename=\"scan.pdf\"", "application/pdf", big);

    // From here the parts belong to the reply and are deleted with it, so the pointer must not be
    // used again.
    const HttpAnswer answer = postMultipart(api("grivience-registration"), parts);
    // Refused (no key inside "grievance_data", no user), yet every part is recorded.
    verifyEnvelope(answer, 200, false);
    const auto record = service->lastRequest("grivience-registration");
    QVERIFY(record);
    QCOMPARE(int(record->parts.size()), 4);
    QCOMPARE(QString::fromStdString(record->parts[0].name), "access_token");
    QCOMPARE(QString::fromStdString(record->parts[0].content), key);
    QCOMPARE(QString::fromStdString(record->parts[2].filename), "photo.png");
    QCOMPARE(QString::fromStdString(record->parts[2].contentType), "image/png");
    QCOMPARE(record->parts[2].content, std::string("\x89PNG\r\n\x1a\nsmall"));
    QCOMPARE(record->parts[3].size, size_t(big.size()));
    QVERIFY(record->parts[3].content.empty());
    // The dotted name reaches into the JSON held by the "grievance_data" part. The value can be
    // decrypted because the key came in a part of its own.
    QCOMPARE(service->decryptedField("grivience-registration", "grievance_data.victim_name"), "Sunita Devi");
}

// Creates a QCoreApplication, which the event loop in awaitReply() needs, without requiring a
// display.
QTEST_GUILESS_MAIN(TestDevService)
#include "tst_devservice.moc"
