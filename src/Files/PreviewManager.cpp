/*
 * Picks the screen that previews a file and serves as data source for the previewers it makes.
 * Property list text goes to a web preview that is filled at once. Other files go to a previewer
 * that gets filePath through previewItemAt(), so a later call changes what earlier previewers
 * receive when they ask again.
 */
#include "Files/PreviewManager.h"

#include "Files/Core/PreviewKind.h"
#include "Files/FilePreviewController.h"
#include "Files/PreviewContainerViewController.h"
#include "Files/WebPreviewViewController.h"

PreviewManager::PreviewManager(QObject* parent) : QObject(parent) {}

ViewController* PreviewManager::previewViewController(const BrowserFile& file, bool fromNavigation)
{
    if (PreviewKinds::forFile(file) == PreviewKind::propertyListText) {
        auto* web = new WebPreviewViewController;
        web->file = file;
        web->setTitle(file.displayName());
        web->loadFile();
        return web;
    }
    auto* container = new PreviewContainerViewController;
    container->quickLookPreviewController->setDataSource(this);
    filePath = file.filePath();
    if (!fromNavigation)
        return container;
    // The row pushes the previewer itself; the container it came with is not needed.
    FilePreviewController* previewer = container->quickLookPreviewController;
    // Without a parent the previewer survives the deletion of the container below.
    previewer->setParent(nullptr);
    container->quickLookPreviewController = nullptr;
    delete container;
    return previewer;
}

int PreviewManager::numberOfPreviewItems(FilePreviewController* controller)
{
    Q_UNUSED(controller)
    return 1;
}

PreviewItem PreviewManager::previewItemAt(FilePreviewController* controller, int index)
{
    Q_UNUSED(controller)
    Q_UNUSED(index)
    return PreviewItem{filePath};
}
