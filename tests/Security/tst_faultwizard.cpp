/*
 * Drives the wizard's screens with clicks and keystrokes against a local service that is told to
 * fail one endpoint, then lets that endpoint answer again and repeats the action. init() gives
 * each data row a newly signed-in user, document sources and a wizard app; the environment and the
 * service last for the whole run. The data functions pair an action with an index into the fault
 * table, and the tests look the fault up again to compare its banner text with the last banner
 * shown. Steps count from 0: 0 is lodging, 5 the details with the attachments, 6 the step that
 * submits.
 */
#include "RegisterGrievanceScreens/DetailTestData.h"
#include "RegisterGrievanceScreens/DocumentTestSources.h"
#include "RegisterGrievanceScreens/WizardTestApp.h"

#include "Base/DeviceGlobals.h"
#include "Base/Localization.h"
#include "Network/WShandler.h"
#include "RegisterGrievance/Core/AttachmentFolder.h"
#include "RegisterGrievance/Steps/DocumentView.h"
#include "RegisterGrievance/Steps/GrievanceDetailsViewController.h"

#include "FaultTable.h"
#include "Screenshot.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <nlohmann/json.hpp>

using namespace FaultTable;

// The registration wizard's own exchanges under every way the service can fail: the lodging
// step's OTP, Save as Draft and Submit. The banner says what happened, what was typed and
// attached stays, and the same button works again at once.
class TestFaultWizard : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<WizardTestApp> wizard;
    // Its next member holds what the following presentPicker() call attaches.
    std::unique_ptr<DocumentTestSources> sources;
    // Holds scene.png, written once in initTestCase(). The folder is deleted together with this
    // object.
    QTemporaryDir originals;
    // Set by init() at sign-in; openDraft() stores its draft under this id.
    QString userId;
    // Each case has an address of its own: a delayed request of an earlier case may still
    // give its address a new OTP.
    QString address;
    // Counts on over the whole run and is not set back between rows: the first row gets 1, the
    // second 2, so no two rows share an address.
    int cases = 0;

    // Gives null when the lodging step has no child of that type and object name, so callers check
    // the pointers before they use them.
    template <class Widget> Widget* lodgingChild(const char* name) const
    {
        return wizard->lodging()->findChild<Widget*>(QString::fromLatin1(name));
    }
    template <class Widget> Widget* containerChild(const char* name) const
    {
        return wizard->container->findChild<Widget*>(QString::fromLatin1(name));
    }
    // An enabled button can still be blocked by the activity indicator, so both are asked before a
    // test clicks again.
    static bool usable(QWidget* button)
    {
        return button->isEnabled() && !CustomActivityIndicator::shared().isUserInteractionBlocked(button);
    }
    // Index 5 is the sixth step. The cast gives null when that step does not exist or is of
    // another class.
    GrievanceDetailsViewController* details() const
    {
        return qobject_cast<GrievanceDetailsViewController*>(wizard->step(5));
    }
    // Lists files at any depth below the attachment root. The result is not sorted;
    // sendGrievance() compares lists of one file, where order makes no difference.
    static QStringList attachmentCopies()
    {
        QStringList files;
        QDirIterator it(AttachmentFolder::rootPath(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }
    QStringList documentNames() const
    {
        QStringList names;
        for (const DocumentView* row : details()->findChildren<DocumentView*>(QStringLiteral("DocumentView")))
            names << row->findChild<QLabel*>(QStringLiteral("lblDocumentName"))->text();
        // findChildren() follows the object tree, whose order may change when rows are rebuilt.
        // Sorted names let two calls be compared directly.
        names.sort();
        return names;
    }

    // A stored draft with two documents, reopened in the wizard as the detail screen's edit-all does.
    void openDraft()
    {
        const nlohmann::json record = DetailTestData::fullRecord();
        const DetailTestData::Stored draft = DetailTestData::store(
            *service, userId, false, record,
            {{"fir-copy.pdf", QByteArray("%PDF-1.4\n%%EOF\n")}, {"site.png", DetailTestData::pngBytes()}});
        QVERIFY(!draft.id.isEmpty());
        // The document names go in as one comma-separated text and have to match the two files
        // stored above.
        wizard->open(DetailTestData::reopened(*service, draft, record, "fir-copy.pdf,site.png"));
    }

    // On step 6 of the reopened draft: a new FIR number typed and a photo attached.
    void editDetails(const QString& firNumber)
    {
        wizard->jumpTo(5);
        QVERIFY(details()->isVisible());
        // The step is blocked while its lists load, so typing has to wait until the indicator lets
        // go of it.
        QTRY_VERIFY(!CustomActivityIndicator::shared().isUserInteractionBlocked(details()));
        auto* fir = details()->findChild<QLineEdit*>(QStringLiteral("tfFIRNo"));
        QVERIFY(fir);
        ScreenTest::retype(fir, firNumber);
        QCOMPARE(fir->text(), firNumber);
        // Has to be set before presentPicker(), which takes its result from here: no image, but
        // the path of scene.png.
        sources->next = {QImage(), originals.filePath(QStringLiteral("scene.png")), QString()};
        details()->presentPicker(1, nullptr);
        // Two stored documents and the new photo make 3.
        QCOMPARE(documentNames().size(), 3);
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_faultwizard"));
        QVERIFY(LocalizationParam::shared().loadLocalization());
        service = std::make_unique<DevServiceFixture>();
        // Both limits get kTimeoutMs, the value cleanup() puts back after a test that changed
        // them.
        WShandler::shared().setTimeoutsForTesting(kTimeoutMs, kTimeoutMs);
        // Saved as a file because sendGrievance() later compares the uploaded bytes with the bytes
        // of this PNG.
        QImage scene(40, 30, QImage::Format_RGB32);
        scene.fill(QColor(200, 80, 40));
        QVERIFY(scene.save(originals.filePath(QStringLiteral("scene.png")), "PNG"));
    }
    // Runs before each data row. Signing in comes after the resets, so that the user and the
    // service's state both belong to this row.
    void init()
    {
        QDir(AttachmentFolder::rootPath()).removeRecursively();
        service->reset();
        ScreenTest::clearState();
        userId = WizardTestApp::signIn(*service);
        address = QStringLiteral("fault.wizard%1@example.org").arg(++cases);
        sources = std::make_unique<DocumentTestSources>();
        wizard = std::make_unique<WizardTestApp>();
    }
    // Also runs after a test that stopped at a failed check. The device profile, the timeouts and
    // the faults are therefore put back here, not at the end of the tests that change them.
    void cleanup()
    {
        DeviceGlobals::setOverride(std::nullopt);
        WShandler::shared().setTimeoutsForTesting(kTimeoutMs, kTimeoutMs);
        service->clearFailures();
        wizard.reset();
        sources.reset();
    }
    void cleanupTestCase()
    {
        WShandler::shared().setTimeoutsForTesting(0, 0);
        service.reset();
        env.reset();
    }

    // A row carries the index of a fault, not the fault itself, so faults() has to keep the same
    // order from call to call. With n faults there are 2n rows, the first n for send-otp.
    void lodgingOtp_data()
    {
        QTest::addColumn<bool>("verifying");
        QTest::addColumn<int>("fault");
        const QList<Fault> all = faults();
        for (const bool verifying : {false, true}) {
            for (int f = 0; f < all.size(); ++f)
                QTest::addRow("%s, %s", verifying ? "verify-otp" : "send-otp", all.at(f).name) << verifying << f;
        }
    }
    void lodgingOtp()
    {
        QFETCH(bool, verifying);
        QFETCH(int, fault);
        const Fault how = faults().at(fault);
        wizard->open();
        auto* field = lodgingChild<QLineEdit>("tfMobileNo");
        auto* otpField = lodgingChild<QLineEdit>("tfOTP");
        auto* otpRow = lodgingChild<QWidget>("viewOTP");
        auto* send = lodgingChild<QPushButton>("btnSendOTP");
        auto* verify = lodgingChild<QPushButton>("btnVerify");
        QVERIFY(field && otpField && otpRow && send && verify);
        field->setFocus();
        QTest::keyClicks(field, address);
        QString otp;
        if (verifying) {
            QTest::mouseClick(send, Qt::LeftButton);
            QTRY_VERIFY(otpRow->isVisible() && usable(verify));
            otp = service->lastOtp(address);
            QTest::keyClicks(otpField, otp);
        }
        // Set only now: in a verify row the send above had to succeed first, to have an OTP to
        // type.
        service->setFailure(QString::fromLatin1(verifying ? "verify-otp" : "send-otp"), how.failure);
        QTest::mouseClick(verifying ? verify : send, Qt::LeftButton);

        // Waits up to 10 seconds instead of the macro's usual 5, since a fault may show only after
        // a delay or a timeout.
        QTRY_COMPARE_WITH_TIMEOUT(ScreenTest::lastBanner(), how.banner, 10000);
        QTRY_VERIFY(wizard->idle() && usable(send));
        QCOMPARE(field->text(), address);
        QCOMPARE(wizard->container->wizard.currentStep(), 0);
        if (verifying) {
            // A failed verification asks for a new OTP; the one typed stays in view until then.
            QVERIFY(otpRow->isVisible());
            QCOMPARE(otpField->text(), otp);
        } else {
            QVERIFY(!otpRow->isVisible());
        }

        service->clearFailures();
        // Both kinds of row go on with the send button: a failed send is repeated, and a failed
        // verification needs a new OTP.
        QTest::mouseClick(send, Qt::LeftButton);
        QTRY_VERIFY(otpRow->isVisible() && verify->isVisible() && usable(verify));
        QCOMPARE(field->text(), address);
        // A send row ends here, since the OTP row has now appeared and its verify button can be
        // used.
        if (!verifying)
            return;
        // The delayed send of this case may still be answered: the OTP is read when it is typed.
        QTRY_VERIFY(!service->lastOtp(address).isEmpty() && service->lastOtp(address) != otp);
        QTest::keyClicks(otpField, service->lastOtp(address));
        QTest::mouseClick(verify, Qt::LeftButton);
        // The accepted OTP moves the wizard from step 0 to step 1.
        QTRY_COMPARE_WITH_TIMEOUT(wizard->container->wizard.currentStep(), 1, 10000);
    }

    // Save as Draft tapped while the step's lists load: the picks they bring back are checked
    // once they are in, not refused as unpicked.
    void draftWaitsForTheStepsLists()
    {
        // kTimeoutMs is replaced while a reply is held for 3000 ms, because this test needs the
        // late reply to arrive and not to end as a timeout.
        WShandler::shared().setTimeoutsForTesting(0, 0);
        devservice::Failure held;
        held.kind = devservice::FailureKind::Delay;
        held.delayMs = 3000;
        held.times = 1;
        openDraft();
        // Set after openDraft() and before the jump, so that the held reply is the one the details
        // step asks for.
        service->setFailure(QStringLiteral("get-states"), held);
        wizard->jumpTo(5);
        QVERIFY(CustomActivityIndicator::shared().isUserInteractionBlocked(details()));
        // The test later expects no banner at all, so those shown before the tap are dropped.
        BannerPresenter::clearHistory();
        // Queued before the tap, because the question comes up by itself once the lists are in.
        // Cancel ends the test without a save.
        AlertPresenter::setNextAnswer("Cancel");
        wizard->tapDraft();
        QTRY_COMPARE_WITH_TIMEOUT(AlertPresenter::presentedAlerts().size(), 1, 10000);
        WShandler::shared().setTimeoutsForTesting(kTimeoutMs, kTimeoutMs);
        QCOMPARE(AlertPresenter::presentedAlerts().first().title, QString("Are you sure want to save as draft?"));
        QCOMPARE(ScreenTest::lastBanner(), QString("<none>"));
        // The state's name in the label shows that the held list arrived and was matched with the
        // draft's pick.
        QCOMPARE(details()->findChild<QLabel*>(QStringLiteral("lblPlaceOfOffenceStateValue"))->text(),
                 QString("Maharashtra"));
        QVERIFY(wizard->idle());
    }

    // For review in <build>/screenshots: a draft waiting for its step's lists, then refused.
    void pictures_data()
    {
        QTest::addColumn<QString>("device");
        // The profile travels as an int and is cast back in pictures().
        QTest::addColumn<int>("profile");
        QTest::newRow("phone") << "phone" << int(DeviceProfile::phone);
        QTest::newRow("tablet") << "tablet" << int(DeviceProfile::tablet);
    }
    void pictures()
    {
        QFETCH(QString, device);
        QFETCH(int, profile);
        DeviceGlobals::setOverride(DeviceProfile(profile));
        // Five turns of the event loop let queued layout and paint work run before the window is
        // saved. An empty result from Screenshot::save() becomes false, which the caller's QVERIFY
        // turns into a failure. In the phone row, draft_refused is saved as
        // fault_phone_draft_refused.
        const auto save = [&](const char* name) {
            for (int turn = 0; turn < 5; ++turn)
                QCoreApplication::processEvents();
            return !Screenshot::save(wizard->app->window(), QStringLiteral("fault_%1_%2").arg(device, name)).isEmpty();
        };
        WShandler::shared().setTimeoutsForTesting(0, 0);
        devservice::Failure held;
        held.kind = devservice::FailureKind::Delay;
        held.delayMs = 3000;
        held.times = 1;
        openDraft();
        service->setFailure(QStringLiteral("get-states"), held);
        wizard->jumpTo(5);
        // Both faults stand at the same time on different endpoints: the lists come late, and the
        // save that follows is refused. Index 5 ties this picture to the order of the fault table.
        service->setFailure(QStringLiteral("grivience-registration"), faults().at(5).failure);
        AlertPresenter::setNextAnswer("Ok");
        wizard->tapDraft();
        // Has to be taken within the 3000 ms hold, while the draft is still waiting.
        QVERIFY(save("draft_waits_for_lists"));
        QTRY_VERIFY_WITH_TIMEOUT(DropDownBanner::current(), 10000);
        QTRY_VERIFY(wizard->idle());
        QVERIFY(save("draft_refused"));
    }

    void sendGrievance_data()
    {
        QTest::addColumn<bool>("draft");
        QTest::addColumn<int>("fault");
        const QList<Fault> all = faults();
        for (const bool draft : {true, false}) {
            for (int f = 0; f < all.size(); ++f)
                QTest::addRow("%s, %s", draft ? "save as draft" : "submit", all.at(f).name) << draft << f;
        }
    }
    // Taps the same button twice, first with the fault and then without it. Between the taps it
    // compares the step, the documents, the copies and the typed number with what was there
    // before; afterwards it reads the request the service received.
    void sendGrievance()
    {
        QFETCH(bool, draft);
        QFETCH(int, fault);
        const Fault how = faults().at(fault);
        openDraft();
        editDetails(QStringLiteral("FIR-77/2025"));
        const QStringList shownDocuments = documentNames();
        const QStringList copies = attachmentCopies();
        // Only the photo has a local copy; the two stored documents are shown without one.
        QCOMPARE(copies.size(), 1);
        const int step = draft ? 5 : 6;
        if (!draft)
            wizard->jumpTo(6);
        auto* button = containerChild<QPushButton>(draft ? "btnSaveAsDraft" : "btnNextOrSubmit");
        QVERIFY(button);
        // Saving a draft asks for confirmation, so the answer is queued before the click. For
        // Submit no answer is queued here.
        const auto tap = [&] {
            if (draft)
                AlertPresenter::setNextAnswer("Ok");
            QTest::mouseClick(button, Qt::LeftButton);
        };

        service->setFailure(QStringLiteral("grivience-registration"), how.failure);
        tap();
        QTRY_COMPARE_WITH_TIMEOUT(ScreenTest::lastBanner(), how.banner, 10000);
        QTRY_VERIFY(wizard->idle() && usable(button));
        QCOMPARE(wizard->container->wizard.currentStep(), step);
        QVERIFY(wizard->step(step)->isVisible());
        QCOMPARE(documentNames(), shownDocuments);
        // Compares full paths, so the copy has to be the same file as before the fault.
        QCOMPARE(attachmentCopies(), copies);
        QCOMPARE(details()->findChild<QLineEdit*>(QStringLiteral("tfFIRNo"))->text(), QString("FIR-77/2025"));
        QVERIFY(!AlertPresenter::currentAlert());
        // A fault may cost more than one request, so the number is noted and not taken to be 1.
        // The good attempt below has to add exactly one to it.
        const int failed = service->requestCount("grivience-registration");
        QVERIFY(failed > 0);

        service->clearFailures();
        // Drops an answer the failed attempt may have left over, which the next alert would
        // otherwise take.
        AlertPresenter::clearAnswers();
        tap();
        // Meant for the alert after a successful send. The container turns null once the wizard
        // has closed.
        AlertPresenter::setNextAnswer("OK");
        QTRY_VERIFY_WITH_TIMEOUT(!wizard->container, 10000);
        const auto requests = service->requestsTo("grivience-registration");
        QCOMPARE(int(requests.size()), failed + 1);
        const auto& parts = requests.back().parts;
        const auto data = std::find_if(parts.cbegin(), parts.cend(),
                                       [](const devservice::MultipartPart& p) { return p.name == "grievance_data"; });
        QVERIFY(data != parts.cend());
        const nlohmann::json sent = nlohmann::json::parse(data->content);
        // value() throws when the field is not a string, so the flag has to be sent as the text
        // "true" or "false", not as a JSON boolean.
        QCOMPARE(QString::fromStdString(sent.value("isdraft", "")), draft ? QString("true") : QString("false"));
        QCOMPARE(QString::fromStdString(sent.value("firno", "")), QString("FIR-77/2025"));
        // The photo goes up; the two stored documents stay where they are.
        QList<QByteArray> uploaded;
        for (const auto& p : requests.back().parts)
            if (QString::fromStdString(p.name).startsWith("document["))
                uploaded << QByteArray::fromStdString(p.content);
        QFile scene(originals.filePath(QStringLiteral("scene.png")));
        QVERIFY(scene.open(QIODevice::ReadOnly));
        // Exactly one document part is expected, byte for byte the picked file, so the photo must
        // not be encoded again on its way.
        QCOMPARE(uploaded, QList<QByteArray>{scene.readAll()});
        // Once the service has accepted the grievance, the wizard's own copy of the photo has to
        // be gone.
        QVERIFY(attachmentCopies().isEmpty());
    }
};

// Creates the QApplication that widgets need and runs the private slots. The moc file is included
// below because the Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(TestFaultWizard)
#include "tst_faultwizard.moc"
