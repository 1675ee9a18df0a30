#pragma once

// Logging in to the local service by OTP over HTTP, as the app does it.

#include "HttpProbe.h"
#include "support/DevServiceFixture.h"

#include <QUuid>

inline QString freshKey()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

inline std::string s(const QString& text)
{
    return text.toStdString();
}

inline void sendOtp(const DevServiceFixture& service, const QString& address)
{
    const QString key = freshKey();
    postJson(service.apiUrl() + "send-otp", {{"emailormobile", s(service.encrypt(address, key))},
                                             {"access_token", s(key)},
                                             {"usertye", "citizens"},
                                             {"isresend", true}});
}

// The verify-otp reply, with the request's key added under "_key".
inline HttpAnswer verifyOtp(const DevServiceFixture& service, const QString& address, const QString& otp,
                            const QString& otpType = {})
{
    const QString key = freshKey();
    HttpAnswer answer = postJson(service.apiUrl() + "verify-otp", {{"emailormobile", s(service.encrypt(address, key))},
                                                                   {"access_token", s(key)},
                                                                   {"usertye", "citizens"},
                                                                   {"otp", s(service.encrypt(otp, key))},
                                                                   {"otp_type", s(otpType)}});
    answer.json["_key"] = s(key);
    return answer;
}

// Sends an OTP to the address and logs in with it; returns the verify-otp reply.
inline HttpAnswer loginByOtp(const DevServiceFixture& service, const QString& address, const QString& otpType = {})
{
    sendOtp(service, address);
    return verifyOtp(service, address, service.lastOtp(address), otpType);
}
