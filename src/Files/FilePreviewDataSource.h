#pragma once

#include "Files/PreviewItem.h"

class FilePreviewController;

// What a file previewer asks of the object that tells it what to show.
class FilePreviewDataSource {
public:
    virtual ~FilePreviewDataSource() = default;
    virtual int numberOfPreviewItems(FilePreviewController* controller) = 0;
    virtual PreviewItem previewItemAt(FilePreviewController* controller, int index) = 0;
};
