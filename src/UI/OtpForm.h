#pragma once

#include <QList>
#include <QString>

class LocalizedLabel;
class QFont;
class QWidget;
class RaisePlaceholder;
class RaisePlaceholderDelegate;

// What the login screen and the lodging step share around the address and OTP fields.
namespace OtpForm {
// A one-point line between the form's parts, named "viewSeparator".
QWidget* makeSeparator(QWidget* parent);
// Paints the separators customSeparator.
void paintSeparators(const QList<QWidget*>& separators);
// "viewOTPSent": the word-wrapped note an OTP went out, in `label` ("lblOTPSent").
QWidget* makeSentNote(QWidget* parent, LocalizedLabel*& label);
// Both fields' look, placeholders and input hints; `delegate` receives their edits.
void styleFields(RaisePlaceholder* address, RaisePlaceholder* otp, RaisePlaceholderDelegate* delegate);
// Wide enough for either caption, so "Resend OTP" never clips.
int sendCaptionWidth(const QFont& font);

// The address field's keyboard: no previous/next while it is edited, and Return ends it.
bool beginEditing(RaisePlaceholder* field, RaisePlaceholder* address);
void endEditing(RaisePlaceholder* field, RaisePlaceholder* address);
bool shouldReturn(RaisePlaceholder* field, RaisePlaceholder* address);
// An OTP takes only digits, six at the most.
bool acceptsOtpEdit(const QString& replacement, const QString& result);
} // namespace OtpForm
