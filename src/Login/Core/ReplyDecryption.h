#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Shared by the login replies that carry a user dictionary.
namespace ReplyDecryption {
// A JSON object (QVariantMap); lists, texts and nulls are not.
bool isTextKeyedDictionary(const QVariant& value);
// Every value as text, deciphered with the exchange's key.
QVariantMap decryptedValues(const QVariantMap& values, const QString& key);
} // namespace ReplyDecryption
