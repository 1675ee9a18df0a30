#pragma once

#include <QString>
#include <QTextDocument>

#include <memory>
#include <optional>

// Text helpers shared by screens and reply models. "Blank" means empty once white
// space and line breaks are trimmed from both ends.
namespace StringHelpers {
bool isBlank(const QString& text);
// Absent when blank, else the text unchanged (not trimmed).
std::optional<QString> nilIfBlank(const QString& text);
QString trimmed(const QString& text);

// The whole text matches the pattern (ICU syntax, bounded in time and input).
bool matchesRegex(const QString& text, const QString& pattern);
// Five capital letters, four digits, one capital letter.
bool isValidPAN(const QString& text);

// Characters (grapheme clusters) from `from` up to, not including, `to`; both
// offsets are clamped to the text.
QString substring(const QString& text, int from, int to);
// Number of characters (grapheme clusters).
int characterCount(const QString& text);

// The plain text of an HTML text, or the text itself when it cannot be read.
QString htmlToPlainText(const QString& html);
// The HTML as a rich document set in the regular title font; null when it cannot be read.
std::unique_ptr<QTextDocument> htmlToAttributedString(const QString& html);
} // namespace StringHelpers
