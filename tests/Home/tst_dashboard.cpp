/*
 * Tests the home screen inside a running shell: the banner carousel fed by the service, the four
 * option tiles, the tab bar and the way into the side menu. A test first sets up what it needs,
 * such as a login, a failing service or no network, and then calls open(), because building the
 * shell starts the banner load. The service and its request log are shared by the tests and reset
 * in init(), while the shell is built anew for each test. Replies arrive through the event loop,
 * so the results of a load are awaited with the QTRY macros, while many effects of a direct call
 * are checked at once.
 */
#include "Base/BannerPresenter.h"
#include "Base/ColorPalette.h"
#include "Base/Converters.h"
#include "Base/CredentialStore.h"
#include "Base/Reachability.h"
#include "Home/DashboardColBannerCell.h"
#include "Home/EmptyState.h"
#include "Home/HomeOptionsCollectionViewCell.h"
#include "Home/WebViewViewController.h"
#include "HomeShell.h"
#include "Platform/CollectionView.h"
#include "Platform/ImageView.h"
#include "Platform/PageControl.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "Screenshot.h"
#include "Track/TrackGrievanceListViewController.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/HeaderView.h"
#include "UI/RefreshControl.h"
#include "UI/UrlOpener.h"
#include "UI/ViewHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

using ScreenTest::child;

using devservice::Failure;
using devservice::FailureKind;

namespace {
const QString endpoint = QStringLiteral("get-home-banner-list");

// Null while the list has no background view or that view has no such label, so replies() checks
// the pointer before it reads the text.
QLabel* noDataLabel(CollectionView* list)
{
    QWidget* background = backgroundView(list);
    return background ? background->findChild<QLabel*>(QStringLiteral("lblNoData")) : nullptr;
}

// An empty history gives an empty string, which lets a data row with an empty banner text stand
// for "no message was shown".
QString lastBanner()
{
    const auto& history = BannerPresenter::history();
    return history.isEmpty() ? QString() : history.last().subtitle;
}

// The next answer of the banner list comes late, once.
Failure slowOnce()
{
    Failure slow;
    slow.kind = FailureKind::Delay;
    // Long enough for the checks that follow the call to see the loading state, and far below the
    // five seconds a QTRY macro waits by default.
    slow.delayMs = 300;
    slow.times = 1;
    return slow;
}

// Also true for a list without cells, so a caller has to wait for the expected number of banners
// first, as screenshots() does.
bool bannerImagesLoaded(DashboardViewController* dashboard)
{
    for (int i = 0; i < child<CollectionView>(dashboard, "colViewBanner")->numberOfItems(); ++i) {
        auto* cell =
            qobject_cast<DashboardColBannerCell*>(child<CollectionView>(dashboard, "colViewBanner")->cellForItem(i));
        // A cell that can't be had or cast yet counts as not loaded, so the surrounding
        // QTRY_VERIFY simply asks again.
        if (!cell || child<ImageView>(cell, "imgViewBanner")->image().isNull())
            return false;
    }
    return true;
}
} // namespace

// Qt Test calls init() and cleanup() around every test and every data row, so a row can't lean on
// what an earlier row left behind.
class TestDashboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The store gets a name of this program's own, which keeps its token apart from the one
        // the side menu tests write.
        CredentialStore::shared().setServiceName(QStringLiteral("tst_dashboard"));
        CredentialStore::shared().setTimeoutMs(500);
        m_service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        // The reset puts the request count back to zero, which the exact counts in the tests rely
        // on, and drops failures set by an earlier test.
        m_service->reset();
        BannerPresenter::clearHistory();
        Reachability::setOverride(std::nullopt);
        UrlOpener::setHandler({});
        // Guest is the starting state; a test about a logged-in user calls signIn() before open(),
        // so that the first load already finds the login.
        HomeShell::beGuest();
    }
    void cleanup()
    {
        // The shell goes first, while the network override and the link handler of the test are
        // still in place. The handler in bannerTapsFollowTheLinkRules refers to a list local to
        // that test, so it mustn't stay installed once the test has returned.
        m_shell.reset();
        Reachability::setOverride(std::nullopt);
        UrlOpener::setHandler({});
    }

    void guestAsksWithTheLanguageOnly()
    {
        open();
        QTRY_COMPARE(m_service->requestCount(endpoint), 1);
        const auto request = m_service->lastRequest(endpoint);
        // One field in all, and the next check finds the language in it, so neither a user id nor
        // an access token was sent.
        QCOMPARE(request->json.size(), size_t(1));
        QCOMPARE(m_service->plainField(endpoint, "language"), QString("default"));
        QCOMPARE(request->bearerToken, std::string());
        // The service's guest list: the two banners for everyone.
        QTRY_COMPARE(banners()->numberOfItems(), 2);
        QVERIFY(pageIndicator()->isVisible());
        QCOMPARE(pageIndicator()->numberOfPages(), 2);
        QVERIFY(!EmptyState::isShown(banners()));
    }

    void loggedInUserSendsItsEncryptedId()
    {
        // The login comes before open() because the request checked below is the one sent as the
        // shell starts.
        const QString id = HomeShell::signIn(*m_service);
        open();
        QTRY_COMPARE(m_service->requestCount(endpoint), 1);
        // The two checks belong together: the field decrypts to the id, and as sent it differs
        // from the id, so the id didn't travel in clear text.
        QCOMPARE(m_service->decryptedField(endpoint, "userid"), id);
        QVERIFY(m_service->plainField(endpoint, "userid") != id);
        QVERIFY(!m_service->plainField(endpoint, "access_token").isEmpty());
        QCOMPARE(QString::fromStdString(m_service->lastRequest(endpoint)->bearerToken), m_service->tokenForUser(id));
        // One banner more than the two a guest gets, so the service recognised the user.
        QTRY_COMPARE(banners()->numberOfItems(), 3);
        QVERIFY(BannerPresenter::history().isEmpty());
    }

    // A start-up without the token never gets here (the login screen ends that login); a
    // token lost while the dashboard is up makes its next load ask as a guest.
    void loggedInWithoutTokenAsksAsAGuest()
    {
        HomeShell::signIn(*m_service);
        open();
        QTRY_COMPARE(m_service->requestCount(endpoint), 1);
        UserModel user = UserModel::loadUserDetail();
        // Blanks instead of an empty string: a token made of white space has to count as missing
        // too.
        user.token = QStringLiteral("  ");
        user.saveUserDetail();
        // The same dashboard loads again, now with the changed user. The count has to reach 2
        // before the last request is read, or the check would look at the first one, which was
        // sent with the login.
        dashboard()->loadBanners();
        QTRY_COMPARE(m_service->requestCount(endpoint), 2);
        QCOMPARE(m_service->lastRequest(endpoint)->json.size(), size_t(1));
    }

    // The kind is carried as an int and cast back in replies(). In the banner column an empty text
    // means that no message appears, and "*" accepts any text that isn't empty. The timer column
    // is true for the rows whose result flag is true: a reply without a usable list is still a
    // success and starts the carousel timer, while a failed one doesn't.
    void replies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("rawBody");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<bool>("timerRuns");

        QTest::newRow("flag false") << int(FailureKind::ResultFlagFalse) << 200 << QString()
                                    << QString("No banners today") << false;
        QTest::newRow("status 500 with its message")
            << int(FailureKind::Status) << 500 << QString() << QString("No banners today") << false;
        QTest::newRow("not JSON") << int(FailureKind::NotJson) << 200 << QString() << QString("*") << false;
        QTest::newRow("no list") << int(FailureKind::Status) << 200
                                 << QString(R"({"_resultflag": true, "message": "Banner list found"})") << QString()
                                 << true;
        // Here the list is a string. It has to be taken as no banners, without a message to the
        // user, just like a reply that lacks the list.
        QTest::newRow("list of the wrong type")
            << int(FailureKind::Status) << 200
            << QString(R"({"_resultflag": true, "data_dashboard": {"bannerlist": "none"}})") << QString() << true;
    }
    void replies()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, rawBody);
        QFETCH(QString, banner);
        QFETCH(bool, timerRuns);
        Failure failure;
        failure.kind = FailureKind(kind);
        failure.status = status;
        failure.message = "No banners today";
        // Left unset for the rows without a body, so that those rows are answered by kind, status
        // and message alone.
        if (!rawBody.isEmpty())
            failure.rawBody = rawBody.toStdString();
        m_service->setFailure(endpoint, failure);
        open();
        // The request count alone would be met as soon as the request is out. The content is
        // hidden during a first load, so its return shows that the reply has been handled.
        QTRY_VERIFY(!dashboard()->isPullToRefresh && m_service->requestCount(endpoint) == 1 && content()->isVisible());
        // Whatever went wrong, the screen ends the same way: no cells, no page indicator and the
        // "No Record Found" text. The rows differ in the message and the timer.
        QCOMPARE(banners()->numberOfItems(), 0);
        QVERIFY(!pageIndicator()->isVisible());
        QVERIFY(noDataLabel(banners()));
        QCOMPARE(noDataLabel(banners())->text(), QString("No Record Found"));
        if (banner == QLatin1String("*"))
            QVERIFY(!lastBanner().isEmpty());
        else
            QCOMPARE(lastBanner(), banner);
        // The pointer is tested first because a dashboard may have no timer at all, which counts
        // as not running.
        QCOMPARE(dashboard()->timerForBanner && dashboard()->timerForBanner->isActive(), timerRuns);
    }

    void offlineSendsNothing()
    {
        // Set before open(), since the load starts with the shell. The message is expected at
        // once, without waiting, because no request is involved.
        Reachability::setOverride(false);
        open();
        QCOMPARE(lastBanner(), QString("Internet Issue"));
        QCOMPARE(m_service->requestCount(endpoint), 0);
        QVERIFY(content()->isVisible());
        QVERIFY(EmptyState::isShown(banners()));
        // The timer object is there but stopped, unlike during a pull, where the pointer itself is
        // empty.
        QVERIFY(!dashboard()->timerForBanner->isActive());
        // The tiles don't come from the service, so they stay complete without a network.
        QCOMPARE(tiles()->numberOfItems(), 4);
    }

    // The view hidden while loading is the one shown again, and the empty state follows
    // the banners of the latest reply.
    void contentAndEmptyStateFollowTheLoad()
    {
        // Starting offline gives an empty state without any reply, which the slow load below then
        // has to remove.
        Reachability::setOverride(false);
        open();
        QVERIFY(EmptyState::isShown(banners()));

        Reachability::setOverride(std::nullopt);
        m_service->setFailure(endpoint, slowOnce());
        dashboard()->loadBanners();
        // Checked straight after the call, before the event loop can deliver the reply: hiding the
        // content and blocking touches have to happen inside loadBanners() itself.
        QVERIFY(!content()->isVisible());
        QVERIFY(CustomActivityIndicator::shared().isUserInteractionBlocked(banners()));
        QTRY_VERIFY(content()->isVisible());
        QVERIFY(!CustomActivityIndicator::shared().isUserInteractionBlocked(banners()));
        QCOMPARE(banners()->numberOfItems(), 2);
        QVERIFY(!EmptyState::isShown(banners()));

        // Now the opposite way, from two banners to none. The failure is set before the pull so
        // that the pull's own request meets it.
        m_service->fail(endpoint, FailureKind::ResultFlagFalse, 200, "None");
        dashboard()->handleRefreshControl();
        QTRY_COMPARE(banners()->numberOfItems(), 0);
        QVERIFY(EmptyState::isShown(banners()));
    }

    void pullKeepsTheOldBannersUntilTheReply()
    {
        open();
        QTRY_COMPARE(banners()->numberOfItems(), 2);
        // The delay holds the dashboard between pull and reply, so the checks up to the tap see
        // that state and not the finished load.
        m_service->setFailure(endpoint, slowOnce());
        dashboard()->handleRefreshControl();
        QVERIFY(dashboard()->isPullToRefresh);
        QVERIFY(!child<RefreshControl>(dashboard(), "refreshControl")->isRefreshing());
        // The carousel has to stand still while the banners are being replaced; a timer is
        // expected again once the reply is in.
        QVERIFY(!dashboard()->timerForBanner);
        QVERIFY(content()->isVisible());
        QCOMPARE(banners()->numberOfItems(), 2);
        // A tap meanwhile finds no banner behind it.
        dashboard()->didSelectWithColView(banners(), IndexPath::forItem(0));
        QCOMPARE(m_shell->top(), m_shell->container());
        QTRY_VERIFY(!dashboard()->isPullToRefresh);
        QVERIFY(dashboard()->timerForBanner && dashboard()->timerForBanner->isActive());
        // One request from the start and one from the pull, so the tap and the new timer caused no
        // further load.
        QCOMPARE(m_service->requestCount(endpoint), 2);
    }

    void carouselAdvancesAndWraps()
    {
        open();
        QTRY_COMPARE(banners()->numberOfItems(), 2);
        QTimer* timer = dashboard()->timerForBanner;
        QVERIFY(timer && timer->isActive());
        // In milliseconds. The steps below call the timer's slot directly, so the test needn't
        // wait for it to fire.
        QCOMPARE(timer->interval(), 4000);
        const qreal width = banners()->viewportSize().width();
        QVERIFY(width > 0);

        // With two banners the first step goes from page 0 to page 1, one viewport width to the
        // right. The second step would reach page 2, which doesn't exist, so it returns to offset
        // 0.
        dashboard()->ScrollCountsWithTimer(timer);
        QCOMPARE(banners()->contentOffset(), QPointF(width, 0));
        QCOMPARE(pageIndicator()->progress(), 1.0);
        QCOMPARE(pageIndicator()->currentPage(), 1);
        dashboard()->ScrollCountsWithTimer(timer);
        QCOMPARE(banners()->contentOffset(), QPointF(0, 0));
        QCOMPARE(pageIndicator()->currentPage(), 0);

        // A timer for another collection moves nothing.
        QTimer other;
        // The slot tells timers apart by the "Coltype" entry of this property, not by the pointer,
        // so a foreign timer can be imitated with any QTimer.
        other.setProperty("userInfo", QVariantMap{{"Coltype", "options"}});
        dashboard()->ScrollCountsWithTimer(&other);
        QCOMPARE(banners()->contentOffset(), QPointF(0, 0));
    }

    void animatedAdvanceEndsOnTheNextPage()
    {
        open();
        QTRY_COMPARE(banners()->numberOfItems(), 2);
        // With animations on, the offset arrives over time: the scroll is seen running first, and
        // the end position is awaited. The progress is read after that, when it has to be a whole
        // page.
        AnimationSettings::setAnimationsEnabled(true);
        dashboard()->ScrollCountsWithTimer(dashboard()->timerForBanner);
        QVERIFY(banners()->isScrollAnimating());
        const qreal width = banners()->viewportSize().width();
        QTRY_COMPARE(banners()->contentOffset(), QPointF(width, 0));
        QCOMPARE(pageIndicator()->progress(), 1.0);
        // carouselAdvancesAndWraps and oneBannerStaysPut read the offset right after the call and
        // need animations switched off.
        AnimationSettings::setAnimationsEnabled(false);
    }

    void oneBannerStaysPut()
    {
        open();
        // The load has to be over before the list is replaced by hand, or its reply would
        // overwrite the single banner.
        QTRY_VERIFY(!dashboard()->isPullToRefresh && content()->isVisible());
        dashboard()->arrColBanner = {DashboardBannerListModel(QVariantMap{{"id", "1"}})};
        dashboard()->reloadBannerCollection();
        QVERIFY(pageIndicator()->isVisible());
        QCOMPARE(pageIndicator()->numberOfPages(), 1);
        dashboard()->startBannerTimer();
        // From page 0 of 1 the next page is page 0 again, so both offset and progress stay at
        // zero.
        dashboard()->ScrollCountsWithTimer(dashboard()->timerForBanner);
        QCOMPARE(banners()->contentOffset(), QPointF(0, 0));
        QCOMPARE(pageIndicator()->progress(), 0.0);
    }

    // The pushed column holds the class name of the new screen or, for the two web pages, the
    // value of their page type; empty means the tab container stays on top. The tab column is the
    // selected tab afterwards: 1, the profile, for a registration with an incomplete profile,
    // otherwise 0. The contact row has an incomplete profile as well, which shows that this tile
    // doesn't ask for a full one.
    void tilesActByPosition_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<bool>("profileComplete");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<int>("tab");
        QTest::newRow("register, profile complete") << 0 << true << "RegisterGrievanceContainerViewController" << 0;
        QTest::newRow("register, profile incomplete") << 0 << false << "" << 1;
        QTest::newRow("track") << 1 << true << "TrackGrievanceListViewController" << 0;
        QTest::newRow("about us") << 2 << true << "About Us" << 0;
        QTest::newRow("contact us") << 3 << false << "Contact Us" << 0;
        QTest::newRow("beyond the four") << 4 << true << "" << 0;
    }
    void tilesActByPosition()
    {
        QFETCH(int, tile);
        QFETCH(bool, profileComplete);
        QFETCH(QString, pushed);
        QFETCH(int, tab);
        QVariantMap user = HomeShell::defaultUser();
        // An empty mobile number is enough to make the profile incomplete.
        if (!profileComplete)
            user.insert("mobile", "");
        HomeShell::signIn(*m_service, user);
        open();
        QTRY_VERIFY(content()->isVisible());
        // Drops messages from the start, so that lastBanner() below can only be the tile's own.
        BannerPresenter::clearHistory();

        // A real click needs a cell. Index 4 has none, so that row hands the index path to the
        // handler directly and expects it to be ignored.
        if (tile < tiles()->numberOfItems()) {
            QWidget* cell = tiles()->cellForItem(tile);
            QTest::mouseClick(tiles()->viewport(), Qt::LeftButton, {}, cell->geometry().center());
        } else {
            dashboard()->handleOptionSelection(tiles(), IndexPath::forItem(tile));
        }
        ViewController* top = m_shell->top();
        if (pushed.isEmpty()) {
            QCOMPARE(top, m_shell->container());
        } else if (auto* web = qobject_cast<WebViewViewController*>(top)) {
            // "About Us" and "Contact Us" share one class, so the page type has to tell them
            // apart. Their address stays empty; a banner page is the case that carries one.
            QCOMPARE(rawValue(web->typeOfWebView), pushed);
            QVERIFY(web->urlStr.isEmpty());
        } else {
            QCOMPARE(top->metaObject()->className(), pushed.toLatin1());
        }
        QCOMPARE(m_shell->container()->tabVC->customParam.selectedControllerIndex, tab);
        if (!profileComplete && tile == 0) {
            QCOMPARE(lastBanner(), QString("Please complete your profile for Grievance Registration"));
            QCOMPARE(m_shell->container()->viewHeader->lblHeaderTitle->text(), QString("Profile"));
        }
    }

    void tilesShowTheirCaptionsAndGridLines()
    {
        open();
        QTRY_VERIFY(content()->isVisible());
        CollectionView* grid = tiles();
        QCOMPARE(grid->numberOfItems(), 4);
        const QStringList captions{"Register Grievance", "Track Grievance", "About Us", "Contact Us"};
        for (int i = 0; i < 4; ++i) {
            auto* cell = qobject_cast<HomeOptionsCollectionViewCell*>(grid->cellForItem(i));
            QCOMPARE(cell->lblOptions->text(), captions.at(i));
            // Lines are drawn between tiles and not at the outer edge of the 2 by 2 grid. Tile 0
            // has both, tile 1 the bottom one, tile 2 the right one and tile 3 none.
            QCOMPARE(cell->viewSeparatorBottom->isVisible(), i < 2);
            QCOMPARE(cell->viewSeparatorRight->isVisible(), i % 2 == 0);
            if (i == 0) {
                // A line is one pixel wide and lies inside the tile: in a tile of 187 pixels,
                // numbered from 0, the last column and the last row are 186.
                QCOMPARE(cell->viewSeparatorRight->geometry(), QRect(186, 0, 1, 187));
                QCOMPARE(cell->viewSeparatorBottom->geometry(), QRect(0, 186, 187, 1));
                // Visibility and geometry don't prove that the line is painted, so one pixel of it
                // is read from a rendered picture of the cell.
                QCOMPARE(QColor(cell->grab().toImage().pixel(186, 50)), UIColor::customSeparator());
            }
            QCOMPARE(cell->size(), QSize(187, 187));
        }
        // The grid is as tall as its tiles.
        QCOMPARE(grid->height(), 2 * 187);
        QVERIFY(dashboard()->isObserving);
    }

    // An http link opens a page inside the app, phone and mail links are handed to the system, and
    // other schemes or an empty link do nothing. An empty system column means that the opener
    // mustn't be called.
    void bannerTapsFollowTheLinkRules_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("pushesPage");
        QTest::addColumn<QString>("toSystem");
        QTest::newRow("web page") << "http://127.0.0.1:1/en/cms/helpline" << true << "";
        QTest::newRow("phone") << "tel:14566" << false << "tel:14566";
        QTest::newRow("mail") << "mailto:cell@example.gov.in" << false << "mailto:cell@example.gov.in";
        QTest::newRow("file") << "file:///etc/passwd" << false << "";
        QTest::newRow("script") << "javascript:alert(1)" << false << "";
        QTest::newRow("blank") << "" << false << "";
    }
    void bannerTapsFollowTheLinkRules()
    {
        QFETCH(QString, url);
        QFETCH(bool, pushesPage);
        QFETCH(QString, toSystem);
        QStringList opened;
        // Records the link instead of launching an application, and answers true as if it had been
        // opened.
        UrlOpener::setHandler([&opened](const QUrl& link) {
            opened << link.toString();
            return true;
        });
        // Offline no banner request is sent, so no late reply can replace the banner placed by
        // hand below.
        Reachability::setOverride(false);
        open();
        dashboard()->arrColBanner = {DashboardBannerListModel(QVariantMap{{"id", "1"}, {"url", url}})};
        dashboard()->reloadBannerCollection();
        QWidget* cell = banners()->cellForItem(0);
        QTest::mouseClick(banners()->viewport(), Qt::LeftButton, {}, cell->geometry().center());
        auto* web = qobject_cast<WebViewViewController*>(m_shell->top());
        QCOMPARE(web != nullptr, pushesPage);
        if (web) {
            QCOMPARE(web->urlStr, url);
            QCOMPARE(web->viewHeader->lblHeaderTitle->text(), QString());
        }
        // Compares the whole list, so a link opened twice fails as well as one that shouldn't have
        // been opened.
        QCOMPARE(opened, toSystem.isEmpty() ? QStringList() : QStringList{toSystem});
    }

    void tabsSwitchAndTheHeaderFollows()
    {
        HomeShell::signIn(*m_service);
        open();
        DashboardTabViewController* tabs = m_shell->container();
        QLabel* title = tabs->viewHeader->lblHeaderTitle;
        QCOMPARE(title->text(), QString("Grievance Cell"));
        QTest::mouseClick(child<QPushButton>(tabs, "btnTab1"), Qt::LeftButton);
        QCOMPARE(tabs->tabVC->customParam.selectedControllerIndex, 1);
        QCOMPARE(title->text(), QString("Profile"));
        QVERIFY(!dashboard()->isVisible());
        QTest::mouseClick(child<QPushButton>(tabs, "btnTab0"), Qt::LeftButton);
        QCOMPARE(title->text(), QString("Grievance Cell"));
        QVERIFY(dashboard()->isVisible());
        // Home and Profile in the bar, the dashboard filling the space above it.
        QCOMPARE(child<QWidget>(tabs, "viewTab0")->width() + child<QWidget>(tabs, "viewTab1")->width(), 375);
        // QRect::bottom() is the last row inside the rectangle, so one more is the row where the
        // tab bar has to begin.
        QCOMPARE(dashboard()->geometry().bottom() + 1, child<QScrollArea>(tabs, "scrlViewTabBar")->geometry().top());

        // On the tab container the header's back button opens the side menu instead of leaving the
        // screen.
        QTest::mouseClick(tabs->viewHeader->btnBack, Qt::LeftButton);
        QVERIFY(SideMenuManager::defaultManager().isLeftMenuShown());
        // Asking again while it shows brings it back once more, not twice.
        tabs->btnBackTapped();
        QVERIFY(SideMenuManager::defaultManager().isLeftMenuShown());
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("profile");
        QTest::newRow("phone") << int(DeviceProfile::phone);
        QTest::newRow("tablet") << int(DeviceProfile::tablet);
    }
    // Takes two pictures per device, one with the three banners of a logged-in user and one with
    // an empty list.
    void screenshots()
    {
        QFETCH(int, profile);
        const QString device = profile == int(DeviceProfile::tablet) ? "tablet" : "phone";
        HomeShell::signIn(*m_service);
        open(DeviceProfile(profile));
        QTRY_COMPARE(banners()->numberOfItems(), 3);
        QTRY_VERIFY(bannerImagesLoaded(dashboard()));
        // The tablet grid is narrower than the screen: 768 - 140 = 628.
        if (profile == int(DeviceProfile::tablet))
            QCOMPARE(tiles()->width(), 768 - 140);
        QTest::qWait(50); // let the tiles round their backdrops
        Screenshot::save(m_shell->window(), "dashboard-banners-" + device);

        m_shell.reset();
        // A failure of kind Status with code 200 and a body of its own serves as a prepared
        // successful answer, here one with an empty banner list.
        Failure none;
        none.kind = FailureKind::Status;
        none.status = 200;
        none.rawBody = R"({"_resultflag": true, "message": "", "data_dashboard": {"bannerlist": []}})";
        m_service->setFailure(endpoint, none);
        open(DeviceProfile(profile));
        QTRY_VERIFY(content()->isVisible());
        QTest::qWait(50);
        Screenshot::save(m_shell->window(), "dashboard-no-banners-" + device);
    }

private:
    // Returns before the banner reply is in. Login, failures and the network state have to be set
    // up before the call to affect the first load.
    void open(DeviceProfile profile = DeviceProfile::phone)
    {
        // Assigning alone would build the new shell before destroying the old one, whose clean-up
        // would then undo the new environment.
        m_shell.reset(); // its environment is put back before the next one is set
        m_shell = std::make_unique<HomeShell>(profile);
        QVERIFY(m_shell->container());
        QVERIFY(dashboard());
    }
    // Asked from the shell each time, so a test that opens a second shell doesn't keep a pointer
    // into the first.
    DashboardViewController* dashboard() const { return m_shell->dashboard(); }
    // The dashboard's parts, by object name.
    CollectionView* banners() const { return child<CollectionView>(dashboard(), "colViewBanner"); }
    CollectionView* tiles() const { return child<CollectionView>(dashboard(), "colViewOptions"); }
    PageControl* pageIndicator() const { return child<PageControl>(dashboard(), "pageControl"); }
    QWidget* content() const { return child<QWidget>(dashboard(), "viewScrlMain"); }

    // Members are destroyed in reverse order, so the shell is gone before the service it talks to.
    std::unique_ptr<DevServiceFixture> m_service;
    std::unique_ptr<HomeShell> m_shell;
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included at the
// end, after the class.
GRIEVANCE_SCREEN_TEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
