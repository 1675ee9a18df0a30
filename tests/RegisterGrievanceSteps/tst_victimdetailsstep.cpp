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
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<AppDelegate> app;
    QPointer<VictimDetailsViewController> step;
    QPointer<RegisterGrievanceContainerViewController> wizard;
    // Whether the lodging of a reopened grievance changed in step 1 before this step shows.
    bool draftLodgingChanged = false;

    static void storeUser(const QVariantMap& fields)
    {
        QVariantMap user{{"id", "7"}, {"email", "asha.rao@example.org"}, {"mobile", "9812345678"}};
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            user.insert(it.key(), it.value());
        UserModel(user).saveUserDetail();
    }

    void showAlone(const StepModelList& models = {})
    {
        app = launch();
        step = StepsTestHost::showAlone<VictimDetailsViewController>(AppStoryboard::victimDetails, models);
        QVERIFY(step);
    }

    void showInWizard(LodgingGrievanceFor lodging, const QString& draftId = {}, const StepModelList& models = {})
    {
        app = launch();
        step = StepsTestHost::showInWizard<VictimDetailsViewController>(
            wizard, 2, {lodging, draftId, models, draftLodgingChanged});
        QVERIFY(step);
    }

    void fillValidForm()
    {
        widget<RaisePlaceholder>(step, "tfFirstName")->setText(QStringLiteral("Asha"));
        widget<RaisePlaceholder>(step, "tfLastName")->setText(QStringLiteral("Rao"));
        widget<RaisePlaceholder>(step, "tfFather_HusbundName")->setText(QStringLiteral("Mohan"));
        QTest::mouseClick(widget<QPushButton>(step, "btnFemale"), Qt::LeftButton);
    }

    static bool showsRadio(QLabel* image, bool selected)
    {
        const QString name = selected ? QStringLiteral("ic_radio_selected") : QStringLiteral("ic_radio_deselected");
        return image->pixmap().toImage() == ImageAssets::pixmap(name, image->pixmap().size()).toImage();
    }

    static bool isLocked(QLineEdit* field)
    {
        return field->isReadOnly() && field->focusPolicy() == Qt::NoFocus &&
               field->palette().color(QPalette::Text) == QColor(0x8E, 0x8E, 0x93);
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_victimdetailsstep"), std::nullopt);
    }
    void init()
    {
        clearState();
        storeUser({{"first_name", "Asha"}, {"middle_name", "K"}, {"last_name", "Rao"}, {"gender", "female"}});
    }
    void cleanup()
    {
        draftLodgingChanged = false;
        dismissBanner();
        app.reset();
        Clock::setOverride({});
    }

    void loadsEmptyForm()
    {
        showAlone();
        QCOMPARE(widget<QLabel>(step, "lblValueBirthDate")->text(), QString("Select"));
        QCOMPARE(widget<LocalizedLabel>(step, "lblVictimDetail")->text(), QString("Victim Details"));
        // The four required rows carry a red "*"; the birth date's marker stays empty.
        QStringList required;
        for (QLabel* asterisk : widgetsNamed<QLabel>(step, "lbl", "Asterisk")) {
            if (!asterisk->text().isEmpty())
                required << asterisk->objectName() + ' ' + asterisk->text();
        }
        QCOMPARE(required.join(", "), QString("lblFirstNameStaticAsterisk *, lblLastNameStaticAsterisk *, "
                                              "lblFather_HusbundNameStaticAsterisk *, lblGenderAsterisk *"));
        for (QWidget* mark : {widget<QLabel>(step, "imgFirstName"), widget<QLabel>(step, "imgLastName"),
                              widget<QLabel>(step, "imgFatherName"), widget<QLabel>(step, "imgGender")})
            QVERIFY(mark->isHidden());
        for (QPushButton* button : {widget<QPushButton>(step, "btnMale"), widget<QPushButton>(step, "btnFemale"),
                                    widget<QPushButton>(step, "btnOther")})
            QVERIFY(!button->isChecked());
        QVERIFY(showsRadio(widget<QLabel>(step, "imgMale"), false));
        QVERIFY(!step->isResetHidden());
        const StepModelAndKind current = step->currentStepModel();
        QCOMPARE(current.kind, RegisterGrievanceStepKind::victimDetails);
        QCOMPARE(current.model.get(), step->victimDetailWebServicesModel.get());
    }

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
        QTest::newRow("blank first name") << "tfFirstName"
                                          << "   "
                                          << "Enter First Name"
                                          << "tfFirstName";
        QTest::newRow("short first name") << "tfFirstName"
                                          << "As"
                                          << "First Name should not be less than 3 characters"
                                          << "tfFirstName";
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
        if (field == "gender")
            step->selectGender(VictimDetailsViewController::kNoGenderTag);
        else if (!field.isEmpty())
            step->findChild<RaisePlaceholder*>(field)->setText(text);
        widget<QPushButton>(step, "btnBirthDate")->setFocus();

        QCOMPARE(step->validateStep(), message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(lastBanner(), QString("<none>"));
            // The copy trims the blanks the length check counted.
            QCOMPARE(step->victimDetailWebServicesModel->firstName, text.isEmpty() ? QString("Asha") : QString("As"));
            QVERIFY(step->victimDetailWebServicesModel->dob.isEmpty());
            QVERIFY(step->victimDetailWebServicesModel->age.isEmpty());
            return;
        }
        QCOMPARE(lastBanner(), message);
        QCOMPARE(BannerPresenter::history().size(), 1);
        QCOMPARE(focusedName(), focused.isEmpty() ? QString("btnBirthDate") : focused);
    }

    void firstFailureOnly()
    {
        showAlone();
        QVERIFY(!step->validateStep());
        QCOMPARE(BannerPresenter::history().size(), 1);
        QCOMPARE(lastBanner(), QString("Enter First Name"));
    }

    void typingFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name keeps letters and blanks") << "tfFirstName"
                                                       << "As1ha-2 K."
                                                       << "Asha K";
        QTest::newRow("father the same") << "tfFather_HusbundName"
                                         << "Mo9han_"
                                         << "Mohan";
        QTest::newRow("middle name refuses digits only") << "tfMiddleName"
                                                         << "K2-v."
                                                         << "K-v.";
        QTest::newRow("age up to 120") << "tfAge"
                                       << "120"
                                       << "120";
        QTest::newRow("age 121 refused at the last digit") << "tfAge"
                                                           << "121"
                                                           << "12";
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
        widget<RaisePlaceholder>(step, "tfLastName")->setFocus();
        QTest::keyClicks(widget<RaisePlaceholder>(step, "tfLastName"), QStringLiteral("Ra"));
        QVERIFY(widget<QLabel>(step, "imgLastName")->isHidden());
        QTest::keyClick(widget<RaisePlaceholder>(step, "tfLastName"), Qt::Key_O);
        QVERIFY(widget<QLabel>(step, "imgLastName")->isVisible());
        QTest::keyClick(widget<RaisePlaceholder>(step, "tfLastName"), Qt::Key_Backspace);
        QVERIFY(widget<QLabel>(step, "imgLastName")->isHidden());
        // A refused key leaves the mark as it was.
        QTest::keyClicks(widget<RaisePlaceholder>(step, "tfLastName"), QStringLiteral("o7"));
        QCOMPARE(widget<RaisePlaceholder>(step, "tfLastName")->text(), QString("Rao"));
        QVERIFY(widget<QLabel>(step, "imgLastName")->isVisible());
    }

    void birthDateGivesAge()
    {
        const QDateTime now(QDate(2024, 6, 15), QTime(10, 0));
        Clock::setOverride([now]() { return now; });
        showAlone();
        QTest::mouseClick(widget<QPushButton>(step, "btnBirthDate"), Qt::LeftButton);
        QTRY_VERIFY(step->birthDatePicker() && step->birthDatePicker()->btnDone() &&
                    step->birthDatePicker()->btnDone()->isVisible());
        DatePickerViewController* picker = step->birthDatePicker();
        QCOMPARE(picker->datePicker()->datePickerMode(), DatePickerMode::date);
        QCOMPARE(picker->datePicker()->maximumDate(), std::optional<QDateTime>(now.addYears(-1)));
        QVERIFY(!picker->datePicker()->minimumDate());
        QVERIFY(!picker->initialSelection());

        // A birthday one day after today's date: 23 whole years, not 24.
        picker->datePicker()->setDate(QDateTime(QDate(2000, 6, 16), QTime(10, 0)));
        QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
        QTRY_VERIFY(!step->birthDatePicker());
        QCOMPARE(widget<RaisePlaceholder>(step, "tfAge")->text(), QString("23"));
        QCOMPARE(widget<QLabel>(step, "lblValueBirthDate")->text(), QString("16-06-2000"));
        QCOMPARE(step->victimDetailWebServicesModel->dob, QString("16-06-2000"));
        // The age reaches the model only with the copy.
        QVERIFY(step->victimDetailWebServicesModel->age.isEmpty());

        // The sheet opens on the date shown; a date within the last year cannot be had.
        QTest::mouseClick(widget<QPushButton>(step, "btnBirthDate"), Qt::LeftButton);
        QTRY_VERIFY(step->birthDatePicker() && step->birthDatePicker()->btnDone() &&
                    step->birthDatePicker()->btnDone()->isVisible());
        picker = step->birthDatePicker();
        QCOMPARE(picker->initialSelection()->date(), QDate(2000, 6, 16));
        picker->datePicker()->setDate(now.addMonths(-3));
        QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
        QTRY_VERIFY(!step->birthDatePicker());
        QCOMPARE(widget<QLabel>(step, "lblValueBirthDate")->text(), QString("15-06-2023"));
        QCOMPARE(widget<RaisePlaceholder>(step, "tfAge")->text(), QString("1"));

        // Cancel changes nothing.
        QTest::mouseClick(widget<QPushButton>(step, "btnBirthDate"), Qt::LeftButton);
        QTRY_VERIFY(step->birthDatePicker() && step->birthDatePicker()->btnCancel() &&
                    step->birthDatePicker()->btnCancel()->isVisible());
        step->birthDatePicker()->datePicker()->setDate(QDateTime(QDate(1990, 1, 1), QTime(0, 0)));
        QTest::mouseClick(step->birthDatePicker()->btnCancel(), Qt::LeftButton);
        QTRY_VERIFY(!step->birthDatePicker());
        QCOMPARE(widget<QLabel>(step, "lblValueBirthDate")->text(), QString("15-06-2023"));
        QCOMPARE(widget<RaisePlaceholder>(step, "tfAge")->text(), QString("1"));
    }

    void genderChoice()
    {
        showAlone();
        const VictimDetailsWebserviceModel& model = *step->victimDetailWebServicesModel;
        QTest::mouseClick(widget<QPushButton>(step, "btnFemale"), Qt::LeftButton);
        QVERIFY(widget<QPushButton>(step, "btnFemale")->isChecked() &&
                !widget<QPushButton>(step, "btnMale")->isChecked() &&
                !widget<QPushButton>(step, "btnOther")->isChecked());
        QVERIFY(showsRadio(widget<QLabel>(step, "imgFemale"), true) &&
                showsRadio(widget<QLabel>(step, "imgMale"), false));
        QCOMPARE(model.gender, QString("female"));
        QVERIFY(widget<QLabel>(step, "imgGender")->isVisible());
        // A second tap keeps the choice.
        QTest::mouseClick(widget<QPushButton>(step, "btnFemale"), Qt::LeftButton);
        QVERIFY(widget<QPushButton>(step, "btnFemale")->isChecked());
        QTest::mouseClick(widget<QPushButton>(step, "btnOther"), Qt::LeftButton);
        QVERIFY(widget<QPushButton>(step, "btnOther")->isChecked() &&
                !widget<QPushButton>(step, "btnFemale")->isChecked());
        QVERIFY(showsRadio(widget<QLabel>(step, "imgTransgender"), true) &&
                showsRadio(widget<QLabel>(step, "imgFemale"), false));
        QCOMPARE(model.gender, QString("transgender"));
        step->selectGender(VictimDetailsViewController::kNoGenderTag);
        QVERIFY(!widget<QPushButton>(step, "btnOther")->isChecked());
        QCOMPARE(model.gender, QString());
        QVERIFY(widget<QLabel>(step, "imgGender")->isHidden());
    }

    void resetClearsEverythingWithoutVictimLodging()
    {
        showAlone();
        fillValidForm();
        widget<RaisePlaceholder>(step, "tfMiddleName")->setText(QStringLiteral("K"));
        widget<RaisePlaceholder>(step, "tfAge")->setText(QStringLiteral("30"));
        QVERIFY(step->validateStep());
        step->resetStep();
        for (RaisePlaceholder* field : step->findChildren<RaisePlaceholder*>())
            QVERIFY(field->text().isEmpty());
        QCOMPARE(widget<QLabel>(step, "lblValueBirthDate")->text(), QString("Select"));
        QVERIFY(!widget<QPushButton>(step, "btnFemale")->isChecked() && widget<QLabel>(step, "imgGender")->isHidden());
        const VictimDetailsWebserviceModel& model = *step->victimDetailWebServicesModel;
        QVERIFY(model.firstName.isEmpty() && model.lastName.isEmpty() && model.fatherName.isEmpty());
        QVERIFY(model.gender.isEmpty() && model.age.isEmpty() && model.middleName().isEmpty());
        QVERIFY(model.isMiddleNameChange);
    }

    void victimLodgingTakesTheProfile()
    {
        showInWizard(LodgingGrievanceFor::victim);
        QCOMPARE(widget<RaisePlaceholder>(step, "tfFirstName")->text(), QString("Asha"));
        QCOMPARE(widget<RaisePlaceholder>(step, "tfMiddleName")->text(), QString("K"));
        QCOMPARE(widget<RaisePlaceholder>(step, "tfLastName")->text(), QString("Rao"));
        QVERIFY(isLocked(widget<RaisePlaceholder>(step, "tfFirstName")) &&
                isLocked(widget<RaisePlaceholder>(step, "tfMiddleName")) &&
                isLocked(widget<RaisePlaceholder>(step, "tfLastName")));
        QVERIFY(!isLocked(widget<RaisePlaceholder>(step, "tfFather_HusbundName")));
        QVERIFY(widget<QLabel>(step, "imgFirstName")->isVisible() && widget<QLabel>(step, "imgLastName")->isVisible());
        QVERIFY(widget<QPushButton>(step, "btnFemale")->isChecked());
        QCOMPARE(step->victimDetailWebServicesModel->gender, QString("female"));
        QVERIFY(step->areGendersLocked());
        QTest::mouseClick(widget<QPushButton>(step, "btnMale"), Qt::LeftButton);
        QVERIFY(widget<QPushButton>(step, "btnFemale")->isChecked() &&
                !widget<QPushButton>(step, "btnMale")->isChecked());

        QVERIFY(!step->validateStep());
        QCOMPARE(lastBanner(), QString("Enter Father/Husband Name"));
        QCOMPARE(focusedName(), QString("tfFather_HusbundName"));
        QTest::keyClicks(widget<RaisePlaceholder>(step, "tfFather_HusbundName"), QStringLiteral("Mohan"));
        QVERIFY(step->validateStep());
        const VictimDetailsWebserviceModel& model = *step->victimDetailWebServicesModel;
        QCOMPARE(model.firstName + model.middleName() + model.lastName, QString("AshaKRao"));

        // Reset keeps what the profile gives.
        widget<RaisePlaceholder>(step, "tfAge")->setText(QStringLiteral("30"));
        step->resetStep();
        QCOMPARE(widget<RaisePlaceholder>(step, "tfFirstName")->text(), QString("Asha"));
        QCOMPARE(widget<RaisePlaceholder>(step, "tfMiddleName")->text(), QString("K"));
        QVERIFY(widget<RaisePlaceholder>(step, "tfFather_HusbundName")->text().isEmpty() &&
                widget<RaisePlaceholder>(step, "tfAge")->text().isEmpty());
        QVERIFY(widget<QPushButton>(step, "btnFemale")->isChecked());
        QCOMPARE(model.gender, QString("female"));
        QVERIFY(model.fatherName.isEmpty());
    }

    void victimWithoutMiddleNameTypesIt()
    {
        storeUser({{"first_name", "Asha"}, {"last_name", "Rao"}, {"gender", "transgender"}});
        showInWizard(LodgingGrievanceFor::victim);
        QVERIFY(!isLocked(widget<RaisePlaceholder>(step, "tfMiddleName")));
        QVERIFY(widget<QPushButton>(step, "btnOther")->isChecked());
        QTest::keyClicks(widget<RaisePlaceholder>(step, "tfMiddleName"), QStringLiteral("Devi"));
        widget<RaisePlaceholder>(step, "tfFather_HusbundName")->setText(QStringLiteral("Mohan"));
        QVERIFY(step->validateStep());
        QVERIFY(step->victimDetailWebServicesModel->isMiddleNameChange);
        // Back and forth: the typed middle name stays, not the profile's empty one.
        showTab(wizard, 0);
        showTab(wizard, 2);
        QCOMPARE(widget<RaisePlaceholder>(step, "tfMiddleName")->text(), QString("Devi"));
    }

    void switchingToInformerEmptiesTheStep()
    {
        showInWizard(LodgingGrievanceFor::victim);
        widget<RaisePlaceholder>(step, "tfFather_HusbundName")->setText(QStringLiteral("Mohan"));
        QVERIFY(step->validateStep());
        showTab(wizard, 0);
        lodgeAs(wizard, LodgingGrievanceFor::informer);
        showTab(wizard, 2);
        for (RaisePlaceholder* field : step->findChildren<RaisePlaceholder*>()) {
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
            QVERIFY(!isLocked(field));
        }
        QVERIFY(!widget<QPushButton>(step, "btnFemale")->isChecked() && !step->areGendersLocked());
        QVERIFY(step->victimDetailWebServicesModel->gender.isEmpty());
        QVERIFY(!wizard->wizard.grievance.grienvanceRegistrationModel->isChangeLogingGrievanceForType_ForVictimDetails);
        QTest::mouseClick(widget<QPushButton>(step, "btnMale"), Qt::LeftButton);
        QVERIFY(widget<QPushButton>(step, "btnMale")->isChecked());
    }

    void fillStepTakesTheFirstModelOfItsClass()
    {
        auto step3 = std::make_unique<VictimDetailsViewController>();
        const auto own = step3->victimDetailWebServicesModel;
        step3->fillStep({std::make_shared<VictimIdentificationWebserviceModel>()});
        QCOMPARE(step3->victimDetailWebServicesModel, own);
        auto first = std::make_shared<VictimDetailsWebserviceModel>();
        first->setMiddleName(QStringLiteral("K"));
        QVERIFY(first->isMiddleNameChange);
        step3->fillStep({std::make_shared<VictimIdentificationWebserviceModel>(), first,
                         std::make_shared<VictimDetailsWebserviceModel>()});
        QCOMPARE(step3->victimDetailWebServicesModel, first);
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
        showInWizard(LodgingGrievanceFor::ngo, QStringLiteral("17"), {draft});
        QCOMPARE(step->victimDetailWebServicesModel.get(), draft.get());
        QVERIFY(!draft->isMiddleNameChange);
        QCOMPARE(widget<RaisePlaceholder>(step, "tfFirstName")->text(), QString("Ravi"));
        QCOMPARE(widget<RaisePlaceholder>(step, "tfMiddleName")->text(), QString("S"));
        QCOMPARE(widget<RaisePlaceholder>(step, "tfLastName")->text(), QString("Kumar"));
        QCOMPARE(widget<RaisePlaceholder>(step, "tfFather_HusbundName")->text(), QString("Suresh"));
        QCOMPARE(widget<QLabel>(step, "lblValueBirthDate")->text(), QString("01-02-1990"));
        QCOMPARE(widget<RaisePlaceholder>(step, "tfAge")->text(), QString("34"));
        QVERIFY(widget<QPushButton>(step, "btnMale")->isChecked());
        QVERIFY(widget<QLabel>(step, "imgFirstName")->isVisible() && widget<QLabel>(step, "imgLastName")->isVisible() &&
                widget<QLabel>(step, "imgFatherName")->isVisible());
        QVERIFY(!isLocked(widget<RaisePlaceholder>(step, "tfFirstName")) && !step->areGendersLocked());
    }

    void reopenedVictimDraftTakesTheProfileAfterAChange()
    {
        auto draft = std::make_shared<VictimDetailsWebserviceModel>();
        draft->firstName = QStringLiteral("Ravi");
        draft->lastName = QStringLiteral("Kumar");
        draft->fatherName = QStringLiteral("Suresh");
        draft->gender = QStringLiteral("male");
        draftLodgingChanged = true;
        showInWizard(LodgingGrievanceFor::victim, QStringLiteral("17"), {draft});
        // Changed to victim in step 1: the profile's names and gender replace the draft's.
        QCOMPARE(widget<RaisePlaceholder>(step, "tfFirstName")->text(), QString("Asha"));
        QCOMPARE(widget<RaisePlaceholder>(step, "tfMiddleName")->text(), QString("K"));
        QVERIFY(widget<QPushButton>(step, "btnFemale")->isChecked());
        QCOMPARE(draft->gender, QString("female"));
        QVERIFY(draft->isMiddleNameChange);
        QVERIFY(draft->fatherName.isEmpty());
        QVERIFY(isLocked(widget<RaisePlaceholder>(step, "tfFirstName")) &&
                isLocked(widget<RaisePlaceholder>(step, "tfMiddleName")) && step->areGendersLocked());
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
        QVERIFY(!isLocked(widget<RaisePlaceholder>(step, "tfMiddleName")));
        QVERIFY(draft->accessibilityHint.isEmpty());
        QCOMPARE(widget<RaisePlaceholder>(step, "tfFather_HusbundName")->text(), QString("Mohan"));
        QVERIFY(widget<QPushButton>(step, "btnFemale")->isChecked() && step->areGendersLocked());
    }
};

QTEST_MAIN(TestVictimDetailsStep)
#include "tst_victimdetailsstep.moc"
