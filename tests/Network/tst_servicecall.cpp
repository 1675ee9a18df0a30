/*
 * Tests a service call from the building of its parameters to the result handed to the owner,
 * against a local development service. The helper post() turns the callback into a return value,
 * which the success and failure tests then inspect. The offline and lost-context tests call
 * ServiceCall directly, since they care about when, or whether, the completion runs. The service
 * is started once and reset before each test.
 */
#include "Base/Localization.h"
#include "Base/Reachability.h"
#include "Network/ServiceCall.h"
#include "support/DevServiceFixture.h"

#include <QtTest>

#include <memory>

using devservice::FailureKind;

// The owners' common path: key, reachability, send, reply rule.
class TestServiceCall : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DevServiceFixture> service;

    // Waits up to ten seconds for the completion. The optional shows whether it has run, which may
    // already be the case when ServiceCall::post() returns.
    ServiceResult post(const QString& endpoint)
    {
        std::optional<ServiceResult> result;
        ServiceCall::post(
            endpoint,
            [](const QString& key) {
                return QVariantMap{{"language", "default"}, {"access_token", key}};
            },
            this, [&result](const ServiceResult& r) { result = r; });
        // The macro contains a plain "return;", which does not compile in a function that returns
        // a value, so it sits in a lambda of its own. After a timeout control goes on to the
        // default result below.
        if (!result)
            [&] { QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000); }();
        return result.value_or(ServiceResult{});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LocalizationParam::shared().loadLocalization());
        service = std::make_unique<DevServiceFixture>();
    }
    // The offline test expects zero requests to an endpoint that earlier tests have called, so
    // counts must restart here.
    void init() { service->reset(); }
    // Runs after a failed test too, so a forced offline state can't leak into the next one.
    void cleanup() { Reachability::setOverride(std::nullopt); }

    void success_carriesReplyAndTheKeySent()
    {
        const ServiceResult result = post(QStringLiteral("get-states"));
        QVERIFY(result.ok);
        QCOMPARE(result.status, 200);
        QVERIFY(result.failureText.isEmpty());
        QCOMPARE(service->plainField("get-states", "access_token"), result.key);
    }

    void failures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("reported");
        QTest::addColumn<QString>("text");
        // 401, 404 and 500 count as 200 and so show "message"; others show "errormsg".
        QTest::newRow("flag false") << int(FailureKind::ResultFlagFalse) << 200 << 200 << "No states";
        QTest::newRow("500") << int(FailureKind::Status) << 500 << 200 << "Server down";
        QTest::newRow("503") << int(FailureKind::Status) << 503 << 503 << "Busy";
    }

    // In the row "500" the reported status is 200 while ok is false, so callers can't judge
    // success by the status alone.
    void failures()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(int, reported);
        QFETCH(QString, text);
        service->fail("get-states", FailureKind(kind), status, text);
        const ServiceResult result = post(QStringLiteral("get-states"));
        QVERIFY(!result.ok);
        QVERIFY(!result.offline);
        QCOMPARE(result.status, reported);
        QCOMPARE(result.failureText, text);
    }

    void offline_sendsNothingAndAnswersAtOnce()
    {
        Reachability::setOverride(false);
        bool answered = false;
        ServiceCall::post(
            QStringLiteral("get-states"), [](const QString&) { return QVariantMap{}; }, this,
            [&answered](const ServiceResult& r) {
                answered = true;
                QVERIFY(r.offline);
                QVERIFY(!r.ok);
                QCOMPARE(r.failureText, QStringLiteral("Internet Issue"));
            });
        // No event loop has run since the call, so this holds only if the completion was called
        // from inside post().
        QVERIFY(answered);
        QCOMPARE(service->requestCount("get-states"), 0);
    }

    void goneContext_getsNoCompletion()
    {
        auto context = std::make_unique<QObject>();
        int calls = 0;
        ServiceCall::post(
            QStringLiteral("get-states"),
            [](const QString& key) {
                return QVariantMap{{"access_token", key}};
            },
            context.get(), [&calls](const ServiceResult&) { ++calls; });
        // The request is already on its way. The wait below shows that it still reached the
        // service, and the extra 100 ms leave time for the reply.
        context.reset();
        QTRY_COMPARE_WITH_TIMEOUT(service->requestCount("get-states"), 1, 10000);
        QTest::qWait(100);
        QCOMPARE(calls, 0);
    }
};

QTEST_GUILESS_MAIN(TestServiceCall)
#include "tst_servicecall.moc"
