#pragma once

#include "Base/ValidationProtocolModel.h"

#include <QString>

// Step 4: how the victim is reached, the category, the nationality and an
// identity document with its place of issue.
class VictimIdentificationWebserviceModel : public ValidationProtocolModel {
public:
    QString nearestMobileNo;
    QString email;
    QString categoryId;
    QString category;
    QString nationalityId;
    QString nationality;
    // The identity-document type: id and title.
    QString otherId;
    QString otherIdTitle;
    // The document's number.
    QString otherIdValue;
    // The state where it was issued: id and title.
    QString otherIdPlaceOfIssueId;
    QString otherIdPlaceOfIssue;
    QString accessibilityHint;

    // Empties the category, nationality and document fields; without
    // keepContact also the mobile number and e-mail.
    void resetIdentification(bool keepContact);
};
