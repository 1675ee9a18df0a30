/*
 * Gives the step screens one look for their form rows and one way to refuse input. makeFieldRow()
 * creates and names a row's widgets but leaves the fonts of its caption and marker to the style
 * helpers. A failed check goes through fail(), and the locked state is kept on the field itself,
 * so nothing here holds data between calls.
 */
#include "RegisterGrievance/StepForm.h"

#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Platform/ImageAssets.h"
#include "UI/FormStyle.h"
#include "UI/Global.h"
#include "UI/LocalizedLabel.h"
#include "UI/RaisePlaceholder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace StepForm {

namespace {
constexpr int kFieldHeight = 42;
constexpr int kCheckSide = 20;
const char* const lockedProperty = "locked";
} // namespace

QColor lockedTextColor()
{
    return QColor(0x8E, 0x8E, 0x93);
}

void showBanner(const QString& keyPhrase)
{
    Global::showBanner(QString(), localizedString(keyPhrase), QString(), UIColor::customSignUpDarkPurpleGradient());
}

// The result is false in every case, so a check can show the message, move the focus and return in
// one statement. A null field shows the banner alone.
bool fail(const QString& keyPhrase, QWidget* field)
{
    showBanner(keyPhrase);
    if (field)
        field->setFocus();
    return false;
}

// The property is the record isLocked() reads. Read-only, focus and mouse settings change with it
// here, so lock and unlock through this function to keep them in step.
void setLocked(QLineEdit* field, bool locked)
{
    if (!field)
        return;
    field->setProperty(lockedProperty, locked);
    field->setReadOnly(locked);
    field->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
    field->setAttribute(Qt::WA_TransparentForMouseEvents, locked);
    FormStyle::setTextColor(field, locked ? lockedTextColor() : UIColor::customBlack());
}

// False for null and for a field that never went through setLocked(), whose missing property reads
// as an invalid variant.
bool isLocked(const QLineEdit* field)
{
    return field && field->property(lockedProperty).toBool();
}

void styleSectionTitle(QLabel* label)
{
    label->setFont(UIFont::scaledBoldFont(24));
    FormStyle::setTextColor(label, UIColor::darkBlue());
}

void styleCaption(QLabel* label)
{
    label->setFont(UIFont::regularTitleFont());
    FormStyle::setTextColor(label, UIColor::customSubtitle());
}

void styleAsterisk(QLabel* label)
{
    label->setFont(UIFont::regularTitleFont());
    FormStyle::setTextColor(label, UIColor::customRed());
    label->setText(QStringLiteral("*"));
}

// Two spaces, "a b" and a tab make 6 characters: start stops at 2, end at 5, and mid(2, 3) gives
// "a b". In a text of blanks alone start reaches end, and the result is empty.
QString trimmedOfBlanks(const QString& text)
{
    auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

FieldRow makeFieldRow(QWidget* parent, const QString& captionKey, const QString& fieldName, const QString& checkName,
                      bool required)
{
    FieldRow made;
    made.row = new QWidget(parent);
    // mid(2) drops a two-letter prefix: tfName gives viewName here and lblNameStatic for the
    // caption.
    made.row->setObjectName(QStringLiteral("view") + fieldName.mid(2));
    auto* layout = new QVBoxLayout(made.row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto* captionLine = new QHBoxLayout;
    captionLine->setSpacing(3);
    made.caption = new LocalizedLabel(captionKey, made.row);
    made.caption->setObjectName(QStringLiteral("lbl%1Static").arg(fieldName.mid(2)));
    captionLine->addWidget(made.caption);
    if (required) {
        made.asterisk = new LocalizedLabel(QString(), made.row);
        made.asterisk->setObjectName(made.caption->objectName() + QStringLiteral("Asterisk"));
        captionLine->addWidget(made.asterisk);
    }
    captionLine->addStretch();
    layout->addLayout(captionLine);

    made.fieldLine = new QHBoxLayout;
    made.fieldLine->setSpacing(6);
    made.field = new RaisePlaceholder(made.row);
    made.field->setObjectName(fieldName);
    made.field->setFixedHeight(kFieldHeight);
    made.field->setUnderLineColor(UIColor::customSeparator());
    made.fieldLine->addWidget(made.field, 1);
    if (!checkName.isEmpty()) {
        made.check = new QLabel(made.row);
        made.check->setObjectName(checkName);
        // The size comes before setCheckImage(), which asks for a pixmap of the label's current
        // size.
        made.check->setFixedSize(kCheckSide, kCheckSide);
        setCheckImage(made.check);
        made.check->hide();
        made.fieldLine->addWidget(made.check, 0, Qt::AlignVCenter);
    }
    layout->addLayout(made.fieldLine);
    return made;
}

void setCheckImage(QLabel* check)
{
    check->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_reg_check_selected"), check->size()));
}

} // namespace StepForm
