#pragma once

#include "DevService.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

// Runs the local service in-process on an ephemeral loopback port for the
// fixture's lifetime and points the app's settings (base address and cipher
// passphrase) at it. Make one per test function, or one per test case in
// initTestCase() and call reset() in init().
class DevServiceFixture {
public:
    // 22 lower-case letters, like a deployment's passphrase.
    static constexpr const char* kPassphrase = "localtestivpassphrasex";

    // Options are taken as given except: an empty passphrase becomes
    // kPassphrase, and the port is always ephemeral. Stops the test run
    // (qFatal) when the server cannot listen.
    explicit DevServiceFixture(devservice::Options options = {});
    ~DevServiceFixture();
    DevServiceFixture(const DevServiceFixture&) = delete;
    DevServiceFixture& operator=(const DevServiceFixture&) = delete;

    devservice::Server& server() { return server_; }
    QString apiUrl() const;  // "http://127.0.0.1:PORT/api/"
    QString rootUrl() const; // "http://127.0.0.1:PORT/"
    QString passphrase() const;
    // Forgets recorded requests and failures, and points the settings at this server again.
    void reset();

    std::vector<devservice::RecordedRequest> requests() const;
    std::vector<devservice::RecordedRequest> requestsTo(const QString& endpoint) const;
    std::optional<devservice::RecordedRequest> lastRequest(const QString& endpoint) const;
    int requestCount(const QString& endpoint) const;
    // A field of the last request to an endpoint as the service deciphered it
    // (JSON fields by name, nested ones as "a.b", list items as "a[0]"); a
    // null QString when the field was absent or was not cipher text.
    QString decryptedField(const QString& endpoint, const QString& field) const;
    // A plain (not enciphered) top-level JSON field of the last request, as text.
    QString plainField(const QString& endpoint, const QString& field) const;

    QString lastOtp(const QString& emailOrMobile) const;
    void expireOtp(const QString& emailOrMobile);

    QString encrypt(const QString& plain, const QString& key) const;
    QString decrypt(const QString& cipherText, const QString& key) const;

    void setFailure(const QString& endpoint, const devservice::Failure& failure);
    // Shorthand: the endpoint answers with that kind until cleared (status for FailureKind::Status).
    void fail(const QString& endpoint, devservice::FailureKind kind, int status = 500, const QString& message = {});
    void clearFailures();

    // Creates the user when absent, then sets the given service fields
    // ("first_name", "middle_name", "last_name", "email", "mobile", "gender",
    // "date_of_birth"); returns the user id.
    QString createUser(const QString& emailOrMobile, const QVariantMap& fields = {});
    // Issues a token when the user has none.
    QString tokenForUser(const QString& userId);
    // The user as the service holds it, keys as in the service's replies
    // ("id", "first_name", ..., "token"); empty when there is no such user.
    QVariantMap userRecord(const QString& userId) const;

private:
    devservice::Server server_;
};
