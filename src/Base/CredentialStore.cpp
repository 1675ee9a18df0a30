#include "Base/CredentialStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QtDebug>

#include <qt6keychain/keychain.h>

#include <functional>
#include <optional>

namespace {

// Runs a keychain job and waits for it, but never longer than the bound; gives
// the job's error, or nothing when it did not answer in time. A job that
// outlives the wait deletes itself when it finally finishes, unheard.
std::optional<QKeychain::Error> runJob(QKeychain::Job* job, int timeoutMs,
                                       const std::function<void(QKeychain::Job*)>& onSuccess = {})
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(CredentialStore::itemKey);
    QEventLoop loop;
    std::optional<QKeychain::Error> result;
    // Bound to the loop, so a late answer finds no one listening.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        result = done->error();
        if (*result == QKeychain::NoError && onSuccess)
            onSuccess(done);
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!result)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

} // namespace

CredentialStore& CredentialStore::shared()
{
    static CredentialStore instance;
    return instance;
}

QString CredentialStore::serviceName() const
{
    if (!m_serviceName.isEmpty())
        return m_serviceName;
    const QString org = QCoreApplication::organizationName();
    const QString app = QCoreApplication::applicationName();
    return org.isEmpty() ? app : org + '/' + app;
}

void CredentialStore::setServiceName(const QString& name)
{
    m_serviceName = name;
    resetForTests();
}

void CredentialStore::resetForTests()
{
    m_token.clear();
    m_loaded = false;
    m_backend = Backend::unknown;
}

void CredentialStore::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    QString text;
    const auto error = runJob(new QKeychain::ReadPasswordJob(serviceName()), m_timeoutMs, [&text](QKeychain::Job* job) {
        text = static_cast<QKeychain::ReadPasswordJob*>(job)->textData();
    });
    if (error == QKeychain::NoError || error == QKeychain::EntryNotFound) {
        m_backend = Backend::secretStore;
        m_token = text;
        return;
    }
    qWarning("Secret store unavailable (%s); the token is kept for this run only",
             error ? qPrintable(QString::number(int(*error))) : "no answer");
    m_backend = Backend::memoryOnly;
}

QString CredentialStore::token()
{
    load();
    return m_token;
}

void CredentialStore::setToken(const QString& token)
{
    load();
    m_token = token;
    writeToStore(token);
}

void CredentialStore::removeToken()
{
    setToken(QString());
}

void CredentialStore::writeToStore(const QString& token)
{
    if (m_backend != Backend::secretStore)
        return;
    QKeychain::Job* job = nullptr;
    if (token.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(serviceName());
    } else {
        auto* write = new QKeychain::WritePasswordJob(serviceName());
        write->setTextData(token);
        job = write;
    }
    const auto error = runJob(job, m_timeoutMs);
    if (error == QKeychain::NoError || (token.isEmpty() && error == QKeychain::EntryNotFound))
        return;
    qWarning("Secret store write failed (%s); the token is kept for this run only",
             error ? qPrintable(QString::number(int(*error))) : "no answer");
    m_backend = Backend::memoryOnly;
}
