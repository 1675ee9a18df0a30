/*
 * Opens the notification list in a test window and checks its cards, its empty view, its pull to
 * refresh and its pictures. No service stands behind it: the entries are the ones the screen
 * builds itself, and the tests hand other replies straight to the list. Their dates come from the
 * overridden clock, so the expected day is known. Before a test the clock is set and a phone
 * window is built; afterwards the window is closed and the shared state cleared.
 */
#include "ListTestWindow.h"
#include "support/TestEnvironment.h"

#include "Base/Clock.h"
#include "Base/DateConverter.h"
#include "Base/Localization.h"
#include "Notification/NotificationTblViewCell.h"
#include "Notification/NotificationTblViewDelegateDataSource.h"
#include "Notification/NotificationViewController.h"
#include "UI/AppStoryboard.h"
#include "UI/CardShadowView.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/GradientView.h"
#include "UI/HeaderView.h"
#include "UI/RefreshControl.h"
#include "UI/ViewHelpers.h"

#include <QLabel>
#include <QListView>
#include <QtTest>

#include <memory>

using namespace ScreenTest;

class TestNotificationList : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    ListTestWindow screen;
    // The clock override reads this member at each call, so a test moves time by assigning to it,
    // with no new override.
    QDateTime now;

    // The profile is set before the window is made, so that the screens are built for that device.
    // A second call within a test replaces the window that init() made.
    void makeWindow(DeviceProfile profile)
    {
        env->setDeviceProfile(profile);
        screen.make();
    }
    // QTRY_VERIFY leaves its function with a bare return when it fails, which a function returning
    // a pointer can't do. The lambda takes that return: a timeout is recorded as a failure and the
    // list is still handed back.
    NotificationViewController* openList()
    {
        auto* list = instantiateFromStoryboard<NotificationViewController>(AppStoryboard::notification);
        screen.nav->push(list, false);
        [&] { QTRY_VERIFY(list->isVisible() && list->delegateDataSource); }();
        return list;
    }
    static int rows(NotificationViewController* list) { return list->delegateDataSource->numberOfRows(); }
    // The "No Record Found" of the pull-to-refresh view behind the list, or "".
    static QString emptyText(NotificationViewController* list)
    {
        QWidget* background = backgroundView(child<QListView>(list, "tblView"));
        auto* label = background ? qobject_cast<QLabel*>(viewWithTag(background, 100)) : nullptr;
        return label ? label->text() : QString();
    }

private slots:
    void initTestCase()
    {
        // The list stores nothing: the credential store is left as it is.
        env = std::make_unique<TestEnvironment>(QString());
        QVERIFY(LocalizationParam::shared().loadLocalization());
    }
    void init()
    {
        // Midday, so the calendar day is the same in every time zone near UTC.
        now = QDateTime(QDate(2026, 3, 12), QTime(12, 0), QTimeZone::utc());
        Clock::setOverride([this] { return now; });
        makeWindow(DeviceProfile::phone);
    }
    // The window goes first, with its deferred deletes, so that no list is alive when the shared
    // state is cleared.
    void cleanup()
    {
        screen.close();
        ScreenTest::clearState();
    }
    void cleanupTestCase() { env.reset(); }

    void showsTheFiveBuiltInEntries()
    {
        auto* list = openList();
        QCOMPARE(list->viewHeader->lblHeaderTitle->text(), QString("Notifications"));
        QCOMPARE(HeaderViewController::imageInsets(list->viewHeader->btnBack), 10);
        QCOMPARE(rows(list), 5);
        QCOMPARE(list->listData.size(), 5);
        QCOMPARE(list->offset, 1);
        QCOMPARE(list->totalCount, 0);
        QVERIFY(!CustomActivityIndicator::shared().isUserInteractionBlocked(child<QListView>(list, "tblView")));
        QCOMPARE(emptyText(list), QString());
        // The formatted day is itself checked against a literal, so the comparison in the rows
        // below can't pass on two equally wrong strings.
        const QString day = DateConverter::stringFromDate(now, QStringLiteral("dd MMM, yyyy"));
        QCOMPARE(day, QString("12 Mar, 2026"));
        for (int row = 0; row < 5; ++row) {
            NotificationTblViewCell* cell = list->delegateDataSource->cellForRow(row);
            QCOMPARE(child<QLabel>(cell, "lblTitle")->text(),
                     QString("Lorem ipsum dolor sit amet, consectetur adipiscing elit"));
            QVERIFY(child<QLabel>(cell, "lblDesc")->text().startsWith("sed do eiusmod tempor"));
            // The length stands in for the whole text: the start is checked above, and 174
            // characters show that nothing was cut off or left in.
            QCOMPARE(child<QLabel>(cell, "lblDesc")->text().size(), 174);
            QCOMPARE(child<QLabel>(cell, "lblDate")->text(), day);
            QVERIFY(!child<QLabel>(cell, "imgViewCalender")->pixmap().isNull());
        }
        // The card: a face with radius 12 in a shadow holder.
        NotificationTblViewCell* cell = list->delegateDataSource->cellForRow(0);
        QCOMPARE(child<CardShadowView>(cell, "viewShadow")->shadowOpacity(), 0.3);
        QCOMPARE(qobject_cast<GradientView*>(child<CardShadowView>(cell, "viewShadow")->face())->cornerRadius(), 12.0);
        screen.picture(QStringLiteral("notifications-phone"));
    }

    // The clock moves from 12 to 15 March between loading and pulling, so a date kept from the
    // first load would show. The new entries are there as soon as release() returns, hence no
    // waiting; row 4 is the last of the five.
    void pullShowsThemAgainDatedNow()
    {
        auto* list = openList();
        now = now.addDays(3);
        child<RefreshControl>(list, "refreshControl")
            ->pull(child<RefreshControl>(list, "refreshControl")->pullThreshold());
        child<RefreshControl>(list, "refreshControl")->release();
        QVERIFY(!child<RefreshControl>(list, "refreshControl")->isRefreshing());
        QVERIFY(!list->isPullToRefresh);
        QCOMPARE(rows(list), 5);
        QCOMPARE(child<QLabel>(list->delegateDataSource->cellForRow(4), "lblDate")->text(), QString("15 Mar, 2026"));
    }

    void aTapChangesNothing()
    {
        auto* list = openList();
        const QRect first =
            child<QListView>(list, "tblView")->visualRect(child<QListView>(list, "tblView")->model()->index(0, 0));
        QTest::mouseClick(child<QListView>(list, "tblView")->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(screen.nav->topViewController(), list);
        // Two controllers are the empty root of the test window and the list itself; a third would
        // be a screen opened by the tap.
        QCOMPARE(screen.nav->viewControllers().size(), 2);
    }

    void anEmptyReplyShowsThePullHint()
    {
        auto* list = openList();
        // The flag is good but the entries are a text where a list belongs. That counts as no
        // entries, not as an error.
        list->notificationsReceived(NotificationResponseModel({{"_resultflag", true}, {"notifications", "none"}}));
        QCOMPARE(rows(list), 0);
        QTRY_COMPARE(emptyText(list), QString("No Record Found"));
        QCOMPARE(backgroundView(child<QListView>(list, "tblView"))->size(),
                 child<QListView>(list, "tblView")->viewport()->size());
        screen.picture(QStringLiteral("notifications-empty-phone"));
        // A pull brings the entries back and the hint goes.
        list->pullToRefreshCalled();
        QCOMPARE(rows(list), 5);
        QCOMPARE(emptyText(list), QString());
    }

    // Works on a bare cell without list or window. The markup is stripped from the description,
    // and a date that can't be read falls back to time 0.
    void undatedAndUnreadableEntries()
    {
        NotificationTblViewCell cell;
        NotificationModel model({{"title", "T"}, {"desc", "<p>One <i>two</i></p>"}, {"created_at", "never"}});
        cell.configureNotification(model);
        QCOMPARE(child<QLabel>(&cell, "lblDesc")->text(), QString("One two"));
        // Time 0, as the device's time zone sees it.
        QCOMPARE(child<QLabel>(&cell, "lblDate")->text(), QDateTime::fromSecsSinceEpoch(0).toString("dd MMM, yyyy"));
        // Without the decoded text the description is emptied, so nothing of the earlier "One two"
        // stays in a cell used again.
        model.decodedStr.reset();
        cell.configureNotification(model);
        QCOMPARE(child<QLabel>(&cell, "lblDesc")->text(), QString());
    }

    // The phone profile needs no restoring here, because init() sets it again before the next
    // test.
    void tabletPictures()
    {
        makeWindow(DeviceProfile::tablet);
        auto* list = openList();
        QCOMPARE(rows(list), 5);
        screen.picture(QStringLiteral("notifications-tablet"));
        list->notificationsReceived(NotificationResponseModel({}));
        QTRY_COMPARE(emptyText(list), QString("No Record Found"));
        screen.picture(QStringLiteral("notifications-empty-tablet"));
    }
};

QTEST_MAIN(TestNotificationList)
#include "tst_notificationlist.moc"
