/*
 * Makes presentation controllers and animators from the direction and ratio it holds at that
 * moment. A controller gets copies, so later setter calls reach only screens attached afterwards.
 */
#include "UI/SlideInPresentationManager.h"

#include "Platform/ViewController.h"
#include "UI/SlideInPresentationController.h"

std::shared_ptr<SlideInPresentationController>
SlideInPresentationManager::presentationController(ViewController* presented, ViewController* presenting) const
{
    auto controller = std::make_shared<SlideInPresentationController>(presented, presenting, m_direction, m_ratio);
    controller->setTapDismissalHandler(m_tapDismissalHandler);
    return controller;
}

SlideInPresentationAnimator SlideInPresentationManager::animationControllerForPresented() const
{
    return SlideInPresentationAnimator(m_direction, true);
}

SlideInPresentationAnimator SlideInPresentationManager::animationControllerForDismissed() const
{
    return SlideInPresentationAnimator(m_direction, false);
}

void SlideInPresentationManager::setAsTransitioningDelegate(ViewController* presented) const
{
    if (!presented)
        return;
    presented->setModalPresentationStyle(ModalPresentationStyle::custom);
    // No presenting screen is known yet; the controller takes it from the container when the
    // presentation begins.
    presented->setModalPresentation(presentationController(presented));
}

// Has to be set before setAsTransitioningDelegate, since controllers already made keep the handler
// they were given.
void SlideInPresentationManager::setTapDismissalHandler(std::function<void(ViewController*)> handler)
{
    m_tapDismissalHandler = std::move(handler);
}
