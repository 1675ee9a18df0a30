// The local service refusing what a real one would: guessed OTPs, oversized
// documents and bodies, malformed grievance records; and keeping earlier sessions.

#include "OtpLogin.h"

#include "ComplaintStore.h"
#include "UserStore.h"

#include "RegisterGrievance/Core/GrievanceDetailsModel.h"

#include <QTest>
#include <QUuid>

using nlohmann::json;

namespace {
QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The plain user id and the token of one login. The id is enciphered afresh for each request, so
// no key is kept here.
struct Session {
    QString userId;
    QString token;
};

// A form field without a file name. That is what sets it apart from filePart(), whose file name
// marks the part as an upload.
QHttpPart textPart(const QByteArray& name, const QByteArray& body)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=\"" + name + "\"");
    part.setBody(body);
    return part;
}

// Declares every file as a PDF whatever its bytes are: the size tests fill it with plain letters.
QHttpPart filePart(const QByteArray& name, const QByteArray& fileName, const QByteArray& body)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=\"" + name + "\"; filename=\"" + fileName + "\"");
    part.setHeader(QNetworkRequest::ContentTypeHeader, "application/pdf");
    part.setBody(body);
    return part;
}
} // namespace

class TestDevServiceStrict : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DevServiceFixture> service;
    QString api(const char* endpoint) const { return service->apiUrl() + endpoint; }
    QString cipher(const QString& plain, const QString& key) const { return service->encrypt(plain, key); }

    // Runs the whole OTP exchange. The answer holds the key it was made with under "_key"; the
    // user id is deciphered with that key, while the token is taken as it stands. Missing fields
    // turn into empty strings, so a failed login shows up in the checks of the caller.
    Session login(const QString& address, const QString& otpType = {})
    {
        const HttpAnswer answer = loginByOtp(*service, address, otpType);
        const QString key = q(answer.json.value("_key", ""));
        return {service->decrypt(q(answer.json.value("userid", "")), key), q(answer.json.value("token", ""))};
    }
    // Uses a new key on each call, so the service has to recognise the session by its token and
    // not by a key it saw at login.
    HttpAnswer userDetail(const Session& session)
    {
        const QString key = freshKey();
        return postJson(api("get-user-detail"), {{"userid", s(cipher(session.userId, key))}, {"access_token", s(key)}},
                        session.token);
    }
    // A grievance record as the app sends it, with the given plain values.
    QByteArray grievanceData(const Session& session, const QString& key, const json& plain = json::object()) const
    {
        json data = {{"access_token", s(key)},
                     {"userid", s(cipher(session.userId, key))},
                     {"isdraft", "false"},
                     {"grivienceRelatedfor", "1"},
                     {"loadGrivienceAs", "2"}};
        // Given values replace the defaults above and new names are added: {"isdraft": "true"}
        // turns the finished record into a draft and leaves the other four entries alone.
        data.update(plain);
        return QByteArray::fromStdString(data.dump());
    }
    // Adds the parts in the order given and sends them under the session's token. Callers may
    // leave out grievance_data, which is how its absence is tested.
    HttpAnswer registration(const Session& session, const QList<QHttpPart>& parts)
    {
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const QHttpPart& part : parts)
            form->append(part);
        return postMultipart(api("grivience-registration"), form, session.token);
    }

private slots:
    void init() { service = std::make_unique<DevServiceFixture>(); }
    void cleanup() { service.reset(); }

    void wrongOtpTries_data();
    void wrongOtpTries();
    void loggingInAgainKeepsEarlierSessions();
    void documentSizeLimit_data();
    void documentSizeLimit();
    void bodyOverTheCapIsRefusedUnread_data();
    void bodyOverTheCapIsRefusedUnread();
    void grievanceDataThatIsNotJson_data();
    void grievanceDataThatIsNotJson();
    void detailsEncipherEveryTextButStatus();
};

void TestDevServiceStrict::wrongOtpTries_data()
{
    QTest::addColumn<int>("wrongTries");
    QTest::addColumn<bool>("accepted");
    // The rows state the limit as plain numbers, while the test takes its messages from
    // kMaxWrongOtpTries. If that constant changes, these rows have to change with it.
    QTest::newRow("four wrong, then right") << 4 << true;
    QTest::newRow("five wrong: void") << 5 << false;
    QTest::newRow("seven wrong: void") << 7 << false;
}

void TestDevServiceStrict::wrongOtpTries()
{
    QFETCH(int, wrongTries);
    QFETCH(bool, accepted);
    const QString address = "guesser@example.in";
    sendOtp(*service, address);
    const QString otp = service->lastOtp(address);
    // Makes sure the guess is wrong even when the real OTP happens to be 000000.
    const QString wrong = otp == "000000" ? "111111" : "000000";
    for (int i = 1; i <= wrongTries; ++i) {
        const HttpAnswer refused = verifyOtp(*service, address, wrong);
        QCOMPARE(refused.json.value("_resultflag", true), false);
        // With a limit of five, tries 1 to 4 answer "Invalid OTP" and the fifth and later ones
        // report too many attempts. The text changes on the try that reaches the limit, not on the
        // one after it.
        QCOMPARE(q(refused.json.value("message", "")), i < devservice::kMaxWrongOtpTries
                                                           ? "Invalid OTP"
                                                           : "Too many wrong OTP attempts, please request a new OTP");
    }
    const HttpAnswer right = verifyOtp(*service, address, otp);
    // The right OTP after the wrong ones. The fallback is the opposite of the expected value, so
    // an answer without the flag fails in every row.
    QCOMPARE(right.json.value("_resultflag", !accepted), accepted);
    if (accepted)
        return;
    QCOMPARE(q(right.json.value("message", "")), "Too many wrong OTP attempts, please request a new OTP");
    // A new OTP starts afresh.
    sendOtp(*service, address);
    // lastOtp() is read again because sendOtp() has just replaced the voided one; the value kept
    // in otp is of no use any more.
    const HttpAnswer renewed = verifyOtp(*service, address, service->lastOtp(address));
    QCOMPARE(renewed.json.value("_resultflag", false), true);
}

void TestDevServiceStrict::loggingInAgainKeepsEarlierSessions()
{
    // The app keeps the token of its first login; the wizard's first step verifies the user again.
    const Session kept = login("twice@example.in");
    // Logs in under another OTP type, which must lead to the same user but to a token of its own.
    const Session again = login("twice@example.in", "complaints");
    QCOMPARE(again.userId, kept.userId);
    QVERIFY(again.token != kept.token);
    QCOMPARE(userDetail(kept).status, 200);
    QCOMPARE(userDetail(kept).json.value("_resultflag", false), true);
    QCOMPARE(userDetail(again).json.value("_resultflag", false), true);

    const QString key = freshKey();
    // Submits with the older token after the newer login, so the earlier session is good for
    // writing and not only for reading.
    const HttpAnswer submitted = registration(kept, {textPart("grievance_data", grievanceData(kept, key))});
    QCOMPARE(submitted.status, 200);
    QVERIFY2(submitted.json.value("_resultflag", false), submitted.body.constData());
    QVERIFY(!q(submitted.json.value("grievancetoken", "")).isEmpty());

    // Only a handful of sessions live at once: the oldest ends first.
    for (int i = 0; i < devservice::UserStore::kSessionsPerUser; ++i)
        login("twice@example.in");
    // That many further logins fill the limit by themselves, so both sessions from the start of
    // the test have been pushed out. An ended session is refused with the HTTP status 401, unlike
    // refused data, which answers 200 with a false flag.
    QCOMPARE(userDetail(kept).status, 401);
}

void TestDevServiceStrict::documentSizeLimit_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("accepted");
    // 4,194,304 bytes. The next two rows stand on either side of kMaxDocumentBytes itself, so an
    // off-by-one in the comparison shows.
    QTest::newRow("exactly 4 MB") << 4 * 1024 * 1024 << true;
    QTest::newRow("largest the app sends") << int(devservice::kMaxDocumentBytes) << true;
    QTest::newRow("one byte more") << int(devservice::kMaxDocumentBytes) + 1 << false;
}

void TestDevServiceStrict::documentSizeLimit()
{
    QFETCH(int, bytes);
    QFETCH(bool, accepted);
    const Session user = login("documents@example.in");
    const QString key = freshKey();
    // Only the second document changes in size. The small one before it is acceptable in every
    // row, so a refusal shows that each document is measured and not just the first.
    const HttpAnswer answer = registration(user, {textPart("grievance_data", grievanceData(user, key)),
                                                  filePart("document[0]", "small.pdf", "%PDF-1.4 small"),
                                                  filePart("document[1]", "scan.pdf", QByteArray(bytes, 'x'))});
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.json.value("_resultflag", !accepted), accepted);
    if (accepted)
        return;
    // The message has to name the file that is too large, scan.pdf, and not the small one sent
    // with it.
    QCOMPARE(q(answer.json.value("message", "")),
             "The document scan.pdf is too large. Document should be less than 4.0 MB.");
    // A refused document refuses the whole registration: neither the grievance nor the small
    // document that came first is kept.
    QCOMPARE(int(service->server().complaints().forUser(s(user.userId)).size()), 0);
}

void TestDevServiceStrict::bodyOverTheCapIsRefusedUnread_data()
{
    QTest::addColumn<bool>("multipart");
    QTest::newRow("registration") << true;
    QTest::newRow("JSON endpoint") << false;
}

void TestDevServiceStrict::bodyOverTheCapIsRefusedUnread()
{
    QFETCH(bool, multipart);
    devservice::Options options;
    options.maxBodyBytes = 1024 * 1024;
    // Replaces the service made by init(), because the cap is given on construction. This has to
    // come before the login: users and sessions belong to the service that made them.
    service = std::make_unique<DevServiceFixture>(options);
    const Session user = login("bulk@example.in");
    const QByteArray bulk(2 * 1024 * 1024, 'x');
    HttpAnswer answer;
    if (multipart) {
        const QString key = freshKey();
        // Each document is 921,600 bytes and would fit under the cap of 1,048,576. Together they
        // reach 1,843,200, so it is the body as a whole that is measured here, not a single part.
        answer = registration(user, {textPart("grievance_data", grievanceData(user, key)),
                                     filePart("document[0]", "a.pdf", bulk.left(900 * 1024)),
                                     filePart("document[1]", "b.pdf", bulk.left(900 * 1024))});
    } else {
        // The padding alone is 2,097,152 bytes, twice the cap. The same endpoint answers normally
        // at the end of the test, when the padding is gone.
        answer = postJson(api("get-states"), {{"language", "default"}, {"padding", bulk.toStdString()}});
    }
    QCOMPARE(answer.status, 413);
    QCOMPARE(answer.json.value("_resultflag", true), false);
    QCOMPARE(q(answer.json.value("errormsg", "")), "The request is larger than 1 MB and was not accepted");
    if (multipart) {
        // The request is still recorded, but with no parts: it was turned away before its body was
        // taken apart.
        const auto record = service->lastRequest("grivience-registration");
        QVERIFY(record);
        QVERIFY(record->parts.empty());
        QCOMPARE(int(service->server().complaints().forUser(s(user.userId)).size()), 0);
    }
    // The service goes on serving.
    QCOMPARE(postJson(api("get-states"), {{"language", "default"}}).json.value("_resultflag", false), true);
}

void TestDevServiceStrict::grievanceDataThatIsNotJson_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    const QString notJson = "grievance_data is not valid JSON: it must be one JSON object";
    // A default QByteArray is null, which the test takes as a sign to leave the part out
    // altogether. The next row does send the part, with two blanks in it, and must get the same
    // message.
    QTest::newRow("absent") << QByteArray() << "grievance_data is required";
    QTest::newRow("blank") << QByteArray("  ") << "grievance_data is required";
    QTest::newRow("cut short") << QByteArray(R"({"isdraft":"true")") << notJson;
    // This row and the three around it fail in different ways, yet share one message. The list is
    // valid JSON and is refused only because it is not an object; the last row starts with a whole
    // object and is refused for what follows it.
    QTest::newRow("form encoded") << QByteArray("isdraft=true&id=3") << notJson;
    QTest::newRow("a list") << QByteArray(R"([{"isdraft":"true"}])") << notJson;
    QTest::newRow("trailing bytes") << QByteArray(R"({"isdraft":"true"} x)") << notJson;
}

void TestDevServiceStrict::grievanceDataThatIsNotJson()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    const Session user = login("malformed@example.in");
    // Gives the form one part even when grievance_data is left out, so the service gets a proper
    // multipart body in that row as well.
    QList<QHttpPart> parts{textPart("language", "default")};
    // Asks for null and not for empty: only the "absent" row leaves the part out.
    if (!data.isNull())
        parts.append(textPart("grievance_data", data));
    const HttpAnswer answer = registration(user, parts);
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.json.value("_resultflag", true), false);
    QCOMPARE(q(answer.json.value("message", "")), message);
}

void TestDevServiceStrict::detailsEncipherEveryTextButStatus()
{
    const Session user = login("details@example.in");
    // A description that is itself valid Base64 of one cipher block.
    const QString lookalike = "QUJDREVGR0hJSktMTU5PUA==";
    // Used for saving only. The details are asked for under a second key, so values stored as
    // enciphered here cannot simply be handed back.
    const QString key = freshKey();
    // Mixes plain values with one enciphered name. The service has to tell them apart, and the
    // look-alike description must be kept as plain text although it has the form of cipher text.
    const HttpAnswer saved =
        registration(user, {textPart("grievance_data", grievanceData(user, key,
                                                                     {{"isdraft", "true"},
                                                                      {"griviecedescription", s(lookalike)},
                                                                      {"firno", "FIR/12"},
                                                                      {"victimfirstname", s(cipher("Meena", key))}}))});
    QVERIFY2(saved.json.value("_resultflag", false), saved.body.constData());

    const QString detailKey = freshKey();
    // The id from the saved answer is used in its plain form and enciphered under the new key.
    // Everything in the answer has to be readable with that key alone.
    const HttpAnswer details = postJson(
        api("get-complaint-details"),
        {{"id", s(cipher(q(saved.json.value("id", "")), detailKey))}, {"access_token", s(detailKey)}}, user.token);
    QVERIFY2(details.json.value("_resultflag", false), details.body.constData());
    const json record = details.json["complantdetails"][0];
    // The number of fields is fixed, so one added to or dropped from the record shows up here and
    // this figure has to follow.
    QCOMPARE(int(record.size()), 65);
    for (const auto& [name, value] : record.items()) {
        // The one field that is not text: it comes as a JSON boolean and is not enciphered, so it
        // skips the checks below.
        if (name == "status") {
            QVERIFY(value.is_boolean());
            continue;
        }
        // Passing the field's name makes a failure in this loop say which of the fields was wrong.
        QVERIFY2(value.is_string(), name.c_str());
        const std::string text = value.get<std::string>();
        // Blank values stay blank; every other one is cipher text under the request's key.
        if (!text.empty())
            QVERIFY2(!service->decrypt(q(text), detailKey).isEmpty(), name.c_str());
    }

    // What the app reads back is what was saved, the look-alike included.
    QVariantMap dict;
    for (const auto& [name, value] : record.items())
        dict.insert(q(name), value.is_boolean() ? QVariant(value.get<bool>()) : QVariant(q(value.get<std::string>())));
    // The model gets the record still enciphered together with the key of the request, and
    // deciphers it as it reads. The status stays a boolean in the map.
    const GrievanceDetailsModel model(dict, detailKey);
    QCOMPARE(model.grivieceDescription, lookalike);
    QCOMPARE(model.firNo, "FIR/12");
    QCOMPARE(model.victimFirstName, "Meena");
    QCOMPARE(model.id, q(saved.json.value("id", "")));
    QCOMPARE(model.grievanceToken, q(saved.json.value("grievancetoken", "")));
    // The record was sent with "1" for this field, from the defaults in grievanceData(), and reads
    // back as a word.
    QCOMPARE(model.grivienceRelatedfor, "FIR");
    // The record was saved with isdraft "true", and that reads back as a false status.
    QCOMPARE(model.status, false);
}

QTEST_GUILESS_MAIN(TestDevServiceStrict)
#include "tst_devservicestrict.moc"
