#pragma once

#include <QString>

// The login form's checks and texts, free of widgets. A check gives the key
// phrase of its message, or "" when the text passes.
namespace LoginChecks {
// The e-mail pattern the login, the profile and the wizard share, matched against the whole text.
const QString& emailPattern();
bool isValidEmail(const QString& text);

// True when the text is an optional sign and decimal digits within a 64-bit integer.
bool parsesAsInteger(const QString& text);

// Empty, then (for a number) the mobile's first digit and length, else the e-mail pattern.
QString emailOrMobileError(const QString& text);
// "Email Id / Mobile No should not be empty" only.
QString emailOrMobileEnteredError(const QString& text);
// Empty after trimming, then fewer than 6 characters.
QString otpError(const QString& otp);

// The address the OTP went to, with most of it replaced by "x".
QString maskedAddress(const QString& address);
// "mm:ss" of the seconds left.
QString countdownText(int totalSecond);
} // namespace LoginChecks
