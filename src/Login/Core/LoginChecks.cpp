/*
 * Checks the typed login text and builds the masked address and the countdown text. A check stops
 * at its first failing rule, so the order of the rules decides which message the user sees.
 */
#include "Login/Core/LoginChecks.h"

#include "Base/RegexMatcher.h"

namespace LoginChecks {

const QString& emailPattern()
{
    static const QString pattern = QStringLiteral(
        "(?:[a-zA-Z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[a-zA-Z0-9!#$%&'*+/=?^_`{|}~-]+)*)@(?:(?:[a-zA-Z0-9](?:[a-zA-Z0-9-]*"
        "[a-zA-Z0-9])?\\.)+[a-zA-Z0-9](?:[a-zA-Z0-9-]*[a-zA-Z0-9])?)");
    return pattern;
}

bool isValidEmail(const QString& text)
{
    return RegexMatcher::matches(emailPattern(), text);
}

bool parsesAsInteger(const QString& text)
{
    bool ok = false;
    // toLongLong also takes blanks around the digits; a number here is a sign and digits only.
    const int start = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    // Turns away an empty text and a lone sign, so a caller may read the first character after a
    // true result.
    if (text.size() == start)
        return false;
    for (int i = start; i < text.size(); ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return false;
    }
    // Only the range can fail by now: 9223372036854775807 passes and 9223372036854775808 does not.
    text.toLongLong(&ok, 10);
    return ok;
}

QString emailOrMobileEnteredError(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("Email Id / Mobile No should not be empty") : QString();
}

QString emailOrMobileError(const QString& text)
{
    if (QString error = emailOrMobileEnteredError(text); !error.isEmpty())
        return error;
    if (parsesAsInteger(text)) {
        // A signed number fails here, since its first character is the sign.
        if (!QStringLiteral("6789").contains(text.at(0)))
            return QStringLiteral("Please enter a valid Email Id / Mobile No.");
        if (text.size() != 10)
            return QStringLiteral("Please enter 10 digit valid mobile number");
        return {};
    }
    // A number with blanks around it is no integer, so it lands here and fails as an e-mail.
    return isValidEmail(text) ? QString() : QStringLiteral("Please enter a valid Email Id / Mobile No.");
}

QString otpError(const QString& otp)
{
    if (otp.trimmed().isEmpty())
        return QStringLiteral("Enter OTP");
    if (otp.size() < 6)
        return QStringLiteral("Enter valid OTP");
    return {};
}

QString maskedAddress(const QString& address)
{
    const qsizetype total = address.size();
    if (isValidEmail(address)) {
        const qsizetype local = address.indexOf(u'@');
        if (local < 4)
            return address.left(local + 1) + QString(total - local - 1, u'x');
        return address.left(1) + QString(local - 2, u'x') + address.mid(local);
    }
    // "9876543210" gives "98xxxxxx10"; a text of 8 characters or fewer has no tail.
    return address.left(2) + QStringLiteral("xxxxxx") + address.mid(qMin<qsizetype>(8, total));
}

QString countdownText(int totalSecond)
{
    // Whole hours are dropped: 3725 leaves 125, shown as "02:05".
    const int rest = totalSecond % 3600;
    return QStringLiteral("%1:%2").arg(rest / 60, 2, 10, QLatin1Char('0')).arg(rest % 60, 2, 10, QLatin1Char('0'));
}

} // namespace LoginChecks
