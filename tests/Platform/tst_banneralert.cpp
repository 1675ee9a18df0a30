/*
 * Drives drop-down banners and alerts through a real window and checks what ends up on screen,
 * what is recorded and which handlers run. Each test starts from init(), which builds a window
 * with one navigation controller, and ends in cleanup(), which takes the window down and runs
 * pending deletions. Banner and alert state sits behind static functions, outside the test object,
 * so it has to be reset between tests. Several tests also save a picture of the window on the way.
 */
#include "App/LaunchSequence.h"
#include "App/Window.h"
#include "Base/BannerPresenter.h"
#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "FlushDeletes.h"
#include "Platform/AlertPresenter.h"
#include "Platform/AnimationSettings.h"
#include "Platform/DropDownBanner.h"
#include "Screenshot.h"
#include "UI/UICustomNavigationController.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
// A plain screen with a title, so that pictures show something under the overlay.
ViewController* makeScreen(const QString& title)
{
    // Created without a parent; the caller hands it to a container or presents it.
    auto* screen = new ViewController;
    screen->setTitle(title);
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, UIColor::customLightBackground());
    screen->setPalette(palette);
    // A child widget does not paint its palette's window colour by itself, so without this the
    // colour set above would not show.
    screen->setAutoFillBackground(true);
    return screen;
}
} // namespace

class TestBannerAlert : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void bannerShowsTheMessageOnTheWindow();
    void bannerGoesAwayOnClickSwipeAndAfterItsTime_data();
    void bannerGoesAwayOnClickSwipeAndAfterItsTime();
    void aNewBannerReplacesTheOneShowing();
    void bannerWithoutAWindowShowsNothing();

    void answeredAlertRunsTheHandlerWithoutShowing();
    void shownAlertClosesBeforeItsHandlerRuns();
    void alertGoesOverWhatIsAlreadyPresented();
    void actionSheetKeepsCancelApartAndCancelsOnATapBeside();
    void alertWithoutAnyScreenIsOnlyRecorded();

private:
    std::unique_ptr<Window> m_window;
    // A plain pointer that init() sets anew and cleanup() does not clear. Tests that reset the
    // window early must not use it afterwards.
    UICustomNavigationController* m_navigation = nullptr;
};

void TestBannerAlert::init()
{
    // The tests check the state directly after a call or a click, so transitions must not take
    // time.
    AnimationSettings::setAnimationsEnabled(false);
    // One data row of the dismissal test shortens this static default to 20 ms; setting it here
    // keeps that from reaching later tests.
    DropDownBanner::setDefaultDuration(DropDownBanner::standardDuration);
    // An unused answer from an earlier test would be given to the next alert, and old records
    // would break the checks that read the first record or count them.
    AlertPresenter::clearAnswers();
    AlertPresenter::clearRecords();
    // Needed before each test, because cleanup() removes the banner handler again.
    LaunchSequence::installBanner();
    m_window = std::make_unique<Window>();
    m_navigation = new UICustomNavigationController(makeScreen(QStringLiteral("Register Grievance")));
    m_window->setRootViewController(m_navigation);
    m_window->makeKeyAndVisible();
}

void TestBannerAlert::cleanup()
{
    m_window.reset();
    // Comes after the window is gone, so that screens and banners still waiting for deletion do
    // not live on into the next test.
    flushDeletes();
    BannerPresenter::setHandler({});
    AnimationSettings::setAnimationsEnabled(true);
}

void TestBannerAlert::bannerShowsTheMessageOnTheWindow()
{
    // As the core raises it: a kind and no colour; the UI picks the colour.
    BannerPresenter::show(BannerKind::failure, QStringLiteral("Please enter valid mobile number"));
    DropDownBanner* banner = DropDownBanner::current();
    QVERIFY(banner);
    QCOMPARE(banner->parentWidget(), m_window.get());
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(banner->width(), m_window->width());
    // isVisibleTo(banner) asks whether the label itself is hidden inside the banner, whatever the
    // state of the window around it.
    QVERIFY(!banner->titleLabel()->isVisibleTo(banner)); // no title: the message alone
    QCOMPARE(banner->subtitleLabel()->text(), QStringLiteral("Please enter valid mobile number"));
    QCOMPARE(banner->subtitleLabel()->font().pointSizeF(), UIFont::regularValueFont().pointSizeF());
    QCOMPARE(banner->subtitleLabel()->palette().color(QPalette::WindowText), UIColor::customWhite());
    // The call above passed only the kind, so this colour is the one chosen for a failure.
    QCOMPARE(banner->backgroundColor(), UIColor::customSignUpDarkPurpleGradient());
    QCOMPARE(banner->duration(), 1500);
    Screenshot::save(m_window.get(), QStringLiteral("banner"));

    // With a title, the title is bold above the message.
    DropDownBanner* titled = DropDownBanner::showMessage(QStringLiteral("Alert"), QStringLiteral("Internet Issue"), {},
                                                         UIColor::customSignUpDarkPurpleGradient());
    QVERIFY(titled->titleLabel()->isVisibleTo(titled));
    QCOMPARE(titled->titleLabel()->font().bold(), true);
    // The title must end above the line where the message starts; comparing the edges also catches
    // labels that overlap.
    QVERIFY(titled->titleLabel()->geometry().bottom() < titled->subtitleLabel()->geometry().top());
    Screenshot::save(m_window.get(), QStringLiteral("banner-with-title"));

    // An image comes from the bundle by name; a path finds nothing.
    DropDownBanner* pictured =
        DropDownBanner::showMessage({}, QStringLiteral("Internet Issue"), QStringLiteral("ic_email"), Qt::darkBlue);
    QVERIFY(pictured->imageLabel()->isVisibleTo(pictured));
    // Measured in device-independent pixels, so the expected 36 by 36 also holds on a high-density
    // screen, where the pixmap itself has more pixels.
    QCOMPARE(pictured->imageLabel()->pixmap().deviceIndependentSize().toSize(), QSize(36, 36));
    DropDownBanner* byPath = DropDownBanner::showMessage({}, QStringLiteral("Internet Issue"),
                                                         QStringLiteral("../Images/ic_email"), Qt::darkBlue);
    QVERIFY(!byPath->imageLabel()->isVisibleTo(byPath));
}

void TestBannerAlert::bannerGoesAwayOnClickSwipeAndAfterItsTime_data()
{
    // The column name has to match the variable name given to QFETCH in the test, which runs once
    // for each row below.
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << "click";
    QTest::newRow("swipe up") << "swipe";
    QTest::newRow("its time") << "time";
}

void TestBannerAlert::bannerGoesAwayOnClickSwipeAndAfterItsTime()
{
    QFETCH(QString, how);
    // The default has to change before the banner is made. The other rows keep the standard
    // duration, so that the timer does not do the work of the click or swipe.
    if (how == "time")
        DropDownBanner::setDefaultDuration(20);
    // A QPointer turns null when the banner is destroyed, which lets the last check tell a deleted
    // banner from one that is merely hidden.
    QPointer<DropDownBanner> banner(DropDownBanner::showMessage({}, QStringLiteral("Message"), {}, Qt::darkBlue));
    QVERIFY(banner);
    QSignalSpy dismissed(banner.data(), &DropDownBanner::dismissed);
    if (how == "click") {
        QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(20, 20));
    } else if (how == "swipe") {
        QTest::mousePress(banner, Qt::LeftButton, {}, QPoint(100, 40));
        // Built by hand so that it reports the left button as held during the move. The pointer
        // goes from y 40 to y 10, which is 30 pixels upwards with no sideways movement.
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 10), banner->mapToGlobal(QPointF(100, 10)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(banner, &move);
        QTest::mouseRelease(banner, Qt::LeftButton, {}, QPoint(100, 10));
    }
    // The wait of 1000 ms is shorter than the 1500 ms the first test expects of a standard banner,
    // so a click or swipe that did nothing fails here instead of passing when the time runs out.
    QTRY_COMPARE_WITH_TIMEOUT(dismissed.count(), 1, 1000);
    QCOMPARE(DropDownBanner::current(), nullptr);
    flushDeletes();
    QVERIFY(!banner);
}

void TestBannerAlert::aNewBannerReplacesTheOneShowing()
{
    QPointer<DropDownBanner> first(DropDownBanner::showMessage({}, QStringLiteral("First"), {}, Qt::darkBlue));
    DropDownBanner* second = DropDownBanner::showMessage({}, QStringLiteral("Second"), {}, Qt::darkBlue);
    // Checked before pending deletions run: the second banner must be the current one at once,
    // even if the first object still exists.
    QCOMPARE(DropDownBanner::current(), second);
    flushDeletes();
    QVERIFY(!first);
}

void TestBannerAlert::bannerWithoutAWindowShowsNothing()
{
    m_window.reset();
    // init() does not clear the banner history, so messages from earlier tests would spoil the
    // count of one below.
    BannerPresenter::clearHistory();
    BannerPresenter::show(BannerMessage{{}, QStringLiteral("Internet Issue"), {}, BannerKind::failure, Qt::darkBlue});
    QCOMPARE(DropDownBanner::current(), nullptr);
    QCOMPARE(BannerPresenter::history().size(), 1);
}

void TestBannerAlert::answeredAlertRunsTheHandlerWithoutShowing()
{
    QStringList ran;
    // Has to be set before show(), which then picks the action with this title instead of putting
    // an alert on screen.
    AlertPresenter::setNextAnswer(QStringLiteral("Yes"));
    const auto* shown = AlertPresenter::show(
        QStringLiteral("Alert"), QStringLiteral("Are you sure you want to logout?"), AlertStyle::alert,
        {{QStringLiteral("No"), AlertActionStyle::destructive, [&](const AlertAction&) { ran << "No"; }},
         {QStringLiteral("Yes"), AlertActionStyle::defaultStyle, [&](const AlertAction& a) { ran << a.title; }}},
        m_navigation);
    // A null result tells the caller that nothing was presented. The handler has already run by
    // now, inside show(), so its effect can be checked without an event loop.
    QCOMPARE(shown, nullptr);
    QCOMPARE(ran, QStringList{"Yes"});
    QCOMPARE(m_navigation->presentedViewController(), nullptr);
    QCOMPARE(AlertPresenter::presentedAlerts().size(), 1);
    const AlertPresenter::Record& record = AlertPresenter::presentedAlerts().first();
    QCOMPARE(record.title, QStringLiteral("Alert"));
    // Titles are recorded in the order they were passed, including the action that was not chosen.
    QCOMPARE(record.actionTitles, (QStringList{"No", "Yes"}));
    QCOMPARE(record.actionStyles.first(), AlertActionStyle::destructive);
    QCOMPARE(record.answeredWith, QStringLiteral("Yes"));
    QVERIFY(!record.shown);
}

void TestBannerAlert::shownAlertClosesBeforeItsHandlerRuns()
{
    // Starts as true, so the test also fails if the handler is never called.
    bool presentedWhenHandled = true;
    AlertController* alert = AlertPresenter::show(
        QStringLiteral("Alert"), QStringLiteral("Are you sure you want to logout?"), AlertStyle::alert,
        {{QStringLiteral("No"), AlertActionStyle::destructive, {}},
         {QStringLiteral("Yes"), AlertActionStyle::defaultStyle,
          [&](const AlertAction&) { presentedWhenHandled = m_navigation->presentedViewController() != nullptr; }}},
        m_navigation);
    QVERIFY(alert);
    QCOMPARE(AlertPresenter::currentAlert(), alert);
    // The alert covers the whole window, not just the box with its buttons.
    QCOMPARE(alert->geometry(), m_window->rect());
    // The index is the action's place in the list passed to show(): 0 is "No" and 1 is "Yes".
    QPushButton* yes = alert->actionButton(1);
    QVERIFY(yes);
    QCOMPARE(yes->text(), QStringLiteral("Yes"));
    QVERIFY(yes->isVisible());
    Screenshot::save(m_window.get(), QStringLiteral("alert"));

    QTest::mouseClick(yes, Qt::LeftButton);
    QVERIFY(!presentedWhenHandled);
    QCOMPARE(AlertPresenter::currentAlert(), nullptr);
    QVERIFY(AlertPresenter::presentedAlerts().first().shown);
}

void TestBannerAlert::alertGoesOverWhatIsAlreadyPresented()
{
    auto* sheet = makeScreen(QStringLiteral("Sheet"));
    sheet->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    m_navigation->present(sheet, false);
    AlertController* alert = AlertPresenter::show({}, QStringLiteral("Internet Issue"), AlertStyle::alert,
                                                  {{QStringLiteral("Ok"), AlertActionStyle::cancel, {}}}, m_navigation);
    QVERIFY(alert);
    // The navigation controller was passed as presenter, but it already presents the sheet, so the
    // alert must be presented by the sheet, the topmost screen.
    QCOMPARE(alert->presentingViewController(), sheet);
}

void TestBannerAlert::actionSheetKeepsCancelApartAndCancelsOnATapBeside()
{
    QString picked;
    AlertController* sheet = AlertPresenter::show(
        {}, {}, AlertStyle::actionSheet,
        {{QStringLiteral("Cancel"), AlertActionStyle::cancel, [&](const AlertAction& a) { picked = a.title; }},
         {QStringLiteral("Camera"), AlertActionStyle::defaultStyle, [&](const AlertAction& a) { picked = a.title; }},
         {QStringLiteral("Photo Library"), AlertActionStyle::defaultStyle, {}}},
        m_navigation);
    QVERIFY(sheet);
    QPushButton* cancel = sheet->actionButton(0);
    QPushButton* camera = sheet->actionButton(1);
    // Cancel is passed first, yet must stand below Camera. Both positions are mapped to the sheet,
    // because the buttons may have different parents and their own y values could not be compared.
    QVERIFY(cancel->mapTo(sheet, QPoint(0, 0)).y() > camera->mapTo(sheet, QPoint(0, 0)).y());
    // The lower edge of Cancel must still lie within the sheet, or it would be cut off.
    QVERIFY(cancel->mapTo(sheet, QPoint(0, cancel->height())).y() <= sheet->height());
    Screenshot::save(m_window.get(), QStringLiteral("action-sheet"));
    // Halfway across and 60 pixels from the top, away from the buttons at the bottom. Such a tap
    // must run the cancel action's handler, not just close the sheet.
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(sheet->width() / 2, 60));
    QCOMPARE(picked, QStringLiteral("Cancel"));
    QCOMPARE(m_navigation->presentedViewController(), nullptr);
}

void TestBannerAlert::alertWithoutAnyScreenIsOnlyRecorded()
{
    // With the window gone and a null presenter there is nothing to present on; the request must
    // still leave a record, marked as not shown.
    m_window.reset();
    QVERIFY(!AlertPresenter::show(QStringLiteral("Give permission"), {}, AlertStyle::alert,
                                  {{QStringLiteral("Okay"), AlertActionStyle::defaultStyle, {}}}, nullptr));
    QCOMPARE(AlertPresenter::presentedAlerts().size(), 1);
    QVERIFY(!AlertPresenter::presentedAlerts().first().shown);
}

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBannerAlert)
#include "tst_banneralert.moc"
