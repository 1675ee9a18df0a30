#pragma once

#include "Base/ValidationProtocolModel.h"
#include "RegisterGrievance/Core/RegisterGrievanceStepKind.h"

#include <memory>

// A step model with the kind under which the wizard stores it.
struct StepModelAndKind {
    std::shared_ptr<ValidationProtocolModel> model;
    RegisterGrievanceStepKind kind = RegisterGrievanceStepKind::lodging;
};

// What every form step of the registration wizard answers to its container.
class ValidationProtocol {
public:
    virtual ~ValidationProtocol() = default;

    // Copies the form into the step model and checks it field by field; the first
    // failing check shows its banner and the answer is false.
    virtual bool validateStep() = 0;
    // The step's own model object (not a copy) and its kind.
    virtual StepModelAndKind currentStepModel() = 0;
    // True keeps the header's Reset button hidden while this step is shown.
    virtual bool isResetHidden() const = 0;
    // The same answer under the name the later steps use for it.
    bool isSaveAsDraftHidden() const { return isResetHidden(); }
    // Empties the step's form and its model.
    virtual void resetStep() = 0;
    // Fills the form from the step model (and the profile) as its showing does;
    // what the user typed since the first fill stays. Lets a step that was never
    // shown be checked on its model's values.
    virtual void prepareForm() {}
    // Master-data lists the form shows are still on their way.
    virtual bool isLoadingLists() const { return false; }
    // The six models of a reopened grievance, in step order: the step installs the
    // first one of its own class and marks it "editedData".
    virtual void fillStep(const StepModelList& models) = 0;

protected:
    ValidationProtocol() = default;
};

// The mark fillStep puts on a model it installs; the step fills its form from a
// marked model when it is shown, then clears the mark.
inline constexpr const char* kEditedDataHint = "editedData";
