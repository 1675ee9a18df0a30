#pragma once

#include "UI/PresentationDirection.h"
#include "UI/SlideInPresentationAnimator.h"

#include <functional>
#include <memory>

class SlideInPresentationController;
class ViewController;

// What a presenter keeps to show screens sliding in from one edge over a dimmed window.
// Set the direction and ratio, then setAsTransitioningDelegate(screen) and present it.
class SlideInPresentationManager {
public:
    PresentationDirection direction() const { return m_direction; }
    void setDirection(PresentationDirection direction) { m_direction = direction; }
    // The share of the window's height (top, bottom) or width (left, right) the screen takes.
    double ratio() const { return m_ratio; }
    void setRatio(double ratio) { m_ratio = ratio; }

    std::shared_ptr<SlideInPresentationController> presentationController(ViewController* presented,
                                                                          ViewController* presenting = nullptr) const;
    SlideInPresentationAnimator animationControllerForPresented() const;
    SlideInPresentationAnimator animationControllerForDismissed() const;

    // Custom presentation style and a presentation controller made with the values of now.
    void setAsTransitioningDelegate(ViewController* presented) const;

    // See SlideInPresentationController::setTapDismissalHandler; given to every controller made.
    void setTapDismissalHandler(std::function<void(ViewController* presented)> handler);

private:
    PresentationDirection m_direction = PresentationDirection::left;
    double m_ratio = 0.75;
    std::function<void(ViewController*)> m_tapDismissalHandler;
};
