/*
 * Drives the first step of a grievance wizard with simulated clicks and key presses, then checks
 * the widgets, the models behind them and the requests that reached a local service. The
 * environment, the service and the login observer are built once; service data, stored state and
 * the login count are cleared before a test or data row, and the wizard is destroyed after it. A
 * test opens the wizard first, with or without a signed-in user, because the step is looked up
 * through it. Replies arrive asynchronously, so sending and verifying an OTP are followed by waits
 * for an idle wizard, a request count or a new tab.
 */
#include "WizardTestApp.h"

#include "Base/NotificationCenter.h"
#include "Home/SideMenuViewController.h"
#include "Platform/KeyboardManager.h"
#include "UI/GradientView.h"
#include "UI/LocalizedLabel.h"

#include <QLabel>
#include <QtTest>

// Wizard step 1 driven offscreen against the local service: the two rows of tiles, the
// e-mail-or-mobile field with its OTP check, and the login of a guest inside the wizard.
class TestLodgingStep : public QObject {
    Q_OBJECT
private:
    // Members are destroyed in reverse order, so the wizard goes before the service it talks to,
    // and the service before the environment.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<WizardTestApp> wizard;
    QObject observer;
    // Number of loginLogoutDone notifications since init(). Tests compare it to prove that a
    // guest's login is announced once and that a signed-in user's verification announces nothing.
    int loginPosts = 0;

    // Looks the step up through the current wizard on each call, so it may be used only between
    // open() and cleanup(); before that the wizard pointer is null.
    RegisterGrievanceViewController* step() const { return wizard->lodging(); }

    // Signing in comes before the wizard is built, so the wizard starts with the user already
    // stored. With false the state cleared by init() stands and the wizard opens for a guest.
    void open(bool loggedIn)
    {
        if (loggedIn)
            WizardTestApp::signIn(*service);
        wizard = std::make_unique<WizardTestApp>();
        wizard->open();
    }

    // Types key by key, so the text passes through the field's editing filters as a user's input
    // would. Text already in the field is not cleared first.
    void typeAddress(const QString& address)
    {
        child<RaisePlaceholder>(step(), "tfMobileNo")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(step(), "tfMobileNo"), address);
    }

    // Takes the step to the state where an OTP can be typed: address entered, request answered,
    // OTP area visible. It suits only addresses that pass the checks and a service that accepts
    // the request; if the area stays hidden, the last banner is printed as the reason.
    void sendOtpTo(const QString& address)
    {
        typeAddress(address);
        QTest::mouseClick(child<QPushButton>(step(), "btnSendOTP"), Qt::LeftButton);
        QTRY_VERIFY(wizard->idle());
        QTRY_VERIFY2(child<QWidget>(step(), "viewOTP")->isVisible(), qPrintable(ScreenTest::lastBanner()));
    }

    // The choices the tiles show: which tile of each row has its tick.
    QString shownChoices() const
    {
        // A tile counts as chosen when its tick label holds a pixmap. Reading the labels instead
        // of the step's enum fields makes the tests see what is on screen. The result lists FIR,
        // relief, charge sheet, then informer, victim, NGO: charge sheet with informer gives
        // "--x/x--".
        const auto ticked = [](QLabel* tick) { return !tick->pixmap().isNull(); };
        QString shown;
        for (QLabel* tick : {child<QLabel>(step(), "imgViewFIRTick"), child<QLabel>(step(), "imgViewReliefTick"),
                             child<QLabel>(step(), "imgViewChargeSheetTick")})
            shown += ticked(tick) ? u'x' : u'-';
        shown += u'/';
        for (QLabel* tick : {child<QLabel>(step(), "imgViewInformerTick"), child<QLabel>(step(), "imgViewVictimTick"),
                             child<QLabel>(step(), "imgViewNGOTick")})
            shown += ticked(tick) ? u'x' : u'-';
        return shown;
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_lodgingstep"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
        // Registered once for the whole run. Registering in init() would add another callback for
        // each row, and one login would then be counted several times.
        NotificationCenter::defaultCenter().addObserver(&observer, QStringLiteral("loginLogoutDone"),
                                                        [this](const QVariantMap&) { ++loginPosts; });
    }
    // Qt Test calls this before every test function and again before every data row, so request
    // counts, stored users and banners of one row can't satisfy the checks of the next.
    void init()
    {
        service->reset();
        ScreenTest::clearState();
        loginPosts = 0;
    }
    // Runs after a failed check too, so the wizard is gone before the next init() resets the
    // service under it.
    void cleanup() { wizard.reset(); }

    void tilesChooseOnePerRow()
    {
        open(true);
        // The defaults of a new grievance: FIR in the first row, informer in the second.
        QCOMPARE(shownChoices(), QString("x--/x--"));
        QVERIFY(!child<QWidget>(step(), "viewOTP")->isVisible());
        QVERIFY(!child<GradientView>(step(), "viewVerifyOTP")->isVisible());
        QCOMPARE(child<LocalizedLabel>(step(), "lblSendOTP")->text(), QString("Send OTP"));
        QCOMPARE(child<RaisePlaceholder>(step(), "tfMobileNo")->placeholder().value_or(QString()),
                 QString("Email Id/Mobile No. *"));

        // One choice is made in each row, and the string compared next also proves that the old
        // ticks went: a row that kept its default would read "x-x".
        QTest::mouseClick(child<QPushButton>(step(), "btnChargeSheet"), Qt::LeftButton);
        wizard->chooseLodging(LodgingGrievanceFor::ngo);
        QCOMPARE(shownChoices(), QString("--x/--x"));
        QCOMPARE(step()->grievanceRelatedToType, GrievanceRelatedTo::chargeSheet);
        QCOMPARE(step()->lodgingGrievanceAsType, LodgingGrievanceFor::ngo);
        // The model takes the choices only when they are saved.
        QCOMPARE(step()->registerGrievanceWebserviceModel->logingGrievanceForType(), LodgingGrievanceFor::informer);

        // A sender without one of the three tags changes nothing.
        QPushButton stranger;
        step()->selectLodgingGrievanceAs(&stranger);
        QCOMPARE(shownChoices(), QString("--x/--x"));

        // Next needs no OTP: the choices are saved and the wizard moves on.
        wizard->tapNext();
        // This holds because the user is signed in; a guest who taps Next without a verified OTP
        // stays on step 0, as guestLeavesOnlyThroughAVerifiedOtp() checks.
        QCOMPARE(wizard->container->wizard.currentStep(), 1);
        QCOMPARE(step()->registerGrievanceWebserviceModel->grievanceRelatedToType, GrievanceRelatedTo::chargeSheet);
        QCOMPARE(step()->registerGrievanceWebserviceModel->logingGrievanceForType(), LodgingGrievanceFor::ngo);
    }

    void otpVerification_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("lodgedAs");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("masked");
        QTest::addColumn<int>("nextTab");
        QTest::newRow("guest, e-mail, informer") << false << int(LodgingGrievanceFor::informer) << "meera@example.org"
                                                 << "mexxxxxxample.org" << 1;
        QTest::newRow("guest, mobile, victim") << false << int(LodgingGrievanceFor::victim) << "9123456780"
                                               << "91xxxxxx80" << 2;
        QTest::newRow("logged in, NGO") << true << int(LodgingGrievanceFor::ngo) << "9123456781"
                                        << "91xxxxxx81" << 1;
    }
    void otpVerification()
    {
        QFETCH(bool, loggedIn);
        QFETCH(int, lodgedAs);
        QFETCH(QString, address);
        QFETCH(QString, masked);
        QFETCH(int, nextTab);
        open(loggedIn);
        // Read after open(), so for a signed-in row it is the user signed in there, whose id must
        // be unchanged after the OTP is verified.
        const UserModel before = UserModel::loadUserDetail();
        wizard->chooseLodging(LodgingGrievanceFor(lodgedAs));
        sendOtpTo(address);

        // The address is sent encrypted and has to be decrypted by the fixture before it can be
        // compared; the other request fields checked here are read as plain text.
        QCOMPARE(service->decryptedField("send-otp", "emailormobile"), address);
        QCOMPARE(service->plainField("send-otp", "isresend"), QString("true"));
        QCOMPARE(child<LocalizedLabel>(step(), "lblOTPSent")->text(),
                 QString("One Time Password (OTP) has been sent to your Email Id/Mobile No ") + masked);
        QCOMPARE(child<LocalizedLabel>(step(), "lblSendOTP")->text(), QString("Resend OTP"));
        QVERIFY(child<GradientView>(step(), "viewVerifyOTP")->isVisible());
        QVERIFY(child<QWidget>(step(), "viewOTPSent")->isVisible());
        // Sending copies the choices into the model.
        QCOMPARE(step()->registerGrievanceWebserviceModel->logingGrievanceForType(), LodgingGrievanceFor(lodgedAs));

        QTest::keyClicks(child<RaisePlaceholder>(step(), "tfOTP"), service->lastOtp(address));
        QTest::mouseClick(child<QPushButton>(step(), "btnVerify"), Qt::LeftButton);
        // Waiting for the tab covers the whole chain behind one click: the verify reply and, for a
        // guest, the login and the user detail request that follows it. The plain comparisons
        // below rely on that chain being finished.
        QTRY_COMPARE(wizard->container->wizard.currentStep(), nextTab);
        QCOMPARE(service->plainField("verify-otp", "otp_type"), QString("complaints"));
        // Compares pointers, not contents: the container must hold the very model the step edits,
        // so that later changes on the step reach the grievance.
        QCOMPARE(wizard->container->wizard.grievance.grienvanceRegistrationModel.get(),
                 step()->registerGrievanceWebserviceModel.get());
        QVERIFY(UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")));
        // Only a guest needs the user's details fetched and the login announced. For a signed-in
        // user the OTP confirms the contact address and leaves the session alone.
        QCOMPARE(service->requestCount("get-user-detail"), loggedIn ? 0 : 1);
        QCOMPARE(loginPosts, loggedIn ? 0 : 1);
        const UserModel after = UserModel::loadUserDetail();
        if (loggedIn) {
            QCOMPARE(after.id, before.id);
        } else {
            QVERIFY(!after.id.isEmpty());
            // The account may carry the verified address as e-mail or as mobile number, depending
            // on the row.
            QVERIFY(after.email == address || after.mobileNo == address);
            QCOMPARE(after.token, service->tokenForUser(after.id));
        }
        // Back on step 1 the OTP area is ready for another address.
        QCOMPARE(child<LocalizedLabel>(step(), "lblSendOTP")->text(), QString("Send OTP"));
        // The wizard has moved to another tab, so isVisible() could be false merely because the
        // step itself is hidden. isVisibleTo(step()) asks whether the row would show once the step
        // does.
        QVERIFY(!child<GradientView>(step(), "viewVerifyOTP")->isVisibleTo(step()));
    }

    void checkMessages_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("otp");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString invalid = QStringLiteral("Please enter a valid email address / Mobile No.");
        // A null otp taps Send OTP; otherwise an OTP is sent first and Verify is tapped with it.
        QTest::newRow("empty") << "" << QString() << "Please enter email address / Mobile No."
                               << "tfMobileNo";
        QTest::newRow("ten digits from 5") << "5876543210" << QString() << invalid << "tfMobileNo";
        // Nine digits from 9 are taken for an unfinished mobile number and get the message about
        // length, while the same digits after a plus sign get the general one.
        QTest::newRow("nine digits from 9") << "987654321" << QString() << "Please enter 10 digit valid mobile number"
                                            << "tfMobileNo";
        QTest::newRow("plus and nine digits") << "+987654321" << QString() << invalid << "tfMobileNo";
        QTest::newRow("domain without a dot") << "meera@example" << QString() << invalid << "tfMobileNo";
        QTest::newRow("empty OTP") << "9123456780"
                                   << ""
                                   << "Enter OTP"
                                   << "tfOTP";
        QTest::newRow("short OTP") << "9123456780"
                                   << "12345"
                                   << "Enter valid OTP"
                                   << "tfOTP";
    }
    void checkMessages()
    {
        QFETCH(QString, address);
        QFETCH(QString, otp);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        open(true);
        // The test is for null, not for empty. The "empty OTP" row holds an empty but non-null
        // string, so it takes the second branch, sends an OTP and taps Verify with nothing typed;
        // isEmpty() would send it down the wrong path.
        if (otp.isNull()) {
            typeAddress(address);
            // Focus is put on the other field before the tap, here and in the second branch, so
            // the focus check at the end passes only if the rejection itself moves focus to the
            // field at fault.
            child<RaisePlaceholder>(step(), "tfOTP")->setFocus();
            QTest::mouseClick(child<QPushButton>(step(), "btnSendOTP"), Qt::LeftButton);
            QCOMPARE(service->requestCount("send-otp"), 0);
        } else {
            sendOtpTo(address);
            QTest::keyClicks(child<RaisePlaceholder>(step(), "tfOTP"), otp);
            child<RaisePlaceholder>(step(), "tfMobileNo")->setFocus();
            QTest::mouseClick(child<QPushButton>(step(), "btnVerify"), Qt::LeftButton);
            // Zero requests show that the input was turned down on the device, before anything was
            // sent.
            QCOMPARE(service->requestCount("verify-otp"), 0);
        }
        QCOMPARE(ScreenTest::lastBanner(), message);
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        QCOMPARE(wizard->container->wizard.currentStep(), 0);
    }

    void validAddressesPass_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("ten digits from 9") << "9876543210";
        QTest::newRow("name at domain with a dot") << "meera.k@mail.example.org";
    }
    // Counterpart of checkMessages(): sendOtpTo() does most of the checking, since it fails unless
    // the OTP area appears.
    void validAddressesPass()
    {
        QFETCH(QString, address);
        open(true);
        sendOtpTo(address);
        QCOMPARE(service->requestCount("send-otp"), 1);
    }

    // Filters act while typing, not on a tap. The address field drops blanks and stops a number at
    // ten digits, so 98765432101 becomes 9876543210; the OTP field keeps digits only and at most
    // six. The marked column expects the tick beside the address, which appears once the address
    // is complete and stays hidden in the OTP rows, where the address is empty.
    void editFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("marked");
        QTest::newRow("eleventh digit") << "tfMobileNo"
                                        << "98765432101"
                                        << "9876543210" << true;
        QTest::newRow("nine digits") << "tfMobileNo"
                                     << "987654321"
                                     << "987654321" << false;
        QTest::newRow("blank") << "tfMobileNo"
                               << "meera @example.org"
                               << "meera@example.org" << true;
        QTest::newRow("unfinished e-mail") << "tfMobileNo"
                                           << "meera@exam"
                                           << "meera@exam" << false;
        QTest::newRow("OTP letters") << "tfOTP"
                                     << "12ab34"
                                     << "1234" << false;
        QTest::newRow("seventh OTP digit") << "tfOTP"
                                           << "1234567"
                                           << "123456" << false;
    }
    void editFilters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, marked);
        open(true);
        auto* target = step()->findChild<RaisePlaceholder*>(field);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClicks(target, typed);
        QCOMPARE(target->text(), shown);
        QCOMPARE(child<QLabel>(step(), "imgViewTfMobileTick")->isVisibleTo(step()), marked);
    }

    // The keyboard manager is shared by the whole application, so the mode set for the address
    // field has to be put back when focus moves on, or other fields would lose their previous and
    // next buttons as well.
    void addressFieldHidesPreviousNext()
    {
        open(true);
        KeyboardManager& keyboard = KeyboardManager::shared();
        child<RaisePlaceholder>(step(), "tfMobileNo")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(keyboard.previousNextDisplayMode(), KeyboardManager::PreviousNextDisplayMode::alwaysHide);
        child<RaisePlaceholder>(step(), "tfOTP")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(keyboard.previousNextDisplayMode(), KeyboardManager::PreviousNextDisplayMode::defaultMode);
    }

    void editingAddressAfterSendAsksAgain()
    {
        open(true);
        sendOtpTo("9123456780");
        QTest::keyClicks(child<RaisePlaceholder>(step(), "tfOTP"), "1234");
        // Removing one digit is enough: the OTP belonged to the old address, so the typed code is
        // cleared and a new one must be requested.
        QTest::keyClick(child<RaisePlaceholder>(step(), "tfMobileNo"), Qt::Key_Backspace);
        QVERIFY(child<RaisePlaceholder>(step(), "tfOTP")->text().isEmpty());
        QVERIFY(!child<QWidget>(step(), "viewOTP")->isVisible());
        QVERIFY(!child<QWidget>(step(), "viewOTPSent")->isVisible());
        QCOMPARE(child<LocalizedLabel>(step(), "lblSendOTP")->text(), QString("Send OTP"));
        // The verify row is left as it was.
        QVERIFY(child<GradientView>(step(), "viewVerifyOTP")->isVisible());
    }

    // The two endpoints are crossed with a refusal by the service and a missing connection. A
    // failed send leaves the OTP area hidden; a failed verification keeps it open, yet the button
    // reads "Send OTP" again and the verify row is hidden.
    void failedExchanges_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<bool>("otpRowShown");
        QTest::newRow("send-otp refused") << "send-otp" << false << "Too many requests" << false;
        QTest::newRow("send-otp offline") << "send-otp" << true << "Internet Issue" << false;
        QTest::newRow("verify-otp refused") << "verify-otp" << false << "Invalid OTP" << true;
        QTest::newRow("verify-otp offline") << "verify-otp" << true << "Internet Issue" << true;
    }
    void failedExchanges()
    {
        QFETCH(QString, endpoint);
        QFETCH(bool, offline);
        QFETCH(QString, banner);
        QFETCH(bool, otpRowShown);
        open(true);
        // For verify-otp the send has to succeed first, so the failure is set up only after this
        // block; going offline any earlier would stop the send instead.
        if (endpoint == "verify-otp") {
            sendOtpTo("9123456780");
            QTest::keyClicks(child<RaisePlaceholder>(step(), "tfOTP"), "000000");
        } else {
            typeAddress("9123456780");
        }
        if (offline)
            Reachability::setOverride(false);
        else
            service->fail(endpoint, devservice::FailureKind::ResultFlagFalse, 200, banner);
        QTest::mouseClick(endpoint == "verify-otp" ? child<QPushButton>(step(), "btnVerify")
                                                   : child<QPushButton>(step(), "btnSendOTP"),
                          Qt::LeftButton);
        QTRY_COMPARE(ScreenTest::lastBanner(), banner);
        QTRY_VERIFY(wizard->idle());
        QCOMPARE(wizard->container->wizard.currentStep(), 0);
        QCOMPARE(child<QWidget>(step(), "viewOTP")->isVisible(), otpRowShown);
        QCOMPARE(child<LocalizedLabel>(step(), "lblSendOTP")->text(), QString("Send OTP"));
        QVERIFY(!child<GradientView>(step(), "viewVerifyOTP")->isVisible());
    }

    void userDetailFailureKeepsLoginAndStep()
    {
        open(false);
        // The detail request follows a successful verification, so this failure strikes when the
        // guest is already logged in. The login flag and the stored user must survive it, while
        // the wizard stays on step 0.
        service->fail("get-user-detail", devservice::FailureKind::Status, 500, "Server down");
        sendOtpTo("9123456780");
        QTest::keyClicks(child<RaisePlaceholder>(step(), "tfOTP"), service->lastOtp("9123456780"));
        QTest::mouseClick(child<QPushButton>(step(), "btnVerify"), Qt::LeftButton);
        // The count is awaited before idleness, because it proves that the chain got as far as the
        // detail request.
        QTRY_COMPARE(service->requestCount("get-user-detail"), 1);
        QTRY_VERIFY(wizard->idle());
        QVERIFY(UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")));
        QVERIFY(!UserModel::loadUserDetail().id.isEmpty());
        // Logged in all the same: the side menu is told, so it never shows a guest.
        QCOMPARE(loginPosts, 1);
        QCOMPARE(wizard->container->wizard.currentStep(), 0);
    }

    void sideMenuNamesTheUserAfterAFailedDetailRequest()
    {
        // The account exists with a name before the guest verifies its number, so the login finds
        // a named user.
        service->createUser("9123456780", {{"first_name", "Meera"}, {"last_name", "Joshi"}});
        open(false);
        auto* menu = instantiateFromStoryboard<SideMenuViewController>(AppStoryboard::sideMenu);
        std::unique_ptr<SideMenuViewController> owned(menu);
        // The menu is loaded while nobody is logged in and is not reloaded later. "Guest" can
        // therefore turn into the name only if the menu reacts to the login, and the name can't
        // come from the detail request, which fails.
        menu->loadViewIfNeeded();
        QCOMPARE(child<QLabel>(menu, "lblName")->text(), QString("Guest"));
        service->fail("get-user-detail", devservice::FailureKind::Status, 500, "Server down");
        sendOtpTo("9123456780");
        QTest::keyClicks(child<RaisePlaceholder>(step(), "tfOTP"), service->lastOtp("9123456780"));
        QTest::mouseClick(child<QPushButton>(step(), "btnVerify"), Qt::LeftButton);
        QTRY_COMPARE(service->requestCount("get-user-detail"), 1);
        QTRY_VERIFY(wizard->idle());
        QCOMPARE(child<QLabel>(menu, "lblName")->text(), QString("Meera Joshi"));
    }

    void guestLeavesOnlyThroughAVerifiedOtp_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("sendOtp");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing typed") << "" << false << "Please enter email address / Mobile No.";
        QTest::newRow("no OTP asked for") << "9123456780" << false << "Enter OTP";
        QTest::newRow("OTP sent, not typed") << "9123456780" << true << "Enter OTP";
    }
    void guestLeavesOnlyThroughAVerifiedOtp()
    {
        QFETCH(QString, address);
        QFETCH(bool, sendOtp);
        QFETCH(QString, message);
        open(false);
        wizard->chooseLodging(LodgingGrievanceFor::informer);
        if (sendOtp)
            sendOtpTo(address);
        else if (!address.isEmpty())
            typeAddress(address);
        // Sending an OTP may leave a banner of its own; clearing the history ties the next message
        // to the tap on Next.
        BannerPresenter::clearHistory();
        wizard->tapNext();
        QCOMPARE(ScreenTest::lastBanner(), message);
        QCOMPARE(wizard->container->wizard.currentStep(), 0);
        // Nothing unverified is stored as the lodging contact.
        QVERIFY(!wizard->container->wizard.grievance.grienvanceRegistrationModel);

        // The rows without a sent OTP end here, as the service has no code to type for them.
        if (!sendOtp)
            return;
        // With the OTP typed, Next verifies it and the step moves on by itself.
        QTest::keyClicks(child<RaisePlaceholder>(step(), "tfOTP"), service->lastOtp(address));
        wizard->tapNext();
        QTRY_COMPARE(wizard->container->wizard.currentStep(), 1);
        // The model's email field takes the verified address even when it is a mobile number, as
        // it is here.
        QCOMPARE(wizard->container->wizard.grievance.grienvanceRegistrationModel->email, address);
    }

    void lodgingChangeDropsVictimDetails_data()
    {
        QTest::addColumn<bool>("reopened");
        QTest::newRow("new grievance") << false;
        QTest::newRow("reopened grievance") << true;
    }
    // Follows the victim's details through two changes of role. Informer to victim removes them
    // from a new grievance, but a reopened one keeps them and is marked as edited. Victim to
    // informer removes them in both rows.
    void lodgingChangeDropsVictimDetails()
    {
        QFETCH(bool, reopened);
        WizardTestApp::signIn(*service);
        wizard = std::make_unique<WizardTestApp>();
        if (reopened) {
            wizard->open(GrievanceDetailsModel({{"id", "52"},
                                                {"grivienceRelatedforId", "2"},
                                                {"loadGrivienceAsId", "1"},
                                                {"victimfirstname", "Sunita"}},
                                               QString()));
        } else {
            wizard->open();
            // A new grievance has no victim details yet, so an empty model is planted to see
            // whether Next drops it. The reopened one brings its own from the record.
            wizard->container->wizard.grievance.victimDetailsModel = std::make_shared<VictimDetailsWebserviceModel>();
        }
        RegisterGrievanceContainerWebserviceModel& grievance = wizard->container->wizard.grievance;
        // The record's ids select the tiles: related id 2 is relief and lodged-as id 1 is
        // informer, which reads "-x-/x--". Without a record the defaults show.
        QCOMPARE(shownChoices(), reopened ? QString("-x-/x--") : QString("x--/x--"));

        // Victim, Next: a reopened grievance is only marked; a new one loses its victim details.
        wizard->chooseLodging(LodgingGrievanceFor::victim);
        wizard->tapNext();
        QCOMPARE(wizard->container->wizard.currentStep(), 2);
        QCOMPARE(grievance.isEdited, reopened);
        QCOMPARE(bool(grievance.victimDetailsModel), reopened);

        // Back, Informer, Next: now it goes in both cases.
        grievance.victimDetailsModel = std::make_shared<VictimDetailsWebserviceModel>();
        wizard->tapBack();
        QCOMPARE(wizard->container->wizard.currentStep(), 0);
        wizard->chooseLodging(LodgingGrievanceFor::informer);
        wizard->tapNext();
        QCOMPARE(wizard->container->wizard.currentStep(), 1);
        QVERIFY(!grievance.victimDetailsModel);
    }

    // This record names its subject by the text "Charge Sheet" with no id, and lodged-as id 3
    // selects NGO. Filling the tiles from it must not count as a change by the user, so the change
    // flag stays false.
    void reopenedChoicesShowOnce()
    {
        WizardTestApp::signIn(*service);
        wizard = std::make_unique<WizardTestApp>();
        wizard->open(GrievanceDetailsModel(
            {{"id", "53"}, {"grivienceRelatedfor", "Charge Sheet"}, {"loadGrivienceAsId", "3"}}, QString()));
        QCOMPARE(shownChoices(), QString("--x/--x"));
        const auto& model = step()->registerGrievanceWebserviceModel;
        QCOMPARE(model.get(), wizard->container->wizard.grievance.grienvanceRegistrationModel.get());
        QVERIFY(model->accessibilityHint.isEmpty());
        QVERIFY(!model->isChangeLogingGrievanceForType_ForVictimDetails);
        QTest::mouseClick(child<QPushButton>(step(), "btnFIR"), Qt::LeftButton);
        // A refresh must keep the tap just made and not bring back the record's charge sheet; NGO,
        // which was not touched, stays.
        step()->refreshSelection();
        QCOMPARE(shownChoices(), QString("x--/--x"));
    }

    // Both rows are moved off their defaults and an OTP is sent first. Sending copies the choices
    // into the model, so the reset has to restore the model as well as the tiles, the address and
    // the OTP area.
    void resetReturnsToDefaults()
    {
        open(true);
        QTest::mouseClick(child<QPushButton>(step(), "btnRelief"), Qt::LeftButton);
        wizard->chooseLodging(LodgingGrievanceFor::victim);
        sendOtpTo("9123456780");
        wizard->tapReset();
        QCOMPARE(shownChoices(), QString("x--/x--"));
        QVERIFY(child<RaisePlaceholder>(step(), "tfMobileNo")->text().isEmpty());
        QVERIFY(!child<QWidget>(step(), "viewOTP")->isVisible());
        QVERIFY(!child<QWidget>(step(), "viewOTPSent")->isVisible());
        QCOMPARE(child<LocalizedLabel>(step(), "lblSendOTP")->text(), QString("Send OTP"));
        const auto& model = step()->registerGrievanceWebserviceModel;
        QVERIFY(model->email.isEmpty());
        QCOMPARE(model->grievanceRelatedToType, GrievanceRelatedTo::fir);
        QCOMPARE(model->logingGrievanceForType(), LodgingGrievanceFor::informer);
    }
};

QTEST_MAIN(TestLodgingStep)
#include "tst_lodgingstep.moc"
