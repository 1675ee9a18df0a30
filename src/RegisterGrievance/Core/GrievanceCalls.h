#pragma once

#include "Network/ServiceCall.h"

#include <QVariantMap>

class RegisterGrievanceContainerWebserviceModel;

// The owner of sending a grievance (a draft when the grievance says so) with its
// new documents; the reply is handed on as it came.
struct RegistrationCall {
    static constexpr const char* endpoint = "grivience-registration";
    static void send(const RegisterGrievanceContainerWebserviceModel& grievance, QObject* context,
                     ServiceCall::Answer<QVariantMap> answer);
};
