/*
 * Drives the wizard's preview page against a draft that is first stored on the local service and
 * then reopened. openDraft() builds the wizard, so it has to run before showPreview(), which jumps
 * to step index 6 and waits for the page. Sections carry the tags 100 to 105, and subtracting 100
 * gives the index of the step that a section's edit icon opens. The checks read labels, headers
 * and icons on the page, while the submitting cases look at the requests and complaints the
 * service recorded.
 */
#include "DetailTestData.h"
#include "WizardTestApp.h"

#include "App/Window.h"
#include "Base/DeviceGlobals.h"
#include "RegisterGrievance/Steps/GrievancePreviewViewController.h"
#include "Screenshot.h"

#include "UI/LocalizedLabel.h"

#include "RegisterGrievance/Steps/VictimDetailsViewController.h"
#include "UI/DatePickerViewController.h"
#include "UI/RaisePlaceholder.h"
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <QtTest>

using namespace DetailTestData;

// The wizard's last step: what it shows of the step models, its section edit icons and
// the one Submit, against the local service.
class TestPreviewStep : public QObject {
    Q_OBJECT
private:
    // Members are destroyed in reverse order, so the environment outlives the service, and the
    // service outlives the wizard that talks to it.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<WizardTestApp> wizard;
    QString userId;
    // Set by openDraft(); submitSendsOnce() uses its id to find the same complaint on the service
    // afterwards.
    Stored draft;

    // Looked up anew on every call, so no pointer is kept across wizards. The result is null if
    // step 6 has another type.
    GrievancePreviewViewController* preview() const
    {
        return qobject_cast<GrievancePreviewViewController*>(wizard->step(6));
    }
    // A stored draft reopened in the wizard, as edit-all opens it.
    void openDraft(const QString& lodgedAsId = QStringLiteral("1"))
    {
        nlohmann::json record = fullRecord();
        // The id is changed before the record is stored and reopened, so the service and the
        // wizard start from the same lodging choice: "1" informer, "3" NGO.
        record["loadGrivienceAsId"] = lodgedAsId.toStdString();
        // The two file names must match the comma-separated list given to reopened() below, in the
        // same order.
        draft = store(*service, userId, false, record,
                      {{"fir-copy.pdf", QByteArray("%PDF-1.4\n%%EOF\n")}, {"site.png", pngBytes()}});
        wizard = std::make_unique<WizardTestApp>();
        wizard->open(reopened(*service, draft, record, "fir-copy.pdf,site.png"));
    }
    // Returns void because the QtTest macro inside leaves the function with a bare return when its
    // check fails.
    void showPreview()
    {
        wizard->jumpTo(6);
        QTRY_VERIFY(preview()->isVisible());
    }
    // A missing label gives a marker text, so the QCOMPARE fails with a readable message instead
    // of dereferencing null.
    QString text(const char* label) const
    {
        QLabel* value = preview()->valueLabel(QString::fromLatin1(label));
        return value ? value->text() : QStringLiteral("<no label>");
    }
    // Reads the "device" column of the running data row, so it can be called only from a case that
    // has one. The phone row gives names such as preview_phone_all_open.
    void picture(const QString& name)
    {
        QFETCH(QString, device);
        // Handling one event can post another, such as a repaint after a layout, so several passes
        // run before the picture is taken.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QVERIFY(!Screenshot::save(wizard->app->window(), QStringLiteral("preview_%1_%2").arg(device, name)).isEmpty());
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_previewstep"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        service->reset();
        ScreenTest::clearState();
        userId = WizardTestApp::signIn(*service);
    }
    void cleanup()
    {
        wizard.reset();
        // Without this the tablet row's profile would carry over into the later cases, which set
        // none of their own.
        DeviceGlobals::setOverride(std::nullopt);
    }

    // The profile travels as an int, which QFETCH can read without registering the enum as a
    // metatype.
    void showsTheStepModels_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("profile");
        QTest::newRow("phone") << "phone" << int(DeviceProfile::phone);
        QTest::newRow("tablet") << "tablet" << int(DeviceProfile::tablet);
    }
    void showsTheStepModels()
    {
        QFETCH(int, profile);
        // Set before openDraft(), so that the wizard is built under the chosen profile.
        DeviceGlobals::setOverride(DeviceProfile(profile));
        openDraft();
        showPreview();
        QCOMPARE(child<LocalizedButton>(wizard->container, "btnNextOrSubmit")->text(), QString("Submit"));
        QCOMPARE(text("lblComplaintRelatedTo"), QString("FIR"));
        QCOMPARE(text("lblLodgeComplaintAs"), QString("Informer"));
        QCOMPARE(text("lblInformerDetailsFirstName"), QString("Asha Patil"));
        QCOMPARE(child<LocalizedLabel>(preview(), "lblInformerDetailsFirstNameStatic")->text(), QString("First Name"));
        // The label shows more than the model's firstName, which holds just the first word of this
        // text.
        QCOMPARE(text("lblVictimDetailsFirstName"), QString("Sunita Devi"));
        QCOMPARE(text("lblVictimDetailsNationality"), QString("Indian"));
        QCOMPARE(text("lblVictimDetailsOtherId"), QString("Aadhaar Card"));
        // Only the first section is open, and only it offers its edit icon.
        QVERIFY(preview()->section(100).details->isVisible());
        QVERIFY(preview()->section(100).edit->isVisible());
        for (int tag = 101; tag <= 105; ++tag) {
            QVERIFY(!preview()->section(tag).details->isVisible());
            QVERIFY(!preview()->section(tag).edit->isVisible());
        }
        QVERIFY(!child<QWidget>(preview(), "viewEditScrollview")->isVisible());

        // Step 6's rows, which cannot be opened from here.
        const QList<QWidget*> rows = preview()->documentRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1)->findChild<QLabel*>("lblDocumentName")->text(), QString("site.png"));
        // isVisibleTo() asks whether the button would show if its row did, so a hidden parent
        // further up cannot make this check pass by itself.
        QVERIFY(!rows.at(0)->findChild<QPushButton*>("btnDocument")->isVisibleTo(rows.at(0)));

        // isSelected is true on a collapsed header. Clicking just those opens the closed sections
        // and leaves section 100 open, where a click would close it.
        for (QPushButton* header : widgetsNamed<QPushButton>(preview(), "btnSelection"))
            if (header->property("isSelected").toBool())
                QTest::mouseClick(header, Qt::LeftButton);
        for (int tag = 100; tag <= 105; ++tag)
            QVERIFY(preview()->section(tag).edit->isVisible());
        picture(QStringLiteral("all_open"));
        // The same page is pictured at the top, halfway down and at the end, as one window may not
        // hold all the open sections.
        QScrollBar* bar = child<QScrollArea>(preview(), "scrlView")->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        picture(QStringLiteral("all_open_middle"));
        bar->setValue(bar->maximum());
        picture(QStringLiteral("all_open_end"));
    }

    void aHeaderTappedTwiceRestoresItsSection()
    {
        openDraft();
        showPreview();
        const auto parts = preview()->section(102);
        // Kept as the reference for both later comparisons. They go through QImage because it
        // compares pixels, which QPixmap does not offer.
        const QImage collapsed = parts.icon->pixmap().toImage();
        QTest::mouseClick(parts.header, Qt::LeftButton);
        QVERIFY(parts.details->isVisible());
        QVERIFY(parts.edit->isVisible());
        QVERIFY(!parts.header->property("isSelected").toBool());
        QVERIFY(parts.icon->pixmap().toImage() != collapsed);
        QTest::mouseClick(parts.header, Qt::LeftButton);
        QVERIFY(!parts.details->isVisible());
        QVERIFY(!parts.edit->isVisible());
        QVERIFY(parts.header->property("isSelected").toBool());
        QCOMPARE(parts.icon->pixmap().toImage(), collapsed);
    }

    // Steps 0 to 4 label the button "Next"; step 5 comes just before the preview and labels it
    // "Preview".
    void editIconsOpenTheirSteps_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("next");
        QTest::newRow("lodging") << 100 << "Next";
        QTest::newRow("informer") << 101 << "Next";
        QTest::newRow("victim details") << 102 << "Next";
        QTest::newRow("identification") << 103 << "Next";
        QTest::newRow("residential address") << 104 << "Next";
        QTest::newRow("grievance details") << 105 << "Preview";
    }
    void editIconsOpenTheirSteps()
    {
        QFETCH(int, tag);
        QFETCH(QString, next);
        openDraft();
        showPreview();
        const auto parts = preview()->section(tag);
        // Section 100 is already open, and a click would hide its edit icon. The others must be
        // opened before their icon can be clicked.
        if (tag != 100)
            QTest::mouseClick(parts.header, Qt::LeftButton);
        QTest::mouseClick(parts.edit, Qt::LeftButton);
        // Tag 103, for example, must lead to step 3.
        QTRY_COMPARE(wizard->container->wizard.currentStep(), tag - 100);
        QTRY_VERIFY(wizard->step(tag - 100)->isVisible());
        QVERIFY(!preview()->isVisible());
        QCOMPARE(child<LocalizedButton>(wizard->container, "btnNextOrSubmit")->text(), next);
        // Nothing was sent, and the step models are as they were.
        QCOMPARE(service->requestCount("grivience-registration"), 0);
        QCOMPARE(wizard->container->wizard.grievance.victimDetailsModel->firstName, QString("Sunita"));
    }

    void reopenedSwitchedToVictimSendsNoInformer_data()
    {
        QTest::addColumn<QString>("lodgedAsId");
        QTest::newRow("informer") << "1";
        QTest::newRow("NGO") << "3";
    }
    void reopenedSwitchedToVictimSendsNoInformer()
    {
        QFETCH(QString, lodgedAsId);
        openDraft(lodgedAsId);
        // The switch comes after reopening, when the stored informer or NGO values have already
        // been loaded, so the request shows whether they are left out.
        wizard->chooseLodging(LodgingGrievanceFor::victim);
        wizard->tapNext();
        // For a victim, Next leads from step 0 straight to step 2 and passes over the informer
        // step.
        QTRY_COMPARE(wizard->container->wizard.currentStep(), 2);
        // The victim's own details come from the profile; the father's name is asked again.
        auto* victim = qobject_cast<VictimDetailsViewController*>(wizard->step(2));
        QTest::keyClicks(child<RaisePlaceholder>(victim, "tfFather_HusbundName"), "Ram Prasad");
        showPreview();
        // The answer is queued before the tap, so it is waiting when the alert appears.
        AlertPresenter::setNextAnswer("OK");
        wizard->tapNext();
        QTRY_COMPARE_WITH_TIMEOUT(service->requestCount("grivience-registration"), 1, 10000);
        const auto request = service->lastRequest("grivience-registration");
        // The iterator points into request, which therefore has to stay alive until the content
        // has been parsed.
        const auto data = std::find_if(request->parts.cbegin(), request->parts.cend(),
                                       [](const devservice::MultipartPart& p) { return p.name == "grievance_data"; });
        QVERIFY(data != request->parts.cend());
        const nlohmann::json d = nlohmann::json::parse(data->content);
        QCOMPARE(QString::fromStdString(d.value("loadGrivienceAs", "")), QString("2"));
        // Looks at key names and not at values, so even an empty informer field fails the case,
        // and the message names the key.
        for (const auto& [name, value] : d.items()) {
            const QString key = QString::fromStdString(name);
            QVERIFY2(!key.startsWith("informer") && !key.startsWith("ngo_"), qPrintable(key));
        }
        // The loop above would also pass on an empty object; this shows that the victim's data did
        // arrive.
        QVERIFY(d.contains("victimfirstname"));
    }

    void submitSendsOnce()
    {
        openDraft();
        showPreview();
        QPushButton* submit = child<LocalizedButton>(wizard->container, "btnNextOrSubmit");
        // The second click follows at once, before the service's answer has been waited for, and
        // must not start another request.
        QTest::mouseClick(submit, Qt::LeftButton);
        QTest::mouseClick(submit, Qt::LeftButton);
        // No answer was queued, so the alert stays open and its title can be read.
        QTRY_VERIFY_WITH_TIMEOUT(AlertPresenter::currentAlert(), 10000);
        QVERIFY(AlertPresenter::currentAlert()->alertTitle().startsWith("Your grievance has been registered"));
        QCOMPARE(service->requestCount("grivience-registration"), 1);
        // Found by the draft's own id, so the stored draft itself must have become the submitted
        // complaint.
        const auto stored = service->server().complaints().find(draft.id.toStdString());
        QVERIFY(stored);
        QVERIFY(stored->submitted);
        // The files already stored were not sent again.
        QCOMPARE(service->lastRequest("grivience-registration")->parts.size(), size_t(1));
        QCOMPARE(stored->files, (std::vector<std::string>{"fir-copy.pdf", "site.png"}));
        AlertPresenter::currentAlert()->triggerAction(0);
        QTRY_VERIFY(!wizard->container);
    }

    // Returning to the preview after an edit shows the edited values.
    void aSecondFillFollowsTheModels()
    {
        openDraft();
        showPreview();
        // Edits go straight into the live models, bypassing the step screens. The preview has to
        // be left and shown again to pick them up, hence the jumps to steps 2 and 5.
        auto& model = wizard->container->wizard.grievance;
        model.victimDetailsModel->firstName = QStringLiteral("Meena");
        model.grievanceDetailsModel->documentModels.removeLast();
        wizard->jumpTo(2);
        showPreview();
        QCOMPARE(text("lblVictimDetailsFirstName"), QString("Meena Devi"));
        QCOMPARE(preview()->documentRows().size(), 1);
        // The one row left is also the last, and the last row shows no separator.
        QVERIFY(!preview()->documentRows().first()->findChild<QWidget*>("viewSeparator")->isVisibleTo(preview()));
        model.grievanceDetailsModel->documentModels.clear();
        wizard->jumpTo(5);
        showPreview();
        QVERIFY(preview()->documentRows().isEmpty());
        QVERIFY(!child<QWidget>(preview(), "stackViewDocument")->isVisibleTo(preview()));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output is included below, after the class is
// complete.
QTEST_MAIN(TestPreviewStep)
#include "tst_previewstep.moc"
