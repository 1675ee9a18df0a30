/*
 * Finds the resources folder afresh on each call and resolves relative names against it, so a
 * change to the environment variable takes effect at once.
 */
#include "Base/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Bundle {

QString resourcesDir()
{
    const QString fromEnv = qEnvironmentVariable("GRIEVANCE_BUNDLE_DIR");
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    // The binary's folder is known only once an application object exists; before that the working
    // directory stands in.
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    for (const QString& candidate : {appDir + "/Resources", appDir + "/../Resources"}) {
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).absolutePath();
    }
    // With neither folder present a path is still returned, and exists() then reports its files as
    // missing.
    return QDir(appDir + "/Resources").absolutePath();
}

QString path(const QString& relativePath)
{
    return QDir(resourcesDir()).filePath(relativePath);
}

bool exists(const QString& relativePath)
{
    return QFileInfo::exists(path(relativePath));
}

} // namespace Bundle
