#include "Platform/PluginModule.h"

#include "Base/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace {
QStringList candidateFolders()
{
    QStringList folders;
    const QString fromEnv = qEnvironmentVariable("GRIEVANCE_PLUGIN_DIR");
    if (!fromEnv.isEmpty())
        folders << fromEnv;
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up <= 3; ++up) {
        folders << dir.filePath(QStringLiteral("plugins"));
        if (!dir.cdUp())
            break;
    }
    return folders;
}
} // namespace

namespace PluginModule {

QFunctionPointer resolve(const QString& fileName, const char* symbol, const QString& what)
{
    for (const QString& folder : candidateFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path))
            continue;
        // Kept for the rest of the run: objects made from it may live until the end.
        auto* library = new QLibrary(path);
        const QFunctionPointer entry = library->resolve(symbol);
        if (!entry) {
            logValues(QStringLiteral("Error loading the ") + what + QStringLiteral(" - ") + library->errorString());
            delete library;
            continue;
        }
        return entry;
    }
    logValues(QStringLiteral("Error loading the ") + what + QStringLiteral(" - ") + fileName +
              QStringLiteral(" not found"));
    return nullptr;
}

} // namespace PluginModule
