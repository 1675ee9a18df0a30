/*
 * Empties the victim's fields and tracks whether the middle name last changed.
 */
#include "RegisterGrievance/Core/VictimDetailsWebserviceModel.h"

void VictimDetailsWebserviceModel::setMiddleName(const QString& value)
{
    // Compared before the assignment, after which both would be equal.
    isMiddleNameChange = value != m_middleName;
    m_middleName = value;
}

void VictimDetailsWebserviceModel::clearFields(bool keepIdentity)
{
    fatherName.clear();
    dob.clear();
    age.clear();
    if (keepIdentity)
        return;
    firstName.clear();
    setMiddleName(QString());
    lastName.clear();
    gender.clear();
}
