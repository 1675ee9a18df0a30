/*
 * Asks the module for its factory on the first call, keeps the single viewer made by it in a
 * function-local static, and returns the same pointer from then on.
 */
#include "Platform/PdfViewerLoader.h"

#include "Platform/PluginModule.h"

#include <memory>

namespace PdfViewerLoader {

namespace {
std::unique_ptr<PdfViewer>& loadedViewer()
{
    static std::unique_ptr<PdfViewer> viewer;
    return viewer;
}
} // namespace

QString moduleFileName()
{
    return QStringLiteral("grievance_pdf.so");
}

PdfViewer* viewer()
{
    static bool tried = false;
    if (!loadedViewer() && !tried) {
        // Set before the attempt, so a failed load is not repeated: later calls return null
        // without searching again.
        tried = true;
        const auto factory = reinterpret_cast<PdfViewerFactory>(
            PluginModule::resolve(moduleFileName(), pdfViewerFactoryName, QStringLiteral("PDF viewer")));
        if (factory)
            loadedViewer().reset(factory());
    }
    return loadedViewer().get();
}

bool isLoaded()
{
    return loadedViewer() != nullptr;
}

} // namespace PdfViewerLoader
