#pragma once

#include "Files/Core/BrowserFile.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

// The text previews: property lists and JSON as readable text in a preformatted page, and
// plain text. Reading stops at a cap, so a huge file never freezes the screen.
namespace PreviewText {
inline constexpr qint64 maxTextBytes = 2LL * 1024 * 1024;

// The file's bytes; nothing when it can't be read or is larger than the cap.
std::optional<QByteArray> readCapped(const QString& path);
// Strict UTF-8; nothing for bytes that are not.
std::optional<QString> decodeUtf8(const QByteArray& bytes);

// A property list in its XML or binary form; nothing when it doesn't parse.
std::optional<QVariant> readPropertyList(const QByteArray& bytes);
// The text form of a property-list value: { key = value; }, ( a, b ), quoted strings when needed.
QString describePropertyList(const QVariant& value);
// A JSON document pretty-printed ("key" : value, two-space indent); nothing when it doesn't parse
// or is a lone value rather than an object or array.
std::optional<QString> prettyJson(const QByteArray& bytes);

// The text of a property-list ("plist") or JSON ("json") file by its type's raw value, falling
// back to its raw UTF-8; nothing when it can't be read, is over the cap or is not UTF-8.
std::optional<QString> textOf(const BrowserFile& file);

// &, <, >, " and ' as named character references, the ampersand first.
QString escapeHtml(const QString& text);
// The preformatted page of the escaped text.
QString page(const QString& text);
} // namespace PreviewText
