#include "Platform/PluginModule.h"

#include "Base/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QList>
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
// The modules loaded, held for the rest of the run (never unloaded: objects made
// from them may live until the end). The list itself is never destroyed either:
// a static list would be freed during exit, before a leak checker looks, and
// would leave the libraries' handles unreachable.
QList<QLibrary*>& loadedLibraries()
{
    static auto* const libraries = new QList<QLibrary*>;
    return *libraries;
}
} // namespace

namespace PluginModule {

QFunctionPointer resolve(const QString& fileName, const char* symbol, const QString& what)
{
    for (const QString& folder : candidateFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path))
            continue;
        auto* library = new QLibrary(path);
        const QFunctionPointer entry = library->resolve(symbol);
        if (!entry) {
            logValues(QStringLiteral("Error loading the ") + what + QStringLiteral(" - ") + library->errorString());
            delete library;
            continue;
        }
        loadedLibraries() << library;
        return entry;
    }
    logValues(QStringLiteral("Error loading the ") + what + QStringLiteral(" - ") + fileName +
              QStringLiteral(" not found"));
    return nullptr;
}

} // namespace PluginModule
