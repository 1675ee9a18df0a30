/*
 * Maps gender texts to enum cases and enum cases to display texts. Display texts are read from the
 * localization table at each call, so before that table is loaded no display name matches.
 */
#include "Base/Enums.h"

#include "Base/Localization.h"

namespace {

// The order must follow the Gender cases, because a matching index is cast to the enum: index 2
// becomes Gender::transgender.
constexpr std::array genderDisplayNames{"Male", "Female", "Transgender"};

std::optional<Gender> matchDisplayName(const QString& name, Qt::CaseSensitivity cs)
{
    for (std::size_t i = 0; i < genderDisplayNames.size(); ++i) {
        const QString display = localizedString(QLatin1String(genderDisplayNames[i]));
        // A phrase missing from the table must not match an empty text.
        if (!display.isEmpty() && name.compare(display, cs) == 0)
            return static_cast<Gender>(i);
    }
    return std::nullopt;
}

} // namespace

std::optional<Gender> genderFromLocalizedName(const QString& name)
{
    return matchDisplayName(name, Qt::CaseSensitive);
}

std::optional<Gender> genderFromText(const QString& text)
{
    // The fixed values come first, so "FEMALE" gives Gender::female even with an empty table.
    const auto& values = EnumTexts<Gender>::values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (text.compare(QLatin1String(values[i]), Qt::CaseInsensitive) == 0)
            return static_cast<Gender>(i);
    }
    return matchDisplayName(text, Qt::CaseInsensitive);
}

QString localizedTitle(GrievanceRelatedTo value)
{
    return localizedString(rawValue(value));
}
QString localizedTitle(LodgingGrievanceFor value)
{
    return localizedString(rawValue(value));
}
