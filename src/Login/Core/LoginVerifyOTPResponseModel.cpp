/*
 * Builds the verify-otp result and its user, merging top-level values of the reply into the nested
 * user map.
 */
#include "Login/Core/LoginVerifyOTPResponseModel.h"

#include "Base/Converters.h"
#include "Login/Core/ReplyDecryption.h"

namespace {

UserModel userFromReply(const QVariantMap& dict, const QString& key)
{
    const QVariant userData = dict.value("userData");
    QVariantMap fields = ReplyDecryption::isTextKeyedDictionary(userData) ? userData.toMap() : QVariantMap();
    // The order matters: the id goes in before deciphering so that it is deciphered too, and the
    // token after it so that it stays unchanged.
    fields.insert("id", anyToString(dict.value("userid")));
    fields = ReplyDecryption::decryptedValues(fields, key);
    fields.insert("token", anyToString(dict.value("token")));
    return UserModel(fields);
}

} // namespace

LoginVerifyOTPResponseModel::LoginVerifyOTPResponseModel(const QVariantMap& dict, const QString& key)
    : resultFlag(anyToBool(dict.value("_resultflag"))), message(anyToString(dict.value("message"))),
      user(userFromReply(dict, key))
{
}
