#include "RegisterGrievance/Steps/GrievancePreviewViewController.h"

#include "App/AppStoryboard.h"

REGISTER_SCREEN(AppStoryboard::grievancePreview, GrievancePreviewViewController)

GrievancePreviewViewController::GrievancePreviewViewController(QWidget* parent) : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("GrievancePreviewViewController"));
}

void GrievancePreviewViewController::viewDidLoad()
{
    HeaderViewController::viewDidLoad();
    if (isFromType == GrievancePreviewScreenType::detail)
        showBackIcon();
}
