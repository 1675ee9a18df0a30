#pragma once

#include "App/Core/Enums.h"

#include <QFont>
#include <QString>

#include <optional>

// The font settings of the localized label and button.
namespace LocalizedFont {
// The family named by the text in any letter case ("Bold", "semibold"...); nothing otherwise.
std::optional<CustomFont> familyFromName(const QString& name);
// The palette's scaled font of the family at the size (device step included).
QFont paletteFont(CustomFont family, qreal size);
} // namespace LocalizedFont
