/*
 * Keeps key-value pairs in one process-wide QSettings and counts its synchronisations, so readers
 * can cache what they looked up. Both ways of changing a value end in synchronize(), which brings
 * the file up to date before it raises the counter.
 */
#include "Base/UserDefaults.h"

#include "Base/PrivatePaths.h"

#include <QFileInfo>
#include <QSettings>

#include <atomic>

namespace {
// Starts at 1, so a reader's zero-initialised copy counts as out of date.
std::atomic<quint64> changes{1};
} // namespace

UserDefaults& UserDefaults::standard()
{
    static UserDefaults instance;
    return instance;
}

UserDefaults::UserDefaults() : m_settings(std::make_unique<QSettings>())
{
    // The file holds the user's name, e-mail and mobile. Saving keeps the mode of
    // the file it replaces, so making it private once is enough.
    const QFileInfo file(m_settings->fileName());
    PrivatePaths::makeFolder(file.absolutePath());
    PrivatePaths::makeFile(file.absoluteFilePath());
}

UserDefaults::~UserDefaults() = default;

QVariant UserDefaults::value(const QString& key) const
{
    if (key.isEmpty())
        return {};
    return m_settings->value(key);
}

void UserDefaults::setKeyedValue(const QString& key, const QVariant& value)
{
    if (key.isEmpty())
        return;
    // Only an invalid QVariant removes the key, which removeObject() relies on. One holding
    // nullptr is valid, so it is stored here, though inside a map it would be dropped.
    if (!value.isValid())
        m_settings->remove(key);
    else if (value.typeId() == QMetaType::QVariantMap)
        m_settings->setValue(key, removingNullValues(value.toMap()));
    else
        m_settings->setValue(key, value);
    synchronize();
}

void UserDefaults::removeObject(const QString& key)
{
    setKeyedValue(key, QVariant());
}

void UserDefaults::synchronize()
{
    m_settings->sync();
    // Pairs with the acquire load in generation(): a thread that sees the new number also sees the
    // sync before it.
    changes.fetch_add(1, std::memory_order_release);
}

quint64 UserDefaults::generation()
{
    return changes.load(std::memory_order_acquire);
}

QString UserDefaults::fileName() const
{
    return m_settings->fileName();
}

bool UserDefaults::isNull(const QVariant& value)
{
    return !value.isValid() || value.typeId() == QMetaType::Nullptr;
}

QVariantMap UserDefaults::removingNullValues(const QVariantMap& dictionary)
{
    QVariantMap result;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        if (!isNull(it.value()))
            result.insert(it.key(), it.value());
    }
    return result;
}
