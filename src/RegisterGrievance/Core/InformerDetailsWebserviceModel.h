#pragma once

#include "Base/ValidationProtocolModel.h"

#include <QString>

// Step 2: the informer's or the NGO's details. One e-mail and mobile pair
// serves both.
class InformerDetailsWebserviceModel : public ValidationProtocolModel {
public:
    QString ngoId;
    QString ngoPanNo;
    QString firstName;
    QString middleName;
    QString lastName;
    QString landline;
    QString email;
    QString mobileNo;
    QString ngo_name;
    // "editedData" while the step takes the model over from a reopened grievance.
    QString accessibilityHint;

    // Always empties the middle name and the landline; without keepIdentity also
    // the first and last name, e-mail and mobile. The NGO fields stay.
    void clearFields(bool keepIdentity);
};
