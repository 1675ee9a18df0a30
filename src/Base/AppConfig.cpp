#include "Base/AppConfig.h"

#include "Base/Bundle.h"
#include "Base/UserDefaults.h"

#include <QHash>
#include <QMutex>
#include <QSettings>

#include <optional>

namespace {
QString& baseOverride()
{
    static QString value;
    return value;
}
QString& ivOverride()
{
    static QString value;
    return value;
}

// Read once for each bundle folder: the values are asked for on every
// encrypted field.
QString bundledDefault(const QString& key)
{
    static QMutex mutex;
    static std::optional<QByteArray> loadedFor;
    static QHash<QString, QString> values;
    // Only the variable moves the bundle while the app runs; resolving the path costs more.
    const QByteArray bundleDir = qgetenv("GRIEVANCE_BUNDLE_DIR");
    const QMutexLocker lock(&mutex);
    if (loadedFor != bundleDir) {
        values.clear();
        const QSettings defaults(Bundle::path("ServiceDefaults.ini"), QSettings::IniFormat);
        for (const QString& name : defaults.allKeys())
            values.insert(name, defaults.value(name).toString());
        loadedFor = bundleDir;
    }
    return values.value(key);
}

// What a setting resolved to, kept until the stored values or the bundle folder
// may have changed: the passphrase is asked for on every encrypted field, some
// forty times a request, and reading the settings costs more than enciphering.
struct Resolved {
    quint64 generation = 0;
    QByteArray bundleDir;
    QString value;
};

QString lookup(const char* envName, const QString& key, Resolved& resolved)
{
    if (!qEnvironmentVariableIsEmpty(envName))
        return qEnvironmentVariable(envName);
    // The user's settings live in memory in the app's one QSettings, so a changed
    // value shows at once; the bundled file never changes while the app runs.
    const quint64 generation = UserDefaults::generation(); // before the read, so a write meanwhile reads again
    const QByteArray bundleDir = qgetenv("GRIEVANCE_BUNDLE_DIR");
    if (resolved.generation == generation && resolved.bundleDir == bundleDir)
        return resolved.value;
    const QVariant user = UserDefaults::standard().value(key);
    resolved.value = user.isValid() ? user.toString() : bundledDefault(key);
    resolved.generation = generation;
    resolved.bundleDir = bundleDir;
    return resolved.value;
}
} // namespace

namespace AppConfig {

QString apiBaseURL()
{
    thread_local Resolved resolved;
    QString url =
        !baseOverride().isEmpty() ? baseOverride() : lookup("GRIEVANCE_API_BASE_URL", "service/apiBaseURL", resolved);
    if (!url.isEmpty() && !url.endsWith('/'))
        url += '/';
    return url;
}

QString serviceRootURL()
{
    QString url = apiBaseURL();
    if (url.endsWith("api/"))
        url.chop(4);
    return url;
}

QString ivPassphrase()
{
    thread_local Resolved resolved;
    return !ivOverride().isEmpty() ? ivOverride() : lookup("GRIEVANCE_IV_PASSPHRASE", "service/ivPassphrase", resolved);
}

void setApiBaseURLOverride(const QString& url)
{
    baseOverride() = url;
}
void setIvPassphraseOverride(const QString& passphrase)
{
    ivOverride() = passphrase;
}
void clearOverrides()
{
    baseOverride().clear();
    ivOverride().clear();
}

} // namespace AppConfig
