/*
 * Converts between nlohmann trees and QVariant values by two mirrored recursive walks, and wraps
 * them for whole documents. Incoming bytes go through parse, which checks them and then hands the
 * tree to toVariant; outgoing values go through fromVariant, then serialize, and jsonString
 * narrows that to containers. Failure travels as a flag beside the returned value, because null is
 * itself a legitimate JSON value. No state is kept between calls.
 */
#include "Network/Json.h"

#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <limits>

namespace {

QString toQString(const std::string& text)
{
    // The parser has already rejected invalid UTF-8.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string toStdString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

nlohmann::json failed(bool* ok)
{
    // Callers may pass no flag; the null returned here is then indistinguishable from a real one.
    if (ok)
        *ok = false;
    return nullptr;
}

} // namespace

namespace Json {

QVariant toVariant(const nlohmann::json& json)
{
    switch (json.type()) {
    case nlohmann::json::value_t::object: {
        QVariantMap map;
        for (auto it = json.begin(); it != json.end(); ++it)
            map.insert(toQString(it.key()), toVariant(it.value()));
        return map;
    }
    case nlohmann::json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(json.size()));
        for (const auto& element : json)
            list.append(toVariant(element));
        return list;
    }
    case nlohmann::json::value_t::string:
        return toQString(json.get_ref<const std::string&>());
    case nlohmann::json::value_t::boolean:
        return json.get<bool>();
    // The parser uses this type for negative numbers and the unsigned one for the rest, so both
    // need the narrowing to int.
    case nlohmann::json::value_t::number_integer: {
        const auto value = json.get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return int(value);
        return qlonglong(value);
    }
    case nlohmann::json::value_t::number_unsigned: {
        // Three ranges, tried from the narrowest: 5 becomes int, 3000000000 exceeds 2147483647 and
        // becomes qlonglong, and 9223372036854775808 (2^63) fits only qulonglong.
        const auto value = json.get<std::uint64_t>();
        if (value <= std::uint64_t(std::numeric_limits<int>::max()))
            return int(value);
        if (value <= std::uint64_t(std::numeric_limits<qlonglong>::max()))
            return qlonglong(value);
        return qulonglong(value);
    }
    case nlohmann::json::value_t::number_float:
        return json.get<double>();
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded:
        break;
    }
    // A valid QVariant holding nullptr, so a JSON null stays distinct from the invalid QVariant
    // that parse returns on failure.
    return QVariant::fromValue(nullptr);
}

nlohmann::json fromVariant(const QVariant& value, bool* ok)
{
    if (ok)
        *ok = true;
    // Must come before the switch, where an invalid value would reach the default case and count
    // as a failure.
    if (!value.isValid())
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return std::int64_t(value.toLongLong());
    // Kept apart from the signed types so that values above the signed 64-bit maximum do not turn
    // negative.
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return std::uint64_t(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // JSON has no NaN or infinity, and dump would silently write them as null.
        if (!std::isfinite(number))
            return failed(ok);
        return number;
    }
    case QMetaType::QString:
    case QMetaType::QChar:
        return toStdString(value.toString());
    case QMetaType::QStringList: {
        auto array = nlohmann::json::array();
        for (const QString& text : value.toStringList())
            array.push_back(toStdString(text));
        return array;
    }
    case QMetaType::QVariantList: {
        auto array = nlohmann::json::array();
        for (const QVariant& element : value.toList()) {
            // A local flag, because ok may be null and a bad element must still be noticed. One
            // failure abandons the whole array, so a list never comes out with elements missing.
            bool elementOk = true;
            array.push_back(fromVariant(element, &elementOk));
            if (!elementOk)
                return failed(ok);
        }
        return array;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        auto object = nlohmann::json::object();
        // A hash is converted to a map first, so one loop serves both. The order of the hash does
        // not reach the output, since the JSON object sorts its keys.
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            bool elementOk = true;
            object[toStdString(it.key())] = fromVariant(it.value(), &elementOk);
            if (!elementOk)
                return failed(ok);
        }
        return object;
    }
    // Types without a direct JSON form, such as QByteArray or QDateTime, are refused rather than
    // converted to text.
    default:
        return failed(ok);
    }
}

QVariant parse(const QByteArray& bytes, bool* ok)
{
    // The conversion recurses once a level: a reply nested deeper than any real one
    // is refused instead of running the stack out. Deeper values are never built.
    // JSON text never holds a NUL byte, but the parser takes one for the end of the input
    // and would accept a document with anything after it.
    if (bytes.contains('\0')) {
        if (ok)
            *ok = false;
        return {};
    }
    // Returning false from the callback only discards the value concerned; the enclosing document
    // can still parse successfully. This flag is what makes the whole input fail.
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth <= maxDepth)
            return true;
        tooDeep = true;
        return false;
    };
    // The last argument turns exceptions off, so malformed, empty or trailing input comes back as
    // a discarded value.
    auto json = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), limitDepth, false);
    if (json.is_discarded() || tooDeep) {
        if (ok)
            *ok = false;
        return {};
    }
    if (ok)
        *ok = true;
    return toVariant(json);
}

QByteArray serialize(const QVariant& value, bool pretty, bool* ok)
{
    // Tracked locally because the caller's flag is optional, while the early return below depends
    // on the outcome.
    bool converted = true;
    const nlohmann::json json = fromVariant(value, &converted);
    if (ok)
        *ok = converted;
    // Even the shortest valid JSON text has one character, so an empty array can only mean
    // failure.
    if (!converted)
        return {};
    // Text from QString is always valid UTF-8, so the replace handler never fires.
    const std::string text = json.dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

QString jsonString(const QVariant& value, bool pretty)
{
    const int type = value.typeId();
    // Scalars stop here although serialize accepts them: the number 5 gives "" from this function
    // but "5" from serialize. An empty map passes and gives "{}".
    const bool container = type == QMetaType::QVariantMap || type == QMetaType::QVariantHash ||
                           type == QMetaType::QVariantList || type == QMetaType::QStringList;
    if (!container)
        return {};
    bool ok = false;
    const QByteArray text = serialize(value, pretty, &ok);
    return ok ? QString::fromUtf8(text) : QString();
}

} // namespace Json
