#pragma once

#include "Base/Enums.h"
#include "RegisterGrievance/Core/RegisterGrievanceContainerWebserviceModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class UserModel;

// The registration wizard without its windows: the step shown, the order of the
// steps, the grievance with its step models, and the rules that span steps. The
// container and the step screens read and change the wizard only through it.
class RegistrationWizard {
public:
    // Lodging, informer, victim, identification, address, grievance, preview.
    static constexpr int stepCount = 7;
    static constexpr int lodgingStep = 0;
    static constexpr int informerStep = 1;
    static constexpr int victimDetailsStep = 2;
    static constexpr int victimIdentificationStep = 3;

    // The grievance being entered and its step models.
    RegisterGrievanceContainerWebserviceModel grievance;

    int currentStep() const { return m_currentStep; }
    void setCurrentStep(int step) { m_currentStep = step; }

    // The lodging choice of the stored first-step model; absent until it is stored.
    std::optional<LodgingGrievanceFor> lodgingType() const;
    bool isVictimLodging() const { return lodgingType() == LodgingGrievanceFor::victim; }
    // A reopened grievance (draft id not blank).
    bool isEditMode() const;

    // The informer step is skipped when the victim lodges.
    bool isSkipped(int step) const;
    // Where Next goes from `step`, and where Back goes (-1: out of the wizard).
    int stepAfter(int step) const;
    int stepBefore(int step) const;
    bool isLastStep(int step) const { return step == stepCount - 1; }
    // The steps a draft stores when saved from `step`, in order.
    QList<int> stepsToStore(int step) const;
    // The key phrase of the Next button on `step`.
    static QString nextTitle(int step);
    // Save as Draft is offered on every step but the first.
    static bool offersDraft(int step) { return step != lodgingStep; }

    // The first step's choices taken into its model. A different lodging choice
    // than the one stored drops the victim details, except on a reopened grievance
    // not edited yet, where it only marks the grievance edited; it also raises
    // the change flags the victim steps read. Lodged as the victim, no informer or
    // NGO details go with the grievance.
    void takeLodgingChoices(LoginWebserviceModel& model, GrievanceRelatedTo relatedTo, LodgingGrievanceFor lodgedAs,
                            const QString& email);
    // The first step done: its model is stored and the wizard moves past it.
    void completeLodging(const std::shared_ptr<LoginWebserviceModel>& model, GrievanceRelatedTo relatedTo,
                         LodgingGrievanceFor lodgedAs, const QString& email);

    // Whether a step fills its form from its model or the profile on this showing:
    // the first time it shows for this grievance, or again after the lodging
    // changed. Later showings keep what the user typed.
    bool fillsFormOnShowing(int step, bool lodgingChanged);

    // Whether the lodging choice changed since each victim step last looked; asking clears it.
    bool takeVictimDetailsChange();
    bool takeVictimIdentificationChange();

    // How the victim's names show: from the profile and locked when the victim
    // lodges; `middleLocked` absent leaves the middle name's lock as it is.
    struct VictimNameRule {
        bool fromProfile = false;
        bool namesLocked = false;
        std::optional<bool> middleLocked;
    };
    VictimNameRule victimNameRule(const VictimDetailsWebserviceModel& model, const UserModel& user) const;
    // A reopened grievance whose lodging changed to the victim takes the profile's names and gender.
    static void fillVictimFromProfile(VictimDetailsWebserviceModel& model, const UserModel& user);

    // The victim's contact on the identification step: the profile's, locked, when
    // the victim lodges. On a reopened grievance the model keeps its own values
    // unless the lodging changed or they are blank; a change away from the victim
    // clears them. `changed` is what takeVictimIdentificationChange() gave.
    struct VictimContact {
        QString mobile;
        QString email;
        bool locked = false;
        // The values are the profile's shown only, not yet the model's.
        bool shownOnly = false;
    };
    VictimContact victimContact(VictimIdentificationWebserviceModel& model, const UserModel& user, bool changed) const;

private:
    int m_currentStep = lodgingStep;
    QList<int> m_filledSteps;
};
