/*
 * Builds the app's fonts from a base size, a weight and an italic flag. The named fonts pass a
 * fixed size to one of four scaled builders, which add deviceStep() and hand the sum to
 * systemFont(). The step is added in those builders alone, so a size that already includes it must
 * go to systemFont() directly or it would grow twice.
 */
#include "Base/FontPalette.h"

#include "Base/DeviceGlobals.h"

#include <QtMath>

namespace UIFont {

int deviceStep()
{
    // The first match wins. A base size of 14 becomes 22 here, 16 at the next test, 15 at the two
    // after it and stays 14 otherwise.
    if (isIPad())
        return 8;
    if (isIPhone6Plus())
        return 2;
    if (isIPhone6())
        return 1;
    if (isIPhoneX())
        return 1;
    return 0;
}

QFont systemFont(qreal size, QFont::Weight weight, bool italic)
{
    QFont font;
    // QFont needs a pixel size above zero, so the rounded size is held at 1 or more: 14.5 becomes
    // 15, while 0.3 rounds to 0 and is raised to 1.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

QFont scaledRegularFont(qreal size)
{
    return systemFont(size + deviceStep());
}
QFont scaledSemiboldFont(qreal size)
{
    return systemFont(size + deviceStep(), QFont::DemiBold);
}
QFont scaledBoldFont(qreal size)
{
    return systemFont(size + deviceStep(), QFont::Bold);
}
QFont scaledItalicFont(qreal size)
{
    return systemFont(size + deviceStep(), QFont::Normal, true);
}

QFont scaledFont(CustomFont family, qreal size)
{
    switch (family) {
    case CustomFont::regular:
        return scaledRegularFont(size);
    case CustomFont::bold:
        return scaledBoldFont(size);
    case CustomFont::semiBold:
        return scaledSemiboldFont(size);
    case CustomFont::italic:
        return scaledItalicFont(size);
    }
    // Reached only when family holds a number outside the named cases.
    return scaledRegularFont(size);
}

QFont regularSmallestFont()
{
    return scaledRegularFont(10);
}
QFont semiboldSmallestFont()
{
    return scaledSemiboldFont(10);
}
QFont boldVerySmallestFont()
{
    return scaledBoldFont(10);
}
QFont italicVerySmallestFont()
{
    return scaledItalicFont(10);
}

QFont regularSmallFont()
{
    return scaledRegularFont(12);
}
QFont semiboldSmallFont()
{
    return scaledSemiboldFont(12);
}
QFont boldSmallFont()
{
    return scaledBoldFont(12);
}
QFont italicSmallFont()
{
    return scaledItalicFont(12);
}

QFont regularTitleFont()
{
    return scaledRegularFont(14);
}
QFont semiboldTitleFont()
{
    return scaledSemiboldFont(14);
}
QFont boldTitleFont()
{
    return scaledBoldFont(14);
}
QFont italicTitleFont()
{
    return scaledItalicFont(14);
}

QFont regularValueFont()
{
    return scaledRegularFont(16);
}
QFont semiboldValueFont()
{
    return scaledSemiboldFont(16);
}
QFont boldValueFont()
{
    return scaledBoldFont(16);
}
QFont italicValueFont()
{
    return scaledItalicFont(16);
}

QFont regularMediumFont()
{
    return scaledRegularFont(18);
}
QFont semiboldMediumFont()
{
    return scaledSemiboldFont(18);
}
QFont boldMediumFont()
{
    return scaledBoldFont(18);
}
QFont italicMediumFont()
{
    return scaledItalicFont(18);
}

QFont regularLargeFont()
{
    return scaledRegularFont(20);
}
QFont semiboldLargeFont()
{
    return scaledSemiboldFont(20);
}
QFont boldLargeFont()
{
    return scaledBoldFont(20);
}
QFont italicLargeFont()
{
    return scaledItalicFont(20);
}

} // namespace UIFont
