#pragma once

#include <QString>
#include <QVariantMap>

// The send-otp reply. `mobile` is the address the OTP went to and `otp` the OTP
// itself, both deciphered with the exchange's key; neither is ever logged.
class LoginGetOTPResponseModel {
public:
    LoginGetOTPResponseModel(const QVariantMap& dict, const QString& key);

    bool _resultflag = false;
    QString mobile;
    QString message;
    QString otp;
};
