#include "Base/AllowedCharacters.h"

#include <QList>

#define GRIEVANCE_LETTERS "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
#define GRIEVANCE_DIGITS "1234567890"

QString lettersAndSpace()
{
    return QStringLiteral(GRIEVANCE_LETTERS " ");
}
QString digitsAndSpace()
{
    return QStringLiteral(GRIEVANCE_DIGITS " ");
}
QString lettersAndDigits()
{
    return QStringLiteral(GRIEVANCE_LETTERS GRIEVANCE_DIGITS);
}

namespace AllowedCharacters {

bool consistsOf(const QString& text, const QString& allowed)
{
    // By code point, so a character outside the basic plane never matches half of one.
    const QList<uint> allowedPoints = allowed.toUcs4();
    for (uint point : text.toUcs4()) {
        if (!allowedPoints.contains(point))
            return false;
    }
    return true;
}

} // namespace AllowedCharacters
