#pragma once

#include <QString>

// The bearer token in the desktop's secret store (Secret Service through
// QtKeychain). The store is asynchronous, the app's readers are not: the token
// is loaded once into memory, with a short bounded wait, and every write goes to
// memory and to the store. When no secret store answers, the token lives in
// memory for this run only; it is never written to disk in the clear.
class CredentialStore {
public:
    enum class Backend { unknown, secretStore, memoryOnly };

    static CredentialStore& shared();

    QString token();
    // An empty token removes the item.
    void setToken(const QString& token);
    void removeToken();

    // Where the token is kept; unknown until the first access.
    Backend backend() const { return m_backend; }

    // Test seams: a service name of the test's own, the wait bound, and a fresh
    // start (cache and backend state forgotten; the store itself is untouched).
    void setServiceName(const QString& name);
    QString serviceName() const;
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    void resetForTests();

    static constexpr const char* itemKey = "token";

private:
    CredentialStore() = default;
    void load();
    void writeToStore(const QString& token);

    QString m_serviceName;
    QString m_token;
    bool m_loaded = false;
    Backend m_backend = Backend::unknown;
    int m_timeoutMs = 3000;
};
