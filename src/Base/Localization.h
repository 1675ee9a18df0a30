#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The languages the app has tables for.
enum class LanguageCodes { english };

// "en" for english.
QString languageCodeText(LanguageCodes code);
// "en" gives english; any other text gives nothing.
std::optional<LanguageCodes> languageCodeFromText(const QString& text);

// Holds the table of English key phrase -> display text, loaded once at start-up
// from the bundle's "EnglishLocalization.plist".
class LocalizationParam {
public:
    static LocalizationParam& shared();

    // Replaces the table with a fresh copy of the bundle's. False when the file is
    // missing, malformed or its root is not a dictionary; the table is left as it was.
    bool loadLocalization();
    // The same from another file (tests).
    bool loadLocalizationFromFile(const QString& path);

    // The display text of a key phrase; "" when absent or not text.
    QString text(const QString& keyPhrase) const;

    const QVariantMap& localizationDict() const { return m_localizationDict; }
    QString localizationPlistName() const { return m_localizationPlistName; }
    LanguageCodes localizationCode() const { return m_localizationCode; }

    // Test seam: back to the state at creation (empty table, no name).
    void reset();

private:
    LocalizationParam() = default;

    QVariantMap m_localizationDict;
    QString m_localizationPlistName;
    LanguageCodes m_localizationCode = LanguageCodes::english;
};

// The localized text of an English key phrase, or "" (never the key itself).
QString localizedString(const QString& keyPhrase);
