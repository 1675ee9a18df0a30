/*
 * Runs a screen's life as a widget: the view is loaded once, appearing and disappearing go through
 * a begin and an end call that are passed on to child screens, and another screen can be presented
 * in a container laid over the window. Presenting links presenter, screen and container before the
 * opening transition starts; dismissing undoes those links once the closing one has ended. Each
 * begin needs its end, which settles the state. Screens may be deleted during a transition, so its
 * callback holds guarded pointers and the destructor clears the links that others hold.
 */
#include "Platform/ViewController.h"

#include "Platform/AnimationSettings.h"
#include "Platform/KeyboardManager.h"
#include "Platform/ModalPresentation.h"
#include "Platform/NavigationController.h"
#include "Platform/NavigationItem.h"
#include "Platform/PresentationContainer.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QLayout>
#include <QShowEvent>

namespace {
// A screen that was handed to deleteLater and is taken again must survive.
void rescueFromDeferredDelete(QObject* object)
{
    QCoreApplication::removePostedEvents(object, QEvent::DeferredDelete);
}

// The screen whose view a full-screen presentation covers: the top of the presenter's chain.
ViewController* coveredBy(ViewController* presenter)
{
    ViewController* top = presenter;
    while (top->parentViewController())
        top = top->parentViewController();
    return top;
}
} // namespace

ViewController::ViewController(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
}

ViewController::~ViewController()
{
    // Read by tearDownPresentation and by the destructors of other screens, which then leave out
    // the appearance calls to this one.
    m_destroying = true;
    // Taken before the teardown, which may clear m_presented while the container still waits for
    // its deferred deletion and points here.
    QPointer<PresentationContainer> presentedIn(m_presented ? m_presented->m_container : nullptr);
    // What this screen presents goes with it, at once and without calls back into it.
    if (m_presented)
        tearDownPresentation(false, {});
    detachFromContainers(presentedIn);
    // This screen is itself being presented. Its container goes without a closing transition, a
    // covered screen is told that it appears again, and the presenter becomes free to present
    // another.
    if (m_container) {
        PresentationContainer* container = m_container;
        m_container = nullptr;
        container->m_presented = nullptr;
        ViewController* covered = container->m_covered;
        if (covered && !covered->m_destroying) {
            covered->beginAppearanceTransition(true, false);
            covered->endAppearanceTransition();
        }
        if (m_presenting)
            m_presenting->m_presented = nullptr;
        container->hide();
        container->deleteLater();
    }
    // Child widgets are deleted later, by QWidget's destructor. With m_parent cleared, their own
    // destructors do not reach into the lists of a screen that is already gone.
    for (ViewController* child : std::as_const(m_children))
        child->m_parent = nullptr;
    if (m_parent) {
        // The parent is told after its lists are updated. By now the derived part of this object
        // is destroyed, so the hook gets no more than a plain ViewController.
        ViewController* parent = m_parent;
        m_parent = nullptr;
        parent->m_children.removeAll(this);
        parent->m_forwarded.removeAll(this);
        parent->childViewControllerRemoved(this);
    }
}

void ViewController::detachFromContainers(PresentationContainer* presentedIn)
{
    // A container can outlive this destructor body (QWidget's destructor deletes it as a child, or
    // deleteLater): it must not reach this screen once it is no longer a ViewController.
    QList<PresentationContainer*> containers =
        window()->findChildren<PresentationContainer*>(QString(), Qt::FindDirectChildrenOnly);
    // The search sees only direct children of the current window, so the container passed in is
    // added when it hangs elsewhere.
    if (presentedIn && !containers.contains(presentedIn))
        containers.append(presentedIn);
    for (PresentationContainer* container : std::as_const(containers)) {
        if (container->m_presenting == this)
            container->m_presenting = nullptr;
        if (container->m_covered == this)
            container->m_covered = nullptr;
    }
}

void ViewController::loadView() {}

void ViewController::viewDidLoad() {}

void ViewController::viewWillAppear(bool animated)
{
    Q_UNUSED(animated)
}

void ViewController::viewDidAppear(bool animated)
{
    Q_UNUSED(animated)
}

void ViewController::viewWillDisappear(bool animated)
{
    Q_UNUSED(animated)
}

void ViewController::viewDidDisappear(bool animated)
{
    Q_UNUSED(animated)
}

void ViewController::loadViewIfNeeded()
{
    // The second flag stops a nested call while loadView runs, for instance when loadView itself
    // calls view().
    if (m_viewLoaded || m_loading)
        return;
    m_loading = true;
    loadView();
    // Set before viewDidLoad, so that an override can call view() without loading a second time.
    m_viewLoaded = true;
    m_loading = false;
    viewDidLoad();
    showChildWidgetsAfterLoad();
}

QWidget* ViewController::view()
{
    loadViewIfNeeded();
    return this;
}

void ViewController::showChildWidgetsAfterLoad()
{
    // Widgets made while the screen is already visible stay hidden in Qt unless shown.
    if (!isVisible())
        return;
    const auto widgets = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : widgets) {
        // isHidden is true both for a widget that was never shown and for one hidden on purpose.
        // The attribute tells them apart, so a widget that loadView hid explicitly stays hidden.
        // Windows, such as dialogs, are left alone.
        if (child->isWindow() || (child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            continue;
        child->show();
    }
    if (layout())
        layout()->activate();
}

void ViewController::setVisible(bool visible)
{
    // Load only when the screen really comes on screen; a child of a hidden parent loads later.
    if (visible && (isWindow() || parentWidget()->isVisible()))
        loadViewIfNeeded();
    QWidget::setVisible(visible);
}

void ViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored, and do not count as a change of appearance.
    if (event->spontaneous())
        return;
    loadViewIfNeeded();
    if (isOnScreen())
        return;
    // A child shown with its parent waits: the parent forwards its own appearance.
    if (m_parent && !m_parent->isOnScreen())
        return;
    beginAppearanceTransition(true, false);
    endAppearanceTransition();
}

void ViewController::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous() || !isOnScreen())
        return;
    // A disappearing parent ends the children it forwarded to by itself, so a hide that arrives
    // meanwhile starts no transition of its own.
    if (m_parent && m_parent->m_appearance == Appearance::disappearing)
        return;
    beginAppearanceTransition(false, false);
    endAppearanceTransition();
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    // Asking for the state the screen is already in does nothing, which keeps the will and did
    // hooks from being called twice.
    if (appearing == isOnScreen())
        return;
    if (appearing)
        loadViewIfNeeded();
    m_appearance = appearing ? Appearance::appearing : Appearance::disappearing;
    m_transitionAnimated = animated;
    m_forwarded.clear();
    if (appearing)
        viewWillAppear(animated);
    else
        viewWillDisappear(animated);
    // Walks a copy, because the hooks may add or remove children. One that has left m_children
    // before its turn is skipped without being touched.
    const QList<ViewController*> children = m_children;
    for (ViewController* child : children) {
        if (!m_children.contains(child) || child->isOnScreen() == appearing)
            continue;
        // Visibility is judged relative to this screen, so it can be true before this screen is
        // shown. A child that is hidden within it gets no appearance calls.
        if (appearing && !child->isVisibleTo(this))
            continue;
        // Remembered so that endAppearanceTransition reaches the children begun here and no
        // others.
        m_forwarded.append(child);
        child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition()
{
    if (m_appearance == Appearance::appearing) {
        // Settled before the hook runs, so that code in viewDidAppear already finds the final
        // state.
        m_appearance = Appearance::appeared;
        viewDidAppear(m_transitionAnimated);
    } else if (m_appearance == Appearance::disappearing) {
        m_appearance = Appearance::disappeared;
        viewDidDisappear(m_transitionAnimated);
    } else {
        return;
    }
    // The member list is emptied first, so a transition begun from a hook below fills a fresh list
    // instead of changing the one being walked.
    const QList<ViewController*> forwarded = std::exchange(m_forwarded, {});
    for (ViewController* child : forwarded) {
        if (m_children.contains(child))
            child->endAppearanceTransition();
    }
}

void ViewController::deleteWhenUnowned(ViewController* screen)
{
    // Checked on the next turn of the event loop, so that a screen taken again meanwhile
    // (pushed back, presented) is kept; deleteLater then waits until it is out of use.
    QPointer<ViewController> guard(screen);
    // Posted to the application object, not to the screen, so the call is valid even if the screen
    // is deleted first; the guard is null then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard]() {
            if (guard && !guard->m_parent && !guard->m_container && !guard->m_presenting)
                guard->deleteLater();
        },
        Qt::QueuedConnection);
}

// Links the two screens only: the child's widget parent is not changed, and willMoveToParent is
// called here but didMoveToParent is not.
void ViewController::addChild(ViewController* child)
{
    if (!child || child == this || child->m_parent == this)
        return;
    // Leaving the old parent first keeps a child in one list at a time, and the old parent is told
    // of the removal.
    if (child->m_parent)
        child->removeFromParent();
    rescueFromDeferredDelete(child);
    child->willMoveToParent(this);
    child->m_parent = this;
    m_children.append(child);
}

void ViewController::removeFromParent()
{
    if (!m_parent)
        return;
    // Both sides are unlinked before either hook runs. Dropping the screen from m_forwarded also
    // keeps a transition the parent has in progress from ending on it.
    ViewController* parent = std::exchange(m_parent, nullptr);
    parent->m_children.removeAll(this);
    parent->m_forwarded.removeAll(this);
    parent->childViewControllerRemoved(this);
    didMoveToParent(nullptr);
}

void ViewController::willMoveToParent(ViewController* parent)
{
    Q_UNUSED(parent)
}

void ViewController::didMoveToParent(ViewController* parent)
{
    Q_UNUSED(parent)
}

void ViewController::childViewControllerRemoved(ViewController* child)
{
    Q_UNUSED(child)
}

NavigationController* ViewController::navigationController() const
{
    // Starts above this screen, so a navigation controller never finds itself, and the nearest one
    // wins when they are nested.
    for (ViewController* vc = m_parent; vc; vc = vc->m_parent) {
        if (auto* navigation = qobject_cast<NavigationController*>(vc))
            return navigation;
    }
    return nullptr;
}

NavigationItem* ViewController::navigationItem()
{
    // Made on first use and owned by this screen. The title getter does not create it and gives an
    // empty string until then.
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(this);
    return m_navigationItem;
}

void ViewController::setTitle(const QString& title)
{
    navigationItem()->setTitle(title);
}

QString ViewController::title() const
{
    return m_navigationItem ? m_navigationItem->title() : QString();
}

// Only the screen handed to present() has a container, so a screen deep inside a presented
// navigation stack finds that stack's controller here. A presented screen finds itself.
ViewController* ViewController::presentedAncestor()
{
    for (ViewController* vc = this; vc; vc = vc->m_parent) {
        if (vc->m_container)
            return vc;
    }
    return nullptr;
}

ViewController* ViewController::presentingViewController() const
{
    auto* self = const_cast<ViewController*>(this);
    ViewController* presented = self->presentedAncestor();
    return presented ? presented->m_presenting.data() : nullptr;
}

ViewController* ViewController::presentedViewController() const
{
    // Looks up the chain, so a child also sees what one of its parents presents.
    for (const ViewController* vc = this; vc; vc = vc->m_parent) {
        if (vc->m_presented)
            return vc->m_presented;
    }
    return nullptr;
}

void ViewController::setModalPresentation(std::shared_ptr<ModalPresentation> presentation)
{
    m_presentation = std::move(presentation);
}

void ViewController::present(ViewController* screen, bool animated, std::function<void()> done)
{
    if (!screen || screen == this)
        return;
    // A screen presents one other at a time. A further one can be presented from the presented
    // screen, forming a chain.
    if (m_presented) {
        qWarning("ViewController: already presenting a screen; the new one is not shown");
        return;
    }
    if (screen->m_container || screen->m_parent) {
        qWarning("ViewController: a screen that is presented or a child elsewhere cannot be presented");
        return;
    }
    rescueFromDeferredDelete(screen);
    std::shared_ptr<ModalPresentation> presentation = screen->m_presentation;
    // A presentation set on the screen counts only together with the custom style; with other
    // styles the plain ModalPresentation is used.
    if (!presentation || screen->m_presentationStyle != ModalPresentationStyle::custom)
        presentation = std::make_shared<ModalPresentation>();

    QWidget* host = window();
    auto* container = new PresentationContainer(host, this, screen, presentation);
    // Recorded before setParent below moves the screen. On dismissal the screen returns to this
    // parent, or is offered for deletion if it had none.
    container->m_originalParent = screen->parentWidget();
    if (screen->m_presentationStyle == ModalPresentationStyle::fullScreen)
        container->m_covered = coveredBy(this);
    // Linked before loading, so that loadView and viewDidLoad can already ask
    // presentingViewController().
    m_presented = screen;
    screen->m_presenting = this;
    screen->m_container = container;

    screen->loadViewIfNeeded();
    container->show();
    container->raise();
    screen->setParent(container); // hidden until its appearance begins
    screen->setGeometry(presentation->frameOfPresentedView(container->rect()));
    presentation->presentationWillBegin(container);
    // presentationWillBegin may have added decoration such as dimming to the container; the screen
    // has to lie above it.
    screen->raise();

    finishPresentation(container, animated, std::move(done));
}

void ViewController::finishPresentation(PresentationContainer* container, bool animated, std::function<void()> done)
{
    QPointer<ViewController> self(this);
    QPointer<ViewController> screen(container->m_presented);
    QPointer<ViewController> covered(container->m_covered);
    if (covered)
        covered->beginAppearanceTransition(false, animated);
    // The appearance begins before show(), so viewWillAppear runs while the screen is still
    // hidden.
    screen->beginAppearanceTransition(true, animated);
    screen->show();
    QAbstractAnimation* animation = container->presentation()->transition(container, true);
    // Set only when something moves. The callback clears it before layoutPresented puts the screen
    // on its final frame.
    container->m_layoutSuspended = animated && animation != nullptr;
    QPointer<PresentationContainer> guard(container);
    AnimationSettings::run(
        animation, container,
        [self, screen, covered, guard, done = std::move(done)]() {
            if (guard) {
                guard->m_layoutSuspended = false;
                guard->layoutPresented();
            }
            if (screen)
                screen->endAppearanceTransition();
            if (covered)
                covered->endAppearanceTransition();
            // Dropped when the presenter has been deleted meanwhile, as the callback may refer to
            // it.
            if (self && done)
                done();
        },
        animated);
}

void ViewController::dismiss(bool animated, std::function<void()> done)
{
    // What this screen itself presents goes first; otherwise the presented screen it belongs to is
    // closed through its presenter. If A presents B, both A and a child of B that presents nothing
    // close B. With neither, nothing happens and `done` is not called.
    if (m_presented) {
        tearDownPresentation(animated, std::move(done));
        return;
    }
    ViewController* presented = presentedAncestor();
    if (presented && presented->m_presenting)
        presented->m_presenting->tearDownPresentation(animated, std::move(done));
}

void ViewController::tearDownPresentation(bool animated, std::function<void()> done)
{
    QPointer<ViewController> screen(m_presented);
    if (!screen || !screen->m_container)
        return;
    // A second request during the closing transition is refused, and its `done` is not called.
    if (screen->m_beingDismissed) {
        qWarning("ViewController: the presented screen is already being dismissed");
        return;
    }
    // The chain closes from the far end: if A presents B and B presents C, dismissing B first
    // takes C down without animation.
    if (screen->m_presented)
        screen->tearDownPresentation(false, {});

    QPointer<PresentationContainer> container(screen->m_container);
    QPointer<ViewController> self(this);
    QPointer<ViewController> covered(container->m_covered);
    if (covered && covered->m_destroying)
        covered = nullptr;
    screen->m_beingDismissed = true;
    KeyboardManager::releaseFocusWithin(container);
    container->presentation()->dismissalWillBegin(container);
    screen->beginAppearanceTransition(false, animated);
    if (covered)
        covered->beginAppearanceTransition(true, animated);
    QAbstractAnimation* animation = container->presentation()->transition(container, false);
    // Unlike on opening, suspended even without an animation and not lifted afterwards, because
    // the container is about to be deleted.
    container->m_layoutSuspended = true;

    AnimationSettings::run(
        animation, container,
        [self, screen, covered, container, done = std::move(done)]() {
            if (screen) {
                screen->hide();
                screen->m_beingDismissed = false;
                screen->m_presenting = nullptr;
                // Cleared before viewDidDisappear runs, so a hook that asks for the presenter no
                // longer gets the old one.
                screen->m_container = nullptr;
                screen->endAppearanceTransition();
                QWidget* original = container ? container->m_originalParent.data() : nullptr;
                // Has to leave the container before that is deleted, or the screen would be
                // destroyed with it as a child widget.
                screen->setParent(original);
                if (!original)
                    deleteWhenUnowned(screen);
            }
            // Cleared before `done` runs, so that `done` can present the next screen at once.
            if (self)
                self->m_presented = nullptr;
            if (covered)
                covered->endAppearanceTransition();
            if (container) {
                container->m_presented = nullptr;
                container->hide();
                container->deleteLater();
            }
            if (self && done)
                done();
        },
        animated);
}
