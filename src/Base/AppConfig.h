#pragma once

#include <QString>

// Deployment settings: the service's base address and the shared passphrase of
// the field encryption. Looked up in order: the environment, the user's settings
// file, the bundle's "ServiceDefaults.ini". Nothing secret is compiled in.
namespace AppConfig {
// Scheme, host and "/api/", e.g. "https://host/api/". Always ends with "/".
QString apiBaseURL();
// The service's root ("https://host/"), for the web pages on the same host.
QString serviceRootURL();
// The passphrase from which the encryption's initialisation vector is derived.
QString ivPassphrase();

// Test seam: overrides win over every other source until cleared.
void setApiBaseURLOverride(const QString& url);
void setIvPassphraseOverride(const QString& passphrase);
void clearOverrides();
} // namespace AppConfig

// The short name the request code uses for the base address.
inline QString apiBaseURL()
{
    return AppConfig::apiBaseURL();
}
