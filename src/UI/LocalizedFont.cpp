/*
 * Turns a family name into a CustomFont, and a CustomFont into a scaled palette font.
 */
#include "UI/LocalizedFont.h"

#include "UI/Core/FontPalette.h"

namespace LocalizedFont {

std::optional<CustomFont> familyFromName(const QString& name)
{
    return fromRawValue<CustomFont>(name.toLower());
}

QFont paletteFont(CustomFont family, qreal size)
{
    switch (family) {
    case CustomFont::bold:
        return UIFont::scaledBoldFont(size);
    case CustomFont::semiBold:
        return UIFont::scaledSemiboldFont(size);
    case CustomFont::italic:
        return UIFont::scaledItalicFont(size);
    case CustomFont::regular:
        break;
    }
    // Regular and any value outside the listed cases end here, so a font always comes back.
    return UIFont::scaledRegularFont(size);
}

} // namespace LocalizedFont
