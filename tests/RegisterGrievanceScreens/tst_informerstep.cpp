/*
 * Each test signs in with a chosen profile, opens the wizard and works on its second step in one
 * of two modes, informer or NGO. In informer mode the profile fills the names, while an NGO types
 * its id, PAN and name; both take mobile and e-mail from the profile. The tests then look at three
 * things that must agree: the fields on the screen, the banner and focus after Next, and the model
 * passed on to the wizard. The service and environment are shared by the whole run, and the wizard
 * is new for each test. Text goes in either as key presses, which meet the typing filters, or
 * through setText(), which can also fill locked fields.
 */
#include "WizardTestApp.h"

#include "RegisterGrievance/StepForm.h"
#include "UI/LocalizedLabel.h"

#include <QLabel>
#include <QtTest>

// Wizard step 2 driven offscreen: the informer's profile, locked, or the NGO's details, with
// their typing filters, checks, reset and the reopening of a draft.
class TestInformerStep : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    // Made by openStep(), or by the test itself when it reopens a draft, and dropped in cleanup().
    // It must be open before step() is used.
    std::unique_ptr<WizardTestApp> wizard;

    InformerDetailsViewController* step() const { return wizard->informer(); }

    // Signs the user in with the profile (defaults overridden by `profile`), opens the wizard
    // and moves to step 2 lodged as `lodgedAs`.
    void openStep(LodgingGrievanceFor lodgedAs, const QVariantMap& profile = {})
    {
        // Starts from a complete profile, and insert() replaces a value that has the same key. A
        // row therefore names only what differs, such as an empty last_name.
        QVariantMap fields = WizardTestApp::completeProfile();
        for (auto it = profile.cbegin(); it != profile.cend(); ++it)
            fields.insert(it.key(), it.value());
        // The sign-in comes before the wizard is opened, because the step fills its fields from
        // the signed-in user's profile.
        WizardTestApp::signIn(*service, fields);
        wizard = std::make_unique<WizardTestApp>();
        wizard->open();
        wizard->chooseLodging(lodgedAs);
        wizard->tapNext();
        // Steps are counted from 0, so 1 is the second step. A failed check leaves only this
        // helper, and the calling test runs on with the failure recorded.
        QCOMPARE(wizard->container->wizard.currentStep(), 1);
        QVERIFY(step()->isVisible());
    }

    void type(RaisePlaceholder* field, const QString& text)
    {
        // The field needs the focus for a realistic entry. Sending single keys passes each
        // character through the field's filter, and characters are added to the text already
        // there.
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // isVisibleTo() asks whether the mark is hidden inside the step, whether or not the step
    // itself is on the screen at that moment.
    bool marked(QLabel* mark) const { return mark->isVisibleTo(step()); }
    bool rowShown(RaisePlaceholder* field) const { return field->parentWidget()->isVisibleTo(step()); }

    QString focusName() const
    {
        // Gives an empty name when nothing has the focus, so that a missing focus shows up as a
        // plain mismatch and not as a null access.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_informerstep"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        // Empties the service and the local state before each test, so that every sign-in starts
        // from its own profile and no saved text or banner is left over.
        service->reset();
        ScreenTest::clearState();
    }
    void cleanup() { wizard.reset(); }

    void layoutAndLocksByMode_data()
    {
        QTest::addColumn<int>("lodgedAs");
        QTest::addColumn<QString>("middleName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("nameCaption");
        // The names of all unlocked fields, joined by blanks in the order in which findChildren()
        // returns them. Moving a field to another place in the layout can change this order.
        QTest::addColumn<QString>("editable");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("informer with a middle name") << int(LodgingGrievanceFor::informer) << "Kumari"
                                                     << "Informer Details"
                                                     << "First Name"
                                                     << "tfLandLine"
                                                     << "Asha";
        // The middle name is the one profile name that may be missing. When it is, the field is
        // left open for typing instead of locked.
        QTest::newRow("informer without one") << int(LodgingGrievanceFor::informer) << ""
                                              << "Informer Details"
                                              << "First Name"
                                              << "tfMiddleName tfLandLine"
                                              << "Asha";
        QTest::newRow("NGO") << int(LodgingGrievanceFor::ngo) << "Kumari"
                             << "NGO Details"
                             << "NGO Name"
                             << "tfNGOID tfNGOPanNo tfFirstName"
                             << "";
    }
    void layoutAndLocksByMode()
    {
        QFETCH(int, lodgedAs);
        QFETCH(QString, middleName);
        QFETCH(QString, title);
        QFETCH(QString, nameCaption);
        QFETCH(QString, editable);
        QFETCH(QString, firstName);
        // The middle name overrides the profile's in each row, the NGO row included, where it must
        // have no effect on the fields.
        openStep(LodgingGrievanceFor(lodgedAs), {{"middle_name", middleName}});
        const bool ngo = LodgingGrievanceFor(lodgedAs) == LodgingGrievanceFor::ngo;
        QCOMPARE(child<LocalizedLabel>(step(), "lblInformationDetail")->text(), title);
        QCOMPARE(child<LocalizedLabel>(step(), "lblFirstNameStatic")->text(), nameCaption);
        // The NGO rows and the three rows checked in the loop below exclude each other: each mode
        // shows its own set and hides the other.
        QCOMPARE(rowShown(child<RaisePlaceholder>(step(), "tfNGOID")), ngo);
        QCOMPARE(rowShown(child<RaisePlaceholder>(step(), "tfNGOPanNo")), ngo);
        for (RaisePlaceholder* field :
             {child<RaisePlaceholder>(step(), "tfMiddleName"), child<RaisePlaceholder>(step(), "tfLastName"),
              child<RaisePlaceholder>(step(), "tfLandLine")})
            QCOMPARE(rowShown(field), !ngo);
        QStringList open;
        // findChildren() returns hidden fields as well. The two NGO fields are missing from the
        // informer's expected list, so a field of the other mode has to be locked and not merely
        // hidden.
        for (RaisePlaceholder* field : step()->findChildren<RaisePlaceholder*>()) {
            if (!StepForm::isLocked(field))
                open << field->objectName();
        }
        QCOMPARE(open.join(' '), editable);
        // In NGO mode this field holds the organisation's name, so it must start empty and not
        // take over "Asha" from the profile.
        QCOMPARE(child<RaisePlaceholder>(step(), "tfFirstName")->text(), firstName);
        QCOMPARE(child<RaisePlaceholder>(step(), "tfMobile")->text(), QString("9876543210"));
        QCOMPARE(child<QLabel>(step(), "lblCountryCode")->text(), QString("+ 91 -"));
        QCOMPARE(child<QLabel>(step(), "lblLandLineExtention")->text(), QString("079 -"));
        QVERIFY(marked(child<QLabel>(step(), "imgMobile")));
        QVERIFY(marked(child<QLabel>(step(), "imgEmail")));
        // The mark goes with a filled and valid field. The NGO's name is still empty here, so only
        // the informer has it.
        QCOMPARE(marked(child<QLabel>(step(), "imgFirstName")), !ngo);
        // Required rows carry a red "*".
        const QList<QLabel*> asterisks = widgetsNamed<QLabel>(step(), "lbl", "Asterisk");
        // The count takes in all asterisk labels of the step, hidden ones too, and is therefore
        // the same in both modes.
        QCOMPARE(asterisks.size(), 6);
        QCOMPARE(asterisks.first()->text(), QString("*"));
    }

    void checks_data()
    {
        QTest::addColumn<int>("lodgedAs");
        QTest::addColumn<QVariantMap>("profile");
        // An empty list means that nothing is typed, which is the case for every informer row.
        QTest::addColumn<QStringList>("ngo"); // id, PAN, name, as typed
        // An empty message stands for a step that passes. The focus column is empty then too and
        // is not looked at.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const int informer = int(LodgingGrievanceFor::informer);
        const int ngo = int(LodgingGrievanceFor::ngo);
        // A valid set of NGO values. Most failing NGO rows spoil one of its values, so the message
        // can be tied to that field.
        const QStringList goodNgo{"NGO77", "ABCDE1234F", "Sahyog Trust"};
        QTest::newRow("informer, complete profile") << informer << QVariantMap() << QStringList() << ""
                                                    << "";
        QTest::newRow("informer, no first name")
            << informer << QVariantMap{{"first_name", ""}} << QStringList() << "Enter First Name"
            << "tfFirstName";
        // Two characters are one short of the minimum of three. An empty name gets a different
        // message, so both cases have a row.
        QTest::newRow("informer, short first name") << informer << QVariantMap{{"first_name", "Al"}} << QStringList()
                                                    << "First Name should not be less than 3 characters"
                                                    << "tfFirstName";
        QTest::newRow("informer, no last name")
            << informer << QVariantMap{{"last_name", ""}} << QStringList() << "Enter last Name"
            << "tfLastName";
        QTest::newRow("informer, short last name") << informer << QVariantMap{{"last_name", "Li"}} << QStringList()
                                                   << "Last Name should not be less than 3 characters"
                                                   << "tfLastName";
        // Ten digits long, so the length is right and only the leading 1 is wrong. The next row
        // turns this round with a good first digit and just five digits, and expects the message
        // about the length.
        QTest::newRow("informer, mobile from 1")
            << informer << QVariantMap{{"mobile", "1234567890"}} << QStringList() << "Please Enter valid Mobile Number"
            << "tfMobile";
        QTest::newRow("informer, short mobile") << informer << QVariantMap{{"mobile", "98765"}} << QStringList()
                                                << "Please enter 10 digit valid mobile number"
                                                << "tfMobile";
        // The part after the @ has no dot, which is enough to be refused.
        QTest::newRow("informer, bad e-mail")
            << informer << QVariantMap{{"email", "asha@example"}} << QStringList() << "Please enter valid email"
            << "tfEmail";
        QTest::newRow("NGO, complete") << ngo << QVariantMap() << goodNgo << ""
                                       << "";
        QTest::newRow("NGO, no id") << ngo << QVariantMap() << QStringList{"", "ABCDE1234F", "Sahyog"} << "Enter NGO ID"
                                    << "tfNGOID";
        QTest::newRow("NGO, no PAN") << ngo << QVariantMap() << QStringList{"NGO77", "", "Sahyog"}
                                     << "Enter NGO Pancard No"
                                     << "tfNGOPanNo";
        // Nine of the ten characters are there, so the field is not empty and the message must be
        // the one about validity.
        QTest::newRow("NGO, PAN without its last letter")
            << ngo << QVariantMap() << QStringList{"NGO77", "ABCDE1234", "Sahyog"} << "Enter Valid NGO Pancard No"
            << "tfNGOPanNo";
        // Three blanks would satisfy the minimum length if they were counted. They are not, so the
        // name is treated as missing rather than as too short.
        QTest::newRow("NGO, name of blanks")
            << ngo << QVariantMap() << QStringList{"NGO77", "ABCDE1234F", "   "} << "Enter First Name"
            << "tfFirstName";
        // Counted as stored: the blank does not make up the third character.
        QTest::newRow("NGO, two letters and a blank")
            << ngo << QVariantMap() << QStringList{"NGO77", "ABCDE1234F", "Ab "}
            << "First Name should not be less than 3 characters"
            << "tfFirstName";
        QTest::newRow("informer, two letters and a blank in the profile")
            << informer << QVariantMap{{"first_name", "Al "}} << QStringList()
            << "First Name should not be less than 3 characters"
            << "tfFirstName";
        // The NGO's own fields are all good here. The step still fails, because the mobile number
        // comes from the profile in this mode as well and is required.
        QTest::newRow("NGO, no mobile in the profile")
            << ngo << QVariantMap{{"mobile", ""}} << goodNgo << "Please Enter Mobile Number"
            << "tfMobile";
        QTest::newRow("NGO, no e-mail in the profile")
            << ngo << QVariantMap{{"email", ""}} << goodNgo << "Please Enter Email ID"
            << "tfEmail";
    }
    void checks()
    {
        QFETCH(int, lodgedAs);
        QFETCH(QVariantMap, profile);
        QFETCH(QStringList, ngo);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The profile's own address is the sign-in key; an empty one needs a stand-in to sign in.
        QVariantMap stored = profile;
        // Only an empty address is taken out, so that the default one from the complete profile
        // signs in. For a row that has no e-mail at all, remove() finds no key and changes
        // nothing.
        if (stored.value("email") == QString())
            stored.remove("email");
        openStep(LodgingGrievanceFor(lodgedAs), stored);
        // Puts the row's address into the field after the sign-in. It uses setText() because the
        // field is locked and would not take keys.
        if (profile.contains("email"))
            child<RaisePlaceholder>(step(), "tfEmail")->setText(profile.value("email").toString());
        if (!ngo.isEmpty()) {
            // Typed as keys, so the values pass through the filters just like a user's input
            // before the checks see them.
            type(child<RaisePlaceholder>(step(), "tfNGOID"), ngo.at(0));
            type(child<RaisePlaceholder>(step(), "tfNGOPanNo"), ngo.at(1));
            type(child<RaisePlaceholder>(step(), "tfFirstName"), ngo.at(2));
        }
        // Drops banners from the sign-in and the opening of the wizard, so that lastBanner() can
        // only report what Next brings up.
        BannerPresenter::clearHistory();
        wizard->tapNext();
        if (message.isEmpty()) {
            QCOMPARE(ScreenTest::lastBanner(), QString("<none>"));
            QCOMPARE(wizard->container->wizard.currentStep(), 2);
            // Compares the pointers and not the contents: the grievance must hold the step's own
            // model object, not a copy of it.
            QCOMPARE(wizard->container->wizard.grievance.informationDetailsModel.get(),
                     step()->informerDetailWebModel.get());
            return;
        }
        QCOMPARE(ScreenTest::lastBanner(), message);
        // After a refusal the wizard stays on the step and puts the focus on the field that the
        // message is about, so both are checked along with the text.
        QCOMPARE(focusName(), focus);
        QCOMPARE(wizard->container->wizard.currentStep(), 1);
    }

    void copiesByMode_data()
    {
        QTest::addColumn<int>("lodgedAs");
        QTest::addColumn<QStringList>(
            "expected"); // ngoId ngoPanNo ngo_name firstName middleName lastName landline mobileNo email
        QTest::newRow("informer") << int(LodgingGrievanceFor::informer)
                                  << QStringList{"", "", "", "Asha", "", "Patil", "2654321", "9876543210"};
        QTest::newRow("NGO") << int(LodgingGrievanceFor::ngo)
                             << QStringList{"NGO77", "ABCDE1234F", "Sahyog", "", "", "", "", "9876543210"};
    }
    void copiesByMode()
    {
        QFETCH(int, lodgedAs);
        QFETCH(QStringList, expected);
        openStep(LodgingGrievanceFor(lodgedAs));
        // Text typed into the other mode's fields stays out of the model.
        child<RaisePlaceholder>(step(), "tfNGOID")->setText("NGO77");
        // setText() gets past the lock, so even in informer mode the NGO fields hold text. The
        // model must still leave out whatever belongs to the other mode.
        child<RaisePlaceholder>(step(), "tfNGOPanNo")->setText("ABCDE1234F");
        child<RaisePlaceholder>(step(), "tfLandLine")->setText("2654321");
        // The blank at the end is trimmed when the name is copied, so the model is expected to
        // hold "Sahyog".
        if (LodgingGrievanceFor(lodgedAs) == LodgingGrievanceFor::ngo)
            child<RaisePlaceholder>(step(), "tfFirstName")->setText("Sahyog ");
        wizard->tapNext();
        QCOMPARE(wizard->container->wizard.currentStep(), 2);
        const InformerDetailsWebserviceModel& model = *step()->informerDetailWebModel;
        // One list comparison covers both sides of the rule: an NGO's name goes to ngo_name with
        // firstName empty, and an informer's goes to firstName with ngo_name empty. The mobile
        // number is filled in both modes.
        QCOMPARE((QStringList{model.ngoId, model.ngoPanNo, model.ngo_name, model.firstName, model.middleName,
                              model.lastName, model.landline, model.mobileNo}),
                 expected);
    }

    void typingFilters_data()
    {
        QTest::addColumn<int>("lodgedAs");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // The text left in the field after the filter. A refused key is dropped by itself and the
        // keys after it still count, so "12ab34" ends as "1234".
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("markShown");
        const int informer = int(LodgingGrievanceFor::informer);
        const int ngo = int(LodgingGrievanceFor::ngo);
        // Eight digits are the limit, so the 9 is dropped. The mark stays hidden for the landline
        // even when it is full.
        QTest::newRow("ninth landline digit") << informer << "tfLandLine"
                                              << "123456789"
                                              << "12345678"
                                              << "imgLandLine" << false;
        QTest::newRow("letters in the landline") << informer << "tfLandLine"
                                                 << "12ab34"
                                                 << "1234"
                                                 << "imgLandLine" << false;
        QTest::newRow("digits in the middle name") << informer << "tfMiddleName"
                                                   << "K2umar"
                                                   << "Kumar"
                                                   << "imgMiddleName" << false;
        // Hyphen and blank are both dropped, and what remains is enough for the mark.
        QTest::newRow("NGO id, letters and digits") << ngo << "tfNGOID"
                                                    << "NG-O 77"
                                                    << "NGO77"
                                                    << "imgNGOID" << true;
        // Small letters are turned into capitals, and the eleventh character, z, no longer fits.
        // The ten that remain form a complete PAN, so the mark shows.
        QTest::newRow("PAN in capitals, ten at most") << ngo << "tfNGOPanNo"
                                                      << "abcde1234fz"
                                                      << "ABCDE1234F"
                                                      << "imgNGOPanNo" << true;
        // Seven of ten characters are accepted while typing, as the filter can't demand a finished
        // PAN; only the mark tells that it is not complete.
        QTest::newRow("unfinished PAN") << ngo << "tfNGOPanNo"
                                        << "ABCDE12"
                                        << "ABCDE12"
                                        << "imgNGOPanNo" << false;
        // The digit is dropped but the blank before it stays, since a blank is allowed inside a
        // name. It is only trimmed when the name is checked or stored.
        QTest::newRow("NGO name without digits") << ngo << "tfFirstName"
                                                 << "Sahyog 1"
                                                 << "Sahyog "
                                                 << "imgFirstName" << true;
        QTest::newRow("two-letter name") << ngo << "tfFirstName"
                                         << "Ab"
                                         << "Ab"
                                         << "imgFirstName" << false;
    }
    void typingFilters()
    {
        QFETCH(int, lodgedAs);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, mark);
        QFETCH(bool, markShown);
        // With an empty middle name in the profile that field is unlocked, which the row that
        // types into tfMiddleName needs.
        openStep(LodgingGrievanceFor(lodgedAs), {{"middle_name", ""}});
        auto* target = step()->findChild<RaisePlaceholder*>(field);
        // The field is looked up by a name from the data table, so a misspelt name should fail
        // here and not at the first key.
        QVERIFY(target);
        type(target, typed);
        QCOMPARE(target->text(), shown);
        auto* image = step()->findChild<QLabel*>(mark);
        QVERIFY(image);
        QCOMPARE(marked(image), markShown);
    }

    void lockedFieldFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        // The text about to be added behind the one in the before column. The result says whether
        // the filter lets it in.
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("accepted");
        // The first digit alone decides here: 5 is refused and 9 is accepted, as the next row
        // shows.
        QTest::newRow("mobile from 5") << "tfMobile"
                                       << ""
                                       << "5" << false;
        QTest::newRow("mobile from 9") << "tfMobile"
                                       << ""
                                       << "9" << true;
        // The field already holds ten digits, so a further one is refused although it is a digit.
        QTest::newRow("eleventh mobile digit") << "tfMobile"
                                               << "9876543210"
                                               << "1" << false;
        QTest::newRow("letter in the mobile") << "tfMobile"
                                              << "98"
                                              << "a" << false;
        QTest::newRow("blank in the e-mail") << "tfEmail"
                                             << "asha"
                                             << " " << false;
        QTest::newRow("line feed in the e-mail") << "tfEmail"
                                                 << "asha"
                                                 << "\n"
                                                 << false;
        QTest::newRow("e-mail letter") << "tfEmail"
                                       << "asha"
                                       << "@" << true;
    }
    void lockedFieldFilters()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, replacement);
        QFETCH(bool, accepted);
        openStep(LodgingGrievanceFor::informer);
        auto* target = step()->findChild<RaisePlaceholder*>(field);
        target->setText(before);
        // These fields are locked and take no keys, so the filter is called directly. The range
        // starts at the end of the text with length 0, which means an insertion that replaces
        // nothing: for "98" it is position 2.
        QCOMPARE(step()->textField1ShouldChangeCharactersIn(target, TextRange{int(before.size()), 0}, replacement),
                 accepted);
    }

    void victimLodgingChangesNothing()
    {
        openStep(LodgingGrievanceFor::informer);
        // The step shown while the stored choice is Victim: no layout change, no copy, no checks.
        wizard->tapBack();
        // The step has been laid out for the informer before the choice changes, so the test can
        // tell whether anything is done to it afterwards.
        wizard->chooseLodging(LodgingGrievanceFor::victim);
        wizard->tapNext();
        // For a victim Next goes from step 0 straight to step 2. The test must therefore jump to
        // step 1 to have it shown at all.
        QCOMPARE(wizard->container->wizard.currentStep(), 2);
        wizard->jumpTo(1);
        // An empty last name would stop an informer. That validateStep() still passes shows that
        // the checks are left out for a victim.
        child<RaisePlaceholder>(step(), "tfLastName")->setText("");
        QVERIFY(step()->validateStep());
        // The names are on the screen from the informer's visit, but they were not copied, because
        // that visit ended with Back and not with Next.
        QVERIFY(step()->informerDetailWebModel->firstName.isEmpty());
        QCOMPARE(child<LocalizedLabel>(step(), "lblInformationDetail")->text(), QString("Informer Details"));
    }

    void ngoNameKeptAcrossVisits()
    {
        openStep(LodgingGrievanceFor::ngo);
        // Typed by the user and not part of the profile, so a step that filled itself again on
        // each visit would lose it. The lodging choice stays the same between the visits.
        type(child<RaisePlaceholder>(step(), "tfFirstName"), "Sahyog Trust");
        wizard->tapBack();
        wizard->tapNext();
        QCOMPARE(wizard->container->wizard.currentStep(), 1);
        QCOMPARE(child<RaisePlaceholder>(step(), "tfFirstName")->text(), QString("Sahyog Trust"));
    }

    void resetByMode()
    {
        openStep(LodgingGrievanceFor::informer, {{"middle_name", "Kumari"}});
        // The landline is the one field that is open when the profile has a middle name, so it is
        // the one that Reset has to clear.
        type(child<RaisePlaceholder>(step(), "tfLandLine"), "2654321");
        wizard->tapReset();
        QVERIFY(child<RaisePlaceholder>(step(), "tfLandLine")->text().isEmpty());
        // The profile's middle name is locked and stays, in the field and the model.
        QCOMPARE(child<RaisePlaceholder>(step(), "tfMiddleName")->text(), QString("Kumari"));
        QCOMPARE(step()->informerDetailWebModel->middleName, QString("Kumari"));
        // The last name comes from the profile too, so its mark must come through the reset along
        // with the text.
        QVERIFY(marked(child<QLabel>(step(), "imgLastName")));

        wizard->tapBack();
        // Goes on with the same wizard, so the second reset runs on a step that was first laid out
        // for an informer.
        wizard->chooseLodging(LodgingGrievanceFor::ngo);
        wizard->tapNext();
        type(child<RaisePlaceholder>(step(), "tfNGOID"), "NGO77");
        wizard->tapReset();
        // The locked mobile and e-mail come from the profile and cannot be typed: they stay.
        for (RaisePlaceholder* field : step()->findChildren<RaisePlaceholder*>()) {
            const bool locked = field == child<RaisePlaceholder>(step(), "tfMobile") ||
                                field == child<RaisePlaceholder>(step(), "tfEmail");
            // Reads as an either-or: a locked field must still have text and any other must be
            // empty. The loop takes in hidden fields too, so names left over from the informer's
            // visit would fail here.
            QVERIFY2(field->text().isEmpty() != locked, qPrintable(field->objectName()));
        }
        QVERIFY(marked(child<QLabel>(step(), "imgMobile")));
        BannerPresenter::clearHistory();
        // Fills the form again after the reset to show that the step can still be passed and that
        // the mobile number still gets into the model.
        type(child<RaisePlaceholder>(step(), "tfNGOID"), "NGO77");
        type(child<RaisePlaceholder>(step(), "tfNGOPanNo"), "ABCDE1234F");
        type(child<RaisePlaceholder>(step(), "tfFirstName"), "Sahyog");
        wizard->tapNext();
        QCOMPARE(ScreenTest::lastBanner(), QString("<none>"));
        QCOMPARE(wizard->container->wizard.currentStep(), 2);
        QCOMPARE(wizard->container->wizard.grievance.informationDetailsModel->mobileNo, QString("9876543210"));
    }

    void refusedStoredMobileCanBeMended_data()
    {
        QTest::addColumn<int>("lodgedAs");
        QTest::newRow("informer") << int(LodgingGrievanceFor::informer);
        QTest::newRow("NGO") << int(LodgingGrievanceFor::ngo);
    }
    void refusedStoredMobileCanBeMended()
    {
        QFETCH(int, lodgedAs);
        // The number has ten digits but begins with 1, so it is stored in the profile and refused
        // by the step. Without a way to change it the user could never get past this step.
        openStep(LodgingGrievanceFor(lodgedAs), {{"mobile", "1234567890"}});
        if (LodgingGrievanceFor(lodgedAs) == LodgingGrievanceFor::ngo) {
            // The NGO's own fields are filled with good values, so that the mobile number is the
            // one thing left to be refused.
            type(child<RaisePlaceholder>(step(), "tfNGOID"), "NGO77");
            type(child<RaisePlaceholder>(step(), "tfNGOPanNo"), "ABCDE1234F");
            type(child<RaisePlaceholder>(step(), "tfFirstName"), "Sahyog");
        }
        // This refused attempt has to come first: the mobile field is otherwise locked to the
        // profile's value.
        wizard->tapNext();
        QCOMPARE(ScreenTest::lastBanner(), QString("Please Enter valid Mobile Number"));
        QCOMPARE(focusName(), QString("tfMobile"));
        // The refused number can be changed, so the step can be passed.
        QVERIFY(!child<RaisePlaceholder>(step(), "tfMobile")->isReadOnly());
        // The field already holds ten digits, and an eleventh is refused. With the old number
        // selected, the first key replaces it all.
        child<RaisePlaceholder>(step(), "tfMobile")->selectAll();
        type(child<RaisePlaceholder>(step(), "tfMobile"), "9876501234");
        QCOMPARE(child<RaisePlaceholder>(step(), "tfMobile")->text(), QString("9876501234"));
        BannerPresenter::clearHistory();
        wizard->tapNext();
        QCOMPARE(ScreenTest::lastBanner(), QString("<none>"));
        QCOMPARE(wizard->container->wizard.currentStep(), 2);
        // The corrected number has to reach the model in place of the one from the profile, which
        // would otherwise be sent again.
        QCOMPARE(wizard->container->wizard.grievance.informationDetailsModel->mobileNo, QString("9876501234"));
    }

    void reopenedNgoDraft()
    {
        WizardTestApp::signIn(*service);
        // The wizard is opened by hand because openStep() starts an empty grievance, while this
        // test passes in a stored one.
        wizard = std::make_unique<WizardTestApp>();
        // The stored loadGrivienceAsId of 3 makes the step open for an NGO, without a call to
        // chooseLodging(). The keys are those of a stored record, and its values differ from the
        // profile's, so it can be seen which source fills the fields.
        wizard->open(GrievanceDetailsModel({{"id", "61"},
                                            {"loadGrivienceAsId", "3"},
                                            {"ngo_id", "NGO42"},
                                            {"ngo_pancard", "PQRST6789K"},
                                            {"ngo_name", "Asha Kiran"},
                                            {"ngo_mobile_number", "9123456780"},
                                            {"ngo_email", "office@ashakiran.org"}},
                                           QString()));
        // A reopened draft offers no Reset, neither on the first step nor on this one.
        QVERIFY(!wizard->isResetShown());
        wizard->tapNext();
        QCOMPARE(wizard->container->wizard.currentStep(), 1);
        QVERIFY(!wizard->isResetShown());
        QCOMPARE(child<RaisePlaceholder>(step(), "tfNGOID")->text(), QString("NGO42"));
        QCOMPARE(child<RaisePlaceholder>(step(), "tfNGOPanNo")->text(), QString("PQRST6789K"));
        QCOMPARE(child<RaisePlaceholder>(step(), "tfFirstName")->text(), QString("Asha Kiran"));
        // The draft's own number wins over the 9876543210 of the signed-in profile, and the same
        // goes for the e-mail below.
        QCOMPARE(child<RaisePlaceholder>(step(), "tfMobile")->text(), QString("9123456780"));
        QCOMPARE(child<RaisePlaceholder>(step(), "tfEmail")->text(), QString("office@ashakiran.org"));
        // No key has been pressed, so the marks must be set when the draft is loaded and not only
        // while typing.
        for (QLabel* mark : {child<QLabel>(step(), "imgNGOID"), child<QLabel>(step(), "imgNGOPanNo"),
                             child<QLabel>(step(), "imgFirstName"), child<QLabel>(step(), "imgMobile"),
                             child<QLabel>(step(), "imgEmail")})
            QVERIFY2(marked(mark), qPrintable(mark->objectName()));
        QVERIFY(step()->informerDetailWebModel->accessibilityHint.isEmpty());
        // The grievance already shares the step's model before Next is tapped here, so the draft's
        // values are in place even if the user changes nothing.
        QCOMPARE(step()->informerDetailWebModel.get(),
                 wizard->container->wizard.grievance.informationDetailsModel.get());
    }
};

// The standard main() is enough here, since this test needs no settings made before the
// application object exists.
QTEST_MAIN(TestInformerStep)
#include "tst_informerstep.moc"
