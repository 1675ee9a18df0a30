/*
 * Gathers app-wide UI entry points behind static functions, so callers need no instance; shared()
 * exists for code that wants the QObject itself. Banner text goes out through BannerPresenter, and
 * bannerBackground settles the colour of a finished message. The side menu falls back on
 * rootNavigationController when no presenter is given.
 */
#include "UI/Global.h"

#include "Platform/SideMenuManager.h"
#include "Platform/SideMenuNavigationController.h"
#include "Platform/WindowLookup.h"
#include "UI/UICustomNavigationController.h"

#include <QPointer>

#include "Base/BannerPresenter.h"
#include "Base/Bundle.h"
#include "Base/ColorPalette.h"
#include "Base/Log.h"
#include "Base/PlistReader.h"

Global& Global::shared()
{
    static Global instance;
    return instance;
}

void Global::showBanner(const QString& title, const QString& subtitle, const QString& image, const QColor& background)
{
    // The kind is fixed to failure here. An invalid colour is passed on as it is, and
    // bannerBackground answers such a message with the purple.
    BannerPresenter::show(BannerMessage{title, subtitle, image, BannerKind::failure, background});
}

QColor Global::bannerBackground(const BannerMessage& message)
{
    if (message.background.isValid())
        return message.background;
    // Failures and what the user has to fix alike drop down in the app's purple.
    return UIColor::customSignUpDarkPurpleGradient();
}

std::optional<QVariant> Global::readPlist(const QString& name)
{
    const QString relative = name + QStringLiteral(".plist");
    if (!Bundle::exists(relative))
        return std::nullopt;
    QString error;
    std::optional<QVariant> root = PlistReader::readFile(Bundle::path(relative), &error);
    if (!root)
        logValues(QStringLiteral("Error reading %1: %2").arg(relative, error));
    return root;
}

UICustomNavigationController* Global::rootNavigationController()
{
    // The cast yields null both when there is no root and when the root is another class, so
    // callers must check.
    return qobject_cast<UICustomNavigationController*>(WindowLookup::appRootViewController());
}

void Global::presentSideMenu(ViewController* presenter)
{
    SideMenuNavigationController* menu = SideMenuManager::defaultManager().leftMenuNavigationController();
    if (!menu)
        return;
    // Held weakly because the dismissal below may finish after the presenter has been destroyed.
    QPointer<ViewController> target = presenter ? presenter : rootNavigationController();
    if (!target)
        return;
    if (!menu->presentingViewController()) {
        target->present(menu, true);
        return;
    }
    // Shown already: close it at once and open it again from the presenter.
    QPointer<SideMenuNavigationController> shown = menu;
    // Presenting waits for the dismissal to complete, since the menu still has a presenting
    // controller until then.
    menu->dismiss(false, [target, shown] {
        if (target && shown)
            target->present(shown, true);
    });
}
