/*
 * Shows one loading sign at a time: the shared indicator for an ordinary load, the list's refresh
 * control after a pull.
 */
#include "UI/ListLoading.h"

#include "Base/Localization.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/RefreshControl.h"
#include "UI/ViewHelpers.h"

namespace ListLoading {

RefreshControl* addPullToRefresh(QAbstractScrollArea* list, QObject* context, std::function<void()> pulled)
{
    auto* control = new RefreshControl();
    control->setTitle(localizedString(QStringLiteral("Pull to Refresh")));
    addRefreshControl(list, control, context, std::move(pulled));
    return control;
}

void begin(QWidget* screen, bool isPullToRefresh)
{
    if (!isPullToRefresh)
        CustomActivityIndicator::shared().show(screen);
}

// The flag must still hold the value `begin` was given, or the indicator stays up.
void end(QWidget* screen, bool& isPullToRefresh, RefreshControl* refreshControl)
{
    if (!isPullToRefresh) {
        CustomActivityIndicator::shared().hide(screen);
        return;
    }
    // Cleared so the next load counts as ordinary.
    isPullToRefresh = false;
    if (refreshControl)
        refreshControl->endRefreshing();
}

} // namespace ListLoading
