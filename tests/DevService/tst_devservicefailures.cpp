// The local service misbehaving on purpose, per endpoint.

#include "HttpProbe.h"
#include "support/DevServiceFixture.h"

#include <QTest>

using devservice::Failure;
using devservice::FailureKind;
using nlohmann::json;

// Lets the failure kind travel inside a QVariant, which is how the data table carries a row's
// value from addColumn to QFETCH.
Q_DECLARE_METATYPE(devservice::FailureKind)

class TestDevServiceFailures : public QObject {
    Q_OBJECT

private:
    // Made anew by init() for each test function and each data row, so failures set and requests
    // counted in one row never reach the next. The exact request counts checked below depend on
    // that.
    std::unique_ptr<DevServiceFixture> service;
    // The default of 20 seconds lies far above the 200 ms delay tested below, so it only ends a
    // request that is really stuck. delayPastTheClientsTimeOut() passes 300 ms to make the client
    // give up first.
    HttpAnswer states(int timeoutMs = 20000)
    {
        return postJson(service->apiUrl() + "get-states", {{"language", "default"}}, {}, timeoutMs);
    }

private slots:
    void init() { service = std::make_unique<DevServiceFixture>(); }
    void cleanup() { service.reset(); }

    void answersAsTold_data();
    void answersAsTold();
    void failsOnlyAsOftenAsTold();
    void clearedFailuresAnswerNormally();
    void delayedAnswerStillArrives();
    void delayPastTheClientsTimeOut();
    void cutConnection_data();
    void cutConnection();
};

void TestDevServiceFailures::answersAsTold_data()
{
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("rawBody");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<QString>("expectedShape"); // envelope, raw, notjson, list, scalar, empty, trailing

    QTest::newRow("flag false") << FailureKind::ResultFlagFalse << 0 << "" << 200 << "envelope";
    // 201 is among them on purpose: a success status can still carry a failure envelope, so a
    // client has to look at _resultflag and not at the status alone.
    for (int status : {201, 401, 404, 500, 503})
        QTest::addRow("status %d", status) << FailureKind::Status << status << "" << status << "envelope";
    // The only row with a body of its own. It is compared byte for byte, so the message of three
    // blanks has to arrive untrimmed.
    QTest::newRow("status with a raw body") << FailureKind::Status << 201 << R"({"message":"   "})" << 201 << "raw";
    QTest::newRow("not JSON") << FailureKind::NotJson << 0 << "" << 200 << "notjson";
    QTest::newRow("JSON list") << FailureKind::JsonList << 0 << "" << 200 << "list";
    QTest::newRow("JSON scalar") << FailureKind::JsonScalar << 0 << "" << 200 << "scalar";
    QTest::newRow("empty body") << FailureKind::EmptyBody << 0 << "" << 200 << "empty";
    QTest::newRow("trailing bytes") << FailureKind::TrailingBytes << 0 << "" << 200 << "trailing";
}

void TestDevServiceFailures::answersAsTold()
{
    QFETCH(FailureKind, kind);
    QFETCH(int, status);
    QFETCH(QString, rawBody);
    QFETCH(int, expectedStatus);
    QFETCH(QString, expectedShape);
    Failure failure;
    failure.kind = kind;
    failure.status = status;
    failure.message = "Service is down for maintenance";
    // Left alone for an empty column, so those rows get the body that the failure kind itself
    // produces.
    if (!rawBody.isEmpty())
        failure.rawBody = rawBody.toStdString();
    service->setFailure("get-states", failure);

    const HttpAnswer answer = states();
    QCOMPARE(answer.status, expectedStatus);
    if (expectedShape == "envelope") {
        QVERIFY(answer.json.is_object());
        // The fallback is the opposite of the expected value: a missing _resultflag reads as true
        // and fails the comparison instead of passing unnoticed.
        QCOMPARE(answer.json.value("_resultflag", true), false);
        QCOMPARE(answer.json.value("message", ""), "Service is down for maintenance");
        QCOMPARE(answer.json.value("errormsg", ""), "Service is down for maintenance");
        QVERIFY(!answer.json.contains("statelist"));
    } else if (expectedShape == "raw") {
        QCOMPARE(QString::fromUtf8(answer.body), rawBody);
    } else if (expectedShape == "notjson") {
        // nlohmann marks text it could not parse as discarded. The next check keeps this shape
        // apart from the empty body, which holds no JSON either.
        QVERIFY(answer.json.is_discarded());
        QVERIFY(!answer.body.isEmpty());
    } else if (expectedShape == "list") {
        QVERIFY(answer.json.is_array());
    } else if (expectedShape == "trailing") {
        // A whole success envelope first, then more, a NUL among it.
        const qsizetype nul = answer.body.indexOf('\0');
        // indexOf gives -1 when there is no NUL and 0 when nothing stands before it; both fail
        // here. The part before the NUL must then parse alone as a success envelope, and at least
        // one byte must follow the NUL. Code that stops reading at the NUL would take such an
        // answer for a good one.
        QVERIFY(nul > 0);
        QVERIFY(nlohmann::json::parse(answer.body.left(nul).toStdString())["_resultflag"].get<bool>());
        QVERIFY(nul + 1 < answer.body.size());
    } else if (expectedShape == "scalar") {
        QVERIFY(answer.json.is_primitive() && !answer.json.is_discarded());
    } else {
        QVERIFY(answer.body.isEmpty());
    }
    // Other endpoints are not affected, and the failed request is still recorded.
    QCOMPARE(postJson(service->apiUrl() + "get-nationality", {{"language", "default"}}).status, 200);
    // Exactly one: the get-nationality request above is counted under its own endpoint.
    QCOMPARE(service->requestCount("get-states"), 1);
}

void TestDevServiceFailures::failsOnlyAsOftenAsTold()
{
    Failure failure;
    failure.kind = FailureKind::Status;
    failure.status = 500;
    // The failure is used up by two requests, so the first two calls get 500 and the third gets
    // the normal answer without any call to clearFailures().
    failure.times = 2;
    service->setFailure("get-states", failure);
    QCOMPARE(states().status, 500);
    QCOMPARE(states().status, 500);
    const HttpAnswer third = states();
    QCOMPARE(third.status, 200);
    QCOMPARE(third.json.value("_resultflag", false), true);
}

void TestDevServiceFailures::clearedFailuresAnswerNormally()
{
    service->fail("get-states", FailureKind::NotJson);
    // A page is named by its path below the root, without the query: the request with
    // ?mview_type=yes still meets this failure.
    service->fail("en/cms/about-us", FailureKind::Status, 503);
    QCOMPARE(getUrl(service->rootUrl() + "en/cms/about-us?mview_type=yes").status, 503);
    service->clearFailures();
    // Both failures were set before the single clearFailures(), so this and the next check show
    // that it drops them for every endpoint, not just one.
    QCOMPARE(states().json.value("_resultflag", false), true);
    QCOMPARE(getUrl(service->rootUrl() + "en/cms/about-us?mview_type=yes").status, 200);
}

void TestDevServiceFailures::delayedAnswerStillArrives()
{
    Failure failure;
    failure.kind = FailureKind::Delay;
    failure.delayMs = 200;
    service->setFailure("get-states", failure);
    const HttpAnswer answer = states();
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.json.value("_resultflag", false), true);
}

void TestDevServiceFailures::delayPastTheClientsTimeOut()
{
    Failure failure;
    failure.kind = FailureKind::Delay;
    failure.delayMs = 60000;
    service->setFailure("get-states", failure);
    // The client gives up after 300 ms while the answer is due after 60,000 ms. No HTTP status has
    // arrived by then, hence 0, and the error is the one Qt gives for an aborted request.
    const HttpAnswer answer = states(300);
    QCOMPARE(answer.status, 0);
    QCOMPARE(answer.error, QNetworkReply::OperationCanceledError);
    // Stopping the service does not wait for the pending delay (cleanup would hang otherwise).
}

void TestDevServiceFailures::cutConnection_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::newRow("JSON request") << "get-states";
    QTest::newRow("multipart upload") << "grivience-registration";
}

void TestDevServiceFailures::cutConnection()
{
    QFETCH(QString, endpoint);
    service->fail(endpoint, FailureKind::CutConnection);
    HttpAnswer answer;
    if (endpoint == "grivience-registration") {
        auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=\"document[0]\"; filename=\"a.bin\"");
        part.setBody(QByteArray(512 * 1024, 'a'));
        parts->append(part);
        answer = postMultipart(service->apiUrl() + endpoint, parts);
    } else {
        answer = postJson(service->apiUrl() + endpoint, {{"language", "default"}});
    }
    // The connection ends before any status line, so the status stays 0 and only the network error
    // tells what happened.
    QCOMPARE(answer.status, 0);
    QCOMPARE(answer.error, QNetworkReply::RemoteHostClosedError);
    // Qt's client sends the request once more on a fresh connection before it gives up.
    QVERIFY(service->requestCount(endpoint) >= 1 && service->requestCount(endpoint) <= 2);

    // The service goes on serving other connections.
    service->clearFailures();
    // In the JSON row this is the very endpoint that was cut, so the failure has to be cleared
    // before it can answer again.
    QCOMPARE(states().status, 200);
}

// Runs on a QCoreApplication: the network code needs an event loop, but no display.
QTEST_GUILESS_MAIN(TestDevServiceFailures)
#include "tst_devservicefailures.moc"
