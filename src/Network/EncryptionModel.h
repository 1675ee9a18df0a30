#pragma once

#include <QString>

#include <optional>

// Field encryption shared with the service: AES-256-CBC with PKCS7 padding under
// a key derived from the per-request "access_token", a vector derived from the
// shared passphrase, cipher text as Base64.
class EncryptionModel {
public:
    // The shared instance reads the passphrase from AppConfig on every call, so a
    // changed setting takes effect at once.
    static EncryptionModel& shared();

    EncryptionModel() = default;
    explicit EncryptionModel(QString passphrase);

    // Base64 cipher text, percent-encoded for a URL query; "" for blank text or on failure.
    QString encrypt(const QString& text, const QString& key) const;
    // The plain text; the input when it cannot be cipher text; "" when deciphering fails.
    QString decrypt(const QString& text, const QString& key) const;

    // A fresh per-request key: an upper-case UUID text without braces.
    static QString makeRequestKey();

    QString iv() const;

private:
    std::optional<QString> passphrase_;
};
