#pragma once

#include <QByteArray>
#include <QString>

// Typed reads of the standard user defaults. A key "" or a key holding
// something else gives the default: empty data, false or "".
class UserPreferences {
public:
    static QByteArray dataForKey(const QString& key);
    static bool boolForKey(const QString& key);
    static QString stringForKey(const QString& key);

    static void setBool(const QString& key, bool value);

    UserPreferences() = delete;
};
