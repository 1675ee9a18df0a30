/*
 * Turns loosely typed QVariant values into text, a bool, a double or an int. The type helpers sort
 * a value into Boolean, whole number or floating number, and the four public readers try those
 * groups in that order before text, ending in an empty or zero result. For the bool and number
 * readers, text goes to small hand-written parsers that look at a leading part and ignore what
 * follows, so "12abc" reads as 12. Nothing is kept between calls apart from one cached C locale.
 */
#include "Base/Converters.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool isBool(const QVariant& v)
{
    return v.typeId() == QMetaType::Bool;
}

bool isWholeNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloating(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// Unsigned values are read through toULongLong, because a 64-bit value above the signed maximum
// does not fit a qlonglong.
bool isUnsigned(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

qsizetype skipSpace(const QString& text, qsizetype i = 0)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

// ASCII digits only: QChar::isDigit would also accept digits of other scripts, which the
// subtraction of u'0' in textToInt would turn into wrong values.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2, and saturates at the int
// limits. The checks must come before the cast, since converting a NaN or an out-of-range double
// to int is undefined behaviour.
int clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    value = std::trunc(value);
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// Decides on the first character after blanks, one sign and leading zeros: Y, T or a digit from 1
// to 9 means true. "-007" stops at 7 and is true, "000" runs out of characters and is false, and
// "no" is false.
bool textToBool(const QString& text)
{
    qsizetype i = skipSpace(text);
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    if (i >= text.size())
        return false;
    const QChar c = text.at(i);
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

// Finds the end of the numeric prefix by hand and gives only that slice to strtod_l: " -12.5e3kg"
// yields -12500, and "1e" yields 1. The scan also keeps out forms that strtod accepts by itself,
// so "inf" and "0x10" both give 0.
double textToDouble(const QString& text)
{
    const qsizetype start = skipSpace(text);
    qsizetype i = start;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < text.size() && isDigit(text.at(i))) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        while (i < text.size() && isDigit(text.at(i))) {
            ++i;
            ++digits;
        }
    }
    // A lone sign or point is no number, while ".5" and "5." each have a digit and pass.
    if (digits == 0)
        return 0;
    qsizetype end = i;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text.at(j) == u'+' || text.at(j) == u'-'))
            ++j;
        if (j < text.size() && isDigit(text.at(j))) {
            while (j < text.size() && isDigit(text.at(j)))
                ++j;
            end = j;
        }
    }
    // strtod in the C locale: the process locale may use a decimal comma.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QByteArray number = text.mid(start, end - start).toLatin1();
    return strtod_l(number.constData(), nullptr, cLocale);
}

int textToInt(const QString& text)
{
    qsizetype i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // Accumulate negatively so that INT_MIN fits; saturate on overflow.
    long long value = 0;
    constexpr long long lowest = std::numeric_limits<int>::min();
    bool overflow = false;
    for (; i < text.size() && isDigit(text.at(i)); ++i) {
        // The remaining digits are passed over without arithmetic, so a very long number cannot
        // overflow the long long either.
        if (overflow)
            continue;
        value = value * 10 - (text.at(i).unicode() - u'0');
        if (value < lowest)
            overflow = true;
    }
    if (overflow)
        return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    // "2147483648" accumulates to exactly INT_MIN, which passes the check in the loop, but its
    // positive form does not fit an int and becomes INT_MAX here.
    if (!negative)
        return value < -std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(-value);
    return int(value);
}

} // namespace

QString anyToString(const QVariant& value)
{
    if (isBool(value))
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (isWholeNumber(value))
        return isUnsigned(value) ? QString::number(value.toULongLong()) : QString::number(value.toLongLong());
    if (isFloating(value))
        // Sixteen significant digits, as the platform's number description: 0.1 + 0.2 reads "0.3".
        return QString::number(value.toDouble(), 'g', 16);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::QChar)
        return QString(value.toChar());
    return {};
}

bool anyToBool(const QVariant& value)
{
    if (isBool(value))
        return value.toBool();
    if (isWholeNumber(value))
        return isUnsigned(value) ? value.toULongLong() != 0 : value.toLongLong() != 0;
    if (isFloating(value))
        return value.toDouble() != 0.0;
    if (value.typeId() == QMetaType::QString)
        return textToBool(value.toString());
    return false;
}

double anyToDouble(const QVariant& value)
{
    if (isBool(value))
        return value.toBool() ? 1.0 : 0.0;
    if (isWholeNumber(value))
        return isUnsigned(value) ? double(value.toULongLong()) : double(value.toLongLong());
    if (isFloating(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString)
        return textToDouble(value.toString());
    return 0.0;
}

int anyToInt(const QVariant& value)
{
    if (isBool(value))
        return value.toBool() ? 1 : 0;
    if (isWholeNumber(value)) {
        if (isUnsigned(value)) {
            // Compared as unsigned before narrowing, so 3000000000 gives 2147483647 and not a
            // negative number.
            const qulonglong v = value.toULongLong();
            return v > qulonglong(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(v);
        }
        const qlonglong v = value.toLongLong();
        if (v > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
        if (v < std::numeric_limits<int>::min())
            return std::numeric_limits<int>::min();
        return int(v);
    }
    if (isFloating(value))
        return clampToInt(value.toDouble());
    if (value.typeId() == QMetaType::QString)
        return textToInt(value.toString());
    return 0;
}
