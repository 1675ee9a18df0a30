#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// The app's small enumerations whose text values travel to and from the service.
// Cases are in their fixed order, which the numeric ids below follow.
enum class Gender { male, female, transgender };
enum class LodgingGrievanceFor { informer, victim, ngo };
enum class GrievanceRelatedTo { fir, relief, chargeSheet };
enum class userType { citizens, officer };
enum class webViewType { aboutUs, contactUs };
enum class CustomFont { regular, bold, semiBold, italic };

template <class E> struct EnumTexts;

template <> struct EnumTexts<Gender> {
    static constexpr std::array values{"male", "female", "transgender"};
};
template <> struct EnumTexts<LodgingGrievanceFor> {
    static constexpr std::array values{"Informer", "Victim", "NGO"};
    static constexpr bool hasIds = true;
};
template <> struct EnumTexts<GrievanceRelatedTo> {
    static constexpr std::array values{"FIR", "Relief", "Charge Sheet"};
    static constexpr bool hasIds = true;
};
template <> struct EnumTexts<userType> {
    static constexpr std::array values{"citizens", "officer"};
};
template <> struct EnumTexts<webViewType> {
    static constexpr std::array values{"About Us", "Contact Us"};
};
template <> struct EnumTexts<CustomFont> {
    static constexpr std::array values{"regular", "bold", "semibold", "italic"};
};

// The case's text value, e.g. rawValue(GrievanceRelatedTo::chargeSheet) == "Charge Sheet".
template <class E> QString rawValue(E value)
{
    return QString::fromLatin1(EnumTexts<E>::values[static_cast<std::size_t>(value)]);
}

// The case whose text value equals the text exactly (case matters); nothing otherwise.
template <class E> std::optional<E> fromRawValue(const QString& text)
{
    const auto& values = EnumTexts<E>::values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (text == QLatin1String(values[i]))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

// The service's numeric ids: "1" is the first case, "2" the second, "3" the third;
// any other text (" 1" and "01" included) gives nothing.
template <class E>
requires EnumTexts<E>::hasIds std::optional<E> fromId(const QString& id)
{
    for (std::size_t i = 0; i < EnumTexts<E>::values.size(); ++i) {
        if (id == QString::number(i + 1))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

// Compares exactly with the localized "Male", "Female" and "Transgender", in this order.
std::optional<Gender> genderFromLocalizedName(const QString& name);
// What replies and stored users hold: a text value or a display name, in any letter case.
std::optional<Gender> genderFromText(const QString& text);

// The localized text of the case's text value.
QString localizedTitle(GrievanceRelatedTo value);
QString localizedTitle(LodgingGrievanceFor value);
