/*
 * Keeps one login token in memory and mirrors it to the desktop keyring through asynchronous jobs.
 * A start-up read fills the memory copy, while a timer bounds how long the store takes to count as
 * loaded; setting a token replaces that copy at once and queues a write. Writes follow one
 * another, with a single pending slot for the newest value. Each request remembers the generation
 * it was made in, so a reset makes its answer void. A refused read or store switches the backend
 * to memory only.
 */
#include "Base/CredentialStore.h"

#include "Base/Log.h"

#include <QCoreApplication>
#include <QPointer>

#include <qt6keychain/keychain.h>

namespace {

// Errors other than a missing entry, such as a denied or unavailable keyring, count as a refusal.
CredentialKeyring::Answer answerOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return CredentialKeyring::Answer::stored;
    case QKeychain::EntryNotFound:
        return CredentialKeyring::Answer::notFound;
    default:
        return CredentialKeyring::Answer::refused;
    }
}

// The desktop's Secret Service. Jobs delete themselves once they have answered.
class QtKeychainKeyring : public CredentialKeyring {
public:
    void read(const QString& service, const QString& key, ReadDone done) override
    {
        auto* job = new QKeychain::ReadPasswordJob(service);
        prepare(job, key);
        QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
            const auto* reader = static_cast<QKeychain::ReadPasswordJob*>(finished);
            const Answer answer = answerOf(reader->error());
            done(answer, answer == Answer::stored ? reader->textData() : QString(), reader->errorString());
        });
        job->start();
    }

    void write(const QString& service, const QString& key, const QString& value, WriteDone done) override
    {
        QKeychain::Job* job = nullptr;
        // An empty value becomes a delete job, so the item disappears instead of staying behind as
        // an empty password.
        if (value.isEmpty()) {
            job = new QKeychain::DeletePasswordJob(service);
        } else {
            auto* writer = new QKeychain::WritePasswordJob(service);
            writer->setTextData(value);
            job = writer;
        }
        prepare(job, key);
        QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
            done(answerOf(finished->error()), finished->errorString());
        });
        job->start();
    }

private:
    static void prepare(QKeychain::Job* job, const QString& key)
    {
        job->setAutoDelete(true);
        // Never a plain-text file in place of the keyring.
        job->setInsecureFallback(false);
        job->setKey(key);
    }
};

} // namespace

CredentialStore& CredentialStore::shared()
{
    // Allocated once and never deleted, so its timer and connections are not torn down during
    // static destruction, when the application object may be gone.
    static CredentialStore* instance = new CredentialStore();
    return *instance;
}

CredentialStore::CredentialStore()
{
    m_loadBound.setSingleShot(true);
    connect(&m_loadBound, &QTimer::timeout, this, &CredentialStore::finishLoading);
}

CredentialKeyring& CredentialStore::keyring()
{
    // Created on first use, so a test that sets its own keyring beforehand does not touch the
    // desktop's. After setKeyring(nullptr) the next call makes a QtKeychain one again.
    if (!m_keyring)
        m_keyring = std::make_unique<QtKeychainKeyring>();
    return *m_keyring;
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

void CredentialStore::setKeyring(std::unique_ptr<CredentialKeyring> keyring)
{
    m_keyring = std::move(keyring);
    resetForTests();
}

void CredentialStore::resetForTests()
{
    // The new generation makes outstanding answers return early. They will then no longer clear
    // m_reading and m_writing, so both have to be cleared here, or later loads and writes would be
    // held back.
    ++m_generation;
    m_loadBound.stop();
    m_token.clear();
    m_loaded = false;
    m_settled = false;
    m_reading = false;
    m_setSinceRead = false;
    m_writing = false;
    m_refusalLogged = false;
    m_pendingWrite.reset();
    m_backend = Backend::unknown;
}

void CredentialStore::load()
{
    if (m_loaded || m_reading)
        return;
    m_reading = true;
    m_setSinceRead = false;
    // When the timer fires first, only loaded is emitted: m_reading stays true, and settled waits
    // for the answer or for a token to be set.
    m_loadBound.start(m_timeoutMs);
    const quint64 generation = m_generation;
    QPointer<CredentialStore> self(this);
    keyring().read(
        serviceName(), QString::fromLatin1(itemKey),
        [this, self, generation](CredentialKeyring::Answer answer, const QString& value, const QString& reason) {
            if (!self || generation != m_generation)
                return;
            m_reading = false;
            if (answer == CredentialKeyring::Answer::refused) {
                m_backend = Backend::memoryOnly;
                refused(Refusal::read, reason);
            } else {
                m_backend = Backend::secretStore;
                // A token set meanwhile (a login) is newer than the stored one.
                if (!m_setSinceRead)
                    m_token = value;
            }
            // After the bound has passed this does nothing, while settle() still runs, so
            // whenSettled callers learn of a late answer.
            finishLoading();
            settle();
        });
}

void CredentialStore::loadNothing()
{
    if (m_loaded || m_reading)
        return;
    finishLoading();
    settle();
}

// Reached from the timer, the read's answer, loadNothing and setToken; m_loaded lets whichever
// comes first emit the signal, once between resets.
void CredentialStore::finishLoading()
{
    m_loadBound.stop();
    if (m_loaded)
        return;
    m_loaded = true;
    emit loaded();
}

void CredentialStore::settle()
{
    if (m_settled)
        return;
    m_settled = true;
    emit settled();
}

void CredentialStore::whenSettled(QObject* context, std::function<void()> then)
{
    // A settled store calls back before this method returns, so callers must be ready for that.
    if (m_settled) {
        then();
        return;
    }
    connect(this, &CredentialStore::settled, context, std::move(then), Qt::SingleShotConnection);
}

void CredentialStore::whenLoaded(QObject* context, std::function<void()> then)
{
    if (m_loaded) {
        then();
        return;
    }
    connect(this, &CredentialStore::loaded, context, std::move(then), Qt::SingleShotConnection);
}

void CredentialStore::setToken(const QString& token)
{
    m_token = token;
    m_setSinceRead = true;
    // The value in memory is the one that counts from now on.
    finishLoading();
    settle();
    // Once refused, the store is not asked to keep a token again this run (each ask could
    // mean another unlock prompt), but an old token is still removed from it.
    if (m_backend == Backend::memoryOnly && !token.isEmpty())
        return;
    // Replaces a value still waiting: with A being written, setting B and then C sends A and C,
    // and B never reaches the keyring.
    m_pendingWrite = token;
    if (!m_writing)
        startWrite();
}

void CredentialStore::startWrite()
{
    if (!m_pendingWrite)
        return;
    const QString value = *m_pendingWrite;
    // Emptied before the request goes out, so that a token set while this write runs can take the
    // slot and be found by the answer.
    m_pendingWrite.reset();
    m_writing = true;
    const quint64 generation = m_generation;
    QPointer<CredentialStore> self(this);
    keyring().write(
        serviceName(), QString::fromLatin1(itemKey), value,
        [this, self, generation, removing = value.isEmpty()](CredentialKeyring::Answer answer, const QString& reason) {
            if (!self || generation != m_generation)
                return;
            m_writing = false;
            // Removing an item that was not there has the wanted result, so notFound counts as
            // success, but for a removal only.
            const bool done = answer == CredentialKeyring::Answer::stored ||
                              (removing && answer == CredentialKeyring::Answer::notFound);
            if (done) {
                // Only an unknown backend is changed: a removal that succeeds after a refusal must
                // not lift memoryOnly, or storing would be tried again.
                if (m_backend == Backend::unknown)
                    m_backend = Backend::secretStore;
            } else if (removing) {
                // Nothing is lost by a removal that failed; the store stays in use.
                refused(Refusal::remove, reason);
            } else {
                m_backend = Backend::memoryOnly;
                refused(Refusal::store, reason);
            }
            // Only the latest token matters: an earlier one that was refused is
            // not asked for again.
            if (m_pendingWrite && m_backend == Backend::memoryOnly && !m_pendingWrite->isEmpty())
                m_pendingWrite.reset();
            emit writeAnswered(done);
            // Sends the value that arrived during the write, and returns at once when there is
            // none.
            startWrite();
        });
}

void CredentialStore::refused(Refusal what, const QString& reason)
{
    if (m_refusalLogged)
        return;
    m_refusalLogged = true;
    // Indexed by Refusal, so the order must stay read, store, remove.
    static const char* const texts[] = {
        "The keyring did not give the stored login token (%1); this run keeps its login token in memory only",
        "The keyring did not store the login token (%1); it is kept in memory for this run only",
        "The keyring did not remove the stored login token (%1)",
    };
    qCWarning(grievanceLog).noquote()
        << QString::fromLatin1(texts[int(what)]).arg(reason.isEmpty() ? QStringLiteral("no reason given") : reason);
}
