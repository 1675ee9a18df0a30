/*
 * Resolves the module's factory function once, keeps it in a static and calls it for each new
 * camera.
 */
#include "Platform/CameraCaptureLoader.h"

#include "Platform/PluginModule.h"

namespace CameraCaptureLoader {

namespace {
CameraCaptureFactory& loadedFactory()
{
    static CameraCaptureFactory factory = nullptr;
    return factory;
}
} // namespace

QString moduleFileName()
{
    return QStringLiteral("grievance_camera.so");
}

std::unique_ptr<CameraCapture> create()
{
    // A failed load leaves the pointer null, so the next call tries again.
    if (!loadedFactory())
        loadedFactory() = reinterpret_cast<CameraCaptureFactory>(
            PluginModule::resolve(moduleFileName(), cameraCaptureFactoryName, QStringLiteral("camera")));
    return loadedFactory() ? std::unique_ptr<CameraCapture>(loadedFactory()()) : nullptr;
}

bool isLoaded()
{
    return loadedFactory() != nullptr;
}

} // namespace CameraCaptureLoader
