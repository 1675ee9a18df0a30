#pragma once

#include "Platform/ModalPresentation.h"

#include <QPointer>

#include "Platform/DimmingView.h"
#include "Platform/SideMenuNavigationController.h"

// Slides the menu in from its side over the presenting screen, which is dimmed; a click on
// the dimmed part closes the menu.
class SideMenuPresentation : public ModalPresentation {
public:
    explicit SideMenuPresentation(SideMenuNavigationController* menu);

    QRect frameOfPresentedView(const QRect& containerBounds) const override;
    void presentationWillBegin(PresentationContainer* container) override;
    QAbstractAnimation* transition(PresentationContainer* container, bool presenting) override;

    DimmingView* dimmingView() const { return m_dimming; }

private:
    QPointer<SideMenuNavigationController> m_menu;
    QPointer<DimmingView> m_dimming;
};
