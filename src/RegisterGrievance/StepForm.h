#pragma once

#include <QColor>
#include <QList>
#include <QString>

class LocalizedLabel;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class RaisePlaceholder;

// The form style and small checks the wizard's step screens share.
namespace StepForm {

// The system grey of a locked field's text.
QColor lockedTextColor();

// The step's banner: no title, the localized message as subtitle, no image, customSignUpDarkPurpleGradient.
void showBanner(const QString& keyPhrase);
// Shows the banner, makes `field` (when given) the first responder and answers false.
bool fail(const QString& keyPhrase, QWidget* field);

// A locked field takes no input (no clicks, no focus by the user) and shows its text in the
// system grey; an editable one takes input and shows customBlack. Code may still focus a locked one.
void setLocked(QLineEdit* field, bool locked);
bool isLocked(const QLineEdit* field);

// Section title: UIFont.scaledBoldFont of 24 in darkBlue.
void styleSectionTitle(QLabel* label);
// Field caption: regularTitleFont in customSubtitle.
void styleCaption(QLabel* label);
// Required marker: a red "*" in regularTitleFont.
void styleAsterisk(QLabel* label);

// The text without blanks and tabs at either end; line breaks stay.
QString trimmedOfBlanks(const QString& text);

// The top every row of a step's form starts with: the row (named `rowName`) with its vertical
// layout, and in it the caption line, the caption (`captionName`) followed, when `required`, by
// its marker ("<captionName>Asterisk").
struct RowTop {
    QWidget* row = nullptr;
    QVBoxLayout* layout = nullptr;
    LocalizedLabel* caption = nullptr;
    LocalizedLabel* asterisk = nullptr;
};
RowTop makeRowTop(QWidget* parent, const QString& rowName, const QString& captionKey, const QString& captionName,
                  bool required, bool wrapsCaption = false, Qt::Alignment asteriskAlignment = {});

// One row of a step's form: the caption with its required marker above the field, and the
// field's validity mark at the line's end. The field is a RaisePlaceholder without a floating
// placeholder; the row (its superview) is what a step shows or hides.
struct FieldRow {
    QWidget* row = nullptr;
    LocalizedLabel* caption = nullptr;
    LocalizedLabel* asterisk = nullptr; // null for an optional field
    RaisePlaceholder* field = nullptr;
    QLabel* check = nullptr;
    QHBoxLayout* fieldLine = nullptr; // the field and its mark, for a fixed prefix before the field
};
// Names: the field `fieldName`, its caption "lbl<Name>Static", the mark `checkName` (none when empty).
FieldRow makeFieldRow(QWidget* parent, const QString& captionKey, const QString& fieldName, const QString& checkName,
                      bool required);
// The mark's image, "ic_reg_check_selected", at the size of a field line.
void setCheckImage(QLabel* check);

} // namespace StepForm
