/*
 * Runs the wizard step that takes the victim's mobile number, email, category, nationality and an
 * optional identity document with its number and place of issue. The card is built in loadView(),
 * then viewDidLoad() styles it and starts four list loads whose replies arrive later and are
 * matched to the step model by id. Picker choices go into the model at once, while typed text
 * reaches it only through copyFormToModel(), which validateStep() runs before its checks. Each
 * loaded list has a "Select" row first, so row 0 means no choice throughout. The identity document
 * ties the rest together: its id decides whether the number and place rows show and whether they
 * are checked.
 */
#include "RegisterGrievance/Steps/VictimIdentificationViewController.h"

#include "Base/AppConfig.h"
#include "Base/ColorPalette.h"
#include "Base/Converters.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/Reachability.h"
#include "Base/RegexMatcher.h"
#include "Base/StringHelpers.h"
#include "Base/UserModel.h"
#include "Login/Core/LoginChecks.h"
#include "Platform/ImageAssets.h"
#include "RegisterGrievance/Core/MasterDataListCall.h"
#include "RegisterGrievance/PickerRow.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "RegisterGrievance/StepCard.h"
#include "RegisterGrievance/StepForm.h"
#include "RegisterGrievance/StepLists.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/FormStyle.h"
#include "UI/Global.h"
#include "UI/GradientView.h"
#include "UI/LocalizedLabel.h"
#include "UI/RaisePlaceholder.h"
#include "UI/ServiceFeedback.h"
#include "UI/StringPickerViewController.h"
#include "UI/UserInteraction.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

REGISTER_SCREEN(AppStoryboard::victimIdentification, VictimIdentificationViewController)

namespace {

using StepLists::entryWithId;
using StepLists::selectRow;
using StepLists::selectText;

// An explicit list, because QChar::isDigit() would also accept digits of other scripts, such as
// Devanagari.
const QString kMobileDigits = QStringLiteral("1234567890");

} // namespace

// The model exists from construction on, and fillStep() swaps it only for a non-null one, so the
// methods below dereference it without a check.
VictimIdentificationViewController::VictimIdentificationViewController(QWidget* parent)
    : ViewController(parent),
      victimIdentificationWebserviceModel(std::make_shared<VictimIdentificationWebserviceModel>())
{
    setObjectName(QStringLiteral("VictimIdentificationViewController"));
}

void VictimIdentificationViewController::loadView()
{
    ViewController::loadView();
    const StepCard card = StepCard::build(this, viewMain, scrlView, viewContentScrollView, viewShadow);
    buildCard(card.face, card.form);
}

// The order of the addWidget() calls is the order on the card. The row helpers also fill the lists
// that the styling methods loop over, so a row made without them would stay unstyled and its mark
// would be missed by resetStep().
void VictimIdentificationViewController::buildCard(GradientView* face, QVBoxLayout* form)
{
    lblVictimIdentificationStatic = StepCard::addTitle(
        QStringLiteral("Victim Identification"), QStringLiteral("lblVictimIdentificationStatic"), face, form, true);

    form->addWidget(addTextRow(face, QStringLiteral("Mobile No."), tfMobileNo, QStringLiteral("tfMobileNo"),
                               lblMobileNoStatic, &imgViewCheckNearestMobileNo,
                               QStringLiteral("imgViewCheckNearestMobileNo"), true));
    form->addWidget(addTextRow(face, QStringLiteral("Email Id"), tfEmailId, QStringLiteral("tfEmailId"),
                               lblEmailIdStatic, nullptr, QString(), false));
    form->addWidget(addPickerRow(face, QStringLiteral("Category"), QStringLiteral("Category"), btnCategory,
                                 lblCategoryValue, lblCategoryStatic, &imgViewCheckCategory,
                                 QStringLiteral("imgViewCheckCategory"), true));
    form->addWidget(addPickerRow(face, QStringLiteral("Nationality"), QStringLiteral("Nationality"), btnNationality,
                                 lblNationalityValue, lblNationalityStatic, &imgViewCheckNationality,
                                 QStringLiteral("imgViewCheckNationality"), true));
    form->addWidget(addPickerRow(face, QStringLiteral("Identity Document"), QStringLiteral("OtherId"), btnOtherId,
                                 lblOtherIdValue, lblOtherIdStatic, nullptr, QString(), false));
    // This row has no caption key because its caption is the title of the chosen document type,
    // set when a type is picked or a stored step is shown. Both this row and the place row are
    // kept as members so that setRowsShown() can hide them.
    viewOtherIdNumber =
        addTextRow(face, QString(), tfOtherIdNumber, QStringLiteral("tfOtherIdNumber"), lblOtherIdNumberStatic,
                   &imgViewCheckPassportNo, QStringLiteral("imgViewCheckPassportNo"), true);
    form->addWidget(viewOtherIdNumber);
    viewPlaceOfIssue = addPickerRow(face, QStringLiteral("Place of Issue"), QStringLiteral("PlaceOfIssue"),
                                    btnPlaceOfIssue, lblPlaceOfIssueValue, lblPlaceOfIssueStatic,
                                    &imgViewCheckPlaceOfIssue, QStringLiteral("imgViewCheckPlaceOfIssue"), true);
    form->addWidget(viewPlaceOfIssue);
    // Until a document type is applied or picked the place row shows its layout text.
    lblPlaceOfIssueValue->setText(selectText());

    // The hints only steer an on-screen keyboard. What the fields accept is decided in
    // textField1ShouldChangeCharactersIn().
    tfMobileNo->setInputMethodHints(Qt::ImhDigitsOnly);
    tfEmailId->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    connect(btnCategory, &QPushButton::clicked, this, &VictimIdentificationViewController::btnCategoryClicked);
    connect(btnNationality, &QPushButton::clicked, this, &VictimIdentificationViewController::btnNationalityClicked);
    connect(btnOtherId, &QPushButton::clicked, this, &VictimIdentificationViewController::btnOtherIdClicked);
    connect(btnPlaceOfIssue, &QPushButton::clicked, this, &VictimIdentificationViewController::btnPlaceOfIssueClicked);
}

// Makes a caption and text field row and hands its widgets back through the reference parameters.
// A null check means the row has no check mark, as for the email; otherwise the mark also joins
// imgViewCheck, which styleImages() and resetStep() walk. An optional row may come without an
// asterisk, hence the test before it is listed.
QWidget* VictimIdentificationViewController::addTextRow(QWidget* parent, const QString& key, RaisePlaceholder*& field,
                                                        const QString& fieldName, LocalizedLabel*& caption,
                                                        QLabel** check, const QString& checkName, bool required)
{
    const StepForm::FieldRow made = StepForm::makeFieldRow(parent, key, fieldName, checkName, required);
    field = made.field;
    caption = made.caption;
    lblTitles.append(made.caption);
    if (made.asterisk)
        lblAsterisks.append(made.asterisk);
    tfValues.append(made.field);
    if (check) {
        *check = made.check;
        imgViewCheck.append(made.check);
    }
    return made.row;
}

// Makes a row whose value is picked from a list. The object names are derived from name:
// "Category" gives viewCategory, lblCategoryStatic, btnCategory, lblCategoryValue and
// imgCategoryDropdown. A null check leaves the row without a listed mark, as for the identity
// document.
QWidget* VictimIdentificationViewController::addPickerRow(QWidget* parent, const QString& key, const QString& name,
                                                          QPushButton*& button, QLabel*& value,
                                                          LocalizedLabel*& caption, QLabel** check,
                                                          const QString& checkName, bool required)
{
    const PickerRow made = PickerRow::make(parent, key,
                                           {QStringLiteral("view") + name, QStringLiteral("lbl%1Static").arg(name),
                                            QStringLiteral("btn") + name, QStringLiteral("lbl%1Value").arg(name),
                                            QStringLiteral("img%1Dropdown").arg(name), checkName});
    button = made.button;
    value = made.value;
    caption = made.caption;
    lblTitles.append(caption);
    // A picker row gets its asterisk label even when it is optional. The tag is what makes
    // styleLabels() empty that label's text, so it must be set before styling runs.
    if (!required)
        setViewTag(made.asterisk, kOptionalAsteriskTag);
    lblAsterisks.append(made.asterisk);
    lblValues.append(value);
    imgDropdown.append(made.icon);
    viewSeparators.append(made.separator);
    if (check) {
        *check = made.check;
        imgViewCheck.append(made.check);
    }
    return made.row;
}

// Styling comes first because it writes "Select" into the value labels and hides the check marks.
// Filling from a stored model before that would have its titles and marks overwritten.
void VictimIdentificationViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    styleCard();
    styleTextFields();
    styleLabels();
    styleImages();
    loadCategoryList();
    loadNationalityList();
    loadDocumentList();
    loadPlaceOfIssueList();
    // A non-empty hint is the sign fillStep() leaves on a model that was handed in for editing. It
    // is cleared before filling so that the mark does not travel on with the model, which is
    // shared with the code that supplied it.
    if (!victimIdentificationWebserviceModel->accessibilityHint.isEmpty()) {
        victimIdentificationWebserviceModel->accessibilityHint.clear();
        fillFromEditedModel();
    }
}

void VictimIdentificationViewController::styleCard()
{
    FormStyle::styleCard(viewShadow);
    for (QWidget* separator : std::as_const(viewSeparators)) {
        QPalette palette = separator->palette();
        palette.setColor(QPalette::Window, UIColor::customSeparator());
        separator->setPalette(palette);
    }
    // No document type is chosen yet, so its number and place rows start hidden. A stored model
    // that has one shows them again later in viewDidLoad().
    setRowsShown(false);
}

void VictimIdentificationViewController::styleTextFields()
{
    StepCard::styleTextFields(tfValues, this);
    tfOtherIdNumber->setPlaceHolderColor(UIColor::customSubtitle());
    tfOtherIdNumber->setSubjectColor(UIColor::customSubtitle());
}

void VictimIdentificationViewController::styleLabels()
{
    for (LocalizedLabel* label : std::as_const(lblTitles)) {
        StepForm::styleCaption(label);
        label->setWordWrap(true);
    }
    for (LocalizedLabel* label : std::as_const(lblAsterisks)) {
        StepForm::styleAsterisk(label);
        if (viewTag(label) == kOptionalAsteriskTag)
            label->setText(QString());
    }
    for (QLabel* label : std::as_const(lblValues)) {
        FormStyle::setTextColor(label, UIColor::customBlack());
        label->setFont(UIFont::regularValueFont());
        label->setWordWrap(true);
    }
    StepForm::styleSectionTitle(lblVictimIdentificationStatic);
    // The place of issue label is not in this list because buildCard() has already given it the
    // same text.
    for (QLabel* label : {lblCategoryValue, lblNationalityValue, lblOtherIdValue})
        label->setText(selectText());
}

void VictimIdentificationViewController::styleImages()
{
    for (QLabel* arrow : std::as_const(imgDropdown)) {
        arrow->setAlignment(Qt::AlignCenter);
        arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_down_arrow"), arrow->size()));
        increaseHeightConstraintsOnPad(arrow, 20);
    }
    for (QLabel* mark : std::as_const(imgViewCheck)) {
        mark->setAlignment(Qt::AlignCenter);
        StepForm::setCheckImage(mark);
        mark->hide();
        toggleCheckImageConstraints(mark, false);
    }
    increaseHeightConstraintsOnPad(imgViewCheckNearestMobileNo, 20);
    for (QPushButton* button : {btnCategory, btnNationality, btnOtherId, btnPlaceOfIssue}) {
        increaseHeightConstraintsOnPad(button, 20);
        PickerRow::alignValueWith(button, tfMobileNo);
    }
}

// The two rows depend on the document type and are always shown or hidden together. This is more
// than looks: isPlaceOfIssueValid() skips its check while the place row is hidden.
void VictimIdentificationViewController::setRowsShown(bool shown)
{
    viewOtherIdNumber->setVisible(shown);
    viewPlaceOfIssue->setVisible(shown);
}

void VictimIdentificationViewController::showMark(QLabel* mark, bool shown)
{
    StepLists::showMark(mark, shown);
}

// Shows the stored titles straight from the model, without waiting for the lists. When the lists
// arrive, their handlers look up the same ids and replace the titles with those of the matching
// entries.
void VictimIdentificationViewController::fillFromEditedModel()
{
    VictimIdentificationWebserviceModel& model = *victimIdentificationWebserviceModel;
    const auto titleOrSelect = [](const QString& title) {
        return StringHelpers::isBlank(title) ? selectText() : title;
    };
    lblCategoryValue->setText(titleOrSelect(model.category));
    if (!StringHelpers::isBlank(model.category))
        showMark(imgViewCheckCategory, true);
    lblNationalityValue->setText(titleOrSelect(model.nationality));
    if (!StringHelpers::isBlank(model.nationality))
        showMark(imgViewCheckNationality, true);

    // Number, place and title mean nothing without a document id, so leftovers are wiped. A model
    // with a blank otherId and a number of "AB12" ends with all four fields empty and both rows
    // hidden.
    if (StringHelpers::isBlank(model.otherId)) {
        for (QString* field :
             {&model.otherIdTitle, &model.otherIdValue, &model.otherIdPlaceOfIssue, &model.otherIdPlaceOfIssueId})
            field->clear();
        setRowsShown(false);
        return;
    }
    lblOtherIdValue->setText(titleOrSelect(model.otherIdTitle));
    lblOtherIdNumberStatic->setText(model.otherIdTitle);
    tfOtherIdNumber->setText(model.otherIdValue);
    // The mark goes by presence alone here, as the type's pattern comes with the document list.
    // The pattern is applied when the number is edited or the step is validated.
    showMark(imgViewCheckPassportNo, !StringHelpers::isBlank(model.otherIdValue));
    lblPlaceOfIssueValue->setText(titleOrSelect(model.otherIdPlaceOfIssue));
    showMark(imgViewCheckPlaceOfIssue, !StringHelpers::isBlank(model.otherIdPlaceOfIssue));
    setRowsShown(true);
}

// Without a container the answer is false, so a step outside the wizard is treated as one whose
// contact may be edited and reset.
bool VictimIdentificationViewController::isVictimLodging() const
{
    const RegisterGrievanceContainerViewController* container = RegisterGrievanceContainerViewController::of(this);
    return container && container->wizard.isVictimLodging();
}

void VictimIdentificationViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    applyLodgingLocks();
}

// Loads the view first because applyLodgingLocks() writes to the text fields, which exist only
// after loadView().
void VictimIdentificationViewController::prepareForm()
{
    loadViewIfNeeded();
    applyLodgingLocks();
}

// Called from both viewWillAppear() and prepareForm(), so it can run more than once for a showing.
// The wizard decides through fillsFormOnShowing() whether a run writes to the form. The pending
// change is taken before that question because its answer depends on it, and the same value then
// goes into victimContact().
void VictimIdentificationViewController::applyLodgingLocks()
{
    RegisterGrievanceContainerViewController* container = RegisterGrievanceContainerViewController::of(this);
    if (!container)
        return;
    RegistrationWizard& wizard = container->wizard;
    // The container stores step 1 before this step can show; without it there is nothing to apply.
    if (!wizard.lodgingType())
        return;
    // The profile's contact may only show here; copyFormToModel takes it over at the next validation.
    const bool changed = wizard.takeVictimIdentificationChange();
    // Filled once for the grievance: a later showing keeps what was typed.
    if (!wizard.fillsFormOnShowing(RegistrationWizard::victimIdentificationStep, changed))
        return;
    const RegistrationWizard::VictimContact contact =
        wizard.victimContact(*victimIdentificationWebserviceModel, UserModel::loadUserDetail(), changed);
    // One flag governs both contact fields, so they are locked or opened together.
    StepForm::setLocked(tfMobileNo, contact.locked);
    StepForm::setLocked(tfEmailId, contact.locked);
    tfMobileNo->setText(contact.mobile);
    tfEmailId->setText(contact.email);
    imgViewCheckNearestMobileNo->setHidden(StringHelpers::isBlank(contact.mobile));
}

// Decides whether an edit is accepted; returning false refuses it whole, so a paste that is too
// long is dropped and not cut. The checks look at the text as it would be after the edit: with
// "98765" in the field, an insertion of "4" at position 5 is judged as "987654".
bool VictimIdentificationViewController::textField1ShouldChangeCharactersIn(RaisePlaceholder* textField,
                                                                            TextRange range,
                                                                            const QString& replacementString)
{
    const QString newText = textField->text().replace(range.location, range.length, replacementString);
    if (textField == tfMobileNo) {
        const bool digitsOnly = std::all_of(replacementString.cbegin(), replacementString.cend(),
                                            [](QChar c) { return kMobileDigits.contains(c); });
        // An empty replacement, which is a deletion, counts as digits only, so removing characters
        // gets past this test. An eleventh digit is refused.
        if (!digitsOnly || newText.size() > 10)
            return false;
        // A number has to start with 6, 7, 8 or 9, but deletions are exempt or the user could not
        // remove the first digit. Deleting the 9 of "9123" leaves "123" and is accepted; typing a
        // 4 after it would give "1234" and is refused.
        if (!replacementString.isEmpty() && !(newText.size() > 0 && QStringLiteral("6789").contains(newText.at(0))))
            return false;
        imgViewCheckNearestMobileNo->setVisible(newText.size() == 10);
        return true;
    }
    // Only spaces are refused while typing. The shape of the address is left to isEmailValid(),
    // since a half-typed address could not pass it.
    if (textField == tfEmailId)
        return !newText.contains(u' ');
    if (textField == tfOtherIdNumber) {
        // Typing is never refused here, only the mark follows it. If the type's pattern gives a
        // verdict, that decides; otherwise four characters after trimming are enough, so "AB1"
        // followed by a space shows no mark and "AB12" does.
        const std::optional<bool> matched = matchesTypePattern(chosenDocumentType(), newText);
        imgViewCheckPassportNo->setVisible(matched ? *matched : StringHelpers::characterCount(newText.trimmed()) >= 4);
        return true;
    }
    return true;
}

// Has three outcomes: true or false when the type's pattern gives a verdict, and no value when
// there is no type, no pattern or no usable result. Callers must treat the missing value as "use
// the length rule" and not as a mismatch.
std::optional<bool> VictimIdentificationViewController::matchesTypePattern(const DropDownModel* type,
                                                                           const QString& text)
{
    if (!type || StringHelpers::isBlank(type->regexString))
        return std::nullopt;
    switch (RegexMatcher::evaluate(type->regexString, text)) {
    case RegexMatcher::Result::match:
        return true;
    case RegexMatcher::Result::noMatch:
    // Input too long for the matcher counts as a mismatch. Returning no value would send it to the
    // four-character minimum, which such a text would easily meet.
    case RegexMatcher::Result::inputTooLong:
        return false;
    case RegexMatcher::Result::invalidPattern:
    case RegexMatcher::Result::failed:
        // A pattern that does not compile or runs out of time must not hold the user on this step.
        break;
    }
    return std::nullopt;
}

// Null when no list entry has the chosen id, for example while the list is still loading. Use the
// result at once and do not keep it, since startApply() replaces the list's contents with each
// applied reply.
const DropDownModel* VictimIdentificationViewController::chosenDocumentType() const
{
    return entryWithId(otherIdsModelData, victimIdentificationWebserviceModel->otherId);
}

// Brings the model up to date with the typed fields. Category and nationality are not read here
// because their pickers have already stored them.
void VictimIdentificationViewController::copyFormToModel()
{
    VictimIdentificationWebserviceModel& model = *victimIdentificationWebserviceModel;
    model.nearestMobileNo = StepForm::trimmedOfBlanks(tfMobileNo->text());
    model.email = StepForm::trimmedOfBlanks(tfEmailId->text());
    if (StringHelpers::isBlank(model.otherId)) {
        model.otherIdTitle.clear();
        model.otherIdValue.clear();
        model.otherIdPlaceOfIssue.clear();
        return;
    }
    const DropDownModel* type = chosenDocumentType();
    // A reopened type missing from the list (its load failed) keeps what was reopened.
    if (!type || type->title == selectText())
        return;
    model.otherIdTitle = type->title;
    model.otherIdValue = StepForm::trimmedOfBlanks(tfOtherIdNumber->text());
    // The title is looked up again from the id, so the two stay a pair from the same list entry.
    // An id the list does not hold clears both, after which isPlaceOfIssueValid() asks for a
    // place.
    const DropDownModel* place = entryWithId(placeOfIssueModelData, model.otherIdPlaceOfIssueId);
    model.otherIdPlaceOfIssue = place ? place->title : QString();
    model.otherIdPlaceOfIssueId = place ? place->id : QString();
}

// Copying has to come before the checks, several of which read ids from the model. The checks run
// in form order and stop at the first failure, so the user gets one message at a time.
bool VictimIdentificationViewController::validateStep()
{
    loadViewIfNeeded();
    copyFormToModel();
    return isMobileValid() && isEmailValid() && isCategoryValid() && isNationalityValid() && isOtherIdNumberValid() &&
           isPlaceOfIssueValid();
}

bool VictimIdentificationViewController::isMobileValid()
{
    if (StringHelpers::isBlank(tfMobileNo->text()))
        return StepForm::fail(QStringLiteral("Enter mobile number"), tfMobileNo);
    // Only the short side is tested, as the edit handler already refuses to let typing go past ten
    // digits.
    if (tfMobileNo->text().size() < 10)
        return StepForm::fail(QStringLiteral("Please enter 10 digit valid mobile number"), tfMobileNo);
    return true;
}

// The email is optional: blank passes, and only an entered address has to be well formed.
bool VictimIdentificationViewController::isEmailValid()
{
    if (StringHelpers::isBlank(tfEmailId->text()))
        return true;
    if (!LoginChecks::isValidEmail(tfEmailId->text()))
        return StepForm::fail(QStringLiteral("Enter valid email"), tfEmailId);
    return true;
}

// Both the label and the id must hold a choice, because they can differ. When a loaded list lacks
// the model's id, applyListReply() puts the label back to the first row but keeps the id, and the
// label test catches that. There is no text field to focus, hence the null.
bool VictimIdentificationViewController::checkPicked(QLabel* valueLabel, const QString& modelId, const QString& message)
{
    const QString shown = valueLabel->text();
    if (StringHelpers::isBlank(shown) || shown == selectText() || StringHelpers::isBlank(modelId))
        return StepForm::fail(message, nullptr);
    return true;
}

bool VictimIdentificationViewController::isCategoryValid()
{
    return checkPicked(lblCategoryValue, victimIdentificationWebserviceModel->categoryId,
                       QStringLiteral("Select category"));
}

bool VictimIdentificationViewController::isNationalityValid()
{
    return checkPicked(lblNationalityValue, victimIdentificationWebserviceModel->nationalityId,
                       QStringLiteral("Select nationality"));
}

// Passes at once when no document was chosen, since the number is then neither shown nor needed.
bool VictimIdentificationViewController::isOtherIdNumberValid()
{
    if (StringHelpers::isBlank(victimIdentificationWebserviceModel->otherId))
        return true;
    const QString caption = StepForm::trimmedOfBlanks(lblOtherIdNumberStatic->text());
    const QString text = tfOtherIdNumber->text();
    // Builds the message from a localized phrase and the row's caption, which is the document
    // type's title. With a caption of "Passport" a blank field gives "Enter Passport" and a bad
    // number "Enter valid Passport". It always returns false so that callers can return its result
    // directly.
    const auto failWith = [this, &caption](const QString& keyPhrase) {
        Global::showBanner(QString(), localizedString(keyPhrase) + QStringLiteral(" ") + caption, QString(),
                           UIColor::customSignUpDarkPurpleGradient());
        tfOtherIdNumber->setFocus();
        return false;
    };
    if (StringHelpers::isBlank(text))
        return failWith(QStringLiteral("Enter"));
    // A verdict from the pattern is final and the length rule is not applied on top: a pattern
    // that accepts "A1" lets those two characters through. Without a verdict "A1" fails, as 2 is
    // less than 4.
    if (const std::optional<bool> matched = matchesTypePattern(chosenDocumentType(), text)) {
        if (!*matched)
            return failWith(QStringLiteral("Enter valid"));
        return true;
    }
    if (StringHelpers::characterCount(StepForm::trimmedOfBlanks(text)) < 4)
        return failWith(QStringLiteral("Enter valid"));
    return true;
}

bool VictimIdentificationViewController::isPlaceOfIssueValid()
{
    // isHidden() tells whether the row itself was hidden. isVisible() would also be false while a
    // parent is off screen, and the check would then be skipped for a step that is validated
    // without being shown.
    if (!viewPlaceOfIssue || viewPlaceOfIssue->isHidden())
        return true;
    return checkPicked(lblPlaceOfIssueValue, victimIdentificationWebserviceModel->otherIdPlaceOfIssueId,
                       QStringLiteral("Select place of issue"));
}

// Clears the step but leaves the contact in place when the victim lodges, both in the model and in
// the two fields. It does not load the view, so the widgets must already exist.
void VictimIdentificationViewController::resetStep()
{
    const bool keepContact = isVictimLodging();
    victimIdentificationWebserviceModel->resetIdentification(keepContact);
    if (!keepContact) {
        tfMobileNo->clear();
        tfEmailId->clear();
    }
    for (QLabel* label : {lblCategoryValue, lblNationalityValue, lblOtherIdValue, lblPlaceOfIssueValue})
        label->setText(selectText());
    tfOtherIdNumber->clear();
    setRowsShown(false);
    for (QLabel* mark : std::as_const(imgViewCheck)) {
        // The kept mobile number also keeps its mark, so the two still agree after the reset.
        if (keepContact && mark == imgViewCheckNearestMobileNo)
            continue;
        showMark(mark, false);
    }
}

// Takes over the first model of this step's type and leaves the present one alone if there is
// none. No widget is touched here: the hint makes viewDidLoad() fill the form, so this has to run
// before the view loads for the form to show the model.
void VictimIdentificationViewController::fillStep(const StepModelList& models)
{
    const std::shared_ptr<VictimIdentificationWebserviceModel> found =
        firstStepModel<VictimIdentificationWebserviceModel>(models);
    if (!found)
        return;
    victimIdentificationWebserviceModel = found;
    victimIdentificationWebserviceModel->accessibilityHint = QString::fromLatin1(kEditedDataHint);
}

StepModelAndKind VictimIdentificationViewController::currentStepModel()
{
    return {victimIdentificationWebserviceModel, RegisterGrievanceStepKind::victimIdentification};
}

// Shared path of the four list loads. started() and ended() work on the same counter and have to
// stay paired, so ended() is reached for a superseded reply too. The apply step comes before then,
// which lets a picker opened by then show the fresh rows; then also runs when the reply carried no
// list.
void VictimIdentificationViewController::loadList(MasterDataListCall& call, std::function<void(const ListReply&)> apply,
                                                  std::function<void()> then)
{
    StepLists::started(this, apiCallingCount);
    call.fetch(this, [this, apply = std::move(apply), then = std::move(then)](const MasterDataReply& reply) {
        StepLists::report(reply, true, [&] {
            StepLists::ended(this, apiCallingCount);
            // The later request applies its own reply and opens what it was asked for.
            if (!reply.superseded)
                apply(reply.response);
        });
        if (then && !reply.superseded)
            then();
    });
}

// Returns true when it has taken over the opening, in which case open runs after the reload and
// the caller must not open the picker itself. A list of one row is reloaded. A list of five is
// opened by the caller, and so is an empty one, whose first reply is still to come.
bool VictimIdentificationViewController::reloadBeforeOpening(
    const QList<DropDownModel>& list, void (VictimIdentificationViewController::*load)(std::function<void()>),
    std::function<void()> open)
{
    // Only the "Select" row: the load failed or came back empty, so it is asked for again.
    if (list.size() != 1)
        return false;
    (this->*load)(std::move(open));
    return true;
}

void VictimIdentificationViewController::loadCategoryList(std::function<void()> then)
{
    // The only list the service wants without any parameter.
    loadList(
        m_categories,
        [this](const ListReply& reply) {
            applyListReply(reply, categoryModelData, victimIdentificationWebserviceModel->categoryId, lblCategoryValue,
                           imgViewCheckCategory);
        },
        std::move(then));
}

void VictimIdentificationViewController::loadNationalityList(std::function<void()> then)
{
    loadList(
        m_nationalities,
        [this](const ListReply& reply) {
            applyListReply(reply, nationalityModelData, victimIdentificationWebserviceModel->nationalityId,
                           lblNationalityValue, imgViewCheckNationality);
        },
        std::move(then));
}

void VictimIdentificationViewController::loadDocumentList(std::function<void()> then)
{
    loadList(
        m_documents, [this](const ListReply& reply) { applyDocumentListReply(reply); }, std::move(then));
}

void VictimIdentificationViewController::loadPlaceOfIssueList(std::function<void()> then)
{
    // The wizard's buttons wait for the states: the number and place rows depend on them.
    if (ViewController* container = parentViewController()) {
        // Remembered in a member because the parent may be another one, or none, when the reply
        // arrives. A superseded reply skips the apply step, so the container stays switched off
        // until the newest reply is applied.
        m_blockedContainerView = container;
        UserInteraction::setEnabled(container, false);
    }
    loadList(
        m_placesOfIssue, [this](const ListReply& reply) { applyPlaceOfIssueListReply(reply); }, std::move(then));
}

// Rebuilds the list with "Select" at row 0, so a reply of three entries gives four rows and its
// first entry is row 1. A failed load leaves just the one row, which is the cue
// reloadBeforeOpening() looks for.
void VictimIdentificationViewController::startApply(QList<DropDownModel>& list, const ListReply& reply)
{
    list = {selectRow()};
    if (reply)
        list.append(reply->list);
}

// Matches the model's id against the new list. A failed load changes neither label nor model, so
// the title of a stored step stays on screen. If the id is blank or not in the list, the label
// goes back to the first row and the model's id is left as it is; checkPicked() then fails on the
// label.
void VictimIdentificationViewController::applyListReply(const ListReply& reply, QList<DropDownModel>& list,
                                                        const QString& modelId, QLabel* valueLabel, QLabel* checkMark)
{
    startApply(list, reply);
    if (!reply)
        return;
    const DropDownModel* found = StringHelpers::isBlank(modelId) ? nullptr : entryWithId(list, modelId);
    if (found) {
        valueLabel->setText(found->title);
        showMark(checkMark, true);
        return;
    }
    valueLabel->setText(list.first().title);
}

// Stricter than applyListReply(): a document id the list does not hold is removed from the model
// along with its number and place, because those belong to the type. A failed load returns before
// that, so a stored document survives it.
void VictimIdentificationViewController::applyDocumentListReply(const ListReply& reply)
{
    startApply(otherIdsModelData, reply);
    if (!reply)
        return;
    VictimIdentificationWebserviceModel& model = *victimIdentificationWebserviceModel;
    const DropDownModel* found =
        StringHelpers::isBlank(model.otherId) ? nullptr : entryWithId(otherIdsModelData, model.otherId);
    if (found) {
        lblOtherIdValue->setText(found->title);
        // The placeholder is known only from the list entry, so a stored step gets it here and not
        // in fillFromEditedModel().
        tfOtherIdNumber->setPlaceholder(found->placeHolderString);
        return;
    }
    lblOtherIdNumberStatic->setText(QString());
    lblPlaceOfIssueValue->setText(selectText());
    lblOtherIdValue->setText(otherIdsModelData.first().title);
    for (QString* field : {&model.otherId, &model.otherIdTitle, &model.otherIdValue, &model.otherIdPlaceOfIssueId,
                           &model.otherIdPlaceOfIssue})
        field->clear();
    setRowsShown(false);
}

// Gives the container back before looking at the reply, so a load that brings no list does not
// keep the wizard switched off. The place label is not touched; it keeps what the model or the
// last pick put there.
void VictimIdentificationViewController::applyPlaceOfIssueListReply(const ListReply& reply)
{
    // The view switched off is the one given back, even when this step has left the wizard since.
    if (m_blockedContainerView)
        UserInteraction::setEnabled(m_blockedContainerView, true);
    m_blockedContainerView.clear();
    startApply(placeOfIssueModelData, reply);
}

// sender() is set only while a signal is running the slot, so a direct call passes null on to the
// picker method. The other three click slots work the same way.
void VictimIdentificationViewController::btnCategoryClicked()
{
    showCategoryPicker(qobject_cast<QWidget*>(sender()));
}

void VictimIdentificationViewController::btnNationalityClicked()
{
    showNationalityPicker(qobject_cast<QWidget*>(sender()));
}

void VictimIdentificationViewController::btnOtherIdClicked()
{
    showOtherIdPicker(qobject_cast<QWidget*>(sender()));
}

void VictimIdentificationViewController::btnPlaceOfIssueClicked()
{
    showPlaceOfIssuePicker(qobject_cast<QWidget*>(sender()));
}

void VictimIdentificationViewController::showCategoryPicker(QWidget* sender)
{
    // The button is held through a QPointer because open may run only after a reload has been
    // answered, and the button could be gone by then. The other three picker methods follow this
    // pattern.
    const auto open = [this, sender = QPointer<QWidget>(sender)] {
        showListPicker(sender, categoryModelData, lblCategoryValue,
                       [this](const QList<int>& rows, const QVariant& value) { categoryPicked(rows, value); });
    };
    if (!reloadBeforeOpening(categoryModelData, &VictimIdentificationViewController::loadCategoryList, open))
        open();
}

void VictimIdentificationViewController::showNationalityPicker(QWidget* sender)
{
    const auto open = [this, sender = QPointer<QWidget>(sender)] {
        showListPicker(sender, nationalityModelData, lblNationalityValue,
                       [this](const QList<int>& rows, const QVariant& value) { nationalityPicked(rows, value); });
    };
    if (!reloadBeforeOpening(nationalityModelData, &VictimIdentificationViewController::loadNationalityList, open))
        open();
}

void VictimIdentificationViewController::showOtherIdPicker(QWidget* sender)
{
    const auto open = [this, sender = QPointer<QWidget>(sender)] {
        showListPicker(sender, otherIdsModelData, lblOtherIdValue,
                       [this](const QList<int>& rows, const QVariant& value) { otherIdPicked(rows, value); });
    };
    if (!reloadBeforeOpening(otherIdsModelData, &VictimIdentificationViewController::loadDocumentList, open))
        open();
}

void VictimIdentificationViewController::showPlaceOfIssuePicker(QWidget* sender)
{
    const auto open = [this, sender = QPointer<QWidget>(sender)] {
        showListPicker(sender, placeOfIssueModelData, lblPlaceOfIssueValue,
                       [this](const QList<int>& rows, const QVariant& value) { placeOfIssuePicked(rows, value); });
    };
    if (!reloadBeforeOpening(placeOfIssueModelData, &VictimIdentificationViewController::loadPlaceOfIssueList, open))
        open();
}

void VictimIdentificationViewController::showListPicker(QWidget* sender, const QList<DropDownModel>& list,
                                                        QLabel* valueLabel, PickerCompletion completion)
{
    StepLists::showPicker(this, sender, list, valueLabel, std::move(completion));
}

// The label takes the picked text first, even when no row came with it; the model then stays as it
// was. With a row, title and id are written together so that they describe the same entry.
void VictimIdentificationViewController::categoryPicked(const QList<int>& selectedRows, const QVariant& selectedValue)
{
    const QString value = anyToString(selectedValue);
    lblCategoryValue->setText(value);
    if (selectedRows.isEmpty())
        return;
    VictimIdentificationWebserviceModel& model = *victimIdentificationWebserviceModel;
    StepLists::pickInto(categoryModelData, selectedRows.first(), value, model.category, model.categoryId,
                        imgViewCheckCategory);
}

void VictimIdentificationViewController::nationalityPicked(const QList<int>& selectedRows,
                                                           const QVariant& selectedValue)
{
    const QString value = anyToString(selectedValue);
    lblNationalityValue->setText(value);
    if (selectedRows.isEmpty())
        return;
    VictimIdentificationWebserviceModel& model = *victimIdentificationWebserviceModel;
    StepLists::pickInto(nationalityModelData, selectedRows.first(), value, model.nationality, model.nationalityId,
                        imgViewCheckNationality);
}

// The id stored here is what counts later: copyFormToModel() looks the title up from it again
// before validation.
void VictimIdentificationViewController::placeOfIssuePicked(const QList<int>& selectedRows,
                                                            const QVariant& selectedValue)
{
    const QString value = anyToString(selectedValue);
    lblPlaceOfIssueValue->setText(value);
    if (selectedRows.isEmpty())
        return;
    VictimIdentificationWebserviceModel& model = *victimIdentificationWebserviceModel;
    StepLists::pickInto(placeOfIssueModelData, selectedRows.first(), value, model.otherIdPlaceOfIssue,
                        model.otherIdPlaceOfIssueId, imgViewCheckPlaceOfIssue);
}

// Changing the type resets what hangs on it. Picking row 2 stores that entry's id and title,
// empties the number and place and shows both rows; picking row 0 stores no title and hides them,
// so no place is asked for.
void VictimIdentificationViewController::otherIdPicked(const QList<int>& selectedRows, const QVariant& selectedValue)
{
    const QString value = anyToString(selectedValue);
    lblOtherIdValue->setText(value);
    if (selectedRows.isEmpty())
        return;
    const int row = selectedRows.first();
    // A row outside the list falls back to the "Select" entry instead of reading past the end.
    const DropDownModel type = otherIdsModelData.value(row, selectRow());
    VictimIdentificationWebserviceModel& model = *victimIdentificationWebserviceModel;
    model.otherId = type.id;
    model.otherIdTitle = row == 0 ? QString() : value;
    // Number and place are dropped on each pick, even when the same type is chosen again, so a
    // number entered for one document cannot be sent under another.
    model.otherIdValue.clear();
    model.otherIdPlaceOfIssueId.clear();
    model.otherIdPlaceOfIssue.clear();
    setRowsShown(row != 0);
    lblOtherIdNumberStatic->setText(type.title);
    tfOtherIdNumber->setPlaceholder(type.placeHolderString);
    tfOtherIdNumber->clear();
    // The places may not have been loaded yet, and first() must not be called on an empty list.
    lblPlaceOfIssueValue->setText(placeOfIssueModelData.isEmpty() ? selectText() : placeOfIssueModelData.first().title);
    imgViewCheckPassportNo->hide();
    showMark(imgViewCheckPlaceOfIssue, false);
}
