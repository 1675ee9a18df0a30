/*
 * Checks sheets that slide in over a root window: their resting and off-screen frames, the dimming
 * behind them, dismissal by a click on that dimming, relayout after a resize and the animated
 * path. A SlideInPresentationManager carries direction and ratio and is attached to a screen as
 * its transitioning delegate before the root presents it. The tests then read geometry from the
 * sheet and dimming state from the controller behind it. init() switches animations off so that
 * results can be read right after a call; the animated test switches them on again and waits for
 * completion callbacks.
 */
#include "Platform/AnimationSettings.h"
#include "Platform/DimmingView.h"
#include "Platform/PresentationContainer.h"
#include "Platform/ViewController.h"
#include "UI/SlideInPresentationController.h"
#include "UI/SlideInPresentationManager.h"

#include <QAbstractAnimation>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// Test data columns are stored by metatype, so the enum has to be declared as one before addColumn
// and QFETCH can carry it.
Q_DECLARE_METATYPE(PresentationDirection)

namespace {
// Two passes are needed: a plain sendPostedEvents() outside the event loop leaves deleteLater()
// requests queued, and those are delivered when DeferredDelete is asked for by type. The general
// pass runs first because handling ordinary events may post further deletions.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives null when the screen's presentation is of another kind. The result is a plain pointer that
// shares no ownership, so it is good only while something else holds the presentation.
SlideInPresentationController* controllerOf(ViewController* screen)
{
    return dynamic_cast<SlideInPresentationController*>(screen->modalPresentation().get());
}
} // namespace

class TestSlideInPresentation : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void presentedFrame_data();
    void presentedFrame();
    void unconfiguredManagerPresentsFromTheLeft();
    void dimmingFadesInAndAClickDismisses();
    void clickOnThePresentedScreenDoesNotDismiss();
    void layoutPassRestoresTheFrame();
    void animatedTransitionsSlideFromTheEdge();

private:
    ViewController* presentSheet(SlideInPresentationManager& manager);

    std::unique_ptr<ViewController> m_root;
};

void TestSlideInPresentation::init()
{
    // With animations off, presenting and dismissing are done when the call returns, which lets
    // most checks here run without waiting.
    AnimationSettings::setAnimationsEnabled(false);
    m_root = std::make_unique<ViewController>();
    m_root->resize(375, 812);
    m_root->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_root.get()));
}

void TestSlideInPresentation::cleanup()
{
    // The window goes before the flush so that deletions posted while it is torn down are carried
    // out here and do not spill into the next test.
    m_root.reset();
    flushDeletes();
    AnimationSettings::setAnimationsEnabled(true);
}

ViewController* TestSlideInPresentation::presentSheet(SlideInPresentationManager& manager)
{
    auto* sheet = new ViewController();
    sheet->setObjectName("sheet");
    // The delegate has to be in place before present(), because the manager supplies the
    // presentation the sheet gets. Animation is requested below, but with init()'s setting the
    // returned sheet already has its final frame.
    manager.setAsTransitioningDelegate(sheet);
    m_root->present(sheet, true);
    return sheet;
}

void TestSlideInPresentation::presentedFrame_data()
{
    QTest::addColumn<PresentationDirection>("direction");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("container");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("offScreen");

    const QSize phone(375, 812);
    const QSize tablet(768, 1024);
    using D = PresentationDirection;
    // Extents round to whole pixels; bottom and right sheets sit flush with their edge.
    QTest::newRow("bottom 0.4 phone") << D::bottom << 0.4 << phone << QRect(0, 487, 375, 325)
                                      << QRect(0, 812, 375, 325);
    // The ratio is a quotient here: 310.0 / 812 of a height of 812 must come back as exactly 310
    // pixels, leaving the top at 502.
    QTest::newRow("bottom 310/812 phone")
        << D::bottom << 310.0 / 812 << phone << QRect(0, 502, 375, 310) << QRect(0, 812, 375, 310);
    // 1024 * 0.4 = 409.6 rounds up to 410, so the sheet starts at 1024 - 410 = 614.
    QTest::newRow("bottom 0.4 tablet") << D::bottom << 0.4 << tablet << QRect(0, 614, 768, 410)
                                       << QRect(0, 1024, 768, 410);
    QTest::newRow("top 0.5 phone") << D::top << 0.5 << phone << QRect(0, 0, 375, 406) << QRect(0, -406, 375, 406);
    QTest::newRow("top 0.25 tablet") << D::top << 0.25 << tablet << QRect(0, 0, 768, 256) << QRect(0, -256, 768, 256);
    // 375 * 0.75 = 281.25 rounds down to 281; off screen the sheet lies its own width to the left,
    // at -281.
    QTest::newRow("left 0.75 phone") << D::left << 0.75 << phone << QRect(0, 0, 281, 812) << QRect(-281, 0, 281, 812);
    QTest::newRow("left 0.6 tablet") << D::left << 0.6 << tablet << QRect(0, 0, 461, 1024) << QRect(-461, 0, 461, 1024);
    QTest::newRow("right 0.75 phone") << D::right << 0.75 << phone << QRect(94, 0, 281, 812) << QRect(375, 0, 281, 812);
    // 768 * 0.6 = 460.8 rounds to 461, so the left edge is 768 - 461 = 307, while off screen it is
    // the container's full width, 768.
    QTest::newRow("right 0.6 tablet") << D::right << 0.6 << tablet << QRect(307, 0, 461, 1024)
                                      << QRect(768, 0, 461, 1024);
    QTest::newRow("bottom whole") << D::bottom << 1.0 << phone << QRect(QPoint(0, 0), phone)
                                  << QRect(QPoint(0, 812), phone);
}

void TestSlideInPresentation::presentedFrame()
{
    QFETCH(PresentationDirection, direction);
    QFETCH(double, ratio);
    QFETCH(QSize, container);
    QFETCH(QRect, frame);
    QFETCH(QRect, offScreen);

    // The root takes the row's size before presenting, because the expected frame is worked out
    // from the container.
    m_root->resize(container);
    SlideInPresentationManager manager;
    manager.setDirection(direction);
    manager.setRatio(ratio);
    ViewController* sheet = presentSheet(manager);
    QCOMPARE(m_root->presentedViewController(), sheet);
    QCOMPARE(sheet->geometry(), frame);
    SlideInPresentationController* controller = controllerOf(sheet);
    QVERIFY(controller);
    QCOMPARE(controller->sizeForChildContentContainer(container), frame.size());
    // The off-screen frame is computed from the resting frame and the container alone, so it can
    // be checked without running an animation.
    QCOMPARE(manager.animationControllerForPresented().offScreenFrame(frame, QRect(QPoint(), container)), offScreen);
    QVERIFY(manager.animationControllerForPresented().isPresentation());
    QVERIFY(!manager.animationControllerForDismissed().isPresentation());
    QCOMPARE(manager.animationControllerForDismissed().transitionDuration(), 0.3);
}

void TestSlideInPresentation::unconfiguredManagerPresentsFromTheLeft()
{
    SlideInPresentationManager manager;
    QCOMPARE(manager.direction(), PresentationDirection::left);
    QCOMPARE(manager.ratio(), 0.75);
    ViewController* sheet = presentSheet(manager);
    QCOMPARE(sheet->geometry(), QRect(0, 0, 281, 812));
}

void TestSlideInPresentation::dimmingFadesInAndAClickDismisses()
{
    SlideInPresentationManager manager;
    manager.setDirection(PresentationDirection::bottom);
    manager.setRatio(0.4);
    // A guarded pointer, as the handler's argument is a screen that is deleted later in this test.
    QPointer<ViewController> tapped;
    manager.setTapDismissalHandler([&tapped](ViewController* presented) { tapped = presented; });
    QPointer<ViewController> sheet = presentSheet(manager);
    SlideInPresentationController* controller = controllerOf(sheet);
    DimmingView* dimming = controller->dimmingView();
    QVERIFY(dimming);
    QCOMPARE(dimming->parentWidget(), sheet->parentWidget());
    QCOMPARE(dimming->geometry(), m_root->rect());
    QCOMPARE(controller->dimmingAlpha(), 1.0);
    // Black at 70 %, behind the sheet.
    QCOMPARE(dimming->colour(), QColor(0, 0, 0, 179));
    // Qt paints later siblings on top, so a lower index among the children means the dimming lies
    // under the sheet.
    QVERIFY(dimming->parentWidget()->children().indexOf(dimming) <
            dimming->parentWidget()->children().indexOf(sheet.data()));

    // The sheet starts at y = 487, so (100, 100) hits uncovered dimming.
    QTest::mouseClick(dimming, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(m_root->presentedViewController(), nullptr);
    // Compared before the flush: once the sheet is deleted both guarded pointers are null and
    // would match even if the handler had not run.
    QCOMPARE(tapped.data(), sheet.data());
    QCOMPARE(controller->dimmingAlpha(), 0.0);
    flushDeletes();
    QVERIFY(!sheet);
}

void TestSlideInPresentation::clickOnThePresentedScreenDoesNotDismiss()
{
    SlideInPresentationManager manager;
    manager.setDirection(PresentationDirection::bottom);
    manager.setRatio(0.4);
    ViewController* sheet = presentSheet(manager);
    auto* button = new QPushButton("Done", sheet);
    button->setGeometry(5, 5, 80, 40);
    button->show();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // (200, 200) is bare sheet: outside the button, which ends before x = 85 and y = 45, and
    // inside the 375 x 325 sheet.
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(m_root->presentedViewController(), sheet);
}

void TestSlideInPresentation::layoutPassRestoresTheFrame()
{
    SlideInPresentationManager manager;
    manager.setDirection(PresentationDirection::bottom);
    manager.setRatio(0.5);
    ViewController* sheet = presentSheet(manager);
    // Knocks the sheet out of place first, so the check below shows that a layout pass sets the
    // whole frame and does not merely stretch the old one.
    sheet->setGeometry(10, 10, 20, 20);
    m_root->resize(400, 600);
    QTRY_COMPARE(sheet->geometry(), QRect(0, 300, 400, 300));
    QCOMPARE(controllerOf(sheet)->dimmingView()->geometry(), QRect(0, 0, 400, 600));
}

void TestSlideInPresentation::animatedTransitionsSlideFromTheEdge()
{
    AnimationSettings::setAnimationsEnabled(true);
    SlideInPresentationManager manager;
    manager.setDirection(PresentationDirection::bottom);
    manager.setRatio(0.5);
    // Built by hand instead of with presentSheet(), because this test needs the completion
    // callback.
    auto* sheet = new ViewController();
    manager.setAsTransitioningDelegate(sheet);
    bool presented = false;
    m_root->present(sheet, true, [&presented]() { presented = true; });
    // It starts just below the window, fully transparent dimming behind it.
    QCOMPARE(sheet->y(), 812);
    QCOMPARE(controllerOf(sheet)->dimmingAlpha(), 0.0);
    QTRY_VERIFY(presented);
    QCOMPARE(sheet->geometry(), QRect(0, 406, 375, 406));
    QCOMPARE(controllerOf(sheet)->dimmingAlpha(), 1.0);

    bool dismissed = false;
    // Shares ownership of the presentation so that its final dimming can still be read after the
    // dismissed sheet has let go of it.
    std::shared_ptr<ModalPresentation> kept = sheet->modalPresentation();
    QPointer<ViewController> guard(sheet);
    sheet->dismiss(true, [&dismissed]() { dismissed = true; });
    // An animated dismissal must not complete inside the call itself.
    QVERIFY(!dismissed);
    QTRY_VERIFY(dismissed);
    QCOMPARE(static_cast<SlideInPresentationController*>(kept.get())->dimmingAlpha(), 0.0);
}

QTEST_MAIN(TestSlideInPresentation)
#include "tst_slideinpresentation.moc"
