#pragma once

#include "Platform/DimmingView.h"
#include "Platform/ModalPresentation.h"
#include "UI/PresentationDirection.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class ViewController;

// Places a presented screen on a share of the window along one edge, with a 70 % black
// dimming layer behind it; a click on the dimming dismisses the screen.
class SlideInPresentationController : public QObject, public ModalPresentation {
    Q_OBJECT
public:
    SlideInPresentationController(ViewController* presentedViewController, ViewController* presentingViewController,
                                  PresentationDirection direction, double ratio);
    ~SlideInPresentationController() override;

    PresentationDirection direction() const { return m_direction; }
    double ratio() const { return m_ratio; }
    DimmingView* dimmingView() const { return m_dimmingView; }
    // 0 invisible, 1 fully dimmed (black at 70 %).
    qreal dimmingAlpha() const;

    QSize sizeForChildContentContainer(const QSize& parentSize) const;
    QRect frameOfPresentedView(const QRect& containerBounds) const override;
    void presentationWillBegin(PresentationContainer* container) override;
    void dismissalWillBegin(PresentationContainer* container) override;
    QAbstractAnimation* transition(PresentationContainer* container, bool presenting) override;

    // The dimming's click: the presenting screen dismisses what it presents, animated.
    void handleTap();
    // Runs once a dismissal that a click on the dimming started has completed, so that the
    // owner of the sheet can clean up as after its own buttons.
    void setTapDismissalHandler(std::function<void(ViewController* presented)> handler);

private:
    void setupDimmingView();

    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    PresentationDirection m_direction;
    QPointer<DimmingView> m_dimmingView;
    double m_ratio;
    QPointer<PresentationContainer> m_container;
    std::function<void(ViewController*)> m_tapDismissalHandler;
};
