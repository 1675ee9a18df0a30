/*
 * Keeps a list of screens and shows the last one under the bar. Pushes and pops all build a new
 * list and pass it to setViewControllers(), which works out what was added and removed, updates
 * m_stack and the bar at once, and leaves the visible change to transition(). Removed screens are
 * let go only in the finish closure, after any slide. While a slide runs, m_transitionFinish holds
 * its completion; it also serves as the "in transition" flag, and a new change completes it first.
 */
#include "Platform/NavigationController.h"

#include "Platform/AnimationSettings.h"
#include "Platform/KeyboardManager.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationItem.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>

NavigationController::NavigationController(ViewController* rootViewController, QWidget* parent)
    : ViewController(parent), m_bar(new NavigationBar(this)), m_content(new QWidget(this))
{
    setObjectName(QStringLiteral("navigationController"));
    m_content->setObjectName(QStringLiteral("navigationContent"));
    connect(m_bar, &NavigationBar::backTapped, this, [this]() { pop(true); });
    if (rootViewController)
        setViewControllers({rootViewController}, false);
}

NavigationController::~NavigationController()
{
    // The screens are deleted with the content widget; drop the stack first so that their
    // destruction does not come back here.
    m_transitionFinish = nullptr;
    const QList<ViewController*> stack = std::exchange(m_stack, {});
    for (ViewController* screen : stack)
        screen->removeFromParent();
}

ViewController* NavigationController::visibleViewController() const
{
    ViewController* top = topViewController();
    if (!top)
        return nullptr;
    ViewController* presented = top->presentedViewController();
    return presented ? presented : top;
}

void NavigationController::push(ViewController* screen, bool animated)
{
    // A null screen, or one already on the stack, is ignored.
    if (!screen || m_stack.contains(screen))
        return;
    QList<ViewController*> screens = m_stack;
    screens.append(screen);
    setViewControllers(screens, animated);
}

ViewController* NavigationController::pop(bool animated)
{
    if (m_stack.size() < 2)
        return nullptr;
    finishTransition();
    ViewController* popped = m_stack.last();
    setViewControllers(m_stack.mid(0, m_stack.size() - 1), animated);
    return popped;
}

QList<ViewController*> NavigationController::popToRoot(bool animated)
{
    if (m_stack.isEmpty())
        return {};
    return popTo(m_stack.first(), animated);
}

QList<ViewController*> NavigationController::popTo(ViewController* screen, bool animated)
{
    // Completing a transition emits didShowViewController, whose handlers may change the stack, so
    // the index is looked up afterwards.
    finishTransition();
    const qsizetype index = m_stack.indexOf(screen);
    // A screen that is not on the stack, or is already on top, changes nothing and gives an empty
    // list.
    if (index < 0 || index == m_stack.size() - 1)
        return {};
    // Copied before the stack is replaced. With A, B, C, D and a pop to B the index is 1: C and D
    // are returned, A and B stay.
    const QList<ViewController*> popped = m_stack.mid(index + 1);
    setViewControllers(m_stack.mid(0, index + 1), animated);
    return popped;
}

void NavigationController::setViewControllers(const QList<ViewController*>& screens, bool animated)
{
    finishTransition();
    QList<ViewController*> stack;
    for (ViewController* screen : screens) {
        // Drops nulls, the controller itself and repeats; the first occurrence of a screen keeps
        // its place.
        if (screen && screen != this && !stack.contains(screen))
            stack.append(screen);
    }
    ViewController* oldTop = topViewController();
    ViewController* newTop = stack.isEmpty() ? nullptr : stack.last();
    // Compared with the old stack, so this must come before m_stack is replaced. An empty new
    // stack also counts as a push, which is why transition() tests `to` as well before raising it.
    const bool isPush = !m_stack.contains(newTop);

    QList<ViewController*> added;
    QList<ViewController*> removed;
    for (ViewController* screen : stack) {
        if (!m_stack.contains(screen))
            added.append(screen);
    }
    for (ViewController* screen : std::as_const(m_stack)) {
        if (!stack.contains(screen))
            removed.append(screen);
    }

    for (ViewController* screen : std::as_const(added)) {
        addChild(screen);
        if (screen->parentWidget() != m_content)
            screen->setParent(m_content);
        // The new top is left for transition() to show.
        if (screen != newTop)
            screen->hide();
    }
    for (ViewController* screen : std::as_const(removed))
        screen->willMoveToParent(nullptr);
    // From here topViewController() and the bar describe the new stack, even though the old top
    // may still be sliding out.
    m_stack = stack;
    updateBar();

    // The closure may run after an animation, by which time a screen could have been deleted,
    // hence the guarded pointers.
    QList<QPointer<ViewController>> addedGuard(added.cbegin(), added.cend());
    QList<QPointer<ViewController>> removedGuard(removed.cbegin(), removed.cend());
    QPointer<NavigationController> self(this);
    auto finish = [self, addedGuard, removedGuard, newTop = QPointer<ViewController>(newTop)]() {
        if (!self)
            return;
        for (const QPointer<ViewController>& screen : removedGuard) {
            // A screen that is back on the stack by now is kept.
            if (!screen || self->m_stack.contains(screen.data()))
                continue;
            screen->hide();
            screen->removeFromParent();
            ViewController::deleteWhenUnowned(screen);
        }
        for (const QPointer<ViewController>& screen : addedGuard) {
            if (screen && screen->parentViewController() == self)
                screen->didMoveToParent(self);
        }
        if (newTop)
            emit self->didShowViewController(newTop);
    };

    // Only screens below the top changed, as when A, B, C becomes A, C. Nothing visible moves, so
    // there are no appearance calls.
    if (oldTop == newTop) {
        finish();
        return;
    }
    transition(oldTop, newTop, isPush, animated, finish);
}

// Swaps the visible screen, with or without a slide, and calls `finish` once that is over. Either
// screen may be null, for the first screen or an emptied stack; the change is then immediate.
void NavigationController::transition(ViewController* from, ViewController* to, bool isPush, bool animated,
                                      std::function<void()> finish)
{
    if (to)
        to->setGeometry(m_content->rect());
    const bool onScreen = isOnScreen() && isVisible();
    if (!onScreen || !to || !from)
        animated = false;
    if (!isOnScreen()) {
        // Not on screen: the appearance calls come when the stack itself appears.
        KeyboardManager::releaseFocusWithin(from);
        if (from)
            from->hide();
        if (to)
            to->show();
        finish();
        return;
    }

    KeyboardManager::releaseFocusWithin(from);
    QPointer<ViewController> fromGuard(from);
    QPointer<ViewController> toGuard(to);
    if (to)
        to->loadViewIfNeeded();
    // Each begin call here is matched by the end call in `complete`.
    if (from)
        from->beginAppearanceTransition(false, animated);
    if (to) {
        to->beginAppearanceTransition(true, animated);
        to->show();
    }
    // On a push the new screen slides in over the old one; on a pop the old one stays above and
    // uncovers the screen below.
    if (isPush && to)
        to->raise();
    else if (from)
        from->raise();

    auto complete = [this, fromGuard, toGuard, finish = std::move(finish)]() {
        // Cleared before `finish`, so that isInTransition() is already false for handlers of
        // didShowViewController.
        m_transitionFinish = nullptr;
        if (fromGuard) {
            fromGuard->hide();
            // A slide leaves the old screen away from the origin; it has to be back at 0 for the
            // next time it is shown.
            fromGuard->move(0, 0);
            fromGuard->endAppearanceTransition();
        }
        if (toGuard) {
            toGuard->move(0, 0);
            toGuard->endAppearanceTransition();
        }
        finish();
    };

    if (!animated) {
        complete();
        return;
    }
    const int width = m_content->width();
    const int duration = AnimationSettings::duration(transitionDuration);
    auto* group = new QParallelAnimationGroup(this);
    auto slide = [group, duration](QWidget* widget, int fromX, int toX) {
        auto* animation = new QPropertyAnimation(widget, "pos", group);
        animation->setDuration(duration);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        animation->setStartValue(QPoint(fromX, 0));
        animation->setEndValue(QPoint(toX, 0));
        // Puts the widget at its start position right away, so that it does not appear at its old
        // place before the first step.
        widget->move(fromX, 0);
    };
    // The lower screen moves a third as far as the upper one. At a width of 375, a push takes the
    // new screen from 375 to 0 and the old one from 0 to -125; a pop runs the same paths
    // backwards.
    if (isPush) {
        slide(to, width, 0);
        slide(from, 0, -width / 3);
    } else {
        slide(from, 0, width);
        slide(to, -width / 3, 0);
    }
    // Set before the animation starts, because its end callback looks for the closure here.
    m_transitionFinish = complete;
    m_transitionAnimation = group;
    AnimationSettings::run(group, this, [this]() {
        // Moved out before the call: `complete` clears the member, which would otherwise destroy
        // the closure while it is running.
        if (auto done = std::exchange(m_transitionFinish, nullptr))
            done();
    });
}

void NavigationController::finishTransition()
{
    if (!m_transitionFinish)
        return;
    if (m_transitionAnimation)
        m_transitionAnimation->stop();
    // Whichever gets here first, this method or the animation's callback, takes the closure, so
    // the completion runs once.
    if (auto done = std::exchange(m_transitionFinish, nullptr))
        done();
}

void NavigationController::updateBar()
{
    ViewController* top = topViewController();
    ViewController* previous = m_stack.size() > 1 ? m_stack.at(m_stack.size() - 2) : nullptr;
    m_bar->setItem(top ? top->navigationItem() : nullptr, previous != nullptr,
                   previous ? previous->title() : QString());
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    // A previous bar animation would keep writing navigationBarShown against the new target.
    if (m_barAnimation)
        m_barAnimation->stop();
    // m_barHidden is the state asked for and changes at once; m_barShown is the fraction now
    // visible and follows during the animation.
    m_barHidden = hidden;
    const qreal target = hidden ? 0.0 : 1.0;
    if (!animated || !isVisible() || qFuzzyCompare(m_barShown, target)) {
        setNavigationBarShown(target);
        return;
    }
    // Animates the Qt property, so each step goes through setNavigationBarShown() and lays the
    // content out again.
    auto* animation = new QPropertyAnimation(this, "navigationBarShown", this);
    animation->setDuration(AnimationSettings::duration(barDuration));
    animation->setStartValue(m_barShown);
    animation->setEndValue(target);
    m_barAnimation = animation;
    AnimationSettings::run(animation, this, [this, target]() { setNavigationBarShown(target); });
}

void NavigationController::setNavigationBarShown(qreal shown)
{
    m_barShown = qBound(0.0, shown, 1.0);
    layoutContent();
}

// Slides the bar out past the top edge and gives the freed height to the content. With a bar of 44
// and a shown fraction of 0.5, the bar sits at y -22 and the content starts at 22.
void NavigationController::layoutContent()
{
    const int barHeight = m_bar->height();
    const int visible = qRound(barHeight * m_barShown);
    m_bar->setGeometry(0, visible - barHeight, width(), barHeight);
    m_bar->setVisible(visible > 0);
    m_content->setGeometry(0, visible, width(), height() - visible);
    // During a slide the animation owns the screens' positions, and setGeometry() would pull them
    // back to the origin.
    if (ViewController* top = topViewController(); top && !isInTransition())
        top->setGeometry(m_content->rect());
    for (ViewController* screen : std::as_const(m_stack)) {
        if (screen != topViewController() && !isInTransition())
            screen->resize(m_content->size());
    }
}

void NavigationController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    layoutContent();
}

void NavigationController::childViewControllerRemoved(ViewController* child)
{
    // Has to be asked before the removal, which changes the top.
    const bool wasTop = child == topViewController();
    m_stack.removeAll(child);
    updateBar();
    if (!wasTop)
        return;
    if (ViewController* top = topViewController()) {
        top->setGeometry(m_content->rect());
        // The uncovered screen appears without animation. It gets its appearance calls only while
        // the stack is on screen.
        if (isOnScreen()) {
            top->beginAppearanceTransition(true, false);
            top->show();
            top->endAppearanceTransition();
        } else {
            top->show();
        }
    }
}

StatusBarStyle NavigationController::preferredStatusBarStyle() const
{
    ViewController* top = topViewController();
    if (!top)
        return StatusBarStyle::lightContent;
    ViewController* presented = top->presentedViewController();
    // A presented screen loses its say as soon as its dismissal begins, not when it is gone.
    if (!presented || presented->isBeingDismissed())
        return StatusBarStyle::lightContent;
    return presented->preferredStatusBarStyle();
}
