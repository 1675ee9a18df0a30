#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <utility>

// One grievance as get-complaint-details returns it: 64 texts ("" when the reply
// lacks the key) and the Boolean `status`. Where a title and an id come in
// pairs, the title is shown and the id is sent back. `status` true means the
// grievance can no longer be edited.
class GrievanceDetailsModel {
public:
    // The reply's record and the request key of the exchange that fetched it:
    // "status" is read as it came, every other value deciphered under the key
    // (values that are not cipher text pass unchanged).
    GrievanceDetailsModel(const QVariantMap& dict, const QString& key);

    QString id;
    QString userId;
    QString grievanceToken;
    QString grivienceRelatedfor;
    QString loadGrivienceAs;
    QString informerFirstName;
    QString informerMiddleName;
    QString informerLastName;
    QString informerLandline;
    QString informerMobile;
    QString informerEmail;
    QString ngo_id;
    QString ngo_pancard;
    QString ngo_name;
    QString ngo_mobile_number;
    QString ngo_email;
    QString victimFirstName;
    QString victimMiddleName;
    QString victimLastName;
    QString victimMobile;
    QString victimEmail;
    QString victimFatherName;
    QString victimiAge;
    QString victimAddress;
    QString victimDocType;
    QString victimDocumentNo;
    QString placeOfIssue;
    QString isSanctionNo;
    QString sanctionNo;
    QString sanctionAmount;
    QString firNo;
    QString isRegisterFIR;
    QString grivieceDescription;
    QString nationality;
    QString victimCategory;
    QString victimPincode;
    QString victimGender;
    QString placeOfOffence;
    QString placeOfOffenceStates;
    QString placeOfOffenceDistrict;
    QString grivieceNature;
    QString victimState;
    QString victimDistrict;
    QString datetimeOfOffence;
    QString nearestPoliceStation;
    QString victimTaluka;
    QString files;
    QString filesBaseUrl;
    QString victimDob;
    QString firDate;
    QString victimStateId;
    bool status = false;
    QString placeOfIssueId;
    QString sanctionDate;
    QString grivienceRelatedforId;
    QString placeOfOffenceStatesId;
    QString victimDocTypeId;
    QString loadGrivienceAsId;
    QString nearestPoliceStationId;
    QString placeOfOffenceDistrictId;
    QString victimTalukaId;
    QString victimCategoryId;
    QString victimDistrictId;
    QString nationalityId;
    QString grivieceNatureIds;

    // Every text field with its reply key, in field order.
    using TextField = std::pair<QString GrievanceDetailsModel::*, const char*>;
    static const QList<TextField>& textFields();
};
