/*
 * Builds the rows a step's form is made of and gives their labels, fields and marks one look.
 * makeRowTop makes the row and its caption line; makeFieldRow puts an input line under it and
 * returns the parts for the step to keep. Checks report through fail, which turns a refused value
 * into a banner, a focus change and a false result. The widgets made here are children of their
 * row, and the row is a child of the given parent, so Qt frees them together.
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
// The lock is kept on the field as a dynamic property, so isLocked does not take a field that is
// read-only for another reason for a locked one.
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

bool fail(const QString& keyPhrase, QWidget* field)
{
    showBanner(keyPhrase);
    if (field)
        field->setFocus();
    return false;
}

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

bool isLocked(const QLineEdit* field)
{
    // A field that never went through setLocked has no such property, and the invalid QVariant it
    // gives reads as false.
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

// Moves both ends inward past blanks: for "  12\t" start stops at 2 and end at 4, which gives
// "12". In a text of nothing but blanks start runs up to end, and the result is empty.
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

RowTop makeRowTop(QWidget* parent, const QString& rowName, const QString& captionKey, const QString& captionName,
                  bool required, bool wrapsCaption, Qt::Alignment asteriskAlignment)
{
    RowTop top;
    top.row = new QWidget(parent);
    top.row->setObjectName(rowName);
    top.layout = new QVBoxLayout(top.row);
    top.layout->setContentsMargins(0, 0, 0, 0);
    top.layout->setSpacing(2);

    auto* captionLine = new QHBoxLayout;
    captionLine->setSpacing(3);
    top.caption = new LocalizedLabel(captionKey, top.row);
    top.caption->setObjectName(captionName);
    if (wrapsCaption)
        top.caption->setWordWrap(true);
    captionLine->addWidget(top.caption);
    if (required) {
        top.asterisk = new LocalizedLabel(QString(), top.row);
        top.asterisk->setObjectName(captionName + QStringLiteral("Asterisk"));
        captionLine->addWidget(top.asterisk, 0, asteriskAlignment);
    }
    // The stretch takes the spare width, so the marker stays next to the caption.
    captionLine->addStretch();
    top.layout->addLayout(captionLine);
    return top;
}

FieldRow makeFieldRow(QWidget* parent, const QString& captionKey, const QString& fieldName, const QString& checkName,
                      bool required)
{
    FieldRow made;
    // Drops the two-letter prefix of the field's name: "tfFIRNo" gives the row "viewFIRNo" and the
    // caption "lblFIRNoStatic".
    const QString base = fieldName.mid(2);
    const RowTop top = makeRowTop(parent, QStringLiteral("view") + base, captionKey,
                                  QStringLiteral("lbl%1Static").arg(base), required);
    made.row = top.row;
    made.caption = top.caption;
    made.asterisk = top.asterisk;
    QVBoxLayout* layout = top.layout;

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
        // The size has to be set first, because setCheckImage draws the pixmap at the label's
        // current size.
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
