#pragma once

#include "RegisterGrievance/Core/DropDownStepModel.h"

#include <QString>

// Step 5: the victim's residential address. The ids are master-data ids; the
// pincode is the chosen pincode text itself.
class VictimResidentialAddressWebserviceModel : public DropDownStepModel {
public:
    QString address;
    QString stateId;
    QString state;
    QString districtId;
    QString district;
    QString talukaId;
    QString taluka;
    QString pincode;
    QString language;
    QString accessibilityHint;

    // Empties the address and the four choices; the language stays.
    void clearFields();

    static void handleStateListResponse(const QVariantMap& reply, int status, const Completion& completion);
    static void handleDistrictListResponse(const QVariantMap& reply, int status, const Completion& completion);
    static void handleTalukaListResponse(const QVariantMap& reply, int status, const Completion& completion);
    static void handlePincodeListResponse(const QVariantMap& reply, int status, const Completion& completion);
};
