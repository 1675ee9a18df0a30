/*
 * Sends the login and profile exchanges through ServiceCall. Each hands over its endpoint, a
 * function that builds the parameters once the key is known, and the caller's answer. The login
 * exchanges have their replies decoded into typed models, while the profile edit passes on the raw
 * result with a notice text.
 */
#include "Login/Core/LoginCalls.h"

#include "Base/Converters.h"
#include "Login/Core/LoginWebserviceModel.h"
#include "Login/Core/ProfileWebServicesModel.h"

namespace {

// The replies of these exchanges carry identity fields enciphered under the request's key.
template <class Reply> Reply decodeWithKey(const ServiceResult& result)
{
    // The key has to be the one the request went out with, as the reply's constructor deciphers
    // with it.
    return Reply(result.reply, result.key);
}

} // namespace

// The parameters are read while the call is made, so the models are taken by reference.

void SendOTPCall::send(const LoginWebserviceModel& model, bool resend, QObject* context,
                       ServiceCall::Answer<LoginGetOTPResponseModel> answer)
{
    ServiceCall::postDecoded<LoginGetOTPResponseModel>(
        QString::fromLatin1(endpoint),
        [&model, resend](const QString& key) { return model.sendOTPParameters(key, resend); }, context,
        &decodeWithKey<LoginGetOTPResponseModel>, std::move(answer));
}

void VerifyOTPCall::send(const LoginWebserviceModel& model, const QString& otpType, QObject* context,
                         ServiceCall::Answer<LoginVerifyOTPResponseModel> answer)
{
    // The OTP type is captured by reference like the model, so the builder must run before this
    // function returns; a temporary string from the caller would be gone after that.
    ServiceCall::postDecoded<LoginVerifyOTPResponseModel>(
        QString::fromLatin1(endpoint),
        [&model, &otpType](const QString& key) { return model.verifyOTPParameters(key, otpType); }, context,
        &decodeWithKey<LoginVerifyOTPResponseModel>, std::move(answer));
}

void UserDetailCall::send(const LoginWebserviceModel& model, QObject* context,
                          ServiceCall::Answer<GetUserDetailsResponseModel> answer)
{
    ServiceCall::postDecoded<GetUserDetailsResponseModel>(
        QString::fromLatin1(endpoint), [&model](const QString& key) { return model.userDetailParameters(key); },
        context, &decodeWithKey<GetUserDetailsResponseModel>, std::move(answer));
}

void EditProfileCall::send(const ProfileWebServicesModel& model, QObject* context, Answer answer)
{
    // The answer is moved into the callback, which owns it from then on.
    ServiceCall::post(
        QString::fromLatin1(endpoint), [&model](const QString& key) { return model.editProfileParameters(key); },
        context, [answer = std::move(answer)](const ServiceResult& result) { answer(result, noticeOf(result)); });
}

QString EditProfileCall::noticeOf(const ServiceResult& result)
{
    // On failure the reply is not read; the text comes from the result itself.
    if (result.ok)
        return anyToString(result.reply.value(QStringLiteral("message")));
    return result.failureText;
}
