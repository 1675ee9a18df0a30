/*
 * Turns asset names and hexadecimal texts into colours. The named functions at the end go through
 * named(), which looks in a shared cache, then reads a JSON file from the bundle, and falls back
 * to the colour its caller passes. The answer is cached either way, so an edited asset file shows
 * only after clearCache(). One mutex guards the cache.
 */
#include "Base/ColorPalette.h"

#include "Base/Bundle.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTextBoundaryFinder>

#include <optional>

namespace {

QMutex& cacheMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, QColor>& cache()
{
    static QHash<QString, QColor> colors;
    return colors;
}

// A file that is absent, unreadable or not a JSON object gives the same empty result, which lets
// readAsset() try its next file name.
std::optional<QJsonObject> readObject(const QString& fileName)
{
    QFile file(Bundle::path(QStringLiteral("Colors/%1.json").arg(fileName)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

std::optional<QColor> readColor(const QJsonObject& object)
{
    const QString hex = object.value(QStringLiteral("hex")).toString().trimmed();
    const QColor color(hex);
    // QColor also accepts names such as "red" and short forms such as "#FFF", so the text must
    // also start with # and be 7 characters long.
    if (!hex.startsWith(u'#') || hex.size() != 7 || !color.isValid())
        return std::nullopt;
    QColor result = color;
    const QJsonValue alpha = object.value(QStringLiteral("alpha"));
    // Without an alpha entry the colour stays opaque. One that is not a number from 0 to 1 rejects
    // the whole colour, not just its alpha.
    if (!alpha.isUndefined()) {
        if (!alpha.isDouble() || alpha.toDouble() < 0 || alpha.toDouble() > 1)
            return std::nullopt;
        result.setAlphaF(float(alpha.toDouble()));
    }
    return result;
}

// "<name>.json" holds one colour. Names that differ only by case share one file, named in
// lower case, that holds each of them under its own name: two files would clash on a file
// system that ignores case.
std::optional<QColor> readAsset(const QString& assetName)
{
    // For "lightBlue" this tries lightBlue.json and then lightblue.json. The first file that holds
    // a JSON object decides the result, even when the colour in it turns out to be malformed.
    for (const QString& fileName : {assetName, assetName.toLower()}) {
        const std::optional<QJsonObject> object = readObject(fileName);
        if (!object)
            continue;
        if (object->contains(QStringLiteral("hex")))
            return readColor(*object);
        // The shared file is searched with the name's original case, which tells "lightBlue" and
        // "lightblue" apart.
        const QJsonValue entry = object->value(assetName);
        return entry.isObject() ? readColor(entry.toObject()) : std::nullopt;
    }
    return std::nullopt;
}

int characterCount(const QString& text)
{
    // Counts characters as a reader sees them: a letter with a combining accent is one here,
    // though it takes two QChars. The finder returns -1 past the end, which stops the loop, and an
    // empty text gives 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// 0-15 for a hexadecimal digit, -1 otherwise.
int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

} // namespace

namespace UIColor {

QColor named(const QString& assetName, const QColor& fallback)
{
    // Held while the file is read as well, so two threads asking for the same new colour do not
    // both load it. The mutex is not recursive: nothing called from here may use named() or
    // clearCache().
    QMutexLocker lock(&cacheMutex());
    const auto it = cache().constFind(assetName);
    if (it != cache().cend())
        return *it;
    std::optional<QColor> color = readAsset(assetName);
    if (!color) {
        qWarning("Colour asset \"%s\" is missing or malformed in %s; using its fallback", qPrintable(assetName),
                 qPrintable(Bundle::path(QStringLiteral("Colors"))));
        color = fallback;
    }
    // A fallback is stored like a real colour, so the warning comes once per name. Later callers
    // get that first fallback even if they pass a different one.
    cache().insert(assetName, *color);
    return *color;
}

void clearCache()
{
    QMutexLocker lock(&cacheMutex());
    cache().clear();
}

QColor fromHex(const QString& hex)
{
    QString text = hex.trimmed().toUpper();
    if (text.startsWith(u'#'))
        text.remove(0, 1);
    // Any other length gives a dark grey, so the short form "FFF" is not expanded to white.
    if (characterCount(text) != 6)
        return QColor::fromRgbF(66 / 255.0f, 66 / 255.0f, 66 / 255.0f, 1.0f);
    // Like a hexadecimal scanner: an optional 0X prefix, then as many hex digits
    // as there are; a text with none reads as 0 (black).
    qsizetype i = text.startsWith(QStringLiteral("0X")) ? 2 : 0;
    quint32 value = 0;
    // Stops at the first character that is not a digit: "12G456" reads as 0x12 and gives red 0,
    // green 0, blue 18. A prefix counts towards the six characters, so "0X12FF" gives 0, 18, 255.
    // At most six digits are read, which fit in 24 bits.
    for (; i < text.size() && hexValue(text.at(i)) >= 0; ++i)
        value = value * 16 + quint32(hexValue(text.at(i)));
    // Red is the top byte, then green, then blue: "4191F3" gives 65, 145, 243.
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

// System colours follow the light appearance; their assets carry those values.
QColor customBlack()
{
    return named(QStringLiteral("label"), Qt::black);
}
QColor customWhite()
{
    return named(QStringLiteral("systemBackground"), Qt::white);
}
QColor customTertiary()
{
    return named(QStringLiteral("tertiarySystemBackground"), Qt::black);
}
QColor customSecondary()
{
    // The fallback is an argument, so it is worked out on each call, before named() takes the lock
    // and even when the cache has the colour.
    return named(QStringLiteral("secondarySystemBackground"), fromHex("EFEFF4"));
}
QColor customSubtitle()
{
    return named(QStringLiteral("description"), fromHex("8F8884"));
}
QColor customShadow()
{
    return named(QStringLiteral("secondaryLabel"), fromHex("AAAAAA"));
}
QColor customSeparator()
{
    return named(QStringLiteral("separator"), fromHex("CCCCCC"));
}
QColor darkBlue()
{
    return named(QStringLiteral("darkBlue"), fromHex("091B4F"));
}
QColor customDarkBlueGradient()
{
    return named(QStringLiteral("customDarkBlueGradient"), rgb(8, 30, 75));
}
QColor lightBlue()
{
    return named(QStringLiteral("lightBlue"), fromHex("6DD0FA"));
}
QColor customBlue()
{
    return named(QStringLiteral("blue"), fromHex("4191F3"));
}
QColor customYellow()
{
    return named(QStringLiteral("yellow"), fromHex("#FFBC01"));
}
QColor customRed()
{
    return named(QStringLiteral("systemRed"), Qt::red);
}
QColor customGreen()
{
    return named(QStringLiteral("systemGreen"), Qt::green);
}
QColor customLightSkyBlue()
{
    return named(QStringLiteral("customLightSkyBlue"), fromHex("#E2EEF9"));
}
QColor customSignUpLightPurpleGradient()
{
    return named(QStringLiteral("signUpLightPurpleGradient"), fromHex("#CC78F2"));
}
QColor customSignUpDarkPurpleGradient()
{
    return named(QStringLiteral("signUpDarkPurpleGradient"), fromHex("#876CEC"));
}
QColor customLightBackground()
{
    return named(QStringLiteral("customLightBackground"), fromHex("#F4F4F4"));
}
QColor customLightBlueGradient()
{
    // The asset's name differs from the function's, and the JSON file must follow the asset's.
    return named(QStringLiteral("darkLightBlueGradient"), fromHex("#4021A4"));
}
QColor customLoginBlue()
{
    return named(QStringLiteral("customLoginBlue"), rgb(3, 147, 251));
}
QColor customLightBlue()
{
    // Differs from the asset of lightBlue() only by case. The cache compares case too, so the two
    // colours stay separate entries.
    return named(QStringLiteral("lightblue"), fromHex("#1893FB"));
}
QColor showdow()
{
    return customShadow();
}

} // namespace UIColor
