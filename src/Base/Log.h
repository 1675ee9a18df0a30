#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <type_traits>

// The app's only logging: plain lines on standard output, no levels.
// Secrets never reach it in the clear: dictionaries are always printed with the
// values of sensitive keys masked, and single secret values go through redacted().
namespace Log {
// Test seam: receives every line instead of standard output; empty restores it.
using Sink = std::function<void(const QString& line)>;
void setSink(Sink sink);

// True for keys whose values must not be logged: tokens, OTPs, "access_token",
// the Authorization header and the identity fields (names, e-mail, mobile, ids...).
bool isSensitiveKey(const QString& key);
// The default text form of a value, with sensitive values masked.
QString describe(const QVariant& value);

template <class T> QVariant toVariant(const T& value)
{
    if constexpr (std::is_constructible_v<QVariant, const T&>)
        return QVariant(value);
    else
        return QVariant::fromValue(value);
}
template <class T> QVariant toVariant(const std::optional<T>& value)
{
    return value ? toVariant(*value) : QVariant();
}
} // namespace Log

// Writes each present value on a line of its own; absent (invalid) values are skipped.
void logValueList(const QVariantList& values);
template <class... T> void logValues(const T&... values)
{
    logValueList(QVariantList{Log::toVariant(values)...});
}

// "<redacted>" for a non-empty secret (token, OTP, decrypted identity value), else "".
QString redacted(const QString& secret);
// A copy with the values of sensitive keys masked, at any depth.
QVariantMap redacted(const QVariantMap& values);
QVariant redacted(const QVariant& value);
