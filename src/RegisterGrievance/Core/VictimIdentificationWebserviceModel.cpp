/*
 * Clears the identification step's fields and passes on the replies for its four choice lists. The
 * handlers are static and touch no model field themselves: each gives its reply to
 * handleDropDownResponse with the DropDownResponseModel function for that kind of list and the
 * caller's completion.
 */
#include "RegisterGrievance/Core/VictimIdentificationWebserviceModel.h"

void VictimIdentificationWebserviceModel::resetIdentification(bool keepContact)
{
    // Ids and titles are cleared together so that no title outlasts its id; accessibilityHint is
    // not in the list and stays.
    for (QString* field : {&categoryId, &category, &nationalityId, &nationality, &otherId, &otherIdTitle, &otherIdValue,
                           &otherIdPlaceOfIssueId, &otherIdPlaceOfIssue})
        field->clear();
    if (keepContact)
        return;
    nearestMobileNo.clear();
    email.clear();
}

void VictimIdentificationWebserviceModel::handleCategoryResponse(const QVariantMap& reply, int status,
                                                                 const Completion& completion)
{
    // The reader function must match the reply; the four handlers differ in nothing else.
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromCategory, completion);
}

void VictimIdentificationWebserviceModel::handleDocumentListResponse(const QVariantMap& reply, int status,
                                                                     const Completion& completion)
{
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromDocumentlist, completion);
}

void VictimIdentificationWebserviceModel::handleNationalityResponse(const QVariantMap& reply, int status,
                                                                    const Completion& completion)
{
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromCountrylist, completion);
}

void VictimIdentificationWebserviceModel::handleStateListResponse(const QVariantMap& reply, int status,
                                                                  const Completion& completion)
{
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromStatelist, completion);
}
