/*
 * Clears the address step's fields and hands the replies for its state, district, taluka and
 * pincode lists to the shared drop-down handling, each with the DropDownResponseModel function for
 * its list. The handlers are static and write no address field themselves.
 */
#include "RegisterGrievance/Core/VictimResidentialAddressWebserviceModel.h"

void VictimResidentialAddressWebserviceModel::clearFields()
{
    // A district or taluka left behind would belong to a state no longer chosen, so the whole
    // chain goes at once.
    for (QString* field : {&address, &stateId, &state, &districtId, &district, &talukaId, &taluka, &pincode})
        field->clear();
}

void VictimResidentialAddressWebserviceModel::handleStateListResponse(const QVariantMap& reply, int status,
                                                                      const Completion& completion)
{
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromStatelist, completion);
}

void VictimResidentialAddressWebserviceModel::handleDistrictListResponse(const QVariantMap& reply, int status,
                                                                         const Completion& completion)
{
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromDistrictlist, completion);
}

void VictimResidentialAddressWebserviceModel::handleTalukaListResponse(const QVariantMap& reply, int status,
                                                                       const Completion& completion)
{
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromTalukalist, completion);
}

void VictimResidentialAddressWebserviceModel::handlePincodeListResponse(const QVariantMap& reply, int status,
                                                                        const Completion& completion)
{
    // Unlike the other three lists, this one has no id field in the model, just the chosen text.
    handleDropDownResponse(reply, status, &DropDownResponseModel::fromPincodelist, completion);
}
