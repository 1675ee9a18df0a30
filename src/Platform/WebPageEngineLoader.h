#pragma once

#include "Platform/WebPageEngine.h"

#include <QString>

#include <memory>

class QWidget;

// Loads the web page engine module on first use and makes engines from it. The module is
// looked for in "plugins" beside the binary or up to three folders above it (the tests'
// binaries sit below the build folder), or in GRIEVANCE_PLUGIN_DIR.
class WebPageEngineLoader {
public:
    // Nothing when the module is missing or unusable (the reason is logged).
    static std::unique_ptr<WebPageEngine> create(QWidget* parent);
    // Whether the module has been loaded into the process.
    static bool isLoaded();
    static QString moduleFileName();
};
