#include "RegisterGrievance/Steps/GrievanceDetailsViewController.h"

#include "Base/Log.h"
#include "UI/AppStoryboard.h"
#include "UI/LocalizedLabel.h"

#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::grievanceDetails, GrievanceDetailsViewController)

GrievanceDetailsViewController::GrievanceDetailsViewController(QWidget* parent)
    : ViewController(parent), stepModel(std::make_shared<GrievanceDetailsWebserviceModel>())
{
    setObjectName(QStringLiteral("GrievanceDetailsViewController"));
}

void GrievanceDetailsViewController::loadView()
{
    ViewController::loadView();
    auto* layout = new QVBoxLayout(this);
    auto* title = new LocalizedLabel(QStringLiteral("Grievance Details"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(title, 0, Qt::AlignHCenter | Qt::AlignTop);
}

StepModelAndKind GrievanceDetailsViewController::currentStepModel()
{
    return {stepModel, RegisterGrievanceStepKind::grievanceDetails};
}

void GrievanceDetailsViewController::resetStep()
{
    logValues(QStringLiteral("resetButtonClicked()"));
}

void GrievanceDetailsViewController::fillStep(const StepModelList& models)
{
    if (auto model = firstStepModel<GrievanceDetailsWebserviceModel>(models)) {
        stepModel = model;
        stepModel->accessibilityHint = QString::fromLatin1(kEditedDataHint);
    }
}
