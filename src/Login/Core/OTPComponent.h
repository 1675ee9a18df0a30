#pragma once

#include "Login/Core/LoginCalls.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class LoginWebserviceModel;
class QTimer;

// The one-time-password exchange shared by the login screen and the wizard's
// first step: send, resend, verify and the optional resend countdown. The
// screens show what it reports; its answers never outlive it.
class OTPComponent : public QObject {
    Q_OBJECT
public:
    // The address as shown in the "sent" line, from what was typed and what the
    // service says it sent to.
    using Mask = std::function<QString(const QString& typed, const LoginGetOTPResponseModel& reply)>;
    // A sent OTP's reply and the line that tells the user where it went.
    struct Sent {
        LoginGetOTPResponseModel reply;
        QString sentText;
    };
    using SentAnswer = std::function<void(const ServiceResult& result, const std::optional<Sent>& sent)>;

    // `countdownSeconds` 0: no countdown. `otpType` is sent as "otp_type".
    OTPComponent(Mask mask, QString otpType, int countdownSeconds, QObject* parent = nullptr);

    // The masks of the two screens: the address the service names, with the
    // middle of its local part hidden; the typed address with its third to
    // eighth characters as "xxxxxx".
    static QString maskReplyAddress(const QString& typed, const LoginGetOTPResponseModel& reply);
    static QString maskTypedAddress(const QString& typed, const LoginGetOTPResponseModel& reply);

    // Asks for an OTP to model.email. The first request of an attempt goes out
    // with "isresend" true, a resend with false. A sent OTP starts the countdown.
    void send(const LoginWebserviceModel& model, SentAnswer answer);
    // Checks model.otp for model.email.
    void verify(const LoginWebserviceModel& model, ServiceCall::Answer<LoginVerifyOTPResponseModel> answer);

    // Whether an OTP of this attempt is out, so the next send is a resend.
    bool hasSent() const { return m_sent; }
    // A new attempt: the next send is the first one.
    void startNewAttempt() { m_sent = false; }

    int countdownSeconds() const { return m_countdownSeconds; }
    int secondsLeft() const { return m_secondsLeft; }
    bool isCountingDown() const;
    // The countdown's timer, made by the first sent OTP; null before.
    QTimer* timer() const { return m_timer; }
    // Stops the countdown and winds it back to its full length.
    void stopCountdown();
    // One second of the countdown; the timer calls it every second.
    void tick();

signals:
    void countdownChanged(int secondsLeft);
    // The countdown ran out: a resend may be asked for.
    void countdownFinished();

private:
    void startCountdown();

    Mask m_mask;
    QString m_otpType;
    int m_countdownSeconds;
    int m_secondsLeft;
    bool m_sent = false;
    QTimer* m_timer = nullptr;
};
