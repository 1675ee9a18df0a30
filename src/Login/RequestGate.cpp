/*
 * Shows a busy indicator over a view for the length of a request, and refuses to start one while
 * the network is unreachable.
 */
#include "Login/RequestGate.h"

#include "App/Core/Localization.h"
#include "App/Global.h"
#include "Platform/Core/Reachability.h"
#include "Platform/KeyboardManager.h"
#include "UI/Core/ColorPalette.h"
#include "UI/CustomActivityIndicator.h"

namespace RequestGate {

bool begin(QWidget* view)
{
    CustomActivityIndicator::shared().show(view);
    if (Reachability::isReachable())
        return true;
    // The indicator is already up, so it must come down before the refusal is reported.
    end(view);
    Global::showBanner(QString(), localizedString(QStringLiteral("Internet Issue")), QString(),
                       UIColor::customSignUpDarkPurpleGradient());
    return false;
}

void end(QWidget* view)
{
    CustomActivityIndicator::shared().hide(view);
    KeyboardManager::shared().endEditing();
}

} // namespace RequestGate
