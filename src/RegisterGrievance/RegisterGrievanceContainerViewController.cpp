#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"

#include "App/AppStoryboard.h"
#include "App/Core/Localization.h"
#include "UI/HeaderView.h"

#include <QLabel>

REGISTER_SCREEN(AppStoryboard::registerGrievanceContainer, RegisterGrievanceContainerViewController)

RegisterGrievanceContainerViewController::RegisterGrievanceContainerViewController(QWidget* parent)
    : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("RegisterGrievanceContainerViewController"));
}

void RegisterGrievanceContainerViewController::viewDidLoad()
{
    HeaderViewController::viewDidLoad();
    viewHeader->lblHeaderTitle->setText(localizedString(QStringLiteral("Register Grievance")));
    showBackIcon();
}
