/*
 * Checks colours and fonts against the real asset bundle and against small bundles written to a
 * temporary directory. Colours are looked up by asset name, cached, and replaced by a fallback
 * with a warning when the asset is missing or unusable, so the cache is cleared whenever the
 * bundle changes. Font sizes are a base plus a step taken from the current device, which tests set
 * through an override that is dropped after each run. Most checks are table driven, with the rows
 * in the matching _data slot.
 */
#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using DeviceGlobals::DeviceInfo;

// Lets a DeviceInfo be a column of the deviceStep table and be fetched from it by type.
Q_DECLARE_METATYPE(DeviceInfo)

namespace {
const QColor grey66 = QColor::fromRgbF(66 / 255.0f, 66 / 255.0f, 66 / 255.0f);

// Points the bundle at dir until destroyed.
class BundleRedirect {
public:
    // The cache is cleared after the variable is set, so that colours already read from the
    // previous bundle are not served for the new one.
    explicit BundleRedirect(const QString& dir) : saved(qgetenv("GRIEVANCE_BUNDLE_DIR"))
    {
        qputenv("GRIEVANCE_BUNDLE_DIR", dir.toUtf8());
        UIColor::clearCache();
    }
    // Clears the cache again, or colours and fallbacks from the temporary bundle would leak into
    // later tests.
    ~BundleRedirect()
    {
        qputenv("GRIEVANCE_BUNDLE_DIR", saved);
        UIColor::clearCache();
    }

private:
    QByteArray saved;
};
} // namespace

class TestPalettes : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test row, so a device set by one row cannot change the font sizes of the
    // next.
    void cleanup() { DeviceGlobals::setOverride(std::nullopt); }

    // Blanks at both ends and one leading hash are dropped, then exactly six characters must
    // remain; any other length gives the grey. So "#FFF" (3), "#FF876CEC" (8) and "##876CEC" (7,
    // one hash being left) all end as grey66.
    void fromHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("upper") << "876CEC" << QColor(0x87, 0x6C, 0xEC);
        QTest::newRow("lower") << "876cec" << QColor(0x87, 0x6C, 0xEC);
        QTest::newRow("hash") << "#876cec" << QColor(0x87, 0x6C, 0xEC);
        QTest::newRow("blanks and line breaks") << " \n#091B4F\t\n" << QColor(0x09, 0x1B, 0x4F);
        QTest::newRow("three digits") << "#FFF" << grey66;
        QTest::newRow("eight digits") << "#FF876CEC" << grey66;
        QTest::newRow("empty") << "" << grey66;
        QTest::newRow("only hash") << "#" << grey66;
        QTest::newRow("two hashes") << "##876CEC" << grey66;
        // Six characters that are not all hex digits pass the length test and are read as a number
        // up to the first bad one. Nothing readable gives 0, which is black, not the grey.
        QTest::newRow("not hex") << "GGGGGG" << QColor(0, 0, 0);
        // Reading stops at the first G with 0x12, which lands in the lowest byte: red 0, green 0,
        // blue 0x12.
        QTest::newRow("hex prefix then junk") << "12GGGG" << QColor(0, 0, 0x12);
        // The prefix counts towards the six characters but not the value: 0xABCD leaves red 0,
        // green 0xAB and blue 0xCD.
        QTest::newRow("0x prefix") << "0xABCD" << QColor(0, 0xAB, 0xCD);
        // Only outer blanks are trimmed. The inner one ends the number at 0x87, so just blue is
        // set.
        QTest::newRow("inner blank") << "87 6CE" << QColor(0, 0, 0x87);
    }
    void fromHex()
    {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        const QColor color = UIColor::fromHex(text);
        // rgb() always reports full opacity, so the alpha needs its own check below.
        QCOMPARE(color.rgb(), expected.rgb());
        QCOMPARE(color.alphaF(), 1.0f);
    }

    // Reads the real bundle and pins the colours the accessors give. The cache is emptied first so
    // that the values come from the files and not from an earlier test.
    void coloursComeFromTheirAssets()
    {
        UIColor::clearCache();
        QCOMPARE(UIColor::customSignUpDarkPurpleGradient(), QColor(0x87, 0x6C, 0xEC));
        QCOMPARE(UIColor::darkBlue(), QColor(0x09, 0x1B, 0x4F));
        QCOMPARE(UIColor::customDarkBlueGradient(), QColor(8, 30, 75));
        QCOMPARE(UIColor::customLoginBlue(), QColor(3, 147, 251));
        // "lightBlue" and "lightblue" are two assets.
        QCOMPARE(UIColor::lightBlue(), QColor(0x6D, 0xD0, 0xFA));
        QCOMPARE(UIColor::customLightBlue(), QColor(0x18, 0x93, 0xFB));
        QCOMPARE(UIColor::customBlack(), QColor(Qt::black));
        QCOMPARE(UIColor::customWhite(), QColor(Qt::white));
        // Two accessors, one colour; it is the only one here expected to be translucent.
        QCOMPARE(UIColor::showdow(), UIColor::customShadow());
        QVERIFY(UIColor::customShadow().alphaF() < 1.0f);
    }

    // Looks up asset names directly, since an accessor with a good fallback would hide a missing
    // file. A new asset used by the palette has to be added to this list to be covered.
    void everyAssetOfThePaletteExists()
    {
        const QStringList assets = {"label",
                                    "systemBackground",
                                    "tertiarySystemBackground",
                                    "secondarySystemBackground",
                                    "description",
                                    "secondaryLabel",
                                    "separator",
                                    "darkBlue",
                                    "customDarkBlueGradient",
                                    "lightBlue",
                                    "blue",
                                    "yellow",
                                    "systemRed",
                                    "systemGreen",
                                    "customLightSkyBlue",
                                    "signUpLightPurpleGradient",
                                    "signUpDarkPurpleGradient",
                                    "customLightBackground",
                                    "darkLightBlueGradient",
                                    "customLoginBlue",
                                    "lightblue"};
        UIColor::clearCache();
        for (const QString& asset : assets) {
            // A missing asset would give back the sentinel fallback.
            QVERIFY2(UIColor::named(asset, QColor(1, 2, 3)) != QColor(1, 2, 3), qPrintable(asset));
        }
    }

    // The temporary bundle holds one asset, blue.json, whose hex text is no colour; the others
    // looked up are absent. Both cases must warn and give the accessor's own fallback.
    void missingOrBrokenAssetWarnsAndFallsBack()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("Colors"));
        QFile broken(dir.filePath("Colors/blue.json"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{\"hex\": \"blue\"}");
        broken.close();
        // Declared after dir, so it is destroyed first: the old bundle path is back before the
        // directory is deleted.
        BundleRedirect redirect(dir.path());

        // This fallback equals the value in the real bundle, so the colour alone would not show
        // which one was used; the expected warning does. Each ignoreMessage must stand before the
        // call that warns.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Colour asset \"signUpDarkPurpleGradient\""));
        QCOMPARE(UIColor::customSignUpDarkPurpleGradient(), QColor(0x87, 0x6C, 0xEC));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Colour asset \"blue\""));
        QCOMPARE(UIColor::customBlue(), QColor(0x41, 0x91, 0xF3));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Colour asset \"systemRed\""));
        QCOMPARE(UIColor::customRed(), QColor(Qt::red));
        // Cached: the second read warns no more.
        QCOMPARE(UIColor::customBlue(), QColor(0x41, 0x91, 0xF3));
    }

    // Names that differ only by case map to one lower-case file, whose top-level keys are the
    // exact names. This keeps such assets apart even on a file system that ignores case.
    void namesDifferingByCaseShareOneFile_data()
    {
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QColor>("expected");
        const QColor fallback(1, 2, 3);
        QTest::newRow("first name") << "Accent" << QColor(0x11, 0x22, 0x33);
        QTest::newRow("second name") << "accent" << QColor(0x44, 0x55, 0x66);
        // The file is found but has no entry of this exact spelling, so the lookup falls back and
        // does not settle for "Accent" or "accent".
        QTest::newRow("name the file lacks") << "ACCENT" << fallback;
        // The entry exists, but it is the number 7 and not an object with a hex value.
        QTest::newRow("entry that is no colour") << "aCCENT" << fallback;
    }
    void namesDifferingByCaseShareOneFile()
    {
        QFETCH(QString, asset);
        QFETCH(QColor, expected);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("Colors"));
        QFile shared(dir.filePath("Colors/accent.json"));
        QVERIFY(shared.open(QIODevice::WriteOnly));
        shared.write("{\"Accent\": {\"hex\": \"#112233\"}, \"accent\": {\"hex\": \"#445566\", \"alpha\": 1.0}, "
                     "\"aCCENT\": 7}");
        shared.close();
        BundleRedirect redirect(dir.path());
        // The sentinel doubles as the mark of a failing row: only rows that expect it must also
        // produce a warning. It has to stay equal to the fallback in the data slot.
        if (expected == QColor(1, 2, 3))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Colour asset \"" + asset + "\""));
        QCOMPARE(UIColor::named(asset, QColor(1, 2, 3)), expected);
    }

    // The step does not simply grow with the height: the 736 phone gets 2, while the taller 812
    // and 896 phones get 1, like the 667 one. Both tablets get 8.
    void deviceStep_data()
    {
        QTest::addColumn<DeviceInfo>("device");
        QTest::addColumn<int>("step");
        QTest::newRow("568 phone") << DeviceInfo{false, 320, 568} << 0;
        QTest::newRow("667 phone") << DeviceGlobals::infoForProfile(DeviceProfile::phone667) << 1;
        QTest::newRow("736 phone") << DeviceGlobals::infoForProfile(DeviceProfile::phone736) << 2;
        QTest::newRow("812 phone") << DeviceGlobals::infoForProfile(DeviceProfile::phone) << 1;
        QTest::newRow("896 phone") << DeviceInfo{false, 414, 896} << 1;
        QTest::newRow("tablet") << DeviceGlobals::infoForProfile(DeviceProfile::tablet) << 8;
        QTest::newRow("large tablet") << DeviceInfo{true, 1024, 1366} << 8;
    }
    void deviceStep()
    {
        QFETCH(DeviceInfo, device);
        QFETCH(int, step);
        DeviceGlobals::setOverride(device);
        // The step is added to each base size, not multiplied: on a tablet the regular value font
        // is 16 + 8 = 24 pixels, and on the 568 phone it stays 16.
        QCOMPARE(UIFont::deviceStep(), step);
        QCOMPARE(UIFont::regularValueFont().pixelSize(), 16 + step);
        QCOMPARE(UIFont::boldVerySmallestFont().pixelSize(), 10 + step);
        QCOMPARE(UIFont::italicLargeFont().pixelSize(), 20 + step);
        QCOMPARE(UIFont::scaledBoldFont(24).pixelSize(), 24 + step);
        // systemFont takes its size as given, whatever the device.
        QCOMPARE(UIFont::systemFont(20, QFont::DemiBold).pixelSize(), 20);
    }

    // The fonts are built here, before any row runs, so their sizes hold the step of the device
    // current at that moment. No override may be active then, as the check adds the step of the
    // device without one.
    void familiesAndSizes_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        const int regular = QFont::Normal, semibold = QFont::DemiBold, bold = QFont::Bold;
        QTest::newRow("regularSmallestFont") << UIFont::regularSmallestFont() << 10 << regular << false;
        QTest::newRow("semiboldSmallestFont") << UIFont::semiboldSmallestFont() << 10 << semibold << false;
        QTest::newRow("italicVerySmallestFont") << UIFont::italicVerySmallestFont() << 10 << regular << true;
        QTest::newRow("regularSmallFont") << UIFont::regularSmallFont() << 12 << regular << false;
        QTest::newRow("semiboldSmallFont") << UIFont::semiboldSmallFont() << 12 << semibold << false;
        QTest::newRow("boldSmallFont") << UIFont::boldSmallFont() << 12 << bold << false;
        QTest::newRow("italicSmallFont") << UIFont::italicSmallFont() << 12 << regular << true;
        QTest::newRow("regularTitleFont") << UIFont::regularTitleFont() << 14 << regular << false;
        QTest::newRow("semiboldTitleFont") << UIFont::semiboldTitleFont() << 14 << semibold << false;
        QTest::newRow("boldTitleFont") << UIFont::boldTitleFont() << 14 << bold << false;
        QTest::newRow("italicTitleFont") << UIFont::italicTitleFont() << 14 << regular << true;
        QTest::newRow("semiboldValueFont") << UIFont::semiboldValueFont() << 16 << semibold << false;
        QTest::newRow("boldValueFont") << UIFont::boldValueFont() << 16 << bold << false;
        QTest::newRow("italicValueFont") << UIFont::italicValueFont() << 16 << regular << true;
        QTest::newRow("regularMediumFont") << UIFont::regularMediumFont() << 18 << regular << false;
        QTest::newRow("semiboldMediumFont") << UIFont::semiboldMediumFont() << 18 << semibold << false;
        QTest::newRow("boldMediumFont") << UIFont::boldMediumFont() << 18 << bold << false;
        QTest::newRow("italicMediumFont") << UIFont::italicMediumFont() << 18 << regular << true;
        QTest::newRow("regularLargeFont") << UIFont::regularLargeFont() << 20 << regular << false;
        QTest::newRow("semiboldLargeFont") << UIFont::semiboldLargeFont() << 20 << semibold << false;
        QTest::newRow("boldLargeFont") << UIFont::boldLargeFont() << 20 << bold << false;
    }
    void familiesAndSizes()
    {
        QFETCH(QFont, font);
        QFETCH(int, base);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QCOMPARE(font.pixelSize(), base + UIFont::deviceStep());
        // The weight travels as an int column and is cast back for the comparison.
        QCOMPARE(font.weight(), QFont::Weight(weight));
        QCOMPARE(font.italic(), italic);
    }

    // Each CustomFont value must lead to the same font as its named function. The tablet override
    // makes the step 8, so a lost step would show: 14 + 8 = 22.
    void customFontFamilies()
    {
        DeviceGlobals::setOverride(DeviceProfile::tablet);
        QCOMPARE(UIFont::scaledFont(CustomFont::regular, 14), UIFont::scaledRegularFont(14));
        QCOMPARE(UIFont::scaledFont(CustomFont::bold, 14), UIFont::scaledBoldFont(14));
        QCOMPARE(UIFont::scaledFont(CustomFont::semiBold, 14), UIFont::scaledSemiboldFont(14));
        QCOMPARE(UIFont::scaledFont(CustomFont::italic, 14), UIFont::scaledItalicFont(14));
        QCOMPARE(UIFont::scaledFont(CustomFont::italic, 14).pixelSize(), 22);
    }
};

QTEST_GUILESS_MAIN(TestPalettes)
#include "tst_palettes.moc"
