/*
 * Looks up display texts in one table shared by the whole process. Until a load succeeds every
 * lookup gives an empty text. No lock guards the table, so a load must not overlap lookups on
 * another thread.
 */
#include "Base/Localization.h"

#include "Base/Bundle.h"
#include "Base/PlistReader.h"

QString languageCodeText(LanguageCodes code)
{
    switch (code) {
    case LanguageCodes::english:
        return QStringLiteral("en");
    }
    return {};
}

std::optional<LanguageCodes> languageCodeFromText(const QString& text)
{
    if (text == u"en")
        return LanguageCodes::english;
    return std::nullopt;
}

LocalizationParam& LocalizationParam::shared()
{
    static LocalizationParam instance;
    return instance;
}

bool LocalizationParam::loadLocalization()
{
    // Set before the load, so the name stays even when the file cannot be used.
    m_localizationPlistName = QStringLiteral("EnglishLocalization");
    return loadLocalizationFromFile(Bundle::path(m_localizationPlistName + QStringLiteral(".plist")));
}

bool LocalizationParam::loadLocalizationFromFile(const QString& path)
{
    const std::optional<QVariant> root = PlistReader::readFile(path);
    // The type is checked first because toMap() turns other types into an empty map, which would
    // wipe the current table.
    if (!root || root->typeId() != QMetaType::QVariantMap)
        return false;
    m_localizationDict = root->toMap();
    return true;
}

QString LocalizationParam::text(const QString& keyPhrase) const
{
    const auto it = m_localizationDict.constFind(keyPhrase);
    if (it == m_localizationDict.cend() || it->typeId() != QMetaType::QString)
        return {};
    return it->toString();
}

void LocalizationParam::reset()
{
    m_localizationDict.clear();
    m_localizationPlistName.clear();
    m_localizationCode = LanguageCodes::english;
}

QString localizedString(const QString& keyPhrase)
{
    return LocalizationParam::shared().text(keyPhrase);
}
