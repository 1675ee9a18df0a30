/*
 * Checks the phrase table that turns keys into display texts, from its empty state through loading
 * to lookup, along with the language codes. All tests share one process-wide object, so init()
 * resets it before each test and data row, and a test that needs phrases loads them first. A
 * lookup without a result gives an empty string, not an error.
 */
#include "Base/Localization.h"

#include <QtTest>

class TestLocalization : public QObject {
    Q_OBJECT
private slots:
    void init() { LocalizationParam::shared().reset(); }

    void emptyBeforeLoading()
    {
        QCOMPARE(localizedString("Internet Issue"), QString());
        QVERIFY(LocalizationParam::shared().localizationDict().isEmpty());
        QCOMPARE(LocalizationParam::shared().localizationPlistName(), QString());
        // The language is English even with no table loaded, so the code says nothing about
        // whether phrases are available.
        QCOMPARE(LocalizationParam::shared().localizationCode(), LanguageCodes::english);
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("present") << "Internet Issue"
                                 << "Please check your internet connection";
        QTest::newRow("missing") << "No Such Phrase"
                                 << "";
        // A value that is not text counts as missing; it is not converted to text.
        QTest::newRow("integer value") << "Count"
                                       << "";
        QTest::newRow("boolean value") << "Flag"
                                       << "";
        // Keys match exactly: the table answers to "Select" but not to this spelling.
        QTest::newRow("case matters") << "select"
                                      << "";
        QTest::newRow("empty key") << ""
                                   << "";
    }
    void lookup()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // Loaded again for each row, since init() has just emptied the table.
        QVERIFY(
            LocalizationParam::shared().loadLocalizationFromFile(GRIEVANCE_TEST_DATA_DIR "/plist/localization.plist"));
        QCOMPARE(localizedString(key), expected);
    }

    void badTablesAreRefusedAndKeepTheOldOne()
    {
        auto& param = LocalizationParam::shared();
        QVERIFY(param.loadLocalizationFromFile(GRIEVANCE_TEST_DATA_DIR "/plist/localization.plist"));
        // A refused file must leave the loaded phrases alone. Had the table been cleared first,
        // the final lookup would return an empty string.
        QVERIFY(!param.loadLocalizationFromFile(GRIEVANCE_TEST_DATA_DIR "/plist/not-a-dict.plist"));
        QVERIFY(!param.loadLocalizationFromFile(GRIEVANCE_TEST_DATA_DIR "/plist/missing.plist"));
        QCOMPARE(localizedString("Select"), QString("Select"));
    }

    void bundleTableLoads()
    {
        auto& param = LocalizationParam::shared();
        QVERIFY(param.loadLocalization());
        QCOMPARE(param.localizationPlistName(), QString("EnglishLocalization"));
        // Every entry must be a non-empty text, or its label would show empty.
        const QVariantMap table = param.localizationDict();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            // The type is checked first, because toString() would also turn a number into a
            // non-empty text. A failure prints the key concerned.
            QVERIFY2(it->typeId() == QMetaType::QString && !it->toString().isEmpty(), qPrintable(it.key()));
        }
        // The loop above sees only entries that exist, so an absent key has to be looked for by
        // name.
        for (const char* key : {"Internet Issue", "Select", "No Record Found", "Pull to Refresh",
                                "Please complete your profile for Grievance Registration"}) {
            QVERIFY2(!localizedString(key).isEmpty(), key);
        }
    }

    void languageCodes()
    {
        QCOMPARE(languageCodeText(LanguageCodes::english), QString("en"));
        QCOMPARE(languageCodeFromText("en"), std::optional(LanguageCodes::english));
        // Codes are case-sensitive, and an unknown one gives no value instead of falling back to
        // English.
        QCOMPARE(languageCodeFromText("EN"), std::nullopt);
        QCOMPARE(languageCodeFromText("hi"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestLocalization)
#include "tst_localization.moc"
