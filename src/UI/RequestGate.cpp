#include "UI/RequestGate.h"

#include "Base/ColorPalette.h"
#include "Base/Localization.h"
#include "Base/Reachability.h"
#include "Platform/KeyboardManager.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/Global.h"

namespace RequestGate {

bool begin(QWidget* view)
{
    CustomActivityIndicator::shared().show(view);
    if (Reachability::isReachable())
        return true;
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
