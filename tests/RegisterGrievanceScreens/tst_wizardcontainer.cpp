/*
 * Drives the wizard through its buttons and fields, then checks three sides of the result: the
 * widgets shown, the wizard's own step index and grievance models, and what the local service
 * received and stored. The environment and the service live for the whole run, while init()
 * empties the state and opens a new wizard on step 0 before every test and data row. Tests use
 * tapNext where a step has to be checked and stored, and jumpTo where a tab is wanted without
 * that. Sends finish later, so a test waits for a visible effect, such as a notification or a
 * banner, before it reads the service.
 */
#include "WizardTestApp.h"

#include "Base/DeviceGlobals.h"
#include "Base/NotificationCenter.h"
#include "ComplaintStore.h"
#include "Platform/CollectionView.h"
#include "RegisterGrievance/RegisterGrievanceContainerColViewCell.h"
#include "RegisterGrievance/RegisterGrievanceContainerColViewDelegateDataSource.h"
#include "UI/GradientView.h"
#include "UI/HeaderView.h"
#include "UI/LocalizedButton.h"

#include <QLabel>
#include <QtTest>

// The wizard's frame driven offscreen against the local service: the step strip, Next, Back,
// Reset and Save as Draft, and the send of a draft or of the final grievance.
class TestWizardContainer : public QObject {
    Q_OBJECT
private:
    // Declaration order matters: members are destroyed in reverse, so the wizard goes before the
    // service it talks to, and the environment goes after both.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<WizardTestApp> wizard;
    // Set anew by init(); stored() finds this user's complaints by it.
    QString userId;
    QObject observer;
    // The observer stays registered for the whole run, so init() has to zero this for each test.
    int refreshPosts = 0;
    // Noted inside the callback, because the order "post first, close later" can't be read off
    // once the wizard has gone.
    bool wizardOnTopAtRefresh = false;

    // Looked up on every call, as tests wait for it to turn null after the wizard closes.
    RegisterGrievanceContainerViewController* container() const { return wizard->container; }

    // The strip as the user sees it: "x" for a mark with the light-blue disc, "-" for a white one.
    QString stripMarks() const
    {
        QString marks;
        for (int item = 0; item < child<CollectionView>(container(), "colView")->numberOfItems(); ++item)
            marks += shownMark(item).second ? u'x' : u'-';
        return marks;
    }

    // What the user sees of a strip mark: its digit, and whether the light-blue disc covers it.
    std::pair<QString, bool> shownMark(int item) const
    {
        auto* cell = qobject_cast<RegisterGrievanceContainerColViewCell*>(
            child<CollectionView>(container(), "colView")->cellForItem(item));
        // isVisibleTo(cell) tells whether the disc would show if the cell did, so the answer
        // doesn't depend on the cell itself being on screen. An item without a cell of this type
        // gives an empty digit, which fails the comparison instead of crashing.
        return cell ? std::pair(child<QLabel>(cell, "lblTitle")->text(),
                                child<GradientView>(cell, "viewCornerLightBlue")->isVisibleTo(cell))
                    : std::pair(QString(), false);
    }

    // Despite the name, a victim lands on step 2, since Next passes over the informer step. A
    // failed wait leaves just this helper: the test is marked failed, but the caller's next lines
    // still run.
    void moveToInformerStep(LodgingGrievanceFor lodgedAs)
    {
        wizard->chooseLodging(lodgedAs);
        wizard->tapNext();
        QTRY_COMPARE(container()->wizard.currentStep(), lodgedAs == LodgingGrievanceFor::victim ? 2 : 1);
    }

    // The keys go through the fields' own input handling, as typing does, and add to whatever text
    // is already there.
    void typeNgo(const QString& id, const QString& pan, const QString& name)
    {
        InformerDetailsViewController* step = wizard->informer();
        QTest::keyClicks(child<RaisePlaceholder>(step, "tfNGOID"), id);
        QTest::keyClicks(child<RaisePlaceholder>(step, "tfNGOPanNo"), pan);
        QTest::keyClicks(child<RaisePlaceholder>(step, "tfFirstName"), name);
    }

    // Reads the service's store directly, without a request, so the counts from requestCount()
    // stay as the wizard left them.
    std::vector<devservice::StoredComplaint> stored() const
    {
        return service->server().complaints().forUser(userId.toStdString());
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_wizardcontainer"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
        NotificationCenter::defaultCenter().addObserver(
            &observer, QStringLiteral("refreshTrackGrievanceList"), [this](const QVariantMap&) {
                ++refreshPosts;
                wizardOnTopAtRefresh = ScreenTest::navigation()->topViewController() == container();
            });
    }
    void init()
    {
        // Old state goes first and sign-in follows, so that the new session isn't cleared with it;
        // the wizard opens last because its informer step is filled from the signed-in user.
        service->reset();
        ScreenTest::clearState();
        userId = WizardTestApp::signIn(*service);
        refreshPosts = 0;
        wizardOnTopAtRefresh = false;
        wizard = std::make_unique<WizardTestApp>();
        wizard->open();
    }
    void cleanup()
    {
        // The wizard goes first, so no living screen sees the device profile change.
        wizard.reset();
        DeviceGlobals::setOverride(std::nullopt);
    }

    void firstTab()
    {
        QCOMPARE(child<QLabel>(container()->viewHeader, "lblHeaderTitle")->text(), QString("Register Grievance"));
        QCOMPARE(child<CollectionView>(container(), "colView")->numberOfItems(), 7);
        for (int item = 0; item < 7; ++item)
            QCOMPARE(shownMark(item), std::pair(QString::number(item + 1), item == 0));
        QCOMPARE(stripMarks(), QString("x------"));
        // The line runs between the marks only.
        auto* strip = child<CollectionView>(container(), "colView");
        for (int item = 0; item < 7; ++item) {
            QWidget* cell = strip->cellForItem(item);
            // Each cell draws its own two halves of the line: item 0 lacks the left one, item 6
            // the right one, and items 1 to 5 have both.
            QCOMPARE(child<QWidget>(cell, "viewSeparatorLeft")->isVisibleTo(cell), item != 0);
            QCOMPARE(child<QWidget>(cell, "viewSeparatorRight")->isVisibleTo(cell), item != 6);
        }
        QCOMPARE(child<LocalizedButton>(container(), "btnNextOrSubmit")->text(), QString("Next"));
        QVERIFY(!wizard->isDraftShown());
        QVERIFY(wizard->isResetShown());
        // children() lists the step on show, whereas findChildren() walks the QObject tree and so
        // finds the hidden steps too. value(0) gives null on an empty list, which fails the
        // comparison cleanly.
        QCOMPARE(container()->children().value(0), wizard->step(0));
        // Each step screen is made once; only the shown one sits in the container.
        QCOMPARE(container()->findChildren<ViewController*>().size(), 7);
        for (int tab = 1; tab < 7; ++tab)
            QVERIFY(!wizard->step(tab)->isVisible());
    }

    void stripItemSize_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QSizeF>("size");
        // The expected widths are 359 / 7, about 51.3, and 752 / 7, about 107.4. They stay
        // fractions, because the size is a QSizeF and isn't rounded to whole pixels.
        QTest::newRow("phone") << int(DeviceProfile::phone) << QSizeF((375.0 - 16) / 7, 60);
        QTest::newRow("tablet") << int(DeviceProfile::tablet) << QSizeF((768.0 - 16) / 7, 80);
    }
    void stripItemSize()
    {
        QFETCH(int, profile);
        QFETCH(QSizeF, size);
        // init() opened the wizard before this override; itemSize() is static and has to follow
        // the profile in force when it is called.
        DeviceGlobals::setOverride(DeviceProfile(profile));
        QCOMPARE(RegisterGrievanceContainerColViewDelegateDataSource::itemSize(7), size);
        // Taps on the strip move nothing.
        QTest::mouseClick(child<CollectionView>(container(), "colView")->viewport(), Qt::LeftButton, {},
                          QPoint(300, 20));
        // At either item width x = 300 lies well past the first mark, so a strip that reacted to
        // taps would have left step 0.
        QCOMPARE(container()->wizard.currentStep(), 0);
    }

    void nextAndBack_data()
    {
        QTest::addColumn<int>("lodgedAs");
        QTest::addColumn<int>("afterFirst");
        QTest::addColumn<QString>("marksOnTab2");
        QTest::addColumn<int>("backFromTab2");
        QTest::newRow("informer") << int(LodgingGrievanceFor::informer) << 1 << "xxx----" << 1;
        QTest::newRow("NGO") << int(LodgingGrievanceFor::ngo) << 1 << "xxx----" << 1;
        // Going from 0 straight to 2 still gives three discs, as the skipped step counts as
        // completed; Back then returns to 0, not to 1.
        QTest::newRow("victim skips the informer step") << int(LodgingGrievanceFor::victim) << 2 << "xxx----" << 0;
    }
    void nextAndBack()
    {
        QFETCH(int, lodgedAs);
        QFETCH(int, afterFirst);
        QFETCH(QString, marksOnTab2);
        QFETCH(int, backFromTab2);
        const auto lodging = LodgingGrievanceFor(lodgedAs);
        moveToInformerStep(lodging);
        QCOMPARE(container()->wizard.currentStep(), afterFirst);
        // Next has stored step 0's model. This check ends the test on null, before the next line
        // dereferences the pointer.
        QVERIFY(container()->wizard.grievance.grienvanceRegistrationModel);
        QCOMPARE(container()->wizard.grievance.grienvanceRegistrationModel->logingGrievanceForType(), lodging);
        QVERIFY(wizard->isDraftShown());
        QVERIFY(!wizard->step(0)->isVisible());
        // Exactly one child: the step just left is taken out of the container, not merely hidden
        // in it.
        QCOMPARE(container()->children(), QList<ViewController*>{wizard->step(afterFirst)});
        // The victim row is already on step 2. The informer row needs no typing, since the user's
        // own details fill the step, but an NGO has to enter its own.
        if (afterFirst == 1) {
            if (lodging == LodgingGrievanceFor::ngo)
                typeNgo("NGO77", "ABCDE1234F", "Sahyog Trust");
            wizard->tapNext();
            QTRY_COMPARE(container()->wizard.currentStep(), 2);
        }
        QCOMPARE(stripMarks(), marksOnTab2);
        QCOMPARE(container()->tabData.value(2).isSelected, true);
        QCOMPARE(container()->tabData.value(1).isCompleted, true);

        wizard->tapBack();
        QCOMPARE(container()->wizard.currentStep(), backFromTab2);
        QVERIFY(wizard->step(backFromTab2)->isVisible());
        QVERIFY(!wizard->step(2)->isVisible());
        // Discs follow the current step backwards too: from "xxx----" the informer rows lose one,
        // and the victim row loses two.
        QCOMPARE(stripMarks(), backFromTab2 == 1 ? QString("xx-----") : QString("x------"));
        QCOMPARE(wizard->isDraftShown(), backFromTab2 != 0);
    }

    void backStoresNothing()
    {
        moveToInformerStep(LodgingGrievanceFor::informer);
        QTest::keyClicks(child<RaisePlaceholder>(wizard->informer(), "tfLandLine"), "26543210");
        wizard->tapBack();
        QCOMPARE(container()->wizard.currentStep(), 0);
        // Only Next checks a step and hands its model to the grievance, so after Back the pointer
        // is still null although a field was filled.
        QVERIFY(!container()->wizard.grievance.informationDetailsModel);
        // The step keeps what was typed for the next visit.
        wizard->tapNext();
        QCOMPARE(container()->wizard.currentStep(), 1);
        QCOMPARE(child<RaisePlaceholder>(wizard->informer(), "tfLandLine")->text(), QString("26543210"));
    }

    void storedModelsStayShared()
    {
        moveToInformerStep(LodgingGrievanceFor::informer);
        wizard->tapNext();
        QTRY_COMPARE(container()->wizard.currentStep(), 2);
        RegisterGrievanceContainerWebserviceModel& grievance = container()->wizard.grievance;
        // Compares addresses, not contents: the grievance has to hold the very object the step
        // edits. With a copy, later changes on the step wouldn't reach the request.
        QCOMPARE(grievance.grienvanceRegistrationModel.get(),
                 wizard->lodging()->registerGrievanceWebserviceModel.get());
        QCOMPARE(grievance.informationDetailsModel.get(), wizard->informer()->informerDetailWebModel.get());

        // Back to step 1, which sends an OTP with new choices: no store, yet the request has them.
        wizard->tapBack();
        wizard->tapBack();
        QCOMPARE(container()->wizard.currentStep(), 0);
        QTest::mouseClick(child<QPushButton>(wizard->lodging(), "btnChargeSheet"), Qt::LeftButton);
        QTest::keyClicks(child<RaisePlaceholder>(wizard->lodging(), "tfMobileNo"), "9876543210");
        QTest::mouseClick(child<QPushButton>(wizard->lodging(), "btnSendOTP"), Qt::LeftButton);
        // The OTP request has to finish before the parameters are built.
        QTRY_VERIFY(wizard->idle());
        const QVariantMap data =
            grievance.makeRegistrationParameters(QStringLiteral("KEY")).value("grievance_data").toMap();
        // Charge Sheet was picked after Next had stored the model, so "3" can only come through
        // the shared object; a copy taken at Next would still hold the earlier choice.
        QCOMPARE(data.value("grivienceRelatedfor").toString(), QString("3"));
    }

    void resetShownOnFormStepsOfNewGrievance_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("nextTitle");
        for (int tab = 0; tab < 5; ++tab)
            QTest::addRow("tab %d", tab) << tab << true << "Next";
        QTest::newRow("grievance details") << 5 << false << "Preview";
        QTest::newRow("preview") << 6 << false << "Submit";
    }
    void resetShownOnFormStepsOfNewGrievance()
    {
        QFETCH(int, tab);
        QFETCH(bool, shown);
        QFETCH(QString, nextTitle);
        // jumpTo shows the tab without checking the steps before it, so none of them has to be
        // filled in.
        wizard->jumpTo(tab);
        QCOMPARE(wizard->isResetShown(), shown);
        QCOMPARE(child<LocalizedButton>(container(), "btnNextOrSubmit")->text(), nextTitle);
        QCOMPARE(wizard->isDraftShown(), tab != 0);
    }

    void resetEmptiesShownStep()
    {
        RegisterGrievanceViewController* step = wizard->lodging();
        // Relief and NGO both differ from the choices Reset returns to, so a Reset that did
        // nothing would be noticed.
        QTest::mouseClick(child<QPushButton>(step, "btnRelief"), Qt::LeftButton);
        wizard->chooseLodging(LodgingGrievanceFor::ngo);
        QTest::keyClicks(child<RaisePlaceholder>(step, "tfMobileNo"), "9876543210");
        wizard->tapReset();
        QCOMPARE(step->grievanceRelatedToType, GrievanceRelatedTo::fir);
        QCOMPARE(step->lodgingGrievanceAsType, LodgingGrievanceFor::informer);
        QVERIFY(child<RaisePlaceholder>(step, "tfMobileNo")->text().isEmpty());
        // The model is checked besides the screen, because the request is built from the model.
        QCOMPARE(step->registerGrievanceWebserviceModel->logingGrievanceForType(), LodgingGrievanceFor::informer);
    }

    void saveAsDraftFromInformerStep_data()
    {
        QTest::addColumn<int>("lodgedAs");
        QTest::addColumn<QString>("recordKey");
        QTest::addColumn<QString>("recordValue");
        // The test types no name in this row, so "Asha" has to come from the signed-in user's
        // details.
        QTest::newRow("informer") << int(LodgingGrievanceFor::informer) << "informerfirstname"
                                  << "Asha";
        QTest::newRow("NGO") << int(LodgingGrievanceFor::ngo) << "ngo_pancard"
                             << "ABCDE1234F";
    }
    void saveAsDraftFromInformerStep()
    {
        QFETCH(int, lodgedAs);
        QFETCH(QString, recordKey);
        QFETCH(QString, recordValue);
        moveToInformerStep(LodgingGrievanceFor(lodgedAs));
        if (LodgingGrievanceFor(lodgedAs) == LodgingGrievanceFor::ngo)
            typeNgo("NGO77", "ABCDE1234F", "Sahyog Trust");
        QTest::keyClicks(child<RaisePlaceholder>(wizard->informer(), "tfLandLine"), "26543210");

        // The answer has to be set before the tap, as it is used when the alert is presented.
        AlertPresenter::setNextAnswer("Ok");
        wizard->tapDraft();
        QCOMPARE(AlertPresenter::presentedAlerts().value(0).title, QString("Are you sure want to save as draft?"));
        QCOMPARE(AlertPresenter::presentedAlerts().value(0).actionTitles, QStringList({"Cancel", "Ok"}));
        // The post marks the end of a successful send, so the store can be read after it.
        QTRY_COMPARE(refreshPosts, 1);
        QVERIFY(wizardOnTopAtRefresh);

        const auto drafts = stored();
        QCOMPARE(drafts.size(), size_t(1));
        QVERIFY(!drafts.front().submitted);
        QCOMPARE(QString::fromStdString(drafts.front().record.value(recordKey.toStdString(), "")), recordValue);
        // The service's ids run one above the enum's values: an enum value of 0 is stored as "1".
        QCOMPARE(QString::fromStdString(drafts.front().record.value("loadGrivienceAsId", "")),
                 QString::number(lodgedAs + 1));

        // The service's message, with one OK that closes the wizard.
        AlertController* done = AlertPresenter::currentAlert();
        // The prepared "Ok" was used up by the first question, so this second alert stays open
        // until the test triggers its action.
        QVERIFY(done);
        QCOMPARE(done->alertTitle(), QString("Your grievance has been saved as draft"));
        QCOMPARE(done->actions().size(), 1);
        QCOMPARE(done->actions().first().title, QString("OK"));
        QVERIFY(!CustomActivityIndicator::shared().isUserInteractionBlocked(container()));
        done->triggerAction(0);
        QTRY_VERIFY(!container());
    }

    void saveAsDraftCancelled()
    {
        moveToInformerStep(LodgingGrievanceFor::informer);
        AlertPresenter::setNextAnswer("Cancel");
        wizard->tapDraft();
        // Queued events run before the count is read, so that work put off by the tap isn't
        // overlooked.
        QCoreApplication::processEvents();
        QCOMPARE(service->requestCount("grivience-registration"), 0);
        QCOMPARE(container()->wizard.currentStep(), 1);
        // Validation ran: the step's model is in the grievance now.
        QVERIFY(container()->wizard.grievance.informationDetailsModel);
    }

    void saveAsDraftStopsAtFailingStep()
    {
        moveToInformerStep(LodgingGrievanceFor::informer);
        wizard->tapNext();
        QTRY_COMPARE(container()->wizard.currentStep(), 2);
        // Leaves the victim step without passing its check, so it is the one step before this tab
        // that can fail.
        wizard->jumpTo(3);
        // Older banners are dropped, so the one found below must come from the draft check.
        BannerPresenter::clearHistory();
        wizard->tapDraft();
        // The victim step, not on screen, shows its banner; no alert, no request, no move.
        QVERIFY(ScreenTest::lastBanner() != QString("<none>"));
        QVERIFY(AlertPresenter::presentedAlerts().isEmpty());
        QCOMPARE(container()->wizard.currentStep(), 3);
        // A step's model enters the grievance only once its check passes, so here it stays null.
        QVERIFY(!container()->wizard.grievance.victimDetailsModel);
        QCOMPARE(service->requestCount("grivience-registration"), 0);
    }

    void saveAsDraftSkipsInformerStepForVictim()
    {
        moveToInformerStep(LodgingGrievanceFor::victim);
        AlertPresenter::setNextAnswer("Cancel");
        wizard->tapDraft();
        QCoreApplication::processEvents();
        QVERIFY(!container()->wizard.grievance.informationDetailsModel);
        // The view is built on first use; that it isn't loaded shows that neither Next nor the
        // draft check touched the skipped step.
        QVERIFY(!wizard->informer()->isViewLoaded());
    }

    void failedSendStaysOnStep_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("banner");
        QTest::newRow("service refuses") << false << "Could not save the grievance";
        QTest::newRow("offline") << true << "Internet Issue";
    }
    void failedSendStaysOnStep()
    {
        QFETCH(bool, offline);
        QFETCH(QString, banner);
        moveToInformerStep(LodgingGrievanceFor::informer);
        // Offline, no request leaves the app, so the count stays 0. A refusal is an HTTP 200 reply
        // with a false result flag, counted as 1, and its message becomes the banner.
        if (offline)
            Reachability::setOverride(false);
        else
            service->fail("grivience-registration", devservice::FailureKind::ResultFlagFalse, 200, banner);
        AlertPresenter::setNextAnswer("Ok");
        wizard->tapDraft();
        QTRY_COMPARE(ScreenTest::lastBanner(), banner);
        QTRY_VERIFY(wizard->idle());
        QCOMPARE(refreshPosts, 0);
        QCOMPARE(container()->wizard.currentStep(), 1);
        // A failed send doesn't take back the draft mark.
        QVERIFY(container()->wizard.grievance.isdraft);
        QCOMPARE(service->requestCount("grivience-registration"), offline ? 0 : 1);
        QVERIFY(stored().empty());
    }

    void submitChecksEveryStepFirst()
    {
        moveToInformerStep(LodgingGrievanceFor::informer);
        wizard->tapNext();
        QTRY_COMPARE(container()->wizard.currentStep(), 2);
        // On the last tab the same button is Submit. Steps 0 and 1 have passed their checks, but
        // step 2 was jumped over, so it is the first to fail.
        wizard->jumpTo(6);
        BannerPresenter::clearHistory();
        wizard->tapNext();
        // Nothing is sent: the victim step, the first that fails, comes back with its banner.
        QTRY_COMPARE(container()->wizard.currentStep(), 2);
        QVERIFY(wizard->step(2)->isVisible());
        QVERIFY(ScreenTest::lastBanner() != QString("<none>"));
        QCOMPARE(child<LocalizedButton>(container(), "btnNextOrSubmit")->text(), QString("Next"));
        QCOMPARE(service->requestCount("grivience-registration"), 0);
        QVERIFY(stored().empty());
    }

    void backOnFirstTab_data()
    {
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("popped");
        QTest::newRow("new grievance") << false << "" << true;
        QTest::newRow("reopened, No") << true << "No" << false;
        QTest::newRow("reopened, Yes") << true << "Yes" << true;
    }
    void backOnFirstTab()
    {
        QFETCH(bool, reopened);
        QFETCH(QString, answer);
        QFETCH(bool, popped);
        if (reopened) {
            // Replaces the wizard from init(), as passing a saved grievance to open() is what
            // makes it an edit.
            wizard = std::make_unique<WizardTestApp>();
            wizard->open(GrievanceDetailsModel({{"id", "41"}, {"loadGrivienceAsId", "1"}}, QString()));
            QCOMPARE(child<QLabel>(container()->viewHeader, "lblHeaderTitle")->text(), QString("Edit Grievance"));
            QVERIFY(!wizard->isResetShown());
            AlertPresenter::setNextAnswer(answer);
        }
        wizard->tapBack();
        // Only an edit asks before quitting; a new grievance closes without a question.
        QCOMPARE(AlertPresenter::presentedAlerts().size(), reopened ? 1 : 0);
        if (reopened)
            QCOMPARE(AlertPresenter::presentedAlerts().first().title, QString("Are you sure you want to quit?"));
        // Closing takes effect later and needs a wait, while staying can be checked at once.
        if (popped)
            QTRY_VERIFY(!container());
        else
            QCOMPARE(ScreenTest::navigation()->topViewController(), container());
    }
};

// The class has Q_OBJECT inside a .cpp, so its moc output has to be included here, after the
// class; without it the program doesn't link.
QTEST_MAIN(TestWizardContainer)
#include "tst_wizardcontainer.moc"
