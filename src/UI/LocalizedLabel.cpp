#include "UI/LocalizedLabel.h"

#include "App/Core/Localization.h"
#include "UI/Core/FontPalette.h"

LocalizedLabel::LocalizedLabel(const QString& keyPhrase, QWidget* parent) : QLabel(keyPhrase, parent)
{
    localize();
}

void LocalizedLabel::localize()
{
    setText(localizedString(text()));
}

void LocalizedLabel::setCustomFontString(const QString& name)
{
    if (const auto family = fromRawValue<CustomFont>(name.toLower()))
        m_customFont = *family;
    m_customFontString = name;
}

void LocalizedLabel::setFontSize(double size)
{
    setFont(UIFont::scaledFont(m_customFont, size));
    m_fontSize = size;
}
