#pragma once

#include "Base/ValidationProtocolModel.h"

#include <QString>

// Step 3: the victim's names, date of birth, age and gender.
class VictimDetailsWebserviceModel : public ValidationProtocolModel {
public:
    QString firstName;
    QString lastName;
    // The father's or husband's name.
    QString fatherName;
    // The date of birth as the step shows it.
    QString dob;
    QString age;
    // A Gender text value ("male", "female", "transgender").
    QString gender;
    // Set by every change of the middle name (see setMiddleName); a step may also set it.
    bool isMiddleNameChange = false;
    QString accessibilityHint;

    QString middleName() const { return m_middleName; }
    // isMiddleNameChange becomes whether the new value differs from the one it replaces.
    void setMiddleName(const QString& value);

    // Always empties the father's name, date of birth and age; without
    // keepIdentity also the names and the gender.
    void clearFields(bool keepIdentity);

private:
    QString m_middleName;
};
