#pragma once

#include "Login/Core/LoginWebserviceModel.h"
#include "RegisterGrievance/Core/DocumentModel.h"
#include "RegisterGrievance/Core/GrievanceDetailsWebserviceModel.h"
#include "RegisterGrievance/Core/InformerDetailsWebserviceModel.h"
#include "RegisterGrievance/Core/ValidationProtocol.h"
#include "RegisterGrievance/Core/VictimDetailsWebserviceModel.h"
#include "RegisterGrievance/Core/VictimIdentificationWebserviceModel.h"
#include "RegisterGrievance/Core/VictimResidentialAddressWebserviceModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class GrievanceDetailsModel;

// The grievance being entered in the wizard: the step models stored so far, and
// the registration request built from them. A step model enters when its step
// passes validation (or through the reopening of a stored grievance) and then
// stays; it is the step screen's own object.
class RegisterGrievanceContainerWebserviceModel {
public:
    std::shared_ptr<LoginWebserviceModel> grienvanceRegistrationModel;
    std::shared_ptr<InformerDetailsWebserviceModel> informationDetailsModel;
    std::shared_ptr<VictimDetailsWebserviceModel> victimDetailsModel;
    std::shared_ptr<VictimIdentificationWebserviceModel> victimIdentificationModel;
    std::shared_ptr<VictimResidentialAddressWebserviceModel> victimResidentialAddressModel;
    std::shared_ptr<GrievanceDetailsWebserviceModel> grievanceDetailsModel;
    // The next send is a draft; the container sets it before every send.
    bool isdraft = true;
    // Id of the reopened grievance; "" for a new one.
    QString id_SaveAsDraft;
    // Kept by the first step.
    bool isEdited = false;

    // Stores a step's model under the field its kind names. False, and nothing
    // stored, when the model is missing or not of that kind's class.
    bool storeStepModel(const StepModelAndKind& step);
    // The models present, in step order.
    StepModelList stepModels() const;

    // Reopening a stored grievance: its id becomes id_SaveAsDraft and six fresh
    // step models are made from it, the files on the server as document records.
    void prefillFromGrievanceDetails(const GrievanceDetailsModel& record);

    // {"grievance_data": D}: the keys of every present step model, identity
    // values encrypted under `key`, which also travels as "access_token".
    QVariantMap makeRegistrationParameters(const QString& key) const;
    // The new attachments of step 6; files already on the server are never sent again.
    QList<DocumentModel> registrationDocuments() const;
};
