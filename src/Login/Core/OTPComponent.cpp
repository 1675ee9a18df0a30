/*
 * Runs the OTP step for a screen: send requests a code, starts the countdown and answers with the
 * line to show, and verify checks the code under the type given at construction. The mask
 * function, also given then, decides how the address appears in that line. The countdown is one
 * timer with a count of seconds that stopCountdown puts back to full.
 */
#include "Login/Core/OTPComponent.h"

#include "Base/Localization.h"
#include "Login/Core/LoginChecks.h"
#include "Login/Core/LoginWebserviceModel.h"

#include <QTimer>

OTPComponent::OTPComponent(Mask mask, QString otpType, int countdownSeconds, QObject* parent)
    : QObject(parent), m_mask(std::move(mask)), m_otpType(std::move(otpType)), m_countdownSeconds(countdownSeconds),
      m_secondsLeft(countdownSeconds)
{
}

QString OTPComponent::maskReplyAddress(const QString&, const LoginGetOTPResponseModel& reply)
{
    return LoginChecks::maskedAddress(reply.mobile);
}

QString OTPComponent::maskTypedAddress(const QString& typed, const LoginGetOTPResponseModel&)
{
    // "9876543210" becomes "98xxxxxx10"; a text of 8 characters or fewer gets no tail.
    return typed.left(2) + QStringLiteral("xxxxxx") + typed.mid(8);
}

void OTPComponent::send(const LoginWebserviceModel& model, SentAnswer answer)
{
    // Copied now, because the user may change the model's address before the reply comes.
    const QString typed = model.email;
    SendOTPCall::send(model, !m_sent, this,
                      [this, typed, answer = std::move(answer)](const ServiceResult& result,
                                                                const std::optional<LoginGetOTPResponseModel>& reply) {
                          if (!reply) {
                              // A failed send leaves the countdown as it was.
                              answer(result, std::nullopt);
                              return;
                          }
                          m_sent = true;
                          startCountdown();
                          const QString line =
                              localizedString(
                                  QStringLiteral("One Time Password (OTP) has been sent to your Email Id/Mobile No")) +
                              QStringLiteral(" ") + m_mask(typed, *reply);
                          answer(result, Sent{*reply, line});
                      });
}

void OTPComponent::verify(const LoginWebserviceModel& model, ServiceCall::Answer<LoginVerifyOTPResponseModel> answer)
{
    VerifyOTPCall::send(model, m_otpType, this, std::move(answer));
}

bool OTPComponent::isCountingDown() const
{
    return m_timer && m_timer->isActive();
}

void OTPComponent::startCountdown()
{
    // A length of zero or less means no countdown, and then no countdown signal is sent either.
    if (m_countdownSeconds <= 0)
        return;
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setObjectName(QStringLiteral("timer"));
        m_timer->setInterval(1000);
        connect(m_timer, &QTimer::timeout, this, &OTPComponent::tick);
    }
    // Starting a running timer only begins its current second anew; the count goes on from
    // m_secondsLeft.
    m_timer->start();
    emit countdownChanged(m_secondsLeft);
}

void OTPComponent::stopCountdown()
{
    // Reset on stopping, so that the next start begins from the full length.
    m_secondsLeft = m_countdownSeconds;
    if (m_timer)
        m_timer->stop();
}

void OTPComponent::tick()
{
    // Zero stays on show for one second. From 30, ticks 1 to 30 announce 29 down to 0 and tick 31
    // finishes.
    if (m_secondsLeft == 0) {
        // Stopped before the signal, so a listener may start a new countdown from it without
        // having it stopped here.
        stopCountdown();
        emit countdownFinished();
        return;
    }
    --m_secondsLeft;
    emit countdownChanged(m_secondsLeft);
}
