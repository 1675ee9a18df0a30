/*
 * Empties the step's model in two groups, so that the contact can outlive the rest;
 * accessibilityHint is left as it was.
 */
#include "RegisterGrievance/Core/VictimIdentificationWebserviceModel.h"

void VictimIdentificationWebserviceModel::resetIdentification(bool keepContact)
{
    for (QString* field : {&categoryId, &category, &nationalityId, &nationality, &otherId, &otherIdTitle, &otherIdValue,
                           &otherIdPlaceOfIssueId, &otherIdPlaceOfIssue})
        field->clear();
    if (keepContact)
        return;
    nearestMobileNo.clear();
    email.clear();
}
