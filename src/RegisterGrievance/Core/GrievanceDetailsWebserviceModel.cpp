/*
 * Builds the parameters of the police-station request and turns the replies to four list requests
 * into models. Each handler passes its own builder to handleDropDownResponse(), which checks the
 * reply and calls the completion, so a change to success or failure handling there reaches all
 * four.
 */
#include "RegisterGrievance/Core/GrievanceDetailsWebserviceModel.h"

QVariantMap GrievanceDetailsWebserviceModel::policeStationParameters() const
{
    // The request reads stateId and districtid, not fir_victim_stateId and fir_victim_districtId,
    // so those two must be set before the call.
    return {{"language", "default"}, {"stateid", stateId}, {"districtid", districtid}, {"talukaid", ""}};
}

void GrievanceDetailsWebserviceModel::handleNatureOfGrievanceResponse(const QVariantMap& reply, int status,
                                                                      const Completion& completion)
{
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromNatureofgrivience, completion);
}

void GrievanceDetailsWebserviceModel::handleStateListResponse(const QVariantMap& reply, int status,
                                                              const Completion& completion)
{
    // The false only silences the banner; the completion still gets an empty optional, so the
    // caller can tell that the list failed.
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromStatelist, completion, false);
}

void GrievanceDetailsWebserviceModel::handleDistrictListResponse(const QVariantMap& reply, int status,
                                                                 const Completion& completion)
{
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromDistrictlist, completion);
}

void GrievanceDetailsWebserviceModel::handlePoliceStationListResponse(const QVariantMap& reply, int status,
                                                                      const Completion& completion)
{
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromPolicestationlist, completion);
}
