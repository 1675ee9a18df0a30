#pragma once

#include "Platform/PdfViewer.h"

// Loads the PDF module on first use; the viewer lives for the rest of the run.
namespace PdfViewerLoader {
// Nothing when the module is missing or unusable (the reason is logged).
PdfViewer* viewer();
bool isLoaded();
QString moduleFileName();
} // namespace PdfViewerLoader
