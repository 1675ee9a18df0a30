/*
 * Turns a file's bytes into text for a preview and wraps such text as an HTML page. textOf() reads
 * the file under a size cap, tries the formatter that suits its type and falls back to plain UTF-8
 * when that formatter gives nothing. A property list passes through two steps, from libplist nodes
 * to QVariants and from those to indented text, while JSON is written straight from the parsed
 * document. Failures travel as an empty optional, not as an exception.
 */
#include "Files/Core/PreviewText.h"

#include "Base/LazyLibrary.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QStringDecoder>
#include <QTimeZone>
#include <QVariantList>
#include <QVariantMap>

#include <nlohmann/json.hpp>
#include <plist/plist.h>

#include <memory>

namespace PreviewText {
namespace {

using Json = nlohmann::ordered_json;

// libplist opens with the first property list previewed, not with the app.
// clang-format off
#define GRIEVANCE_PLIST_FUNCTIONS(X) \
    X(plist_array_get_item, plist_array_get_item) \
    X(plist_array_get_size, plist_array_get_size) \
    X(plist_dict_new_iter, plist_dict_new_iter) \
    X(plist_dict_next_item, plist_dict_next_item) \
    X(plist_free, plist_free) \
    X(plist_from_memory, plist_from_memory) \
    X(plist_get_bool_val, plist_get_bool_val) \
    X(plist_get_data_val, plist_get_data_val) \
    X(plist_get_date_val, plist_get_date_val) \
    X(plist_get_node_type, plist_get_node_type) \
    X(plist_get_real_val, plist_get_real_val) \
    X(plist_get_string_val, plist_get_string_val) \
    X(plist_get_uid_val, plist_get_uid_val) \
    X(plist_get_uint_val, plist_get_uint_val)
// clang-format on
GRIEVANCE_LAZY_LIBRARY(Plist, libplist, "plist-2.0", 3, "property list library", GRIEVANCE_PLIST_FUNCTIONS)

struct PlistFree {
    // Frees the whole tree, so only the root may be held by a PlistPtr; the child nodes belong to
    // it.
    void operator()(plist_t node) const { libplist().plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Seconds between 1970 and 2001, the property-list epoch.
constexpr qint64 plistEpochOffset = 978307200;

// Takes over a string that libplist allocated: the text is copied first, then the buffer is freed.
// A null pointer gives a null QString, and free() accepts it.
QString takeString(char* value)
{
    const QString text = value ? QString::fromUtf8(value) : QString();
    free(value);
    return text;
}

// Copies a node and, by recursion, everything below it, so the result outlives the tree. A node of
// no usable type gives an invalid QVariant: at the root readPropertyList() takes that as failure,
// deeper down it stays as an entry and prints as "".
QVariant toVariant(plist_t node)
{
    switch (libplist().plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        libplist().plist_get_bool_val(node, &value);
        return bool(value);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        libplist().plist_get_uint_val(node, &value);
        // Negative integers are kept as their two's complement.
        return qlonglong(value);
    }
    case PLIST_REAL: {
        double value = 0;
        libplist().plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING: {
        char* value = nullptr;
        libplist().plist_get_string_val(node, &value);
        return takeString(value);
    }
    case PLIST_DATA: {
        char* value = nullptr;
        uint64_t length = 0;
        libplist().plist_get_data_val(node, &value, &length);
        const QByteArray data(value, qsizetype(length));
        free(value);
        return data;
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t micro = 0;
        libplist().plist_get_date_val(node, &seconds, &micro);
        // The offset is 64 bits wide, so the sum and the product are too. With 86400 seconds and
        // 500000 microseconds this is 978393600 * 1000 + 500, half a second into 2 January 2001.
        return QDateTime::fromMSecsSinceEpoch((plistEpochOffset + seconds) * 1000 + micro / 1000, QTimeZone::utc());
    }
    case PLIST_UID: {
        uint64_t value = 0;
        libplist().plist_get_uid_val(node, &value);
        // Wrapped in a one-entry map so that a UID can be told from an ordinary integer in the
        // text.
        return QVariantMap{{QStringLiteral("CF$UID"), qlonglong(value)}};
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t count = libplist().plist_array_get_size(node);
        for (uint32_t i = 0; i < count; ++i)
            list.append(toVariant(libplist().plist_array_get_item(node, i)));
        return list;
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter iter = nullptr;
        libplist().plist_dict_new_iter(node, &iter);
        // A null key marks the end. Both pointers are reset on every turn, so a stale key can't
        // keep the loop going. The key is ours to free, the value still belongs to the tree.
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            libplist().plist_dict_next_item(node, iter, &key, &value);
            if (!key)
                break;
            // QVariantMap sorts by key, so entries are shown in key order, not in the order of the
            // file.
            map.insert(takeString(key), toVariant(value));
        }
        free(iter);
        return map;
    }
    case PLIST_KEY:
    case PLIST_NONE:
        break;
    }
    return {};
}

// Whether a string can be shown without quotes. Empty text can't, as it would leave nothing to
// see: "a.b/c" stays bare, while "a-b" and "a b" get quotes.
bool isPlainWord(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const bool plain =
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('.') ||
            c == QLatin1Char('$') || c == QLatin1Char('/') || c == QLatin1Char(':');
        if (!plain)
            return false;
    }
    return true;
}

QString quoted(const QString& text)
{
    if (isPlainWord(text))
        return text;
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        // The backslash is escaped as well, so a backslash followed by n in the text stays
        // distinct from a line break.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// Writes a value without indenting its first line, since the caller has already placed it; depth
// serves the inner lines and the closing bracket. A map {a: [1, 2]} gives "a = (" at 4 spaces, the
// numbers at 8 and ");" at 4. Map entries each end in a semicolon, while list items have commas
// only between them.
QString describe(const QVariant& value, int depth)
{
    const QString indent(4 * depth, QLatin1Char(' '));
    const QString inner(4 * (depth + 1), QLatin1Char(' '));
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QString out = QStringLiteral("{\n");
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            out += inner + quoted(it.key()) + QStringLiteral(" = ") + describe(it.value(), depth + 1) +
                   QStringLiteral(";\n");
        return out + indent + QLatin1Char('}');
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        QString out = QStringLiteral("(\n");
        for (qsizetype i = 0; i < list.size(); ++i)
            out += inner + describe(list.at(i), depth + 1) + (i + 1 < list.size() ? QStringLiteral(",\n") : "\n");
        return out + indent + QLatin1Char(')');
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        // The fewest digits that read back as the same double, so 0.1 prints as 0.1.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime:
        return value.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
    case QMetaType::QByteArray: {
        const QByteArray hex = value.toByteArray().toHex();
        QString out = QStringLiteral("<");
        // Eight hex digits are four bytes, so the five bytes 01 to 05 print as <01020304 05>.
        for (qsizetype i = 0; i < hex.size(); i += 8)
            out += (i ? QStringLiteral(" ") : QString()) + QString::fromLatin1(hex.mid(i, 8));
        return out + QLatin1Char('>');
    }
    default:
        break;
    }
    return quoted(value.toString());
}

// Appends to out, leaving the first line's indentation to the caller as describe() does. The
// ordered JSON type keeps keys in the order of the file. Empty objects and arrays skip both
// branches and end up as {} or [] on one line.
void writeJson(const Json& value, int depth, std::string& out)
{
    const std::string indent(std::size_t(2 * depth), ' ');
    const std::string inner(std::size_t(2 * (depth + 1)), ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        std::size_t i = 0;
        for (auto it = value.begin(); it != value.end(); ++it, ++i) {
            // Dumping the key as a JSON string adds its quotes and escapes. The replace handler
            // substitutes invalid UTF-8, where the default one would throw.
            out += inner + Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + " : ";
            writeJson(it.value(), depth + 1, out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += indent + "}";
        return;
    }
    if (value.is_array() && !value.empty()) {
        out += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += inner;
            writeJson(value.at(i), depth + 1, out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += indent + "]";
        return;
    }
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::optional<QByteArray> readCapped(const QString& path)
{
    QFile file(path);
    // isFile() comes first, so a folder, pipe or device is turned away before open(), which could
    // block on a pipe.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte past the cap, so a file that grew since it was listed is still caught.
    QByteArray bytes = file.read(maxTextBytes + 1);
    // A file of exactly maxTextBytes passes; a longer one is refused whole, not cut short.
    if (bytes.size() > maxTextBytes)
        return std::nullopt;
    return bytes;
}

std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: the conversion runs when its result becomes a QString, so the type must be
    // spelled out here and hasError() asked only afterwards.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QVariant> readPropertyList(const QByteArray& bytes)
{
    // The conversion below calls through the loaded library, so a missing one has to end here;
    // textOf() then shows the file as plain text.
    if (bytes.isEmpty() || !libplist().loaded)
        return std::nullopt;
    plist_t root = nullptr;
    libplist().plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    // Owns the tree before any check, so every return below frees it. A null root is the sign of a
    // failed parse, and the deleter isn't run for it.
    const PlistPtr owner(root);
    if (!root)
        return std::nullopt;
    QVariant value = toVariant(root);
    if (!value.isValid())
        return std::nullopt;
    return value;
}

QString describePropertyList(const QVariant& value)
{
    return describe(value, 0);
}

std::optional<QString> prettyJson(const QByteArray& bytes)
{
    const Json document = Json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
    // With exceptions off, a syntax error shows as a discarded document. A lone value such as 42
    // is valid JSON but is refused too, and textOf() shows it as written.
    if (document.is_discarded() || !(document.is_object() || document.is_array()))
        return std::nullopt;
    std::string out;
    writeJson(document, 0, out);
    return QString::fromStdString(out);
}

std::optional<QString> textOf(const BrowserFile& file)
{
    const std::optional<QByteArray> bytes = readCapped(file.localPath());
    if (!bytes)
        return std::nullopt;
    const QString raw = BrowserFileTypes::rawValue(file.type());
    if (raw == QLatin1String("plist")) {
        if (const std::optional<QVariant> value = readPropertyList(*bytes))
            return describePropertyList(*value);
    } else if (raw == QLatin1String("json")) {
        if (const std::optional<QString> text = prettyJson(*bytes))
            return text;
    }
    return decodeUtf8(*bytes);
}

QString escapeHtml(const QString& text)
{
    QString out = text;
    // The ampersand must go first: after the others it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    out.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    out.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    return out;
}

QString page(const QString& text)
{
    // The pre element keeps the line breaks and indentation of the formatted text; escaping keeps
    // tags within that text from acting as markup.
    return QStringLiteral("<html><head><meta name='viewport' content='initial-scale=1.0, user-scalable=no'></head>"
                          "<body><pre>") +
           escapeHtml(text) + QStringLiteral("</pre></body></html>");
}

} // namespace PreviewText
