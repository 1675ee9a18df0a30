/*
 * Tests the shared busy indicator: a spinner centred in one view, with clicks and keys to that
 * view's contents swallowed until it is hidden. Each test gets a new window holding two stacked
 * views, but the indicator is one object for the whole run, so cleanup has to hide it before the
 * window goes. Together the tests fix how repeated shows, shows on a second view and destroyed
 * views affect the one spinner and the blocking of input.
 */
#include "Platform/ViewController.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/CustomActivityIndicatorView.h"
#include "UI/ViewHelpers.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVariantAnimation>
#include <QtTest>

class TestActivityIndicator : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showCentresASpinningCircle();
    void blocksInputUnderItWithoutGreying();
    void secondShowDoesNotStack();
    void showOnAnotherViewOnlyBlocksIt();
    void hideWithoutIndicatorOnlyReenables();
    void nextShowStartsAFreshTurn();
    void screenDestroyedWhileShowingThenNextShowWorks();

private:
    std::unique_ptr<QWidget> m_window;
    QWidget* m_viewA = nullptr;
    QWidget* m_viewB = nullptr;
    QPushButton* m_button = nullptr;
    QLineEdit* m_field = nullptr;
    CustomActivityIndicator& indicator() { return CustomActivityIndicator::shared(); }
};

void TestActivityIndicator::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(375, 812);
    m_viewA = new QWidget(m_window.get());
    m_viewA->setGeometry(0, 0, 375, 400);
    m_viewB = new QWidget(m_window.get());
    m_viewB->setGeometry(0, 400, 375, 412);
    // A button right under the spinner's place, and a field beside it.
    m_button = new QPushButton("Submit", m_viewA);
    // The button spans x 100 to 274 and y 180 to 219, the spinner x 162 to 211 and y 175 to 224,
    // so the button's centre lies under the spinner.
    m_button->setGeometry(100, 180, 175, 40);
    m_field = new QLineEdit(m_viewA);
    m_field->setGeometry(10, 10, 200, 30);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestActivityIndicator::cleanup()
{
    // hide comes before the reset because it needs views that still exist. The last test leaves
    // both pointers null, so hide is also called with null here.
    indicator().hide(m_viewA);
    indicator().hide(m_viewB);
    m_window.reset();
}

void TestActivityIndicator::showCentresASpinningCircle()
{
    indicator().show(m_viewA);
    CustomActivityIndicatorView* spinner = indicator().activityIndicatorView();
    QCOMPARE(spinner->parentWidget(), m_viewA);
    QCOMPARE(viewWithTag(m_viewA, CustomActivityIndicator::kIndicatorTag), spinner);
    // Centred in 375 by 400: (375 - 50) / 2 gives 162 after rounding down, and (400 - 50) / 2
    // gives 175. At height 300 the y below becomes 125.
    QCOMPARE(spinner->geometry(), QRect(162, 175, 50, 50));
    QVERIFY(spinner->isVisible());
    QVERIFY(spinner->isAnimating());
    QVERIFY(!spinner->backgroundImage().isNull());
    QVERIFY(!spinner->spinnerImage().isNull());
    // One full clockwise turn a second, for as long as it shows.
    QVariantAnimation* turn = spinner->rotationAnimation();
    QVERIFY(turn);
    QCOMPARE(turn->duration(), 1000);
    QCOMPARE(turn->loopCount(), -1);
    QCOMPARE(turn->startValue().toReal(), 0.0);
    QCOMPARE(turn->endValue().toReal(), 360.0);
    QCOMPARE(turn->state(), QAbstractAnimation::Running);

    // It stays centred when its view is resized.
    m_viewA->resize(375, 300);
    QCOMPARE(spinner->geometry(), QRect(162, 125, 50, 50));
}

void TestActivityIndicator::blocksInputUnderItWithoutGreying()
{
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    m_field->setFocus();
    QTRY_VERIFY(m_field->hasFocus());
    indicator().show(m_viewA);
    // QTest sends the event straight to the named widget, so the spinner lying on top cannot be
    // what stops it; the indicator itself must block the click.
    QTest::mouseClick(m_button, Qt::LeftButton);
    QTest::keyClicks(m_field, "abc");
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(m_field->text(), QString());
    // Nothing is greyed out.
    QVERIFY(m_button->isEnabled());
    QVERIFY(m_viewA->isEnabled());
    QVERIFY(indicator().isUserInteractionBlocked(m_button));

    indicator().hide(m_viewA);
    QTest::mouseClick(m_button, Qt::LeftButton);
    QTest::keyClicks(m_field, "abc");
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(m_field->text(), QString("abc"));
}

void TestActivityIndicator::secondShowDoesNotStack()
{
    indicator().show(m_viewA);
    indicator().show(m_viewA);
    const auto spinners = m_viewA->findChildren<CustomActivityIndicatorView*>();
    QCOMPARE(spinners.size(), 1);
    // One hide undoes both shows: shows are not counted, and the view must be usable again at
    // once.
    indicator().hide(m_viewA);
    QVERIFY(m_viewA->findChildren<CustomActivityIndicatorView*>().isEmpty());
    QVERIFY(!indicator().isUserInteractionBlocked(m_button));
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    QTest::mouseClick(m_button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestActivityIndicator::showOnAnotherViewOnlyBlocksIt()
{
    auto* buttonB = new QPushButton("B", m_viewB);
    buttonB->setGeometry(10, 10, 80, 40);
    buttonB->show();
    indicator().show(m_viewA);
    indicator().show(m_viewB);
    CustomActivityIndicatorView* spinner = indicator().activityIndicatorView();
    // The second show leaves the spinner on the first view and only blocks the second, so each
    // view needs its own hide to lift its block.
    QCOMPARE(spinner->parentWidget(), m_viewA);
    QVERIFY(indicator().isUserInteractionBlocked(buttonB));

    indicator().hide(m_viewB);
    QVERIFY(!indicator().isUserInteractionBlocked(buttonB));
    QCOMPARE(spinner->parentWidget(), m_viewA);
    QVERIFY(indicator().isUserInteractionBlocked(m_button));

    indicator().hide(m_viewA);
    QCOMPARE(spinner->parentWidget(), nullptr);
    QVERIFY(!indicator().isUserInteractionBlocked(m_button));
}

void TestActivityIndicator::hideWithoutIndicatorOnlyReenables()
{
    indicator().show(m_viewA);
    indicator().show(m_viewB);
    // The spinner is not on this view, so hiding here must neither move nor stop the one on the
    // other view.
    indicator().hide(m_viewB);
    QCOMPARE(indicator().activityIndicatorView()->parentWidget(), m_viewA);
    QVERIFY(indicator().activityIndicatorView()->isAnimating());
}

void TestActivityIndicator::nextShowStartsAFreshTurn()
{
    indicator().show(m_viewA);
    CustomActivityIndicatorView* spinner = indicator().activityIndicatorView();
    // Waits until the turn has moved, so that a time of 0 after the next show proves a new start
    // and not a turn that never began.
    QTRY_VERIFY(spinner->rotationAngle() > 0);
    indicator().hide(m_viewA);
    QVERIFY(spinner->isHidden());
    QVERIFY(!spinner->isAnimating());
    QCOMPARE(spinner->rotationAnimation(), nullptr);

    indicator().show(m_viewB);
    QCOMPARE(indicator().activityIndicatorView(), spinner);
    QVERIFY(!spinner->isHidden());
    QVERIFY(spinner->isAnimating());
    // No event loop runs between the show and this check, so the new animation has had no chance
    // to advance.
    QCOMPARE(spinner->rotationAnimation()->currentTime(), 0);
}

void TestActivityIndicator::screenDestroyedWhileShowingThenNextShowWorks()
{
    auto* screen = new ViewController(m_window.get());
    screen->setGeometry(m_window->rect());
    screen->show();
    indicator().show(screen);
    QPointer<CustomActivityIndicatorView> spinner = indicator().activityIndicatorView();
    // Deleting a widget deletes its children, and show has put the spinner into this one; the
    // indicator must be able to show again afterwards.
    delete screen;

    // The spinner outlived the screen and shows on the next one.
    indicator().show(m_viewA);
    QVERIFY(indicator().activityIndicatorView());
    QCOMPARE(indicator().activityIndicatorView()->parentWidget(), m_viewA);
    QVERIFY(indicator().activityIndicatorView()->isAnimating());
    QVERIFY(indicator().activityIndicatorView()->isVisible());

    // Even when the whole window goes, the next show on a new window works.
    m_window.reset();
    // The views died with the window; without the nulls, cleanup would hand dangling pointers to
    // hide.
    m_viewA = m_viewB = nullptr;
    auto window = std::make_unique<QWidget>();
    window->resize(375, 812);
    window->show();
    indicator().show(window.get());
    QCOMPARE(indicator().activityIndicatorView()->parentWidget(), window.get());
    // Hidden while the local window still exists, since cleanup knows only the member views.
    indicator().hide(window.get());
    QVERIFY(indicator().activityIndicatorView()->parentWidget() == nullptr);
}

QTEST_MAIN(TestActivityIndicator)
#include "tst_activityindicator.moc"
