#include "Base/AppConfig.h"

#include "Base/Bundle.h"

#include <QSettings>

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

QString lookup(const char* envName, const QString& key)
{
    const QString fromEnv = qEnvironmentVariable(envName);
    if (!fromEnv.isEmpty())
        return fromEnv;
    QSettings user;
    if (user.contains(key))
        return user.value(key).toString();
    QSettings defaults(Bundle::path("ServiceDefaults.ini"), QSettings::IniFormat);
    return defaults.value(key).toString();
}
} // namespace

namespace AppConfig {

QString apiBaseURL()
{
    QString url = !baseOverride().isEmpty() ? baseOverride() : lookup("GRIEVANCE_API_BASE_URL", "service/apiBaseURL");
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
    return !ivOverride().isEmpty() ? ivOverride() : lookup("GRIEVANCE_IV_PASSPHRASE", "service/ivPassphrase");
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
