/*
 * Empties the address fields through one pointer list; accessibilityHint keeps its value.
 */
#include "RegisterGrievance/Core/VictimResidentialAddressWebserviceModel.h"

void VictimResidentialAddressWebserviceModel::clearFields()
{
    for (QString* field : {&address, &stateId, &state, &districtId, &district, &talukaId, &taluka, &pincode})
        field->clear();
}
