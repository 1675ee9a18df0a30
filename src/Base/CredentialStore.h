#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

// The secret service behind the credential store. Every call answers exactly once, later,
// on the main thread; a locked keyring may take as long as its unlock prompt.
class CredentialKeyring {
public:
    enum class Answer { stored, notFound, refused };
    using ReadDone = std::function<void(Answer answer, const QString& value, const QString& reason)>;
    using WriteDone = std::function<void(Answer answer, const QString& reason)>;

    virtual ~CredentialKeyring() = default;
    virtual void read(const QString& service, const QString& key, ReadDone done) = 0;
    // An empty value removes the item.
    virtual void write(const QString& service, const QString& key, const QString& value, WriteDone done) = 0;
};

// The bearer token in the desktop's secret store (Secret Service through QtKeychain).
// Nothing here ever waits: the token is read once at start-up into memory, readers get the
// copy in memory, and every write lands in memory at once and in the store when it answers.
// When the store refuses (a locked keyring whose prompt was dismissed, no secret service),
// the token lives in memory for this run only, with one line in the log; it is never
// written to disk in the clear.
class CredentialStore : public QObject {
    Q_OBJECT
public:
    enum class Backend { unknown, secretStore, memoryOnly };

    static CredentialStore& shared();

    // Starts the one read of the stored token (nothing happens when it ran or a token was set
    // since). The store counts as loaded when the read answers or the wait bound has passed;
    // a later answer still fills the memory copy, unless a token was set meanwhile.
    void load();
    // Nothing is stored to read: the store counts as loaded, empty.
    void loadNothing();
    bool isLoaded() const { return m_loaded; }
    // Runs `then` now when loaded, else once loaded (not when `context` is gone by then).
    void whenLoaded(QObject* context, std::function<void()> then);
    // True once the memory copy is known: the read answered, there was nothing to read, or a
    // token was set. Unlike isLoaded(), never true merely because the wait bound passed.
    bool isSettled() const { return m_settled; }
    // Runs `then` now when settled, else once settled (not when `context` is gone by then).
    void whenSettled(QObject* context, std::function<void()> then);

    QString token() const { return m_token; }
    // An empty token removes the item.
    void setToken(const QString& token);
    void removeToken() { setToken(QString()); }

    // Where the token is kept; unknown until the store first answers.
    Backend backend() const { return m_backend; }
    // True while a write has not been answered.
    bool isWriting() const { return m_writing || m_pendingWrite.has_value(); }

    // Test seams: a service name of the test's own, the wait bound of the start-up read, a
    // keyring of the test's own (null restores QtKeychain), and a fresh start (memory copy and
    // backend state forgotten, answers still outstanding ignored; the store is untouched).
    void setServiceName(const QString& name);
    QString serviceName() const;
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    void setKeyring(std::unique_ptr<CredentialKeyring> keyring);
    void resetForTests();

    static constexpr const char* itemKey = "token";

signals:
    void loaded();
    void settled();
    // After each answered write: whether the store now holds what was last written.
    void writeAnswered(bool stored);

private:
    CredentialStore();
    CredentialKeyring& keyring();
    void finishLoading();
    void settle();
    void startWrite();
    enum class Refusal { read, store, remove };
    // One line in the log for the first refusal of a run; never the token.
    void refused(Refusal what, const QString& reason);

    std::unique_ptr<CredentialKeyring> m_keyring;
    QString m_serviceName;
    QString m_token;
    bool m_loaded = false;
    bool m_settled = false;
    bool m_reading = false;
    bool m_setSinceRead = false;
    bool m_writing = false;
    bool m_refusalLogged = false;
    std::optional<QString> m_pendingWrite;
    Backend m_backend = Backend::unknown;
    int m_timeoutMs = 3000;
    // Answers of an earlier generation (before a reset) are not listened to.
    quint64 m_generation = 0;
    QTimer m_loadBound;
};
