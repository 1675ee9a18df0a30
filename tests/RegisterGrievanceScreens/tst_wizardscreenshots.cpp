/*
 * Walks one wizard per device through lodging, OTP, the informer step and the NGO form, and saves
 * the window at four points. The stages build on each other, so a wait that runs out ends the row
 * and its later pictures. Each picture is taken only after the reply or banner it should show has
 * arrived.
 */
#include "WizardTestApp.h"

#include "App/Window.h"
#include "Base/DeviceGlobals.h"
#include "Screenshot.h"

#include <QtTest>

// Pictures of the wizard on its first two steps, on a phone and on a tablet, for review in
// <build>/screenshots. They are looked at, not compared.
class TestWizardScreenshots : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<WizardTestApp> wizard;

    // QFETCH reads the current data row, so this works only while a data-driven test runs. On a
    // phone "step1" is saved as wizard_phone_step1; an empty result from save() fails the check.
    void save(const QString& name)
    {
        QFETCH(QString, device);
        // Layout requests travel up the nested layouts one event-loop turn at a time.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QVERIFY(!Screenshot::save(wizard->app->window(), QStringLiteral("wizard_%1_%2").arg(device, name)).isEmpty());
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_wizardscreenshots"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        service->reset();
        ScreenTest::clearState();
        // A full set of details, so that the informer step is pictured filled in.
        WizardTestApp::signIn(*service, {{"first_name", "Asha"},
                                         {"middle_name", "Kumari"},
                                         {"last_name", "Patil"},
                                         {"email", "asha.patil@example.in"},
                                         {"mobile", "9876543210"}});
    }
    void cleanup()
    {
        wizard.reset();
        DeviceGlobals::setOverride(std::nullopt);
    }

    void steps_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("profile");
        QTest::newRow("phone") << "phone" << int(DeviceProfile::phone);
        QTest::newRow("tablet") << "tablet" << int(DeviceProfile::tablet);
    }
    void steps()
    {
        QFETCH(int, profile);
        // Set before the wizard is made, so that its screens are built for this device from the
        // start.
        DeviceGlobals::setOverride(DeviceProfile(profile));
        wizard = std::make_unique<WizardTestApp>();
        wizard->open();
        RegisterGrievanceViewController* lodging = wizard->lodging();
        save(QStringLiteral("step1"));

        QTest::mouseClick(child<QPushButton>(lodging, "btnRelief"), Qt::LeftButton);
        // keyClicks reaches the field even without focus; the focus is set so that the picture
        // shows the field being edited.
        child<RaisePlaceholder>(lodging, "tfMobileNo")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(lodging, "tfMobileNo"), QStringLiteral("9876543210"));
        QTest::mouseClick(child<QPushButton>(lodging, "btnSendOTP"), Qt::LeftButton);
        QTRY_VERIFY(child<QWidget>(lodging, "viewOTP")->isVisible());
        // The OTP field may show while the request is still winding up, so the picture waits for
        // idle as well.
        QTRY_VERIFY(wizard->idle());
        child<RaisePlaceholder>(lodging, "tfOTP")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(lodging, "tfOTP"), QStringLiteral("1234"));
        save(QStringLiteral("step1_otp_sent"));

        wizard->tapNext();
        QTRY_VERIFY(wizard->informer()->isVisible());
        child<RaisePlaceholder>(wizard->informer(), "tfLandLine")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(wizard->informer(), "tfLandLine"), QStringLiteral("26543210"));
        save(QStringLiteral("step2_informer"));

        wizard->tapBack();
        // The lodging choice decides which form step 2 shows, so the way to the NGO form leads
        // back through step 1.
        wizard->chooseLodging(LodgingGrievanceFor::ngo);
        wizard->tapNext();
        InformerDetailsViewController* ngo = wizard->informer();
        child<RaisePlaceholder>(ngo, "tfNGOID")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(ngo, "tfNGOID"), QStringLiteral("NGO77"));
        // One character short of a PAN's ten, so the Next below is refused and brings up the
        // banner for the last picture.
        QTest::keyClicks(child<RaisePlaceholder>(ngo, "tfNGOPanNo"), QStringLiteral("ABCDE1234"));
        QTest::keyClicks(child<RaisePlaceholder>(ngo, "tfFirstName"), QStringLiteral("Sahyog Trust"));
        wizard->tapNext();
        QTRY_VERIFY(DropDownBanner::current());
        save(QStringLiteral("step2_ngo_banner"));
    }
};

QTEST_MAIN(TestWizardScreenshots)
#include "tst_wizardscreenshots.moc"
