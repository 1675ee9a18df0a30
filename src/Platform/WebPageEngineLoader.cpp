#include "Platform/WebPageEngineLoader.h"

#include "Base/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace {
WebPageEngineFactory& loadedFactory()
{
    static WebPageEngineFactory factory = nullptr;
    return factory;
}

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

WebPageEngineFactory factory()
{
    if (loadedFactory())
        return loadedFactory();
    for (const QString& folder : candidateFolders()) {
        const QString path = QDir(folder).filePath(WebPageEngineLoader::moduleFileName());
        if (!QFileInfo::exists(path))
            continue;
        // Kept for the rest of the run: engines made from it may live until the end.
        auto* library = new QLibrary(path);
        auto make = reinterpret_cast<WebPageEngineFactory>(library->resolve(webPageEngineFactoryName));
        if (!make) {
            logValues(QStringLiteral("Error loading the web page engine - ") + library->errorString());
            delete library;
            continue;
        }
        loadedFactory() = make;
        return make;
    }
    logValues(QStringLiteral("Error loading the web page engine - ") + WebPageEngineLoader::moduleFileName() +
              QStringLiteral(" not found"));
    return nullptr;
}
} // namespace

QString WebPageEngineLoader::moduleFileName()
{
    return QStringLiteral("grievance_webengine.so");
}

std::unique_ptr<WebPageEngine> WebPageEngineLoader::create(QWidget* parent)
{
    WebPageEngineFactory make = factory();
    return make ? std::unique_ptr<WebPageEngine>(make(parent)) : nullptr;
}

bool WebPageEngineLoader::isLoaded()
{
    return loadedFactory() != nullptr;
}
