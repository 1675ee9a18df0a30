/*
 * Reads settings by type from UserDefaults and falls back to an empty or false value when the key
 * is empty, nothing is stored or the type does not fit. The three getters share stored().
 */
#include "Base/UserPreferences.h"

#include "Base/UserDefaults.h"

#include <QVariant>

namespace {
QVariant stored(const QString& key)
{
    return key.isEmpty() ? QVariant() : UserDefaults::standard().value(key);
}
} // namespace

QByteArray UserPreferences::dataForKey(const QString& key)
{
    const QVariant value = stored(key);
    // The type is checked first because toByteArray() would also convert other types, such as
    // text, into bytes.
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

bool UserPreferences::boolForKey(const QString& key)
{
    const QVariant value = stored(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // The settings file keeps no types: a Boolean comes back as its text.
    return value.typeId() == QMetaType::QString && value.toString() == QLatin1String("true");
}

QString UserPreferences::stringForKey(const QString& key)
{
    const QVariant value = stored(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void UserPreferences::setBool(const QString& key, bool value)
{
    UserDefaults::standard().setKeyedValue(key, value);
}
