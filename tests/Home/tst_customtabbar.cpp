/*
 * Checks the custom tab bar by building it inside a real, shown host screen and reading back the
 * frames, colours, visibility and parent links of the widgets it creates. A test fills a parameter
 * record, hands it to the host's build step, then acts through mouse clicks, direct calls on the
 * bar or a posted notification. Widgets are looked up by object name or by tag, so those names and
 * tags are part of what is being tested. The device profile override and the animation switch are
 * shared by the whole process, so they are set before each test, and a test that needs another
 * profile must set it before it builds its host.
 */
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/NotificationCenter.h"
#include "Home/CustomTabBarController.h"
#include "Platform/AnimationSettings.h"
#include "Platform/ImageView.h"
#include "Platform/ViewController.h"
#include "UI/ViewHelpers.h"
#include "support/ChildLookup.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include <memory>

namespace {
// A tab screen that counts how often it appears.
class TabScreen : public ViewController {
public:
    // Tests compare this count before and after an action, which shows a screen being embedded
    // again even when its visibility ends up the same.
    int appearances = 0;
    void viewWillAppear(bool animated) override
    {
        ViewController::viewWillAppear(animated);
        ++appearances;
    }
};

// The host: a screen whose whole view the bar works in.
struct Host {
    // Declared before the bar, so it is destroyed after it: members go in reverse order, and the
    // bar works in this screen until its own end.
    std::unique_ptr<ViewController> screen = std::make_unique<ViewController>();
    // Position i holds the screen handed over for tab i, kept here so that tests can reach it
    // after the record has been passed on.
    QList<TabScreen*> tabs;
    std::unique_ptr<CustomTabBarController> bar;

    // The record is taken by value, so what is appended here does not reach the caller's copy.
    // Generated tabs are added after those already in tabData; a test that brings its own tabs
    // therefore passes a tabCount of 0. The two counts are independent, so there can be more tabs
    // than screens.
    void build(TabBarCustomParam param, int tabCount, int controllerCount)
    {
        // The height of 700 is the base of the frames expected below; the width follows the
        // profile, 375 on the phone and 768 on the tablet.
        screen->resize(int(screenWidth()), 700);
        for (int i = 0; i < controllerCount; ++i) {
            tabs << new TabScreen;
            param.viewControllers << tabs.last();
        }
        for (int i = 0; i < tabCount; ++i)
            param.tabData << TabBarModel(QStringLiteral("Tab %1").arg(i), QStringLiteral("ic_home"), {}, {});
        // Shown before the bar is made, because a Qt child widget reports isVisible() as true only
        // when its ancestors are shown as well.
        screen->show();
        bar = std::make_unique<CustomTabBarController>(param, screen.get(), screen.get());
        // Runs the events queued during construction, so that layout work posted by then is done
        // before a test reads geometry.
        QCoreApplication::processEvents();
    }

    // The bar's parts in the host view, by object name; a tab that is not there is null.
    QWidget* tabView(int index) const { return screen->findChild<QWidget*>(QStringLiteral("viewTab%1").arg(index)); }
    QPushButton* tabButton(int index) const
    {
        return screen->findChild<QPushButton*>(QStringLiteral("btnTab%1").arg(index));
    }
    QScrollArea* barView() const { return ScreenTest::child<QScrollArea>(screen.get(), "scrlViewTabBar"); }
    QWidget* part(const char* name) const { return ScreenTest::child<QWidget>(screen.get(), name); }
};

// Without a label under that tag the result is an invalid QColor, which equals no valid colour, so
// a comparison fails instead of reading through a null pointer.
QColor titleColor(const Host& host, int index)
{
    auto* label = qobject_cast<QLabel*>(viewWithTag(host.tabView(index), CustomTabBarController::lblTag));
    return label ? label->palette().color(QPalette::WindowText) : QColor();
}

// Null when the tab carries no label with the badge tag. The tests use the result directly, so the
// tab must have been built first.
QLabel* badge(const Host& host, int index)
{
    return qobject_cast<QLabel*>(viewWithTag(host.tabView(index), CustomTabBarController::lblBadgeTag));
}

ImageView* image(const Host& host, int index)
{
    return qobject_cast<ImageView*>(viewWithTag(host.tabView(index), CustomTabBarController::imgViewTag));
}

// With no spacing and no selection view, the tabs divide the full screen width between them, which
// keeps the expected frames simple. Tests of the indicator start from a plain record instead.
TabBarCustomParam dashboardParam()
{
    TabBarCustomParam param;
    param.showSelectionView = false;
    param.viewMainSpacing = 0;
    // Fixed at 70 for both profiles, in place of the defaults of 60 on the phone and 80 on the
    // tablet.
    param.tabHeight = 70;
    return param;
}
} // namespace

class TestCustomTabBar : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // With animations off, the tests can read the end state straight after a tap or a
        // selection.
        AnimationSettings::setAnimationsEnabled(false);
        DeviceGlobals::setOverride(DeviceProfile::phone);
    }
    // Qt Test runs this after a failed check too, so a profile set by one test does not reach the
    // next.
    void cleanup() { DeviceGlobals::setOverride(std::nullopt); }

    void defaultsFollowTheDevice()
    {
        DeviceGlobals::setOverride(DeviceProfile::tablet);
        // The defaults depend on the device at hand, so each record is made after its override and
        // checked before the next override is set.
        const TabBarCustomParam tablet;
        QCOMPARE(tablet.tabHeight, 80.0);
        QCOMPARE(tablet.imgHeight, 40.0);
        QCOMPARE(tablet.screenWidth(), 768.0);
        DeviceGlobals::setOverride(DeviceProfile::phone);
        const TabBarCustomParam phone;
        QCOMPARE(phone.tabHeight, 60.0);
        QCOMPARE(phone.imgHeight, 20.0);
        QCOMPARE(phone.screenWidth(), 375.0);
        QCOMPARE(phone.bottomSafeAreaSpacing, 0.0);
        QCOMPARE(phone.selectionType, TabBarSelectionType::full);
        QCOMPARE(phone.type, TabBarType::titleWithImgInTop);
        QCOMPARE(phone.place, TabBarPlace::bottom);
        QCOMPARE(phone.titleFont, UIFont::systemFont(16));
        QCOMPARE(phone.badgeTextFont, UIFont::systemFont(12));
    }

    void rawValuesMatchExactly()
    {
        // The conversions return an optional: a raw value without a matching case, such as place
        // 2, gives an empty result and not a default case.
        QCOMPARE(tabBarPlaceFromRawValue(1), std::optional(TabBarPlace::bottom));
        QVERIFY(!tabBarPlaceFromRawValue(2));
        QCOMPARE(tabBarTypeFromRawValue("titleWithImgInSide"), std::optional(TabBarType::titleWithImgInSide));
        QVERIFY(!tabBarTypeFromRawValue("Title"));
        QCOMPARE(rawValue(TabBarType::titleWithImgInTop), QString("titleWithImgInTop"));
        QVERIFY(!tabBarSelectionTypeFromRawValue(-1));
        QCOMPARE(tabBarBadgePositionFromRawValue(1), std::optional(TabBarBadgePosition::aboveTitle));
    }

    void equalTabsShareTheScreenAndTheScreenSitsAboveTheBar_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QList<int>>("widths");
        // 375 / 2 is 187.5, so the first tab gets 187 and the last 188, which adds up to 375 with
        // no gap. On the tablet 768 halves evenly into 384.
        QTest::newRow("phone, odd width") << int(DeviceProfile::phone) << QList<int>{187, 188};
        QTest::newRow("tablet") << int(DeviceProfile::tablet) << QList<int>{384, 384};
    }
    void equalTabsShareTheScreenAndTheScreenSitsAboveTheBar()
    {
        QFETCH(int, profile);
        QFETCH(QList<int>, widths);
        // Must come before the build, which takes the screen width from the current profile.
        DeviceGlobals::setOverride(DeviceProfile(profile));
        Host host;
        TabBarCustomParam param = dashboardParam();
        param.bottomSafeAreaSpacing = 20;
        host.build(param, 2, 2);

        QCOMPARE(host.tabView(0)->width(), widths.at(0));
        QCOMPARE(host.tabView(1)->width(), widths.at(1));
        QCOMPARE(host.tabView(0)->x(), 0);
        QCOMPARE(host.tabView(1)->x(), widths.at(0));
        const QRect barFrame = host.barView()->geometry();
        QCOMPARE(barFrame.height(), 70);
        // QRect::bottom() is top + height - 1, hence the + 1 to get the edge. With 20 kept free
        // below, the bar runs from 610 to 680.
        QCOMPARE(barFrame.bottom() + 1, 700 - 20);
        QCOMPARE(host.part("viewBottomSafeArea")->geometry(), QRect(0, 680, host.screen->width(), 20));
        // The tab's screen fills what is left above the bar: it starts at 0 and is as high as the
        // bar's top, here 610.
        QCOMPARE(host.tabs.at(0)->geometry(), QRect(0, 0, host.screen->width(), barFrame.top()));
        QVERIFY(host.tabs.at(0)->isVisible());
        QVERIFY(!host.tabs.at(1)->isVisible());
        QCOMPARE(host.tabs.at(0)->parentViewController(), host.screen.get());
    }

    void tappingATabSwapsTheScreenAndTheColours()
    {
        Host host;
        TabBarCustomParam param = dashboardParam();
        // The normal and selected colours differ, so a tab that was not repainted after the tap
        // shows up in the checks.
        param.titleColor = Qt::gray;
        param.selectedTitleColor = Qt::white;
        param.imgTintColor = Qt::gray;
        param.selectedImgTintColor = Qt::white;
        host.build(param, 2, 2);
        CustomTabBarController* bar = host.bar.get();
        QCOMPARE(titleColor(host, 0), QColor(Qt::white));
        QCOMPARE(image(host, 1)->tintColor(), QColor(Qt::gray));

        QTest::mouseClick(host.tabButton(1), Qt::LeftButton);
        QCOMPARE(bar->customParam.selectedControllerIndex, 1);
        QVERIFY(host.tabs.at(1)->isVisible());
        QVERIFY(!host.tabs.at(0)->isVisible());
        // The screen that was left is detached from the host and not merely hidden.
        QCOMPARE(host.tabs.at(0)->parentViewController(), nullptr);
        QCOMPARE(host.tabs.at(1)->parentViewController(), host.screen.get());
        QCOMPARE(titleColor(host, 1), QColor(Qt::white));
        QCOMPARE(titleColor(host, 0), QColor(Qt::gray));
        QCOMPARE(image(host, 1)->tintColor(), QColor(Qt::white));
        QCOMPARE(image(host, 0)->tintColor(), QColor(Qt::gray));

        // The selected tab again: taken out and embedded again.
        const int before = host.tabs.at(1)->appearances;
        // A tap on the current tab is not ignored: its screen appears exactly once more.
        QTest::mouseClick(host.tabButton(1), Qt::LeftButton);
        QCOMPARE(host.tabs.at(1)->appearances, before + 1);
        QVERIFY(host.tabs.at(1)->isVisible());
    }

    void theFourStepSwitchFromOutside()
    {
        Host host;
        host.build(dashboardParam(), 2, 2);
        CustomTabBarController* bar = host.bar.get();
        // The order matters: the removal runs while the index still names the screen on show. Only
        // then does the index move, the new screen get embedded and the tabs get redrawn.
        bar->removeSelectedController();
        bar->customParam.selectedControllerIndex = 1;
        bar->addSelectedController();
        bar->refreshTabSelection();
        QVERIFY(host.tabs.at(1)->isVisible());
        QVERIFY(!host.tabs.at(0)->isVisible());

        // Changing the caller's record afterwards changes nothing in the bar.
        TabBarCustomParam mine = bar->customParam;
        // The record is a value type, so mine is a copy, and writing to it leaves the bar's
        // selection at 1.
        mine.selectedControllerIndex = 0;
        QCOMPARE(bar->customParam.selectedControllerIndex, 1);
    }

    void aTabWithoutAScreenShowsNothing()
    {
        Host host;
        // Three tabs but two screens, so index 2 has no entry in viewControllers. The tab can
        // still be selected and takes the selected colour, while the previous screen is taken
        // away.
        host.build(dashboardParam(), 3, 2);
        QTest::mouseClick(host.tabButton(2), Qt::LeftButton);
        QVERIFY(!host.tabs.at(0)->isVisible());
        QVERIFY(!host.tabs.at(1)->isVisible());
        QCOMPARE(titleColor(host, 2), host.bar->customParam.selectedTitleColor);
    }

    void noTabsNoButtons()
    {
        Host host;
        host.build(TabBarCustomParam(), 0, 0);
        QVERIFY(!host.tabView(0));
        QVERIFY(host.part("viewDummyScrlView")->findChildren<QPushButton*>().isEmpty());
        // Polled, because the indicator's frame may settle only after further events; with no tab
        // to cover it ends up empty.
        QTRY_COMPARE(host.part("viewSelection")->geometry().size(), QSize(0, 0));
    }

    void badgeNotifications_data()
    {
        QTest::addColumn<QVariantMap>("userInfo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        // Tab 1 starts with the badge 3, so a row that still expects 3 is one where the
        // notification is ignored. Values above 99 are shown as 99+, while 99 and -1 are shown as
        // they are.
        QTest::newRow("100") << QVariantMap{{"index", 1}, {"badgeValue", 100}} << QString("99+") << true;
        QTest::newRow("99") << QVariantMap{{"index", 1}, {"badgeValue", 99}} << QString("99") << true;
        QTest::newRow("-1") << QVariantMap{{"index", 1}, {"badgeValue", -1}} << QString("-1") << true;
        // Zero is still written to the label, which is then hidden, so the text reads 0 and not 3.
        QTest::newRow("0 hides") << QVariantMap{{"index", 1}, {"badgeValue", 0}} << QString("0") << false;
        // The text 1 and the double 5.0 could both be converted to an int by QVariant, yet both
        // are refused: the stored type has to be an int.
        QTest::newRow("index as text") << QVariantMap{{"index", "1"}, {"badgeValue", 5}} << QString("3") << true;
        // There are two tabs, so 2 is the first index past the end.
        QTest::newRow("index out of range") << QVariantMap{{"index", 2}, {"badgeValue", 5}} << QString("3") << true;
        QTest::newRow("value as double") << QVariantMap{{"index", 1}, {"badgeValue", 5.0}} << QString("3") << true;
        QTest::newRow("no value") << QVariantMap{{"index", 1}} << QString("3") << true;
    }
    void badgeNotifications()
    {
        QFETCH(QVariantMap, userInfo);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        Host host;
        TabBarCustomParam param = dashboardParam();
        param.tabData << TabBarModel("A", "", "", "") << TabBarModel("B", "", "", "3");
        // The two tabs are already in the record, so none are generated.
        host.build(param, 0, 2);
        // An empty badge text in the model leaves the badge hidden from the start.
        QVERIFY(!badge(host, 0)->isVisible());
        QVERIFY(badge(host, 1)->isVisible());

        notificationCenter().post(QStringLiteral("updateBadgeCount"), userInfo);
        QCOMPARE(badge(host, 1)->text(), text);
        QCOMPARE(badge(host, 1)->isVisible(), visible);
        // The notification changes the label only; the model in the bar's record keeps its
        // starting badge.
        QCOMPARE(host.bar->customParam.tabData.at(1).badgeCount, QString("3"));
    }

    void badgeSitsOnItsAnchorsCorner_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("anchorTag");
        QTest::newRow("image on top, above image")
            << int(TabBarType::titleWithImgInTop) << int(TabBarBadgePosition::aboveImage)
            << CustomTabBarController::imgViewTag;
        QTest::newRow("image at side, above title")
            << int(TabBarType::titleWithImgInSide) << int(TabBarBadgePosition::aboveTitle)
            << CustomTabBarController::lblTag;
        // A title-only tab has no image view, so a badge asked to sit above the image is placed on
        // the title label instead.
        QTest::newRow("title only falls back to the title")
            << int(TabBarType::title) << int(TabBarBadgePosition::aboveImage) << CustomTabBarController::lblTag;
    }
    void badgeSitsOnItsAnchorsCorner()
    {
        QFETCH(int, type);
        QFETCH(int, position);
        QFETCH(int, anchorTag);
        Host host;
        TabBarCustomParam param = dashboardParam();
        param.type = TabBarType(type);
        param.badgePosition = TabBarBadgePosition(position);
        param.tabData << TabBarModel("Alerts", "ic_home", "", "7");
        host.build(param, 0, 1);
        QWidget* main = host.tabView(0);
        QCOMPARE(viewWithTag(main, CustomTabBarController::imgViewTag) != nullptr,
                 TabBarType(type) != TabBarType::title);
        QWidget* anchor = viewWithTag(main, anchorTag);
        QLabel* mark = badge(host, 0);
        // The badge's centre is the anchor's top trailing corner.
        QTRY_COMPARE(mark->geometry().center().x(), anchor->geometry().right() + 1);
        // Needs no polling, since x has already settled. The vertical edge is top() itself,
        // whereas the right edge needs + 1 because QRect::right() is left + width - 1.
        QCOMPARE(mark->geometry().center().y(), anchor->geometry().top());
    }

    void hiddenBadgeStaysHiddenAfterTheSelectionMoves()
    {
        Host host;
        TabBarCustomParam param = dashboardParam();
        param.hideBadgeOnSelection = true;
        param.tabData << TabBarModel("A", "", "", "1") << TabBarModel("B", "", "", "2");
        host.build(param, 0, 2);
        QVERIFY(badge(host, 0)->isVisible()); // hidden only when the selection is refreshed
        host.bar->selectTab(1);
        QVERIFY(!badge(host, 1)->isVisible());
        // Hiding on selection also clears the label, so the starting text 2 is gone.
        QCOMPARE(badge(host, 1)->text(), QString());
        host.bar->selectTab(0);
        // Leaving the tab does not bring its badge back. Tab 0 now loses its own badge too, as
        // this is the first refresh with it selected.
        QVERIFY(!badge(host, 1)->isVisible());
        QVERIFY(!badge(host, 0)->isVisible());
    }

    void aSelectedImageSwapsInsteadOfTinting()
    {
        Host host;
        TabBarCustomParam param = dashboardParam();
        // Only A names a separate image for the selected state; B leaves it empty and so keeps its
        // image and is tinted when selected.
        param.tabData << TabBarModel("A", "ic_home", "ic_user", "") << TabBarModel("B", "ic_home", "", "");
        host.build(param, 0, 2);
        QCOMPARE(image(host, 0)->imageName(), QString("ic_user"));
        // An invalid colour means no tint is set, so the selected image is shown in its own
        // colours.
        QVERIFY(!image(host, 0)->tintColor().isValid());
        host.bar->selectTab(1);
        QCOMPARE(image(host, 0)->imageName(), QString("ic_home"));
        QCOMPARE(image(host, 1)->tintColor(), param.selectedImgTintColor);
        QCOMPARE(image(host, 1)->imageName(), QString("ic_home"));
    }

    void indicatorCoversTheSelectedTab_data()
    {
        QTest::addColumn<int>("selection");
        QTest::addColumn<QRect>("frame");
        // Phone, two tabs, spacing 8: each tab (375 - 24) / 2 = 175.5 -> 175 and 176, height 60.
        QTest::newRow("strip along the bottom") << int(TabBarSelectionType::bottom) << QRect(8, 58, 175, 2);
        // The strip is the last 2 of the 60 pixels, from 58 to 60. The box leaves 4 free above and
        // below: 4 + 52 + 4 = 60.
        QTest::newRow("box behind the tab") << int(TabBarSelectionType::full) << QRect(8, 4, 175, 52);
    }
    void indicatorCoversTheSelectedTab()
    {
        QFETCH(int, selection);
        QFETCH(QRect, frame);
        Host host;
        // A plain record, because the dashboard settings switch the selection view off.
        TabBarCustomParam param;
        param.selectionType = TabBarSelectionType(selection);
        host.build(param, 2, 2);
        QTRY_COMPARE(host.part("viewSelection")->geometry(), frame);
        // The second tab starts at 8 + 175 + 8 = 191 and, being 176 wide, ends at 367, which
        // leaves the last gap of 8 before 375.
        host.bar->selectTab(1);
        // The last tab takes the pixel left over.
        QCOMPARE(host.part("viewSelection")->geometry(), QRect(frame.x() + 175 + 8, frame.y(), 176, frame.height()));
    }

    void naturalWidthsScrollWhenWiderThanTheScreen()
    {
        Host host;
        TabBarCustomParam param;
        // Tabs now take the width of their content. Eight long titles together exceed the screen,
        // so the content view grows past it while a single tab stays below 300.
        param.equalWidth = false;
        for (int i = 0; i < 8; ++i)
            param.tabData << TabBarModel(QStringLiteral("A rather long tab title %1").arg(i), "", "", "");
        host.build(param, 0, 1);
        QVERIFY(host.part("viewDummyScrlView")->width() > screenWidth());
        QVERIFY(host.tabView(0)->width() < 300);

        Host narrow;
        TabBarCustomParam small;
        small.equalWidth = false;
        small.tabData << TabBarModel("A", "", "", "") << TabBarModel("B", "", "", "");
        narrow.build(small, 0, 1);
        // Two short titles would leave the bar partly empty, so both are widened to an even share:
        // (375 - 24) / 2 = 175.5, cut to 175. Here the last tab does not take the leftover pixel.
        QCOMPARE(narrow.tabView(0)->width(), 175);
        QCOMPARE(narrow.tabView(1)->width(), 175);
    }

    void barOnTop()
    {
        Host host;
        TabBarCustomParam param = dashboardParam();
        param.place = TabBarPlace::top;
        param.topSafeAreaSpacing = 10;
        param.bottomSafeAreaSpacing = 20;
        host.build(param, 2, 2);
        QCOMPARE(host.barView()->geometry().top(), 10);
        // The bar takes 10 to 80, so the screen starts at 80 and is 600 high, ending at 680 where
        // the bottom safe area begins.
        QCOMPARE(host.tabs.at(0)->geometry(), QRect(0, 80, host.screen->width(), 700 - 20 - 80));
        QCOMPARE(host.part("viewBottomSafeArea")->geometry().top(), 680);
    }

    void releaseEmptiesTheHost()
    {
        Host host;
        host.build(dashboardParam(), 2, 2);
        // A child of the host view that the bar did not create, used to see how the release treats
        // foreign widgets.
        auto* own = new QLabel("mine", host.screen.get());
        QPointer<QWidget> bar = host.barView();
        QPointer<QWidget> mark = own;
        host.bar.reset();
        // Delivers pending deleteLater() requests at once; widgets released that way would
        // otherwise still exist when the next line checks them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!bar);
        // A QPointer turns null when its object is destroyed, so this shows that the foreign label
        // is hidden but still alive.
        QVERIFY(mark && !mark->isVisible());
        QVERIFY(!host.tabs.at(0)->isVisible());
        // The notification centre is shared by all the tests, so a bar that stayed registered
        // would go on receiving badge updates posted by later ones.
        QCOMPARE(notificationCenter().observerCount(QStringLiteral("updateBadgeCount")), 0);
    }
};

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestCustomTabBar)
#include "tst_customtabbar.moc"
