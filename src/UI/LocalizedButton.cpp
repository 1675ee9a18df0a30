#include "UI/LocalizedButton.h"

#include "App/Core/Localization.h"
#include "UI/Core/FontPalette.h"

LocalizedButton::LocalizedButton(const QString& keyPhrase, QWidget* parent) : QPushButton(keyPhrase, parent)
{
    localize();
}

void LocalizedButton::localize()
{
    setText(localizedString(text()));
}

void LocalizedButton::setCustomFontString(const QString& name)
{
    if (const auto family = fromRawValue<CustomFont>(name.toLower()))
        m_customFont = *family;
    m_customFontString = name;
}

void LocalizedButton::setFontSize(double size)
{
    setFont(UIFont::scaledFont(m_customFont, size));
    m_fontSize = size;
}
