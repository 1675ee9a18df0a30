/*
 * Drives real view controllers through showing, pushing, popping, embedding and presenting, and
 * compares the exact order of their lifecycle calls. Each LifecycleRecorder appends entries such
 * as "root.viewDidLoad" to the shared m_log, which tests clear after their set-up so that a
 * comparison covers one step alone. Screens mostly hang below the window from makeWindow(), which
 * the fixture owns, so cleanup() deletes whatever is still in it. Animations are off from init()
 * on, and a test that needs a running transition switches them on itself. Deletions that are put
 * off take effect at flushDeletes(), and QPointers show whether a screen has gone.
 */
#include "FlushDeletes.h"
#include "LifecycleRecorder.h"

#include "Platform/AnimationSettings.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/PresentationContainer.h"

#include "Platform/BarBackButton.h"
#include "Platform/KeyboardManager.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

class TestViewController : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadsOnceWhenFirstShownOrAsked();
    void appearsEachTimeItIsShown();
    void pushAndPopCallOrder_data();
    void pushAndPopCallOrder();
    void poppedScreenIsDeletedLaterUnlessTakenAgain();
    void popToRootRemovesEveryScreenAbove();
    void animatedPushEndsWithTheNewScreenInPlace();
    void embeddedChildGetsAppearanceCalls();
    void presentAndDismissLinksAndCompletions();
    void fullScreenPresentationCoversThePresenter();
    void dismissFromInsideThePresentedStack();
    void presentingScreenDeletedWhilePresenting();
    void windowScreenDeletedWhilePresenting_data();
    void windowScreenDeletedWhilePresenting();
    void presentedScreenWithAParentGoesBackToIt();
    void navigationBarHidesAndFollowsTheTopScreen();
    void longTitleEndsInAnEllipsis();
    void screenChangeLeavesNoFieldFocused_data();
    void screenChangeLeavesNoFieldFocused();

private:
    // Recorders hold a pointer to this list. It is declared before m_window and so destroyed after
    // it, which keeps the pointer valid for recorders still in the window.
    QStringList m_log;
    std::unique_ptr<QWidget> m_window;
    // The returned pointer is not the caller's to delete. A second call in one test replaces the
    // window and deletes the first one with all its children.
    QWidget* makeWindow();
};

void TestViewController::init()
{
    // With the global switch off, even calls that pass true for animated are complete when they
    // return, so tests can check the result on the next line.
    AnimationSettings::setAnimationsEnabled(false);
    m_log.clear();
}

void TestViewController::cleanup()
{
    // The window goes first, while animations are still off. Raw pointers to screens inside it
    // dangle from here on.
    m_window.reset();
    AnimationSettings::setAnimationsEnabled(true);
}

QWidget* TestViewController::makeWindow()
{
    // The window starts hidden, so a test can build its screens first and choose with show() when
    // the appearance calls come.
    m_window = std::make_unique<QWidget>();
    m_window->resize(375, 812);
    return m_window.get();
}

void TestViewController::loadsOnceWhenFirstShownOrAsked()
{
    LifecycleRecorder screen("a", &m_log);
    QVERIFY(!screen.isViewLoaded());
    // Asking for the view loads it without showing the screen, which is why the log then holds
    // viewDidLoad alone. The second call must find it loaded.
    screen.view();
    screen.view();
    QVERIFY(screen.isViewLoaded());
    QCOMPARE(m_log, QStringList{"a.viewDidLoad"});
    screen.show();
    screen.hide();
    screen.show();
    QCOMPARE(m_log.count("a.viewDidLoad"), 1);
}

void TestViewController::appearsEachTimeItIsShown()
{
    LifecycleRecorder screen("a", &m_log);
    screen.show();
    screen.hide();
    screen.show();
    // Loading happens once, ahead of the first appearance. Each later hide and show adds just its
    // own will/did pair.
    QCOMPARE(m_log, (QStringList{"a.viewDidLoad", "a.viewWillAppear", "a.viewDidAppear", "a.viewWillDisappear",
                                 "a.viewDidDisappear", "a.viewWillAppear", "a.viewDidAppear"}));
}

void TestViewController::pushAndPopCallOrder_data()
{
    QTest::addColumn<bool>("animated");
    QTest::newRow("not animated") << false;
    QTest::newRow("animated") << true;
}

void TestViewController::pushAndPopCallOrder()
{
    QFETCH(bool, animated);
    // init() has switched animations off, so the animated row has to switch them on again before
    // it pushes.
    AnimationSettings::setAnimationsEnabled(animated);
    auto* root = new LifecycleRecorder("root", &m_log);
    auto* navigation = new NavigationController(root, makeWindow());
    navigation->resize(375, 812);
    m_window->show();
    // The navigation controller takes its root in as a child before the root's view loads, so both
    // parent calls precede viewDidLoad.
    QCOMPARE(m_log, (QStringList{"root.willMoveToParent", "root.didMoveToParent", "root.viewDidLoad",
                                 "root.viewWillAppear", "root.viewDidAppear"}));

    m_log.clear();
    auto* next = new LifecycleRecorder("next", &m_log);
    navigation->push(next, animated);
    // Without animation the transition is already over and this passes at once. With animation it
    // runs the event loop until the slide ends, for two seconds at most.
    QTRY_VERIFY_WITH_TIMEOUT(!navigation->isInTransition(), 2000);
    // The parent calls enclose the whole change: willMoveToParent comes before loading,
    // didMoveToParent after the last appearance call. In between, the leaving screen goes first in
    // both the "will" and the "did" pair. Both rows must give the same order.
    QCOMPARE(m_log,
             (QStringList{"next.willMoveToParent", "next.viewDidLoad", "root.viewWillDisappear", "next.viewWillAppear",
                          "root.viewDidDisappear", "next.viewDidAppear", "next.didMoveToParent"}));
    QCOMPARE(navigation->topViewController(), next);
    QCOMPARE(next->navigationController(), navigation);
    QVERIFY(next->isVisible());
    QVERIFY(!root->isVisible());
    QCOMPARE(next->geometry().topLeft(), QPoint(0, 0));

    m_log.clear();
    // The removed screen is returned at once, even if it is still sliding out, so the pointer is
    // compared before the wait.
    QCOMPARE(navigation->pop(animated), next);
    QTRY_VERIFY_WITH_TIMEOUT(!navigation->isInTransition(), 2000);
    QCOMPARE(m_log, (QStringList{"next.willMoveToNil", "next.viewWillDisappear", "root.viewWillAppear",
                                 "next.viewDidDisappear", "root.viewDidAppear", "next.didMoveToNil"}));
    QCOMPARE(navigation->viewControllers(), QList<ViewController*>{root});
    QVERIFY(root->isVisible());
}

void TestViewController::poppedScreenIsDeletedLaterUnlessTakenAgain()
{
    auto* navigation = new NavigationController(new ViewController, makeWindow());
    m_window->show();
    // A QPointer turns null when its object is deleted, so it can be tested after the screen may
    // have gone.
    QPointer<ViewController> first(new ViewController);
    navigation->push(first, false);
    navigation->pop(false);
    QVERIFY(first); // still alive while the pop's caller may hold it
    // Pushing the screen again has to cancel the deletion that the pop scheduled. Otherwise
    // flushDeletes() would destroy a screen that is on the stack.
    navigation->push(first, false);
    flushDeletes();
    QVERIFY(first);
    QCOMPARE(navigation->topViewController(), first.data());

    // This time nobody takes the screen back, so the pending deletion goes through.
    navigation->pop(false);
    flushDeletes();
    QVERIFY(!first);
    QCOMPARE(navigation->viewControllers().size(), 1);
}

void TestViewController::popToRootRemovesEveryScreenAbove()
{
    auto* root = new LifecycleRecorder("root", &m_log);
    auto* navigation = new NavigationController(root, makeWindow());
    m_window->show();
    auto* middle = new LifecycleRecorder("middle", &m_log);
    auto* top = new LifecycleRecorder("top", &m_log);
    navigation->push(middle, false);
    navigation->push(top, false);
    // The middle screen did appear when it was pushed. Without this clear, the check that it does
    // not reappear would find that older entry.
    m_log.clear();
    const auto popped = navigation->popToRoot(false);
    // The removed screens are listed from the bottom up: the stack root, middle, top gives
    // {middle, top}.
    QCOMPARE(popped, (QList<ViewController*>{middle, top}));
    QCOMPARE(navigation->viewControllers(), QList<ViewController*>{root});
    // Only the screen on top was on screen; the one below it never reappears.
    QVERIFY(!m_log.contains("middle.viewWillAppear"));
    QVERIFY(m_log.contains("top.viewDidDisappear"));
    QVERIFY(m_log.contains("middle.didMoveToNil"));
    QVERIFY(m_log.contains("root.viewDidAppear"));
    // With the root alone on the stack there is nothing to remove, and the result is an empty
    // list.
    QVERIFY(navigation->popToRoot(false).isEmpty());
}

void TestViewController::animatedPushEndsWithTheNewScreenInPlace()
{
    auto* navigation = new NavigationController(new ViewController, makeWindow());
    navigation->resize(375, 812);
    m_window->show();
    AnimationSettings::setAnimationsEnabled(true);
    auto* next = new ViewController;
    navigation->push(next, true);
    // Shows that the first slide is really running, so that the next push meets a transition in
    // progress.
    QVERIFY(navigation->isInTransition());
    // A second push while the first slides finishes the first at once.
    auto* third = new ViewController;
    navigation->push(third, true);
    QCOMPARE(navigation->viewControllers().size(), 3);
    // Ends the second slide on the spot, so the final positions can be checked without waiting for
    // the event loop.
    navigation->finishTransition();
    QVERIFY(!navigation->isInTransition());
    QCOMPARE(third->pos(), QPoint(0, 0));
    QVERIFY(!next->isVisible());
    // The bar takes its height off the top screen's area, so the expected height is 812 less the
    // bar's standard height, or the full 812 while the bar is hidden.
    QCOMPARE(third->size(), navigation->navigationBar()->isVisible() ? QSize(375, 812 - NavigationBar::standardHeight())
                                                                     : QSize(375, 812));
}

void TestViewController::embeddedChildGetsAppearanceCalls()
{
    auto* parent = new LifecycleRecorder("parent", &m_log);
    auto* child = new LifecycleRecorder("child", &m_log);
    parent->setParent(makeWindow());
    // Embedding takes three steps, and the closing didMoveToParent() is the embedding code's own
    // call to make. The child is in place before the window shows, so one show() reaches both
    // screens, parent first.
    parent->addChild(child);
    child->setParent(parent);
    child->didMoveToParent(parent);
    m_window->show();
    QCOMPARE(m_log.indexOf("parent.viewWillAppear") < m_log.indexOf("child.viewWillAppear"), true);
    QVERIFY(m_log.contains("child.viewDidAppear"));

    // Detaching hides it (the widget leaves its parent): disappear calls, no deletion.
    m_log.clear();
    // Detaching mirrors this: the caller announces the move, setParent(nullptr) hides the widget
    // and so brings the disappear pair, and removeFromParent() ends with didMoveToNil.
    child->willMoveToParent(nullptr);
    child->setParent(nullptr);
    child->removeFromParent();
    QCOMPARE(m_log, (QStringList{"child.willMoveToNil", "child.viewWillDisappear", "child.viewDidDisappear",
                                 "child.didMoveToNil"}));
    // The detached child has no parent widget left to delete it, so the test must.
    delete child;

    m_log.clear();
    m_window->hide();
    // The child is gone from the parent's children, so hiding the window reaches the parent alone.
    QCOMPARE(m_log, (QStringList{"parent.viewWillDisappear", "parent.viewDidDisappear"}));
}

void TestViewController::presentAndDismissLinksAndCompletions()
{
    auto* presenter = new LifecycleRecorder("presenter", &m_log);
    presenter->setParent(makeWindow());
    m_window->show();
    m_log.clear();

    QPointer<LifecycleRecorder> sheet(new LifecycleRecorder("sheet", &m_log));
    // This style leaves the presenter showing underneath, so the log compared below holds no
    // disappear calls for it.
    sheet->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    bool presented = false;
    presenter->present(sheet, true, [&]() { presented = true; });
    // Passes without waiting although true was given for animated, because animations are off and
    // the completion runs before present() returns.
    QVERIFY(presented);
    QCOMPARE(presenter->presentedViewController(), sheet.data());
    QCOMPARE(sheet->presentingViewController(), presenter);
    QVERIFY(sheet->isVisible());
    // The sheet fills the window, 375 by 812, though the test gave the presenter no such size.
    QCOMPARE(sheet->geometry(), m_window->rect());
    QCOMPARE(m_log, (QStringList{"sheet.viewDidLoad", "sheet.viewWillAppear", "sheet.viewDidAppear"}));

    // Presenting a second screen while one shows does nothing.
    ViewController other;
    // The expected warning must be announced before the call that causes it. QtTest also fails the
    // test if the warning does not come, so this checks that the refusal is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already presenting"));
    presenter->present(&other, false);
    QCOMPARE(other.presentingViewController(), nullptr);

    m_log.clear();
    bool dismissed = false;
    // The presented screen is asked to dismiss itself here. The links on the presenter are cleared
    // as well.
    sheet->dismiss(true, [&]() { dismissed = true; });
    QVERIFY(dismissed);
    QCOMPARE(m_log, (QStringList{"sheet.viewWillDisappear", "sheet.viewDidDisappear"}));
    QCOMPARE(presenter->presentedViewController(), nullptr);
    flushDeletes();
    QVERIFY(!sheet); // it had no parent before, so the presentation owned it
    QVERIFY(m_window->findChildren<PresentationContainer*>().isEmpty());
}

void TestViewController::fullScreenPresentationCoversThePresenter()
{
    auto* root = new LifecycleRecorder("root", &m_log);
    auto* navigation = new NavigationController(root, makeWindow());
    m_window->show();
    m_log.clear();
    auto* sheet = new LifecycleRecorder("sheet", &m_log);
    // The sheet sets no style, and by default it covers the presenter, which therefore gets
    // disappear calls.
    root->present(sheet, false);
    // The end differs from a push: the sheet's viewDidAppear comes before the covered root's
    // viewDidDisappear, whereas a push ends the old screen's disappearance first.
    QCOMPARE(m_log, (QStringList{"sheet.viewDidLoad", "root.viewWillDisappear", "sheet.viewWillAppear",
                                 "sheet.viewDidAppear", "root.viewDidDisappear"}));
    QCOMPARE(navigation->visibleViewController(), sheet);
    m_log.clear();
    // Called on the presenter, dismiss() removes the screen it presents, and the root underneath
    // appears again.
    root->dismiss(false);
    QCOMPARE(m_log, (QStringList{"sheet.viewWillDisappear", "root.viewWillAppear", "sheet.viewDidDisappear",
                                 "root.viewDidAppear"}));
}

void TestViewController::dismissFromInsideThePresentedStack()
{
    auto* presenter = new ViewController(makeWindow());
    m_window->show();
    auto* menuRoot = new ViewController;
    auto* menu = new NavigationController(menuRoot);
    menu->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    presenter->present(menu, false);
    // It was the navigation controller that was presented, not its root. The root finds the
    // presenter through the controller that holds it.
    QCOMPARE(menuRoot->presentingViewController(), presenter);
    // The dismissal has to pass from the inner screen up to the presented controller, and both
    // ends of the link must be cleared.
    menuRoot->dismiss(false);
    QCOMPARE(presenter->presentedViewController(), nullptr);
    QCOMPARE(menu->presentingViewController(), nullptr);
}

void TestViewController::presentingScreenDeletedWhilePresenting()
{
    auto* presenter = new ViewController(makeWindow());
    m_window->show();
    QPointer<LifecycleRecorder> sheet(new LifecycleRecorder("sheet", &m_log));
    bool completionRan = false;
    // Animations are on so that the presentation is still under way, with its completion pending,
    // when the presenter is deleted.
    AnimationSettings::setAnimationsEnabled(true);
    presenter->present(sheet, true, [&]() { completionRan = true; });
    delete presenter;
    QVERIFY(!completionRan);
    // The sheet had no parent of its own, so it must go with the broken presentation, and so must
    // the container in the window.
    flushDeletes();
    QVERIFY(!sheet);
    QVERIFY(m_window->findChildren<PresentationContainer*>().isEmpty());
    QTest::qWait(0); // no timer of the dead presentation may fire
    QVERIFY(!completionRan);

    // And the other way: the presented screen deleted while it shows.
    auto* presenter2 = new ViewController(m_window.get());
    auto* sheet2 = new ViewController;
    presenter2->present(sheet2, false);
    delete sheet2;
    QCOMPARE(presenter2->presentedViewController(), nullptr);
    auto* again = new ViewController;
    // A link left over from the deleted sheet would make this call be refused as already
    // presenting.
    presenter2->present(again, false);
    QCOMPARE(presenter2->presentedViewController(), again);
}

void TestViewController::windowScreenDeletedWhilePresenting_data()
{
    QTest::addColumn<bool>("presenterIsWindow");
    QTest::newRow("the window presents") << true;
    QTest::newRow("a child screen presents") << false;
}

void TestViewController::windowScreenDeletedWhilePresenting()
{
    // The container is a child of the window screen and the presentation covers it, so the
    // container goes in QWidget's destructor, after the screen has stopped being one.
    QFETCH(bool, presenterIsWindow);
    // The screen is itself the window here and is held in a local pointer, so the test can destroy
    // it in the middle of a presentation.
    auto top = std::make_unique<ViewController>();
    top->resize(375, 812);
    ViewController* presenter = top.get();
    if (!presenterIsWindow) {
        presenter = new ViewController(top.get());
        top->addChild(presenter);
    }
    top->show();
    QPointer<ViewController> sheet(new ViewController);
    presenter->present(sheet, false);
    auto* container = top->findChild<PresentationContainer*>();
    QVERIFY(container);
    // Whichever screen presents, the covered one is the window's top screen, even when a child of
    // it called present().
    QCOMPARE(container->coveredViewController(), top.get());
    // Destroys the presenter, the covered screen and the container together. Getting past this
    // line without a crash is a large part of the check.
    top.reset();
    flushDeletes();
    QVERIFY(!sheet);
}

void TestViewController::presentedScreenWithAParentGoesBackToIt()
{
    auto* presenter = new ViewController(makeWindow());
    m_window->show();
    QWidget holder;
    // The screen has a parent before it is presented, and this decides its fate: it is handed back
    // on dismissal, not deleted.
    QPointer<ViewController> kept(new ViewController(&holder));
    presenter->present(kept, false);
    QCOMPARE(kept->parentWidget()->objectName(), QStringLiteral("presentationContainer"));
    presenter->dismiss(false);
    flushDeletes();
    QVERIFY(kept);
    QCOMPARE(kept->parentWidget(), &holder);
    // The holder itself is not shown, so isVisible() would be false in any case. isVisibleTo()
    // tells whether the screen would show up along with its holder.
    QVERIFY(!kept->isVisibleTo(&holder));
}

void TestViewController::navigationBarHidesAndFollowsTheTopScreen()
{
    auto* root = new ViewController;
    root->setTitle("Root");
    auto* navigation = new NavigationController(root, makeWindow());
    navigation->resize(375, 812);
    m_window->show();
    NavigationBar* bar = navigation->navigationBar();
    QCOMPARE(bar->titleLabel()->text(), QStringLiteral("Root"));
    // With a single screen on the stack there is nowhere to go back to, so the button is hidden.
    QVERIFY(!bar->backButton()->isVisible());
    auto* next = new ViewController;
    next->setTitle("Next");
    navigation->push(next, false);
    QCOMPARE(bar->titleLabel()->text(), QStringLiteral("Next"));
    QVERIFY(bar->backButton()->isVisible());
    // The back button carries the title of the screen below, not of the one on top.
    QCOMPARE(bar->backButton()->text(), QStringLiteral("Root"));
    // A real click runs the button's own path to the pop. With animations off the stack has
    // changed by the next line.
    QTest::mouseClick(bar->backButton(), Qt::LeftButton);
    QCOMPARE(navigation->topViewController(), root);

    navigation->setNavigationBarHidden(true, true);
    QVERIFY(navigation->isNavigationBarHidden());
    QVERIFY(!bar->isVisible());
    // Hiding the bar gives its strip to the screen, which then fills all 812 pixels. Showing it
    // again takes the same height back.
    QCOMPARE(root->geometry(), QRect(0, 0, 375, 812));
    navigation->setNavigationBarHidden(false, false);
    QCOMPARE(root->geometry(), QRect(0, 0, 375, 812 - NavigationBar::standardHeight()));
}

void TestViewController::longTitleEndsInAnEllipsis()
{
    const QString longTitle = QStringLiteral("Register Grievance Against An Offence On A Victim Somewhere Far Away");
    auto* root = new ViewController;
    root->setTitle(longTitle);
    auto* navigation = new NavigationController(root, makeWindow());
    navigation->resize(375, 812);
    m_window->show();
    QLabel* title = navigation->navigationBar()->titleLabel();
    // The title may be fitted to the new width only after events have been handled, so this polls.
    // The character is the single ellipsis, not three dots.
    QTRY_VERIFY(title->text().endsWith(QChar(0x2026)));
    QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->width());
    // The tool tip keeps the full title reachable while the label shows a shortened one.
    QCOMPARE(title->toolTip(), longTitle);

    // Wide enough again: the whole title, no tool tip.
    navigation->resize(1400, 812);
    QTRY_COMPARE(title->text(), longTitle);
    QVERIFY(title->toolTip().isEmpty());
}

void TestViewController::screenChangeLeavesNoFieldFocused_data()
{
    QTest::addColumn<bool>("animated");
    QTest::newRow("at once") << false;
    QTest::newRow("animated") << true;
}

// A phone's keyboard comes only with a tap: a field must not take the focus just
// because the screen that held it went away.
void TestViewController::screenChangeLeavesNoFieldFocused()
{
    QFETCH(bool, animated);
    AnimationSettings::setAnimationsEnabled(animated);
    auto* root = new ViewController;
    auto* tile = new QPushButton(QStringLiteral("Track"), root);
    // The tile must be able to hold the focus, because hiding the focused widget is what makes Qt
    // look for another one to focus.
    tile->setFocusPolicy(Qt::StrongFocus);
    auto* navigation = new NavigationController(root, makeWindow());
    navigation->resize(375, 812);
    m_window->show();
    // QApplication::focusWidget() reports a widget only while its window is active, so the focus
    // checks have to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    tile->setFocus();
    QCOMPARE(QApplication::focusWidget(), tile);

    QPointer<ViewController> list = new ViewController;
    auto* search = new QLineEdit(list);
    navigation->push(list, animated);
    QTRY_COMPARE(navigation->topViewController(), list);
    // The old screen hides at the end of the change, and that is the moment when the focus could
    // jump to the search field.
    QTRY_VERIFY(!root->isVisible());
    QVERIFY(!search->hasFocus());

    // And back: the field that had the focus goes, the tile's screen takes none by itself.
    search->setFocus();
    QTRY_VERIFY(search->hasFocus());
    // Gives the returning screen a text field too, so that there is one for the focus to fall into
    // when the list goes.
    new QLineEdit(root);
    navigation->pop(animated);
    // The popped list may have been deleted while this polls, so the null test has to come before
    // the call on it.
    QTRY_VERIFY(list.isNull() || !list->isVisible());
    QVERIFY(!KeyboardManager::isTextField(QApplication::focusWidget()));
}

QTEST_MAIN(TestViewController)
#include "tst_viewcontroller.moc"
