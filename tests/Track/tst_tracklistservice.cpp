/*
 * Runs the grievance list exchange end to end against a local service held by a fixture.
 * initTestCase logs one user in and gives that user 45 complaints, and the tests then read the
 * list through fetch(), which turns the asynchronous GrievanceListCall into a blocking call.
 * Checks fall on both sides: the parsed reply, and the fields the service recorded for the last
 * request. All tests share the service, the login and the complaint numbers, so a test that
 * changes the login has to put it back.
 */
#include "TrackTestData.h"

#include "ComplaintList.h"

#include "Base/AppConfig.h"
#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Network/EncryptionModel.h"
#include "Network/WShandler.h"
#include "Track/Core/GrievanceListCall.h"
#include "Track/Core/TrackGrievanceListWebserviceModel.h"

#include <QtTest>

#include <memory>

using namespace TrackTestData;

// The grievance list exchange between the request model and the local service.
class TestTrackListService : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<DevServiceFixture> service;
    QString userId;
    QStringList numbers; // oldest first
    // Overwritten by each finished fetch(), successful or not, so read it before the next
    // exchange.
    QString lastFailure;

    // One exchange; nothing when the reply was a failure (the banner says why).
    std::optional<TrackGrievanceResponseModel> fetch(const QString& page, const QString& search = {})
    {
        TrackGrievanceListWebserviceModel model;
        model.pageOffset = page;
        model.grievanceId = search;
        bool done = false;
        std::optional<TrackGrievanceResponseModel> result;
        // Declared after done and result, which the callback writes by reference, so it is
        // destroyed before them when fetch() returns.
        QObject context;
        GrievanceListCall::send(
            model, &context,
            [&](const ServiceResult& answer, const std::optional<TrackGrievanceResponseModel>& parsed) {
                result = parsed;
                lastFailure = answer.failureText;
                done = true;
            });
        // The QTRY macro runs the event loop until done is set, for at most 10 seconds, and on
        // failure executes a plain return. The lambda gives it a void function to return from,
        // since fetch() itself returns a value. After a timeout the test is marked failed and
        // fetch() hands back an empty result.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 10000); }();
        return result;
    }

private slots:
    void initTestCase()
    {
        CredentialStore::shared().setServiceName(QStringLiteral("tst_tracklistservice"));
        CredentialStore::shared().setTimeoutMs(500);
        service = std::make_unique<DevServiceFixture>();
        userId = logIn(*service, QStringLiteral("track.list@example.org"));
        // 45 complaints make two full pages of 20 and a last one of 5; the page and search tests
        // depend on these numbers.
        numbers = addComplaints(*service, userId, 45);
        // Someone else's grievance never shows.
        addComplaint(*service, service->createUser(QStringLiteral("other@example.org")));
    }
    void cleanupTestCase() { logOut(); }
    // Runs before every test and every data row. Later tests still count on the 45 complaints and
    // the login, so the reset must leave both in place.
    void init()
    {
        service->reset();
        BannerPresenter::clearHistory();
    }

    void pagesComeNewestFirst()
    {
        const auto first = fetch(QStringLiteral("1"));
        QVERIFY(first);
        QCOMPARE(first->totalCount, 45);
        QCOMPARE(first->list.size(), 20);
        QCOMPARE(first->list.first().grievanceId, numbers.last());
        QCOMPARE(first->list.first().victimName, QString("Victim 45"));
        QCOMPARE(first->list.first().grievanceRelatedTo, QString("FIR"));
        QCOMPARE(first->list.first().status, QString("1"));
        QCOMPARE(first->list.first().grievancestatus, QString("Pending"));
        QCOMPARE(first->list.first().grievanceLodgedOn, QString("12-03-2026"));
        QVERIFY(!first->list.first().id.isEmpty());

        // What went out: the id enciphered, the rest in the clear, the bearer token.
        QCOMPARE(service->decryptedField("get-complaint-list", "userid"), userId);
        QCOMPARE(service->plainField("get-complaint-list", "page"), QString("1"));
        QCOMPARE(service->plainField("get-complaint-list", "searchbycomplaintno"), QString());
        QCOMPARE(service->plainField("get-complaint-list", "language"), QString("default"));
        QCOMPARE(QString::fromStdString(service->lastRequest("get-complaint-list")->bearerToken),
                 service->tokenForUser(userId));

        const auto third = fetch(QStringLiteral("3"));
        QVERIFY(third);
        // Pages 1 and 2 take 40 complaints, so page 3 holds the remaining 5 and ends with the
        // oldest.
        QCOMPARE(third->list.size(), 5);
        QCOMPARE(third->list.last().grievanceId, numbers.first());
        const auto past = fetch(QStringLiteral("4"));
        QVERIFY(past);
        // A page past the end is a success with no rows, not a refusal, and still reports the full
        // total.
        QCOMPARE(past->list.size(), 0);
        QCOMPARE(past->totalCount, 45);
    }

    void searchFindsOneComplaintNumber_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("found");
        QTest::newRow("as shown") << "%1" << 1;
        QTest::newRow("lower case with blanks") << "  %2 " << 1;
        QTest::newRow("a part of it") << "GRV" << 0;
        QTest::newRow("unknown") << "GRV0000000" << 0;
        QTest::newRow("empty: all") << "" << 45;
    }
    void searchFindsOneComplaintNumber()
    {
        QFETCH(QString, search);
        QFETCH(int, found);
        // The tenth oldest is the 36th newest, which would sit on page 2 of the full list. Finding
        // it on page 1 shows that the search is applied before the paging.
        const QString number = numbers.at(9);
        const auto reply = fetch(QStringLiteral("1"), search.arg(number, number.toLower()));
        QVERIFY(reply);
        QCOMPARE(reply->totalCount, found);
        // The total counts all matches while the rows stop at one page: the empty search gives 45
        // and 20.
        QCOMPARE(reply->list.size(), std::min(found, 20));
        if (found == 1)
            QCOMPARE(reply->list.first().grievanceId, number);
        // Blanks go out as they were entered, so ignoring them is left to the service.
        QCOMPARE(service->plainField("get-complaint-list", "searchbycomplaintno"),
                 search.arg(number, number.toLower()));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("loggedOut");
        QTest::addColumn<QString>("banner");
        QTest::newRow("page is no number") << "two" << false << "Invalid page";
        QTest::newRow("page 0") << "0" << false << "Invalid page";
        QTest::newRow("no bearer token") << "1" << true << "Unauthorized access. Please login again.";
    }
    void refusals()
    {
        QFETCH(QString, page);
        QFETCH(bool, loggedOut);
        QFETCH(QString, banner);
        if (loggedOut)
            UserDefaults::standard().setKeyedValue(QStringLiteral("isUserLoggedIn"), false);
        const auto reply = fetch(page);
        // Restored before the first check, because a failing QVERIFY leaves the function at once
        // and later tests need the login.
        UserDefaults::standard().setKeyedValue(QStringLiteral("isUserLoggedIn"), true);
        QVERIFY(!reply);
        QCOMPARE(lastFailure, banner);
    }

    // Calls the service's list code directly, without a request, so that the values can be seen
    // before the client deciphers them.
    void everyListValueTravelsEnciphered()
    {
        const std::string key = "0D9E3C1A-5B2F-4A6E-8C7D-1F2E3A4B5C6D";
        // The access_token in the request body is the key the reply is enciphered with; the same
        // key deciphers it below.
        const nlohmann::json body = {{"access_token", key}, {"page", "1"}, {"searchbycomplaintno", ""}};
        const nlohmann::json reply = devservice::ComplaintList::reply(
            service->server().complaints(), userId.toStdString(), body, service->passphrase().toStdString());
        const auto stored = service->server().complaints().forUser(userId.toStdString());
        const nlohmann::json plain = devservice::ComplaintList::entry(stored.front());
        const nlohmann::json& sent = reply["complantlist"][0];
        QCOMPARE(sent.size(), size_t(19));
        for (auto& [name, value] : plain.items()) {
            // Empty values are skipped, so nothing is asserted about how they travel.
            if (value.get<std::string>().empty())
                continue;
            QVERIFY2(sent[name] != value, name.c_str());
            QCOMPARE(service->server().decrypt(sent[name].get<std::string>(), key), value.get<std::string>());
        }
    }

    // Creating this user is enough to get complaints: at least three, of which at least one is not
    // submitted.
    void theDemoUserHasAFewGrievances()
    {
        const QString demo = service->createUser(QStringLiteral("asha.patil@example.in"));
        const auto stored = service->server().complaints().forUser(demo.toStdString());
        QVERIFY(stored.size() >= 3);
        QVERIFY(std::any_of(stored.begin(), stored.end(), [](const auto& c) { return !c.submitted; }));
    }
};

QTEST_GUILESS_MAIN(TestTrackListService)
#include "tst_tracklistservice.moc"
