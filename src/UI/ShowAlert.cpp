/*
 * Combines three parallel lists into the actions of one alert and presents it. The titles set the
 * count: surplus styles and handlers are ignored, so three titles with one style give two
 * default-styled actions.
 */
#include "UI/ShowAlert.h"

#include "Platform/AlertPresenter.h"
#include "UI/Global.h"
#include "UI/UICustomNavigationController.h"

void showAlert(const QString& title, const QString& message, AlertStyle preferredStyle, ViewController* presenter,
               const QStringList& actionTitles, const QList<AlertActionStyle>& actionStyles,
               const QList<AlertActionHandler>& actionHandlers)
{
    // Settled before the alert is created, so returning without a target leaves nothing to free.
    ViewController* target = presenter ? presenter : Global::rootNavigationController();
    if (!target)
        return;
    auto* alert = new AlertController(title, message, preferredStyle);
    for (qsizetype i = 0; i < actionTitles.size(); ++i) {
        AlertAction action;
        action.title = actionTitles.at(i);
        action.style = actionStyles.value(i, AlertActionStyle::defaultStyle);
        action.handler = actionHandlers.value(i);
        alert->addAction(action);
    }
    AlertPresenter::present(alert, target, true);
}
