/*
 * Gives the presented screen its frame, keeps a dimming layer behind it and builds the animation
 * of both. The dimming view starts transparent and without a parent; presentationWillBegin moves
 * it into the container and sets full dimming, dismissalWillBegin sets it to 0, and transition
 * rewinds it to the start of its fade. A tap on it makes the presenting screen dismiss, after
 * which the stored handler runs.
 */
#include "UI/SlideInPresentationController.h"

#include "Platform/AnimationSettings.h"
#include "Platform/DimmingView.h"
#include "Platform/PresentationContainer.h"
#include "Platform/ViewController.h"
#include "UI/SlideInPresentationAnimator.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <cmath>

namespace {
constexpr qreal dimmingOpacity = 0.7;

// A share of a length in whole pixels; the sheet then sits flush with its edge.
int share(double ratio, int length)
{
    // A ratio made by dividing a height by the screen's can multiply back to slightly under the
    // whole number; truncating would then lose a pixel.
    return int(std::lround(ratio * length));
}
} // namespace

SlideInPresentationController::SlideInPresentationController(ViewController* presentedViewController,
                                                             ViewController* presentingViewController,
                                                             PresentationDirection direction, double ratio)
    : m_presented(presentedViewController), m_presenting(presentingViewController), m_direction(direction),
      m_ratio(ratio)
{
    setupDimmingView();
}

SlideInPresentationController::~SlideInPresentationController()
{
    // Until a presentation adopts it, the dimming view belongs to no widget.
    if (m_dimmingView && !m_dimmingView->parentWidget())
        delete m_dimmingView;
}

void SlideInPresentationController::setupDimmingView()
{
    // The colour carries the 70 %, so full dimming is a dimAlpha of 1, not 0.7.
    m_dimmingView = new DimmingView(nullptr, QColor(0, 0, 0, int(std::lround(255 * dimmingOpacity))));
    m_dimmingView->setDimAlpha(0);
    connect(m_dimmingView, &DimmingView::tapped, this, &SlideInPresentationController::handleTap);
}

qreal SlideInPresentationController::dimmingAlpha() const
{
    return m_dimmingView ? m_dimmingView->dimAlpha() : 0;
}

void SlideInPresentationController::setTapDismissalHandler(std::function<void(ViewController*)> handler)
{
    m_tapDismissalHandler = std::move(handler);
}

// The ratio applies to the axis the screen slides along; the other is filled. With 0.75 in 400 by
// 800, left gives 300 by 800 and bottom 400 by 600.
QSize SlideInPresentationController::sizeForChildContentContainer(const QSize& parentSize) const
{
    switch (m_direction) {
    case PresentationDirection::left:
    case PresentationDirection::right:
        return QSize(share(m_ratio, parentSize.width()), parentSize.height());
    case PresentationDirection::top:
    case PresentationDirection::bottom:
        break;
    }
    return QSize(parentSize.width(), share(m_ratio, parentSize.height()));
}

QRect SlideInPresentationController::frameOfPresentedView(const QRect& containerBounds) const
{
    const QSize size = sizeForChildContentContainer(containerBounds.size());
    // Left and top stay at the origin. In the 400 by 800 case, bottom starts at y 200 and right at
    // x 100.
    QPoint origin(0, 0);
    if (m_direction == PresentationDirection::bottom)
        origin.setY(containerBounds.height() - size.height());
    else if (m_direction == PresentationDirection::right)
        origin.setX(containerBounds.width() - size.width());
    return QRect(origin, size);
}

void SlideInPresentationController::presentationWillBegin(PresentationContainer* container)
{
    m_container = container;
    // SlideInPresentationManager attaches controllers without a presenting screen, so it is taken
    // from the container here.
    if (!m_presenting)
        m_presenting = container->presentingViewController();
    // Once parented, the dimming view is deleted with its container and the QPointer turns null; a
    // later presentation then needs a new one.
    if (!m_dimmingView)
        setupDimmingView();
    // setParent hides a widget, hence the show() below; lower() keeps the dimming beneath the
    // presented screen.
    m_dimmingView->setParent(container);
    m_dimmingView->setGeometry(container->rect());
    m_dimmingView->lower();
    m_dimmingView->show();
    // An animated presentation fades the dimming in alongside (transition()).
    m_dimmingView->setDimAlpha(1);
}

void SlideInPresentationController::dismissalWillBegin(PresentationContainer* container)
{
    Q_UNUSED(container)
    if (m_dimmingView)
        m_dimmingView->setDimAlpha(0);
}

QAbstractAnimation* SlideInPresentationController::transition(PresentationContainer* container, bool presenting)
{
    const SlideInPresentationAnimator animator(m_direction, presenting);
    const int duration = AnimationSettings::duration(int(animator.transitionDuration() * 1000));
    // Without animation nothing is touched, so the dimming keeps the end value that the WillBegin
    // methods gave it.
    if (duration <= 0)
        return nullptr;
    auto* group = new QParallelAnimationGroup();
    // addAnimation hands the slide to the group, so deleting the group deletes both animations.
    if (QAbstractAnimation* slide = animator.animateTransition(container, frameOfPresentedView(container->rect())))
        group->addAnimation(slide);
    if (m_dimmingView) {
        auto* fade = new QPropertyAnimation(m_dimmingView, "dimAlpha", group);
        fade->setDuration(duration);
        fade->setStartValue(presenting ? 0.0 : 1.0);
        fade->setEndValue(presenting ? 1.0 : 0.0);
        // The WillBegin methods set the end value already; this goes back to the start so that the
        // fade is seen.
        m_dimmingView->setDimAlpha(presenting ? 0.0 : 1.0);
    }
    return group;
}

void SlideInPresentationController::handleTap()
{
    ViewController* presenting = m_container ? m_container->presentingViewController() : m_presenting.data();
    if (!presenting)
        return;
    // The completion captures copies and not this, so it does not need the controller to be alive.
    // If the screen is deleted meanwhile, the handler gets nullptr.
    QPointer<ViewController> presented(m_presented);
    auto handler = m_tapDismissalHandler;
    presenting->dismiss(true, [presented, handler]() {
        if (handler)
            handler(presented);
    });
}
