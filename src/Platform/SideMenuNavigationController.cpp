/*
 * Sets a navigation stack up as a custom-presented side menu and redirects its pushes to the
 * presenter's stack while it is open.
 */
#include "Platform/SideMenuNavigationController.h"

#include "Platform/SideMenuManager.h"
#include "Platform/SideMenuPresentation.h"

SideMenuNavigationController::SideMenuNavigationController(ViewController* rootViewController,
                                                           const SideMenuSettings& settings, QWidget* parent)
    : NavigationController(rootViewController, parent), m_settings(settings)
{
    setObjectName(QStringLiteral("sideMenuNavigationController"));
    setModalPresentationStyle(ModalPresentationStyle::custom);
    setModalPresentation(std::make_shared<SideMenuPresentation>(this));
}

void SideMenuNavigationController::push(ViewController* screen, bool animated)
{
    ViewController* presenter = presentingViewController();
    NavigationController* target = nullptr;
    if (presenter) {
        // The presenter may be a navigation controller itself; navigationController() looks at
        // parents only, so it would miss that case.
        target = qobject_cast<NavigationController*>(presenter);
        if (!target)
            target = presenter->navigationController();
    }
    // Without such a stack, or once the menu is closing, the screen goes onto the menu's own
    // stack.
    if (!target || isBeingDismissed()) {
        NavigationController::push(screen, animated);
        return;
    }
    SideMenuManager::push(target, screen, m_settings.pushStyle, animated);
    dismiss(animated);
}
