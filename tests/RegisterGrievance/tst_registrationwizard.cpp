/*
 * Checks how RegistrationWizard leads through a grievance: the order of steps, what a draft
 * stores, what a changed lodging choice discards, and when the victim's data comes from the user's
 * profile. Tests that depend on a lodging choice put it into wizard.grievance with storeLodging(),
 * and a non-empty id_SaveAsDraft makes the grievance count as reopened. completeLodging() then
 * joins data and control: it stores the choice, may drop later models, moves the current step and
 * raises change flags. The take methods read those flags and clear them, so the order of calls
 * matters.
 */
#include "Base/UserModel.h"
#include "RegisterGrievance/Core/RegistrationWizard.h"

#include <QtTest>

#include <memory>

// Lets this type pass through the QVariant-based test table as a column. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// -1: no first step stored yet; otherwise the lodging choice stored.
using Lodged = int;
// -1 is not meant to be cast to LodgingGrievanceFor; storeLodging() returns before its cast when
// it sees this value.
constexpr Lodged none = -1;
constexpr Lodged informer = int(LodgingGrievanceFor::informer);
constexpr Lodged victim = int(LodgingGrievanceFor::victim);
constexpr Lodged ngo = int(LodgingGrievanceFor::ngo);

// Writes the choice straight into the grievance, not through completeLodging(). No model is
// dropped and the wizard does not move, so a test starts from a known state.
void storeLodging(RegistrationWizard& wizard, Lodged lodged)
{
    if (lodged == none)
        return;
    auto model = std::make_shared<LoginWebserviceModel>();
    model->setLogingGrievanceForType(LodgingGrievanceFor(lodged));
    wizard.grievance.grienvanceRegistrationModel = model;
}

// Only the middle name can be chosen, because whether it is blank decides if that field is locked.
// The mobile number differs from the stored one in victimContact_data(), so the two sources can be
// told apart.
UserModel profile(const QString& middleName = QStringLiteral("K"))
{
    return UserModel(QVariantMap{{"id", "7"},
                                 {"first_name", "Sunita"},
                                 {"middle_name", middleName},
                                 {"last_name", "Rao"},
                                 {"email", "sunita@example.org"},
                                 {"mobile", "9123456780"},
                                 {"gender", "female"}});
}

} // namespace

// The rules between the wizard's steps, without any window.
class TestRegistrationWizard : public QObject {
    Q_OBJECT
private slots:
    // Steps count from 0 here, so the informer details are step 1. A back value of -1 lies before
    // the first step, and a next value of 7 lies past the last one.
    void stepOrder_data()
    {
        QTest::addColumn<Lodged>("lodged");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("back");
        QTest::addColumn<bool>("skipped");
        QTest::newRow("lodging, informer") << informer << 0 << 1 << -1 << false;
        QTest::newRow("lodging, NGO") << ngo << 0 << 1 << -1 << false;
        // A victim passes over step 1 in both directions: from 0 forward to 2 here, and from 2
        // back to 0 in a later row.
        QTest::newRow("lodging, victim") << victim << 0 << 2 << -1 << false;
        // With no choice stored the wizard behaves as for an informer and skips nothing.
        QTest::newRow("lodging, nothing stored") << none << 0 << 1 << -1 << false;
        // Standing on the skipped step still gives its ordinary neighbours, 2 and 0, so the wizard
        // can leave it either way.
        QTest::newRow("informer step, victim") << victim << 1 << 2 << 0 << true;
        QTest::newRow("informer step, informer") << informer << 1 << 2 << 0 << false;
        QTest::newRow("victim step, victim") << victim << 2 << 3 << 0 << false;
        QTest::newRow("victim step, NGO") << ngo << 2 << 3 << 1 << false;
        QTest::newRow("address step") << victim << 4 << 5 << 3 << false;
        QTest::newRow("preview") << informer << 6 << 7 << 5 << false;
    }
    void stepOrder()
    {
        QFETCH(Lodged, lodged);
        QFETCH(int, step);
        QFETCH(int, next);
        QFETCH(int, back);
        QFETCH(bool, skipped);
        RegistrationWizard wizard;
        storeLodging(wizard, lodged);
        QCOMPARE(wizard.stepAfter(step), next);
        QCOMPARE(wizard.stepBefore(step), back);
        QCOMPARE(wizard.isSkipped(step), skipped);
        // Needs no column, as it does not depend on the lodging choice: step 6, the preview, is
        // the last.
        QCOMPARE(wizard.isLastStep(step), step == 6);
    }

    void buttons_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("draft");
        // The first step offers no draft, unlike the other three rows. Step 5 reads "Preview"
        // because the preview follows it.
        QTest::newRow("first") << 0 << "Next" << false;
        QTest::newRow("informer") << 1 << "Next" << true;
        QTest::newRow("grievance") << 5 << "Preview" << true;
        QTest::newRow("preview") << 6 << "Submit" << true;
    }
    void buttons()
    {
        QFETCH(int, step);
        QFETCH(QString, title);
        QFETCH(bool, draft);
        // Both functions are static, so titles and draft offers depend on the step number alone
        // and not on the lodging choice.
        QCOMPARE(RegistrationWizard::nextTitle(step), title);
        QCOMPARE(RegistrationWizard::offersDraft(step), draft);
    }

    void draftStoresTheStepsSoFar_data()
    {
        QTest::addColumn<Lodged>("lodged");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("stored");
        QTest::newRow("informer, step 3") << informer << 3 << QList<int>{0, 1, 2, 3};
        // The list runs from 0 up to and including the current step, without the step a victim
        // skips. Step 3 therefore gives 0, 2, 3 here but 0, 1, 2, 3 for an informer.
        QTest::newRow("victim, step 3") << victim << 3 << QList<int>{0, 2, 3};
        QTest::newRow("victim, step 2") << victim << 2 << QList<int>{0, 2};
        QTest::newRow("NGO, step 1") << ngo << 1 << QList<int>{0, 1};
    }
    void draftStoresTheStepsSoFar()
    {
        QFETCH(Lodged, lodged);
        QFETCH(int, step);
        QFETCH(QList<int>, stored);
        RegistrationWizard wizard;
        storeLodging(wizard, lodged);
        QCOMPARE(wizard.stepsToStore(step), stored);
    }

    // A different lodging choice drops the victim details, except on a reopened
    // grievance not edited yet, where it only marks it edited.
    void lodgingChoice_data()
    {
        QTest::addColumn<Lodged>("stored");
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<bool>("editedBefore");
        QTest::addColumn<Lodged>("chosen");
        QTest::addColumn<bool>("victimDetailsKept");
        QTest::addColumn<bool>("editedAfter");
        QTest::addColumn<bool>("flagsRaised");
        // A first choice counts as a change, so the victim details go and the flags are raised
        // although no earlier choice existed.
        QTest::newRow("new, first choice") << none << false << false << victim << false << false << true;
        QTest::newRow("new, same choice") << victim << false << false << victim << true << false << false;
        QTest::newRow("new, changed") << victim << false << false << ngo << false << false << true;
        QTest::newRow("reopened, same") << informer << true << false << informer << true << false << false;
        // The flags are raised although the details are kept, so the victim steps still learn of
        // the change. The next row starts from the state this one leaves, and there a further
        // change does drop the details.
        QTest::newRow("reopened, first change marks") << informer << true << false << victim << true << true << true;
        QTest::newRow("reopened, edited, changed again") << victim << true << true << informer << false << true << true;
        // An earlier edit alone does nothing; it takes a different choice to drop details or raise
        // flags.
        QTest::newRow("reopened, edited, same") << victim << true << true << victim << true << true << false;
    }
    void lodgingChoice()
    {
        QFETCH(Lodged, stored);
        QFETCH(bool, reopened);
        QFETCH(bool, editedBefore);
        QFETCH(Lodged, chosen);
        QFETCH(bool, victimDetailsKept);
        QFETCH(bool, editedAfter);
        QFETCH(bool, flagsRaised);
        RegistrationWizard wizard;
        storeLodging(wizard, stored);
        if (reopened)
            wizard.grievance.id_SaveAsDraft = QStringLiteral("42");
        wizard.grievance.isEdited = editedBefore;
        // An empty model is enough, since the test asks only whether the pointer survives.
        wizard.grievance.victimDetailsModel = std::make_shared<VictimDetailsWebserviceModel>();
        // The step's own model holds what was stored.
        auto model = wizard.grievance.grienvanceRegistrationModel ? wizard.grievance.grienvanceRegistrationModel
                                                                  : std::make_shared<LoginWebserviceModel>();
        // Both flags start lowered, so one found raised afterwards must come from
        // completeLodging().
        model->isChangeLogingGrievanceForType_ForVictimDetails = false;
        model->isChangeLogingGrievanceForType_ForVictimIdentification = false;

        // When a choice was stored, this model is the object the grievance already holds. The
        // earlier choice is in the same object that receives the new one, so it has to be compared
        // before it is overwritten.
        wizard.completeLodging(model, GrievanceRelatedTo::relief, LodgingGrievanceFor(chosen),
                               QStringLiteral("9123456780"));
        QCOMPARE(bool(wizard.grievance.victimDetailsModel), victimDetailsKept);
        QCOMPARE(wizard.grievance.isEdited, editedAfter);
        // The grievance holds the object passed in, not a copy, also when none was stored before.
        QCOMPARE(wizard.grievance.grienvanceRegistrationModel.get(), model.get());
        QCOMPARE(model->logingGrievanceForType(), LodgingGrievanceFor(chosen));
        QCOMPARE(model->grievanceRelatedToType, GrievanceRelatedTo::relief);
        // The last argument lands in email unchanged. It is a mobile number here, so the field is
        // not limited to mail addresses.
        QCOMPARE(model->email, QString("9123456780"));
        // Completing the step also moves the wizard, to the same place stepAfter(0) gives: 2 for a
        // victim and 1 otherwise.
        QCOMPARE(wizard.currentStep(), chosen == victim ? 2 : 1);
        // Each victim step sees a change once.
        QCOMPARE(wizard.takeVictimDetailsChange(), flagsRaised);
        // The two flags are separate: taking the one for the victim details has not lowered the
        // one for the identification step.
        QCOMPARE(wizard.takeVictimIdentificationChange(), flagsRaised);
        // Taking a flag clears it, so a second call reports no change until the lodging choice
        // changes again.
        QVERIFY(!wizard.takeVictimDetailsChange());
        QVERIFY(!wizard.takeVictimIdentificationChange());
    }

    void informerDetailsGoWithTheVictim_data()
    {
        QTest::addColumn<Lodged>("stored");
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<Lodged>("chosen");
        QTest::addColumn<bool>("informerKept");
        // Reopening gives the informer details no protection: the first change to victim drops
        // them, whereas the victim details survive such a change in lodgingChoice().
        QTest::newRow("reopened informer, to victim") << informer << true << victim << false;
        QTest::newRow("reopened NGO, to victim") << ngo << true << victim << false;
        QTest::newRow("new informer, to victim") << informer << false << victim << false;
        // Informer and NGO share the same step and model, so switching between them keeps what was
        // entered.
        QTest::newRow("reopened informer, to NGO") << informer << true << ngo << true;
        QTest::newRow("reopened NGO, stays") << ngo << true << ngo << true;
        QTest::newRow("new victim, to informer") << victim << false << informer << true;
    }
    void informerDetailsGoWithTheVictim()
    {
        QFETCH(Lodged, stored);
        QFETCH(bool, reopened);
        QFETCH(Lodged, chosen);
        QFETCH(bool, informerKept);
        RegistrationWizard wizard;
        storeLodging(wizard, stored);
        if (reopened)
            wizard.grievance.id_SaveAsDraft = QStringLiteral("42");
        wizard.grievance.informationDetailsModel = std::make_shared<InformerDetailsWebserviceModel>();
        // Every row stores a choice first, so the model passed here is not null.
        wizard.completeLodging(wizard.grievance.grienvanceRegistrationModel, GrievanceRelatedTo::fir,
                               LodgingGrievanceFor(chosen), QString());
        QCOMPARE(bool(wizard.grievance.informationDetailsModel), informerKept);
    }

    void formsFillOncePerGrievance_data()
    {
        // Showings of one step in order: whether the lodging changed before each, and
        // whether the step fills its form then.
        QTest::addColumn<QList<bool>>("changedBefore");
        QTest::addColumn<QList<bool>>("fills");
        QTest::newRow("first showing only") << QList<bool>{false, false, false} << QList<bool>{true, false, false};
        // A change before the second showing fills the form again, once. The third showing leaves
        // it alone, so what the user typed since is not overwritten.
        QTest::newRow("again after a change") << QList<bool>{false, true, false} << QList<bool>{true, true, false};
        // The first showing fills the form anyway and uses up the change with it; no second
        // filling follows.
        QTest::newRow("change before the first") << QList<bool>{true, false} << QList<bool>{true, false};
    }
    void formsFillOncePerGrievance()
    {
        QFETCH(QList<bool>, changedBefore);
        QFETCH(QList<bool>, fills);
        // One wizard serves all the showings of a row, because it remembers which steps have been
        // filled. A new one for each showing would fill every time.
        RegistrationWizard wizard;
        for (int showing = 0; showing < changedBefore.size(); ++showing)
            QCOMPARE(wizard.fillsFormOnShowing(3, changedBefore.at(showing)), fills.at(showing));
        // Each step counts on its own.
        QVERIFY(wizard.fillsFormOnShowing(2, false));
    }

    // With no first step stored there is no model to hold the flags, so the take methods must
    // answer false instead of reading through a null pointer.
    void noChangeBeforeTheFirstStepIsStored()
    {
        RegistrationWizard wizard;
        QVERIFY(!wizard.lodgingType());
        QVERIFY(!wizard.takeVictimDetailsChange());
        QVERIFY(!wizard.takeVictimIdentificationChange());
    }

    void victimNames_data()
    {
        QTest::addColumn<Lodged>("lodged");
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("profileMiddle");
        QTest::addColumn<QString>("modelMiddle");
        QTest::addColumn<bool>("fromProfile");
        QTest::addColumn<bool>("locked");
        // Has three states: locked, open, or no value when the rule makes no statement about the
        // middle name. Comparing the optionals keeps "no value" distinct from false.
        QTest::addColumn<std::optional<bool>>("middleLocked");
        QTest::newRow("new, victim, profile has middle") << victim << false << ""
                                                         << "K"
                                                         << "" << true << true << std::optional<bool>(true);
        // For a new grievance the profile decides about the middle name. It has none, so the field
        // stays open although the model already holds "typed".
        QTest::newRow("new, victim, profile lacks middle") << victim << false << ""
                                                           << ""
                                                           << "typed" << true << true << std::optional<bool>(false);
        QTest::newRow("new, informer") << informer << false << ""
                                       << "K"
                                       << "" << false << false << std::optional<bool>(false);
        QTest::newRow("reopened, victim, first look, middle stored")
            << victim << true << "editedData"
            << ""
            << "M" << false << true << std::optional<bool>(true);
        // For a reopened grievance the stored model decides instead. It has no middle name, so the
        // field stays open and the profile's "K" is ignored; with "M" stored, as in the row
        // before, it is locked.
        QTest::newRow("reopened, victim, first look, no middle") << victim << true << "editedData"
                                                                 << "K"
                                                                 << "" << false << true << std::optional<bool>(false);
        // Without the "editedData" hint the rule gives no value for the middle name, while the
        // other names remain locked.
        QTest::newRow("reopened, victim, later look") << victim << true << ""
                                                      << "K"
                                                      << "M" << false << true << std::optional<bool>();
        QTest::newRow("reopened, NGO") << ngo << true << "editedData"
                                       << "K"
                                       << "M" << false << false << std::optional<bool>(false);
    }
    void victimNames()
    {
        QFETCH(Lodged, lodged);
        QFETCH(bool, reopened);
        QFETCH(QString, hint);
        QFETCH(QString, profileMiddle);
        QFETCH(QString, modelMiddle);
        QFETCH(bool, fromProfile);
        QFETCH(bool, locked);
        QFETCH(std::optional<bool>, middleLocked);
        RegistrationWizard wizard;
        storeLodging(wizard, lodged);
        if (reopened)
            wizard.grievance.id_SaveAsDraft = QStringLiteral("42");
        VictimDetailsWebserviceModel model;
        model.setMiddleName(modelMiddle);
        model.accessibilityHint = hint;
        const RegistrationWizard::VictimNameRule rule = wizard.victimNameRule(model, profile(profileMiddle));
        QCOMPARE(rule.fromProfile, fromProfile);
        QCOMPARE(rule.namesLocked, locked);
        QCOMPARE(rule.middleLocked, middleLocked);
    }

    // The profile replaces values that are already there and does not merely fill blanks: "Old"
    // becomes "Sunita" and "male" becomes "female".
    void reopenedVictimTakesTheProfile()
    {
        VictimDetailsWebserviceModel model;
        model.firstName = QStringLiteral("Old");
        model.gender = QStringLiteral("male");
        RegistrationWizard::fillVictimFromProfile(model, profile());
        QCOMPARE(model.firstName, QString("Sunita"));
        QCOMPARE(model.middleName(), QString("K"));
        QCOMPARE(model.lastName, QString("Rao"));
        QCOMPARE(model.gender, QString("female"));
    }

    void victimContact_data()
    {
        QTest::addColumn<Lodged>("lodged");
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("storedMobile");
        QTest::addColumn<QString>("shownMobile");
        QTest::addColumn<bool>("locked");
        // True when the profile's contact is only displayed and not written to the model. The
        // first row shows 9123456780 while the model keeps 9000000001.
        QTest::addColumn<bool>("shownOnly");
        QTest::addColumn<QString>("modelMobileAfter");
        const QString own = QStringLiteral("9000000001");
        const QString profileMobile = QStringLiteral("9123456780");
        QTest::newRow("new, victim") << victim << false << true << own << profileMobile << true << true << own;
        QTest::newRow("new, informer keeps its own")
            << informer << false << false << own << own << false << false << own;
        // Moving away from victim empties both the display and the model, so the contact held
        // until then does not stay with a different victim.
        QTest::newRow("new, changed away from victim clears")
            << informer << false << true << own << "" << false << false << "";
        QTest::newRow("reopened, victim keeps stored") << victim << true << false << own << own << true << false << own;
        // On a reopened grievance the profile's number is written to the model as well as shown,
        // so shownOnly is false. This happens for a blank number or after a change to victim;
        // otherwise the stored one stays.
        QTest::newRow("reopened, victim, blank takes profile")
            << victim << true << false << "" << profileMobile << true << false << profileMobile;
        QTest::newRow("reopened, changed to victim takes profile")
            << victim << true << true << own << profileMobile << true << false << profileMobile;
        QTest::newRow("reopened, changed to NGO clears") << ngo << true << true << own << "" << false << false << "";
    }
    void victimContact()
    {
        QFETCH(Lodged, lodged);
        QFETCH(bool, reopened);
        QFETCH(bool, changed);
        QFETCH(QString, storedMobile);
        QFETCH(QString, shownMobile);
        QFETCH(bool, locked);
        QFETCH(bool, shownOnly);
        QFETCH(QString, modelMobileAfter);
        RegistrationWizard wizard;
        storeLodging(wizard, lodged);
        if (reopened)
            wizard.grievance.id_SaveAsDraft = QStringLiteral("42");
        VictimIdentificationWebserviceModel model;
        model.nearestMobileNo = storedMobile;
        // The mail address is blank whenever the mobile number is, so the blank row stands for a
        // record with no contact at all.
        model.email = storedMobile.isEmpty() ? QString() : QStringLiteral("own@example.org");
        const RegistrationWizard::VictimContact contact = wizard.victimContact(model, profile(), changed);
        QCOMPARE(contact.mobile, shownMobile);
        QCOMPARE(contact.locked, locked);
        QCOMPARE(contact.shownOnly, shownOnly);
        // The model is compared after the call because victimContact() may write to the model it
        // is given, besides returning what to show.
        QCOMPARE(model.nearestMobileNo, modelMobileAfter);
        if (shownOnly)
            QCOMPARE(contact.email, QString("sunita@example.org"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_GUILESS_MAIN(TestRegistrationWizard)
#include "tst_registrationwizard.moc"
