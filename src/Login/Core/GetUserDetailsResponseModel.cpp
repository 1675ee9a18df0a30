/*
 * Turns the reply into a result flag, a message and a user.
 */
#include "Login/Core/GetUserDetailsResponseModel.h"

#include "Base/Converters.h"
#include "Login/Core/ReplyDecryption.h"

namespace {

UserModel userFromReply(const QVariantMap& dict, const QString& key)
{
    const QVariant detail = dict.value("userdetail");
    // A missing or wrongly shaped detail gives a user built from an empty map, without the stored
    // token.
    if (!ReplyDecryption::isTextKeyedDictionary(detail))
        return UserModel(QVariantMap());
    QVariantMap fields = ReplyDecryption::decryptedValues(detail.toMap(), key);
    // Added after deciphering, so that the stored token does not pass through the cipher.
    fields.insert("token", UserModel::loadUserDetail().token);
    return UserModel(fields);
}

} // namespace

GetUserDetailsResponseModel::GetUserDetailsResponseModel(const QVariantMap& dict, const QString& key)
    : resultFlag(anyToBool(dict.value("_resultflag"))), message(anyToString(dict.value("message"))),
      user(userFromReply(dict, key))
{
}
