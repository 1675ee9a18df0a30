/*
 * Brackets a request with the shared activity indicator and tells the caller, through begin's
 * result, whether the network is reachable.
 */
#include "UI/RequestGate.h"

#include "Base/Reachability.h"
#include "Network/ServiceCall.h"
#include "Platform/KeyboardManager.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/ServiceFeedback.h"

namespace RequestGate {

bool begin(QWidget* view)
{
    show(view);
    if (Reachability::isReachable())
        return true;
    // The indicator is already up here, and false comes back only after the offline result is
    // reported.
    ServiceFeedback::end(view, ServiceCall::offlineResult());
    return false;
}

void show(QWidget* view)
{
    CustomActivityIndicator::shared().show(view);
}

void end(QWidget* view)
{
    CustomActivityIndicator::shared().hide(view);
    KeyboardManager::shared().endEditing();
}

} // namespace RequestGate
