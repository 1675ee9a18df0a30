#pragma once

#include <QList>

#include <memory>

// Marks the six step models of the registration wizard. Step models are shared:
// the step screen and the grievance being entered hold the same object, so later
// edits on the screen reach the request without a new store.
class ValidationProtocolModel {
public:
    virtual ~ValidationProtocolModel() = default;

protected:
    ValidationProtocolModel() = default;
    ValidationProtocolModel(const ValidationProtocolModel&) = default;
    ValidationProtocolModel& operator=(const ValidationProtocolModel&) = default;
};

using StepModelList = QList<std::shared_ptr<ValidationProtocolModel>>;

// The first model of class M in a list of step models, or null.
template <class M> std::shared_ptr<M> firstStepModel(const StepModelList& models)
{
    for (const auto& model : models) {
        if (auto typed = std::dynamic_pointer_cast<M>(model))
            return typed;
    }
    return nullptr;
}
