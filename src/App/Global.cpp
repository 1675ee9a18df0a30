/*
 * Gives callers one shared object for raising banners and reading property lists from the bundle,
 * with the work itself done by BannerPresenter, Bundle and PlistReader.
 */
#include "App/Global.h"

#include "App/Core/BannerPresenter.h"
#include "App/Core/Bundle.h"
#include "App/Core/Log.h"
#include "App/Core/PlistReader.h"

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
    // A missing file returns nothing without a log line; a file that exists but cannot be read is
    // logged below.
    if (!Bundle::exists(relative))
        return std::nullopt;
    QString error;
    std::optional<QVariant> root = PlistReader::readFile(Bundle::path(relative), &error);
    if (!root)
        logValues(QStringLiteral("Error reading %1: %2").arg(relative, error));
    return root;
}
