/*
 * Fills the settings that depend on the device when a record is made, and maps raw integers or
 * strings to the tab bar enums and back. A raw value outside an enum gives nullopt, so the caller
 * picks the fallback.
 */
#include "Home/TabBarCustomParam.h"

#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "UI/SafeArea.h"

#include <array>

namespace {
// The order must match TabBarType, because an index here is cast to the enum and back:
// "titleWithImgInTop" at index 1 is TabBarType::titleWithImgInTop.
constexpr std::array kTypeRawValues{"title", "titleWithImgInTop", "titleWithImgInSide"};
} // namespace

TabBarCustomParam::TabBarCustomParam()
    : titleFont(UIFont::systemFont(16)), tabHeight(isIPad() ? 80 : 60), imgHeight(isIPad() ? 40 : 20),
      badgeTextFont(UIFont::systemFont(12)), m_screenWidth(::screenWidth())
{
    // Read once, so a record keeps this inset even if the device's inset changes later.
    bottomSafeAreaSpacing = SafeArea::bottomInset();
}

std::optional<TabBarPlace> tabBarPlaceFromRawValue(int raw)
{
    if (raw == 0 || raw == 1)
        return static_cast<TabBarPlace>(raw);
    return std::nullopt;
}

std::optional<TabBarType> tabBarTypeFromRawValue(const QString& raw)
{
    for (std::size_t i = 0; i < kTypeRawValues.size(); ++i) {
        if (raw == QLatin1String(kTypeRawValues[i]))
            return static_cast<TabBarType>(i);
    }
    return std::nullopt;
}

std::optional<TabBarSelectionType> tabBarSelectionTypeFromRawValue(int raw)
{
    if (raw == 0 || raw == 1)
        return static_cast<TabBarSelectionType>(raw);
    return std::nullopt;
}

std::optional<TabBarBadgePosition> tabBarBadgePositionFromRawValue(int raw)
{
    if (raw == 0 || raw == 1)
        return static_cast<TabBarBadgePosition>(raw);
    return std::nullopt;
}

QString rawValue(TabBarType type)
{
    return QString::fromLatin1(kTypeRawValues[static_cast<std::size_t>(type)]);
}
