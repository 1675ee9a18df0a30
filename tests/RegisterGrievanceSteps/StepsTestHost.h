#pragma once

#include "RegisterGrievanceScreens/WizardWidgets.h"
#include "support/TestEnvironment.h"

#include "Base/Enums.h"
#include "Login/Core/LoginWebserviceModel.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/StringPickerViewController.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Hosts for the wizard's step screens in tests: alone on the navigation stack (no wizard,
// so no lodging rules), or inside a real wizard on a chosen tab with a chosen lodging.
namespace StepsTestHost {

using namespace ScreenTest;
using namespace WizardTest;

inline RegisterGrievanceContainerViewController* pushWizard()
{
    auto* wizard =
        instantiateFromStoryboard<RegisterGrievanceContainerViewController>(AppStoryboard::registerGrievanceContainer);
    navigation()->push(wizard, false);
    return wizard;
}

// The step-1 model as step 1 leaves it in the wizard. Assigning a lodging sets both change flags
// when it differs from the one held.
inline std::shared_ptr<LoginWebserviceModel> lodgeAs(RegisterGrievanceContainerViewController* wizard,
                                                     LodgingGrievanceFor lodging)
{
    std::shared_ptr<LoginWebserviceModel>& model = wizard->wizard.grievance.grienvanceRegistrationModel;
    if (!model)
        model = std::make_shared<LoginWebserviceModel>();
    model->setLogingGrievanceForType(lodging);
    return model;
}

// Moves the wizard to a tab as the container's own moves do.
inline void showTab(RegisterGrievanceContainerViewController* wizard, int tab)
{
    wizard->removeCurrentStep();
    wizard->wizard.setCurrentStep(tab);
    wizard->showSelectedStep();
}

inline bool shownAndActive(QWidget* step)
{
    return QTest::qWaitFor([step]() { return step->isVisible(); }, 3000) && QTest::qWaitForWindowActive(step->window());
}

// A reopened grievance's step models go to the step before its view loads.
template <class Step> void fill(Step* step, const StepModelList& models)
{
    if (!models.isEmpty())
        step->fillStep(models);
}

// The step alone on the root navigation stack, over the login screen; null when it never showed.
template <class Step> Step* showAlone(AppStoryboard storyboard, const StepModelList& models = {})
{
    auto* step = instantiateFromStoryboard<Step>(storyboard);
    fill(step, models);
    navigation()->push(step, false);
    return shownAndActive(step) ? step : nullptr;
}

// What the wizard holds when a step shows: a lodging from step 1, and for a reopened
// grievance (a draft id) its models and whether step 1 changed the lodging since.
struct WizardState {
    LodgingGrievanceFor lodging = LodgingGrievanceFor::informer;
    QString draftId;
    StepModelList models;
    bool draftLodgingChanged = false;
};

// A wizard on the step's tab; null when it never showed.
template <class Step>
Step* showInWizard(QPointer<RegisterGrievanceContainerViewController>& wizard, int tab, const WizardState& state)
{
    wizard = pushWizard();
    if (!shownAndActive(wizard.data()))
        return nullptr;
    wizard->wizard.grievance.id_SaveAsDraft = state.draftId;
    auto* step = stepOfTab<Step>(wizard, tab);
    if (!step)
        return nullptr;
    fill(step, state.models);
    const std::shared_ptr<LoginWebserviceModel> lodging = lodgeAs(wizard, state.lodging);
    // Step 1 takes a reopened grievance's model over with both change flags cleared.
    if (!state.draftId.isEmpty()) {
        lodging->isChangeLogingGrievanceForType_ForVictimDetails = state.draftLodgingChanged;
        lodging->isChangeLogingGrievanceForType_ForVictimIdentification = state.draftLodgingChanged;
    }
    showTab(wizard, tab);
    return shownAndActive(step) ? step : nullptr;
}

inline bool isIdle(const QWidget* step)
{
    return !CustomActivityIndicator::shared().isUserInteractionBlocked(step);
}

} // namespace StepsTestHost
