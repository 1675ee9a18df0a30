#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The app's key-value store: QSettings on the user's settings file (the same
// file AppConfig reads). Every write is synchronised at once.
class UserDefaults {
public:
    static UserDefaults& standard();

    // The value stored under the key; an invalid QVariant when nothing is stored.
    QVariant value(const QString& key) const;
    QVariant keyedValue(const QString& key) const { return value(key); }

    // An invalid value removes the key; a dictionary loses its null entries
    // (top level only); anything else is stored as it is.
    void setKeyedValue(const QString& key, const QVariant& value);
    void removeObject(const QString& key);
    // Writes pending changes and picks up changes made to the file meanwhile.
    void synchronize();

    QString fileName() const;

    // Changes whenever the stored values may have changed (a write, or a
    // synchronisation that may have read the file again), so a reader can keep
    // what it looked up until then.
    static quint64 generation();

    static QVariantMap removingNullValues(const QVariantMap& dictionary);
    static bool isNull(const QVariant& value);

    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;
    ~UserDefaults();

private:
    UserDefaults();
    std::unique_ptr<QSettings> m_settings;
};
