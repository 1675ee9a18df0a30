/*
 * Checks the label and button that look up their text in the shared localization table and choose
 * their font by family name and device. The constructor takes a key phrase and shows its
 * translation once; later calls to setText bypass the table. For fonts, a family is chosen first
 * and takes effect when a size is set, with the pixel size depending on the device profile. The
 * table and the profile are global state, so init loads the table and cleanup resets both around
 * every test row.
 */
#include "Base/DeviceGlobals.h"
#include "Base/Localization.h"
#include "UI/LocalizedButton.h"
#include "UI/LocalizedLabel.h"

#include <QApplication>
#include <QTest>

class TestLocalizedControls : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row, not just once per test function, so a
    // row can change the shared state freely.
    void init();
    void cleanup();
    void translatesOnceWhenMade_data();
    void translatesOnceWhenMade();
    void beforeTheTableLoadsEverythingIsEmpty();
    void fontFamilyByName_data();
    void fontFamilyByName();
    void fontSizeAppliesTheFamily_data();
    void fontSizeAppliesTheFamily();
};

void TestLocalizedControls::init()
{
    QVERIFY(LocalizationParam::shared().loadLocalizationFromFile(GRIEVANCE_TEST_DATA_DIR "/AppUI/Localization.plist"));
}

void TestLocalizedControls::cleanup()
{
    // Both are shared by the whole process; a profile or table left behind would change the
    // results of the next row.
    LocalizationParam::shared().reset();
    DeviceGlobals::setOverride(std::nullopt);
}

// Whatever has no text under exactly this key shows as empty, not as the key itself. That covers
// unknown keys, a different case and entries of another type.
void TestLocalizedControls::translatesOnceWhenMade_data()
{
    QTest::addColumn<QString>("keyPhrase");
    QTest::addColumn<QString>("shown");
    QTest::newRow("known key") << "Login"
                               << "Log in";
    QTest::newRow("unknown key shows nothing") << "Not a key"
                                               << "";
    QTest::newRow("no text") << ""
                             << "";
    QTest::newRow("value that is not text") << "Count"
                                            << "";
    QTest::newRow("keys match exactly") << "login"
                                        << "";
}

void TestLocalizedControls::translatesOnceWhenMade()
{
    QFETCH(QString, keyPhrase);
    QFETCH(QString, shown);
    LocalizedLabel label(keyPhrase);
    LocalizedButton button(keyPhrase);
    QCOMPARE(label.text(), shown);
    QCOMPARE(button.text(), shown);

    // Text set later is shown as given: callers translate it themselves.
    label.setText("Send OTP");
    button.setText("Send OTP");
    QCOMPARE(label.text(), QStringLiteral("Send OTP"));
    QCOMPARE(button.text(), QStringLiteral("Send OTP"));
}

void TestLocalizedControls::beforeTheTableLoadsEverythingIsEmpty()
{
    // Undoes the loading done by init, so the controls are made against an empty table.
    LocalizationParam::shared().reset();
    QCOMPARE(LocalizedLabel("Login").text(), QString());
    QCOMPARE(LocalizedButton("Login").text(), QString());
}

void TestLocalizedControls::fontFamilyByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("family");
    // Must be the same family that fontFamilyByName sets before it applies the name; otherwise the
    // "keeps" rows compare with the wrong value.
    const int keep = int(CustomFont::bold); // the family set before
    QTest::newRow("regular") << "regular" << int(CustomFont::regular);
    QTest::newRow("mixed case semibold") << "SemiBold" << int(CustomFont::semiBold);
    QTest::newRow("upper-case italic") << "ITALIC" << int(CustomFont::italic);
    QTest::newRow("unknown keeps the family") << "heavy" << keep;
    QTest::newRow("empty keeps the family") << "" << keep;
    QTest::newRow("blanks are not trimmed") << " bold " << keep;
}

// Starts from bold and then applies the name. A known name in any case replaces bold, while an
// unknown one leaves it in place.
void TestLocalizedControls::fontFamilyByName()
{
    QFETCH(QString, name);
    QFETCH(int, family);
    LocalizedLabel label;
    LocalizedButton button;
    label.setCustomFont(CustomFont::bold);
    button.setCustomFont(CustomFont::bold);
    const QFont before = label.font();
    label.setCustomFontString(name);
    button.setCustomFontString(name);
    QCOMPARE(int(label.customFont()), family);
    QCOMPARE(int(button.customFont()), family);
    // The name is given back as it was set, even when it was not recognised: after "heavy" the
    // string is "heavy" but the family is still bold.
    QCOMPARE(label.customFontString(), name);
    // The shown font only changes when a size is set.
    QCOMPARE(label.font(), before);
}

// The pixel size is the asked size plus an amount for the device. In these rows that is 1 on the
// phone and 667 phone, 2 on the 736 phone and 8 on the tablet, so 14 becomes 16 or 22.
void TestLocalizedControls::fontSizeAppliesTheFamily_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::newRow("semibold 14 on a 736 phone")
        << int(DeviceProfile::phone736) << "semibold" << 14.0 << 16 << int(QFont::DemiBold) << false;
    QTest::newRow("semibold 14 on a tablet")
        << int(DeviceProfile::tablet) << "semibold" << 14.0 << 22 << int(QFont::DemiBold) << false;
    QTest::newRow("size alone gives regular")
        << int(DeviceProfile::phone) << "" << 16.0 << 17 << int(QFont::Normal) << false;
    QTest::newRow("italic on a 667 phone")
        << int(DeviceProfile::phone667) << "Italic" << 12.0 << 13 << int(QFont::Normal) << true;
    QTest::newRow("bold on a tablet") << int(DeviceProfile::tablet) << "BOLD" << 20.0 << 28 << int(QFont::Bold)
                                      << false;
}

void TestLocalizedControls::fontSizeAppliesTheFamily()
{
    QFETCH(int, profile);
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(int, pixels);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    // Set before the controls are made and sized, so that their fonts are worked out for this
    // profile.
    DeviceGlobals::setOverride(DeviceProfile(profile));
    LocalizedLabel label("Login");
    LocalizedButton button("Login");
    // The row with an empty family skips the setter altogether, to show what a control uses when
    // no family was ever chosen.
    if (!family.isEmpty()) {
        label.setCustomFontString(family);
        button.setCustomFontString(family);
    }
    // The size comes after the family because setting the family alone does not change the shown
    // font.
    label.setFontSize(size);
    button.setFontSize(size);
    for (const QFont& font : {label.font(), button.font()}) {
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(int(font.weight()), weight);
        QCOMPARE(font.italic(), italic);
    }
    // The control reports the size that was asked for, not the device's pixel size: 14 on a
    // tablet, not 22.
    QCOMPARE(label.fontSize(), size);
}

QTEST_MAIN(TestLocalizedControls)
#include "tst_localizedcontrols.moc"
