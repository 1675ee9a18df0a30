/*
 * Drives the victim details screen with clicks, key presses and direct calls, then checks its
 * widgets, its model and the banners it raises. Before each test the stored state is cleared and a
 * known user is saved; showAlone or showInWizard then launches the app and sets the step pointer
 * that the widget lookups search. Gender and birth date reach the model as soon as they are
 * chosen, while typed text gets there through validateStep, so the moment at which a test reads
 * the model matters. After each test the app is dropped and the clock override is lifted.
 */
#include "StepsTestHost.h"

#include "Base/Clock.h"
#include "Base/DateConverter.h"
#include "Platform/ImageAssets.h"
#include "RegisterGrievance/Core/VictimIdentificationWebserviceModel.h"
#include "RegisterGrievance/Steps/VictimDetailsViewController.h"
#include "UI/DatePickerViewController.h"
#include "UI/LocalizedLabel.h"
#include "UI/RaisePlaceholder.h"
#include "UI/UserInteraction.h"

#include <QLabel>
#include <QtTest>

using namespace StepsTestHost;

// Wizard step 3 driven through its widgets: alone for its checks, filters, date of birth and
// gender; inside a wizard for the lodging rules and a reopened draft.
class TestVictimDetailsStep : public QObject {
    Q_OBJECT
private:
    // Made once in initTestCase and kept for the whole run, while app is launched anew by the show
    // helpers. Members are destroyed in reverse order, so the environment outlives the app
    // declared below it.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<AppDelegate> app;
    // Not owned here. The QPointer turns null when the screen is destroyed with its app, so no
    // stale address is carried into the next test.
    QPointer<VictimDetailsViewController> step;
    // The step's widgets by name.
    RaisePlaceholder* field(const char* name) const { return child<RaisePlaceholder>(step, name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(step, name); }
    QLabel* label(const char* name) const { return child<QLabel>(step, name); }
    // Passed to the host by showInWizard; tests that switch tabs or change the lodging use it
    // afterwards.
    QPointer<RegisterGrievanceContainerViewController> wizard;
    // Whether the lodging of a reopened grievance changed in step 1 before this step shows.
    bool draftLodgingChanged = false;

    // Saves a user built from three fixed entries plus the given fields. insert replaces the value
    // of a key that is already there, so a test's field wins over the fixed one. The map is built
    // afresh on each call: a key left out, such as middle_name, is absent from what is saved.
    static void storeUser(const QVariantMap& fields)
    {
        QVariantMap user{{"id", "7"}, {"email", "asha.rao@example.org"}, {"mobile", "9812345678"}};
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            user.insert(it.key(), it.value());
        UserModel(user).saveUserDetail();
    }

    // Launches the app here and not in init, so that a test can first store another user or pin
    // the clock. With no models given, the step starts on a model of its own.
    void showAlone(const StepModelList& models = {})
    {
        app = launch();
        step = StepsTestHost::showAlone<VictimDetailsViewController>(AppStoryboard::victimDetails, models);
        QVERIFY(step);
    }

    // The draft tests pass an id and a model; without them the grievance is a new one.
    // draftLodgingChanged is read from the member during this call, so a test has to set it
    // beforehand.
    void showInWizard(LodgingGrievanceFor lodging, const QString& draftId = {}, const StepModelList& models = {})
    {
        app = launch();
        // Tabs count from 0, so index 2 is step 3; showTab in the tests below uses the same
        // numbering.
        step = StepsTestHost::showInWizard<VictimDetailsViewController>(
            wizard, 2, {lodging, draftId, models, draftLodgingChanged});
        QVERIFY(step);
    }

    // Fills just what validateStep demands: three names and a gender. Middle name, age and birth
    // date stay empty. "Rao" has exactly the 3 characters that are the minimum, so it also tests
    // that limit from the passing side.
    void fillValidForm()
    {
        field("tfFirstName")->setText(QStringLiteral("Asha"));
        field("tfLastName")->setText(QStringLiteral("Rao"));
        field("tfFather_HusbundName")->setText(QStringLiteral("Mohan"));
        QTest::mouseClick(button("btnFemale"), Qt::LeftButton);
    }

    // Compares pixels, since a label does not tell which asset it shows. The expected asset is
    // requested at the size of the pixmap on the label, because images of different sizes would
    // never be equal.
    static bool showsRadio(QLabel* image, bool selected)
    {
        const QString name = selected ? QStringLiteral("ic_radio_selected") : QStringLiteral("ic_radio_deselected");
        return image->pixmap().toImage() == ImageAssets::pixmap(name, image->pixmap().size()).toImage();
    }

    // Locked means three things at once: read-only, out of reach of the focus, and drawn in the
    // gray text color. If one of them is missing, the field counts as not locked.
    static bool isLocked(QLineEdit* field)
    {
        return field->isReadOnly() && field->focusPolicy() == Qt::NoFocus &&
               field->palette().color(QPalette::Text) == QColor(0x8E, 0x8E, 0x93);
    }

private slots:
    void initTestCase()
    {
        // Qt Test calls initTestCase before the first init, so the environment is in place when
        // clearState and the first saved user need it.
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_victimdetailsstep"), std::nullopt);
    }
    // Runs before each test function and also before each row of a data-driven one. The profile
    // has all three names and a gender, so lodging as the victim can fill and lock all of them; a
    // test that needs gaps stores its own user over it.
    void init()
    {
        clearState();
        storeUser({{"first_name", "Asha"}, {"middle_name", "K"}, {"last_name", "Rao"}, {"gender", "female"}});
    }
    void cleanup()
    {
        // Qt Test runs cleanup after a failed test too, so neither this flag nor a pinned clock
        // leaks into the next one. The banner is dismissed while the app still exists.
        draftLodgingChanged = false;
        dismissBanner();
        app.reset();
        Clock::setOverride({});
    }

    // The saved profile has the gender female, yet no gender is checked here: the profile is only
    // taken over when the grievance is lodged as the victim.
    void loadsEmptyForm()
    {
        showAlone();
        QCOMPARE(label("lblValueBirthDate")->text(), QString("Select"));
        QCOMPARE(child<LocalizedLabel>(step, "lblVictimDetail")->text(), QString("Victim Details"));
        // The four required rows carry a red "*"; the birth date's marker stays empty.
        QStringList required;
        for (QLabel* asterisk : widgetsNamed<QLabel>(step, "lbl", "Asterisk")) {
            if (!asterisk->text().isEmpty())
                required << asterisk->objectName() + ' ' + asterisk->text();
        }
        // One joined string checks which rows are marked, their order and the mark itself. A
        // further required row, or one that lost its mark, changes the string.
        QCOMPARE(required.join(", "), QString("lblFirstNameStaticAsterisk *, lblLastNameStaticAsterisk *, "
                                              "lblFather_HusbundNameStaticAsterisk *, lblGenderAsterisk *"));
        // isHidden asks whether the mark itself was hidden. A negated isVisible would also hold
        // for a mark whose parent is merely not on screen.
        for (QWidget* mark : {label("imgFirstName"), label("imgLastName"), label("imgFatherName"), label("imgGender")})
            QVERIFY(mark->isHidden());
        for (QPushButton* button : {button("btnMale"), button("btnFemale"), button("btnOther")})
            QVERIFY(!button->isChecked());
        QVERIFY(showsRadio(label("imgMale"), false));
        QVERIFY(!step->isResetHidden());
        const StepModelAndKind current = step->currentStepModel();
        QCOMPARE(current.kind, RegisterGrievanceStepKind::victimDetails);
        // Compares addresses: the step hands out the very model it edits, not a copy.
        QCOMPARE(current.model.get(), step->victimDetailWebServicesModel.get());
    }

    // Each row spoils one entry of an otherwise valid form. An empty message means that the step
    // must pass; an empty focused means that the focus must stay where the test put it.
    void checks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("all filled") << ""
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("empty first name") << "tfFirstName"
                                          << ""
                                          << "Enter First Name"
                                          << "tfFirstName";
        // Three blanks would satisfy the minimum length of 3, so this row shows that the check for
        // an empty name ignores blanks and comes before the length check.
        QTest::newRow("blank first name") << "tfFirstName"
                                          << "   "
                                          << "Enter First Name"
                                          << "tfFirstName";
        QTest::newRow("short first name") << "tfFirstName"
                                          << "As"
                                          << "First Name should not be less than 3 characters"
                                          << "tfFirstName";
        // The length check counts the blank: "As " has 3 characters and passes, although the model
        // then receives the trimmed "As" with 2.
        QTest::newRow("two letters and a blank") << "tfFirstName"
                                                 << "As "
                                                 << ""
                                                 << "";
        QTest::newRow("empty last name") << "tfLastName"
                                         << ""
                                         << "Enter last Name"
                                         << "tfLastName";
        QTest::newRow("short last name") << "tfLastName"
                                         << "Ra"
                                         << "Last Name should not be less than 3 characters"
                                         << "tfLastName";
        QTest::newRow("empty father") << "tfFather_HusbundName"
                                      << ""
                                      << "Enter Father/Husband Name"
                                      << "tfFather_HusbundName";
        QTest::newRow("short father") << "tfFather_HusbundName"
                                      << "Mo"
                                      << "Father/Husband Name should not be less than 3 characters"
                                      << "tfFather_HusbundName";
        // "gender" is no widget name but the word checks looks for to clear the choice. There is
        // no text field to jump to, so no focus change is expected.
        QTest::newRow("no gender") << "gender"
                                   << ""
                                   << "Select Gender"
                                   << "";
    }
    void checks()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        showAlone();
        fillValidForm();
        // fillValidForm has just chosen female, so the choice must be taken back to get a form
        // that lacks only the gender.
        if (field == "gender")
            step->selectGender(VictimDetailsViewController::kNoGenderTag);
        else if (!field.isEmpty())
            step->findChild<RaisePlaceholder*>(field)->setText(text);
        // Parks the focus on a widget that no check targets. A jump to the failing field can then
        // be told from a focus that was there all along, and the gender row can prove that nothing
        // moved.
        button("btnBirthDate")->setFocus();

        QCOMPARE(step->validateStep(), message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(lastBanner(), QString("<none>"));
            // The copy trims the blanks the length check counted.
            QCOMPARE(step->victimDetailWebServicesModel->firstName, text.isEmpty() ? QString("Asha") : QString("As"));
            // Birth date and age are optional: the step passes without them and they stay empty in
            // the model.
            QVERIFY(step->victimDetailWebServicesModel->dob.isEmpty());
            QVERIFY(step->victimDetailWebServicesModel->age.isEmpty());
            return;
        }
        QCOMPARE(lastBanner(), message);
        // The failing check raises its message once; a repeated or second banner would make the
        // history longer.
        QCOMPARE(BannerPresenter::history().size(), 1);
        QCOMPARE(focusedName(), focused.isEmpty() ? QString("btnBirthDate") : focused);
    }

    void firstFailureOnly()
    {
        showAlone();
        // All four required entries are missing here, yet one banner appears: validation stops at
        // the first failure, and the first name is checked first.
        QVERIFY(!step->validateStep());
        QCOMPARE(BannerPresenter::history().size(), 1);
        QCOMPARE(lastBanner(), QString("Enter First Name"));
    }

    // The expected texts show that each key is judged on its own against the text so far: a
    // refused character is dropped and the typing goes on behind it.
    void typingFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The digits, the hyphen and the dot are dropped and the blank stays: "As1ha-2 K." becomes
        // "Asha K".
        QTest::newRow("name keeps letters and blanks") << "tfFirstName"
                                                       << "As1ha-2 K."
                                                       << "Asha K";
        QTest::newRow("father the same") << "tfFather_HusbundName"
                                         << "Mo9han_"
                                         << "Mohan";
        // A looser filter than for the other names: only the 2 goes, while the hyphen and the dot
        // stay.
        QTest::newRow("middle name refuses digits only") << "tfMiddleName"
                                                         << "K2-v."
                                                         << "K-v.";
        QTest::newRow("age up to 120") << "tfAge"
                                       << "120"
                                       << "120";
        // "1" and "12" are within the limit and are accepted; the last key would make 121, so it
        // is refused and 12 remains.
        QTest::newRow("age 121 refused at the last digit") << "tfAge"
                                                           << "121"
                                                           << "12";
        // Zero is refused as the first digit, so the field stays empty and does not show an age of
        // 0.
        QTest::newRow("age 0 refused") << "tfAge"
                                       << "0"
                                       << "";
        QTest::newRow("age refuses letters") << "tfAge"
                                             << "4a5"
                                             << "45";
    }
    void typingFilters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        showAlone();
        retype(step->findChild<RaisePlaceholder*>(field), typed);
        QCOMPARE(step->findChild<RaisePlaceholder*>(field)->text(), shown);
    }

    void nameMarksFollowTyping()
    {
        showAlone();
        field("tfLastName")->setFocus();
        QTest::keyClicks(field("tfLastName"), QStringLiteral("Ra"));
        QVERIFY(label("imgLastName")->isHidden());
        // The mark needs 3 characters: hidden at "Ra", shown at "Rao", hidden again after the
        // backspace.
        QTest::keyClick(field("tfLastName"), Qt::Key_O);
        QVERIFY(label("imgLastName")->isVisible());
        QTest::keyClick(field("tfLastName"), Qt::Key_Backspace);
        QVERIFY(label("imgLastName")->isHidden());
        // A refused key leaves the mark as it was.
        QTest::keyClicks(field("tfLastName"), QStringLiteral("o7"));
        QCOMPARE(field("tfLastName")->text(), QString("Rao"));
        QVERIFY(label("imgLastName")->isVisible());
    }

    void birthDateGivesAge()
    {
        const QDateTime now(QDate(2024, 6, 15), QTime(10, 0));
        // The lambda holds its own copy of now, because the override stays installed until
        // cleanup, after this function's locals are gone.
        Clock::setOverride([now]() { return now; });
        showAlone();
        QTest::mouseClick(button("btnBirthDate"), Qt::LeftButton);
        // The sheet opens through the event loop, so the test waits for the picker, then for its
        // button to exist and be visible. The order of the conditions keeps the later ones from
        // running on a null pointer.
        QTRY_VERIFY(step->birthDatePicker() && step->birthDatePicker()->btnDone() &&
                    step->birthDatePicker()->btnDone()->isVisible());
        DatePickerViewController* picker = step->birthDatePicker();
        QCOMPARE(picker->datePicker()->datePickerMode(), DatePickerMode::date);
        // The latest date on offer is one year before now, 15 June 2023, so the smallest age that
        // can result is 1.
        QCOMPARE(picker->datePicker()->maximumDate(), std::optional<QDateTime>(now.addYears(-1)));
        QVERIFY(!picker->datePicker()->minimumDate());
        // No date has been chosen yet, so the sheet gets none to start from.
        QVERIFY(!picker->initialSelection());

        // A birthday one day after today's date: 23 whole years, not 24.
        picker->datePicker()->setDate(QDateTime(QDate(2000, 6, 16), QTime(10, 0)));
        QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
        QTRY_VERIFY(!step->birthDatePicker());
        QCOMPARE(field("tfAge")->text(), QString("23"));
        QCOMPARE(label("lblValueBirthDate")->text(), QString("16-06-2000"));
        QCOMPARE(step->victimDetailWebServicesModel->dob, QString("16-06-2000"));
        // The age reaches the model only with the copy.
        QVERIFY(step->victimDetailWebServicesModel->age.isEmpty());

        // The sheet opens on the date shown; a date within the last year cannot be had.
        QTest::mouseClick(button("btnBirthDate"), Qt::LeftButton);
        QTRY_VERIFY(step->birthDatePicker() && step->birthDatePicker()->btnDone() &&
                    step->birthDatePicker()->btnDone()->isVisible());
        // The first picker is gone once its sheet has closed, so the pointer has to be fetched
        // again for every opening.
        picker = step->birthDatePicker();
        QCOMPARE(picker->initialSelection()->date(), QDate(2000, 6, 16));
        // Three months back is 15 March 2024, later than the maximum of 15 June 2023. The picker
        // falls back to that maximum, which gives the date and the age of 1 expected below.
        picker->datePicker()->setDate(now.addMonths(-3));
        QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
        QTRY_VERIFY(!step->birthDatePicker());
        QCOMPARE(label("lblValueBirthDate")->text(), QString("15-06-2023"));
        QCOMPARE(field("tfAge")->text(), QString("1"));

        // Cancel changes nothing.
        QTest::mouseClick(button("btnBirthDate"), Qt::LeftButton);
        QTRY_VERIFY(step->birthDatePicker() && step->birthDatePicker()->btnCancel() &&
                    step->birthDatePicker()->btnCancel()->isVisible());
        // Had this date been taken, the label would read 01-01-1990 and the age 34, so a leak past
        // Cancel would show in both.
        step->birthDatePicker()->datePicker()->setDate(QDateTime(QDate(1990, 1, 1), QTime(0, 0)));
        QTest::mouseClick(step->birthDatePicker()->btnCancel(), Qt::LeftButton);
        QTRY_VERIFY(!step->birthDatePicker());
        QCOMPARE(label("lblValueBirthDate")->text(), QString("15-06-2023"));
        QCOMPARE(field("tfAge")->text(), QString("1"));
    }

    void genderChoice()
    {
        showAlone();
        // A reference to the step's live model: the gender checks below read it without a
        // validateStep in between, as a choice is written at once.
        const VictimDetailsWebserviceModel& model = *step->victimDetailWebServicesModel;
        QTest::mouseClick(button("btnFemale"), Qt::LeftButton);
        QVERIFY(button("btnFemale")->isChecked() && !button("btnMale")->isChecked() &&
                !button("btnOther")->isChecked());
        QVERIFY(showsRadio(label("imgFemale"), true) && showsRadio(label("imgMale"), false));
        QCOMPARE(model.gender, QString("female"));
        QVERIFY(label("imgGender")->isVisible());
        // A second tap keeps the choice.
        QTest::mouseClick(button("btnFemale"), Qt::LeftButton);
        // A plain checkable button would switch itself off on the second click; the step has to
        // keep it checked, or the gender would be lost.
        QVERIFY(button("btnFemale")->isChecked());
        QTest::mouseClick(button("btnOther"), Qt::LeftButton);
        QVERIFY(button("btnOther")->isChecked() && !button("btnFemale")->isChecked());
        // The third choice goes by two names: the button is btnOther, while its image and the
        // model's value say transgender.
        QVERIFY(showsRadio(label("imgTransgender"), true) && showsRadio(label("imgFemale"), false));
        QCOMPARE(model.gender, QString("transgender"));
        step->selectGender(VictimDetailsViewController::kNoGenderTag);
        QVERIFY(!button("btnOther")->isChecked());
        QCOMPARE(model.gender, QString());
        QVERIFY(label("imgGender")->isHidden());
    }

    void resetClearsEverythingWithoutVictimLodging()
    {
        showAlone();
        fillValidForm();
        field("tfMiddleName")->setText(QStringLiteral("K"));
        field("tfAge")->setText(QStringLiteral("30"));
        // Validation first copies the form into the model. Without it the model checks after the
        // reset would hold for names that had never been there.
        QVERIFY(step->validateStep());
        step->resetStep();
        for (RaisePlaceholder* field : step->findChildren<RaisePlaceholder*>())
            QVERIFY(field->text().isEmpty());
        QCOMPARE(label("lblValueBirthDate")->text(), QString("Select"));
        QVERIFY(!button("btnFemale")->isChecked() && label("imgGender")->isHidden());
        const VictimDetailsWebserviceModel& model = *step->victimDetailWebServicesModel;
        QVERIFY(model.firstName.isEmpty() && model.lastName.isEmpty() && model.fatherName.isEmpty());
        QVERIFY(model.gender.isEmpty() && model.age.isEmpty() && model.middleName().isEmpty());
        // The middle name is empty again, but the flag still reports a change, so an emptied name
        // can be told from an untouched one.
        QVERIFY(model.isMiddleNameChange);
    }

    void victimLodgingTakesTheProfile()
    {
        showInWizard(LodgingGrievanceFor::victim);
        QCOMPARE(field("tfFirstName")->text(), QString("Asha"));
        QCOMPARE(field("tfMiddleName")->text(), QString("K"));
        QCOMPARE(field("tfLastName")->text(), QString("Rao"));
        QVERIFY(isLocked(field("tfFirstName")) && isLocked(field("tfMiddleName")) && isLocked(field("tfLastName")));
        // The profile has no father's or husband's name, so this field stays open for typing.
        QVERIFY(!isLocked(field("tfFather_HusbundName")));
        QVERIFY(label("imgFirstName")->isVisible() && label("imgLastName")->isVisible());
        QVERIFY(button("btnFemale")->isChecked());
        QCOMPARE(step->victimDetailWebServicesModel->gender, QString("female"));
        QVERIFY(step->areGendersLocked());
        // The click on a locked gender must have no effect: female stays checked and male does not
        // join it.
        QTest::mouseClick(button("btnMale"), Qt::LeftButton);
        QVERIFY(button("btnFemale")->isChecked() && !button("btnMale")->isChecked());

        // The profile's names and gender pass their checks, so the first failure is the one
        // required field that the profile cannot fill.
        QVERIFY(!step->validateStep());
        QCOMPARE(lastBanner(), QString("Enter Father/Husband Name"));
        QCOMPARE(focusedName(), QString("tfFather_HusbundName"));
        QTest::keyClicks(field("tfFather_HusbundName"), QStringLiteral("Mohan"));
        QVERIFY(step->validateStep());
        const VictimDetailsWebserviceModel& model = *step->victimDetailWebServicesModel;
        QCOMPARE(model.firstName + model.middleName() + model.lastName, QString("AshaKRao"));

        // Reset keeps what the profile gives.
        field("tfAge")->setText(QStringLiteral("30"));
        step->resetStep();
        QCOMPARE(field("tfFirstName")->text(), QString("Asha"));
        QCOMPARE(field("tfMiddleName")->text(), QString("K"));
        // What was typed on top of the profile goes; the names and the gender taken from it stay,
        // in the form as well as in the model.
        QVERIFY(field("tfFather_HusbundName")->text().isEmpty() && field("tfAge")->text().isEmpty());
        QVERIFY(button("btnFemale")->isChecked());
        QCOMPARE(model.gender, QString("female"));
        QVERIFY(model.fatherName.isEmpty());
    }

    void victimWithoutMiddleNameTypesIt()
    {
        // Replaces the user saved by init and must come before the launch. Without middle_name the
        // field has nothing to show and stays open.
        storeUser({{"first_name", "Asha"}, {"last_name", "Rao"}, {"gender", "transgender"}});
        showInWizard(LodgingGrievanceFor::victim);
        QVERIFY(!isLocked(field("tfMiddleName")));
        QVERIFY(button("btnOther")->isChecked());
        QTest::keyClicks(field("tfMiddleName"), QStringLiteral("Devi"));
        field("tfFather_HusbundName")->setText(QStringLiteral("Mohan"));
        // Copies "Devi" into the model and marks the middle name as changed before the tabs are
        // switched.
        QVERIFY(step->validateStep());
        QVERIFY(step->victimDetailWebServicesModel->isMiddleNameChange);
        // Back and forth: the typed middle name stays, not the profile's empty one.
        showTab(wizard, 0);
        showTab(wizard, 2);
        QCOMPARE(field("tfMiddleName")->text(), QString("Devi"));
    }

    void switchingToInformerEmptiesTheStep()
    {
        showInWizard(LodgingGrievanceFor::victim);
        field("tfFather_HusbundName")->setText(QStringLiteral("Mohan"));
        // Gets the victim's data into the model first, so that the later checks show it being
        // removed.
        QVERIFY(step->validateStep());
        // The lodging is chosen on the first tab; this step acts on the change when it is shown
        // again, so the order of these three calls matters.
        showTab(wizard, 0);
        lodgeAs(wizard, LodgingGrievanceFor::informer);
        showTab(wizard, 2);
        for (RaisePlaceholder* field : step->findChildren<RaisePlaceholder*>()) {
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
            QVERIFY(!isLocked(field));
        }
        QVERIFY(!button("btnFemale")->isChecked() && !step->areGendersLocked());
        QVERIFY(step->victimDetailWebServicesModel->gender.isEmpty());
        // The mark for a changed lodging is down once the step has emptied itself, so the change
        // is not applied a second time to what is typed next.
        QVERIFY(!wizard->wizard.grievance.grienvanceRegistrationModel->isChangeLogingGrievanceForType_ForVictimDetails);
        // A click that works proves the genders are really unlocked, beyond what areGendersLocked
        // reports.
        QTest::mouseClick(button("btnMale"), Qt::LeftButton);
        QVERIFY(button("btnMale")->isChecked());
    }

    void fillStepTakesTheFirstModelOfItsClass()
    {
        // Built without app or wizard: fillStep works on the model alone and must not load the
        // view, which the last check confirms.
        auto step3 = std::make_unique<VictimDetailsViewController>();
        const auto own = step3->victimDetailWebServicesModel;
        // A list with no model of the step's own class changes nothing, and the step keeps the
        // model it was created with.
        step3->fillStep({std::make_shared<VictimIdentificationWebserviceModel>()});
        QCOMPARE(step3->victimDetailWebServicesModel, own);
        auto first = std::make_shared<VictimDetailsWebserviceModel>();
        first->setMiddleName(QStringLiteral("K"));
        QVERIFY(first->isMiddleNameChange);
        // The list starts with a model of another class and holds two fitting ones: the first
        // fitting one is taken, whatever its position.
        step3->fillStep({std::make_shared<VictimIdentificationWebserviceModel>(), first,
                         std::make_shared<VictimDetailsWebserviceModel>()});
        QCOMPARE(step3->victimDetailWebServicesModel, first);
        // The hint marks a model that came in from outside. The change flag raised by
        // setMiddleName above is lowered, so that filling does not count as an edit.
        QCOMPARE(first->accessibilityHint, QString("editedData"));
        QVERIFY(!first->isMiddleNameChange);
        QVERIFY(!step3->isViewLoaded());
    }

    void reopenedDraftShowsItsModel()
    {
        auto draft = std::make_shared<VictimDetailsWebserviceModel>();
        draft->firstName = QStringLiteral("Ravi");
        draft->setMiddleName(QStringLiteral("S"));
        draft->lastName = QStringLiteral("Kumar");
        draft->fatherName = QStringLiteral("Suresh");
        draft->dob = QStringLiteral("01-02-1990");
        draft->age = QStringLiteral("34");
        draft->gender = QStringLiteral("male");
        // Lodged as an ngo, the step shows the draft's own names and leaves the saved profile out.
        showInWizard(LodgingGrievanceFor::ngo, QStringLiteral("17"), {draft});
        QCOMPARE(step->victimDetailWebServicesModel.get(), draft.get());
        QVERIFY(!draft->isMiddleNameChange);
        QCOMPARE(field("tfFirstName")->text(), QString("Ravi"));
        QCOMPARE(field("tfMiddleName")->text(), QString("S"));
        QCOMPARE(field("tfLastName")->text(), QString("Kumar"));
        QCOMPARE(field("tfFather_HusbundName")->text(), QString("Suresh"));
        QCOMPARE(label("lblValueBirthDate")->text(), QString("01-02-1990"));
        // The clock is not pinned here, so an age worked out from the birth date would drift with
        // time. The field shows the age stored in the draft.
        QCOMPARE(field("tfAge")->text(), QString("34"));
        QVERIFY(button("btnMale")->isChecked());
        QVERIFY(label("imgFirstName")->isVisible() && label("imgLastName")->isVisible() &&
                label("imgFatherName")->isVisible());
        QVERIFY(!isLocked(field("tfFirstName")) && !step->areGendersLocked());
    }

    void reopenedVictimDraftTakesTheProfileAfterAChange()
    {
        auto draft = std::make_shared<VictimDetailsWebserviceModel>();
        draft->firstName = QStringLiteral("Ravi");
        draft->lastName = QStringLiteral("Kumar");
        draft->fatherName = QStringLiteral("Suresh");
        draft->gender = QStringLiteral("male");
        // Must be set before showInWizard, which passes it on to the host.
        draftLodgingChanged = true;
        showInWizard(LodgingGrievanceFor::victim, QStringLiteral("17"), {draft});
        // Changed to victim in step 1: the profile's names and gender replace the draft's.
        QCOMPARE(field("tfFirstName")->text(), QString("Asha"));
        QCOMPARE(field("tfMiddleName")->text(), QString("K"));
        QVERIFY(button("btnFemale")->isChecked());
        QCOMPARE(draft->gender, QString("female"));
        QVERIFY(draft->isMiddleNameChange);
        // The profile offers no father's name, so the field is emptied and does not keep the one
        // of the person named before.
        QVERIFY(draft->fatherName.isEmpty());
        QVERIFY(isLocked(field("tfFirstName")) && isLocked(field("tfMiddleName")) && step->areGendersLocked());
        QVERIFY(draft->accessibilityHint.isEmpty());
    }

    void reopenedVictimDraftWithoutChange()
    {
        auto draft = std::make_shared<VictimDetailsWebserviceModel>();
        draft->firstName = QStringLiteral("Asha");
        draft->lastName = QStringLiteral("Rao");
        draft->fatherName = QStringLiteral("Mohan");
        draft->gender = QStringLiteral("female");
        showInWizard(LodgingGrievanceFor::victim, QStringLiteral("17"), {draft});
        // The draft has no middle name: the field opens for typing, and the mark goes.
        QVERIFY(!isLocked(field("tfMiddleName")));
        // The mark is the hint that fillStep puts on a model it is given; showing the step has
        // used it up.
        QVERIFY(draft->accessibilityHint.isEmpty());
        // Without a change of lodging the draft's father's name stays, unlike in the test above,
        // while the gender is locked in both.
        QCOMPARE(field("tfFather_HusbundName")->text(), QString("Mohan"));
        QVERIFY(button("btnFemale")->isChecked() && step->areGendersLocked());
    }
};

// Supplies main with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestVictimDetailsStep)
#include "tst_victimdetailsstep.moc"
