/*
 * Builds a form row whose line is one flat button, with the value, the optional mark and the icon
 * laid out inside it as labels. The row, caption and asterisk come from StepForm, and the button
 * and its separator are stacked in a layout added below them. Aligning the value with a
 * neighbouring text field is a separate, later call, because it reads that field's text margins.
 */
#include "RegisterGrievance/PickerRow.h"

#include "Base/ColorPalette.h"
#include "RegisterGrievance/StepForm.h"
#include "UI/LocalizedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kLineHeight = 42;
constexpr int kIconSide = 18;
constexpr int kCheckSide = 20;
} // namespace

PickerRow PickerRow::make(QWidget* parent, const QString& captionKey, const Names& names)
{
    PickerRow made;
    const StepForm::RowTop top =
        StepForm::makeRowTop(parent, names.row, captionKey, names.caption, true, true, Qt::AlignTop);
    made.row = top.row;
    made.caption = top.caption;
    made.asterisk = top.asterisk;
    QVBoxLayout* layout = top.layout;

    // The button and its separator line up with a text field's line and underline.
    auto* line = new QVBoxLayout;
    line->setSpacing(0);
    made.button = new QPushButton(made.row);
    made.button->setObjectName(names.button);
    made.button->setFlat(true);
    made.button->setCursor(Qt::PointingHandCursor);
    made.button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    // The separator takes the last pixel of the line: 41 + 1 = 42.
    made.button->setFixedHeight(kLineHeight - 1);
    auto* buttonLayout = new QHBoxLayout(made.button);
    buttonLayout->setContentsMargins(2, 0, 2, 0);
    buttonLayout->setSpacing(8);
    made.value = new QLabel(made.button);
    made.value->setObjectName(names.value);
    // Mouse events go to the button underneath, so a press on the text counts as a press on the
    // button.
    made.value->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The stretch gives the value the spare width and keeps the mark and icon at the right edge.
    buttonLayout->addWidget(made.value, 1);
    if (!names.check.isEmpty()) {
        made.check = new QLabel(made.button);
        made.check->setObjectName(names.check);
        made.check->setAttribute(Qt::WA_TransparentForMouseEvents);
        made.check->setFixedSize(kCheckSide, kCheckSide);
        StepForm::setCheckImage(made.check);
        // While hidden, the mark takes no room in the layout.
        made.check->hide();
        buttonLayout->addWidget(made.check);
    }
    made.icon = new QLabel(made.button);
    made.icon->setObjectName(names.icon);
    made.icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    made.icon->setFixedSize(kIconSide, kIconSide);
    made.icon->setAlignment(Qt::AlignCenter);
    buttonLayout->addWidget(made.icon);
    line->addWidget(made.button);

    made.separator = new QWidget(made.row);
    made.separator->setObjectName(names.row + QStringLiteral("Separator"));
    made.separator->setFixedHeight(1);
    // A plain child widget does not paint its palette's window colour without this.
    made.separator->setAutoFillBackground(true);
    QPalette palette = made.separator->palette();
    palette.setColor(QPalette::Window, UIColor::customSeparator());
    made.separator->setPalette(palette);
    line->addWidget(made.separator);
    layout->addLayout(line);
    return made;
}

void PickerRow::alignValueWith(QPushButton* button, const QLineEdit* field)
{
    if (!button || !field || !button->layout())
        return;
    // Only the top and bottom margins are taken over; the sides stay at 2. A top margin of 6 with
    // a bottom of 0 moves the centred value down by 3.
    const QMargins text = field->textMargins();
    button->layout()->setContentsMargins(2, text.top(), 2, text.bottom());
}
