#pragma once

#include <QString>

// The characters the forms keep when they filter typed text.
// The 52 ASCII letters and one blank (53 characters).
QString lettersAndSpace();
// "1234567890" and one blank (11 characters).
QString digitsAndSpace();
// The 52 ASCII letters and "1234567890" (62 characters), no blank.
QString lettersAndDigits();

namespace AllowedCharacters {
// True when every character of text is one of allowed; an empty text (a deletion) passes.
bool consistsOf(const QString& text, const QString& allowed);
} // namespace AllowedCharacters
