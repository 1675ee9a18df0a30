#pragma once

#include "Platform/ViewController.h"

class FilePreviewController;

// Hosts the file previewer as a child screen filling its container area.
class PreviewContainerViewController : public ViewController {
    Q_OBJECT
public:
    explicit PreviewContainerViewController(QWidget* parent = nullptr);
    ~PreviewContainerViewController() override;

    // Made with the screen; a child of it once the view has loaded, unless taken away to be pushed.
    FilePreviewController* quickLookPreviewController = nullptr;

    void loadView() override;
    void viewDidLoad() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QWidget* containerView = nullptr;
};
