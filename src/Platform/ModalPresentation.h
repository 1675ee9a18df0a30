#pragma once

#include <QRect>

class QAbstractAnimation;
class PresentationContainer;

// How a presented screen is placed over the window and how it comes and goes. The base class
// is the standard sheet: the whole window, sliding up from the bottom edge. Custom
// presentations (side menu, bottom sheets, alerts) override what they need.
class ModalPresentation {
public:
    ModalPresentation() = default;
    ModalPresentation(const ModalPresentation&) = delete;
    ModalPresentation& operator=(const ModalPresentation&) = delete;
    virtual ~ModalPresentation();

    // The presented screen's frame inside the container (which covers the window).
    virtual QRect frameOfPresentedView(const QRect& containerBounds) const;
    // Before the presented screen shows: add decoration (dimming) to the container.
    virtual void presentationWillBegin(PresentationContainer* container);
    virtual void dismissalWillBegin(PresentationContainer* container);
    // The animation of a presentation (presenting true) or dismissal; nullptr for none.
    // The caller runs and deletes it.
    virtual QAbstractAnimation* transition(PresentationContainer* container, bool presenting);

    // Standard durations in milliseconds.
    static constexpr int standardDuration = 300;
};
