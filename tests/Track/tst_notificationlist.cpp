/*
 * Drives the notification list screen and single notification cells, and compares what the widgets
 * show with fixed texts. init() gives each test a fixed clock and a new phone window; openList()
 * then pushes the screen, and the tests read rows back through its data source. The member now
 * feeds the clock override, so a test moves the date by assigning to it. cleanup() closes the
 * window first and lifts the clock and device overrides after that.
 */
#include "ListTestWindow.h"

#include "Base/Clock.h"
#include "Base/DateConverter.h"
#include "Base/DeviceGlobals.h"
#include "Base/Localization.h"
#include "Notification/NotificationTblViewCell.h"
#include "Notification/NotificationTblViewDelegateDataSource.h"
#include "Notification/NotificationViewController.h"
#include "Platform/AnimationSettings.h"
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

class TestNotificationList : public QObject {
    Q_OBJECT
private:
    ListTestWindow screen;
    // The lambda handed to Clock::setOverride reads this at each call, so a change in mid-test
    // takes effect without setting the override again.
    QDateTime now;

    void makeWindow(DeviceProfile profile) { screen.make(profile); }
    NotificationViewController* openList()
    {
        auto* list = instantiateFromStoryboard<NotificationViewController>(AppStoryboard::notification);
        screen.nav->push(list, false);
        // On failure the QTRY macros leave with a bare return, which a function returning a
        // pointer can't have. The lambda takes that return, so openList() still hands back the
        // list after a failed wait.
        [&] { QTRY_VERIFY(list->isVisible() && list->delegateDataSource); }();
        return list;
    }
    static int rows(NotificationViewController* list) { return list->delegateDataSource->numberOfRows(); }
    // The "No Record Found" of the pull-to-refresh view behind the list, or "".
    static QString emptyText(NotificationViewController* list)
    {
        // No background, no view with tag 100 and a view that isn't a label all come out as "", so
        // an empty result means that no hint is there.
        QWidget* background = backgroundView(list->tblView);
        auto* label = background ? qobject_cast<QLabel*>(viewWithTag(background, 100)) : nullptr;
        return label ? label->text() : QString();
    }

private slots:
    void initTestCase()
    {
        AnimationSettings::setAnimationsEnabled(false);
        QVERIFY(LocalizationParam::shared().loadLocalization());
    }
    void init()
    {
        // Midday, so the calendar day is the same in every time zone near UTC.
        now = QDateTime(QDate(2026, 3, 12), QTime(12, 0), QTimeZone::utc());
        Clock::setOverride([this] { return now; });
        makeWindow(DeviceProfile::phone);
    }
    void cleanup()
    {
        // The window is taken down while both overrides still stand, so it closes under the same
        // clock and device as the test ran with.
        screen.close();
        Clock::setOverride({});
        DeviceGlobals::setOverride(std::nullopt);
    }

    void showsTheFiveBuiltInEntries()
    {
        auto* list = openList();
        QCOMPARE(list->viewHeader->lblHeaderTitle->text(), QString("Notifications"));
        QCOMPARE(HeaderViewController::imageInsets(list->viewHeader->btnBack), 10);
        QCOMPARE(rows(list), 5);
        QCOMPARE(list->listData.size(), 5);
        QCOMPARE(list->offset, 1);
        QCOMPARE(list->totalCount, 0);
        QVERIFY(!CustomActivityIndicator::shared().isUserInteractionBlocked(list->tblView));
        QCOMPARE(emptyText(list), QString());
        // The app's converter makes the text and the literal below pins it, so a wrong converter
        // can't agree with itself in the row checks. At UTC+5:30 noon is 17:30, still 12 March.
        const QString day = DateConverter::stringFromDate(now, QStringLiteral("dd MMM, yyyy"));
        QCOMPARE(day, QString("12 Mar, 2026"));
        for (int row = 0; row < 5; ++row) {
            NotificationTblViewCell* cell = list->delegateDataSource->cellForRow(row);
            QCOMPARE(cell->lblTitle->text(), QString("Lorem ipsum dolor sit amet, consectetur adipiscing elit"));
            QVERIFY(cell->lblDesc->text().startsWith("sed do eiusmod tempor"));
            QCOMPARE(cell->lblDesc->text().size(), 174);
            QCOMPARE(cell->lblDate->text(), day);
            QVERIFY(!cell->imgViewCalender->pixmap().isNull());
        }
        // The card: a face with radius 12 in a shadow holder.
        NotificationTblViewCell* cell = list->delegateDataSource->cellForRow(0);
        QCOMPARE(cell->viewShadow->shadowOpacity(), 0.3);
        QCOMPARE(qobject_cast<GradientView*>(cell->viewShadow->face())->cornerRadius(), 12.0);
        screen.picture(QStringLiteral("notifications-phone"));
    }

    void pullShowsThemAgainDatedNow()
    {
        auto* list = openList();
        // The clock moves only after the list was filled, so 15 Mar in the last row must come from
        // a read of the clock made after this line.
        now = now.addDays(3);
        list->refreshControl->pull(list->refreshControl->pullThreshold());
        list->refreshControl->release();
        // Checked without waiting: the refresh has to be over by the time release() returns.
        QVERIFY(!list->refreshControl->isRefreshing());
        QVERIFY(!list->isPullToRefresh);
        QCOMPARE(rows(list), 5);
        QCOMPARE(list->delegateDataSource->cellForRow(4)->lblDate->text(), QString("15 Mar, 2026"));
    }

    void aTapChangesNothing()
    {
        auto* list = openList();
        const QRect first = list->tblView->visualRect(list->tblView->model()->index(0, 0));
        QTest::mouseClick(list->tblView->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(screen.nav->topViewController(), list);
        // Two controllers are the empty root and the list, so the tap pushed nothing.
        QCOMPARE(screen.nav->viewControllers().size(), 2);
    }

    void anEmptyReplyShowsThePullHint()
    {
        auto* list = openList();
        // The flag reports success, but notifications holds a text instead of a list. The five old
        // rows must go rather than stay.
        list->notificationsReceived(NotificationResponseModel({{"_resultflag", true}, {"notifications", "none"}}));
        QCOMPARE(rows(list), 0);
        QTRY_COMPARE(emptyText(list), QString("No Record Found"));
        QCOMPARE(backgroundView(list->tblView)->size(), list->tblView->viewport()->size());
        screen.picture(QStringLiteral("notifications-empty-phone"));
        // A pull brings the entries back and the hint goes.
        list->pullToRefreshCalled();
        QCOMPARE(rows(list), 5);
        QCOMPARE(emptyText(list), QString());
    }

    void undatedAndUnreadableEntries()
    {
        NotificationTblViewCell cell;
        // The date can't be read as a number and falls back to time 0. West of UTC that is 31 Dec,
        // 1969, so the expected text is computed in local time and not written out.
        NotificationModel model({{"title", "T"}, {"desc", "<p>One <i>two</i></p>"}, {"created_at", "never"}});
        cell.configureNotification(model);
        QCOMPARE(cell.lblDesc->text(), QString("One two"));
        // Time 0, as the device's time zone sees it.
        QCOMPARE(cell.lblDate->text(), QDateTime::fromSecsSinceEpoch(0).toString("dd MMM, yyyy"));
        // The same cell is filled again without a description, so the label must be cleared and
        // not keep "One two".
        model.decodedStr.reset();
        cell.configureNotification(model);
        QCOMPARE(cell.lblDesc->text(), QString());
    }

    void tabletPictures()
    {
        // init() has already made a phone window; this drops it and builds a tablet one in its
        // place.
        makeWindow(DeviceProfile::tablet);
        auto* list = openList();
        QCOMPARE(rows(list), 5);
        screen.picture(QStringLiteral("notifications-tablet"));
        // This reply has no flag and no entries at all, and still has to end in the empty hint.
        list->notificationsReceived(NotificationResponseModel({}));
        QTRY_COMPARE(emptyText(list), QString("No Record Found"));
        screen.picture(QStringLiteral("notifications-empty-tablet"));
    }
};

QTEST_MAIN(TestNotificationList)
#include "tst_notificationlist.moc"
