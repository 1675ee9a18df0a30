/*
 * Sends one list request through ServiceCall: the model supplies the parameters for the key it is
 * given, and the reply is decoded with the key of its own result.
 */
#include "Track/Core/GrievanceListCall.h"

#include "Track/Core/TrackGrievanceListWebserviceModel.h"

void GrievanceListCall::send(const TrackGrievanceListWebserviceModel& model, QObject* context,
                             ServiceCall::Answer<TrackGrievanceResponseModel> answer)
{
    ServiceCall::postDecoded<TrackGrievanceResponseModel>(
        QString::fromLatin1(endpoint), [&model](const QString& key) { return model.makeListParameters(key); }, context,
        [](const ServiceResult& result) { return TrackGrievanceResponseModel(result.reply, result.key); },
        std::move(answer));
}
