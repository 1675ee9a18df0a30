#pragma once

#include "Base/UserModel.h"

#include <QString>
#include <QVariantMap>

// The verify-otp reply: the user of "userData" with the top-level "userid" as id,
// every value deciphered, and the top-level "token" as it came.
class LoginVerifyOTPResponseModel {
public:
    LoginVerifyOTPResponseModel(const QVariantMap& dict, const QString& key);

    bool resultFlag = false;
    QString message;
    UserModel user;
};
