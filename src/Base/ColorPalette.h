#pragma once

#include <QColor>
#include <QString>

// The app's named colours. Each is read once from its colour asset in the bundle,
// Resources/Colors/<asset>.json ({"hex": "#RRGGBB", "alpha": 0..1}), or, for names that
// differ only by case, the lower-case file holding each under its name
// ({"<asset>": {"hex": ...}, ...}); a missing or unreadable asset is reported with a warning and the colour's fallback
// is used.
namespace UIColor {
QColor customBlack();
QColor customWhite();
QColor customTertiary();
QColor customSecondary();
QColor customSubtitle();
QColor customShadow();
QColor customSeparator();
QColor darkBlue();
QColor customDarkBlueGradient();
QColor lightBlue();
QColor customBlue();
QColor customYellow();
QColor customRed();
QColor customGreen();
QColor customLightSkyBlue();
QColor customSignUpLightPurpleGradient();
QColor customSignUpDarkPurpleGradient();
QColor customLightBackground();
QColor customLightBlueGradient();
QColor customLoginBlue();
QColor customLightBlue();
// Same colour as customShadow.
QColor showdow();

// Trimmed, upper-cased, one leading "#" dropped; six hex digits give the colour,
// anything else the grey 66/255. Alpha is always 1.
QColor fromHex(const QString& hex);

// The asset's colour, or fallback (with a warning) when the asset cannot be read.
QColor named(const QString& assetName, const QColor& fallback);
// Test seam: forget the cached assets so they are read again.
void clearCache();
} // namespace UIColor
