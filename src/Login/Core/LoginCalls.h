#pragma once

#include "Login/Core/GetUserDetailsResponseModel.h"
#include "Login/Core/LoginGetOTPResponseModel.h"
#include "Login/Core/LoginVerifyOTPResponseModel.h"
#include "Network/ServiceCall.h"

#include <QObject>
#include <QString>

#include <functional>

class LoginWebserviceModel;
class ProfileWebServicesModel;

// The owners of the login and profile exchanges. Each sends what its model
// holds and answers once, never after `context` is gone.

struct SendOTPCall {
    static constexpr const char* endpoint = "send-otp";
    // "isresend" goes out as `resend` as the caller names it.
    static void send(const LoginWebserviceModel& model, bool resend, QObject* context,
                     ServiceCall::Answer<LoginGetOTPResponseModel> answer);
};

struct VerifyOTPCall {
    static constexpr const char* endpoint = "verify-otp";
    static void send(const LoginWebserviceModel& model, const QString& otpType, QObject* context,
                     ServiceCall::Answer<LoginVerifyOTPResponseModel> answer);
};

// The stored user's details.
struct UserDetailCall {
    static constexpr const char* endpoint = "get-user-detail";
    static void send(const LoginWebserviceModel& model, QObject* context,
                     ServiceCall::Answer<GetUserDetailsResponseModel> answer);
};

struct EditProfileCall {
    static constexpr const char* endpoint = "edit-profile";
    // `notice` is what the user is told: the service speaks on every status 200,
    // whatever its flag says, so a success can carry a text too.
    using Answer = std::function<void(const ServiceResult& result, const QString& notice)>;
    static void send(const ProfileWebServicesModel& model, QObject* context, Answer answer);
    // The notice of one exchange's result.
    static QString noticeOf(const ServiceResult& result);
};
