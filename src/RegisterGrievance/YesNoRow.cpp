/*
 * Builds a question row from a caption, a mark and two radio options, and returns bare pointers to
 * them in a plain struct. The widgets hang under the row, and the row under the parent passed in,
 * so Qt's parent ownership deletes them and the struct must not be used after that. No click is
 * connected here: the caller connects the buttons and calls showAnswer to move the selection.
 */
#include "RegisterGrievance/YesNoRow.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Platform/ImageAssets.h"
#include "RegisterGrievance/StepForm.h"
#include "UI/FormStyle.h"
#include "UI/GradientView.h"
#include "UI/LocalizedLabel.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kRadioSide = 20;

// The side is 24 on an iPad and 20 elsewhere, the same for both states.
QPixmap radioImage(bool selected)
{
    const int side = isIPad() ? kRadioSide + 4 : kRadioSide;
    return ImageAssets::pixmap(selected ? QStringLiteral("ic_radio_selected") : QStringLiteral("ic_radio_deselected"),
                               QSize(side, side));
}

// Builds one option as a coloured face with a button laid over it, the image and text inside the
// button. The button is returned, the image handed back through the reference.
QPushButton* makeOption(QWidget* parent, const QString& key, const QString& name, QLabel*& image, QHBoxLayout* options)
{
    auto* option = new GradientView(parent);
    option->setObjectName(QStringLiteral("view") + name);
    option->setColors({UIColor::customLightBackground()});
    option->setCornerRadius(10);
    option->setFixedHeight(44);
    increaseHeightConstraintsOnPad(option, 20);
    QPushButton* button = FormStyle::makeOverlayButton(option, QStringLiteral("btn") + name);
    auto* content = new QHBoxLayout(button);
    content->setContentsMargins(8, 0, 4, 0);
    content->setSpacing(6);
    image = new QLabel(button);
    image->setObjectName(QStringLiteral("img") + name);
    // Mouse events pass through to the button, so a press on the image or the text counts as a
    // press on the option.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->setPixmap(radioImage(false));
    // The fixed size lets showAnswer swap the two images without moving the text.
    image->setFixedSize(radioImage(false).size());
    auto* text = new LocalizedLabel(key, button);
    text->setObjectName(QStringLiteral("lbl") + name);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    StepForm::styleCaption(text);
    FormStyle::setTextColor(text, UIColor::customBlack());
    content->addWidget(image);
    content->addWidget(text, 1);
    options->addWidget(option, 1);
    return button;
}
} // namespace

YesNoRow YesNoRow::make(QWidget* parent, const QString& captionKey, const QString& name)
{
    YesNoRow made;
    made.row = new QWidget(parent);
    made.row->setObjectName(QStringLiteral("view") + name);
    auto* layout = new QVBoxLayout(made.row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* captionLine = new QHBoxLayout;
    captionLine->setSpacing(6);
    made.caption = new LocalizedLabel(captionKey, made.row);
    made.caption->setObjectName(QStringLiteral("lbl%1Static").arg(name));
    made.caption->setWordWrap(true);
    captionLine->addWidget(made.caption, 1);
    made.check = new QLabel(made.row);
    made.check->setObjectName(QStringLiteral("imgViewCheck") + name);
    made.check->setFixedSize(kRadioSide, kRadioSide);
    StepForm::setCheckImage(made.check);
    captionLine->addWidget(made.check, 0, Qt::AlignTop);
    layout->addLayout(captionLine);

    auto* options = new QHBoxLayout;
    options->setSpacing(8);
    made.btnYes = makeOption(made.row, QStringLiteral("Yes"), name + QStringLiteral("_Yes"), made.imgYes, options);
    made.btnNo = makeOption(made.row, QStringLiteral("No"), name + QStringLiteral("_No"), made.imgNo, options);
    layout->addLayout(options);
    return made;
}

// Selects one image and deselects the other. Until the first call both are deselected, as
// makeOption leaves them, which shows a question not yet answered.
void YesNoRow::showAnswer(bool yes) const
{
    imgYes->setPixmap(radioImage(yes));
    imgNo->setPixmap(radioImage(!yes));
}
