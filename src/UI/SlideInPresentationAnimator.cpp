/*
 * Works out where a screen lies just outside its container and builds the geometry animation
 * between there and its final frame. The direction picks the edge; isPresentation only swaps the
 * two ends, so a dismissal retraces the way in.
 */
#include "UI/SlideInPresentationAnimator.h"

#include "Platform/AnimationSettings.h"
#include "Platform/PresentationContainer.h"
#include "Platform/ViewController.h"

#include <QPropertyAnimation>

SlideInPresentationAnimator::SlideInPresentationAnimator(PresentationDirection direction, bool isPresentation)
    : m_direction(direction), m_isPresentation(isPresentation)
{
}

// Only one coordinate changes, and only the container's size is read. A 400 by 300 sheet at y 500
// in a 400 by 800 container goes to y 800 for bottom and to y -300 for top.
QRect SlideInPresentationAnimator::offScreenFrame(const QRect& onScreen, const QRect& containerFrame) const
{
    QRect frame = onScreen;
    switch (m_direction) {
    case PresentationDirection::left:
        frame.moveLeft(-onScreen.width());
        break;
    case PresentationDirection::right:
        frame.moveLeft(containerFrame.width());
        break;
    case PresentationDirection::top:
        frame.moveTop(-onScreen.height());
        break;
    case PresentationDirection::bottom:
        frame.moveTop(containerFrame.height());
        break;
    }
    return frame;
}

QAbstractAnimation* SlideInPresentationAnimator::animateTransition(PresentationContainer* container,
                                                                   const QRect& finalFrame) const
{
    ViewController* screen = container ? container->presentedViewController() : nullptr;
    if (!screen)
        return nullptr;
    const QRect offScreen = offScreenFrame(finalFrame, container->geometry());
    auto* animation = new QPropertyAnimation(screen, "geometry");
    animation->setDuration(AnimationSettings::duration(int(transitionDuration() * 1000)));
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(m_isPresentation ? offScreen : finalFrame);
    animation->setEndValue(m_isPresentation ? finalFrame : offScreen);
    // Put at the start value now, so the screen does not show at the wrong end before the
    // animation's first step.
    screen->setGeometry(m_isPresentation ? offScreen : finalFrame);
    return animation;
}
