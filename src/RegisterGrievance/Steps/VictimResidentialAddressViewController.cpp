#include "RegisterGrievance/Steps/VictimResidentialAddressViewController.h"

#include "UI/AppStoryboard.h"
#include "UI/LocalizedLabel.h"

#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::victimResidentialAddress, VictimResidentialAddressViewController)

VictimResidentialAddressViewController::VictimResidentialAddressViewController(QWidget* parent)
    : ViewController(parent), stepModel(std::make_shared<VictimResidentialAddressWebserviceModel>())
{
    setObjectName(QStringLiteral("VictimResidentialAddressViewController"));
}

void VictimResidentialAddressViewController::loadView()
{
    ViewController::loadView();
    auto* layout = new QVBoxLayout(this);
    auto* title = new LocalizedLabel(QStringLiteral("Victim Residential Address"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(title, 0, Qt::AlignHCenter | Qt::AlignTop);
}

StepModelAndKind VictimResidentialAddressViewController::currentStepModel()
{
    return {stepModel, RegisterGrievanceStepKind::victimResidentialAddress};
}

void VictimResidentialAddressViewController::resetStep()
{
    stepModel->clearFields();
}

void VictimResidentialAddressViewController::fillStep(const StepModelList& models)
{
    if (auto model = firstStepModel<VictimResidentialAddressWebserviceModel>(models)) {
        stepModel = model;
        stepModel->accessibilityHint = QString::fromLatin1(kEditedDataHint);
    }
}
