#include "UI/LocalizedButton.h"

#include "App/Core/Localization.h"
#include "UI/LocalizedFont.h"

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
    if (const auto family = LocalizedFont::familyFromName(name))
        m_customFont = *family;
    m_customFontString = name;
}

void LocalizedButton::setFontSize(double size)
{
    setFont(LocalizedFont::paletteFont(m_customFont, size));
    m_fontSize = size;
}
