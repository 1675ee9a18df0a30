#pragma once

#include "Base/Enums.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"

#include <QString>
#include <QWidget>

// What the localized label and button share: the text given when made is a key
// phrase, translated once; text set later is shown as given. The font follows two
// settings: the family by name, then the size.
template <class Base> class LocalizedControl : public Base {
public:
    explicit LocalizedControl(const QString& keyPhrase, QWidget* parent) : Base(keyPhrase, parent) { localize(); }

    void localize() { Base::setText(localizedString(Base::text())); }

    CustomFont customFont() const { return m_customFont; }
    void setCustomFont(CustomFont font) { m_customFont = font; }

    // Picks the family by name in any letter case; an unknown name keeps the family.
    // The shown font does not change until the size is set.
    QString customFontString() const { return m_customFontString; }
    void setCustomFontString(const QString& name)
    {
        if (const auto family = fromRawValue<CustomFont>(name.toLower()))
            m_customFont = *family;
        m_customFontString = name;
    }

    // Shows the family's palette font at this size (device step included).
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size)
    {
        Base::setFont(UIFont::scaledFont(m_customFont, size));
        m_fontSize = size;
    }

private:
    CustomFont m_customFont = CustomFont::regular;
    QString m_customFontString = QStringLiteral("regular");
    double m_fontSize = 16;
};
