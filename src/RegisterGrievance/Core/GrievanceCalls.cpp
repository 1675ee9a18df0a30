/*
 * Uploads a grievance with its document parts through ServiceCall and passes the reply map on only
 * when the result is ok.
 */
#include "RegisterGrievance/Core/GrievanceCalls.h"

#include "RegisterGrievance/Core/RegisterGrievanceContainerWebserviceModel.h"

void RegistrationCall::send(const RegisterGrievanceContainerWebserviceModel& grievance, QObject* context,
                            ServiceCall::Answer<QVariantMap> answer)
{
    // The parameter builder refers to the grievance without copying it, so the grievance must
    // exist whenever the builder runs.
    ServiceCall::upload(
        QString::fromLatin1(endpoint),
        [&grievance](const QString& key) { return grievance.makeRegistrationParameters(key); },
        uploadParts(grievance.registrationDocuments()), context,
        [answer = std::move(answer)](const ServiceResult& result) {
            answer(result, result.ok ? std::optional<QVariantMap>(result.reply) : std::nullopt);
        });
}
