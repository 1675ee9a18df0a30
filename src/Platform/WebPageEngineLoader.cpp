/*
 * Looks up the module's factory function on first need and keeps its pointer for the life of the
 * process, so later engines skip the lookup.
 */
#include "Platform/WebPageEngineLoader.h"

#include "Platform/PluginModule.h"

namespace {
WebPageEngineFactory& loadedFactory()
{
    static WebPageEngineFactory factory = nullptr;
    return factory;
}

WebPageEngineFactory factory()
{
    // A failed lookup leaves the pointer null, so the next create tries again and isLoaded stays
    // false.
    if (loadedFactory())
        return loadedFactory();
    auto make = reinterpret_cast<WebPageEngineFactory>(PluginModule::resolve(
        WebPageEngineLoader::moduleFileName(), webPageEngineFactoryName, QStringLiteral("web page engine")));
    loadedFactory() = make;
    return make;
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
