#include "UI/Global.h"

#include "App/AppDelegate.h"
#include "App/SceneDelegate.h"
#include "App/Window.h"
#include "Platform/SideMenuManager.h"
#include "Platform/SideMenuNavigationController.h"
#include "UI/UICustomNavigationController.h"

#include <QPointer>

#include "Base/BannerPresenter.h"
#include "Base/Bundle.h"
#include "Base/Log.h"
#include "Base/PlistReader.h"

Global& Global::shared()
{
    static Global instance;
    return instance;
}

void Global::showBanner(const QString& title, const QString& subtitle, const QString& image, const QColor& background)
{
    BannerPresenter::show(BannerMessage{title, subtitle, image, background});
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
    Window* window = nullptr;
    if (SceneDelegate* scene = sceneDelegate())
        window = scene->window();
    else if (AppDelegate* app = AppDelegate::current())
        window = app->window();
    if (!window)
        return nullptr;
    return qobject_cast<UICustomNavigationController*>(window->rootViewController());
}

void Global::presentSideMenu(ViewController* presenter)
{
    SideMenuNavigationController* menu = SideMenuManager::defaultManager().leftMenuNavigationController();
    if (!menu)
        return;
    QPointer<ViewController> target = presenter ? presenter : rootNavigationController();
    if (!target)
        return;
    if (!menu->presentingViewController()) {
        target->present(menu, true);
        return;
    }
    // Shown already: close it at once and open it again from the presenter.
    QPointer<SideMenuNavigationController> shown = menu;
    menu->dismiss(false, [target, shown] {
        if (target && shown)
            target->present(shown, true);
    });
}
