/*
 * Runs the grievance list against a local test service and checks what it asks for and what it
 * shows: paging, search, pull to refresh, failed and late replies, being offline, card texts and
 * layout. One user with 45 stored grievances serves the paging and search tests, while tests that
 * need particular records make a user of their own. A test logs in before it opens the list, since
 * opening already sends the first request. The service counts the requests and keeps their fields,
 * so a test can compare what was sent with the rows on the screen.
 */
#include "ListTestWindow.h"
#include "TrackTestData.h"
#include "support/TestEnvironment.h"

#include "Base/Localization.h"
#include "Base/NotificationCenter.h"
#include "RegisterGrievance/Steps/GrievancePreviewViewController.h"
#include "Track/TrackGrievanceListCell.h"
#include "Track/TrackGrievanceListDelegateDataSource.h"
#include "Track/TrackGrievanceListViewController.h"
#include "Track/TrackGrievanceSearchTblHeaderView.h"
#include "UI/AppStoryboard.h"
#include "UI/CardShadowView.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/GradientView.h"
#include "UI/HeaderView.h"
#include "UI/RefreshControl.h"
#include "UI/ViewHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace ScreenTest;
using namespace TrackTestData;
using devservice::Failure;
using devservice::FailureKind;

class TestTrackGrievanceList : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    ListTestWindow screen;
    QString pagedUser; // 45 grievances
    // In the order of storing, while the list shows the newest first. Row r of the full list is
    // therefore entry 44 - r: row 0 is the last number, row 20 is entry 24 and row 44 is the
    // first.
    QStringList pagedNumbers;
    // Counts up over the whole run, so that no two tests or data rows share a user and find each
    // other's grievances.
    int userCount = 0;

    void makeWindow(DeviceProfile profile)
    {
        env->setDeviceProfile(profile);
        screen.make();
    }

    // A user of their own, logged in, with the given grievances.
    QString freshUser() { return logIn(*service, QStringLiteral("track%1@example.org").arg(++userCount)); }

    // With waitForReply the list has its data source and the busy indicator is gone, whether the
    // request succeeded or failed. Pass false to look at the screen while the first reply is still
    // out. The lambdas take the bare return of a failed QTRY_VERIFY, so a timeout is recorded and
    // the caller still gets the list.
    TrackGrievanceListViewController* openList(bool waitForReply = true)
    {
        auto* list = instantiateFromStoryboard<TrackGrievanceListViewController>(AppStoryboard::trackGrievanceList);
        screen.nav->push(list, false);
        [&] { QTRY_VERIFY(list->isVisible()); }();
        if (waitForReply)
            [&] { QTRY_VERIFY(list->trackGrievanceListDelegateDataSource && idle(list)); }();
        return list;
    }

    // Tells whether the indicator blocks the table, not whether a request is out: during a pull
    // the refresh control shows instead, and this stays true.
    static bool idle(TrackGrievanceListViewController* list)
    {
        return !CustomActivityIndicator::shared().isUserInteractionBlocked(child<QListView>(list, "tblViewGrievance"));
    }
    // Gives -1 before there is a data source, so that a list not yet loaded differs from a loaded
    // one with 0 rows.
    static int rows(TrackGrievanceListViewController* list)
    {
        return list->trackGrievanceListDelegateDataSource ? list->trackGrievanceListDelegateDataSource->numberOfRows()
                                                          : -1;
    }
    // The "No Record Found" behind the list, or "" when none shows.
    static QString emptyText(TrackGrievanceListViewController* list)
    {
        QWidget* background = backgroundView(child<QListView>(list, "tblViewGrievance"));
        auto* label = background ? qobject_cast<QLabel*>(viewWithTag(background, 100)) : nullptr;
        // The background view can exist and be hidden, so its label counts only while the view is
        // visible.
        return label && background->isVisible() ? label->text() : QString();
    }
    int listRequests() const { return service->requestCount(QStringLiteral("get-complaint-list")); }
    // Reads the latest list request: after the second page was asked for, "page" gives "2".
    // Encrypted fields such as the user id go through decryptedField() instead.
    QString sent(const char* field) const { return service->plainField("get-complaint-list", field); }
    // Pulls exactly to the threshold, the shortest pull that refreshes, and lets go. It drives the
    // control directly; the mouse path has its own test below.
    static void pull(TrackGrievanceListViewController* list)
    {
        child<RefreshControl>(list, "refreshControl")
            ->pull(child<RefreshControl>(list, "refreshControl")->pullThreshold());
        child<RefreshControl>(list, "refreshControl")->release();
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_trackgrievancelist"));
        QVERIFY(LocalizationParam::shared().loadLocalization());
        service = std::make_unique<DevServiceFixture>();
        // The user is created but not logged in. Tests log in with the same address later, and
        // logIn() then gets this existing user's id back, so the 45 grievances belong to whoever
        // logs in. With 20 to a page they make two full pages and a last one of 5.
        pagedUser = service->createUser(QStringLiteral("paged@example.org"));
        pagedNumbers = addComplaints(*service, pagedUser, 45);
    }
    // Takes things down against the order of their making: the screen that may still use the
    // service, then the shared state, then the service, and the environment last.
    void cleanupTestCase()
    {
        screen.close();
        ScreenTest::clearState();
        service.reset();
        env.reset();
    }
    void init()
    {
        // Sets the request count back to zero, which the tests rely on when they expect 1 after
        // opening the list. The stored users and grievances stay.
        service->reset();
        ScreenTest::clearState();
        makeWindow(DeviceProfile::phone);
    }
    // Closes the window and leaves the shared state alone; the next init() clears that, and
    // cleanupTestCase() does so after the last test.
    void cleanup() { screen.close(); }

    void firstPageOnOpening()
    {
        logIn(*service, QStringLiteral("paged@example.org"));
        // Holds the first reply back, so that the screen can be examined while it loads. It has to
        // be set before the list opens, because opening sends the request.
        service->setFailure("get-complaint-list", Failure{FailureKind::Delay, 500, {}, {}, 300, 1});
        auto* list = openList(false);
        QCOMPARE(list->viewHeader->lblHeaderTitle->text(), QString("Track Complaint"));
        // Until the first reply: the indicator, no search area, no table contents.
        QVERIFY(!idle(list));
        QVERIFY(!child<QWidget>(list, "viewSearchMain")->isVisible());
        QVERIFY(!child<GradientView>(list, "viewGradientView")->isVisible());
        // The data source is made with the first reply. Until then rows() would give -1.
        QVERIFY(!list->trackGrievanceListDelegateDataSource);
        QTRY_VERIFY(idle(list));
        QTRY_COMPARE(rows(list), 20);
        QVERIFY(child<QWidget>(list, "viewSearchMain")->isVisible());
        QVERIFY(child<GradientView>(list, "viewGradientView")->isVisible());
        QCOMPARE(child<QLabel>(list, "lblComplainNoStatic")->text(), QString("Grievance Number"));
        QCOMPARE(emptyText(list), QString());

        QCOMPARE(listRequests(), 1);
        QCOMPARE(sent("page"), QString("1"));
        // An empty search text asks for every grievance of the user.
        QCOMPARE(sent("searchbycomplaintno"), QString());
        QCOMPARE(sent("language"), QString("default"));
        QCOMPARE(service->decryptedField("get-complaint-list", "userid"), pagedUser);
        // The total comes from the service and counts all pages, though 20 rows are loaded. The
        // difference tells the list that more can be fetched.
        QCOMPARE(list->totalCount(), 45);
        QCOMPARE(child<QLabel>(list->trackGrievanceListDelegateDataSource->cellForRow(0), "lblgrievanceId")->text(),
                 pagedNumbers.last());
        screen.picture(QStringLiteral("track-list-phone"));
    }

    // Walks through all three pages: 20 rows, then 40, then 45. Each step waits for the request
    // first and for the rows afterwards, so a failure shows whether the asking or the showing went
    // wrong.
    void pagesFollowAsTheListEndComesIntoView()
    {
        logIn(*service, QStringLiteral("paged@example.org"));
        auto* list = openList();
        QCOMPARE(rows(list), 20);
        QCOMPARE(listRequests(), 1);
        QScrollBar* bar = child<QListView>(list, "tblViewGrievance")->verticalScrollBar();
        // Half way down the last row is not in view yet. Events are processed before counting, so
        // that a request caused by this scroll would have had its chance.
        bar->setValue(bar->maximum() / 2);
        QCoreApplication::processEvents();
        QCOMPARE(listRequests(), 1);

        child<QListView>(list, "tblViewGrievance")->scrollToBottom();
        QTRY_COMPARE(listRequests(), 2);
        QCOMPARE(sent("page"), QString("2"));
        QTRY_COMPARE(rows(list), 40);
        // The list grew below; what the user looked at stays.
        QVERIFY(bar->value() > 0);

        child<QListView>(list, "tblViewGrievance")->scrollToBottom();
        QTRY_COMPARE(listRequests(), 3);
        QCOMPARE(sent("page"), QString("3"));
        QTRY_COMPARE(rows(list), 45);
        QCOMPARE(child<QLabel>(list->trackGrievanceListDelegateDataSource->cellForRow(44), "lblgrievanceId")->text(),
                 pagedNumbers.first());

        // All 45 are there: the end asks for nothing more.
        child<QListView>(list, "tblViewGrievance")->scrollToTop();
        // Reports the rows at the top before the list goes down again, so that its end comes into
        // view anew instead of having been there all along.
        list->trackGrievanceListDelegateDataSource->reportRowsInView();
        child<QListView>(list, "tblViewGrievance")->scrollToBottom();
        // A check that nothing happens has to give it time to happen. QTRY_COMPARE would pass at
        // once here, as the count is already 3.
        QTest::qWait(50);
        QCOMPARE(listRequests(), 3);
        // The offset is the number of the page last loaded, not a row position.
        QCOMPARE(list->offset(), 3);
    }

    // A failed page must neither be skipped nor be asked for in a loop. The first 20 rows stay,
    // the banner gives the service's text, and the same page is requested when the user comes back
    // to the end.
    void aFailedPageIsAskedForAgain()
    {
        logIn(*service, QStringLiteral("paged@example.org"));
        auto* list = openList();
        service->fail("get-complaint-list", FailureKind::Status, 503, "Busy");
        child<QListView>(list, "tblViewGrievance")->scrollToBottom();
        QTRY_COMPARE(listRequests(), 2);
        QTRY_VERIFY(idle(list));
        QCOMPARE(lastBanner(), QString("Busy"));
        QCOMPARE(rows(list), 20);
        // Nothing more goes out by itself; scrolling back to the end asks again.
        QTest::qWait(50);
        QCOMPARE(listRequests(), 2);
        // Lifts the failure, so that the next request gets a real page.
        service->clearFailures();
        child<QListView>(list, "tblViewGrievance")->scrollToTop();
        list->trackGrievanceListDelegateDataSource->reportRowsInView();
        child<QListView>(list, "tblViewGrievance")->scrollToBottom();
        QTRY_COMPARE(listRequests(), 3);
        // Page 2 once more, not 3: the failed attempt did not move the list on.
        QCOMPARE(sent("page"), QString("2"));
        QTRY_COMPARE(rows(list), 40);
        // Row 20 is the first row of the second page, and 44 - 20 = 24. A page loaded twice or
        // left out would put another number here.
        QCOMPARE(child<QLabel>(list->trackGrievanceListDelegateDataSource->cellForRow(20), "lblgrievanceId")->text(),
                 pagedNumbers.at(24));
    }

    void searchByComplaintNumberAndClearing()
    {
        logIn(*service, QStringLiteral("paged@example.org"));
        auto* list = openList();
        // Entry 7 would be row 37, which lies on the second page. It is not among the 20 rows
        // loaded so far, so finding it proves that the service does the searching and not the
        // list.
        const QString number = pagedNumbers.at(7);
        child<QLineEdit>(list, "tfSearch")->setFocus();
        // The spaces around the number go to the service as typed, and it finds the grievance all
        // the same.
        QTest::keyClicks(child<QLineEdit>(list, "tfSearch"), QStringLiteral(" ") + number + QStringLiteral(" "));
        QTest::keyClick(child<QLineEdit>(list, "tfSearch"), Qt::Key_Return);
        QVERIFY(!child<QLineEdit>(list, "tfSearch")->hasFocus());
        QTRY_COMPARE(listRequests(), 2);
        QCOMPARE(sent("searchbycomplaintno"), QStringLiteral(" ") + number + QStringLiteral(" "));
        QCOMPARE(sent("page"), QString("1"));
        QTRY_COMPARE(rows(list), 1);
        QCOMPARE(child<QLabel>(list->trackGrievanceListDelegateDataSource->cellForRow(0), "lblgrievanceId")->text(),
                 number);
        // The total now counts the matches of the search, so the single row is also the end of the
        // list and no further page is due.
        QCOMPARE(list->totalCount(), 1);

        // A number nobody has: the table says so, the search area stays.
        child<QLineEdit>(list, "tfSearch")->setText(QStringLiteral("GRV0"));
        // The button takes the same way as the Return key above: one new request for the first
        // page.
        QTest::mouseClick(child<QToolButton>(list, "btnSearch"), Qt::LeftButton);
        QTRY_COMPARE(listRequests(), 3);
        QTRY_COMPARE(rows(list), 0);
        QCOMPARE(emptyText(list), QString("No Record Found"));
        QVERIFY(child<QWidget>(list, "viewSearchMain")->isVisible());

        // An empty field searches for everything, as the first load did.
        child<QLineEdit>(list, "tfSearch")->clear();
        QTest::mouseClick(child<QToolButton>(list, "btnSearch"), Qt::LeftButton);
        QTRY_COMPARE(listRequests(), 4);
        QCOMPARE(sent("searchbycomplaintno"), QString());
        QTRY_COMPARE(rows(list), 20);
        QCOMPARE(emptyText(list), QString());
    }

    // A search still on its way when the user pulls: its late reply takes down its own
    // indicator, and the pull keeps refreshing until its own reply.
    void aStaleReplyEndsOnlyItsOwnBusyState()
    {
        logIn(*service, QStringLiteral("paged@example.org"));
        auto* list = openList();
        service->setFailure("get-complaint-list", Failure{FailureKind::Delay, 500, {}, {}, 400, 1});
        child<QLineEdit>(list, "tfSearch")->setText(pagedNumbers.at(3));
        list->btnSearchClicked();
        // The request must have reached the service before the next delay is set. Otherwise the
        // longer delay would fall on the search and the two replies would change places.
        QTRY_COMPARE(listRequests(), 2);
        QVERIFY(!idle(list));

        // Much longer than the search's 400, so that the search's reply arrives while the pull is
        // still waiting.
        service->setFailure("get-complaint-list", Failure{FailureKind::Delay, 500, {}, {}, 1500, 1});
        pull(list);
        QTRY_COMPARE(listRequests(), 3);
        QTRY_VERIFY(idle(list)); // the search's late reply took its indicator away
        QVERIFY(list->isPullToRefresh);
        QVERIFY(child<RefreshControl>(list, "refreshControl")->isRefreshing());
        // The search would have given exactly one row. Any other count shows that its late reply
        // was dropped and not put on the screen.
        QVERIFY(rows(list) != 1); // and its one row never showed

        // The limit has to leave room for the 1500 of delay and for loading the page.
        QTRY_VERIFY_WITH_TIMEOUT(!child<RefreshControl>(list, "refreshControl")->isRefreshing(), 5000);
        QVERIFY(!list->isPullToRefresh);
        QCOMPARE(rows(list), 20);
        QVERIFY(idle(list));
    }

    void pullToRefreshReloadsPageOneWithoutTheSearch()
    {
        logIn(*service, QStringLiteral("paged@example.org"));
        auto* list = openList();
        // A search is made first, so that the pull has something to drop.
        const QString number = pagedNumbers.at(3);
        child<QLineEdit>(list, "tfSearch")->setText(number);
        list->btnSearchClicked();
        QTRY_COMPARE(rows(list), 1);

        service->setFailure("get-complaint-list", Failure{FailureKind::Delay, 500, {}, {}, 300, 1});
        pull(list);
        QVERIFY(list->isPullToRefresh);
        QVERIFY(child<RefreshControl>(list, "refreshControl")->isRefreshing());
        QVERIFY(idle(list)); // the refresh control shows, not the indicator
        QTRY_VERIFY(!child<RefreshControl>(list, "refreshControl")->isRefreshing());
        QVERIFY(!list->isPullToRefresh);
        // Three requests: the opening, the search and the pull.
        QCOMPARE(listRequests(), 3);
        QCOMPARE(sent("page"), QString("1"));
        QCOMPARE(sent("searchbycomplaintno"), QString());
        // The typed number stays in the field although the pull was sent without it. The field's
        // text is used again when the user starts a search.
        QCOMPARE(child<QLineEdit>(list, "tfSearch")->text(), number);
        QCOMPARE(rows(list), 20);
    }

    // A mouse pull from the top, as a finger would: the cards follow it down under the
    // "Pull to Refresh" bar, a release past the threshold refreshes, and the list comes back
    // to the top with the first card whole. On the phone and the tablet, with pictures.
    void aPullMovesTheCardsWithThePointer_data()
    {
        // The profile travels as an int, which QtTest can store without registering the enum as a
        // meta type, and is cast back in the test.
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("device");
        QTest::newRow("phone") << int(DeviceProfile::phone) << "phone";
        QTest::newRow("tablet") << int(DeviceProfile::tablet) << "tablet";
    }
    void aPullMovesTheCardsWithThePointer()
    {
        QFETCH(int, profile);
        QFETCH(QString, device);
        // Replaces the phone window from init(), so the tablet row runs on a window built for a
        // tablet.
        makeWindow(DeviceProfile(profile));
        logIn(*service, QStringLiteral("paged@example.org"));
        auto* list = openList();
        QCOMPARE(rows(list), 20);
        QListView* table = child<QListView>(list, "tblViewGrievance");
        QWidget* viewport = table->viewport();
        QScrollBar* bar = table->verticalScrollBar();
        const QModelIndex first = table->model()->index(0, 0);
        // Where the first card shows, in the list's own frame (the viewport moves in a pull).
        auto firstCardTop = [&] { return viewport->mapTo(table, table->visualRect(first).topLeft()).y(); };
        const int restingTop = firstCardTop();
        // The distances below are taken from the control's own threshold, so the test holds for
        // whatever pull length it uses.
        const int threshold = child<RefreshControl>(list, "refreshControl")->pullThreshold();
        // The pointer's points are fixed on the screen; the viewport under them moves.
        const QPoint press = viewport->mapTo(table, QPoint(viewport->width() / 2, 40));
        // Has to be worked out anew for each event. At rest, 30 points further down is y = 70 in
        // the viewport; once the viewport itself has moved down by 30, the same place on the
        // screen is y = 40 again. Fixed viewport points would add the movement twice.
        auto at = [&](int distance) { return viewport->mapFrom(table, press + QPoint(0, distance)); };
        // Moves in steps of 8, as a pointer would, and ends exactly on the distance: for 20 it
        // goes to 8, 16 and 20.
        auto dragTo = [&](int distance) {
            for (int step = 8; step < distance; step += 8)
                QTest::mouseMove(viewport, at(step));
            QTest::mouseMove(viewport, at(distance));
        };

        // Short of the threshold: the cards follow, then settle back; nothing is asked for.
        QTest::mousePress(viewport, Qt::LeftButton, {}, at(0));
        dragTo(threshold / 2);
        // The cards move one to one with the pointer, and the scroll bar stays at 0: the viewport
        // is shifted, the contents are not scrolled.
        QCOMPARE(firstCardTop(), restingTop + threshold / 2);
        QCOMPARE(bar->value(), 0);
        QVERIFY(child<RefreshControl>(list, "refreshControl")->isVisible());
        // The bar fills just the gap that the cards leave above them.
        QCOMPARE(child<RefreshControl>(list, "refreshControl")->height(), threshold / 2);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(threshold / 2));
        QCOMPARE(firstCardTop(), restingTop);
        QCOMPARE(bar->value(), 0);
        QVERIFY(!child<RefreshControl>(list, "refreshControl")->isVisible());
        QCOMPARE(listRequests(), 1);

        // Past it: the bar holds the cards down while the reload runs.
        service->setFailure("get-complaint-list", Failure{FailureKind::Delay, 500, {}, {}, 400, 1});
        // The delay set above keeps the refresh running while its state is checked and its picture
        // taken.
        QTest::mousePress(viewport, Qt::LeftButton, {}, at(0));
        dragTo(threshold + 30);
        // Beyond the threshold the cards still follow in full; the extra 30 points are neither
        // damped nor cut off.
        QCOMPARE(firstCardTop(), restingTop + threshold + 30);
        QCOMPARE(bar->value(), 0);
        screen.picture(QStringLiteral("track-list-pulling-") + device);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(threshold + 30));
        QVERIFY(child<RefreshControl>(list, "refreshControl")->isRefreshing());
        // On release the cards go from the pulled distance to the height of the bar and rest there
        // until the reply.
        QCOMPARE(firstCardTop(), restingTop + RefreshControl::kBarHeight);
        screen.picture(QStringLiteral("track-list-refreshing-") + device);
        // No card was opened by the drag.
        QCOMPARE(screen.nav->topViewController(), list);

        QTRY_VERIFY(!child<RefreshControl>(list, "refreshControl")->isRefreshing());
        QCOMPARE(listRequests(), 2);
        QCOMPARE(rows(list), 20);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(firstCardTop(), restingTop);
        QVERIFY(!child<RefreshControl>(list, "refreshControl")->isVisible());
        screen.picture(QStringLiteral("track-list-refreshed-") + device);
    }

    void refreshNotificationReloadsPageOne()
    {
        logIn(*service, QStringLiteral("paged@example.org"));
        auto* list = openList();
        // Loads a second page and then searches for a number nobody has. The reload therefore has
        // to undo both: go back to page 1 and drop the search text.
        child<QListView>(list, "tblViewGrievance")->scrollToBottom();
        QTRY_COMPARE(rows(list), 40);
        child<QLineEdit>(list, "tfSearch")->setText(QStringLiteral("GRV1"));
        list->btnSearchClicked();
        QTRY_VERIFY(idle(list) && rows(list) == 0);

        service->setFailure("get-complaint-list", Failure{FailureKind::Delay, 500, {}, {}, 300, 1});
        const int before = listRequests();
        NotificationCenter::defaultCenter().post(QStringLiteral("refreshTrackGrievanceList"));
        // Checked right after the post without waiting, so the observer runs inside post(). The
        // notification takes the same path as a pull, and the indicator stays away.
        QVERIFY(list->isPullToRefresh);
        QVERIFY(idle(list));
        QTRY_COMPARE(rows(list), 20);
        // Counted from the state before the post, because the page and the search above have
        // already sent requests of their own.
        QCOMPARE(listRequests(), before + 1);
        QCOMPARE(sent("page"), QString("1"));
        QCOMPARE(sent("searchbycomplaintno"), QString());
        QCOMPARE(list->offset(), 1);

        // Set-up never observes twice: one post, one request.
        list->setupScreen();
        QTRY_COMPARE(listRequests(), before + 2);
        QTRY_VERIFY(idle(list));
        NotificationCenter::defaultCenter().post(QStringLiteral("refreshTrackGrievanceList"));
        QTRY_COMPARE(listRequests(), before + 3);
        // Leaves time for a second request to turn up before the final count.
        QTest::qWait(50);
        QCOMPARE(listRequests(), before + 3);
    }

    void aSearchDuringAPullWins()
    {
        logIn(*service, QStringLiteral("paged@example.org"));
        auto* list = openList();
        // The pull's reply comes late, after the search's.
        service->setFailure("get-complaint-list", Failure{FailureKind::Delay, 500, {}, {}, 400, 1});
        pull(list);
        child<QLineEdit>(list, "tfSearch")->setText(pagedNumbers.at(0));
        list->btnSearchClicked();
        // Opening, pull and search make three. Waiting for them makes sure that the pull's request
        // really went out and its reply can come late.
        QTRY_COMPARE(listRequests(), 3);
        QTRY_COMPARE(rows(list), 1);
        // Whichever reply came first, the late one changes nothing.
        QTest::qWait(600);
        QVERIFY(!child<RefreshControl>(list, "refreshControl")->isRefreshing());
        QCOMPARE(rows(list), 1);
        QCOMPARE(child<QLabel>(list->trackGrievanceListDelegateDataSource->cellForRow(0), "lblgrievanceId")->text(),
                 pagedNumbers.at(0));
        QVERIFY(idle(list));
    }

    void replies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<int>("shown");
        // With a body of its own, this kind sends exactly the given status and text, even a 200
        // whose contents are malformed.
        const int raw = int(FailureKind::Status);
        QTest::newRow("good list") << int(FailureKind::None) << 0 << ""
                                   << "<none>" << 2;
        QTest::newRow("flag false") << int(FailureKind::ResultFlagFalse) << 0 << ""
                                    << "Nothing for you" << 0;
        // The total says 4, but there is no list. The rows come from the list alone, so none show
        // and no banner appears.
        QTest::newRow("list missing") << raw << 200 << R"({"_resultflag":true,"message":"ok","total_record":4})"
                                      << "<none>" << 0;
        // The list has one entry, but it is a text and not a record. It is dropped instead of
        // making an empty card.
        QTest::newRow("list of texts") << raw << 200
                                       << R"({"_resultflag":true,"message":"ok","complantlist":["a"],"total_record":1})"
                                       << "<none>" << 0;
        QTest::newRow("list is a text") << raw << 200 << R"({"_resultflag":true,"message":"ok","complantlist":"[]"})"
                                        << "<none>" << 0;
        // Both failing replies carry two texts, and the status picks one: a 500 shows "message",
        // so "Server error" and not "E500", while a 503 shows "errormsg", so "Try later" and not
        // "M503".
        QTest::newRow("500") << raw << 500 << R"({"_resultflag":false,"message":"Server error","errormsg":"E500"})"
                             << "Server error" << 0;
        QTest::newRow("503") << raw << 503 << R"({"_resultflag":false,"message":"M503","errormsg":"Try later"})"
                             << "Try later" << 0;
    }
    void replies()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QString, banner);
        QFETCH(int, shown);
        // Two grievances are stored in every case, so a row that expects 0 gets it from the reply
        // and not from a lack of data.
        const QString user = freshUser();
        addComplaints(*service, user, 2);
        if (kind != int(FailureKind::None)) {
            // The text is what the "flag false" row expects in its banner; rows with a body
            // replace the reply as a whole.
            Failure failure{FailureKind(kind), status, "Nothing for you", {}, 0, -1};
            if (!body.isEmpty())
                failure.rawBody = body.toStdString();
            service->setFailure("get-complaint-list", failure);
        }
        auto* list = openList();
        QCOMPARE(lastBanner(), banner);
        QCOMPARE(rows(list), shown);
        QCOMPARE(emptyText(list), shown ? QString() : QString("No Record Found"));
        // The search area appears after a failed first load too, so the user is never left without
        // a way to try again.
        QVERIFY(child<QWidget>(list, "viewSearchMain")->isVisible());
    }

    void offlineShowsInternetIssueAndSendsNothing()
    {
        const QString user = freshUser();
        addComplaints(*service, user, 3);
        // Set before the list opens, because opening starts the first load.
        Reachability::setOverride(false);
        auto* list = openList();
        QCOMPARE(listRequests(), 0);
        QCOMPARE(lastBanner(), QString("Internet Issue"));
        // 0 and not -1: the data source is made even though no reply came, and that lets the empty
        // view show.
        QCOMPARE(rows(list), 0);
        QCOMPARE(emptyText(list), QString("No Record Found"));
        QVERIFY(child<QWidget>(list, "viewSearchMain")->isVisible());
        screen.picture(QStringLiteral("track-list-empty-phone"));

        // Back online, a pull fills it and the empty view goes.
        Reachability::setOverride(true);
        pull(list);
        QTRY_COMPARE(rows(list), 3);
        QCOMPARE(emptyText(list), QString());

        // Offline again: the pull ends, the banner says why, the list was emptied by the pull.
        Reachability::setOverride(false);
        // The same banner text was already raised on opening. With the history cleared, it can
        // only match if the second pull raised it anew.
        BannerPresenter::clearHistory();
        pull(list);
        // No waiting: offline, the pull ends within the call.
        QVERIFY(!child<RefreshControl>(list, "refreshControl")->isRefreshing());
        QCOMPARE(lastBanner(), QString("Internet Issue"));
        QCOMPARE(rows(list), 0);
        QCOMPARE(emptyText(list), QString("No Record Found"));
        // The one request is the pull made online; opening the list and the last pull sent
        // nothing.
        QCOMPARE(listRequests(), 1);
    }

    // Each row stores one grievance and names the label to read by its object name. An empty
    // record stands for a grievance where the service has none of these texts, which shows what a
    // card puts in their place.
    void rowTexts_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<bool>("submitted");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        const QVariantMap none;
        QTest::newRow("status: submitted") << none << true << "Under Review"
                                           << "lblstatus"
                                           << "Under Review";
        // The draft text follows from the grievance not being submitted; the stored status "Draft"
        // is not what the card shows.
        QTest::newRow("status: draft") << none << false << "Draft"
                                       << "lblstatus"
                                       << "Saved As Draft";
        // The parts are trimmed and the empty middle name is left out, so a single space joins the
        // other two.
        QTest::newRow("victim name trimmed and joined")
            << QVariantMap{{"victimfirstname", "  Sunita "}, {"victimmiddlename", ""}, {"victimlastname", " Kamble"}}
            << true << "Pending"
            << "lblgrievanceBy"
            << "Sunita Kamble";
        QTest::newRow("no victim name") << none << true << "Pending"
                                        << "lblgrievanceBy"
                                        << "-";
        QTest::newRow("related to Relief") << QVariantMap{{"grivienceRelatedfor", "Relief"}} << true << "Pending"
                                           << "lblgrievanceRelatedTo"
                                           << "Relief";
        // The value is matched without regard to case, and the id "2" in the next row leads to the
        // same text.
        QTest::newRow("related to fir, lower case") << QVariantMap{{"grivienceRelatedfor", "fir"}} << true << "Pending"
                                                    << "lblgrievanceRelatedTo"
                                                    << "Charge Sheet";
        QTest::newRow("related to an id") << QVariantMap{{"grivienceRelatedfor", "2"}} << true << "Pending"
                                          << "lblgrievanceRelatedTo"
                                          << "Charge Sheet";
        QTest::newRow("lodged as NGO") << QVariantMap{{"loadGrivienceAs", "NGO"}} << true << "Pending"
                                       << "lbllogingGrievanceFor"
                                       << "NGO";
        // Unlike the relation above, an id is not translated here: "2" shows as "2".
        QTest::newRow("lodged as an id") << QVariantMap{{"loadGrivienceAs", "2"}} << true << "Pending"
                                         << "lbllogingGrievanceFor"
                                         << "2";
        QTest::newRow("lodged as nothing") << none << true << "Pending"
                                           << "lbllogingGrievanceFor"
                                           << "-";
        // A number with content keeps its spaces. The next row shows that trimming serves only to
        // decide whether there is anything to show: two blanks become a dash.
        QTest::newRow("FIR number") << QVariantMap{{"firno", " FIR/12 "}} << true << "Pending"
                                    << "lblfirNo"
                                    << " FIR/12 ";
        QTest::newRow("no FIR number") << QVariantMap{{"firno", "  "}} << true << "Pending"
                                       << "lblfirNo"
                                       << "-";
        QTest::newRow("police station") << QVariantMap{{"nearestpolicestation", "Kothrud"}} << true << "Pending"
                                        << "lblnearestPoliceStation"
                                        << "Kothrud";
        QTest::newRow("no address") << none << true << "Pending"
                                    << "lbladdressOfVictim"
                                    << "-";
        QTest::newRow("problem as it is") << QVariantMap{{"griviecedescription", " Not paid "}} << true << "Pending"
                                          << "lblproblem"
                                          << " Not paid ";
        // The problem text has no dash as a placeholder; without one the label stays empty.
        QTest::newRow("no problem, no dash") << none << true << "Pending"
                                             << "lblproblem"
                                             << "";
        // The date is the one addComplaint() gives to every grievance, shown in the form the
        // service sends.
        QTest::newRow("lodged on") << none << true << "Pending"
                                   << "lbllogingGrievanceOn"
                                   << "12-03-2026";
    }
    void rowTexts()
    {
        QFETCH(QVariantMap, record);
        QFETCH(bool, submitted);
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(QString, text);
        const QString user = freshUser();
        addComplaint(*service, user, submitted, status, record);
        auto* list = openList();
        QCOMPARE(rows(list), 1);
        TrackGrievanceListCell* cell = list->trackGrievanceListDelegateDataSource->cellForRow(0);
        auto* shown = cell->findChild<QLabel*>(label);
        // The label is found by a name from the data table, so a misspelt name fails here and is
        // not dereferenced below.
        QVERIFY(shown);
        QCOMPARE(shown->text(), text);
    }

    void complaintNumberIsShownInUpperCase()
    {
        TrackGrievanceListCell cell;
        TrackGrievanceModel model;
        model.grievanceId = QStringLiteral("grv2026000042");
        cell.configureTrackGrievanceCell(model);
        QCOMPARE(child<QLabel>(&cell, "lblgrievanceId")->text(), QString("GRV2026000042"));
        // Blanks alone count as no number, so a dash appears and nothing of the previous number
        // remains in the cell.
        model.grievanceId = QStringLiteral("  ");
        cell.configureTrackGrievanceCell(model);
        QCOMPARE(child<QLabel>(&cell, "lblgrievanceId")->text(), QString("-"));
        // The card: shadow holder, a face with radius 10, a pill as round as it is high.
        QCOMPARE(child<CardShadowView>(&cell, "viewShadow")->shadowOpacity(), 0.3);
        QCOMPARE(child<CardShadowView>(&cell, "viewShadow")->shadowOffset(), QPointF(0, 0));
        auto* face = qobject_cast<GradientView*>(child<CardShadowView>(&cell, "viewShadow")->face());
        QVERIFY(face);
        QCOMPARE(face->cornerRadius(), 10.0);
        // Changes the height, so that the radius must follow the size and can't be a value fixed
        // at set-up. Half the height is taken as a fraction: 27 would need 13.5.
        child<GradientView>(&cell, "viewStatus")->resize(80, child<GradientView>(&cell, "viewStatus")->height() + 1);
        QCOMPARE(child<GradientView>(&cell, "viewStatus")->cornerRadius(),
                 child<GradientView>(&cell, "viewStatus")->height() / 2.0);
    }

    // This box stands alone, without a list or a service. What it passes on is collected through
    // its callback.
    void theSpareSearchBoxPassesTheTypedText()
    {
        TrackGrievanceSearchTblHeaderView box;
        box.resize(375, 100);
        box.show();
        QLineEdit* field = child<QLineEdit>(&box, "tfSearch");
        QCOMPARE(child<QLabel>(&box, "lblComplainNoStatic")->text(), QString("Complaint Number"));
        QCOMPARE(child<GradientView>(&box, "viewSearch")->cornerRadius(), 8.0);
        // Without a receiver a search only ends editing.
        field->setFocus();
        // The callback is not set yet, and calling an empty std::function would throw; the box has
        // to check for it first.
        QTest::keyClick(field, Qt::Key_Return);
        QStringList received;
        box.getStrSearchID = [&](const QString& text) { received.append(text); };
        QTest::keyClicks(field, QStringLiteral(" GRV12 "));
        QTest::keyClick(field, Qt::Key_Return);
        field->clear();
        QTest::mouseClick(child<QToolButton>(&box, "btnSearch"), Qt::LeftButton);
        // Return and the button both report, with the text untrimmed, and an empty field is
        // reported as well, since that is how a search is cleared.
        QCOMPARE(received, QStringList({" GRV12 ", ""}));
        QVERIFY(!field->hasFocus());
    }

    void aTapOpensTheDetailScreen()
    {
        const QString user = freshUser();
        addComplaints(*service, user, 3);
        auto* list = openList();
        // Row 1 is the middle one of three, so it is the same grievance whether the store lists
        // the oldest or the newest first.
        const auto stored = service->server().complaints().forUser(user.toStdString());
        QListView* table = child<QListView>(list, "tblViewGrievance");
        const QRect second = table->visualRect(table->model()->index(1, 0));
        QVERIFY(second.isValid());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
        // The tap pushes with an animation. Finishing it by hand settles the top controller
        // without waiting for it to run.
        if (screen.nav->isInTransition())
            screen.nav->finishTransition();
        auto* detail = qobject_cast<GrievancePreviewViewController*>(screen.nav->topViewController());
        QVERIFY(detail);
        QCOMPARE(detail->isFromType, GrievancePreviewScreenType::detail);
        // The detail screen is given the stored record's id, which is a different field from the
        // complaint number on the card.
        QCOMPARE(detail->id, QString::fromStdString(stored.at(1).id));

        // Without a navigation controller nothing opens.
        TrackGrievanceListViewController alone;
        alone.listData = list->listData;
        alone.openGrievanceDetail(IndexPath{0, 0});
        QCOMPARE(screen.nav->topViewController(), detail);
    }

    // Uses records the service already holds for this user, with texts of differing lengths and
    // presence, to check the layout. Their number may grow, so it is checked as a minimum.
    void theDemoUsersList()
    {
        logIn(*service, QStringLiteral("asha.patil@example.in"));
        auto* list = openList();
        QVERIFY(rows(list) >= 3);
        QStringList statuses;
        const int width = child<QListView>(list, "tblViewGrievance")->viewport()->width();
        for (int row = 0; row < rows(list); ++row) {
            TrackGrievanceListCell* cell = list->trackGrievanceListDelegateDataSource->cellForRow(row);
            statuses.append(child<QLabel>(cell, "lblstatus")->text());
            // Every card fits the row it is drawn in.
            QCOMPARE(cell->width(), width);
            // The card's geometry is relative to its parent view; adding that view's position
            // gives the frame within the cell, which can be compared with the cell's size.
            const QRect card = child<CardShadowView>(cell, "viewShadow")
                                   ->geometry()
                                   .translated(child<QWidget>(cell, "viewMain")->pos());
            QVERIFY(card.right() < width);
            QVERIFY(card.bottom() < cell->height());
            // Rows follow one another without overlapping.
            QListView* table = child<QListView>(list, "tblViewGrievance");
            // QRect::bottom() is the last row of pixels inside the rectangle. A card from 0 with
            // height 200 ends at 199, and the next has to start at 200.
            if (row > 0)
                QCOMPARE(table->visualRect(table->model()->index(row, 0)).top(),
                         table->visualRect(table->model()->index(row - 1, 0)).bottom() + 1);
            // As tall as the card of that row alone needs.
            TrackGrievanceListCell alone;
            // A new cell with the same record gives the height to expect, free of anything a cell
            // in the list could have kept from another row.
            alone.configureTrackGrievanceCell(list->listData.at(row));
            QCOMPARE(child<QListView>(list, "tblViewGrievance")
                         ->visualRect(child<QListView>(list, "tblViewGrievance")->model()->index(row, 0))
                         .height(),
                     alone.heightForWidth(width));
            // Every text has the room it needs.
            for (QLabel* label : cell->findChildren<QLabel*>())
                if (label->wordWrap() && label->isVisibleTo(cell))
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
            // Measured at the lower edge of the problem label, in the face's own coordinates: the
            // text must end inside the coloured card.
            QWidget* face = child<CardShadowView>(cell, "viewShadow")->face();
            QVERIFY(child<QLabel>(cell, "lblproblem")
                        ->mapTo(face, QPoint(0, child<QLabel>(cell, "lblproblem")->height()))
                        .y() <= face->height());
        }
        // At least one stored draft has to be among them, so the pictured list shows both
        // submitted grievances and drafts.
        QVERIFY(statuses.contains("Saved As Draft"));
        screen.picture(QStringLiteral("track-list-demo-phone"));
    }

    void tabletPictures()
    {
        makeWindow(DeviceProfile::tablet);
        logIn(*service, QStringLiteral("paged@example.org"));
        auto* list = openList();
        QCOMPARE(rows(list), 20);
        screen.picture(QStringLiteral("track-list-tablet"));
        child<QLineEdit>(list, "tfSearch")->setText(QStringLiteral("GRV-none"));
        list->btnSearchClicked();
        // Waits for both at once: the list counts as settled when the indicator is gone and the
        // search's empty result has replaced the 20 rows.
        QTRY_VERIFY(idle(list) && rows(list) == 0);
        QCOMPARE(emptyText(list), QString("No Record Found"));
        screen.picture(QStringLiteral("track-list-empty-tablet"));
        env->setDeviceProfile(DeviceProfile::phone);
    }
};

// Supplies a main() with a QApplication, which the widgets need, and runs the private slots. The
// moc output is included after the class because Q_OBJECT is used in a source file and not in a
// header.
QTEST_MAIN(TestTrackGrievanceList)
#include "tst_trackgrievancelist.moc"
