/*
 * Checks the parsing, request building, paging and row handling behind the grievance and
 * notification lists, with no service running. Test entries are enciphered here with a fixed key
 * and handed to the models with the same key, so each test compares readable text at both ends.
 * The pager and row model tests use plain in-memory lists and walk through the calls a list screen
 * would make. Saved user, clock override and banner history are process-wide, so init() and
 * cleanup() clear them around every test.
 */
#include "Base/AppConfig.h"
#include "Base/BannerPresenter.h"
#include "Base/Clock.h"
#include "Base/CredentialStore.h"
#include "Base/ListPager.h"
#include "Base/RowListModel.h"
#include "Base/UserModel.h"
#include "Network/EncryptionModel.h"
#include "Network/ServiceCall.h"
#include "Notification/Core/NotificationResponseModel.h"
#include "Notification/Core/NotificationWebserviceModel.h"
#include "Track/Core/TrackGrievanceListWebserviceModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Enciphers the test entries, is passed to the models to decipher them, and is the value expected
// in access_token.
const QString kKey = QStringLiteral("6F1C9A2E-3B7D-4E10-9C55-0A7B2D4E8F31");

// initTestCase sets the passphrase before any test or data function gets here, as Qt Test runs it
// first.
QString enc(const QString& text)
{
    return EncryptionModel::shared().encrypt(text, kKey);
}

// A list entry as the service sends it: every value enciphered.
QVariantMap entry(const QVariantMap& plain)
{
    QVariantMap out;
    // Only the values are enciphered; the keys stay readable because the models look the fields up
    // by them. A value that is not text is turned into text first.
    for (auto it = plain.cbegin(); it != plain.cend(); ++it)
        out.insert(it.key(), enc(it.value().toString()));
    return out;
}

// Consecutive numbers from first: pageOf(20, 20) is 20 to 39. When pages are appended in order
// each value equals its index, so a misplaced page shows at once. A count of 0 gives an empty
// page.
QList<int> pageOf(int first, int count)
{
    QList<int> rows;
    for (int i = 0; i < count; ++i)
        rows.append(first + i);
    return rows;
}
} // namespace

class TestTrackModels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppConfig::setIvPassphraseOverride(QStringLiteral("abcdefghijklmnopqrstuv"));
        CredentialStore::shared().setServiceName(QStringLiteral("tst_trackmodels"));
        CredentialStore::shared().setTimeoutMs(500);
    }
    void init() { BannerPresenter::clearHistory(); }
    // Also runs after a failed test or data row, so a saved user or a fixed clock cannot leak into
    // the next one.
    void cleanup()
    {
        UserModel::removeUserDetail();
        Clock::setOverride({});
    }

    void grievanceFieldsAreDeciphered()
    {
        // The keys are the exact spellings the model looks up, odd ones included. Correcting one
        // here would leave its field empty.
        const TrackGrievanceModel model(entry({{"grievancetoken", "grv2026000123"},
                                               {"id", "5012"},
                                               {"grivienceRelatedfor", "Relief"},
                                               {"loadGrivienceAs", "NGO"},
                                               {"logingGrievanceAs", "NGO"},
                                               {"GrievanceLodgedOn", "12-03-2026"},
                                               {"griviecedescription", "Relief not paid"},
                                               {"isRegisterFIR", "1"},
                                               {"firno", "FIR/7/2026"},
                                               {"nearestpolicestation", "Kothrud"},
                                               {"victimaddress", "Pune"},
                                               {"status", "1"},
                                               {"grievancestatus", "Pending"}}),
                                        kKey);
        QCOMPARE(model.grievanceId, QString("grv2026000123"));
        QCOMPARE(model.id, QString("5012"));
        QCOMPARE(model.grievanceRelatedTo, QString("Relief"));
        QCOMPARE(model.logingGrievanceFor, QString("NGO"));
        QCOMPARE(model.logingGrievanceAs, QString("NGO"));
        QCOMPARE(model.grievanceLodgedOn, QString("12-03-2026"));
        QCOMPARE(model.problem, QString("Relief not paid"));
        // The flag arrives as text: "1" reads as true, and "no" in the second model below as
        // false.
        QVERIFY(model.firRegistered);
        QCOMPARE(model.firNo, QString("FIR/7/2026"));
        QCOMPARE(model.nearestPoliceStation, QString("Kothrud"));
        QCOMPARE(model.addressOfVictim, QString("Pune"));
        QCOMPARE(model.status, QString("1"));
        QCOMPARE(model.grievancestatus, QString("Pending"));
        // None of the name keys is in the entry, and the joined name is then empty, not a run of
        // blanks.
        QCOMPARE(model.victimName, QString());

        // Plain text passes through, missing keys are empty, numbers are read as text.
        const TrackGrievanceModel plain(
            {{"grievancetoken", "GRV 1"}, {"id", 77}, {"isRegisterFIR", "no"}, {"status", 0}}, kKey);
        QCOMPARE(plain.grievanceId, QString("GRV 1"));
        QCOMPARE(plain.id, QString("77"));
        QVERIFY(!plain.firRegistered);
        QCOMPARE(plain.status, QString("0"));
        QCOMPARE(plain.firNo, QString());
        QVERIFY(plain == TrackGrievanceModel(plain));
    }

    // Each part is trimmed, empty parts are dropped, and the rest are joined by one blank. In the
    // second row "  Asha ", "" and "\tPatil\n" become "Asha Patil", with no double blank where the
    // middle name would be.
    void namesAreJoined_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("joined");
        QTest::newRow("all three") << "Asha"
                                   << "R."
                                   << "Patil"
                                   << "Asha R. Patil";
        QTest::newRow("empty middle, blanks around") << "  Asha "
                                                     << ""
                                                     << "\tPatil\n"
                                                     << "Asha Patil";
        QTest::newRow("blank middle") << "Asha"
                                      << "   "
                                      << "Patil"
                                      << "Asha Patil";
        QTest::newRow("last only") << ""
                                   << ""
                                   << "Patil"
                                   << "Patil";
        QTest::newRow("none") << ""
                              << ""
                              << ""
                              << "";
    }
    void namesAreJoined()
    {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(QString, joined);
        const TrackGrievanceModel model(
            entry({{"victimfirstname", first}, {"victimmiddlename", middle}, {"victimlastname", last}}), kKey);
        QCOMPARE(model.victimName, joined);
        // Same rule, other keys: the informer's name is built from its own three fields.
        const TrackGrievanceModel informer(
            entry({{"informerfirstname", first}, {"informermiddlename", middle}, {"informerlastname", last}}), kKey);
        QCOMPARE(informer.informerName, joined);
    }

    // The list is taken whole or not at all. Anything but a list of dictionaries gives no rows,
    // and none of these cases makes the reply itself fail.
    void responseReadsTheList_data()
    {
        QTest::addColumn<QVariant>("list");
        QTest::addColumn<int>("rows");
        const QVariantMap one = entry({{"grievancetoken", "GRV1"}});
        QTest::newRow("two grievances") << QVariant(QVariantList{one, one}) << 2;
        QTest::newRow("empty list") << QVariant(QVariantList{}) << 0;
        QTest::newRow("missing") << QVariant() << 0;
        // Text that looks like a JSON list is not parsed into one.
        QTest::newRow("a text") << QVariant(QStringLiteral("[]")) << 0;
        QTest::newRow("a dictionary") << QVariant(one) << 0;
        // One wrong entry empties the whole list; the good entry beside it is not kept.
        QTest::newRow("a list with a text in it") << QVariant(QVariantList{one, QStringLiteral("x")}) << 0;
    }
    void responseReadsTheList()
    {
        QFETCH(QVariant, list);
        QFETCH(int, rows);
        QVariantMap reply{{"_resultflag", true}, {"message", "Complaint list found"}, {"total_record", "45"}};
        // An invalid variant stands for a missing key, so the key is left out of the reply
        // altogether.
        if (list.isValid())
            reply.insert("complantlist", list);
        const TrackGrievanceResponseModel model(reply, kKey);
        QVERIFY(model.resultFlag);
        QCOMPARE(model.message, QString("Complaint list found"));
        // Read from the text "45" and independent of the rows: it stays 45 even when the list is
        // rejected.
        QCOMPARE(model.totalCount, 45);
        QCOMPARE(model.list.size(), rows);
        if (rows > 0)
            QCOMPARE(model.list.first().grievanceId, QString("GRV1"));
        QCOMPARE(TrackGrievanceResponseModel({}, kKey).totalCount, 0);
    }

    void listParametersAreTheFiveEntries()
    {
        UserModel user({});
        user.id = QStringLiteral("1042");
        user.token = QStringLiteral("token-1042");
        // makeListParameters is not given a user, so the id it sends has to come from the saved
        // one. cleanup() removes it again.
        user.saveUserDetail();
        TrackGrievanceListWebserviceModel model;
        model.grievanceId = QStringLiteral(" GRV7 ");
        model.pageOffset = QStringLiteral("3");
        const QVariantMap params = model.makeListParameters(kKey);
        // QVariantMap keeps its keys sorted, so the expected names are in alphabetical order,
        // whatever order they were inserted in.
        QCOMPARE(params.keys(), QStringList({"access_token", "language", "page", "searchbycomplaintno", "userid"}));
        QCOMPARE(params.value("language").toString(), QString("default"));
        // This is the key itself, in the clear, and not the login token stored with the user.
        QCOMPARE(params.value("access_token").toString(), kKey);
        // The search text keeps its blanks; the request model does not trim it.
        QCOMPARE(params.value("searchbycomplaintno").toString(), QString(" GRV7 "));
        QCOMPARE(params.value("page").toString(), QString("3"));
        // Two checks are needed: the id must differ from the plain text, and must come back as
        // 1042 when deciphered with the same key.
        QVERIFY(params.value("userid").toString() != QString("1042"));
        QCOMPARE(EncryptionModel::shared().decrypt(params.value("userid").toString(), kKey), QString("1042"));
    }

    void replyHandling_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QString>("banner");
        const QVariantMap good{{"_resultflag", true}, {"message", "found"}, {"complantlist", QVariantList{}}};
        const QVariantMap refused{{"_resultflag", false}, {"message", "Try later"}, {"errormsg", "E"}};
        // A good reply leaves the failure text empty, even though it carries a message of its own.
        QTest::newRow("good list") << good << 200 << true << "";
        // With both texts present, message is shown rather than errormsg.
        QTest::newRow("flag false") << refused << 200 << false << "Try later";
        // The flag may come as a boolean or as the text "true".
        QTest::newRow("flag as text") << QVariantMap{{"_resultflag", "true"}} << 200 << true << "";
        // A missing flag counts as false, even with status 200.
        QTest::newRow("no flag") << QVariantMap{{"message", "Odd"}} << 200 << false << "Odd";
        // With no message in the reply, errormsg becomes the failure text.
        QTest::newRow("500") << QVariantMap{{"errormsg", "Server down"}} << 500 << false << "Server down";
        QTest::newRow("offline code") << QVariantMap{{"errormsg", "No connection"}} << -1009 << false
                                      << "No connection";
    }
    void replyHandling()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(int, status);
        QFETCH(bool, parsed);
        QFETCH(QString, banner);
        // The owner's reply rule: what it parses, and what the user is told otherwise.
        const ServiceResult result = ServiceCall::resultOf(reply, status, kKey);
        QCOMPARE(result.ok, parsed);
        QCOMPARE(result.failureText, banner);
    }

    // Rows of a list of `count`, shown one after the other, ask for the next page as the rules say.
    void pagerAsksForTheNextPage_data()
    {
        // The next page is asked for only from the last row, when the list holds at least a full
        // page of 20 and fewer rows than the total.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("asks");
        // 31 more are announced, but a first page below 20 rows ends the paging.
        QTest::newRow("19 of 50: a short first page") << 19 << 50 << false;
        QTest::newRow("20 of 20: all there") << 20 << 20 << false;
        QTest::newRow("20 of 45") << 20 << 45 << true;
        QTest::newRow("20 of 21") << 20 << 21 << true;
        QTest::newRow("0 of 0") << 0 << 0 << false;
    }
    void pagerAsksForTheNextPage()
    {
        QFETCH(int, rows);
        QFETCH(int, total);
        QFETCH(bool, asks);
        ListPager pager;
        QList<int> list;
        pager.requestStarted();
        pager.pageReceived(list, pageOf(0, rows), total);
        // No row before the last may ask. With 0 rows the loop does not run, and the check after
        // it passes row -1 with an empty list, which must not ask either.
        for (int row = 0; row < rows - 1; ++row)
            QVERIFY(!pager.shouldLoadNextPage(row, int(list.size())));
        QCOMPARE(pager.shouldLoadNextPage(rows - 1, int(list.size())), asks);
    }

    void pagerWalksThePages()
    {
        ListPager pager;
        QList<int> list;
        // The offset is a page number counted from 1, not a row index.
        QCOMPARE(pager.offset(), 1);
        pager.requestStarted();
        pager.pageReceived(list, pageOf(0, 20), 45);
        QVERIFY(pager.shouldLoadNextPage(19, 20));
        // Advance comes before requestStarted, so that the request goes out with the new page
        // number.
        pager.advance();
        QCOMPARE(pager.offset(), 2);
        // The returned number identifies the request, and isCurrent() uses it to tell whether a
        // reply still belongs to the list being shown.
        const quint64 second = pager.requestStarted();
        // While the page is on its way the last row asks for nothing more.
        QVERIFY(!pager.shouldLoadNextPage(19, 20));
        QVERIFY(pager.isCurrent(second));
        pager.pageReceived(list, pageOf(20, 20), 45);
        QCOMPARE(list.size(), 40);
        // Index 20 holds the value 20, so page 2 was appended behind page 1 and did not replace
        // it.
        QCOMPARE(list.at(20), 20);
        QVERIFY(!pager.shouldLoadNextPage(38, 40));
        QVERIFY(pager.shouldLoadNextPage(39, 40));
        pager.advance();
        pager.requestStarted();
        pager.pageReceived(list, pageOf(40, 5), 45);
        QCOMPARE(list.size(), 45);
        QCOMPARE(pager.offset(), 3);
        // 45 rows of 45 are there, so even the last row asks for nothing.
        QVERIFY(!pager.shouldLoadNextPage(44, 45));

        // A reset starts over: page 1 replaces the list, earlier requests are stale.
        pager.reset();
        QVERIFY(!pager.isCurrent(second));
        QCOMPARE(pager.offset(), 1);
        QCOMPARE(pager.totalCount(), 0);
        pager.requestStarted();
        pager.pageReceived(list, pageOf(100, 3), 3);
        // The reset does not receive the list, so the 45 old rows stay in it until page 1 arrives
        // and replaces them. Only the three new ones are left.
        QCOMPARE(list, pageOf(100, 3));
    }

    // A failed page and an empty page end differently: the first can be asked for again, the
    // second stops the paging until a reset.
    void pagerAsksAgainForAFailedPageAndStopsOnAnEmptyOne()
    {
        ListPager pager;
        QList<int> list;
        pager.requestStarted();
        pager.pageReceived(list, pageOf(0, 20), 60);
        pager.advance();
        pager.requestStarted();
        // A failure ends the request but keeps the rows and the total, so the last row can ask
        // again.
        pager.requestFailed();
        QCOMPARE(list.size(), 20);
        QCOMPARE(pager.totalCount(), 60);
        QCOMPARE(pager.offset(), 2); // not taken back
        QVERIFY(pager.shouldLoadNextPage(19, 20));
        // The caller can follow the same steps as always, advance and then request. After a
        // failure this advance leaves the offset alone; otherwise page 2 would be skipped and its
        // 20 rows would be missing.
        pager.advance();
        QCOMPARE(pager.offset(), 2); // the failed page, not the one after it
        pager.requestStarted();
        pager.pageReceived(list, pageOf(20, 20), 60);
        pager.advance();
        // Once page 2 has arrived, advance moves on again.
        QCOMPARE(pager.offset(), 3);

        // The service said 60, then sent nothing: no more asking.
        pager.requestStarted();
        pager.pageReceived(list, QList<int>(), 60);
        QVERIFY(pager.isExhausted());
        // 40 rows of 60 would normally ask for more. Without the exhausted state the last row
        // would request an empty page over and over.
        QVERIFY(!pager.shouldLoadNextPage(39, 40));
        pager.reset();
        QVERIFY(!pager.isExhausted());
    }

    void rowModelGrowsOrResets()
    {
        // The function turns a row into its text, which the model returns for both the display and
        // the accessible text role.
        RowListModel<TrackGrievanceModel> model([](const TrackGrievanceModel& row) { return row.grievanceId; });
        // The tester watches the model's signals and row counts during every setRows call below
        // and reports a broken model rule as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        auto rows = [](int first, int count) {
            QList<TrackGrievanceModel> list;
            for (int i = first; i < first + count; ++i) {
                TrackGrievanceModel row;
                // Every call builds new objects, so the model can recognise unchanged rows only by
                // their content.
                row.grievanceId = QStringLiteral("GRV%1").arg(i);
                list.append(row);
            }
            return list;
        };
        model.setRows(rows(0, 20));
        // The first fill counts as a reset, not as an insertion.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 20);
        QCOMPARE(model.index(3).data().toString(), QString("GRV3"));
        QCOMPARE(model.index(3).data(Qt::AccessibleTextRole).toString(), QString("GRV3"));
        // Roles without a text give an invalid variant.
        QVERIFY(!model.index(3).data(Qt::DecorationRole).isValid());

        // The next page is inserted at the end.
        model.setRows(rows(0, 25));
        QCOMPARE(reset.size(), 1);
        QCOMPARE(inserted.size(), 1);
        // The arguments of rowsInserted are parent, first and last row: growing from 20 to 25 rows
        // inserts 20 to 24. A reset here would make an attached view lose its place.
        QCOMPARE(inserted.first().at(1).toInt(), 20);
        QCOMPARE(inserted.first().at(2).toInt(), 24);

        // The same rows again: nothing happens, so the view shows nothing anew.
        model.setRows(rows(0, 25));
        QCOMPARE(reset.size(), 1);
        QCOMPARE(inserted.size(), 1);

        // Anything else (a new search, a reload) resets.
        model.setRows(rows(5, 3));
        // GRV5 to GRV7 do not begin with the rows already shown, so this is no continuation.
        // Emptying the list below is a reset too.
        QCOMPARE(reset.size(), 2);
        model.setRows({});
        QCOMPARE(reset.size(), 3);
        QCOMPARE(model.rowCount(), 0);
    }

    void placeholderNotifications()
    {
        const QVariantList entries = NotificationWebserviceModel::placeholderNotifications();
        QCOMPARE(entries.size(), 5);
        // All five entries are the same, so checking the first one covers the others.
        for (const QVariant& item : entries)
            QCOMPARE(item, entries.first());
        const QVariantMap first = entries.first().toMap();
        QCOMPARE(first.keys(), QStringList({"date", "desc", "title"}));
        QCOMPARE(first.value("title").toString().size(), 55);
        QCOMPARE(first.value("desc").toString().size(), 174);
        QVERIFY(first.value("desc").toString().startsWith("sed do eiusmod tempor incididunt"));
        QVERIFY(first.value("desc").toString().endsWith("commodo consequat."));
        // Parsing does not use this date: the model reads "created_at", which the entry lacks, and
        // takes the current time instead.
        QCOMPARE(first.value("date").toString(), QString("1614596488"));

        NotificationWebserviceModel source;
        const QVariantMap reply = source.notificationReply();
        QCOMPARE(reply.value("_resultflag"), QVariant(true));
        QCOMPARE(reply.value("message").toString(), QString("Success."));
        QVERIFY(!reply.contains("TotalCount"));

        // Read back as a reply, with no "created_at": dated now.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1767225600);
        // Pins the clock, so that "now" can be compared exactly.
        Clock::setOverride([now] { return now; });
        const NotificationResponseModel parsed(reply);
        QVERIFY(parsed.resultFlag);
        // The reply carries no TotalCount, so the total is 0 although five rows were read.
        QCOMPARE(parsed.totalCount, 0);
        QCOMPARE(parsed.list.size(), 5);
        QCOMPARE(parsed.list.first().title, first.value("title").toString());
        QVERIFY(parsed.list.first().decodedStr);
        QCOMPARE(parsed.list.first().decodedStr->toPlainText(), first.value("desc").toString());
        QCOMPARE(parsed.list.first().date, 1767225600.0);
    }

    void notificationDates_data()
    {
        QTest::addColumn<QVariant>("createdAt");
        QTest::addColumn<double>("date");
        // 10:30 at +05:30 is 05:00 UTC, so this row and the next give the same number of seconds.
        QTest::newRow("offset time") << QVariant("2024-03-01T10:30:00+05:30") << 1709269200.0;
        QTest::newRow("UTC") << QVariant("2024-03-01T05:00:00Z") << 1709269200.0;
        // A value that is present but cannot be read gives 0, while a blank or missing one gives
        // the current time.
        QTest::newRow("not a date") << QVariant("yesterday") << 0.0;
        // A date without a time of day is not accepted.
        QTest::newRow("date only") << QVariant("2024-03-01") << 0.0;
        QTest::newRow("blank: now") << QVariant("  ") << 1000.0;
        QTest::newRow("missing: now") << QVariant() << 1000.0;
        QTest::newRow("a number") << QVariant(5) << 0.0;
    }
    void notificationDates()
    {
        QFETCH(QVariant, createdAt);
        QFETCH(double, date);
        // The clock stands at 1000 seconds, a value that cannot be mistaken for 0 or for a parsed
        // date.
        Clock::setOverride([] { return QDateTime::fromSecsSinceEpoch(1000); });
        // For the missing case the key is in the map with an invalid variant, and this must count
        // as no date.
        const NotificationModel model({{"title", "T"}, {"desc", "<b>Hi</b> there"}, {"created_at", createdAt}});
        QCOMPARE(model.date, date);
        // The description is read as HTML, so the tags are gone from the plain text.
        QCOMPARE(model.decodedStr->toPlainText(), QString("Hi there"));
    }

    void notificationListMustBeDictionaries_data()
    {
        QTest::addColumn<QVariant>("list");
        QTest::addColumn<int>("rows");
        const QVariantMap one{{"title", "T"}};
        QTest::newRow("two") << QVariant(QVariantList{one, one}) << 2;
        QTest::newRow("missing") << QVariant() << 0;
        QTest::newRow("a dictionary") << QVariant(one) << 0;
        // As with grievances, a single entry that is no dictionary empties the list.
        QTest::newRow("mixed") << QVariant(QVariantList{one, 3}) << 0;
    }
    void notificationListMustBeDictionaries()
    {
        QFETCH(QVariant, list);
        QFETCH(int, rows);
        // The types are loose on purpose of the checks below: "1" is read as a true flag, the
        // number 5 as the text "5", and "12" as the count 12.
        QVariantMap reply{{"_resultflag", "1"}, {"message", 5}, {"TotalCount", "12"}};
        if (list.isValid())
            reply.insert("notifications", list);
        const NotificationResponseModel model(reply);
        QVERIFY(model.resultFlag);
        QCOMPARE(model.message, QString("5"));
        // The total stays 12 even when the list is missing or rejected.
        QCOMPARE(model.totalCount, 12);
        QCOMPARE(model.list.size(), rows);
    }
};

// Runs with a QCoreApplication only, so tests here must not create widgets or windows.
QTEST_GUILESS_MAIN(TestTrackModels)
#include "tst_trackmodels.moc"
