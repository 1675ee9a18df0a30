#pragma once

#include "Files/Core/BrowserFile.h"

// What the browser's previews show of a file.
enum class PreviewKind {
    propertyListText, // "plist" and "json" files: their text in a preformatted page
    image,
    pdf,
    text, // any other UTF-8 text within the text cap
    none, // the "no preview" panel
};

namespace PreviewKinds {
// The page for the lower-case plist and json types (within the text cap), else what the
// general previewer makes of the content.
PreviewKind forFile(const BrowserFile& file);
// The general previewer alone: image, PDF, text or nothing, judged by the content.
PreviewKind forContent(const BrowserFile& file);
} // namespace PreviewKinds
