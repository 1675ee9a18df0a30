#include "RegisterGrievance/Steps/GrievancePreviewViewController.h"

#include "UI/AppStoryboard.h"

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
