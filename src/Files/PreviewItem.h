#pragma once

#include <QUrl>

#include <optional>

// One item a file previewer shows.
class PreviewItem {
public:
    std::optional<QUrl> filePath;
    std::optional<QUrl> previewItemURL() const { return filePath; }
};
