/*
 * Builds and styles the widgets around a pair of address and OTP fields, and answers their editing
 * events. The functions keep no state of their own: the caller passes the fields in, and the
 * begin, end and return handlers compare the field with the address field to choose what to do.
 * Beginning and ending an edit must be paired, because both set a mode on the shared
 * KeyboardManager.
 */
#include "UI/OtpForm.h"

#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Platform/KeyboardManager.h"
#include "UI/LocalizedLabel.h"
#include "UI/RaisePlaceholder.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include <algorithm>

namespace OtpForm {

QWidget* makeSeparator(QWidget* parent)
{
    auto* separator = new QWidget(parent);
    separator->setObjectName(QStringLiteral("viewSeparator"));
    separator->setFixedHeight(1);
    separator->setAutoFillBackground(true);
    return separator;
}

void paintSeparators(const QList<QWidget*>& separators)
{
    // The colour is read at the time of the call, so a palette change shows only after another
    // call. The fill appears because makeSeparator turned on autoFillBackground.
    for (QWidget* separator : separators) {
        QPalette palette = separator->palette();
        palette.setColor(QPalette::Window, UIColor::customSeparator());
        separator->setPalette(palette);
    }
}

QWidget* makeSentNote(QWidget* parent, LocalizedLabel*& label)
{
    auto* note = new QWidget(parent);
    note->setObjectName(QStringLiteral("viewOTPSent"));
    auto* layout = new QVBoxLayout(note);
    layout->setContentsMargins(0, 0, 0, 0);
    // The note owns the label, so the caller's pointer is valid only as long as the note. Text set
    // on it later is not translated, so pass it already localized.
    label = new LocalizedLabel(QString(), note);
    label->setObjectName(QStringLiteral("lblOTPSent"));
    label->setWordWrap(true);
    layout->addWidget(label);
    return note;
}

void styleFields(RaisePlaceholder* address, RaisePlaceholder* otp, RaisePlaceholderDelegate* delegate)
{
    for (RaisePlaceholder* field : {address, otp}) {
        field->setFont(UIFont::regularValueFont());
        field->setPlaceHolderColor(UIColor::customSubtitle());
        field->setSubjectColor(UIColor::customSubtitle());
        field->setUnderLineColor(UIColor::customSeparator());
        field->setRaisePlaceholderDelegate(delegate);
    }
    address->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // The star is added after translation, so the lookup key stays the bare phrase;
    // RaisePlaceholder colours it red.
    address->setPlaceholder(localizedString(QStringLiteral("Email Id/Mobile No.")) + QStringLiteral(" *"));
    otp->setPlaceholder(localizedString(QStringLiteral("OTP")) + QStringLiteral(" *"));
    otp->setEchoMode(QLineEdit::Password);
    // Hints only advise an input method; acceptsOtpEdit does the actual filtering.
    otp->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
}

int sendCaptionWidth(const QFont& font)
{
    // Text width only, without button padding, so pass the font the button draws with.
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(localizedString(QStringLiteral("Send OTP"))),
                    metrics.horizontalAdvance(localizedString(QStringLiteral("Resend OTP"))));
}

bool beginEditing(RaisePlaceholder* field, RaisePlaceholder* address)
{
    if (field == address)
        KeyboardManager::shared().setPreviousNextDisplayMode(KeyboardManager::PreviousNextDisplayMode::alwaysHide);
    return true;
}

void endEditing(RaisePlaceholder* field, RaisePlaceholder* address)
{
    // Restores the default mode, not whichever mode was set before the edit began.
    if (field == address)
        KeyboardManager::shared().setPreviousNextDisplayMode(KeyboardManager::PreviousNextDisplayMode::defaultMode);
}

bool shouldReturn(RaisePlaceholder* field, RaisePlaceholder* address)
{
    if (field == address)
        field->clearFocus();
    return true;
}

bool acceptsOtpEdit(const QString& replacement, const QString& result)
{
    // ASCII digits only; QChar::isDigit would also let other scripts' digits through.
    static const QString digits = QStringLiteral("1234567890");
    const bool onlyDigits =
        std::all_of(replacement.cbegin(), replacement.cend(), [](QChar c) { return digits.contains(c); });
    // An empty replacement, as in a deletion, passes the digit test. The length test is on the
    // text after the edit: pasting "67" after "12345" gives 7 characters, so the whole paste is
    // refused, not cut to fit.
    return onlyDigits && result.size() <= 6;
}

} // namespace OtpForm
