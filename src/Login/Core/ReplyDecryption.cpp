/*
 * Recognises a user dictionary in a reply and deciphers it value by value, leaving its keys as
 * they came.
 */
#include "Login/Core/ReplyDecryption.h"

#include "Base/Converters.h"
#include "Network/EncryptionModel.h"

namespace ReplyDecryption {

bool isTextKeyedDictionary(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantMap;
}

QVariantMap decryptedValues(const QVariantMap& values, const QString& key)
{
    const EncryptionModel& cipher = EncryptionModel::shared();
    QVariantMap result;
    // Values that are not text, such as numbers, become text first.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        result.insert(it.key(), cipher.decrypt(anyToString(it.value()), key));
    return result;
}

} // namespace ReplyDecryption
