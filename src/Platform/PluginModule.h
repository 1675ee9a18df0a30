#pragma once

#include <QFunctionPointer>
#include <QString>

// Finds a module of the app's own (a shared library under "plugins" beside the binary or up
// to three folders above it, or in GRIEVANCE_PLUGIN_DIR) and resolves one entry point of it.
// The module stays loaded for the rest of the run. Nothing when it is missing or lacks the
// entry point; the reason is logged under `what`.
namespace PluginModule {
QFunctionPointer resolve(const QString& fileName, const char* symbol, const QString& what);
}
