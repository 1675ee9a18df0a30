/*
 * Leads the wizard through the victim's details, identification, address and grievance details,
 * and saves a picture of the app window at each stage, once per device row. openWizardOn sets the
 * device, launches the app and shows the wizard on the wanted tab; the tests then type, pick and
 * press the wizard's button as a user would. A picture is worth saving only when lists have loaded
 * and pickers are fully open or gone, so waits stand before most saves. The stored user and the
 * fixed clock from init keep names and dates the same from run to run.
 */
#include "StepsTestHost.h"

#include "../RegisterGrievanceScreens/DocumentTestSources.h"
#include "Base/Clock.h"
#include "Base/DeviceGlobals.h"
#include "RegisterGrievance/StepTextView.h"
#include "RegisterGrievance/Steps/DocumentView.h"
#include "RegisterGrievance/Steps/GrievanceDetailsViewController.h"
#include "RegisterGrievance/Steps/VictimDetailsViewController.h"
#include "RegisterGrievance/Steps/VictimIdentificationViewController.h"
#include "RegisterGrievance/Steps/VictimResidentialAddressViewController.h"
#include "Screenshot.h"
#include "UI/DatePickerViewController.h"
#include "UI/LocalizedButton.h"
#include "UI/RaisePlaceholder.h"
#include "UI/TablePickerViewController.h"
#include "support/DevServiceFixture.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace StepsTestHost;

// Pictures of wizard steps 3 and 4 in the wizard, on a phone and on a tablet, for review in
// <build>/screenshots. They are looked at, not compared.
class TestStepScreenshots : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<AppDelegate> app;

    // Can be called only from a test whose data has a "device" column, since it reads the current
    // row. The device leads the file name, as in phone_victim_details_empty, so the two rows do
    // not overwrite each other.
    void save(const QString& name)
    {
        QFETCH(QString, device);
        // Lets waiting layout and paint events run, so that the picture shows the latest change.
        QCoreApplication::processEvents();
        QVERIFY(!Screenshot::save(app->window(), device + QStringLiteral("_") + name).isEmpty());
    }

    // The wizard on a step with a lodging, on the device of the test row.
    template <class Step>
    Step* openWizardOn(QPointer<RegisterGrievanceContainerViewController>& wizard, int tab, LodgingGrievanceFor lodging)
    {
        QFETCH(int, profile);
        // Set before the launch, so that the screens are built for this device from the start.
        DeviceGlobals::setOverride(DeviceProfile(profile));
        app = launch();
        // The draft id stays empty, so showInWizard treats this as a new grievance. It gives null
        // when the step never showed, which callers check first.
        WizardState state;
        state.lodging = lodging;
        return showInWizard<Step>(wizard, tab, state);
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_stepscreenshots"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        service->reset();
        clearState();
        // Saved after clearState and before the launch, so the app starts with this user in its
        // stored state.
        UserModel(QVariantMap{{"id", "7"},
                              {"first_name", "Asha"},
                              {"middle_name", "K"},
                              {"last_name", "Rao"},
                              {"gender", "female"},
                              {"email", "asha.rao@example.org"},
                              {"mobile", "9812345678"}})
            .saveUserDetail();
        // The time is fixed for the whole row, so anything taken from Clock is the same in each
        // run.
        Clock::setOverride([]() { return QDateTime(QDate(2024, 6, 15), QTime(10, 0)); });
    }
    void cleanup()
    {
        dismissBanner();
        // The app is destroyed before the device override is lifted, so its screens never see the
        // device change under them.
        app.reset();
        DeviceGlobals::setOverride(std::nullopt);
        Clock::setOverride({});
    }

    void steps_data()
    {
        // The profile travels as an int and openWizardOn turns it back into the enum. The other
        // two tests use these same rows.
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("profile");
        QTest::newRow("phone") << "phone" << int(DeviceProfile::phone);
        QTest::newRow("tablet") << "tablet" << int(DeviceProfile::tablet);
    }
    void steps()
    {
        QPointer<RegisterGrievanceContainerViewController> wizard;
        // Tabs count from zero, so tab 2 is the third step of the wizard.
        auto* details = openWizardOn<VictimDetailsViewController>(wizard, 2, LodgingGrievanceFor::informer);
        QVERIFY(details);
        save(QStringLiteral("victim_details_empty"));

        // Pressing the button on an empty form is the quickest way to a banner. It is dismissed
        // after its picture so that it does not cover the next ones.
        QTest::mouseClick(child<LocalizedButton>(wizard, "btnNextOrSubmit"), Qt::LeftButton);
        QTRY_VERIFY(DropDownBanner::current());
        save(QStringLiteral("victim_details_banner"));
        dismissBanner();

        child<RaisePlaceholder>(details, "tfFirstName")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(details, "tfFirstName"), QStringLiteral("Ravi"));
        QTest::keyClicks(child<RaisePlaceholder>(details, "tfLastName"), QStringLiteral("Kumar"));
        child<RaisePlaceholder>(details, "tfFather_HusbundName")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(details, "tfFather_HusbundName"), QStringLiteral("Suresh Kumar"));
        QTest::mouseClick(child<QPushButton>(details, "btnMale"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(details, "btnBirthDate"), Qt::LeftButton);
        // The picker does not exist until it opens, so the pointers are tested before the button's
        // visibility. A visible Done button is the sign that it can be pictured.
        QTRY_VERIFY(details->birthDatePicker() && details->birthDatePicker()->btnDone() &&
                    details->birthDatePicker()->btnDone()->isVisible());
        details->birthDatePicker()->datePicker()->setDate(QDateTime(QDate(1990, 3, 12), QTime(10, 0)));
        save(QStringLiteral("victim_details_date_picker"));
        QTest::mouseClick(details->birthDatePicker()->btnDone(), Qt::LeftButton);
        // Waits until the picker is gone, otherwise it could still cover the filled form.
        QTRY_VERIFY(!details->birthDatePicker());
        save(QStringLiteral("victim_details_filled"));

        // The form is complete now, so the same button that brought the banner moves the wizard on
        // to tab 3.
        QTest::mouseClick(child<LocalizedButton>(wizard, "btnNextOrSubmit"), Qt::LeftButton);
        auto* identification = stepOfTab<VictimIdentificationViewController>(wizard, 3);
        QTRY_VERIFY(identification && identification->isVisible());
        // The count is also zero before loading starts, so the list itself must have rows too.
        QTRY_VERIFY(identification->apiCallingCount == 0 && !identification->placeOfIssueModelData.isEmpty());
        save(QStringLiteral("victim_identification_empty"));

        child<RaisePlaceholder>(identification, "tfMobileNo")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(identification, "tfMobileNo"), QStringLiteral("9876543210"));
        QVERIFY(pickRow(child<QPushButton>(identification, "btnCategory"), 1));
        QVERIFY(pickRow(child<QPushButton>(identification, "btnNationality"), 1));
        QVERIFY(pickRow(child<QPushButton>(identification, "btnOtherId"), 1));
        save(QStringLiteral("victim_identification_document"));
        child<RaisePlaceholder>(identification, "tfOtherIdNumber")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(identification, "tfOtherIdNumber"), QStringLiteral("123456789012"));
        // Opened with a plain click and not with pickRow, because the picture needs the picker
        // standing open.
        QTest::mouseClick(child<QPushButton>(identification, "btnPlaceOfIssue"), Qt::LeftButton);
        QTRY_VERIFY(StringPickerViewController::shared().btnDone() &&
                    StringPickerViewController::shared().btnDone()->isVisible());
        save(QStringLiteral("victim_identification_picker"));
        // Cancelled, not confirmed, so the place of issue is still unchosen in the last picture.
        QTest::mouseClick(StringPickerViewController::shared().btnCancel(), Qt::LeftButton);
        // The picker is one shared object, so it has to be closed before another field can use it.
        QTRY_VERIFY(!StringPickerViewController::shared().vc());
        save(QStringLiteral("victim_identification_filled"));
    }

    void addressAndDetails_data() { steps_data(); }
    void addressAndDetails()
    {
        // These sources live until the end of this function, so any document has to be attached
        // within it.
        DocumentTestSources sources;
        QPointer<RegisterGrievanceContainerViewController> wizard;
        auto* address = openWizardOn<VictimResidentialAddressViewController>(wizard, 4, LodgingGrievanceFor::informer);
        QVERIFY(address);
        QTRY_VERIFY(address->apiCallingCount == 0);
        save(QStringLiteral("residential_address_empty"));
        QTest::mouseClick(child<LocalizedButton>(wizard, "btnNextOrSubmit"), Qt::LeftButton);
        QTRY_VERIFY(DropDownBanner::current());
        save(QStringLiteral("residential_address_banner"));
        dismissBanner();
        child<StepTextView>(address, "tvTextAddress")->setFocus();
        QTest::keyClicks(child<StepTextView>(address, "tvTextAddress"),
                         QStringLiteral("Flat 12, Sai Residency, Baner Road"));
        QVERIFY(pickRow(child<QPushButton>(address, "btnState"), 1));
        // Each level is loaded from the pick above it, so the next button is used only after the
        // count is back at zero. The taluka pick needs no such wait: the pincodes came with the
        // district.
        QTRY_VERIFY(address->apiCallingCount == 0);
        QVERIFY(pickRow(child<QPushButton>(address, "btnDistrict"), 1));
        QTRY_VERIFY(address->apiCallingCount == 0);
        QVERIFY(pickRow(child<QPushButton>(address, "btnTaluka"), 1));
        // The pincode picker is opened twice: here for its picture and then cancelled, and below
        // by pickRow to make the choice.
        QTest::mouseClick(child<QPushButton>(address, "btnPincode"), Qt::LeftButton);
        QTRY_VERIFY(StringPickerViewController::shared().btnDone() &&
                    StringPickerViewController::shared().btnDone()->isVisible());
        save(QStringLiteral("residential_address_picker"));
        QTest::mouseClick(StringPickerViewController::shared().btnCancel(), Qt::LeftButton);
        QTRY_VERIFY(!StringPickerViewController::shared().vc());
        QVERIFY(pickRow(child<QPushButton>(address, "btnPincode"), 1));
        save(QStringLiteral("residential_address_filled"));

        // With the address complete the wizard moves on to tab 5, where the details step loads
        // lists of its own.
        QTest::mouseClick(child<LocalizedButton>(wizard, "btnNextOrSubmit"), Qt::LeftButton);
        auto* details = stepOfTab<GrievanceDetailsViewController>(wizard, 5);
        QTRY_VERIFY(details && details->isVisible());
        QTRY_VERIFY(details->apiCallingCount == 0);
        save(QStringLiteral("grievance_details_empty"));
        QTest::mouseClick(child<LocalizedButton>(wizard, "btnNextOrSubmit"), Qt::LeftButton);
        QTRY_VERIFY(DropDownBanner::current());
        save(QStringLiteral("grievance_details_banner"));
        dismissBanner();

        QTest::mouseClick(child<QPushButton>(details, "btnNatureOfGrievance"), Qt::LeftButton);
        TablePickerViewController* picker = nullptr;
        // This picker is not the shared one but a child of the window, so the search is repeated
        // until it turns up. The assignment inside the condition keeps what was found.
        QTRY_VERIFY((picker = details->window()->findChild<TablePickerViewController*>()) != nullptr);
        QTRY_VERIFY(picker->doneBtn && picker->doneBtn->isVisible());
        // Natures are toggled by id and not by row, and several can be on at once.
        picker->togglePickerSelection(QStringLiteral("2"));
        picker->togglePickerSelection(QStringLiteral("6"));
        save(QStringLiteral("grievance_details_nature_picker"));
        QTest::mouseClick(picker->doneBtn, Qt::LeftButton);
        QTRY_VERIFY(!details->window()->findChild<TablePickerViewController*>());
        child<StepTextView>(details, "tvDescribeTheProblem")->setFocus();
        QTest::keyClicks(child<StepTextView>(details, "tvDescribeTheProblem"),
                         QStringLiteral("The police did not register my complaint."));
        child<RaisePlaceholder>(details, "tfFIRNo")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(details, "tfFIRNo"), QStringLiteral("FIR/0042/2024"));
        // applyPickedDateTime takes the day from temp_selectedDate and the time from its argument,
        // so the day is set first; the label gets 1 June 2024, 09:30.
        details->temp_selectedDate = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
        details->applyPickedDateTime(child<QLabel>(details, "lblFIRDateValue"),
                                     QDateTime(QDate(2024, 6, 1), QTime(9, 30)), QDateTime());
        // Yes brings up the amount field, which cannot take the focus while it is hidden.
        QTest::mouseClick(child<QPushButton>(details, "btnSanctionNo_Yes"), Qt::LeftButton);
        child<RaisePlaceholder>(details, "tfSanctionAmount")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(details, "tfSanctionAmount"), QStringLiteral("25000"));
        QVERIFY(pickRow(child<QPushButton>(details, "btnNearestPoliceStation"), 1));
        save(QStringLiteral("grievance_details_filled"));

        QTemporaryDir dir;
        QFile pdf(dir.filePath(QStringLiteral("fir-copy.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        // The content does not matter, only the name and size shown in the row: 150000 / 1024
        // gives 146.48 KB.
        pdf.write(QByteArray(150000, 'x'));
        // Closed here so that all bytes are on disk before the step looks at the file.
        pdf.close();
        QImage photo(800, 600, QImage::Format_RGB32);
        photo.fill(QColor(90, 140, 200));
        QVERIFY(photo.save(dir.filePath(QStringLiteral("injury.jpg")), "JPG"));
        // One document from each source: file, library and camera. The answer is replaced before
        // each call, or the same document would be given again.
        sources.next = {QImage(), pdf.fileName(), QString()};
        details->presentPicker(2, nullptr);
        sources.next = {QImage(), dir.filePath(QStringLiteral("injury.jpg")), QString()};
        details->presentPicker(1, nullptr);
        sources.next = {photo, QString(), QString()};
        sources.camera = true;
        details->presentPicker(0, nullptr);
        QCOMPARE(details->documentRows().size(), 3);
        // New rows get their positions only when the layout runs. Scrolling before that would aim
        // at the wrong place, and the second wait lets the scrolled view be painted.
        QTest::qWait(100);
        child<QScrollArea>(details, "scrlView")->ensureWidgetVisible(details->documentRows().last());
        QTest::qWait(50);
        save(QStringLiteral("grievance_details_documents"));
    }

    void victimLodging_data() { steps_data(); }
    void victimLodging()
    {
        QPointer<RegisterGrievanceContainerViewController> wizard;
        QVERIFY(openWizardOn<VictimDetailsViewController>(wizard, 2, LodgingGrievanceFor::victim));
        save(QStringLiteral("victim_details_locked"));
        // Goes to the next tab directly and not through the button, so the picture does not depend
        // on the third step passing its check.
        showTab(wizard, 3);
        auto* identification = stepOfTab<VictimIdentificationViewController>(wizard, 3);
        // The step is tested for null first, then for being shown, then for finished loading, so a
        // missing step fails the wait instead of crashing it.
        QTRY_VERIFY(identification && identification->isVisible() && identification->apiCallingCount == 0);
        save(QStringLiteral("victim_identification_locked"));
    }
};

QTEST_MAIN(TestStepScreenshots)
#include "tst_stepscreenshots.moc"
