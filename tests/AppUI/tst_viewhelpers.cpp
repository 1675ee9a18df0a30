/*
 * Checks the view helpers of the screens: empty-state views, layout changes for tablets, opening
 * of links, gradients, rounded corners, shadows and the pull-to-refresh control. Most tests build
 * a small widget tree, apply one helper and read back geometry, margins or pixels. Three pieces of
 * global state matter: the device profile, the localization table and the URL handler. init loads
 * the table and puts in a handler that records links in m_opened, and cleanup restores all three.
 * Layout and deletion may finish later in the event loop, so some checks retry until they hold.
 */
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "UI/GradientView.h"
#include "UI/RefreshControl.h"
#include "UI/UrlOpener.h"
#include "UI/ViewHelpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

class TestViewHelpers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noDataView_data();
    void noDataView();
    void noDataViewAsListBackground();
    void pullToRefreshView();
    void checkMarkTogglesTheRowLayout();
    void heightGrowsOnTabletOnly_data();
    void heightGrowsOnTabletOnly();
    void changeConstraintMarginsGrowOnTabletOnly();
    void openURLStringOpensOnlyAllowedKinds_data();
    void openURLStringOpensOnlyAllowedKinds();
    void gradientDirections_data();
    void gradientDirections();
    void gradientPaintsAlongItsDirection();
    void cornerRadiusClipsTheView();
    void cardShadowAndBlurBackground();
    void refreshControlByPull();
    void refreshControlByMouseAndWheel();
    void refreshActionNeverOutlivesItsContext();

private:
    // Links that reached the handler in the current row, in order; init empties it before the next
    // one.
    QList<QUrl> m_opened;
};

void TestViewHelpers::init()
{
    m_opened.clear();
    // Takes the place of the system's handler, so no browser or dialler starts during a test.
    // Returning true reports the link as opened, which openURLString passes on as its result.
    UrlOpener::setHandler([this](const QUrl& url) {
        m_opened << url;
        return true;
    });
    QVERIFY(LocalizationParam::shared().loadLocalization());
}

void TestViewHelpers::cleanup()
{
    // The handler holds a pointer to this test object, so it must not stay in place after the
    // test.
    UrlOpener::setHandler({});
    DeviceGlobals::setOverride(std::nullopt);
    LocalizationParam::shared().reset();
}

// The widths are the profile's screen width less 40: 375 - 40 = 335 on the phone and 768 - 40 =
// 728 on the tablet.
void TestViewHelpers::noDataView_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("labelWidth");
    QTest::newRow("phone") << int(DeviceProfile::phone) << 335;
    QTest::newRow("tablet") << int(DeviceProfile::tablet) << 728;
}

void TestViewHelpers::noDataView()
{
    QFETCH(int, profile);
    QFETCH(int, labelWidth);
    // The label's width depends on the profile, so the profile has to be set before the view is
    // made.
    DeviceGlobals::setOverride(DeviceProfile(profile));
    // The view is made without a parent, so the caller owns it.
    std::unique_ptr<QWidget> view(makeNoDataView("No Record Found", 300, 200));
    QCOMPARE(view->size(), QSize(300, 200));
    QVERIFY(!view->autoFillBackground());
    // The label is found by its tag, 100, which the pull-to-refresh view uses for its message as
    // well.
    auto* label = qobject_cast<QLabel*>(viewWithTag(view.get(), 100));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("No Record Found"));
    QVERIFY(label->wordWrap());
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->font(), UIFont::regularValueFont());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The geometry is read after showing the view, when any pending layout has been carried out.
    view->show();
    // Screen width less 40, inset 20 from the top and bottom, centred on the view.
    QCOMPARE(label->geometry().width(), labelWidth);
    QCOMPARE(label->geometry().top(), 20);
    // The view's 200 less the two insets of 20.
    QCOMPARE(label->geometry().height(), 160);
    // The label is wider than the view, 335 against 300, and sticks out on both sides. An odd and
    // an even width cannot share a whole-pixel centre, hence the tolerance of one.
    QVERIFY(qAbs(label->geometry().center().x() - view->rect().center().x()) <= 1);
}

void TestViewHelpers::noDataViewAsListBackground()
{
    QListWidget list;
    list.resize(320, 480);
    list.show();
    // Made far too small on purpose: the checks below then show that setBackgroundView fits it to
    // the list's viewport. The QPointer turns null by itself once the widget is deleted.
    QPointer<QWidget> empty = makeNoDataView("No Record Found", 10, 10);
    setBackgroundView(&list, empty);
    QCOMPARE(backgroundView(&list), empty.data());
    QCOMPARE(empty->parentWidget(), list.viewport());
    QCOMPARE(empty->geometry(), list.viewport()->rect());
    QVERIFY(empty->isVisible());
    list.resize(360, 500);
    // Growing the list must carry the view along; the check retries because the new size may
    // arrive with a later event.
    QTRY_COMPARE(empty->size(), list.viewport()->size());
    // Passing null takes the old view away and also deletes it, so callers must not use their
    // pointer to it afterwards. The deletion may wait for the event loop.
    setBackgroundView(&list, nullptr);
    QVERIFY(!backgroundView(&list));
    QTRY_VERIFY(empty.isNull());
}

// The picture sits in the middle of the view, with the message above it and the pull hint below
// it, each 10 pixels away.
void TestViewHelpers::pullToRefreshView()
{
    std::unique_ptr<QWidget> view(makePullToRefreshView("Nothing here yet", 375, 400));
    view->show();
    auto* image = view->findChild<QLabel*>("imgPullToRefresh");
    auto* text = qobject_cast<QLabel*>(viewWithTag(view.get(), 100));
    auto* pull = view->findChild<QLabel*>("lblPullToRefresh");
    QVERIFY(image && text && pull);
    QCOMPARE(image->size(), QSize(37, 37));
    QVERIFY(!image->pixmap().isNull());
    QVERIFY(qAbs(image->geometry().center().y() - view->rect().center().y()) <= 1);
    QCOMPARE(text->text(), QStringLiteral("Nothing here yet"));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge before
    // the gap of 10 is compared.
    QCOMPARE(text->geometry().bottom() + 1, image->geometry().top() - 10);
    QCOMPARE(text->width(), 335);
    QCOMPARE(pull->text(), QStringLiteral("Pull to Refresh"));
    QCOMPARE(pull->geometry().top(), image->geometry().bottom() + 1 + 10);
    // The hint is 20 narrower than the view, 375 - 20 = 355, while the message above is 40
    // narrower.
    QCOMPARE(pull->size(), QSize(355, 30));
    QCOMPARE(pull->geometry().center().x(), view->rect().center().x());
}

// Hiding the check mark must give its space to the field, and showing it must take that space
// back, any number of times.
void TestViewHelpers::checkMarkTogglesTheRowLayout()
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* field = new QLineEdit(&row);
    auto* check = new QLabel(&row);
    check->setFixedSize(20, 20);
    layout->addWidget(field);
    layout->addWidget(check);
    row.resize(300, 44);
    row.show();

    toggleCheckImageConstraints(check, false);
    QVERIFY(!check->isVisible());
    const QMargins margins = layout->contentsMargins();
    // With the check mark gone, the spacing between the two goes as well, so the field should fill
    // all that the margins leave of the row.
    const int fullWidth = row.width() - margins.left() - margins.right();
    // The layout is redone in the event loop, so the width is polled and not read once.
    QTRY_COMPARE(field->width(), fullWidth);

    toggleCheckImageConstraints(check, true);
    QTRY_VERIFY(check->isVisible());
    QTRY_VERIFY(field->width() < fullWidth);
    QVERIFY(field->geometry().right() < check->geometry().left());

    toggleCheckImageConstraints(check, false);
    QTRY_COMPARE(field->width(), fullWidth);

    // Outside a view hierarchy nothing changes.
    QLabel loose;
    loose.setVisible(false);
    // The label has no parent, so there is no row to rearrange; even asking to show it leaves it
    // hidden.
    toggleCheckImageConstraints(&loose, true);
    QVERIFY(loose.isHidden());
}

// On a tablet each call adds 20 to the height limits that were really set, so calling it twice on
// one view adds 40. On phones, large ones included, nothing changes.
void TestViewHelpers::heightGrowsOnTabletOnly_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("expectedMinimum");
    QTest::addColumn<int>("expectedMaximum");
    // Qt's default maximum, meaning no limit. It has to stay as it is, just like a minimum of 0,
    // or the helper would create a limit where there was none.
    const int none = QWIDGETSIZE_MAX;
    QTest::newRow("phone: fixed height unchanged") << int(DeviceProfile::phone) << 40 << 40 << 1 << 40 << 40;
    QTest::newRow("736 phone: unchanged") << int(DeviceProfile::phone736) << 40 << 40 << 2 << 40 << 40;
    QTest::newRow("tablet: fixed height grows") << int(DeviceProfile::tablet) << 40 << 40 << 1 << 60 << 60;
    QTest::newRow("tablet: twice grows twice") << int(DeviceProfile::tablet) << 40 << 40 << 2 << 80 << 80;
    QTest::newRow("tablet: minimum only") << int(DeviceProfile::tablet) << 30 << none << 1 << 50 << none;
    QTest::newRow("tablet: no height limits") << int(DeviceProfile::tablet) << 0 << none << 1 << 0 << none;
}

void TestViewHelpers::heightGrowsOnTabletOnly()
{
    QFETCH(int, profile);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, calls);
    QFETCH(int, expectedMinimum);
    QFETCH(int, expectedMaximum);
    DeviceGlobals::setOverride(DeviceProfile(profile));
    QWidget view;
    view.setMinimumHeight(minimum);
    view.setMaximumHeight(maximum);
    // A width limit is set as well, to show that the helper changes heights only.
    view.setFixedWidth(50);
    for (int i = 0; i < calls; ++i)
        increaseHeightConstraintsOnPad(&view, 20);
    QCOMPARE(view.minimumHeight(), expectedMinimum);
    QCOMPARE(view.maximumHeight(), expectedMaximum);
    QCOMPARE(view.minimumWidth(), 50);
    // A null view is accepted and ignored, so callers need not test for it.
    increaseHeightConstraintsOnPad(nullptr, 20);
}

// On a tablet, layouts named "changeConstraint" get 70 more on the left and right: 16 becomes 86.
// Top and bottom margins, layouts without the name and phones are left alone.
void TestViewHelpers::changeConstraintMarginsGrowOnTabletOnly()
{
    // Builds the same tree for both profiles: a marked outer layout, a marked and an unmarked one
    // nested in it, and a marked layout that belongs to a child widget. The view owns them all, so
    // the returned pointers are good only while the view lives.
    auto build = [](QWidget& view) {
        auto* outer = new QVBoxLayout(&view);
        outer->setObjectName("changeConstraint");
        outer->setContentsMargins(16, 8, 16, 8);
        auto* marked = new QHBoxLayout;
        marked->setObjectName("changeConstraint");
        marked->setContentsMargins(0, 0, 0, 0);
        auto* plain = new QHBoxLayout;
        plain->setContentsMargins(4, 4, 4, 4);
        outer->addLayout(marked);
        outer->addLayout(plain);
        auto* child = new QWidget(&view);
        auto* childLayout = new QVBoxLayout(child);
        childLayout->setObjectName("changeConstraint");
        childLayout->setContentsMargins(1, 1, 1, 1);
        outer->addWidget(child);
        return std::tuple{outer, marked, plain, childLayout};
    };

    DeviceGlobals::setOverride(DeviceProfile::phone);
    QWidget phoneView;
    auto [phoneOuter, phoneMarked, phonePlain, phoneChild] = build(phoneView);
    applyChangeConstraintOffset(&phoneView);
    QCOMPARE(phoneOuter->contentsMargins(), QMargins(16, 8, 16, 8));
    QCOMPARE(phoneMarked->contentsMargins(), QMargins(0, 0, 0, 0));

    DeviceGlobals::setOverride(DeviceProfile::tablet);
    QWidget tabletView;
    auto [outer, marked, plain, childLayout] = build(tabletView);
    applyChangeConstraintOffset(&tabletView);
    QCOMPARE(outer->contentsMargins(), QMargins(86, 8, 86, 8));
    QCOMPARE(marked->contentsMargins(), QMargins(70, 0, 70, 0));
    QCOMPARE(plain->contentsMargins(), QMargins(4, 4, 4, 4));
    // Layouts of child views are theirs, not this view's.
    QCOMPARE(childLayout->contentsMargins(), QMargins(1, 1, 1, 1));
    // The offset adds up with each call, 16 + 70 + 70 = 156, so a screen must apply it once only.
    applyChangeConstraintOffset(&tabletView);
    QCOMPARE(outer->contentsMargins(), QMargins(156, 8, 156, 8));
    applyChangeConstraintOffset(nullptr);
}

// An empty "opened" column means that the link must be refused. The other rows give the exact
// encoded address that the handler has to receive.
void TestViewHelpers::openURLStringOpensOnlyAllowedKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened");
    QTest::newRow("phone number") << "tel://18001234567"
                                  << "tel://18001234567";
    // A host name cannot hold blanks, so the number is expected in the path part instead: the two
    // slashes go, and each blank becomes %20.
    QTest::newRow("phone number with blanks") << "tel://1800 123 4567"
                                              << "tel:1800%20123%204567";
    QTest::newRow("phone number with dashes") << "tel://1800-123-4567"
                                              << "tel://1800-123-4567";
    QTest::newRow("web page with query") << "https://example.org/cms/about-us?mview_type=yes"
                                         << "https://example.org/cms/about-us?mview_type=yes";
    QTest::newRow("plain http") << "http://127.0.0.1:8080/en"
                                << "http://127.0.0.1:8080/en";
    // Scheme and host do not depend on case and are expected in lower case.
    QTest::newRow("upper-case scheme") << "HTTPS://EXAMPLE.ORG"
                                       << "https://example.org";
    QTest::newRow("mail") << "mailto:help@example.org"
                          << "mailto:help@example.org";
    // The "#" is encoded, so "top" becomes part of the path and no longer acts as a fragment.
    QTest::newRow("fragment is encoded") << "https://example.org/#top"
                                         << "https://example.org/%23top";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "";
    QTest::newRow("ftp") << "ftp://example.org/file"
                         << "";
    QTest::newRow("text message") << "sms:12345"
                                  << "";
    QTest::newRow("custom scheme") << "grievance://open"
                                   << "";
    QTest::newRow("no scheme") << "example.org"
                               << "";
    // An allowed scheme is not enough: without a host, or without a number in the tel row below,
    // there is nothing to open.
    QTest::newRow("web address without host") << "https://"
                                              << "";
    QTest::newRow("phone without number") << "tel://"
                                          << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestViewHelpers::openURLStringOpensOnlyAllowedKinds()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);
    const bool result = openURLString(text);
    // The result must agree with what the handler saw: true with one recorded link, or false with
    // none.
    QCOMPARE(result, !opened.isEmpty());
    if (opened.isEmpty()) {
        QVERIFY(m_opened.isEmpty());
    } else {
        // Checked before first() is called, which needs a list that is not empty.
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(QString::fromUtf8(m_opened.first().toEncoded()), opened);
    }
}

// Points are fractions of the view, with (0, 0) at the top left and y growing downwards. The
// directions are plain numbers cast to the enum, so reordering GradientDirection breaks these
// rows.
void TestViewHelpers::gradientDirections_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::newRow("leftToRight") << 0 << QPointF(0, 0.5) << QPointF(1, 0.5);
    QTest::newRow("rightToLeft") << 1 << QPointF(1, 0.5) << QPointF(0, 0.5);
    QTest::newRow("topToBottom") << 2 << QPointF(0.5, 0) << QPointF(0.5, 1);
    QTest::newRow("bottomToTop") << 3 << QPointF(0.5, 1) << QPointF(0.5, 0);
    QTest::newRow("topLeftToBottomRight") << 4 << QPointF(0, 0) << QPointF(1, 1);
    QTest::newRow("bottomRightToTopLeft") << 5 << QPointF(1, 1) << QPointF(0, 0);
    QTest::newRow("topRightToBottomLeft") << 6 << QPointF(1, 0) << QPointF(0, 1);
    QTest::newRow("bottomLeftToTopRight") << 7 << QPointF(0, 1) << QPointF(1, 0);
}

void TestViewHelpers::gradientDirections()
{
    QFETCH(int, direction);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    GradientView view;
    // A new view has no gradient until one is applied, so callers of gradient() have to check it
    // first.
    QVERIFY(!view.gradient());
    view.applyGradient({Qt::red, Qt::blue}, GradientDirection(direction));
    QCOMPARE(view.gradient()->first, start);
    QCOMPARE(view.gradient()->second, end);
    QCOMPARE(view.startPoint(), start);
    QCOMPARE(view.endPoint(), end);
    QCOMPARE(view.colors(), (QList<QColor>{Qt::red, Qt::blue}));
}

void TestViewHelpers::gradientPaintsAlongItsDirection()
{
    GradientView view;
    view.resize(100, 20);
    view.applyGradient({Qt::red, Qt::blue}, GradientDirection::leftToRight);
    QImage image = view.grab().toImage();
    // Two pixels from the edge the blend has moved by about 2.5 percent, which leaves red near
    // 249; the limit of 230 allows for rounding.
    QVERIFY(image.pixelColor(2, 10).red() > 230);
    QVERIFY(image.pixelColor(97, 10).blue() > 230);

    view.applyGradient({Qt::red, Qt::blue}, GradientDirection::rightToLeft);
    image = view.grab().toImage();
    QVERIFY(image.pixelColor(2, 10).blue() > 230);

    // A round face leaves the corners unpainted.
    view.resize(40, 40);
    // Half of the side of 40 makes the face a full circle. Pixel (1, 1) is about 27 from the
    // centre and so outside the radius of 20.
    view.setCornerRadius(20, 0, Qt::transparent);
    image = QImage(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Leaves out the flag that draws the window background, which would otherwise fill the corners
    // and hide what is tested.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
    QCOMPARE(image.pixelColor(20, 20).alpha(), 255);
}

// The rounding is done with a widget mask, so the corners are cut off from the view, while the
// border is drawn by a child named "cornerBorder".
void TestViewHelpers::cornerRadiusClipsTheView()
{
    QWidget view;
    view.resize(100, 60);
    view.show();
    setCornerRadius(&view, 16, 1, Qt::red);
    QVERIFY(!view.mask().isEmpty());
    QVERIFY(!view.mask().contains(QPoint(0, 0)));
    QVERIFY(view.mask().contains(QPoint(50, 30)));
    // A second call has to replace the first: the count below would be 2 if each call added a
    // border of its own.
    setCornerRadius(&view, 8, 2, Qt::blue);
    view.resize(200, 100);
    // The point lies outside the old size of 100 x 60, so the mask must have been made again for
    // the new size.
    QVERIFY(view.mask().contains(QPoint(150, 50)));
    QCOMPARE(view.findChildren<QWidget*>("cornerBorder").size(), 1);
    QCOMPARE(view.findChild<QWidget*>("cornerBorder")->geometry(), view.rect());
}

void TestViewHelpers::cardShadowAndBlurBackground()
{
    QWidget card;
    applyCardShadow(&card, QColor(10, 20, 30), QPointF(0, 0), 0.3);
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(card.graphicsEffect());
    QVERIFY(shadow);
    // The opacity is turned into an alpha value: 0.3 * 255 = 76.5, rounded to 77.
    QCOMPARE(shadow->color().alpha(), qRound(0.3 * 255));
    QCOMPARE(shadow->offset(), QPointF(0, 0));

    QWidget panel;
    panel.resize(200, 100);
    panel.show();
    // The front label is made first and would normally lie below the other, so the order checked
    // further down can only come from addBlurBackground raising it.
    auto* front = new QLabel("front", &panel);
    auto* behind = new QLabel("behind", &panel);
    addBlurBackground(&panel, BlurStyle::dark, front);
    auto* backdrop = panel.findChild<QWidget*>("blurBackground");
    QVERIFY(backdrop);
    QCOMPARE(backdrop->geometry(), panel.rect());
    // Stacking order is the order of the children: the backdrop first, the front view last.
    const QObjectList stack = panel.children();
    QCOMPARE(stack.indexOf(backdrop), 0);
    QVERIFY(stack.indexOf(front) > stack.indexOf(behind));
    // The backdrop has to follow the panel's size, or a larger panel would show an uncovered
    // strip.
    panel.resize(300, 150);
    QCOMPARE(backdrop->size(), QSize(300, 150));
}

// Drives the control by calling pull and release directly, with no input events. A release past
// the threshold starts a refresh that lasts until endRefreshing is called.
void TestViewHelpers::refreshControlByPull()
{
    QListWidget list;
    list.resize(320, 400);
    list.show();
    auto* control = new RefreshControl;
    QCOMPARE(control->title(), QStringLiteral("Pull to Refresh"));
    int actions = 0;
    // The list becomes the control's parent and so deletes it. The list is also the context here,
    // the object whose life limits that of the action.
    addRefreshControl(&list, control, &list, [&actions] { ++actions; });
    QCOMPARE(RefreshControl::of(&list), control);
    QCOMPARE(control->parentWidget(), &list);

    // A pull short of the threshold shows the control, but letting go hides it again without an
    // action.
    control->pull(30);
    QVERIFY(control->isVisible());
    control->release();
    QCOMPARE(actions, 0);
    QVERIFY(!control->isVisible());

    control->pull(control->pullThreshold() + 10);
    control->release();
    QCOMPARE(actions, 1);
    QVERIFY(control->isRefreshing());
    QVERIFY(control->isVisible());
    QCOMPARE(control->height(), RefreshControl::kBarHeight);

    // No second refresh while one runs.
    control->pull(200);
    control->release();
    QCOMPARE(actions, 1);

    // The control does not stop by itself; the screen must call this when its work is done, or
    // further pulls are ignored.
    control->endRefreshing();
    QVERIFY(!control->isRefreshing());
    QVERIFY(!control->isVisible());

    // Started by the screen itself: shown, but no action.
    control->beginRefreshing();
    QVERIFY(control->isVisible());
    QCOMPARE(actions, 1);
    control->endRefreshing();
}

// Sends real mouse and wheel events to the list's viewport, where the attached control has to
// notice them, and counts its signal.
void TestViewHelpers::refreshControlByMouseAndWheel()
{
    QListWidget list;
    // Enough rows to make the list scroll, which the last part needs in order to move away from
    // the top.
    for (int i = 0; i < 100; ++i)
        list.addItem(QString::number(i));
    list.resize(320, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto* control = new RefreshControl;
    QSignalSpy requested(control, &RefreshControl::refreshRequested);
    control->attach(&list);

    QWidget* viewport = list.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(50, 10));
    // The drag starts at y = 10, so the list is pulled down by the threshold plus 20.
    QTest::mouseMove(viewport, QPoint(50, 10 + control->pullThreshold() + 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(50, 10 + control->pullThreshold() + 20));
    QCOMPARE(requested.count(), 1);
    // Ends the refresh started by the mouse; the wheel could not start another while it ran.
    control->endRefreshing();

    auto wheelUp = [viewport] {
        // An angle of 120 is one notch of a common mouse wheel, and a positive value turns it away
        // from the user, which scrolls up.
        QWheelEvent wheel(QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };
    // One notch at the top is not enough and the second one starts the refresh, so a single stray
    // turn does not reload the list.
    wheelUp();
    QCOMPARE(requested.count(), 1);
    wheelUp();
    QCOMPARE(requested.count(), 2);
    control->endRefreshing();

    // Away from the top, a pull scrolls the list instead.
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(50, 10));
    QTest::mouseMove(viewport, QPoint(50, 200));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(50, 200));
    QCOMPARE(requested.count(), 2);
}

// The action may use members of its context, so it must not run after the context is gone. The
// context is a separate object here so that it can die before the list.
void TestViewHelpers::refreshActionNeverOutlivesItsContext()
{
    QListWidget list;
    auto* control = new RefreshControl;
    int actions = 0;
    auto* context = new QObject;
    addRefreshControl(&list, control, context, [&actions] { ++actions; });
    delete context;
    // A pull of exactly the threshold already counts.
    control->pull(control->pullThreshold());
    control->release();
    // The control still enters its refreshing state; only the action is dropped. With no action to
    // call endRefreshing, somebody else has to end it.
    QVERIFY(control->isRefreshing());
    QCOMPARE(actions, 0);
}

QTEST_MAIN(TestViewHelpers)
#include "tst_viewhelpers.moc"
