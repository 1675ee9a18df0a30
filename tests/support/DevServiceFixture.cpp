/*
 * Owns an in-process service and keeps the app's settings pointed at it from construction to
 * destruction. Most methods convert between QString and std::string and forward to the server. The
 * request queries build on each other: requestsTo() filters by endpoint, lastRequest() takes the
 * newest match, and the field readers look inside that one.
 */
#include "support/DevServiceFixture.h"

#include "Base/AppConfig.h"

#include <QtGlobal>

namespace {
// Runs in the constructor's initializer list, because the server needs its final options when it
// is constructed. Port 0 asks the system for a free port.
devservice::Options prepared(devservice::Options options)
{
    if (options.ivPassphrase.empty())
        options.ivPassphrase = DevServiceFixture::kPassphrase;
    options.port = 0;
    return options;
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}
std::string ss(const QString& text)
{
    return text.toStdString();
}
} // namespace

DevServiceFixture::DevServiceFixture(devservice::Options options) : server_(prepared(std::move(options)))
{
    if (server_.start() == 0)
        qFatal("DevServiceFixture: the local service could not listen on 127.0.0.1");
    // The address contains the port, which is known only once the server has started, so the
    // settings are written after start().
    AppConfig::setApiBaseURLOverride(apiUrl());
    AppConfig::setIvPassphraseOverride(passphrase());
}

DevServiceFixture::~DevServiceFixture()
{
    server_.stop();
    AppConfig::clearOverrides();
}

QString DevServiceFixture::apiUrl() const
{
    return qs(server_.apiUrl());
}
QString DevServiceFixture::rootUrl() const
{
    return qs(server_.rootUrl());
}
QString DevServiceFixture::passphrase() const
{
    return qs(server_.passphrase());
}

// Users created earlier are not removed here, so test cases sharing one fixture should use
// different addresses or expect existing records.
void DevServiceFixture::reset()
{
    server_.clearRequests();
    server_.clearFailures();
    AppConfig::setApiBaseURLOverride(apiUrl());
    AppConfig::setIvPassphraseOverride(passphrase());
}

std::vector<devservice::RecordedRequest> DevServiceFixture::requests() const
{
    return server_.requests();
}

std::vector<devservice::RecordedRequest> DevServiceFixture::requestsTo(const QString& endpoint) const
{
    return server_.requestsTo(ss(endpoint));
}

std::optional<devservice::RecordedRequest> DevServiceFixture::lastRequest(const QString& endpoint) const
{
    auto matching = requestsTo(endpoint);
    if (matching.empty())
        return std::nullopt;
    // The vector is this function's own copy, so moving its last element out does not disturb the
    // server's log.
    return std::move(matching.back());
}

int DevServiceFixture::requestCount(const QString& endpoint) const
{
    return static_cast<int>(requestsTo(endpoint).size());
}

QString DevServiceFixture::decryptedField(const QString& endpoint, const QString& field) const
{
    const auto last = lastRequest(endpoint);
    if (!last)
        return {};
    const auto it = last->decrypted.find(ss(field));
    // A missing field gives a null QString, while one deciphered to empty text gives an empty
    // string that is not null; isNull() tells them apart.
    return it == last->decrypted.end() ? QString() : qs(it->second);
}

QString DevServiceFixture::plainField(const QString& endpoint, const QString& field) const
{
    const auto last = lastRequest(endpoint);
    // The contains() check must come before the lookup: reading a missing key from a const JSON
    // object is undefined.
    if (!last || !last->json.is_object() || !last->json.contains(ss(field)))
        return {};
    const auto& value = last->json[ss(field)];
    // Strings come back without quotes and other values as JSON text, so 5 gives "5" and true
    // gives "true".
    return value.is_string() ? qs(value.get<std::string>()) : qs(value.dump());
}

QString DevServiceFixture::lastOtp(const QString& emailOrMobile) const
{
    return qs(server_.lastOtp(ss(emailOrMobile)));
}

void DevServiceFixture::expireOtp(const QString& emailOrMobile)
{
    server_.expireOtp(ss(emailOrMobile));
}

QString DevServiceFixture::encrypt(const QString& plain, const QString& key) const
{
    return qs(server_.encrypt(ss(plain), ss(key)));
}

QString DevServiceFixture::decrypt(const QString& cipherText, const QString& key) const
{
    return qs(server_.decrypt(ss(cipherText), ss(key)));
}

void DevServiceFixture::setFailure(const QString& endpoint, const devservice::Failure& failure)
{
    server_.setFailure(ss(endpoint), failure);
}

void DevServiceFixture::fail(const QString& endpoint, devservice::FailureKind kind, int status, const QString& message)
{
    devservice::Failure failure;
    failure.kind = kind;
    failure.status = status;
    failure.message = ss(message);
    server_.setFailure(ss(endpoint), failure);
}

void DevServiceFixture::clearFailures()
{
    server_.clearFailures();
}

QString DevServiceFixture::createUser(const QString& emailOrMobile, const QVariantMap& fields)
{
    const std::string id = server_.ensureUser(ss(emailOrMobile));
    // Values go through QVariant's toString(), so a number is stored as its text.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        server_.setUserField(id, ss(it.key()), ss(it.value().toString()));
    return qs(id);
}

QString DevServiceFixture::tokenForUser(const QString& userId)
{
    return qs(server_.tokenForUser(ss(userId)));
}

QVariantMap DevServiceFixture::userRecord(const QString& userId) const
{
    QVariantMap record;
    const auto user = server_.user(ss(userId));
    if (!user.is_object())
        return record;
    // Each value must be a JSON string; get<std::string>() throws for any other type.
    for (auto it = user.begin(); it != user.end(); ++it)
        record.insert(qs(it.key()), qs(it.value().get<std::string>()));
    return record;
}
