#include "Network/EncryptionModel.h"

#include "Base/AppConfig.h"
#include "Base/LazyLibrary.h"
#include "Base/Log.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QStringDecoder>
#include <QUuid>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <memory>

namespace {

constexpr int kBlockSize = 16;

// libcrypto opens with the first cipher, not with the app.
// clang-format off
#define GRIEVANCE_CRYPTO_FUNCTIONS(X) \
    X(ERR_get_error, ERR_get_error) \
    X(ERR_clear_error, ERR_clear_error) \
    X(ERR_error_string_n, ERR_error_string_n) \
    X(EVP_CIPHER_CTX_new, EVP_CIPHER_CTX_new) \
    X(EVP_CIPHER_CTX_free, EVP_CIPHER_CTX_free) \
    X(EVP_CIPHER_fetch, EVP_CIPHER_fetch) \
    X(EVP_CipherInit_ex, EVP_CipherInit_ex) \
    X(EVP_CipherUpdate, EVP_CipherUpdate) \
    X(EVP_CipherFinal_ex, EVP_CipherFinal_ex)
// clang-format on
GRIEVANCE_LAZY_LIBRARY(Crypto, crypto, "crypto", OPENSSL_VERSION_MAJOR, "cipher library", GRIEVANCE_CRYPTO_FUNCTIONS)

// The first `length` characters of the lowercase hex SHA-256 of the UTF-8 text,
// used as raw ASCII bytes: that is how the service derives key and vector.
QByteArray hexDigestPrefix(const QString& text, int length)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(length);
}

// A request enciphers all its fields under one key and every request under the
// same passphrase, so the last derivation is kept (one for each length, per thread).
template <int Length> const QByteArray& cachedDigestPrefix(const QString& text)
{
    thread_local QString lastText;
    thread_local QByteArray lastDerived;
    if (lastDerived.isEmpty() || text != lastText) {
        lastDerived = hexDigestPrefix(text, Length);
        lastText = text;
    }
    return lastDerived;
}

QString openSslError()
{
    const unsigned long code = crypto().ERR_get_error();
    crypto().ERR_clear_error();
    if (code == 0)
        return QStringLiteral("cipher failure");
    char buffer[256];
    crypto().ERR_error_string_n(code, buffer, sizeof buffer);
    return QString::fromLatin1(buffer);
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { crypto().EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// One AES-256-CBC pass with PKCS7 padding. Returns nullopt and sets `error` on failure.
std::optional<QByteArray> runCipher(bool encrypting, const QByteArray& input, const QByteArray& key,
                                    const QByteArray& iv, QString* error)
{
    if (!crypto().loaded) {
        *error = QStringLiteral("the cipher library could not be loaded");
        return std::nullopt;
    }
    CipherContext ctx(crypto().EVP_CIPHER_CTX_new());
    if (!ctx) {
        *error = openSslError();
        return std::nullopt;
    }
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.constData());
    // Fetched once: looking the cipher up by name costs more than enciphering a field.
    static EVP_CIPHER* const aes = crypto().EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    if (!aes || crypto().EVP_CipherInit_ex(ctx.get(), aes, nullptr, keyBytes, ivBytes, encrypting ? 1 : 0) != 1) {
        *error = openSslError();
        return std::nullopt;
    }
    QByteArray output(input.size() + kBlockSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (crypto().EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                                  int(input.size())) != 1) {
        *error = openSslError();
        return std::nullopt;
    }
    int finalWritten = 0;
    if (crypto().EVP_CipherFinal_ex(ctx.get(), out + written, &finalWritten) != 1) {
        *error = openSslError();
        return std::nullopt;
    }
    output.truncate(written + finalWritten);
    return output;
}

// Standard alphabet, "=" padding, no line breaks, length a multiple of 4.
std::optional<QByteArray> decodeStrictBase64(const QString& text)
{
    if (text.size() % 4 != 0 || text.contains('\n') || text.contains('\r'))
        return std::nullopt;
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

} // namespace

EncryptionModel& EncryptionModel::shared()
{
    static EncryptionModel instance;
    return instance;
}

EncryptionModel::EncryptionModel(QString passphrase) : passphrase_(std::move(passphrase)) {}

QString EncryptionModel::iv() const
{
    return passphrase_ ? *passphrase_ : AppConfig::ivPassphrase();
}

QString EncryptionModel::encrypt(const QString& text, const QString& key) const
{
    if (text.trimmed().isEmpty())
        return {};
    QString error;
    const auto cipher =
        runCipher(true, text.toUtf8(), cachedDigestPrefix<32>(key), cachedDigestPrefix<16>(iv()), &error);
    if (!cipher) {
        logValues(QStringLiteral("Error encrypting - ") + error);
        return {};
    }
    // Every Base64 character ("+", "/", "=" included) is allowed in a query as it stands.
    return QString::fromLatin1(cipher->toBase64());
}

QString EncryptionModel::decrypt(const QString& text, const QString& key) const
{
    QString value = text;
    if (value.endsWith('\n'))
        value.chop(1);
    if (value.trimmed().isEmpty())
        return value;
    const auto bytes = decodeStrictBase64(value);
    // Plain values the service sends in the clear ("male", "1024") may be valid
    // Base64 too; only a whole number of cipher blocks can be cipher text.
    if (!bytes || bytes->isEmpty() || bytes->size() % kBlockSize != 0)
        return value;
    QString error;
    const auto plain = runCipher(false, *bytes, cachedDigestPrefix<32>(key), cachedDigestPrefix<16>(iv()), &error);
    if (!plain) {
        logValues(QStringLiteral("Error decrypting - ") + error);
        return {};
    }
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString result = decoder(*plain);
    if (decoder.hasError())
        return {};
    return result;
}

QString EncryptionModel::makeRequestKey()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
