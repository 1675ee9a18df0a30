#pragma once

#include "Base/ValidationProtocolModel.h"

#include <QString>

// Step 5: the victim's residential address. The ids are master-data ids; the
// pincode is the chosen pincode text itself.
class VictimResidentialAddressWebserviceModel : public ValidationProtocolModel {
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
};
