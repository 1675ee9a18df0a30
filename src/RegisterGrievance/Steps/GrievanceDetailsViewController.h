#pragma once

#include "Platform/ViewController.h"
#include "RegisterGrievance/Core/GrievanceDetailsWebserviceModel.h"
#include "RegisterGrievance/Core/ValidationProtocol.h"

#include <memory>

// Wizard step stand-in until the real form is built: it holds its step model and passes.
class GrievanceDetailsViewController : public ViewController, public ValidationProtocol {
    Q_OBJECT
public:
    explicit GrievanceDetailsViewController(QWidget* parent = nullptr);

    void loadView() override;

    std::shared_ptr<GrievanceDetailsWebserviceModel> stepModel;

    bool validateStep() override { return true; }
    StepModelAndKind currentStepModel() override;
    bool isResetHidden() const override { return true; }
    void resetStep() override;
    void fillStep(const StepModelList& models) override;
};
