#include "UI/SlideInPresentationController.h"

#include "Platform/AnimationSettings.h"
#include "Platform/PresentationContainer.h"
#include "Platform/ViewController.h"
#include "UI/SlideInPresentationAnimator.h"

#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QVariantAnimation>
#include <QWidget>

#include <cmath>

namespace {
constexpr qreal dimmingOpacity = 0.7;

// A share of a length in whole pixels; the sheet then sits flush with its edge.
int share(double ratio, int length)
{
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
    m_dimmingView = new QWidget();
    m_dimmingView->setObjectName(QStringLiteral("dimmingView"));
    m_dimmingView->setAutoFillBackground(true);
    m_dimmingView->installEventFilter(this);
    setDimmingAlpha(0);
}

void SlideInPresentationController::setDimmingAlpha(qreal alpha)
{
    m_dimmingAlpha = alpha;
    if (!m_dimmingView)
        return;
    QPalette pal = m_dimmingView->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0, int(std::lround(255 * dimmingOpacity * alpha))));
    m_dimmingView->setPalette(pal);
}

void SlideInPresentationController::setTapDismissalHandler(std::function<void(ViewController*)> handler)
{
    m_tapDismissalHandler = std::move(handler);
}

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
    if (!m_presenting)
        m_presenting = container->presentingViewController();
    if (!m_dimmingView)
        setupDimmingView();
    m_dimmingView->setParent(container);
    m_dimmingView->setGeometry(container->rect());
    m_dimmingView->lower();
    m_dimmingView->show();
    container->installEventFilter(this);
    // An animated presentation fades the dimming in alongside (transition()).
    setDimmingAlpha(1);
}

void SlideInPresentationController::dismissalWillBegin(PresentationContainer* container)
{
    Q_UNUSED(container)
    setDimmingAlpha(0);
}

QAbstractAnimation* SlideInPresentationController::transition(PresentationContainer* container, bool presenting)
{
    const SlideInPresentationAnimator animator(m_direction, presenting);
    const int duration = AnimationSettings::duration(int(animator.transitionDuration() * 1000));
    if (duration <= 0)
        return nullptr;
    auto* group = new QParallelAnimationGroup();
    if (QAbstractAnimation* slide = animator.animateTransition(container, frameOfPresentedView(container->rect())))
        group->addAnimation(slide);
    auto* fade = new QVariantAnimation();
    fade->setDuration(duration);
    fade->setStartValue(presenting ? 0.0 : 1.0);
    fade->setEndValue(presenting ? 1.0 : 0.0);
    connect(fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setDimmingAlpha(value.toReal()); });
    group->addAnimation(fade);
    setDimmingAlpha(presenting ? 0.0 : 1.0);
    return group;
}

void SlideInPresentationController::handleTap()
{
    ViewController* presenting = m_container ? m_container->presentingViewController() : m_presenting.data();
    if (!presenting)
        return;
    QPointer<ViewController> presented(m_presented);
    auto handler = m_tapDismissalHandler;
    presenting->dismiss(true, [presented, handler]() {
        if (handler)
            handler(presented);
    });
}

bool SlideInPresentationController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_container && event->type() == QEvent::Resize && m_dimmingView) {
        m_dimmingView->setGeometry(m_container->rect());
        return false;
    }
    if (watched != m_dimmingView)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_pressedOnDimming = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool tap = m_pressedOnDimming && mouse->button() == Qt::LeftButton &&
                         m_dimmingView->rect().contains(mouse->position().toPoint());
        m_pressedOnDimming = false;
        if (tap)
            handleTap();
        return true;
    }
    default:
        return false;
    }
}
