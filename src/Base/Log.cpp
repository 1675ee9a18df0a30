/*
 * Turns values into text lines and writes them to a sink or the debug log. logValueList() sends
 * each valid value through describe(), and writeLine() drops the line when debug output is off, so
 * hidden lines still cost their formatting. Masking goes by key: maps pass through redacted()
 * before printing, but a bare string has no key and is printed as it is unless the caller masks it
 * first.
 */
#include "Base/Log.h"

#include "Base/Converters.h"

#include <QByteArray>
#include <QDebug>
#include <QMutex>
#include <QStringList>

namespace {

QLoggingCategory& category()
{
    // Debug lines off unless asked for; info and warnings on.
    static QLoggingCategory log("grievance", QtInfoMsg);
    // A static's initializer runs once, so the environment is read at first use and cannot undo a
    // later setDebugEnabled(). An unset, zero or non-numeric value leaves the debug lines as they
    // were.
    static const bool switched = [] {
        if (qEnvironmentVariableIntValue(Log::debugSwitch) != 0)
            log.setEnabled(QtDebugMsg, true);
        return true;
    }();
    Q_UNUSED(switched)
    return log;
}

const QString kMask = QStringLiteral("<redacted>");

QMutex& sinkMutex()
{
    static QMutex mutex;
    return mutex;
}

Log::Sink& sinkSlot()
{
    static Log::Sink sink;
    return sink;
}

void writeLine(const QString& line)
{
    if (!Log::isDebugEnabled())
        return;
    QMutexLocker lock(&sinkMutex());
    // The sink runs with the mutex held, and this mutex is not recursive: a sink that logs a shown
    // line or calls setSink() would block forever.
    if (sinkSlot()) {
        sinkSlot()(line);
        return;
    }
    qCDebug(grievanceLog).noquote() << line;
}

// Expects a map already passed through redacted(), since nothing is masked at this level.
// QVariantMap iterates in key order, so the same map gives the same line.
QString describeMap(const QVariantMap& map)
{
    QStringList parts;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        parts << it.key() + QStringLiteral(": ") + Log::describe(it.value());
    return QStringLiteral("{") + parts.join(QStringLiteral(", ")) + QStringLiteral("}");
}

} // namespace

const QLoggingCategory& grievanceLog()
{
    return category();
}

namespace Log {

bool isDebugEnabled()
{
    return category().isDebugEnabled();
}

void setDebugEnabled(bool enabled)
{
    category().setEnabled(QtDebugMsg, enabled);
}

void setSink(Sink sink)
{
    QMutexLocker lock(&sinkMutex());
    sinkSlot() = std::move(sink);
}

bool isSensitiveKey(const QString& key)
{
    // These match as whole keys only. As a fragment, "otp" would also hit "hotpink".
    static const QStringList exact = {
        QStringLiteral("otp"),           QStringLiteral("userid"),   QStringLiteral("user_id"),
        QStringLiteral("gender"),        QStringLiteral("dob"),      QStringLiteral("date_of_birth"),
        QStringLiteral("authorization"), QStringLiteral("password"), QStringLiteral("aadhar"),
        QStringLiteral("aadhaar"),
    };
    // Any key naming a token, a person's name, an e-mail, a phone, an address or
    // a document number is treated as identity data.
    static const QStringList fragments = {
        QStringLiteral("token"),          QStringLiteral("otp_"),        QStringLiteral("_otp"),
        QStringLiteral("email"),          QStringLiteral("mobile"),      QStringLiteral("phone"),
        QStringLiteral("name"),           QStringLiteral("address"),     QStringLiteral("secret"),
        QStringLiteral("passcode"),       QStringLiteral("document_no"), QStringLiteral("documentno"),
        QStringLiteral("identification"),
    };
    // Both lists are in lower case, so the key is lowered to match: "Access_Token" contains
    // "token" and is masked. The fragment "name" also catches keys such as "fileName".
    const QString lower = key.toLower();
    if (exact.contains(lower))
        return true;
    for (const QString& fragment : fragments) {
        if (lower.contains(fragment))
            return true;
    }
    return false;
}

QString describe(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("nil");
    case QMetaType::Nullptr:
        return QStringLiteral("<null>");
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return QStringLiteral("<%1 bytes>").arg(value.toByteArray().size());
    case QMetaType::QVariantMap:
        return describeMap(redacted(value.toMap()));
    // Copied into a map because the masking and printing work on maps; this also gives the entries
    // a fixed order.
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        QVariantMap map;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return describeMap(redacted(map));
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QStringList parts;
        // Each item goes through describe() again, so a map inside a list is masked too.
        for (const QVariant& item : value.toList())
            parts << describe(item);
        return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
    }
    default:
        break;
    }
    // An empty result sends the value on to Qt's own string conversion, and failing that to its
    // debug form.
    const QString number = anyToString(value);
    if (!number.isEmpty())
        return number;
    if (value.canConvert<QString>())
        return value.toString();
    QString text;
    QDebug(&text).nospace().noquote() << value;
    return text;
}

} // namespace Log

void logValueList(const QVariantList& values)
{
    for (const QVariant& value : values) {
        if (value.isValid())
            writeLine(Log::describe(value));
    }
}

QString redacted(const QString& secret)
{
    // An empty secret stays empty, so the log still shows whether there was one.
    return secret.isEmpty() ? QString() : kMask;
}

QVariantMap redacted(const QVariantMap& values)
{
    QVariantMap copy;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // The key is tested before the value is looked at, so a map or list under a sensitive key
        // is replaced whole: {"address": {"city": "A"}} becomes {"address": "<redacted>"}.
        if (Log::isSensitiveKey(it.key()))
            copy.insert(it.key(), kMask);
        else
            copy.insert(it.key(), redacted(it.value()));
    }
    return copy;
}

// Maps go to the map overload, which calls back here for its values, so masking reaches a map in a
// list in a map.
QVariant redacted(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantMap)
        return redacted(value.toMap());
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList list;
        for (const QVariant& item : value.toList())
            list << redacted(item);
        return list;
    }
    return value;
}
