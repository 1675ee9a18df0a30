#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <type_traits>

// The app's log category, "grievance". Its debug lines (everything logValues writes) are
// hidden in a normal run; GRIEVANCE_DEBUG_LOG=1 in the environment shows them, and so do the
// Qt logging rules ("grievance.debug=true"). Its warnings always show.
// Secrets never reach it in the clear: dictionaries are always printed with the
// values of sensitive keys masked, and single secret values go through redacted().
const QLoggingCategory& grievanceLog();

namespace Log {
// The environment switch that shows the debug lines.
inline constexpr const char* debugSwitch = "GRIEVANCE_DEBUG_LOG";
bool isDebugEnabled();
// Test seam: shows or hides the debug lines for the rest of the run.
void setDebugEnabled(bool enabled);

// Test seam: receives every debug line that is shown, instead of the log; empty restores it.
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
