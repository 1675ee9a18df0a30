#pragma once

#include "Base/UserModel.h"

#include <QString>
#include <QVariantMap>

// The get-user-detail reply: the user of "userdetail", every value deciphered,
// carrying the token of the user stored now (the reply has none of its own).
class GetUserDetailsResponseModel {
public:
    GetUserDetailsResponseModel(const QVariantMap& dict, const QString& key);

    bool resultFlag = false;
    QString message;
    UserModel user;
};
