#pragma once

#include "Network/ServiceCall.h"
#include "Track/Core/TrackGrievanceResponseModel.h"

class TrackGrievanceListWebserviceModel;

// The owner of one page of the user's grievances.
struct GrievanceListCall {
    static constexpr const char* endpoint = "get-complaint-list";
    static void send(const TrackGrievanceListWebserviceModel& model, QObject* context,
                     ServiceCall::Answer<TrackGrievanceResponseModel> answer);
};
