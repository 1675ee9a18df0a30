#pragma once

#include "Platform/ViewController.h"
#include "RegisterGrievance/Core/ValidationProtocol.h"
#include "RegisterGrievance/Core/VictimResidentialAddressWebserviceModel.h"

#include <memory>

// Wizard step stand-in until the real form is built: it holds its step model and passes.
class VictimResidentialAddressViewController : public ViewController, public ValidationProtocol {
    Q_OBJECT
public:
    explicit VictimResidentialAddressViewController(QWidget* parent = nullptr);

    void loadView() override;

    std::shared_ptr<VictimResidentialAddressWebserviceModel> stepModel;

    bool validateStep() override { return true; }
    StepModelAndKind currentStepModel() override;
    bool isResetHidden() const override { return false; }
    void resetStep() override;
    void fillStep(const StepModelList& models) override;
};
