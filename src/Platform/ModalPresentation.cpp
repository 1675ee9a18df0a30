/*
 * Supplies the default presentation: the screen fills the container and slides vertically, with no
 * decoration. The transition asks frameOfPresentedView for the resting place, so a subclass that
 * overrides just the frame still gets a matching slide.
 */
#include "Platform/ModalPresentation.h"

#include "Platform/AnimationSettings.h"
#include "Platform/PresentationContainer.h"
#include "Platform/ViewController.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

ModalPresentation::~ModalPresentation() = default;

QRect ModalPresentation::frameOfPresentedView(const QRect& containerBounds) const
{
    return containerBounds;
}

void ModalPresentation::presentationWillBegin(PresentationContainer* container)
{
    Q_UNUSED(container)
}

void ModalPresentation::dismissalWillBegin(PresentationContainer* container)
{
    Q_UNUSED(container)
}

QAbstractAnimation* ModalPresentation::transition(PresentationContainer* container, bool presenting)
{
    ViewController* screen = container->presentedViewController();
    if (!screen)
        return nullptr;
    const QRect frame = frameOfPresentedView(container->rect());
    const QPoint onScreen = frame.topLeft();
    // Just past the bottom edge: in a container 800 high, a full-size screen travels between y =
    // 800 and y = 0.
    const QPoint below(frame.x(), container->height());
    auto* animation = new QPropertyAnimation(screen, "pos");
    animation->setDuration(AnimationSettings::duration(standardDuration));
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(presenting ? below : onScreen);
    animation->setEndValue(presenting ? onScreen : below);
    // Placed at the start now, so the screen can't appear at its old position before the animation
    // runs.
    if (presenting)
        screen->move(below);
    return animation;
}
