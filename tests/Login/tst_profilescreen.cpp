/*
 * Opens the profile tab for a user who is already logged in and checks the form, its typing
 * filters, its messages and the save request. init() creates a complete user in the service
 * fixture and stores it locally, openProfileTab() then launches the app, which goes straight to
 * the dashboard, and the tests edit fields with real key events. What was saved is checked in
 * three places: the fields the service received, the user stored locally afterwards and the screen
 * itself. The user has to be stored before the launch, so a test that needs another one replaces
 * it first.
 */
#include "support/TestEnvironment.h"

#include "Base/NotificationCenter.h"
#include "Home/DashboardTabViewController.h"
#include "Login/ProfileViewController.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/HeaderView.h"
#include "UI/LocalizedButton.h"
#include "UI/RaisePlaceholder.h"
#include "UI/StringPickerViewController.h"
#include "support/DevServiceFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace ScreenTest;

// The stored user is valid in all fields, so a test that spoils one of them knows which check will
// answer.
class TestProfileScreen : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<AppDelegate> app;
    // Guarded pointers, because both screens belong to the app and go away when cleanup() resets
    // it.
    QPointer<DashboardTabViewController> dashboard;
    QPointer<ProfileViewController> profile;
    QString userId;
    QObject observer;
    int profileUpdatedPosts = 0;

    // A user logged in as the login screen leaves it: stored with its token, flag set.
    void logInAs(const QString& address, const QVariantMap& fields)
    {
        userId = service->createUser(address, fields);
        QVariantMap stored = service->userRecord(userId);
        // The token belongs to the login and has to be put into the record before saving; the save
        // request is later expected to carry it as its bearer token.
        stored.insert("token", service->tokenForUser(userId));
        UserModel(stored).saveUserDetail();
        UserDefaults::standard().setKeyedValue(QStringLiteral("isUserLoggedIn"), true);
    }

    void openProfileTab()
    {
        app = launch();
        QTRY_VERIFY(dynamic_cast<DashboardTabViewController*>(navigation()->topViewController()));
        dashboard = dynamic_cast<DashboardTabViewController*>(navigation()->topViewController());
        QTRY_VERIFY(dashboard->tabVC);
        // The profile screen is the second tab. It exists before it is shown, so it can be fetched
        // first and then waited for after the switch.
        profile = dynamic_cast<ProfileViewController*>(dashboard->tabVC->customParam.viewControllers.value(1));
        QVERIFY(profile);
        dashboard->switchToTab(DashboardTabViewController::profileTab);
        QTRY_VERIFY(profile->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(profile->window()));
    }

    // Asks about the Save button, which the indicator blocks while a request runs.
    bool idle() const
    {
        return !CustomActivityIndicator::shared().isUserInteractionBlocked(child<LocalizedButton>(profile, "btnSave"));
    }

    // Opens the gender picker, turns the wheel to the row and taps Done.
    void pickGender(int row)
    {
        StringPickerViewController& picker = StringPickerViewController::shared();
        QTest::mouseClick(child<QPushButton>(profile, "btnGender"), Qt::LeftButton);
        // The picker is a shared object that outlives its view, so the view and its button have to
        // be waited for on each opening.
        QTRY_VERIFY(picker.vc() && picker.btnDone() && picker.btnDone()->isVisible());
        // Row 0 is "Select", row 2 "Female" and row 3 "Transgender"; the row numbers used in the
        // tests depend on this order.
        QCOMPARE(picker.arrSource().value(0).size(), 4);
        // The picker must open on the value the form shows, or tapping Done without turning the
        // wheel would change the gender.
        QCOMPARE(picker.initialSelection().toString(), child<QLabel>(profile, "lblValueGender")->text());
        picker.pickerView()->selectRow(row, 0, false);
        // Moves the wheel first and then reports the row with its title, as a turn by hand would,
        // so that Done has a selection to take over.
        picker.pickerViewDidSelect(row, picker.arrSource().value(0).value(row));
        QTest::mouseClick(picker.btnDone(), Qt::LeftButton);
        // Waits until the picker has gone, so that the next click reaches the form.
        QTRY_VERIFY(!picker.vc());
    }

    // Goes through key events rather than setText(), so the field's typing filter sees each
    // change. An empty text types nothing and leaves the field cleared, which the "empty" rows of
    // checkMessages() use.
    static void retype(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_profilescreen"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
        NotificationCenter::defaultCenter().addObserver(&observer, QStringLiteral("profileUpdated"),
                                                        [this](const QVariantMap&) { ++profileUpdatedPosts; });
    }
    void init()
    {
        service->reset();
        clearState();
        profileUpdatedPosts = 0;
        // Each name has at least the three characters the form asks for, except the middle name,
        // whose single letter is accepted.
        logInAs(QStringLiteral("asha.rao@example.org"), {{"first_name", "Asha"},
                                                         {"middle_name", "K"},
                                                         {"last_name", "Rao"},
                                                         {"mobile", "9812345678"},
                                                         {"gender", "female"}});
    }
    void cleanup()
    {
        dismissBanner();
        app.reset();
    }

    void formShowsStoredUser()
    {
        openProfileTab();
        QCOMPARE(child<RaisePlaceholder>(profile, "tfFirstName")->text(), QString("Asha"));
        QCOMPARE(child<RaisePlaceholder>(profile, "tfMiddleName")->text(), QString("K"));
        QCOMPARE(child<RaisePlaceholder>(profile, "tfLastName")->text(), QString("Rao"));
        QCOMPARE(child<RaisePlaceholder>(profile, "tfMobile")->text(), QString("9812345678"));
        QCOMPARE(child<RaisePlaceholder>(profile, "tfEmail")->text(), QString("asha.rao@example.org"));
        QCOMPARE(child<QLabel>(profile, "lblValueGender")->text(), QString("Female"));
        QCOMPARE(dashboard->viewHeader->lblHeaderTitle->text(), QString("Profile"));
        QCOMPARE(profile->genderModelData.size(), 4);
        QCOMPARE(profile->genderModelData.first().title, QString("Select"));
        // Index 2 is "Female", matching the stored value "female".
        QVERIFY(profile->genderModelData.at(2).isSelected);
        QVERIFY(idle());
    }

    void incompleteProfileShowsWhatIsKnown()
    {
        // Removes the user that init() stored, so the one created next is the only one the app can
        // find.
        clearState();
        logInAs(QStringLiteral("9876500001"), {});
        openProfileTab();
        QCOMPARE(child<RaisePlaceholder>(profile, "tfMobile")->text(), QString("9876500001"));
        QVERIFY(child<RaisePlaceholder>(profile, "tfFirstName")->text().isEmpty());
        // A user without a gender reads as male.
        QCOMPARE(child<QLabel>(profile, "lblValueGender")->text(), QString("Male"));
        QTest::mouseClick(child<LocalizedButton>(profile, "btnSave"), Qt::LeftButton);
        // No last name was given either, but the form stops at the first field that fails and
        // reports only that one.
        QCOMPARE(lastBanner(), QString("Enter First Name"));
        QCOMPARE(service->requestCount("edit-profile"), 0);
    }

    void saveSendsEncryptedFieldsAndGoesHome()
    {
        openProfileTab();
        // Read before the save, to show further down that storing the updated user does not lose
        // or change it.
        const QString token = UserModel::loadUserDetail().token;
        // The two trailing spaces are let through while typing and must be gone from the value
        // that is sent.
        retype(child<RaisePlaceholder>(profile, "tfFirstName"), QStringLiteral("Ashwini  "));
        retype(child<RaisePlaceholder>(profile, "tfEmail"), QStringLiteral("ashwini@example.org"));
        pickGender(3);
        QCOMPARE(child<QLabel>(profile, "lblValueGender")->text(), QString("Transgender"));
        QTest::mouseClick(child<LocalizedButton>(profile, "btnSave"), Qt::LeftButton);

        QTRY_COMPARE(lastBanner(), QString("Profile updated successfully"));
        QTRY_COMPARE(profileUpdatedPosts, 1);
        QTRY_VERIFY(idle());
        QCOMPARE(service->decryptedField("edit-profile", "userid"), userId);
        QCOMPARE(service->decryptedField("edit-profile", "firstname"), QString("Ashwini"));
        QCOMPARE(service->decryptedField("edit-profile", "middlename"), QString("K"));
        QCOMPARE(service->decryptedField("edit-profile", "lastname"), QString("Rao"));
        QCOMPARE(service->decryptedField("edit-profile", "email"), QString("ashwini@example.org"));
        QCOMPARE(service->decryptedField("edit-profile", "mobile"), QString("9812345678"));
        QCOMPARE(service->decryptedField("edit-profile", "gender"), QString("transgender"));
        QCOMPARE(service->plainField("edit-profile", "language"), QString("default"));
        const auto request = service->lastRequest("edit-profile");
        // The decrypted comparisons above do not show what was on the wire; this one makes sure
        // that the name did not travel as plain text.
        QVERIFY(request && request->json["firstname"] != "Ashwini");
        QCOMPARE(QString::fromStdString(request->bearerToken), token);

        // After a successful save the app fetches the user once more, and the stored user below
        // has to show the new values.
        QCOMPARE(service->requestCount("get-user-detail"), 1);
        const UserModel stored = UserModel::loadUserDetail();
        QCOMPARE(stored.firstname, QString("Ashwini"));
        QCOMPARE(stored.email, QString("ashwini@example.org"));
        QCOMPARE(stored.gender, Gender::transgender);
        QCOMPARE(stored.token, token);
        QCOMPARE(dashboard->tabVC->customParam.selectedControllerIndex, 0);
        QTRY_VERIFY(!profile->isVisible());
        // The profile screen is detached from its parent when the home tab takes over, but the
        // object is still alive, or the guarded pointer could not be used here.
        QVERIFY(!profile->parentViewController());
    }

    void refusedSaveStaysOnForm()
    {
        openProfileTab();
        const QString other = QStringLiteral("other@example.org");
        // A second account takes the address first, so the service has a reason to refuse the
        // change.
        service->createUser(other);
        retype(child<RaisePlaceholder>(profile, "tfEmail"), other);
        QTest::mouseClick(child<LocalizedButton>(profile, "btnSave"), Qt::LeftButton);
        QTRY_COMPARE(lastBanner(), QString("This Email Id is already registered with another account"));
        QTRY_VERIFY(idle());
        // A refused save must not fetch or store anything: the stored user keeps the old address
        // while the form keeps the typed one, ready to be corrected.
        QCOMPARE(service->requestCount("get-user-detail"), 0);
        QCOMPARE(UserModel::loadUserDetail().email, QString("asha.rao@example.org"));
        QCOMPARE(profileUpdatedPosts, 0);
        QVERIFY(profile->isVisible());
        QCOMPARE(child<RaisePlaceholder>(profile, "tfEmail")->text(), other);
    }

    void networkDownSendsNothing()
    {
        openProfileTab();
        Reachability::setOverride(false);
        QTest::mouseClick(child<LocalizedButton>(profile, "btnSave"), Qt::LeftButton);
        QCOMPARE(lastBanner(), QString("Internet Issue"));
        // The indicator must not be left on when the request was never made.
        QVERIFY(idle());
        QCOMPARE(service->requestCount("edit-profile"), 0);
    }

    void checkMessages_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Tells whether the faulty field gets the focus back; false only for the gender, which is
        // chosen in a picker rather than typed.
        QTest::addColumn<bool>("focused");
        QTest::newRow("empty first name") << "tfFirstName"
                                          << ""
                                          << "Enter First Name" << true;
        QTest::newRow("blank first name") << "tfFirstName"
                                          << "   "
                                          << "Enter First Name" << true;
        // Two characters are one too few; "Rao" in the stored user shows that three are enough.
        QTest::newRow("short first name") << "tfFirstName"
                                          << "As"
                                          << "First Name should not be less than 3 characters" << true;
        QTest::newRow("empty last name") << "tfLastName"
                                         << ""
                                         << "Enter last Name" << true;
        QTest::newRow("short last name") << "tfLastName"
                                         << "Ra"
                                         << "Last Name should not be less than 3 characters" << true;
        QTest::newRow("gender not chosen") << "gender"
                                           << ""
                                           << "Select Gender" << false;
        QTest::newRow("empty mobile") << "tfMobile"
                                      << ""
                                      << "Please Enter Mobile Number" << true;
        QTest::newRow("short mobile") << "tfMobile"
                                      << "98765"
                                      << "Please Enter valid Mobile Number" << true;
        QTest::newRow("empty e-mail") << "tfEmail"
                                      << ""
                                      << "Please Enter Email ID" << true;
        QTest::newRow("bad e-mail") << "tfEmail"
                                    << "asha@"
                                    << "Please enter valid email" << true;
    }
    void checkMessages()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, focused);
        openProfileTab();
        // "gender" is not the name of a text field: this row opens the picker instead and chooses
        // row 0, "Select", which counts as no choice.
        if (field == "gender") {
            pickGender(0);
        } else {
            retype(profile->findChild<QLineEdit*>(field), text);
            // Moves the focus away from the edited field, so finding it there after the click
            // proves that the form put it back.
            child<LocalizedButton>(profile, "btnSave")->setFocus();
        }
        QTest::mouseClick(child<LocalizedButton>(profile, "btnSave"), Qt::LeftButton);
        QCOMPARE(lastBanner(), message);
        // One tap shows one message, even though several checks run over the form.
        QCOMPARE(BannerPresenter::history().size(), 1);
        if (focused)
            QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), field);
        QCOMPARE(service->requestCount("edit-profile"), 0);
    }

    void typingFilters()
    {
        openProfileTab();
        // Digits are dropped while letters and spaces stay: "As1ha 2" becomes "Asha " with its
        // trailing space.
        retype(child<RaisePlaceholder>(profile, "tfFirstName"), QStringLiteral("As1ha 2"));
        QCOMPARE(child<RaisePlaceholder>(profile, "tfFirstName")->text(), QString("Asha "));
        // The leading 5 is refused because a number may not start with it, the x is dropped, and
        // after 9876543210 the field is full, so 123 is ignored.
        retype(child<RaisePlaceholder>(profile, "tfMobile"), QStringLiteral("598x76543210123"));
        QCOMPARE(child<RaisePlaceholder>(profile, "tfMobile")->text(), QString("9876543210"));
        // Puts the cursor after the first digit, so that Backspace removes exactly that one.
        child<RaisePlaceholder>(profile, "tfMobile")->setCursorPosition(1);
        QTest::keyClick(child<RaisePlaceholder>(profile, "tfMobile"), Qt::Key_Backspace);
        // "876543210" still begins with 8, so the deletion is taken.
        QCOMPARE(child<RaisePlaceholder>(profile, "tfMobile")->text(), QString("876543210"));
        retype(child<RaisePlaceholder>(profile, "tfMobile"), QStringLiteral("9512"));
        child<RaisePlaceholder>(profile, "tfMobile")->setCursorPosition(1);
        // Removing the 9 would leave "512", which starts with 5, so the deletion is refused and
        // the text stays whole.
        QTest::keyClick(child<RaisePlaceholder>(profile, "tfMobile"), Qt::Key_Backspace);
        QCOMPARE(child<RaisePlaceholder>(profile, "tfMobile")->text(), QString("9512"));
    }
};

QTEST_MAIN(TestProfileScreen)
#include "tst_profilescreen.moc"
