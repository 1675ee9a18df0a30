/*
 * Works out the step order and the rules between steps from two facts: the lodging choice in the
 * stored first-step model and whether the grievance has a draft id. completeLodging takes in the
 * first step's choices, stores its model and moves on. A changed choice later reaches the victim
 * steps through flags that are cleared as they are read, and the name and contact rules then say
 * what is shown and locked. Until a first-step model is stored, the grievance counts as not lodged
 * by the victim.
 */
#include "RegisterGrievance/Core/RegistrationWizard.h"

#include "Base/StringHelpers.h"
#include "Base/UserModel.h"

#include <utility>

std::optional<LodgingGrievanceFor> RegistrationWizard::lodgingType() const
{
    if (!grievance.grienvanceRegistrationModel)
        return std::nullopt;
    return grievance.grienvanceRegistrationModel->logingGrievanceForType();
}

bool RegistrationWizard::isEditMode() const
{
    return !StringHelpers::isBlank(grievance.id_SaveAsDraft);
}

bool RegistrationWizard::isSkipped(int step) const
{
    return step == informerStep && isVictimLodging();
}

int RegistrationWizard::stepAfter(int step) const
{
    if (step == lodgingStep)
        return isVictimLodging() ? victimDetailsStep : informerStep;
    // There is no upper bound here: from the preview, 6, this gives 7, so isLastStep has to be
    // asked first.
    return step + 1;
}

int RegistrationWizard::stepBefore(int step) const
{
    if (step == victimDetailsStep)
        return isVictimLodging() ? lodgingStep : informerStep;
    return step - 1;
}

QList<int> RegistrationWizard::stepsToStore(int step) const
{
    QList<int> steps;
    // Saving from step 3 gives 0, 2, 3 when the victim lodges and 0, 1, 2, 3 otherwise.
    for (int each = 0; each <= step; ++each) {
        if (!isSkipped(each))
            steps << each;
    }
    return steps;
}

QString RegistrationWizard::nextTitle(int step)
{
    if (step == stepCount - 2)
        return QStringLiteral("Preview");
    if (step == stepCount - 1)
        return QStringLiteral("Submit");
    return QStringLiteral("Next");
}

void RegistrationWizard::takeLodgingChoices(LoginWebserviceModel& model, GrievanceRelatedTo relatedTo,
                                            LodgingGrievanceFor lodgedAs, const QString& email)
{
    const auto& stored = grievance.grienvanceRegistrationModel;
    // Compared before the model is written, because the stored model may be this same object; a
    // first lodging counts as changed.
    const bool changed = !stored || stored->logingGrievanceForType() != lodgedAs;
    if (!grievance.isEdited && isEditMode()) {
        // The first change on a reopened grievance only marks it; its victim details stay.
        grievance.isEdited = changed;
    } else if (changed) {
        grievance.victimDetailsModel.reset();
    }
    // The person or NGO the user took back must not reach the service.
    if (lodgedAs == LodgingGrievanceFor::victim)
        grievance.informationDetailsModel.reset();
    model.grievanceRelatedToType = relatedTo;
    if (model.logingGrievanceForType() != lodgedAs)
        model.setLogingGrievanceForType(lodgedAs);
    model.email = email;
}

void RegistrationWizard::completeLodging(const std::shared_ptr<LoginWebserviceModel>& model,
                                         GrievanceRelatedTo relatedTo, LodgingGrievanceFor lodgedAs,
                                         const QString& email)
{
    // The order matters: the choices are compared with the model stored earlier, and stepAfter
    // reads the one stored now, going from 0 to 2 for the victim and to 1 otherwise.
    takeLodgingChoices(*model, relatedTo, lodgedAs, email);
    grievance.grienvanceRegistrationModel = model;
    m_currentStep = stepAfter(lodgingStep);
}

bool RegistrationWizard::fillsFormOnShowing(int step, bool lodgingChanged)
{
    // The first showing fills the form whatever lodgingChanged says; from then on only a change
    // does.
    if (m_filledSteps.contains(step))
        return lodgingChanged;
    m_filledSteps.append(step);
    return true;
}

bool RegistrationWizard::takeVictimDetailsChange()
{
    const auto& lodging = grievance.grienvanceRegistrationModel;
    // The flag is returned and lowered in one move, so asking again gives false; each victim step
    // has its own flag and cannot use up the other's.
    return lodging && std::exchange(lodging->isChangeLogingGrievanceForType_ForVictimDetails, false);
}

bool RegistrationWizard::takeVictimIdentificationChange()
{
    const auto& lodging = grievance.grienvanceRegistrationModel;
    return lodging && std::exchange(lodging->isChangeLogingGrievanceForType_ForVictimIdentification, false);
}

RegistrationWizard::VictimNameRule RegistrationWizard::victimNameRule(const VictimDetailsWebserviceModel& model,
                                                                      const UserModel& user) const
{
    VictimNameRule rule;
    if (!isVictimLodging()) {
        rule.middleLocked = false;
        return rule;
    }
    rule.namesLocked = true;
    if (!isEditMode()) {
        rule.fromProfile = true;
        // Only a middle name the profile lacks can be typed.
        rule.middleLocked = !StringHelpers::isBlank(user.middlename);
    } else if (!model.accessibilityHint.isEmpty()) {
        // Once, when the reopened grievance is first shown.
        rule.middleLocked = !StringHelpers::isBlank(model.middleName());
    }
    return rule;
}

void RegistrationWizard::fillVictimFromProfile(VictimDetailsWebserviceModel& model, const UserModel& user)
{
    model.firstName = user.firstname;
    model.setMiddleName(user.middlename);
    model.lastName = user.lastname;
    model.gender = rawValue(user.gender);
}

RegistrationWizard::VictimContact RegistrationWizard::victimContact(VictimIdentificationWebserviceModel& model,
                                                                    const UserModel& user, bool changed) const
{
    const bool victim = isVictimLodging();
    // A new grievance's model is left untouched here; shownOnly tells the step so.
    if (victim && !isEditMode())
        return {user.mobileNo, user.email, true, true};
    if (victim) {
        // Each field is judged alone: with an unchanged lodging, a stored mobile number stays
        // while a blank e-mail takes the profile's.
        if (changed || StringHelpers::isBlank(model.nearestMobileNo))
            model.nearestMobileNo = user.mobileNo;
        if (changed || StringHelpers::isBlank(model.email))
            model.email = user.email;
    } else if (changed) {
        model.nearestMobileNo.clear();
        model.email.clear();
    }
    return {model.nearestMobileNo, model.email, victim, false};
}
