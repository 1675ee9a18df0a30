/*
 * Builds the police-station query from the step's current ids.
 */
#include "RegisterGrievance/Core/GrievanceDetailsWebserviceModel.h"

QVariantMap GrievanceDetailsWebserviceModel::policeStationParameters() const
{
    // Reads stateId and districtid, not the fir_victim_ ids.
    return {{"language", "default"}, {"stateid", stateId}, {"districtid", districtid}, {"talukaid", ""}};
}
