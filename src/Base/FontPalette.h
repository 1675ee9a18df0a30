#pragma once

#include "Base/Enums.h"

#include <QFont>

// The app's system fonts. Sizes are points, one logical pixel each, and every size
// grows by the device step: +8 on a tablet; on phones +2 for a longer side of 736,
// +1 for 667 or a height of at least 812, else +0.
namespace UIFont {
int deviceStep();

QFont scaledRegularFont(qreal size);
QFont scaledSemiboldFont(qreal size);
QFont scaledBoldFont(qreal size);
QFont scaledItalicFont(qreal size);

// 10 points
QFont regularSmallestFont();
QFont semiboldSmallestFont();
QFont boldVerySmallestFont();
QFont italicVerySmallestFont();
// 12
QFont regularSmallFont();
QFont semiboldSmallFont();
QFont boldSmallFont();
QFont italicSmallFont();
// 14
QFont regularTitleFont();
QFont semiboldTitleFont();
QFont boldTitleFont();
QFont italicTitleFont();
// 16
QFont regularValueFont();
QFont semiboldValueFont();
QFont boldValueFont();
QFont italicValueFont();
// 18
QFont regularMediumFont();
QFont semiboldMediumFont();
QFont boldMediumFont();
QFont italicMediumFont();
// 20
QFont regularLargeFont();
QFont semiboldLargeFont();
QFont boldLargeFont();
QFont italicLargeFont();

// The scaled font of a family (what localized labels and buttons apply).
QFont scaledFont(CustomFont family, qreal size);

// A system font of an exact size, not grown by the device step (the navigation-bar title).
QFont systemFont(qreal size, QFont::Weight weight = QFont::Normal, bool italic = false);
} // namespace UIFont
