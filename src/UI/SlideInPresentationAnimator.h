#pragma once

#include "UI/PresentationDirection.h"

#include <QRect>

class QAbstractAnimation;
class PresentationContainer;

// Slides the presented screen between its frame and just past the edge of its direction.
class SlideInPresentationAnimator {
public:
    SlideInPresentationAnimator(PresentationDirection direction, bool isPresentation);

    PresentationDirection direction() const { return m_direction; }
    bool isPresentation() const { return m_isPresentation; }

    // Seconds, whatever the context.
    double transitionDuration() const { return 0.3; }
    // The frame just past the edge: `onScreen` moved out of a container of `containerFrame`.
    QRect offScreenFrame(const QRect& onScreen, const QRect& containerFrame) const;
    // The animation of the presented screen inside `container` to or from `finalFrame`; the
    // caller runs and deletes it. Presenting puts the screen off screen first.
    QAbstractAnimation* animateTransition(PresentationContainer* container, const QRect& finalFrame) const;

private:
    PresentationDirection m_direction;
    bool m_isPresentation;
};
