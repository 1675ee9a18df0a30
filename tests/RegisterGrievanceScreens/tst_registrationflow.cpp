/*
 * Takes a whole grievance through the wizard against the local service and checks what arrives
 * there. The fill helpers depend on each other's order: fillFirstFourSteps() starts at step 0 and
 * ends on step 4, fillAddress() goes on to step 5, and fillDetails() and attachPngAndPdf() work
 * there. The wizard's moves forward go through next(), which waits for pending work on both sides
 * of the tap, except for the final submit. Afterwards the cases compare the recorded request, the
 * stored complaint and the attachment copies on disk with what was entered.
 */
#include "DocumentTestSources.h"
#include "WizardTestApp.h"

#include "../RegisterGrievanceSteps/StepsTestHost.h"
#include "ComplaintStore.h"
#include "RegisterGrievance/Core/AttachmentFolder.h"
#include "RegisterGrievance/Core/DocumentRules.h"
#include "RegisterGrievance/Core/GrievancePreviewWebServiceModel.h"
#include "RegisterGrievance/StepTextView.h"
#include "RegisterGrievance/Steps/DocumentView.h"
#include "RegisterGrievance/Steps/GrievanceDetailsViewController.h"
#include "RegisterGrievance/Steps/InformerDetailsViewController.h"
#include "RegisterGrievance/Steps/VictimDetailsViewController.h"
#include "RegisterGrievance/Steps/VictimIdentificationViewController.h"
#include "RegisterGrievance/Steps/VictimResidentialAddressViewController.h"
#include "UI/DatePickerViewController.h"
#include "UI/TablePickerViewController.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using StepsTestHost::pickRow;

// A grievance registered from end to end against the local service: the seven steps, one
// PNG and one PDF through the document sources, the submission, and a draft with documents
// reopened and edited.
class TestRegistrationFlow : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<WizardTestApp> wizard;
    std::unique_ptr<DocumentTestSources> sources;
    // Holds the files the user picks, apart from AttachmentFolder, so copies and originals can be
    // checked separately. The directory is deleted with the test object.
    QTemporaryDir originals;
    QString userId;
    // The exact contents of the two originals, compared later with the uploaded parts.
    QByteArray pngBytes;
    QByteArray pdfBytes;

    RegisterGrievanceContainerViewController* container() const { return wizard->container; }
    // The step type cannot be deduced and must be spelled out. A type that does not match the tab
    // gives null.
    template <class Step> Step* stepAt(int tab) const { return qobject_cast<Step*>(wizard->step(tab)); }
    GrievanceDetailsViewController* details() const { return stepAt<GrievanceDetailsViewController>(5); }

    QString original(const QString& name) const { return originals.filePath(name); }

    // Lists files at any depth below the attachment root. Folders are not counted, so an empty one
    // left behind does not fail a check.
    static QStringList copiesLeft()
    {
        QStringList files;
        QDirIterator it(AttachmentFolder::rootPath(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    // Waits until the wizard is idle, taps Next, waits for the expected step and then for idle
    // again, so the caller finds the new step settled. A step that refuses to go on shows up as a
    // timeout on the step number.
    void next(int expectedTab)
    {
        QTRY_VERIFY(wizard->idle());
        wizard->tapNext();
        QTRY_COMPARE(container()->wizard.currentStep(), expectedTab);
        QTRY_VERIFY(wizard->idle());
    }

    // Expects a fresh wizard on step 0 and leaves it on step 4, with the address still empty.
    void fillFirstFourSteps()
    {
        wizard->chooseLodging(LodgingGrievanceFor::informer);
        next(1);
        auto* informer = wizard->informer();
        child<RaisePlaceholder>(informer, "tfFirstName")->setText("Asha");
        child<RaisePlaceholder>(informer, "tfLastName")->setText("Patil");
        child<RaisePlaceholder>(informer, "tfMobile")->setText("9876543210");
        child<RaisePlaceholder>(informer, "tfEmail")->setText("asha.flow@example.in");
        next(2);
        auto* victim = stepAt<VictimDetailsViewController>(2);
        child<RaisePlaceholder>(victim, "tfFirstName")->setText("Meera");
        child<RaisePlaceholder>(victim, "tfLastName")->setText("Kale");
        child<RaisePlaceholder>(victim, "tfFather_HusbundName")->setText("Ramesh");
        QTest::mouseClick(child<QPushButton>(victim, "btnFemale"), Qt::LeftButton);
        next(3);
        auto* identification = stepAt<VictimIdentificationViewController>(3);
        child<RaisePlaceholder>(identification, "tfMobileNo")->setText("9123456780");
        // The lists come from the service. Row 2 of the categories needs more than two entries,
        // and row 1 of the nationalities more than one, so the sizes are awaited as well as the
        // call count.
        QTRY_VERIFY(identification->apiCallingCount == 0 && identification->categoryModelData.size() > 2 &&
                    identification->nationalityModelData.size() > 1);
        QVERIFY(pickRow(child<QPushButton>(identification, "btnCategory"), 2));
        QVERIFY(pickRow(child<QPushButton>(identification, "btnNationality"), 1));
        next(4);
    }

    void fillAddress()
    {
        auto* address = stepAt<VictimResidentialAddressViewController>(4);
        // The list size is checked along with the count, since a count of zero does not tell
        // whether the list has been filled.
        QTRY_VERIFY(address->apiCallingCount == 0 && address->stateDataModel.size() > 1);
        child<StepTextView>(address, "tvTextAddress")->setFocus();
        QTest::keyClicks(child<StepTextView>(address, "tvTextAddress"), "12 MG Road, Shivajinagar");
        QVERIFY(pickRow(child<QPushButton>(address, "btnState"), 1));
        // The lists depend on each other: picking a state loads the districts, and picking a
        // district loads the talukas and pincodes. Each pick therefore has to wait for the list
        // the previous one brought.
        QTRY_VERIFY(address->apiCallingCount == 0 && address->districtDataModel.size() > 1);
        QVERIFY(pickRow(child<QPushButton>(address, "btnDistrict"), 1));
        QTRY_VERIFY(address->apiCallingCount == 0 && address->talukaDataModel.size() > 1 &&
                    address->pincodeDataModel.size() > 1);
        QVERIFY(pickRow(child<QPushButton>(address, "btnTaluka"), 1));
        QVERIFY(pickRow(child<QPushButton>(address, "btnPincode"), 1));
        next(5);
    }

    // Expects step 5 to be showing and stays on it, so that documents can be attached next.
    void fillDetails()
    {
        GrievanceDetailsViewController* step = details();
        QTRY_VERIFY(step->apiCallingCount == 0 && !step->natureOfGrievanceData.isEmpty() &&
                    step->nearestPoliceStationData.size() > 1);
        // This field takes several values through its own picker, so pickRow() is not used. The
        // picker is looked up in the window once it has appeared, and its Done button must be
        // visible before it can be clicked.
        QTest::mouseClick(child<QPushButton>(step, "btnNatureOfGrievance"), Qt::LeftButton);
        TablePickerViewController* picker = nullptr;
        QTRY_VERIFY((picker = step->window()->findChild<TablePickerViewController*>()) != nullptr);
        QTRY_VERIFY(picker->doneBtn && picker->doneBtn->isVisible());
        // Entries are toggled by id, not by row. Ids 2 and 4 show as two names joined by a comma
        // in the label and reach the service as "2,4".
        picker->togglePickerSelection("2");
        picker->togglePickerSelection("4");
        QTest::mouseClick(picker->doneBtn, Qt::LeftButton);
        QTRY_COMPARE(child<QLabel>(step, "lblNatureOfGrievanceValue")->text(),
                     QString("Domestic violence, Cyber crime"));
        child<StepTextView>(step, "tvDescribeTheProblem")->setFocus();
        QTest::keyClicks(child<StepTextView>(step, "tvDescribeTheProblem"), "Threatened at home");
        // Return must put a line break into the text; the submitted description is expected to
        // contain "\n" at this point.
        QTest::keyClick(child<StepTextView>(step, "tvDescribeTheProblem"), Qt::Key_Return);
        QTest::keyClicks(child<StepTextView>(step, "tvDescribeTheProblem"), "and online");
        child<RaisePlaceholder>(step, "tfFIRNo")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(step, "tfFIRNo"), "FIR-42");
        // Date and time come from different places. The day is taken from temp_selectedDate, 12
        // March 2021, and the time from the second argument, 09:30, whose own date of 1 January
        // 2000 is dropped. The request must then read "12-03-2021 09:30".
        step->temp_selectedDate = QDateTime(QDate(2021, 3, 12), QTime(0, 0));
        step->applyPickedDateTime(child<QLabel>(step, "lblFIRDateValue"), QDateTime(QDate(2000, 1, 1), QTime(9, 30)),
                                  QDateTime());
        QVERIFY(pickRow(child<QPushButton>(step, "btnNearestPoliceStation"), 1));
    }

    // The result is placed in sources before the picker is presented, so the picker hands back
    // this path without a dialog.
    void attach(int source, const QString& path)
    {
        sources->next = {QImage(), path, QString()};
        details()->presentPicker(source, nullptr);
    }

    // The order matters: the PNG becomes document[0] and the PDF document[1] in the request, and
    // the draft case removes row 0.
    void attachPngAndPdf()
    {
        attach(1, original("photo.png"));
        attach(2, original("report.pdf"));
        QCOMPARE(details()->documentRows().size(), 2);
    }

    // Empty if the service has recorded no such request, so callers check it before use.
    std::optional<devservice::RecordedRequest> registration() const
    {
        return service->lastRequest("grivience-registration");
    }

    // Returns a pointer into request.parts, valid as long as the request lives, or null if no part
    // has that name.
    static const devservice::MultipartPart* part(const devservice::RecordedRequest& request, const std::string& name)
    {
        for (const auto& p : request.parts)
            if (p.name == name)
                return &p;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_registrationflow"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        QVERIFY(image.save(original("photo.png"), "PNG"));
        QFile png(original("photo.png"));
        QVERIFY(png.open(QIODevice::ReadOnly));
        // Read back from disk because the upload is compared byte for byte with the file, not with
        // the pixels of the image.
        pngBytes = png.readAll();
        pdfBytes = QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
        QFile pdf(original("report.pdf"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        // The file is closed, and its data flushed, when pdf goes out of scope at the end of this
        // function.
        pdf.write(pdfBytes);
    }
    void init()
    {
        // A case that failed half-way may have left its copies; each case starts clean.
        QDir(AttachmentFolder::rootPath()).removeRecursively();
        service->reset();
        ScreenTest::clearState();
        userId = WizardTestApp::signIn(*service);
        // The document sources are in place before the wizard is built, and cleanup() removes them
        // after it.
        sources = std::make_unique<DocumentTestSources>();
        wizard = std::make_unique<WizardTestApp>();
        wizard->open();
    }
    void cleanup()
    {
        wizard.reset();
        sources.reset();
    }

    // What the user typed on steps 3 and 4 is never replaced when the step shows again.
    void typedTextSurvivesBackAndNext_data()
    {
        // Both steps are tested in both directions, as going back and going on leave and re-enter
        // the step differently.
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("backFirst");
        QTest::newRow("victim details, Back then Next") << 2 << true;
        QTest::newRow("victim details, Next then Back") << 2 << false;
        QTest::newRow("identification, Back then Next") << 3 << true;
        QTest::newRow("identification, Next then Back") << 3 << false;
    }
    void typedTextSurvivesBackAndNext()
    {
        QFETCH(int, tab);
        QFETCH(bool, backFirst);
        wizard->chooseLodging(LodgingGrievanceFor::informer);
        next(1);
        next(2);
        auto* victim = stepAt<VictimDetailsViewController>(2);
        QTest::keyClicks(child<RaisePlaceholder>(victim, "tfFirstName"), "Meera");
        QTest::keyClicks(child<RaisePlaceholder>(victim, "tfMiddleName"), "Devi");
        QTest::keyClicks(child<RaisePlaceholder>(victim, "tfLastName"), "Kale");
        QTest::keyClicks(child<RaisePlaceholder>(victim, "tfFather_HusbundName"), "Ramesh");
        QTest::mouseClick(child<QPushButton>(victim, "btnFemale"), Qt::LeftButton);
        // Reads the text fields of the step under test from the screen. It runs once before
        // leaving the step and once after returning, so both lists have the same fields in the
        // same order.
        const auto shown = [&]() -> QStringList {
            if (tab == 2)
                return {child<RaisePlaceholder>(victim, "tfFirstName")->text(),
                        child<RaisePlaceholder>(victim, "tfMiddleName")->text(),
                        child<RaisePlaceholder>(victim, "tfLastName")->text(),
                        child<RaisePlaceholder>(victim, "tfFather_HusbundName")->text()};
            auto* identification = stepAt<VictimIdentificationViewController>(3);
            return {child<RaisePlaceholder>(identification, "tfMobileNo")->text(),
                    child<RaisePlaceholder>(identification, "tfEmailId")->text()};
        };
        // The wizard is still on step 2 here, so the identification rows have one more step to go
        // and to fill. The two picks are not part of what shown() compares.
        if (tab == 3) {
            next(3);
            auto* identification = stepAt<VictimIdentificationViewController>(3);
            QTRY_VERIFY(identification->apiCallingCount == 0);
            QTest::keyClicks(child<RaisePlaceholder>(identification, "tfMobileNo"), "9123456780");
            QTest::keyClicks(child<RaisePlaceholder>(identification, "tfEmailId"), "meera@example.org");
            QVERIFY(pickRow(child<QPushButton>(identification, "btnCategory"), 2));
            QVERIFY(pickRow(child<QPushButton>(identification, "btnNationality"), 1));
        }
        const QStringList typed = shown();
        // For tab 2 the path is 2, 1, 2 with Back first, and 2, 3, 2 otherwise. Either way the
        // wizard ends on the step it left.
        if (backFirst) {
            wizard->tapBack();
            QTRY_COMPARE(container()->wizard.currentStep(), tab - 1);
            next(tab);
        } else {
            next(tab + 1);
            wizard->tapBack();
            QTRY_COMPARE(container()->wizard.currentStep(), tab);
        }
        QCOMPARE(shown(), typed);
    }

    void sevenStepsWithTwoDocumentsReachTheService()
    {
        fillFirstFourSteps();
        fillAddress();
        fillDetails();
        attachPngAndPdf();
        // Shows that attaching did make copies; without it, the check for an empty folder after
        // submission would prove nothing.
        QVERIFY(!copiesLeft().isEmpty());
        next(6);
        AlertPresenter::setNextAnswer("OK");
        wizard->tapNext();
        // The container pointer turns null once the wizard has closed, which marks the end of the
        // submission.
        QTRY_VERIFY_WITH_TIMEOUT(!container(), 10000);

        const auto request = registration();
        QVERIFY(request);
        const devservice::MultipartPart* data = part(*request, "grievance_data");
        QVERIFY(data);
        const nlohmann::json d = nlohmann::json::parse(data->content);
        // decrypt() takes the access_token sent in the same request as its key, so it has to be
        // read before any encrypted field.
        const QString key = QString::fromStdString(d.value("access_token", ""));
        // text() reads a field as it was sent and plain() decrypts it first. Which of the two a
        // check uses therefore also fixes whether that field travels encrypted.
        const auto text = [&d](const char* name) { return QString::fromStdString(d.value(name, "")); };
        const auto plain = [&](const char* name) { return service->decrypt(text(name), key); };
        QCOMPARE(text("isdraft"), QString("false"));
        QCOMPARE(plain("userid"), userId);
        QCOMPARE(text("grivienceRelatedfor"), QString("1"));
        QCOMPARE(text("loadGrivienceAs"), QString("1"));
        QCOMPARE(plain("informerfirstname"), QString("Asha"));
        QCOMPARE(plain("informeremail"), QString("asha.flow@example.in"));
        QCOMPARE(plain("victimfirstname"), QString("Meera"));
        QCOMPARE(plain("victimfathername"), QString("Ramesh"));
        QCOMPARE(text("victimgender"), QString("female"));
        QCOMPARE(plain("victimmobile"), QString("9123456780"));
        QCOMPARE(plain("victimaddress"), QString("12 MG Road, Shivajinagar"));
        // Picked values are sent as ids and not as the names on screen; the draft case sees this
        // state as "Maharashtra" after reopening.
        QCOMPARE(text("victimstate"), QString("27"));
        QCOMPARE(text("victimdistrict"), QString("490"));
        QCOMPARE(text("victimtaluka"), QString("4201"));
        QCOMPARE(text("victimpincode"), QString("411001"));
        QCOMPARE(text("griviecenature"), QString("2,4"));
        QCOMPARE(text("griviecedescription"), QString("Threatened at home\nand online"));
        // This flag is a JSON number, so the default is a number too; value() throws if the stored
        // type does not fit. The -1 tells a missing key from a 0 or 1 that was sent.
        QCOMPARE(d.value("isRegisterFIR", -1), 1);
        QCOMPARE(text("firno"), QString("FIR-42"));
        QCOMPARE(text("firdateandtime"), QString("12-03-2021 09:30"));
        QCOMPARE(d.value("issanctionno", -1), 0);
        // text() gives an empty string for a missing key too, so this check and the similar ones
        // below accept either form.
        QCOMPARE(text("sanctionamount"), QString());
        QCOMPARE(text("datetimeooffence"), QString());
        QCOMPARE(d.value("placeofoffence", -1), 1);
        QCOMPARE(text("fir_victim_state"), QString());
        QCOMPARE(text("nearestpolicestation"), QString("7001"));
        QCOMPARE(text("removeFiles"), QString());

        const devservice::MultipartPart* photo = part(*request, "document[0]");
        const devservice::MultipartPart* report = part(*request, "document[1]");
        // Both parts must exist before they are dereferenced below.
        QVERIFY(photo && report);
        // Just the extension is checked for the image, while the PDF must keep its original name.
        QVERIFY(QString::fromStdString(photo->filename).endsWith(".png"));
        QCOMPARE(QString::fromStdString(report->filename), QString("report.pdf"));
        QCOMPARE(QByteArray::fromStdString(photo->content), pngBytes);
        QCOMPARE(QByteArray::fromStdString(report->content), pdfBytes);

        // The copies must be gone after a successful submission, but the user's own files have to
        // remain, the PNG with unchanged contents.
        QVERIFY2(copiesLeft().isEmpty(), qPrintable(copiesLeft().join(", ")));
        QFile png(original("photo.png"));
        QVERIFY(png.open(QIODevice::ReadOnly));
        QCOMPARE(png.readAll(), pngBytes);
        QVERIFY(QFile::exists(original("report.pdf")));
    }

    void draftWithDocumentsReopensAndRemovesAStoredFile()
    {
        fillFirstFourSteps();
        fillAddress();
        fillDetails();
        attachPngAndPdf();
        // Two answers are queued for the alerts that saving a draft raises, and they are used in
        // this order. Their spelling differs in case.
        AlertPresenter::setNextAnswer("Ok");
        AlertPresenter::setNextAnswer("OK");
        wizard->tapDraft();
        QTRY_VERIFY_WITH_TIMEOUT(!container(), 10000);
        QVERIFY(copiesLeft().isEmpty());
        const auto drafts = service->server().complaints().forUser(userId.toStdString());
        QCOMPARE(drafts.size(), size_t(1));
        QCOMPARE(drafts.front().files.size(), size_t(2));

        // As the grievance list's detail screen does: fetch the record, open a wizard on it.
        GrievancePreviewWebServiceModel preview;
        // The id comes from the service's own list of this user's complaints, which must hold
        // exactly the one draft just saved.
        preview.id = QString::fromStdString(drafts.front().id);
        std::shared_ptr<GrievanceDetailsModel> record;
        QObject context;
        // The callback fills a local variable, so the case waits for it to become non-null before
        // opening the wizard on the record.
        preview.getComplaintDetails(&context, [&](const ComplaintDetailsResult& r) { record = r.record; });
        QTRY_VERIFY(record);
        // Closed explicitly, because the assignment below builds the new WizardTestApp before it
        // destroys the old one.
        wizard->close();
        wizard = std::make_unique<WizardTestApp>();
        wizard->open(*record);
        // Nothing is typed on the way: the steps have to let the wizard pass on the values
        // restored from the record.
        next(1);
        next(2);
        next(3);
        auto* address = stepAt<VictimResidentialAddressViewController>(4);
        next(4);
        QCOMPARE(child<StepTextView>(address, "tvTextAddress")->text(), QString("12 MG Road, Shivajinagar"));
        QCOMPARE(child<QLabel>(address, "lblValueState")->text(), QString("Maharashtra"));
        QCOMPARE(child<QLabel>(address, "lblValuePincode")->text(), QString("411001"));
        next(5);
        GrievanceDetailsViewController* step = details();
        QTRY_VERIFY(step->apiCallingCount == 0);
        QCOMPARE(child<StepTextView>(step, "tvDescribeTheProblem")->text(), QString("Threatened at home\nand online"));
        QCOMPARE(child<RaisePlaceholder>(step, "tfFIRNo")->text(), QString("FIR-42"));
        QCOMPARE(child<QLabel>(step, "lblNearestPoliceStation")->text(), QString("Shivajinagar Police Station"));
        const QList<DocumentView*> rows = step->documentRows();
        // The stored files come back as rows in the order they were attached, so row 1 is the PDF.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(child<QLabel>(rows.at(1), "lblDocumentName")->text(), QString("report.pdf"));
        // The stored file's size comes from the service in the background.
        QTRY_COMPARE(child<QLabel>(rows.at(1), "lblDocumentSize")->text(), DocumentRules::sizeText(pdfBytes.size()));
        // The name has to be read before the row is closed, since closing takes the document out
        // of the list. It is the name the service stored, which may differ from the one picked.
        const QString storedName = step->grievanceDetailsWebserviceModel->documentModels.at(0).fileLastPathName;
        QTest::mouseClick(rows.at(0)->btnClose, Qt::LeftButton);
        QTRY_COMPARE(step->documentRows().size(), 1);
        // Closing the row just notes the name in removeFiles; the request that follows is what
        // tells the service to drop the file.
        QCOMPARE(step->grievanceDetailsWebserviceModel->removeFiles, QStringList({storedName}));

        AlertPresenter::setNextAnswer("Ok");
        AlertPresenter::setNextAnswer("OK");
        wizard->tapDraft();
        QTRY_VERIFY_WITH_TIMEOUT(!container(), 10000);
        // The name travels encrypted inside grievance_data, so the service decrypts it for the
        // comparison.
        QCOMPARE(service->decryptedField("grivience-registration", "grievance_data.removeFiles"), storedName);
        const auto after = service->server().complaints().forUser(userId.toStdString());
        // Of the two stored files one is left, so saving again dropped the removed file and kept
        // the other.
        QCOMPARE(after.front().files.size(), size_t(1));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as test
// cases.
QTEST_MAIN(TestRegistrationFlow)
#include "tst_registrationflow.moc"
