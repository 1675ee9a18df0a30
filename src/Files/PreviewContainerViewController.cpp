/*
 * Embeds a file previewer in a container widget and keeps it the size of that widget. The
 * constructor makes the previewer hidden, loadView() builds the container, and viewDidLoad() moves
 * the previewer into it, so loadView() has to run first.
 */
#include "Files/PreviewContainerViewController.h"

#include "Files/FilePreviewController.h"

#include <QVBoxLayout>

PreviewContainerViewController::PreviewContainerViewController(QWidget* parent)
    : ViewController(parent), quickLookPreviewController(new FilePreviewController(this))
{
    setObjectName(QStringLiteral("previewContainer"));
    quickLookPreviewController->hide();
}

PreviewContainerViewController::~PreviewContainerViewController() = default;

void PreviewContainerViewController::loadView()
{
    ViewController::loadView();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    containerView = new QWidget(this);
    containerView->setObjectName(QStringLiteral("containerView"));
    layout->addWidget(containerView);
}

void PreviewContainerViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    addChild(quickLookPreviewController);
    quickLookPreviewController->setParent(containerView);
    quickLookPreviewController->setGeometry(containerView->rect());
    // Qt hides a widget when its parent changes, so show() has to come after setParent().
    quickLookPreviewController->show();
    quickLookPreviewController->didMoveToParent(this);
}

void PreviewContainerViewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    // The previewer may not be in the container yet, or may have been taken away; then its size is
    // left alone.
    if (containerView && quickLookPreviewController && quickLookPreviewController->parentWidget() == containerView)
        quickLookPreviewController->setGeometry(containerView->rect());
}
