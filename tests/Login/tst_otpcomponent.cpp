/*
 * Runs the one-time-password exchange of OTPComponent against a development service and checks
 * both ends: what the component reports and what the service received. Callbacks are turned into
 * return values by the two helpers, which run the event loop until the answer comes, so a case
 * reads as a straight sequence. A typical case builds a component, sends, looks at the recorded
 * request and, for verification, fetches the issued OTP back from the service. The service, the
 * banner history and the network override are shared by the cases, so they are put back around
 * each one.
 */
#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Base/Localization.h"
#include "Base/Reachability.h"
#include "Login/Core/LoginWebserviceModel.h"
#include "Login/Core/OTPComponent.h"
#include "support/DevServiceFixture.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

// The OTP exchange both screens share, without any window.
class TestOTPComponent : public QObject {
    Q_OBJECT

private:
    // Started once for the whole run in initTestCase(). It keeps the requests it received and the
    // failures it was told to make until reset() is called.
    std::unique_ptr<DevServiceFixture> service;

    // Holds what one send reported. A refused or offline send still has answered set to true but
    // leaves sent empty, while a send with no callback at all leaves both unset.
    struct SendOutcome {
        bool answered = false;
        ServiceResult result;
        std::optional<OTPComponent::Sent> sent;
    };

    // Waits up to ten seconds in the event loop, because the answer arrives through a callback. On
    // a timeout it logs a warning and returns an outcome with sent empty, so the caller's check on
    // sent is what fails the case.
    SendOutcome send(OTPComponent& otp, const LoginWebserviceModel& model)
    {
        SendOutcome outcome;
        otp.send(model, [&outcome](const ServiceResult& result, const std::optional<OTPComponent::Sent>& sent) {
            outcome.answered = true;
            outcome.result = result;
            outcome.sent = sent;
        });
        if (!QTest::qWaitFor([&] { return outcome.answered; }, 10000))
            qWarning("send-otp never answered");
        return outcome;
    }

    // Same waiting scheme as send(). An empty return means the verification failed or timed out;
    // callers that need the failure text pass resultOut, and a null pointer skips that copy.
    std::optional<LoginVerifyOTPResponseModel> verify(OTPComponent& otp, const LoginWebserviceModel& model,
                                                      ServiceResult* resultOut = nullptr)
    {
        bool answered = false;
        std::optional<LoginVerifyOTPResponseModel> verified;
        otp.verify(model, [&](const ServiceResult& result, const std::optional<LoginVerifyOTPResponseModel>& reply) {
            answered = true;
            verified = reply;
            if (resultOut)
                *resultOut = result;
        });
        if (!QTest::qWaitFor([&] { return answered; }, 10000))
            qWarning("verify-otp never answered");
        return verified;
    }

    // Data rows carry the mask as text. Anything other than "typed" selects the mask that works
    // from the service's reply.
    static OTPComponent::Mask mask(const QString& which)
    {
        return which == "typed" ? OTPComponent::Mask(&OTPComponent::maskTypedAddress)
                                : OTPComponent::Mask(&OTPComponent::maskReplyAddress);
    }

private slots:
    void initTestCase()
    {
        // Has to succeed before the cases run, since failures() compares the offline text with
        // localizedString().
        QVERIFY(LocalizationParam::shared().loadLocalization());
        CredentialStore::shared().setServiceName(QStringLiteral("tst_otpcomponent"));
        // After this bound the store counts as loaded even if the keyring has not answered, so a
        // silent keyring costs half a second at most.
        CredentialStore::shared().setTimeoutMs(500);
        service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        // Runs before each data row too. The request counts in failures() are absolute, 0 or 1,
        // and would be wrong if an earlier row's requests were still recorded.
        service->reset();
        BannerPresenter::clearHistory();
    }
    // QtTest calls this after a failed case as well, so an offline row in failures() cannot leave
    // the next row offline.
    void cleanup() { Reachability::setOverride(std::nullopt); }

    // The wizard shows the typed address with its third to eighth characters
    // hidden; the login shows the address the service names, masked its own way.
    void sentLineMasksTheAddress_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        // The at sign is the sixth character here, so it is hidden with its neighbours: "me", six
        // x for "era@ex", then "ample.org".
        QTest::newRow("typed e-mail") << "typed"
                                      << "meera@example.org"
                                      << "mexxxxxxample.org";
        // The ninth character is the at sign: two characters, xxxxxx, then the rest.
        QTest::newRow("typed, at sign ninth") << "typed"
                                              << "meerakum@example.org"
                                              << "mexxxxxx@example.org";
        // Of the ten digits, "234567" is hidden, which leaves 91 in front and 80 behind.
        QTest::newRow("typed mobile") << "typed"
                                      << "9123456780"
                                      << "91xxxxxx80";
    }
    void sentLineMasksTheAddress()
    {
        QFETCH(QString, mask);
        QFETCH(QString, address);
        QFETCH(QString, shown);
        // The fetched variable named mask hides the helper of the same name, hence the explicit
        // this. The final 0 asks for no countdown.
        OTPComponent otp(this->mask(mask), QStringLiteral("complaints"), 0);
        LoginWebserviceModel model;
        model.email = address;
        const SendOutcome outcome = send(otp, model);
        // Ends the case with the service's failure text before the empty optional could be
        // dereferenced below.
        QVERIFY2(outcome.sent, qPrintable(outcome.result.failureText));
        QCOMPARE(outcome.sent->sentText,
                 QString("One Time Password (OTP) has been sent to your Email Id/Mobile No ") + shown);
        // Masking is for display: the request must carry the full address, encrypted.
        QCOMPARE(service->decryptedField("send-otp", "emailormobile"), address);
    }

    // The expected ending is built with the same mask function from the reply and an empty first
    // argument, so this proves which address is shown, not how it is masked.
    void replyMaskUsesTheServicesAddress()
    {
        OTPComponent otp(mask("reply"), QString(), 0);
        LoginWebserviceModel model;
        model.email = QStringLiteral("asha@example.org");
        const SendOutcome outcome = send(otp, model);
        QVERIFY2(outcome.sent, qPrintable(outcome.result.failureText));
        QVERIFY(outcome.sent->sentText.endsWith(QStringLiteral(" ") +
                                                OTPComponent::maskReplyAddress(QString(), outcome.sent->reply)));
        // The reply's mobile field holds the address the OTP was asked for, even when that is an
        // e-mail address.
        QCOMPARE(outcome.sent->reply.mobile, model.email);
    }

    // "isresend" is true on the first request of an attempt and false on a resend.
    void resendFlag()
    {
        OTPComponent otp(mask("typed"), QStringLiteral("complaints"), 0);
        LoginWebserviceModel model;
        model.email = QStringLiteral("9123456780");
        QVERIFY(!otp.hasSent());
        QVERIFY(send(otp, model).sent);
        QCOMPARE(service->plainField("send-otp", "isresend"), QString("true"));
        QVERIFY(otp.hasSent());
        QVERIFY(send(otp, model).sent);
        QCOMPARE(service->plainField("send-otp", "isresend"), QString("false"));
        // Clears the sent state without building a new component, so the third request is flagged
        // like the first.
        otp.startNewAttempt();
        QVERIFY(send(otp, model).sent);
        QCOMPARE(service->plainField("send-otp", "isresend"), QString("true"));
    }

    void verifySendsTheOtpAndItsType_data()
    {
        QTest::addColumn<QString>("otpType");
        QTest::newRow("wizard") << "complaints";
        QTest::newRow("login names none") << "";
    }
    // The type given to the constructor travels in plain form, while the OTP itself is encrypted.
    void verifySendsTheOtpAndItsType()
    {
        QFETCH(QString, otpType);
        OTPComponent otp(mask("typed"), otpType, 0);
        LoginWebserviceModel model;
        model.email = QStringLiteral("meera@example.org");
        QVERIFY(send(otp, model).sent);
        // The service issues the OTP during the send, so it can be fetched only after that has
        // succeeded.
        model.otp = service->lastOtp(model.email);
        const auto verified = verify(otp, model);
        QVERIFY(verified);
        QCOMPARE(service->plainField("verify-otp", "otp_type"), otpType);
        QCOMPARE(service->decryptedField("verify-otp", "otp"), model.otp);
        QVERIFY(!verified->user.id.isEmpty());
    }

    // A failed exchange reports its text, shows no banner itself, and a failed
    // send leaves the next send the first one.
    void failures_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("text");
        // For the refused rows the text is what the service is told to answer; for the offline
        // rows it is a key for localizedString().
        QTest::newRow("send-otp refused") << "send-otp" << false << "Too many requests";
        QTest::newRow("send-otp offline") << "send-otp" << true << "Internet Issue";
        QTest::newRow("verify-otp refused") << "verify-otp" << false << "Invalid OTP";
        QTest::newRow("verify-otp offline") << "verify-otp" << true << "Internet Issue";
    }
    void failures()
    {
        QFETCH(QString, endpoint);
        QFETCH(bool, offline);
        QFETCH(QString, text);
        OTPComponent otp(mask("typed"), QStringLiteral("complaints"), 120);
        LoginWebserviceModel model;
        model.email = QStringLiteral("9123456780");
        // A verification needs an OTP already sent. This has to happen before the failure is set
        // up, as being offline would stop the send too.
        if (endpoint == "verify-otp")
            QVERIFY(send(otp, model).sent);
        if (offline)
            Reachability::setOverride(false);
        else
            service->fail(endpoint, devservice::FailureKind::ResultFlagFalse, 200, text);
        ServiceResult result;
        if (endpoint == "send-otp") {
            const SendOutcome outcome = send(otp, model);
            QVERIFY(!outcome.sent);
            result = outcome.result;
            QVERIFY(!otp.hasSent());
            // The component was built with 120 seconds, so a successful send would have started
            // the countdown.
            QVERIFY(!otp.isCountingDown());
        } else {
            // The value plays no part in the result: both verify rows fail through the arranged
            // refusal or the missing network.
            model.otp = QStringLiteral("000000");
            QVERIFY(!verify(otp, model, &result));
        }
        QCOMPARE(result.offline, offline);
        QCOMPARE(result.failureText, offline ? localizedString(text) : text);
        // Offline is detected before a request goes out, so the service sees none. The count is
        // per endpoint, so the earlier send does not add to a verify row.
        QCOMPARE(service->requestCount(endpoint), offline ? 0 : 1);
        QVERIFY(BannerPresenter::history().isEmpty());
    }

    // The login's countdown, driven by hand: 120 seconds, then a resend may be asked for.
    void countdownRunsDownAndWindsBack()
    {
        OTPComponent otp(mask("reply"), QString(), 120);
        QSignalSpy changed(&otp, &OTPComponent::countdownChanged);
        QSignalSpy finished(&otp, &OTPComponent::countdownFinished);
        LoginWebserviceModel model;
        model.email = QStringLiteral("asha@example.org");
        // The timer does not exist until a send has succeeded.
        QVERIFY(!otp.timer());
        QVERIFY(send(otp, model).sent);
        QVERIFY(otp.isCountingDown());
        QCOMPARE(otp.timer()->interval(), 1000);
        // The send itself announces the starting value, so a display can show 120 before the first
        // second has passed.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.last().at(0).toInt(), 120);

        // Calling tick() directly spares the test two minutes of waiting.
        otp.tick();
        QCOMPARE(otp.secondsLeft(), 119);
        // One tick above and 119 here make 120, which brings the count from 120 to 0.
        for (int i = 0; i < 119; ++i)
            otp.tick();
        QCOMPARE(otp.secondsLeft(), 0);
        QCOMPARE(changed.last().at(0).toInt(), 0);
        // Reaching 0 is not yet the end: the 121st tick finishes the countdown, so 0 stays visible
        // for one interval.
        QCOMPARE(finished.size(), 0);

        otp.tick();
        QCOMPARE(finished.size(), 1);
        QVERIFY(!otp.isCountingDown());
        // Wound back to the full length, ready for the next send.
        QCOMPARE(otp.secondsLeft(), 120);
        // Still an attempt under way: the next send is a resend.
        QVERIFY(otp.hasSent());
    }

    // With a length of 0, a successful send creates no timer and announces no value.
    void noCountdownWhenNoneIsAsked()
    {
        OTPComponent otp(mask("typed"), QStringLiteral("complaints"), 0);
        QSignalSpy changed(&otp, &OTPComponent::countdownChanged);
        LoginWebserviceModel model;
        model.email = QStringLiteral("9123456780");
        QVERIFY(send(otp, model).sent);
        QVERIFY(!otp.timer());
        QCOMPARE(changed.size(), 0);
    }

    // Destroying the component while its request is out must drop the callback, which may refer to
    // objects that are gone by then.
    void answerNeverOutlivesTheComponent()
    {
        devservice::Failure slow;
        slow.kind = devservice::FailureKind::Delay;
        slow.delayMs = 300;
        service->setFailure("send-otp", slow);
        auto otp = std::make_unique<OTPComponent>(mask("typed"), QStringLiteral("complaints"), 0);
        LoginWebserviceModel model;
        model.email = QStringLiteral("9123456780");
        int answers = 0;
        // Calls the component directly, because the send() helper would wait for the answer and
        // the component could not be destroyed in between.
        otp->send(model, [&answers](const ServiceResult&, const std::optional<OTPComponent::Sent>&) { ++answers; });
        otp.reset();
        // Shows that the request did reach the service. Without this, zero answers could simply
        // mean that nothing was sent.
        QTRY_COMPARE_WITH_TIMEOUT(service->requestCount("send-otp"), 1, 10000);
        // Longer than the 300 ms delay, so the reply has had time to arrive before the count is
        // checked.
        QTest::qWait(500);
        QCOMPARE(answers, 0);
    }
};

// No widgets are involved, so a main without a GUI application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestOTPComponent)
#include "tst_otpcomponent.moc"
