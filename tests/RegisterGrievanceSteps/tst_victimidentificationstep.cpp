/*
 * Drives the wizard's victim identification step through its widgets while a local service answers
 * its list requests. Tests that show the step launch the app first, then place the step alone on
 * the navigation stack or at index 3 of a wizard. They usually wait for listsApplied(), pick rows
 * or type text, and then compare labels, check marks, the last banner and the web service model
 * the step writes to. One test object runs all tests, and the picker and the banner history are
 * shared too, so a picker opened by hand is closed again in its test and cleanup() puts the rest
 * back.
 */
#include "StepsTestHost.h"

#include "RegisterGrievance/Core/VictimDetailsWebserviceModel.h"
#include "RegisterGrievance/Steps/VictimIdentificationViewController.h"
#include "UI/LocalizedButton.h"
#include "UI/LocalizedLabel.h"
#include "UI/RaisePlaceholder.h"
#include "UI/UserInteraction.h"
#include "support/DevServiceFixture.h"

#include <QLabel>
#include <QtTest>

using namespace StepsTestHost;

// Wizard step 4 against the local service: its four lists, pickers, checks and filters, alone
// on the navigation stack; the lodging rules and the wizard's input lock inside a wizard.
class TestVictimIdentificationStep : public QObject {
    Q_OBJECT
private:
    // Members are destroyed in reverse order: the app goes before the service it talks to, and the
    // environment goes last.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<AppDelegate> app;
    // Reads as null once the controller is destroyed, which is why listsApplied() tests it before
    // any access.
    QPointer<VictimIdentificationViewController> step;
    // The step's widgets by name.
    RaisePlaceholder* field(const char* name) const { return child<RaisePlaceholder>(step, name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(step, name); }
    // Also finds the check marks: the "imgViewCheck..." widgets are labels whose visibility tells
    // whether a field counts as filled.
    QLabel* label(const char* name) const { return child<QLabel>(step, name); }
    // Set through showInWizard(); a test that uses showAlone() has no wizard to reach here.
    QPointer<RegisterGrievanceContainerViewController> wizard;
    // Whether the lodging of a reopened grievance changed in step 1 before this step shows.
    bool draftLodgingChanged = false;

    // Saves the signed-in user whose mobile and e-mail the victim lodging tests expect to find in
    // the form.
    static void storeUser(const QVariantMap& fields = {})
    {
        QVariantMap user{{"id", "7"},
                         {"first_name", "Asha"},
                         {"last_name", "Rao"},
                         {"email", "asha.rao@example.org"},
                         {"mobile", "9812345678"}};
        // QVariantMap::insert() overwrites, so an entry in fields replaces the default of the same
        // key. Passing {{"email", ""}} would keep the names and the mobile but leave the e-mail
        // empty.
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            user.insert(it.key(), it.value());
        UserModel(user).saveUserDetail();
    }

    // True once no request is counted as running and all four lists hold at least one entry. A
    // failed load satisfies it too, because its list then holds the "Select" entry. It therefore
    // waits for an outcome, not for success, and a test that needs real rows has to check them
    // itself.
    bool listsApplied() const
    {
        return step && step->apiCallingCount == 0 && !step->categoryModelData.isEmpty() &&
               !step->nationalityModelData.isEmpty() && !step->otherIdsModelData.isEmpty() &&
               !step->placeOfIssueModelData.isEmpty();
    }

    // Shows the step without a wizard, with models standing for a reopened grievance and left
    // empty for a new one. The controller is kept in a member instead of being returned, because
    // QVERIFY leaves the function without a value on failure and so needs a void one.
    void showAlone(const StepModelList& models = {})
    {
        app = launch();
        step =
            StepsTestHost::showAlone<VictimIdentificationViewController>(AppStoryboard::victimIdentification, models);
        QVERIFY(step);
    }

    // Index 3 is the fourth step counted from zero. An empty draftId means a new grievance; a
    // reopened one passes its id together with its models.
    void showInWizard(LodgingGrievanceFor lodging, const QString& draftId = {}, const StepModelList& models = {})
    {
        app = launch();
        step = StepsTestHost::showInWizard<VictimIdentificationViewController>(
            wizard, 3, {lodging, draftId, models, draftLodgingChanged});
        QVERIFY(step);
    }

    // Fills the least that the step accepts: a mobile number, category row 2 ("Scheduled Tribe",
    // id 2) and nationality row 1 (id 101). The e-mail and the document type stay as they are,
    // since both may be empty. It waits for the lists first, because the rows to pick come from
    // them.
    void fillValidForm()
    {
        QTRY_VERIFY(listsApplied());
        field("tfMobileNo")->setText(QStringLiteral("9876543210"));
        QVERIFY(pickRow(button("btnCategory"), 2));
        QVERIFY(pickRow(button("btnNationality"), 1));
    }

    // Entry 0 of a loaded list is "Select", so a row number given to pickRow() is also the index
    // into this list: row 2 of the categories is "Scheduled Tribe".
    static QStringList titles(const QList<DropDownModel>& list)
    {
        QStringList out;
        for (const DropDownModel& entry : list)
            out.append(entry.title);
        return out;
    }

    // Checks both properties because a read-only line edit can still take the focus by click or
    // Tab.
    static bool isLocked(QLineEdit* field) { return field->isReadOnly() && field->focusPolicy() == Qt::NoFocus; }

private slots:
    // Runs once, before the first test; the service and the environment are then kept for all of
    // them.
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_victimidentificationstep"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
    }
    // Runs before every test and every data row. The user is stored after the state is cleared, so
    // that the app launched by the test finds it.
    void init()
    {
        service->reset();
        clearState();
        storeUser();
    }
    // Runs after failed tests as well, so anything that must not leak into the next test belongs
    // here and not at the end of a test body.
    void cleanup()
    {
        draftLodgingChanged = false;
        // Comes before app.reset(), while the app that showed the banner still exists.
        dismissBanner();
        app.reset();
        service->clearFailures();
    }

    void fourListsLoadWithTheirParameters()
    {
        showAlone();
        QTRY_VERIFY(listsApplied());
        QVERIFY(isIdle(step));
        QCOMPARE(titles(step->categoryModelData), QStringList({"Select", "Scheduled Caste", "Scheduled Tribe",
                                                               "Other Backward Class", "Minority", "General"}));
        // Both counts include "Select": six nationalities and five document types.
        QCOMPARE(step->nationalityModelData.size(), 7);
        QCOMPARE(step->otherIdsModelData.size(), 6);
        QCOMPARE(titles(step->placeOfIssueModelData), QStringList({"Select", "Maharashtra", "Karnataka", "Gujarat"}));
        // The "Select" entry has an empty id, which is how picking it leaves an empty id in the
        // model.
        for (const auto* list : {&step->categoryModelData, &step->nationalityModelData, &step->otherIdsModelData,
                                 &step->placeOfIssueModelData})
            QVERIFY(list->first().id.isEmpty());
        // Later tests build on this entry: twelve digits pass, while eleven digits or twelve
        // digits and a letter do not.
        QCOMPARE(step->otherIdsModelData.at(1).regexString, QString("[0-9]{12}"));
        QCOMPARE(step->otherIdsModelData.at(1).placeHolderString, QString("Enter 12 digit Aadhaar number"));

        // Exactly one request for each list: showing the step must not load any of them twice.
        for (const char* endpoint : {"get-victim-category", "get-nationality", "get-document-list", "get-states"})
            QCOMPARE(service->requestCount(endpoint), 1);
        // The category request sends an empty object, while the other three send the language.
        QCOMPARE(service->lastRequest("get-victim-category")->json, nlohmann::json::object());
        const nlohmann::json language = {{"language", "default"}};
        QCOMPARE(service->lastRequest("get-nationality")->json, language);
        QCOMPARE(service->lastRequest("get-document-list")->json, language);
        QCOMPARE(service->lastRequest("get-states")->json, language);

        QCOMPARE(label("lblCategoryValue")->text(), QString("Select"));
        QCOMPARE(label("lblOtherIdValue")->text(), QString("Select"));
        QVERIFY(child<QWidget>(step, "viewOtherIdNumber")->isHidden() &&
                child<QWidget>(step, "viewPlaceOfIssue")->isHidden());
        // All six captions have an asterisk label, but the one for the document type is blank
        // because that field is optional.
        QCOMPARE(widgetsNamed<QLabel>(step, "lbl", "Asterisk").size(), 6);
        QCOMPARE(step->findChild<QLabel*>("lblOtherIdStaticAsterisk")->text(), QString());
        QCOMPARE(step->findChild<QLabel*>("lblCategoryStaticAsterisk")->text(), QString("*"));
    }

    // Holding back one of the four answers for 1500 ms splits the loading into two states that can
    // be checked: three lists in with the counter at 1, then all four in with the counter at 0.
    void indicatorWaitsForTheLastListAndTheWizardForTheStates()
    {
        devservice::Failure slow;
        slow.kind = devservice::FailureKind::Delay;
        slow.delayMs = 1500;
        service->setFailure("get-states", slow);
        showInWizard(LodgingGrievanceFor::informer);
        QTRY_VERIFY(!step->categoryModelData.isEmpty() && !step->nationalityModelData.isEmpty() &&
                    !step->otherIdsModelData.isEmpty());
        QVERIFY(step->placeOfIssueModelData.isEmpty());
        QCOMPARE(step->apiCallingCount, 1);
        // The category list is already there, yet its button stays blocked, because the indicator
        // covers the whole step until the counter reaches 0.
        QVERIFY(!isIdle(button("btnCategory")));
        QVERIFY(!UserInteraction::isEnabled(child<LocalizedButton>(wizard, "btnNextOrSubmit")));
        // The header bar is not part of the wizard's view: Back stays usable.
        QVERIFY(UserInteraction::isEnabled(wizard->viewHeader));

        QTRY_VERIFY_WITH_TIMEOUT(listsApplied(), 5000);
        QVERIFY(isIdle(step));
        QVERIFY(UserInteraction::isEnabled(child<LocalizedButton>(wizard, "btnNextOrSubmit")));
    }

    // The wizard's lock is released by the answer to the states request. If a step that has left
    // the wizard ignored that answer, the Next button would stay locked on the step the user went
    // back to.
    void backWhileTheStatesLoadStillFreesTheWizard()
    {
        devservice::Failure slow;
        slow.kind = devservice::FailureKind::Delay;
        slow.delayMs = 800;
        service->setFailure("get-states", slow);
        showInWizard(LodgingGrievanceFor::informer);
        // Makes sure that the lock is really in place before going back; otherwise the last check
        // of this test would prove nothing.
        QVERIFY(!UserInteraction::isEnabled(child<LocalizedButton>(wizard, "btnNextOrSubmit")));
        // The header's Back is not locked: the step leaves the wizard before the states arrive.
        wizard->btnBackTapped();
        QCOMPARE(wizard->wizard.currentStep(), 2);
        QVERIFY(!step->parentViewController());
        // The step has no parent controller any more but is still alive, so its lists are filled
        // by the late answer all the same.
        QTRY_VERIFY(listsApplied());
        QVERIFY(UserInteraction::isEnabled(child<LocalizedButton>(wizard, "btnNextOrSubmit")));
    }

    void offlineListsHoldOnlySelect()
    {
        Reachability::setOverride(false);
        showInWizard(LodgingGrievanceFor::informer);
        // A plain QVERIFY is enough here: without a connection the lists are filled at once and
        // there is no answer to wait for.
        QVERIFY(listsApplied());
        const auto& history = BannerPresenter::history();
        // One banner for each of the four lists.
        QCOMPARE(std::count_if(history.cbegin(), history.cend(),
                               [](const BannerMessage& m) { return m.subtitle == "Internet Issue"; }),
                 4);
        for (const auto* list : {&step->categoryModelData, &step->nationalityModelData, &step->otherIdsModelData,
                                 &step->placeOfIssueModelData})
            QCOMPARE(titles(*list), QStringList({"Select"}));
        QVERIFY(isIdle(step));
        QVERIFY(UserInteraction::isEnabled(child<LocalizedButton>(wizard, "btnNextOrSubmit")));
        // The connection is checked before sending, so nothing reaches the service.
        QCOMPARE(service->requests().size(), size_t(0));
        // The picker still opens, with only "Select".
        QTest::mouseClick(button("btnCategory"), Qt::LeftButton);
        QTRY_VERIFY(StringPickerViewController::shared().vc());
        // The first entry of arrSource() holds the rows on offer.
        QCOMPARE(StringPickerViewController::shared().arrSource().value(0), QVariantList({"Select"}));
        // The picker is one shared object, so it has to be closed before the test ends, or the
        // next test would start with it open.
        QTest::mouseClick(StringPickerViewController::shared().btnCancel(), Qt::LeftButton);
        QTRY_VERIFY(!StringPickerViewController::shared().vc());
    }

    // The refusal comes with status 200 and a false result flag, so the step has to judge the
    // answer by the flag and not by the status. The refused list falls back to "Select" while the
    // other lists keep their entries.
    void refusedListShowsTheServiceMessage()
    {
        service->fail("get-nationality", devservice::FailureKind::ResultFlagFalse, 200, "Nationality list not found");
        showAlone();
        QTRY_VERIFY(listsApplied());
        QCOMPARE(lastBanner(), QString("Nationality list not found"));
        QCOMPARE(titles(step->nationalityModelData), QStringList({"Select"}));
        QCOMPARE(step->categoryModelData.size(), 6);
    }

    // Calls the action directly, since a mouse click would be stopped by the indicator and never
    // reach the check inside the action.
    void pickerWaitsForItsList()
    {
        devservice::Failure slow;
        slow.kind = devservice::FailureKind::Delay;
        slow.delayMs = 800;
        service->setFailure("get-victim-category", slow);
        showAlone();
        QVERIFY(step->categoryModelData.isEmpty());
        // The indicator keeps the step from taking input; the action itself also waits for the list.
        step->showCategoryPicker(button("btnCategory"));
        // The shared picker has a controller just while it is on screen, so null here means that
        // the call opened nothing.
        QVERIFY(!StringPickerViewController::shared().vc());
        QTRY_VERIFY(listsApplied());
        QVERIFY(pickRow(button("btnCategory"), 1));
        QCOMPARE(label("lblCategoryValue")->text(), QString("Scheduled Caste"));
    }

    // The columns category, documentType and place are picker rows, where 0 leaves the field on
    // "Select". An empty message means that the form passes. An empty focused next to a message
    // means that the failing field is a picker, so the focus must stay where the test put it, on
    // btnCategory.
    void checks_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("documentType");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("all filled, no document") << "9876543210"
                                                 << "" << 2 << 0 << "" << 0 << ""
                                                 << "";
        // Twelve digits match the pattern [0-9]{12} of document type 1.
        QTest::newRow("document with number and place") << "9876543210"
                                                        << "a@b.co" << 2 << 1 << "123456789012" << 1 << ""
                                                        << "";
        QTest::newRow("empty mobile") << ""
                                      << "" << 2 << 0 << "" << 0 << "Enter mobile number"
                                      << "tfMobileNo";
        // Two fields are wrong, but the mobile number is checked first and its message is the one
        // shown.
        QTest::newRow("empty mobile and bad e-mail") << ""
                                                     << "a@b" << 2 << 0 << "" << 0 << "Enter mobile number"
                                                     << "tfMobileNo";
        QTest::newRow("short mobile") << "98765"
                                      << "" << 2 << 0 << "" << 0 << "Please enter 10 digit valid mobile number"
                                      << "tfMobileNo";
        QTest::newRow("domain without dot") << "9876543210"
                                            << "a@b" << 2 << 0 << "" << 0 << "Enter valid email"
                                            << "tfEmailId";
        QTest::newRow("category on Select") << "9876543210"
                                            << "" << 0 << 0 << "" << 0 << "Select category"
                                            << "";
        // The title of the picked type becomes part of the message. The place is picked, so the
        // number is the one thing missing.
        QTest::newRow("document without number") << "9876543210"
                                                 << "" << 2 << 1 << "" << 1 << "Enter Aadhaar Card"
                                                 << "tfOtherIdNumber";
        // Eleven digits, one short of what the pattern asks for.
        QTest::newRow("number not matching the type")
            << "9876543210"
            << "" << 2 << 1 << "12345678901" << 1 << "Enter valid Aadhaar Card"
            << "tfOtherIdNumber";
        // The first twelve characters match on their own, so a search for the pattern inside the
        // text would accept this number. The trailing x shows that the whole text has to match.
        QTest::newRow("pattern matches the whole number")
            << "9876543210"
            << "" << 2 << 1 << "123456789012x" << 1 << "Enter valid Aadhaar Card"
            << "tfOtherIdNumber";
        // The number is valid for type 2, which takes the check past the number and on to the
        // place.
        QTest::newRow("place on Select") << "9876543210"
                                         << "" << 2 << 2 << "ABCDE1234F" << 0 << "Select place of issue"
                                         << "";
    }
    void checks()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        QFETCH(int, category);
        QFETCH(int, documentType);
        QFETCH(QString, number);
        QFETCH(int, place);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        showAlone();
        QTRY_VERIFY(listsApplied());
        field("tfMobileNo")->setText(mobile);
        field("tfEmailId")->setText(email);
        // Row 0 is what the field shows already, so nothing is picked for it.
        if (category)
            QVERIFY(pickRow(button("btnCategory"), category));
        // Nationality is picked in every row, so it is never the cause of a failure here.
        QVERIFY(pickRow(button("btnNationality"), 1));
        if (documentType) {
            QVERIFY(pickRow(button("btnOtherId"), documentType));
            field("tfOtherIdNumber")->setText(number);
            if (place)
                QVERIFY(pickRow(button("btnPlaceOfIssue"), place));
        }
        // Puts the focus on a widget that is not a text field, so that a focus moved by the check
        // can be told from one left alone.
        button("btnCategory")->setFocus();
        // Drops banners from the setup, which would otherwise break the count of one below.
        BannerPresenter::clearHistory();

        QCOMPARE(step->validateStep(), message.isEmpty());
        QCOMPARE(lastBanner(), message.isEmpty() ? QString("<none>") : message);
        if (!message.isEmpty()) {
            // A single banner, even where two fields are wrong: the check stops at the first
            // failure.
            QCOMPARE(BannerPresenter::history().size(), 1);
            QCOMPARE(focusedName(), focused.isEmpty() ? QString("btnCategory") : focused);
            return;
        }
        // Reached by the two passing rows alone. They use document type 0 or 1 and place 0 or 1,
        // so the expected names can be fixed: type 1 is "Aadhaar Card" and place 1 is
        // "Maharashtra" with id 27.
        const VictimIdentificationWebserviceModel& model = *step->victimIdentificationWebserviceModel;
        QCOMPARE(model.nearestMobileNo, mobile);
        QCOMPARE(model.email, email);
        QCOMPARE(model.categoryId, QString("2"));
        QCOMPARE(model.category, QString("Scheduled Tribe"));
        QCOMPARE(model.nationalityId, QString("101"));
        QCOMPARE(model.otherIdValue, number);
        QCOMPARE(model.otherIdTitle, documentType ? QString("Aadhaar Card") : QString());
        QCOMPARE(model.otherIdPlaceOfIssueId, place ? QString("27") : QString());
        QCOMPARE(model.otherIdPlaceOfIssue, place ? QString("Maharashtra") : QString());
    }

    void typingFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The digits 0, 5, 1, 2, 3 and 4 are refused one after another, because the field is still
        // empty each time; the 9 is the first one taken.
        QTest::newRow("mobile refuses a first 0 to 5") << "tfMobileNo"
                                                       << "0512349"
                                                       << "9";
        QTest::newRow("mobile takes 6 to 9 first") << "tfMobileNo"
                                                   << "6123"
                                                   << "6123";
        // Eleven digits are typed and the last one is dropped.
        QTest::newRow("mobile stops at ten digits") << "tfMobileNo"
                                                    << "98765432101"
                                                    << "9876543210";
        // The plus, the blank and the letter are skipped one by one, and the digits around them
        // are kept: 9, 8, 7.
        QTest::newRow("mobile refuses letters, blanks and plus") << "tfMobileNo"
                                                                 << "+9 8a7"
                                                                 << "987";
        QTest::newRow("e-mail refuses blanks") << "tfEmailId"
                                               << "as ha@ex.org "
                                               << "asha@ex.org";
        QTest::newRow("document number takes anything") << "tfOtherIdNumber"
                                                        << "AB 12-x"
                                                        << "AB 12-x";
    }
    void typingFilters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        showAlone();
        QTRY_VERIFY(listsApplied());
        // The number field is hidden until a document type is picked, and it has to be visible to
        // be typed into.
        if (field == "tfOtherIdNumber")
            QVERIFY(pickRow(button("btnOtherId"), 2));
        // The fetched variable named field hides the helper of the same name, hence the direct
        // lookup.
        retype(step->findChild<RaisePlaceholder*>(field), typed);
        QCOMPARE(step->findChild<RaisePlaceholder*>(field)->text(), shown);
    }

    // The mark follows the length: nine digits show none, the tenth brings it, and a deletion
    // takes it away again.
    void mobileMarkAndDeletions()
    {
        showAlone();
        QTRY_VERIFY(listsApplied());
        RaisePlaceholder* mobile = field("tfMobileNo");
        retype(mobile, QStringLiteral("912345678"));
        QVERIFY(label("imgViewCheckNearestMobileNo")->isHidden());
        QTest::keyClick(mobile, Qt::Key_9);
        QVERIFY(label("imgViewCheckNearestMobileNo")->isVisible());
        // Deleting the leading 9 is taken even though the rest starts with 1.
        mobile->setCursorPosition(1);
        // The cursor stands behind the first digit, so Backspace removes the 9 and leaves
        // 123456789. The rule about the first digit applies to typed characters; if it also
        // applied to deletions, a wrong first digit could not be corrected in place.
        QTest::keyClick(mobile, Qt::Key_Backspace);
        QCOMPARE(mobile->text(), QString("123456789"));
        QVERIFY(label("imgViewCheckNearestMobileNo")->isHidden());
    }

    void documentTypeShowsItsRowsPatternAndPlaceholder()
    {
        showAlone();
        QTRY_VERIFY(listsApplied());
        // Refers to the model that the step itself writes to, so a pick can be checked here
        // without calling validateStep().
        const VictimIdentificationWebserviceModel& model = *step->victimIdentificationWebserviceModel;
        QVERIFY(pickRow(button("btnOtherId"), 1));
        QVERIFY(child<QWidget>(step, "viewOtherIdNumber")->isVisible() &&
                child<QWidget>(step, "viewPlaceOfIssue")->isVisible());
        QCOMPARE(label("lblOtherIdValue")->text(), QString("Aadhaar Card"));
        // The caption of the number row takes the title of the picked type.
        QCOMPARE(child<LocalizedLabel>(step, "lblOtherIdNumberStatic")->text(), QString("Aadhaar Card"));
        QCOMPARE(field("tfOtherIdNumber")->placeholder().value_or(QString()), QString("Enter 12 digit Aadhaar number"));
        QVERIFY(field("tfOtherIdNumber")->text().isEmpty());
        QCOMPARE(label("lblPlaceOfIssueValue")->text(), QString("Select"));
        QCOMPARE(model.otherId, QString("1"));
        QCOMPARE(model.otherIdTitle, QString("Aadhaar Card"));

        // Eleven digits leave the pattern unmatched; the 2 typed next makes twelve and brings the
        // mark.
        retype(field("tfOtherIdNumber"), QStringLiteral("12345678901"));
        QVERIFY(label("imgViewCheckPassportNo")->isHidden());
        QTest::keyClick(field("tfOtherIdNumber"), Qt::Key_2);
        QVERIFY(label("imgViewCheckPassportNo")->isVisible());
        QVERIFY(pickRow(button("btnPlaceOfIssue"), 2));
        QCOMPARE(model.otherIdPlaceOfIssue, QString("Karnataka"));
        QCOMPARE(model.otherIdPlaceOfIssueId, QString("29"));
        QVERIFY(label("imgViewCheckPlaceOfIssue")->isVisible());

        // Picking the same type again empties the number and the place.
        QVERIFY(pickRow(button("btnOtherId"), 1));
        QVERIFY(field("tfOtherIdNumber")->text().isEmpty());
        QVERIFY(model.otherIdPlaceOfIssueId.isEmpty() && model.otherIdPlaceOfIssue.isEmpty());
        QCOMPARE(label("lblPlaceOfIssueValue")->text(), QString("Select"));
        QVERIFY(label("imgViewCheckPassportNo")->isHidden() && label("imgViewCheckPlaceOfIssue")->isHidden());

        // "Select" hides both rows and empties the document fields; nothing of them is checked then.
        field("tfOtherIdNumber")->setText(QStringLiteral("1234"));
        QVERIFY(pickRow(button("btnOtherId"), 0));
        QVERIFY(child<QWidget>(step, "viewOtherIdNumber")->isHidden() &&
                child<QWidget>(step, "viewPlaceOfIssue")->isHidden());
        QCOMPARE(label("lblOtherIdValue")->text(), QString("Select"));
        QVERIFY(model.otherId.isEmpty() && model.otherIdTitle.isEmpty() && model.otherIdValue.isEmpty());
        // This picks no document type, so a pass shows that the number and the place are left out
        // of the check. The 1234 set above would not have matched the type 1 pattern.
        fillValidForm();
        QVERIFY(step->validateStep());
    }

    // A pattern made of blanks counts as no pattern, and the number then needs four characters
    // after trimming. " 12 " is four characters long but trims to two and fails; typing 34 behind
    // it gives " 12 34", which trims to the five characters "12 34" and passes.
    void typeWithoutPatternNeedsFourCharacters()
    {
        devservice::Failure list;
        list.kind = devservice::FailureKind::Status;
        // Status 200 with a body of its own turns the failure hook into an ordinary answer that
        // holds just this one document type.
        list.status = 200;
        list.rawBody = R"({"_resultflag": true, "message": "Document list found", "documentlist": [
            {"id": "7", "value": "Ration Card", "regularExpression": "  ", "placeHolderString": "Card number"}]})";
        service->setFailure("get-document-list", list);
        showAlone();
        fillValidForm();
        QVERIFY(pickRow(button("btnOtherId"), 1));
        QVERIFY(pickRow(button("btnPlaceOfIssue"), 1));
        QCOMPARE(field("tfOtherIdNumber")->placeholder().value_or(QString()), QString("Card number"));
        retype(field("tfOtherIdNumber"), QStringLiteral(" 12 "));
        QVERIFY(label("imgViewCheckPassportNo")->isHidden());
        QVERIFY(!step->validateStep());
        QCOMPARE(lastBanner(), QString("Enter valid Ration Card"));
        QTest::keyClicks(field("tfOtherIdNumber"), QStringLiteral("34"));
        QVERIFY(label("imgViewCheckPassportNo")->isVisible());
        QVERIFY(step->validateStep());
        // The model gets the trimmed text: the outer blank is gone and the inner one stays.
        QCOMPARE(step->victimIdentificationWebserviceModel->otherIdValue, QString("12 34"));
    }

    // The column passes holds what the four character rule says, not what the pattern says. In the
    // last row the text is 40 times "a" and a "!", 41 characters that the pattern can never match,
    // so a pass there shows that a match given up halfway is treated like a missing pattern and
    // not like a mismatch.
    void brokenPatternGivesWayToTheLengthRule_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("passes");
        QTest::newRow("does not compile, 3 characters") << "[0-9"
                                                        << "123" << false;
        QTest::newRow("does not compile, 4 characters") << "[0-9"
                                                        << "1234" << true;
        // Nested repetition that backtracks without end on a long number that almost matches.
        QTest::newRow("runs out of time, long input") << "(a+)+$" << (QString(40, u'a') + "!") << true;
    }
    void brokenPatternGivesWayToTheLengthRule()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, number);
        QFETCH(bool, passes);
        devservice::Failure list;
        list.kind = devservice::FailureKind::Status;
        list.status = 200;
        // Built as a JSON value so that dump() escapes whatever characters the pattern contains.
        const nlohmann::json body = {{"_resultflag", true},
                                     {"message", "Document list found"},
                                     {"documentlist",
                                      {{{"id", "9"},
                                        {"value", "Voter Card"},
                                        {"regularExpression", pattern.toStdString()},
                                        {"placeHolderString", "Card number"}}}}};
        list.rawBody = body.dump();
        service->setFailure("get-document-list", list);
        showAlone();
        fillValidForm();
        QVERIFY(pickRow(button("btnOtherId"), 1));
        QVERIFY(pickRow(button("btnPlaceOfIssue"), 1));
        retype(field("tfOtherIdNumber"), number);
        // The mark and validateStep() have to agree, so both are compared with the same expected
        // value.
        QCOMPARE(label("imgViewCheckPassportNo")->isVisible(), passes);
        BannerPresenter::clearHistory();
        QCOMPARE(step->validateStep(), passes);
        QCOMPARE(lastBanner(), passes ? QString("<none>") : QString("Enter valid Voter Card"));
    }

    // The column entries is the row count of the list once it has loaded, with "Select" included.
    void failedListLoadsAgainWhenItsPickerOpens_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("entries");
        QTest::newRow("category") << "get-victim-category"
                                  << "btnCategory" << 6;
        QTest::newRow("nationality") << "get-nationality"
                                     << "btnNationality" << 7;
        QTest::newRow("document type") << "get-document-list"
                                       << "btnOtherId" << 6;
    }
    // After a failed load the list holds just "Select". A click on its picker then sends the
    // request again and opens the picker with the full list when the answer is in.
    void failedListLoadsAgainWhenItsPickerOpens()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, button);
        QFETCH(int, entries);
        service->fail(endpoint, devservice::FailureKind::Status, 500, "Server down");
        showAlone();
        QTRY_VERIFY(listsApplied());
        QCOMPARE(service->requestCount(endpoint), 1);
        // The failure has to be lifted before the click, so that the second request succeeds.
        service->clearFailures();
        // The fetched variable named button hides the helper of the same name.
        QTest::mouseClick(step->findChild<QPushButton*>(button), Qt::LeftButton);
        StringPickerViewController& picker = StringPickerViewController::shared();
        QTRY_VERIFY(picker.vc());
        // One request from showing the step and one from the click.
        QCOMPARE(service->requestCount(endpoint), 2);
        QCOMPARE(picker.arrSource().value(0).size(), entries);
        QVERIFY(isIdle(step));
        QTest::mouseClick(picker.btnCancel(), Qt::LeftButton);
        QTRY_VERIFY(!picker.vc());
        // A list that loaded is not asked for again.
        QTest::mouseClick(step->findChild<QPushButton*>(button), Qt::LeftButton);
        QTRY_VERIFY(picker.vc());
        // Still two requests: the second opening used the list it already had.
        QCOMPARE(service->requestCount(endpoint), 2);
        QTest::mouseClick(picker.btnCancel(), Qt::LeftButton);
        QTRY_VERIFY(!picker.vc());
    }

    // Picking row 0 has to undo an earlier pick completely: the label, the mark, and both the id
    // and the title in the model.
    void selectRowEmptiesTheModelFields()
    {
        showAlone();
        fillValidForm();
        const VictimIdentificationWebserviceModel& model = *step->victimIdentificationWebserviceModel;
        QCOMPARE(model.category, QString("Scheduled Tribe"));
        QVERIFY(label("imgViewCheckCategory")->isVisible());
        QVERIFY(pickRow(button("btnCategory"), 0));
        QCOMPARE(label("lblCategoryValue")->text(), QString("Select"));
        QVERIFY(model.category.isEmpty() && model.categoryId.isEmpty());
        QVERIFY(label("imgViewCheckCategory")->isHidden());
        QVERIFY(pickRow(button("btnNationality"), 0));
        QVERIFY(model.nationality.isEmpty() && model.nationalityId.isEmpty());
        // Category and nationality are both on "Select" now, and the banner names the category
        // because it is checked first.
        QVERIFY(!step->validateStep());
        QCOMPARE(lastBanner(), QString("Select category"));
    }

    // Without a wizard there is no lodging for the victim, so the contact fields are emptied along
    // with everything else.
    void resetWithoutVictimLodgingClearsAll()
    {
        showAlone();
        fillValidForm();
        field("tfEmailId")->setText(QStringLiteral("a@b.co"));
        QVERIFY(pickRow(button("btnOtherId"), 2));
        field("tfOtherIdNumber")->setText(QStringLiteral("ABCDE1234F"));
        step->resetStep();
        QVERIFY(field("tfMobileNo")->text().isEmpty() && field("tfEmailId")->text().isEmpty());
        QVERIFY(field("tfOtherIdNumber")->text().isEmpty());
        // The list is built with the label() helper before the loop variable of the same name
        // comes into scope; inside the body, label means the widget.
        for (QLabel* label : {label("lblCategoryValue"), label("lblNationalityValue"), label("lblOtherIdValue"),
                              label("lblPlaceOfIssueValue")})
            QCOMPARE(label->text(), QString("Select"));
        QVERIFY(child<QWidget>(step, "viewOtherIdNumber")->isHidden() &&
                child<QWidget>(step, "viewPlaceOfIssue")->isHidden());
        // Goes by the name prefix, so a mark added to the step later is covered without changing
        // this test.
        for (QLabel* mark : widgetsNamed<QLabel>(step, "imgViewCheck"))
            QVERIFY(mark->isHidden());
        const VictimIdentificationWebserviceModel& model = *step->victimIdentificationWebserviceModel;
        QVERIFY(model.nearestMobileNo.isEmpty() && model.categoryId.isEmpty() && model.otherId.isEmpty());
        // The lists stay.
        QCOMPARE(step->categoryModelData.size(), 6);
    }

    // Runs without the app: fillStep() only swaps the model, loads no view and sends no request,
    // so it can be called before the step is ever shown.
    void fillStepTakesTheFirstModelOfItsClass()
    {
        auto step4 = std::make_unique<VictimIdentificationViewController>();
        // A copy of the shared pointer, kept so that the comparisons below tell which object the
        // step holds, not merely what is in it.
        const auto own = step4->victimIdentificationWebserviceModel;
        // A model of another class is passed over: the step keeps its own model, and that one gets
        // no hint.
        step4->fillStep({std::make_shared<VictimDetailsWebserviceModel>()});
        QCOMPARE(step4->victimIdentificationWebserviceModel, own);
        QVERIFY(own->accessibilityHint.isEmpty());
        auto first = std::make_shared<VictimIdentificationWebserviceModel>();
        // The list holds two models of the right class behind a foreign one; the first of the two
        // has to win.
        step4->fillStep({std::make_shared<VictimDetailsWebserviceModel>(), first,
                         std::make_shared<VictimIdentificationWebserviceModel>()});
        QCOMPARE(step4->victimIdentificationWebserviceModel, first);
        QCOMPARE(first->accessibilityHint, QString("editedData"));
        QVERIFY(!step4->isViewLoaded());
        QCOMPARE(service->requestCount("get-states"), 0);
    }

    void reopenedGrievanceFillsFromItsModel()
    {
        auto draft = std::make_shared<VictimIdentificationWebserviceModel>();
        draft->categoryId = QStringLiteral("2");
        // Differs on purpose from the list's title for id 2, so that the replacement can be seen
        // further down.
        draft->category = QStringLiteral("Tribe (old title)");
        draft->nationalityId = QStringLiteral("101");
        draft->nationality = QStringLiteral("Indian");
        draft->otherId = QStringLiteral("2");
        draft->otherIdTitle = QStringLiteral("PAN Card");
        draft->otherIdValue = QStringLiteral("ABCDE1234F");
        draft->otherIdPlaceOfIssueId = QStringLiteral("24");
        draft->otherIdPlaceOfIssue = QStringLiteral("Gujarat");
        showAlone({draft});
        // The step works on the very object it was handed, so later edits end up in the draft
        // itself.
        QCOMPARE(step->victimIdentificationWebserviceModel.get(), draft.get());
        QVERIFY(draft->accessibilityHint.isEmpty());
        // These checks come before the wait for the lists: the rows, texts and marks have to be
        // filled from the model alone.
        QVERIFY(child<QWidget>(step, "viewOtherIdNumber")->isVisible() &&
                child<QWidget>(step, "viewPlaceOfIssue")->isVisible());
        QCOMPARE(field("tfOtherIdNumber")->text(), QString("ABCDE1234F"));
        QCOMPARE(child<LocalizedLabel>(step, "lblOtherIdNumberStatic")->text(), QString("PAN Card"));
        QCOMPARE(label("lblPlaceOfIssueValue")->text(), QString("Gujarat"));
        for (QLabel* mark : {label("imgViewCheckCategory"), label("imgViewCheckNationality"),
                             label("imgViewCheckPassportNo"), label("imgViewCheckPlaceOfIssue")})
            QVERIFY2(mark->isVisible(), qPrintable(mark->objectName()));
        QTRY_VERIFY(listsApplied());
        // The list's title for the id replaces the model's own.
        QCOMPARE(label("lblCategoryValue")->text(), QString("Scheduled Tribe"));
        QCOMPARE(field("tfOtherIdNumber")->placeholder().value_or(QString()), QString("ABCDE1234F"));
        // The draft has no mobile number, and the step would not pass without one.
        field("tfMobileNo")->setText(QStringLiteral("9876543210"));
        QVERIFY(step->validateStep());
        QCOMPARE(draft->otherIdPlaceOfIssue, QString("Gujarat"));
    }

    // The document list has no id 99. The model's data is shown until the list arrives; then the
    // type is dropped together with its number and place, because there is no entry left to take a
    // title or a pattern from.
    void reopenedTypeMissingFromTheListIsDropped()
    {
        auto draft = std::make_shared<VictimIdentificationWebserviceModel>();
        draft->otherId = QStringLiteral("99");
        draft->otherIdTitle = QStringLiteral("Ration Card");
        draft->otherIdValue = QStringLiteral("RC-1");
        draft->otherIdPlaceOfIssueId = QStringLiteral("27");
        draft->otherIdPlaceOfIssue = QStringLiteral("Maharashtra");
        showAlone({draft});
        QVERIFY(child<QWidget>(step, "viewOtherIdNumber")->isVisible());
        QTRY_VERIFY(listsApplied());
        QVERIFY(child<QWidget>(step, "viewOtherIdNumber")->isHidden() &&
                child<QWidget>(step, "viewPlaceOfIssue")->isHidden());
        QVERIFY(draft->otherId.isEmpty() && draft->otherIdTitle.isEmpty() && draft->otherIdValue.isEmpty());
        QVERIFY(draft->otherIdPlaceOfIssueId.isEmpty() && draft->otherIdPlaceOfIssue.isEmpty());
        QCOMPARE(label("lblOtherIdValue")->text(), QString("Select"));
    }

    void victimLodgingShowsTheProfileContact()
    {
        showInWizard(LodgingGrievanceFor::victim);
        QCOMPARE(field("tfMobileNo")->text(), QString("9812345678"));
        QCOMPARE(field("tfEmailId")->text(), QString("asha.rao@example.org"));
        QVERIFY(isLocked(field("tfMobileNo")) && isLocked(field("tfEmailId")));
        QVERIFY(label("imgViewCheckNearestMobileNo")->isVisible());
        const VictimIdentificationWebserviceModel& model = *step->victimIdentificationWebserviceModel;
        // At first the profile contact stands in the two fields alone; validateStep() is what
        // copies it into the model.
        QVERIFY(model.nearestMobileNo.isEmpty());
        fillValidForm();
        // fillValidForm() has just set another mobile number, since setText() works on a read-only
        // field as well, so the profile's number is put back.
        field("tfMobileNo")->setText(QStringLiteral("9812345678"));
        QVERIFY(step->validateStep());
        QCOMPARE(model.nearestMobileNo, QString("9812345678"));
        QCOMPARE(model.email, QString("asha.rao@example.org"));

        // Reset keeps the contact and its mark.
        step->resetStep();
        QCOMPARE(field("tfMobileNo")->text(), QString("9812345678"));
        QVERIFY(label("imgViewCheckNearestMobileNo")->isVisible());
        QVERIFY(label("imgViewCheckCategory")->isHidden());
        QCOMPARE(model.nearestMobileNo, QString("9812345678"));
        QVERIFY(model.categoryId.isEmpty());

        // Lodged for someone else after all: the contact is typed.
        showTab(wizard, 0);
        lodgeAs(wizard, LodgingGrievanceFor::informer);
        // The step picks up the changed lodging when it is shown again, which is why the test
        // leaves it and returns instead of calling it directly.
        showTab(wizard, 3);
        QVERIFY(field("tfMobileNo")->text().isEmpty() && field("tfEmailId")->text().isEmpty());
        QVERIFY(!isLocked(field("tfMobileNo")) && !isLocked(field("tfEmailId")));
        // The model is emptied together with the fields, otherwise the profile contact would be
        // lodged as that of someone else.
        QVERIFY(model.nearestMobileNo.isEmpty() && model.email.isEmpty());
    }

    // The draft's own mobile number wins over the profile's, and only the empty e-mail is taken
    // from the profile. Unlike with a new grievance, the value is in the model as soon as the step
    // shows, before any call of validateStep().
    void reopenedVictimGrievanceTakesTheMissingEmail()
    {
        auto draft = std::make_shared<VictimIdentificationWebserviceModel>();
        draft->nearestMobileNo = QStringLiteral("9000000001");
        showInWizard(LodgingGrievanceFor::victim, QStringLiteral("17"), {draft});
        QCOMPARE(draft->nearestMobileNo, QString("9000000001"));
        QCOMPARE(draft->email, QString("asha.rao@example.org"));
        QCOMPARE(field("tfMobileNo")->text(), QString("9000000001"));
        QVERIFY(isLocked(field("tfMobileNo")));
        // Lets the list requests finish before cleanup() takes the app down.
        QTRY_VERIFY(listsApplied());
    }
};

// The class with Q_OBJECT sits in a .cpp file, so its moc output has to be included at the end;
// without it the test would not link.
QTEST_MAIN(TestVictimIdentificationStep)
#include "tst_victimidentificationstep.moc"
