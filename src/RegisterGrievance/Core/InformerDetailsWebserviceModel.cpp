/*
 * Empties the informer's personal fields in two groups, the second only when identity isn't kept.
 */
#include "RegisterGrievance/Core/InformerDetailsWebserviceModel.h"

void InformerDetailsWebserviceModel::clearFields(bool keepIdentity)
{
    middleName.clear();
    landline.clear();
    if (keepIdentity)
        return;
    firstName.clear();
    lastName.clear();
    email.clear();
    mobileNo.clear();
}
