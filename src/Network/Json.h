#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

// JSON on the wire, as the app's QVariant values. Objects become QVariantMap,
// arrays QVariantList, integers int (qlonglong / qulonglong when they do not
// fit), other numbers double, null a null QVariant of type std::nullptr_t.
namespace Json {

QVariant toVariant(const nlohmann::json& json);

// Maps, hashes, lists, string lists, text, Booleans, finite numbers and nulls
// (an invalid QVariant counts as null). Anything else clears *ok and gives null.
nlohmann::json fromVariant(const QVariant& value, bool* ok = nullptr);

// Deepest nesting of arrays and objects that parse() accepts.
constexpr int maxDepth = 256;

// Strict RFC 8259, any value at top level. Clears *ok (and gives an invalid
// QVariant) for anything that is not exactly one JSON document, or that is nested
// deeper than maxDepth.
QVariant parse(const QByteArray& bytes, bool* ok = nullptr);

// UTF-8 JSON text of a value, compact unless `pretty`; an empty array when the
// value cannot be written.
QByteArray serialize(const QVariant& value, bool pretty = false, bool* ok = nullptr);

// The JSON text of a dictionary or a list; "" when the value is absent, another
// type or holds something JSON cannot carry.
QString jsonString(const QVariant& value, bool pretty = false);

} // namespace Json
