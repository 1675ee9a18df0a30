#pragma once

#include "Base/ValidationProtocolModel.h"
#include "RegisterGrievance/Core/AttachmentFolder.h"
#include "RegisterGrievance/Core/DocumentModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

// Step 6: the grievance itself, its place and time, FIR and sanction data, the
// nearest police station and the attached documents.
class GrievanceDetailsWebserviceModel : public ValidationProtocolModel {
public:
    QStringList natureOfGrievanceIds;
    QStringList natureOfGrievance; // the chosen titles
    QString problem;
    bool firRegistered = false;
    QString firNo;
    QString dateOfFIR;
    bool firSanctionNo = false;
    QString sanctionNo;
    QString sanctionAmount;
    QString sanctionDate;
    QString dateAndTimeOfOffense;
    // The place of offence is the victim's residential address.
    bool fir_victim_condition = true;
    QString fir_victim_state;
    QString fir_victim_stateId;
    QString fir_victim_district;
    QString fir_victim_districtId;
    QString nearestPoliceStationId;
    QString nearestPoliceStation;
    // New files, and files already on the server (isEditModeOpen), in row order.
    QList<DocumentModel> documentModels;
    // Stored names (fileLastPathName) of server files the user removed.
    QStringList removeFiles;
    // The state and district for which the police-station list is asked.
    QString stateId;
    QString districtid;
    QString talukaid;
    QString accessibilityHint;
    // The private copies of the picked files, made on the first pick; they go with the
    // last holder of the model, or when a send has succeeded.
    std::shared_ptr<AttachmentFolder> attachmentCopies;

    // The parameters of "get-nearest-police-station"; "talukaid" is always "".
    QVariantMap policeStationParameters() const;
};
