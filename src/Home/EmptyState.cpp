/*
 * Puts a no-data view behind a scroll area or takes it away, with that background view as the only
 * record of the state.
 */
#include "Home/EmptyState.h"

#include "Base/Localization.h"
#include "UI/ViewHelpers.h"

#include <QAbstractScrollArea>

namespace EmptyState {

void update(QAbstractScrollArea* list, bool isEmpty)
{
    if (!list)
        return;
    if (!isEmpty) {
        setBackgroundView(list, nullptr);
        return;
    }
    // Keeps the view from an earlier empty update.
    if (isShown(list))
        return;
    setBackgroundView(
        list, makeNoDataView(localizedString(QStringLiteral("No Record Found")), list->width(), list->height()));
}

bool isShown(const QAbstractScrollArea* list)
{
    return backgroundView(list) != nullptr;
}

} // namespace EmptyState
