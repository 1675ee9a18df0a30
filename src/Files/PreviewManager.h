#pragma once

#include "Files/Core/BrowserFile.h"
#include "Files/FilePreviewDataSource.h"

#include <QObject>
#include <QUrl>

#include <optional>

class ViewController;

// Chooses how a file is previewed, and tells the file previewer what to show. Each list
// owns one; its previewers all show the last file chosen for them.
class PreviewManager : public QObject, public FilePreviewDataSource {
    Q_OBJECT
public:
    explicit PreviewManager(QObject* parent = nullptr);

    std::optional<QUrl> filePath;

    // Property lists and JSON files (the lower-case types, within the text cap) get the text
    // page; every other file the previewer: itself for a pushed row (fromNavigation),
    // else in its container screen.
    ViewController* previewViewController(const BrowserFile& file, bool fromNavigation);

    int numberOfPreviewItems(FilePreviewController* controller) override;
    PreviewItem previewItemAt(FilePreviewController* controller, int index) override;
};
