/*
 * Collects the victim's names, birth date, age and gender into a model shared with the wizard. The
 * view is built and styled once; on each showing applyLodgingState asks the wizard whether to fill
 * the form, and from the user's profile or from the model. Birth date and gender reach the model
 * as soon as they are picked, while the text fields are copied only by validateStep, before its
 * checks. So the model matches the typed text only after validateStep has run.
 */
#include "RegisterGrievance/Steps/VictimDetailsViewController.h"

#include "Base/AllowedCharacters.h"
#include "Base/Clock.h"
#include "Base/ColorPalette.h"
#include "Base/Converters.h"
#include "Base/DateConverter.h"
#include "Base/DeviceGlobals.h"
#include "Base/Enums.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/StringHelpers.h"
#include "Base/UserModel.h"
#include "Platform/ImageAssets.h"
#include "RegisterGrievance/PickerRow.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "RegisterGrievance/StepCard.h"
#include "RegisterGrievance/StepForm.h"
#include "UI/AppStoryboard.h"
#include "UI/DatePickerViewController.h"
#include "UI/FormStyle.h"
#include "UI/GradientView.h"
#include "UI/LocalizedLabel.h"
#include "UI/RaisePlaceholder.h"
#include "UI/UserInteraction.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

REGISTER_SCREEN(AppStoryboard::victimDetails, VictimDetailsViewController)

namespace {

// Stands in the birth date label while no date is chosen; it is localized at each use.
const QString kSelect = QStringLiteral("Select");
// Used both to write the label and to read it back in showBirthDatePicker, so the two must stay in
// the same format.
const QString kDateFormat = QStringLiteral("dd-MM-yyyy");
constexpr int kRadioSide = 20;

QString genderText(Gender gender)
{
    return rawValue(gender);
}

// A tag is the enum's number and also the index into the arrays of selectGender. Male, female and
// transgender must therefore stay 0, 1 and 2.
int tagOfGender(Gender gender)
{
    return int(gender);
}

// "male", "female", "transgender" by their tags; any other text has none.
int tagOfGenderText(const QString& text)
{
    const std::optional<Gender> gender = fromRawValue<Gender>(text);
    return gender ? tagOfGender(*gender) : VictimDetailsViewController::kNoGenderTag;
}

// The side is 20, or 24 on an iPad. Both states have the same size, so a change of selection does
// not move the text beside it.
QPixmap radioImage(bool selected)
{
    const int side = isIPad() ? kRadioSide + 4 : kRadioSide;
    return ImageAssets::pixmap(selected ? QStringLiteral("ic_radio_selected") : QStringLiteral("ic_radio_deselected"),
                               QSize(side, side));
}

} // namespace

// The model exists from the start and fillStep replaces it only by one it has found, so the
// methods here use it without a null check.
VictimDetailsViewController::VictimDetailsViewController(QWidget* parent)
    : ViewController(parent), victimDetailWebServicesModel(std::make_shared<VictimDetailsWebserviceModel>())
{
    setObjectName(QStringLiteral("VictimDetailsViewController"));
}

void VictimDetailsViewController::loadView()
{
    ViewController::loadView();
    const StepCard card = StepCard::build(this, viewMain, scrlView, viewContentScrollView, viewShadow);
    buildCard(card.face, card.form);
}

void VictimDetailsViewController::buildCard(GradientView* face, QVBoxLayout* form)
{
    lblVictimDetail =
        StepCard::addTitle(QStringLiteral("Victim Details"), QStringLiteral("lblVictimDetail"), face, form, false);

    // One line of the table below. The references point at the screen's own members, so the loop
    // can store each widget it makes straight into its outlet.
    struct TextRow {
        const char* key;
        const char* field;
        const char* check;
        bool required;
        // The outlets to fill; mark is null for a row that has no check mark.
        RaisePlaceholder*& made;
        LocalizedLabel*& caption;
        QLabel** mark;
    };
    const TextRow rows[] = {
        {"First Name", "tfFirstName", "imgFirstName", true, tfFirstName, lblFirstNameStatic, &imgFirstName},
        {"Middle Name", "tfMiddleName", "", false, tfMiddleName, lblMiddleNameStatic, nullptr},
        {"Last Name", "tfLastName", "imgLastName", true, tfLastName, lblLastNameStatic, &imgLastName},
        {"Father/Husband Name", "tfFather_HusbundName", "imgFatherName", true, tfFather_HusbundName,
         lblFather_HusbandNameStatic, &imgFatherName},
    };
    // The lists filled here drive the later work: styling runs over lblTitles, lblAsterisks and
    // tfValues, and resetStep clears every field in tfValues. A field left out of them would be
    // neither styled nor cleared.
    for (const TextRow& row : rows) {
        const StepForm::FieldRow made =
            StepForm::makeFieldRow(face, QString::fromLatin1(row.key), QString::fromLatin1(row.field),
                                   QString::fromLatin1(row.check), row.required);
        row.made = made.field;
        row.caption = made.caption;
        if (row.mark)
            *row.mark = made.check;
        lblTitles.append(made.caption);
        if (made.asterisk)
            lblAsterisks.append(made.asterisk);
        tfValues.append(made.field);
        form->addWidget(made.row);
    }
    lblFather_HusbandNameStatic->setObjectName(QStringLiteral("lblFather_HusbandNameStatic"));

    form->addWidget(buildBirthDateAndAge(face));
    form->addWidget(buildGenderRow(face));
}

// Puts the date and the age side by side, sharing the width 3 to 2. Picking a date fills in the
// age, but the age can also be typed alone.
QWidget* VictimDetailsViewController::buildBirthDateAndAge(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("viewBirthDateAndAge"));
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);

    const PickerRow birth = PickerRow::make(line, QStringLiteral("Date of Birth"),
                                            {QStringLiteral("viewDateOfBirth"), QStringLiteral("lblDateOfBirth"),
                                             QStringLiteral("btnBirthDate"), QStringLiteral("lblValueBirthDate"),
                                             QStringLiteral("imgCalender"), QString()});
    lblDateOfBirth = birth.caption;
    btnBirthDate = birth.button;
    lblValueBirthDate = birth.value;
    imgCalender = birth.icon;
    // The date of birth is optional: its marker stays without text.
    birth.asterisk->hide();
    lblTitles.append(lblDateOfBirth);
    lblValues.append(lblValueBirthDate);
    connect(btnBirthDate, &QPushButton::clicked, this, &VictimDetailsViewController::btnDateofBirthClicked);
    layout->addWidget(birth.row, 3, Qt::AlignTop);

    const StepForm::FieldRow age =
        StepForm::makeFieldRow(line, QStringLiteral("Age"), QStringLiteral("tfAge"), QString(), false);
    tfAge = age.field;
    lblAge = age.caption;
    lblAge->setObjectName(QStringLiteral("lblAge"));
    lblTitles.append(lblAge);
    tfValues.append(tfAge);
    // Only a hint for the on-screen keyboard; the limits on the age are kept in
    // textField1ShouldChangeCharactersIn.
    tfAge->setInputMethodHints(Qt::ImhDigitsOnly);
    layout->addWidget(age.row, 2, Qt::AlignTop);
    return line;
}

QWidget* VictimDetailsViewController::buildGenderRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("viewGender"));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* captionLine = new QHBoxLayout;
    captionLine->setSpacing(3);
    lblGender = new LocalizedLabel(QStringLiteral("Gender"), row);
    lblGender->setObjectName(QStringLiteral("lblGender"));
    lblTitles.append(lblGender);
    // Made without text, and styled with the other asterisks in styleLabels.
    auto* asterisk = new LocalizedLabel(QString(), row);
    asterisk->setObjectName(QStringLiteral("lblGenderAsterisk"));
    lblAsterisks.append(asterisk);
    captionLine->addWidget(lblGender);
    captionLine->addWidget(asterisk);
    captionLine->addStretch();
    // The mark sits on the caption's line, so the three options keep the whole width.
    imgGender = new QLabel(row);
    imgGender->setObjectName(QStringLiteral("imgGender"));
    imgGender->setFixedSize(kRadioSide, kRadioSide);
    StepForm::setCheckImage(imgGender);
    captionLine->addWidget(imgGender);
    layout->addLayout(captionLine);

    auto* options = new QHBoxLayout;
    options->setSpacing(8);
    // The last argument is the tag that btnClickedGender reads back. It has to match the order
    // male, female, other in selectGender.
    viewMale = makeGenderOption(row, QStringLiteral("Male"), QStringLiteral("viewMale"), btnMale, imgMale, 0);
    viewFemale = makeGenderOption(row, QStringLiteral("Female"), QStringLiteral("viewFemale"), btnFemale, imgFemale, 1);
    viewTransgender = makeGenderOption(row, QStringLiteral("Transgender"), QStringLiteral("viewTransgender"), btnOther,
                                       imgTransgender, 2);
    for (GradientView* option : {viewMale, viewFemale, viewTransgender})
        options->addWidget(option, 1);
    layout->addLayout(options);
    return row;
}

// Builds one option as a tile covered by a button, with the radio image and the text laid out
// inside the button. The button and image are handed back through the reference parameters, while
// the text label goes into lblGenderType.
GradientView* VictimDetailsViewController::makeGenderOption(QWidget* parent, const QString& key, const QString& name,
                                                            QPushButton*& button, QLabel*& image, int tag)
{
    auto* option = new GradientView(parent);
    option->setObjectName(name);
    option->setColors({UIColor::customLightBackground()});
    option->setCornerRadius(10);
    option->setFixedHeight(44);
    increaseHeightConstraintsOnPad(option, 20);
    button = FormStyle::makeOverlayButton(option, QStringLiteral("btn") + (tag == 2 ? QStringLiteral("Other") : key));
    // A click on the chosen option first unchecks it, but selectGender then checks it again, so a
    // tap cannot leave the form without a gender.
    button->setCheckable(true);
    setViewTag(button, tag);
    connect(button, &QPushButton::clicked, this, &VictimDetailsViewController::btnClickedGender);

    auto* content = new QHBoxLayout(button);
    content->setContentsMargins(6, 0, 4, 0);
    content->setSpacing(4);
    image = new QLabel(button);
    image->setObjectName(name == QStringLiteral("viewTransgender") ? QStringLiteral("imgTransgender")
                                                                   : QStringLiteral("img") + key);
    // Image and text let mouse events through; otherwise they would take the clicks meant for the
    // button around them.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->setFixedSize(radioImage(false).size());
    auto* text = new LocalizedLabel(key, button);
    text->setObjectName(QStringLiteral("lbl") + key);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblGenderType.append(text);
    content->addWidget(image);
    content->addWidget(text, 1);
    return option;
}

// Styling comes first, as styleLabels also puts the "Select" text in place. Nothing is filled in
// here: that waits for viewWillAppear or prepareForm.
void VictimDetailsViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    styleCard();
    styleTextFields();
    styleLabels();
    resetMarkers();
    deselectGenders();
    resetMarkers();
}

void VictimDetailsViewController::styleCard()
{
    FormStyle::styleCard(viewShadow);
}

void VictimDetailsViewController::styleTextFields()
{
    StepCard::styleTextFields(tfValues, this);
}

void VictimDetailsViewController::styleLabels()
{
    for (LocalizedLabel* label : std::as_const(lblTitles)) {
        StepForm::styleCaption(label);
        increaseHeightConstraintsOnPad(label, 20);
    }
    for (LocalizedLabel* label : std::as_const(lblAsterisks))
        StepForm::styleAsterisk(label);
    for (QLabel* label : std::as_const(lblValues)) {
        FormStyle::setTextColor(label, UIColor::customBlack());
        label->setFont(UIFont::regularValueFont());
        label->setText(localizedString(kSelect));
        increaseHeightConstraintsOnPad(label, 20);
    }
    for (QLabel* label : std::as_const(lblGenderType)) {
        FormStyle::setTextColor(label, UIColor::customBlack());
        // The font is set before the minimum width is measured, since the size hint depends on it.
        label->setFont(UIFont::regularSmallFont());
        // The whole word shows: the three options share the line by what their texts need.
        label->setMinimumWidth(label->sizeHint().width());
        increaseHeightConstraintsOnPad(label, 20);
        // A button sizes itself by its own title, not by what it holds.
        if (QWidget* button = label->parentWidget(); button && button->layout())
            button->setMinimumWidth(button->layout()->minimumSize().width());
    }
    increaseHeightConstraintsOnPad(btnBirthDate, 20);
    PickerRow::alignValueWith(btnBirthDate, tfAge);
    StepForm::styleSectionTitle(lblVictimDetail);
    lblValueBirthDate->setText(localizedString(kSelect));
}

void VictimDetailsViewController::resetMarkers()
{
    imgCalender->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_calendar"), imgCalender->size()));
    for (QLabel* mark : {imgFirstName, imgLastName, imgFatherName, imgGender})
        mark->hide();
}

// Changes only the widgets. The gender in the model stays, so a caller that wants it gone has to
// clear it as well.
void VictimDetailsViewController::deselectGenders()
{
    for (QPushButton* button : {btnMale, btnFemale, btnOther})
        button->setChecked(false);
    for (QLabel* image : {imgMale, imgFemale, imgTransgender})
        image->setPixmap(radioImage(false));
}

// False also when the screen stands outside a container.
bool VictimDetailsViewController::isVictimLodging() const
{
    const RegisterGrievanceContainerViewController* container = RegisterGrievanceContainerViewController::of(this);
    return container && container->wizard.isVictimLodging();
}

void VictimDetailsViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    applyLodgingState();
}

// Fills the form without showing the screen. The view has to be loaded first, because the widgets
// do not exist before loadView.
void VictimDetailsViewController::prepareForm()
{
    loadViewIfNeeded();
    applyLodgingState();
}

// Brings form, locks and model in line with the lodging type chosen in step 1. There are three
// ways through: a new grievance with names from the profile, a new one with names from the model,
// and an edited one. The order matters: the change is taken first, old input is cleared next, and
// only then are fields filled and locked.
void VictimDetailsViewController::applyLodgingState()
{
    RegisterGrievanceContainerViewController* container = RegisterGrievanceContainerViewController::of(this);
    if (!container)
        return;
    RegistrationWizard& wizard = container->wizard;
    // The container stores step 1 before this step can show; without it there is nothing to apply.
    if (!wizard.lodgingType())
        return;
    const UserModel user = UserModel::loadUserDetail();
    VictimDetailsWebserviceModel& model = *victimDetailWebServicesModel;
    const bool victim = wizard.isVictimLodging();
    // Taken once and kept, because the decisions below all depend on the same answer.
    const bool changed = wizard.takeVictimDetailsChange();
    // Filled once for the grievance: a later showing keeps what was typed.
    if (!wizard.fillsFormOnShowing(RegistrationWizard::victimDetailsStep, changed))
        return;
    // Runs before the new locks are set, so resetStep sees the middle name's lock as the former
    // lodging type left it.
    if (changed)
        resetStep();

    if (!wizard.isEditMode()) {
        const RegistrationWizard::VictimNameRule rule = wizard.victimNameRule(model, user);
        // The names go only into the fields here and reach the model with copyFormToModel. The
        // gender does go to the model at once, through selectGender. Father's name, birth date and
        // age are not filled, as this path returns before fillFromModel.
        if (rule.fromProfile) {
            // A middle name typed under the former lodging type no longer counts, so the profile's
            // own is shown.
            if (changed)
                model.isMiddleNameChange = false;
            tfFirstName->setText(user.firstname);
            // A middle name the user has changed wins over the profile's: with "A" in the profile
            // and a changed "B" in the model, the field shows "B".
            tfMiddleName->setText(model.isMiddleNameChange ? model.middleName() : user.middlename);
            tfLastName->setText(user.lastname);
            imgFirstName->setHidden(StringHelpers::isBlank(user.firstname));
            imgLastName->setHidden(StringHelpers::isBlank(user.lastname));
            applyNameLocks(rule);
            showProfileGender();
            return;
        }
        // For a victim resetStep leaves the gender buttons alone, so a change clears them here,
        // and the model's gender with them.
        if (changed)
            selectGender(kNoGenderTag);
        fillFromModel();
        applyNameLocks(rule);
        imgFirstName->setHidden(StringHelpers::isBlank(model.firstName));
        imgLastName->setHidden(StringHelpers::isBlank(model.lastName));
        return;
    }

    // Copied into the model before the rule is worked out and the form filled, since both read the
    // model.
    if (victim && changed)
        RegistrationWizard::fillVictimFromProfile(model, user);
    applyNameLocks(wizard.victimNameRule(model, user));
    // Drops the mark that fillStep put on the model; when someone else is lodging it stays.
    if (victim)
        model.accessibilityHint.clear();
    fillFromModel();
    // Goes through selectGender, which writes the model too: a text that names no gender leaves
    // the model's gender empty.
    showGender(model.gender);
    // On filling, a name that is not blank gets its mark whatever its length; the count of three
    // applies while typing and in checkName.
    imgFirstName->setHidden(StringHelpers::isBlank(model.firstName));
    imgLastName->setHidden(StringHelpers::isBlank(model.lastName));
    imgFatherName->setHidden(StringHelpers::isBlank(model.fatherName));
}

// First name, last name and gender share one lock. The middle name has its own optional one, and
// when the rule gives none, its present lock stays.
void VictimDetailsViewController::applyNameLocks(const RegistrationWizard::VictimNameRule& rule)
{
    StepForm::setLocked(tfFirstName, rule.namesLocked);
    StepForm::setLocked(tfLastName, rule.namesLocked);
    if (rule.middleLocked)
        StepForm::setLocked(tfMiddleName, *rule.middleLocked);
    setGendersLocked(rule.namesLocked);
}

// Overwrites what the fields hold, but not the gender, which the callers handle themselves.
void VictimDetailsViewController::fillFromModel()
{
    const VictimDetailsWebserviceModel& model = *victimDetailWebServicesModel;
    tfFirstName->setText(model.firstName);
    tfMiddleName->setText(model.middleName());
    tfLastName->setText(model.lastName);
    tfFather_HusbundName->setText(model.fatherName);
    // A blank date turns into the "Select" text on screen only; the model's dob stays blank.
    lblValueBirthDate->setText(StringHelpers::isBlank(model.dob) ? localizedString(kSelect) : model.dob);
    tfAge->setText(model.age);
}

void VictimDetailsViewController::showGender(const QString& gender)
{
    selectGender(tagOfGenderText(gender));
}

void VictimDetailsViewController::showProfileGender()
{
    selectGender(tagOfGender(UserModel::loadUserDetail().gender));
}

// Without the focus policy a locked button could still be reached and toggled from the keyboard.
void VictimDetailsViewController::setGendersLocked(bool locked)
{
    m_gendersLocked = locked;
    for (QPushButton* button : {btnMale, btnFemale, btnOther}) {
        UserInteraction::setEnabled(button, !locked);
        button->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
        button->setCursor(locked ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
}

// Returning false refuses the edit. Only the inserted text is tested for allowed characters, so
// text already in a field, such as a name from the profile, does not block further typing.
bool VictimDetailsViewController::textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                                                     const QString& replacementString)
{
    // Works on a copy of the text to see the result beforehand; the field itself is not changed
    // here.
    const QString newText = textField->text().replace(range.location, range.length, replacementString);
    // Only the three required names have a mark. For them a null pointer would skip the letter
    // check as well, so the marks must exist before typing starts.
    QLabel* mark = textField == tfFirstName            ? imgFirstName
                   : textField == tfLastName           ? imgLastName
                   : textField == tfFather_HusbundName ? imgFatherName
                                                       : nullptr;
    if (mark) {
        if (!AllowedCharacters::consistsOf(replacementString, lettersAndSpace()))
            return false;
        // The mark shows from the third character on, unless all are blanks: "Ra" hides it, "Ram"
        // shows it, three spaces hide it.
        mark->setHidden(StringHelpers::characterCount(newText) > 2 ? StringHelpers::isBlank(newText) : true);
        return true;
    }
    // Digits alone are refused here, so a dot or hyphen passes. A deletion inserts nothing and is
    // accepted.
    if (textField == tfMiddleName)
        return std::none_of(replacementString.cbegin(), replacementString.cend(), [](QChar c) { return c.isDigit(); });
    if (textField == tfAge) {
        if (!AllowedCharacters::consistsOf(replacementString, digitsAndSpace()))
            return false;
        const int age = anyToInt(newText);
        // An empty field is accepted so that the age can be deleted. Otherwise the whole result
        // counts: adding 0 to "12" gives 120 and passes, adding 1 gives 121 and is refused, and so
        // is a lone 0.
        return newText.isEmpty() || (age >= 1 && age <= 120);
    }
    return true;
}

void VictimDetailsViewController::btnDateofBirthClicked()
{
    showBirthDatePicker(qobject_cast<QWidget*>(sender()));
}

void VictimDetailsViewController::showBirthDatePicker(QWidget* sender)
{
    // A date no later than one year before now gives an age of at least 1 in birthDatePicked,
    // which fits the range for typed ages.
    const QDateTime latest = Clock::now().addYears(-1);
    // Read from the label, so the picker opens on the date shown. If the text is not a date, an
    // empty QDateTime is passed instead.
    const std::optional<QDateTime> initial = DateConverter::dateFromString(lblValueBirthDate->text(), kDateFormat);
    // The callback may run after this screen is gone; the guarded pointer is then null and the
    // pick is dropped.
    QPointer<VictimDetailsViewController> self(this);
    m_birthDatePicker = DatePickerViewController::makeDatePicker(
        initial.value_or(QDateTime()), latest, QDateTime(), DatePickerMode::date,
        [self](const QDateTime& date) {
            if (self)
                self->birthDatePicked(date);
        },
        true, sender);
    m_birthDatePicker->presentDatePicker(this);
}

void VictimDetailsViewController::birthDatePicked(const QDateTime& date)
{
    const QDateTime now = Clock::now();
    // The difference in calendar years is one too many until this year's birthday. Born on
    // 20-08-2000 and seen on 10-05-2024, it gives 24; the 24th birthday is still ahead, so the age
    // becomes 23.
    int years = now.date().year() - date.date().year();
    if (date.addYears(years) > now)
        --years;
    tfAge->setText(QString::number(years));
    const QString text = DateConverter::stringFromDate(date, kDateFormat);
    lblValueBirthDate->setText(text);
    // Stored at once because copyFormToModel does not read the date label. The age follows later,
    // with the other text fields.
    victimDetailWebServicesModel->dob = text;
}

void VictimDetailsViewController::btnClickedGender()
{
    if (auto* button = qobject_cast<QWidget*>(sender()))
        selectGender(viewTag(button));
}

// The one place that sets the buttons, images, mark and model's gender together. Tag 1 checks
// female and unchecks the other two; a tag outside 0 to 2 clears all three, empties the gender and
// hides the mark.
void VictimDetailsViewController::selectGender(int tag)
{
    const std::array<QPushButton*, 3> buttons{btnMale, btnFemale, btnOther};
    const std::array<QLabel*, 3> images{imgMale, imgFemale, imgTransgender};
    // Read as an unsigned number, so a negative tag is no gender either.
    const auto chosen = static_cast<unsigned>(tag);
    for (unsigned i = 0; i < buttons.size(); ++i) {
        // Checking a button from code does not emit clicked, so this does not call back into
        // btnClickedGender.
        buttons[i]->setChecked(i == chosen);
        images[i]->setPixmap(radioImage(i == chosen));
    }
    const bool any = chosen < buttons.size();
    victimDetailWebServicesModel->gender = any ? genderText(Gender(chosen)) : QString();
    imgGender->setVisible(any);
}

// When the victim is the one lodging, first name, last name and gender stay on screen, and only
// the fields the user fills in are emptied. Otherwise the whole form and its marks are cleared.
void VictimDetailsViewController::resetStep()
{
    VictimDetailsWebserviceModel& model = *victimDetailWebServicesModel;
    if (isVictimLodging()) {
        // A locked middle name is left as it is, in the field and in the model.
        const bool middleEditable = !StepForm::isLocked(tfMiddleName);
        imgFatherName->hide();
        if (middleEditable)
            tfMiddleName->clear();
        tfFather_HusbundName->clear();
        tfAge->clear();
        lblValueBirthDate->setText(localizedString(kSelect));
        model.clearFields(true);
        // The model marks the middle name as changed exactly when it held one.
        if (middleEditable)
            model.setMiddleName(QString());
        return;
    }
    for (QLabel* mark : {imgFirstName, imgLastName, imgFatherName, imgGender})
        mark->hide();
    // Covers all five text fields, the middle name and the age included.
    for (RaisePlaceholder* field : std::as_const(tfValues))
        field->clear();
    lblValueBirthDate->setText(localizedString(kSelect));
    deselectGenders();
    model.clearFields(false);
}

// Takes over the model of a reopened grievance. The screen does not change here: the values appear
// when applyLodgingState next fills the form. A list without a model for this step leaves
// everything as it was.
void VictimDetailsViewController::fillStep(const StepModelList& models)
{
    const std::shared_ptr<VictimDetailsWebserviceModel> found = firstStepModel<VictimDetailsWebserviceModel>(models);
    if (!found)
        return;
    // From here on, edits in this form go into the object found in the list, not into a copy.
    victimDetailWebServicesModel = found;
    victimDetailWebServicesModel->isMiddleNameChange = false;
    victimDetailWebServicesModel->accessibilityHint = QString::fromLatin1(kEditedDataHint);
}

// Hands out the live model, with the text fields as they were at the last copyFormToModel.
StepModelAndKind VictimDetailsViewController::currentStepModel()
{
    return {victimDetailWebServicesModel, RegisterGrievanceStepKind::victimDetails};
}

// Birth date and gender are missing here because they were stored when picked. The middle name
// goes through its setter, which keeps track of whether it was changed.
void VictimDetailsViewController::copyFormToModel()
{
    VictimDetailsWebserviceModel& model = *victimDetailWebServicesModel;
    model.firstName = StepForm::trimmedOfBlanks(tfFirstName->text());
    model.setMiddleName(StepForm::trimmedOfBlanks(tfMiddleName->text()));
    model.lastName = StepForm::trimmedOfBlanks(tfLastName->text());
    model.fatherName = StepForm::trimmedOfBlanks(tfFather_HusbundName->text());
    model.age = StepForm::trimmedOfBlanks(tfAge->text());
}

bool VictimDetailsViewController::validateStep()
{
    // The checks read the widgets, which are null until the view has loaded.
    loadViewIfNeeded();
    copyFormToModel();
    // Stops at the first failure, so one message is shown at a time, in the order of the form. The
    // model already holds the typed text even when a check fails. Middle name, birth date and age
    // are not checked here.
    return isFirstNameValid() && isLastNameValid() && isFatherNameValid() && isGenderSelected();
}

bool VictimDetailsViewController::checkName(RaisePlaceholder* field, const QString& emptyMessage,
                                            const QString& shortMessage)
{
    // Tested before the length: three blanks would pass the count below, but here they get the
    // message for an empty field.
    if (StringHelpers::isBlank(field->text()))
        return StepForm::fail(emptyMessage, field);
    // The length counts the blanks too, as typed.
    if (StringHelpers::characterCount(field->text()) < 3)
        return StepForm::fail(shortMessage, field);
    return true;
}

bool VictimDetailsViewController::isFirstNameValid()
{
    return checkName(tfFirstName, QStringLiteral("Enter First Name"),
                     QStringLiteral("First Name should not be less than 3 characters"));
}

bool VictimDetailsViewController::isLastNameValid()
{
    return checkName(tfLastName, QStringLiteral("Enter last Name"),
                     QStringLiteral("Last Name should not be less than 3 characters"));
}

bool VictimDetailsViewController::isFatherNameValid()
{
    return checkName(tfFather_HusbundName, QStringLiteral("Enter Father/Husband Name"),
                     QStringLiteral("Father/Husband Name should not be less than 3 characters"));
}

bool VictimDetailsViewController::isGenderSelected()
{
    // Reads the buttons and not the model; selectGender keeps the two in step.
    if (btnMale->isChecked() || btnFemale->isChecked() || btnOther->isChecked())
        return true;
    // There is no text field to point at, hence the null pointer.
    return StepForm::fail(QStringLiteral("Select Gender"), nullptr);
}
