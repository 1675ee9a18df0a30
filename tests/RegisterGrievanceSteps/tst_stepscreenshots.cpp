#include "StepsTestHost.h"

#include "Base/Clock.h"
#include "Base/DeviceGlobals.h"
#include "RegisterGrievance/Steps/VictimDetailsViewController.h"
#include "RegisterGrievance/Steps/VictimIdentificationViewController.h"
#include "Screenshot.h"
#include "UI/DatePickerViewController.h"
#include "UI/LocalizedButton.h"
#include "UI/RaisePlaceholder.h"
#include "support/DevServiceFixture.h"

#include <QPushButton>
#include <QtTest>

using namespace StepsTestHost;

// Pictures of wizard steps 3 and 4 in the wizard, on a phone and on a tablet, for review in
// <build>/screenshots. They are looked at, not compared.
class TestStepScreenshots : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<AppDelegate> app;

    void save(const QString& name)
    {
        QFETCH(QString, device);
        QCoreApplication::processEvents();
        QVERIFY(!Screenshot::save(app->window(), device + QStringLiteral("_") + name).isEmpty());
    }

    // The wizard on a step with a lodging, on the device of the test row.
    template <class Step>
    Step* openWizardOn(QPointer<RegisterGrievanceContainerViewController>& wizard, int tab, LodgingGrievanceFor lodging)
    {
        QFETCH(int, profile);
        DeviceGlobals::setOverride(DeviceProfile(profile));
        app = launch();
        WizardState state;
        state.lodging = lodging;
        return showInWizard<Step>(wizard, tab, state);
    }

private slots:
    void initTestCase()
    {
        prepare(QStringLiteral("tst_stepscreenshots"));
        service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        service->reset();
        clearLoginState();
        UserModel(QVariantMap{{"id", "7"},
                              {"first_name", "Asha"},
                              {"middle_name", "K"},
                              {"last_name", "Rao"},
                              {"gender", "female"},
                              {"email", "asha.rao@example.org"},
                              {"mobile", "9812345678"}})
            .saveUserDetail();
        Clock::setOverride([]() { return QDateTime(QDate(2024, 6, 15), QTime(10, 0)); });
    }
    void cleanup()
    {
        dismissBanner();
        app.reset();
        DeviceGlobals::setOverride(std::nullopt);
        Clock::setOverride({});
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
        QPointer<RegisterGrievanceContainerViewController> wizard;
        auto* details = openWizardOn<VictimDetailsViewController>(wizard, 2, LodgingGrievanceFor::informer);
        QVERIFY(details);
        save(QStringLiteral("victim_details_empty"));

        QTest::mouseClick(wizard->btnNextOrSubmit, Qt::LeftButton);
        QTRY_VERIFY(DropDownBanner::current());
        save(QStringLiteral("victim_details_banner"));
        dismissBanner();

        details->tfFirstName->setFocus();
        QTest::keyClicks(details->tfFirstName, QStringLiteral("Ravi"));
        QTest::keyClicks(details->tfLastName, QStringLiteral("Kumar"));
        details->tfFather_HusbundName->setFocus();
        QTest::keyClicks(details->tfFather_HusbundName, QStringLiteral("Suresh Kumar"));
        QTest::mouseClick(details->btnMale, Qt::LeftButton);
        QTest::mouseClick(details->btnBirthDate, Qt::LeftButton);
        QTRY_VERIFY(details->birthDatePicker() && details->birthDatePicker()->btnDone() &&
                    details->birthDatePicker()->btnDone()->isVisible());
        details->birthDatePicker()->datePicker()->setDate(QDateTime(QDate(1990, 3, 12), QTime(10, 0)));
        save(QStringLiteral("victim_details_date_picker"));
        QTest::mouseClick(details->birthDatePicker()->btnDone(), Qt::LeftButton);
        QTRY_VERIFY(!details->birthDatePicker());
        save(QStringLiteral("victim_details_filled"));

        QTest::mouseClick(wizard->btnNextOrSubmit, Qt::LeftButton);
        auto* identification = qobject_cast<VictimIdentificationViewController*>(wizard->tabControllers.value(3));
        QTRY_VERIFY(identification && identification->isVisible());
        QTRY_VERIFY(identification->apiCallingCount == 0 && !identification->placeOfIssueModelData.isEmpty());
        save(QStringLiteral("victim_identification_empty"));

        identification->tfMobileNo->setFocus();
        QTest::keyClicks(identification->tfMobileNo, QStringLiteral("9876543210"));
        QVERIFY(pickRow(identification->btnCategory, 1));
        QVERIFY(pickRow(identification->btnNationality, 1));
        QVERIFY(pickRow(identification->btnOtherId, 1));
        save(QStringLiteral("victim_identification_document"));
        identification->tfOtherIdNumber->setFocus();
        QTest::keyClicks(identification->tfOtherIdNumber, QStringLiteral("123456789012"));
        QTest::mouseClick(identification->btnPlaceOfIssue, Qt::LeftButton);
        QTRY_VERIFY(StringPickerViewController::shared().btnDone() &&
                    StringPickerViewController::shared().btnDone()->isVisible());
        save(QStringLiteral("victim_identification_picker"));
        QTest::mouseClick(StringPickerViewController::shared().btnCancel(), Qt::LeftButton);
        QTRY_VERIFY(!StringPickerViewController::shared().vc());
        save(QStringLiteral("victim_identification_filled"));
    }

    void victimLodging_data() { steps_data(); }
    void victimLodging()
    {
        QPointer<RegisterGrievanceContainerViewController> wizard;
        QVERIFY(openWizardOn<VictimDetailsViewController>(wizard, 2, LodgingGrievanceFor::victim));
        save(QStringLiteral("victim_details_locked"));
        showTab(wizard, 3);
        auto* identification = qobject_cast<VictimIdentificationViewController*>(wizard->tabControllers.value(3));
        QTRY_VERIFY(identification && identification->isVisible() && identification->apiCallingCount == 0);
        save(QStringLiteral("victim_identification_locked"));
    }
};

QTEST_MAIN(TestStepScreenshots)
#include "tst_stepscreenshots.moc"
