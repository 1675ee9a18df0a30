/*
 * Runs the form for the contact details of an informer or an NGO, with one set of fields serving
 * both: the wizard's lodging type decides which rows show, which are locked and what is stored.
 * viewDidLoad fills the fields from the user's profile and then from a model delivered by
 * fillStep, and each appearance sets layout and locks again. Edits are filtered as they are typed,
 * which also moves the check marks. validateStep copies the form into informerDetailWebModel
 * before it checks the fields. For a victim, or outside a wizard, layout, locks and copying do
 * nothing and validation passes.
 */
#include "RegisterGrievance/Steps/InformerDetailsViewController.h"

#include "Base/AllowedCharacters.h"
#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/StringHelpers.h"
#include "Base/UserModel.h"
#include "Login/Core/LoginChecks.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "RegisterGrievance/StepCard.h"
#include "RegisterGrievance/StepForm.h"
#include "UI/AppStoryboard.h"
#include "UI/FormStyle.h"
#include "UI/GradientView.h"
#include "UI/LocalizedLabel.h"
#include "UI/RaisePlaceholder.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

REGISTER_SCREEN(AppStoryboard::informerDetails, InformerDetailsViewController)

namespace {

const QString kDigits = QStringLiteral("1234567890");

using StringHelpers::isBlank;

// Returns a label without text; styleLabels writes the text and fits the height later. The parent
// widget owns the label.
QLabel* makePrefix(QWidget* parent, const QString& name)
{
    auto* prefix = new QLabel(parent);
    prefix->setObjectName(name);
    prefix->setFont(UIFont::regularValueFont());
    FormStyle::setTextColor(prefix, UIColor::customBlack());
    return prefix;
}

} // namespace

// The model is created here so that the pointer is never null: copyFormToModel and resetStep
// follow it without a test, and fillStep replaces it only with a model it has found.
InformerDetailsViewController::InformerDetailsViewController(QWidget* parent)
    : ViewController(parent), informerDetailWebModel(std::make_shared<InformerDetailsWebserviceModel>())
{
    setObjectName(QStringLiteral("InformerDetailsViewController"));
}

void InformerDetailsViewController::loadView()
{
    ViewController::loadView();
    const StepCard card = StepCard::build(this, viewMain, scrlView, viewContentScrollView, viewShadow);
    buildCard(card.face, card.form);
}

void InformerDetailsViewController::buildCard(GradientView* face, QVBoxLayout* form)
{
    form->setSpacing(14);
    lblInformationDetail = StepCard::addTitle(QStringLiteral("Informer Details"),
                                              QStringLiteral("lblInformationDetail"), face, form, false);

    // One line of the table below. The last three members point at the class's own pointers, so
    // the loop can store the widgets it makes without naming each one.
    struct RowSpec {
        const char* caption;
        const char* field;
        const char* mark;
        bool required;
        RaisePlaceholder** fieldOut;
        LocalizedLabel** captionOut;
        QLabel** markOut;
    };
    // The order here is the order on screen and also that of tfValues. A new field needs a line
    // here to be styled, locked and reset along with the others.
    const RowSpec rows[] = {
        {"NGO ID", "tfNGOID", "imgNGOID", true, &tfNGOID, &lblNGOIDStatic, &imgNGOID},
        {"NGO Pancard No", "tfNGOPanNo", "imgNGOPanNo", true, &tfNGOPanNo, &lblNGOPancardNoStatic, &imgNGOPanNo},
        {"First Name", "tfFirstName", "imgFirstName", true, &tfFirstName, &lblFirstNameStatic, &imgFirstName},
        {"Middle Name", "tfMiddleName", "imgMiddleName", false, &tfMiddleName, &lblMiddleNameStatic, &imgMiddleName},
        {"Last Name", "tfLastName", "imgLastName", true, &tfLastName, &lblLastNameStatic, &imgLastName},
        {"Landline No.", "tfLandLine", "imgLandLine", false, &tfLandLine, &lblLandlineStatic, &imgLandLine},
        {"Mobile No.", "tfMobile", "imgMobile", true, &tfMobile, &lblMobileStatic, &imgMobile},
        {"Email Id", "tfEmail", "imgEmail", true, &tfEmail, &lblEmailStatic, &imgEmail},
    };
    for (const RowSpec& spec : rows) {
        StepForm::FieldRow row =
            StepForm::makeFieldRow(face, QString::fromLatin1(spec.caption), QString::fromLatin1(spec.field),
                                   QString::fromLatin1(spec.mark), spec.required);
        *spec.fieldOut = row.field;
        *spec.captionOut = row.caption;
        *spec.markOut = row.check;
        lblTitles.append(row.caption);
        // Rows without an asterisk are left out, since styleLabels goes through the list with no
        // null test.
        if (row.asterisk)
            lblAsterisks.append(row.asterisk);
        tfValues.append(row.field);
        // This comparison works because the member was assigned a few lines above. Position 0 puts
        // the prefix in front of the field.
        if (row.field == tfLandLine) {
            lblLandLineExtention = makePrefix(row.row, QStringLiteral("lblLandLineExtention"));
            row.fieldLine->insertWidget(0, lblLandLineExtention);
        } else if (row.field == tfMobile) {
            lblCountryCode = makePrefix(row.row, QStringLiteral("lblCountryCode"));
            row.fieldLine->insertWidget(0, lblCountryCode);
        }
        form->addWidget(row.row);
    }
    lblNGOPancardNoStatic->setObjectName(QStringLiteral("lblNGOPancardNoStatic"));
    lblLandlineStatic->setObjectName(QStringLiteral("lblLandlineStatic"));
    // Input hints steer an on-screen keyboard but do not stop other characters from a paste or a
    // hardware keyboard; textField1ShouldChangeCharactersIn does the refusing.
    tfMobile->setInputMethodHints(Qt::ImhDigitsOnly);
    tfLandLine->setInputMethodHints(Qt::ImhDigitsOnly);
    tfEmail->setInputMethodHints(Qt::ImhEmailCharactersOnly);
}

// The order matters. The marks are hidden before the fill methods turn some on, and the profile
// goes in before the edited model so that the edited values win.
void InformerDetailsViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    styleCard();
    styleTextFields();
    styleLabels();
    setMarkersVisible(false);
    fillFromProfile();
    fillFromEditedModel();
}

void InformerDetailsViewController::styleCard()
{
    FormStyle::styleCard(viewShadow);
}

void InformerDetailsViewController::styleTextFields()
{
    StepCard::styleTextFields(tfValues, this);
    // Capitals only, as the keyboard would give them.
    tfNGOPanNo->setInputMethodHints(tfNGOPanNo->inputMethodHints() | Qt::ImhUppercaseOnly);
}

void InformerDetailsViewController::styleLabels()
{
    // as_const keeps the loop from detaching the shared Qt list, which could copy it for nothing.
    for (LocalizedLabel* label : std::as_const(lblTitles)) {
        StepForm::styleCaption(label);
        increaseHeightConstraintsOnPad(label, 20);
    }
    for (LocalizedLabel* label : std::as_const(lblAsterisks))
        StepForm::styleAsterisk(label);
    StepForm::styleSectionTitle(lblInformationDetail);
    // The prefixes are for display: copyFormToModel reads the fields alone, so neither "079 -" nor
    // "+ 91 -" becomes part of a stored number.
    lblLandLineExtention->setText(QStringLiteral("079 -"));
    lblCountryCode->setText(QStringLiteral("+ 91 -"));
    // Each prefix sits on the line of its field's text.
    for (auto [prefix, field] : {std::pair(lblLandLineExtention, tfLandLine), std::pair(lblCountryCode, tfMobile)}) {
        // Height and margins are read once, so the text fields have to be styled first, as
        // viewDidLoad does. With Qt's default maximum height of 16777215 the prefix would be
        // stretched far beyond its line.
        prefix->setFixedHeight(field->maximumHeight());
        prefix->setContentsMargins(0, field->textMargins().top(), 0, field->textMargins().bottom());
    }
}

void InformerDetailsViewController::showMark(QLabel* mark, bool shown)
{
    toggleCheckImageConstraints(mark, shown);
}

// The NGO marks go off whatever the argument is. The optional middle name and landline are not
// touched, as their marks take no part in filling or checking.
void InformerDetailsViewController::setMarkersVisible(bool visible)
{
    showMark(imgNGOID, false);
    showMark(imgNGOPanNo, false);
    for (QLabel* mark : {imgFirstName, imgLastName, imgMobile, imgEmail})
        showMark(mark, visible);
}

// The first name is left out because its field doubles as the NGO name; applyLodgingLocks fills it
// once the mode is known.
void InformerDetailsViewController::fillFromProfile()
{
    const UserModel user = UserModel::loadUserDetail();
    tfMiddleName->setText(user.middlename);
    tfLastName->setText(user.lastname);
    tfMobile->setText(user.mobileNo);
    tfEmail->setText(user.email);
    for (QLabel* mark : {imgLastName, imgMobile, imgEmail})
        showMark(mark, true);
}

// Puts a model delivered by fillStep into the fields. A non-empty accessibilityHint is the sign
// that there is one; a model freshly made by the constructor normally leaves the profile's values
// alone.
void InformerDetailsViewController::fillFromEditedModel()
{
    InformerDetailsWebserviceModel& model = *informerDetailWebModel;
    if (model.accessibilityHint.isEmpty())
        return;
    // The hint is used up here, so a second call would not write the stored values over what the
    // user has typed since.
    model.accessibilityHint.clear();
    // Blank values are skipped, so a field the stored model lacks keeps what the profile put
    // there.
    const auto put = [this](const QString& value, RaisePlaceholder* field, QLabel* mark) {
        if (isBlank(value))
            return;
        field->setText(value);
        if (mark)
            showMark(mark, true);
    };
    // An empty optional equals no value, so without a mode neither branch runs.
    const std::optional<LodgingGrievanceFor> mode = lodgingMode();
    if (mode == LodgingGrievanceFor::informer) {
        put(model.firstName, tfFirstName, imgFirstName);
        put(model.middleName, tfMiddleName, imgMiddleName);
        put(model.lastName, tfLastName, imgLastName);
        put(model.landline, tfLandLine, nullptr);
        put(model.mobileNo, tfMobile, imgMobile);
        put(model.email, tfEmail, imgEmail);
    } else if (mode == LodgingGrievanceFor::ngo) {
        // The NGO name goes into the first name field, the one applyLayoutForMode relabels "NGO
        // Name".
        put(model.ngo_name, tfFirstName, imgFirstName);
        put(model.ngoId, tfNGOID, imgNGOID);
        put(model.ngoPanNo, tfNGOPanNo, imgNGOPanNo);
        put(model.mobileNo, tfMobile, imgMobile);
        put(model.email, tfEmail, imgEmail);
    }
}

void InformerDetailsViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    prepareForm();
}

// Runs on each appearance because the lodging type may have changed in the wizard since the last
// one. The view is loaded first, as both steps reach into the widgets.
void InformerDetailsViewController::prepareForm()
{
    loadViewIfNeeded();
    if (const std::optional<LodgingGrievanceFor> mode = lodgingMode())
        applyLayoutForMode(*mode);
    applyLodgingLocks();
}

// Looks the mode up in the wizard around this screen each time and keeps no copy, so a change
// there counts at once. Empty when there is no wizard or it has no type yet.
std::optional<LodgingGrievanceFor> InformerDetailsViewController::lodgingMode() const
{
    const RegisterGrievanceContainerViewController* container = RegisterGrievanceContainerViewController::of(this);
    return container ? container->wizard.lodgingType() : std::nullopt;
}

void InformerDetailsViewController::applyLayoutForMode(LodgingGrievanceFor mode)
{
    if (mode == LodgingGrievanceFor::victim)
        return;
    const bool ngo = mode == LodgingGrievanceFor::ngo;
    // The field's parent is its row, so hiding it takes the caption and the mark along.
    tfNGOID->parentWidget()->setVisible(ngo);
    tfNGOPanNo->parentWidget()->setVisible(ngo);
    lblFirstNameStatic->setText(localizedString(ngo ? QStringLiteral("NGO Name") : QStringLiteral("First Name")));
    lblInformationDetail->setText(
        localizedString(ngo ? QStringLiteral("NGO Details") : QStringLiteral("Informer Details")));
    // A hidden row keeps its text. That text does not reach the model, because copyFormToModel
    // clears the members that belong to the other mode.
    for (RaisePlaceholder* field : {tfMiddleName, tfLastName, tfLandLine})
        field->parentWidget()->setVisible(!ngo);
}

// Locks every field first and then opens those the mode lets the user type, so no lock state from
// an earlier mode is left over. In NGO mode the mobile number and the e-mail stay locked.
void InformerDetailsViewController::applyLodgingLocks()
{
    const std::optional<LodgingGrievanceFor> mode = lodgingMode();
    if (!mode || *mode == LodgingGrievanceFor::victim)
        return;
    // Stores the current mode and returns the one of the previous appearance. First visit as NGO:
    // the result is empty, so the name is taken from the model. Second visit as NGO: the result is
    // ngo, so the typed text stays. After a visit as informer the name is taken from the model
    // again, since the field held the user's first name.
    const std::optional<LodgingGrievanceFor> shownBefore = std::exchange(m_shownMode, mode);
    for (RaisePlaceholder* field : std::as_const(tfValues))
        StepForm::setLocked(field, true);
    if (*mode == LodgingGrievanceFor::informer) {
        const UserModel user = UserModel::loadUserDetail();
        // The profile fill supplies no landline, so the user has to be able to type one.
        StepForm::setLocked(tfLandLine, false);
        // Only a middle name the profile lacks can be typed; one the user typed stays editable.
        StepForm::setLocked(tfMiddleName, !isBlank(user.middlename));
        // Written again each time because the field may still hold an NGO name from a visit in the
        // other mode.
        tfFirstName->setText(user.firstname);
        showMark(imgFirstName, !isBlank(user.firstname));
        return;
    }
    for (RaisePlaceholder* field : {tfNGOID, tfNGOPanNo, tfFirstName})
        StepForm::setLocked(field, false);
    // An NGO name typed on an earlier visit in this mode is kept, stored or not.
    if (shownBefore != LodgingGrievanceFor::ngo)
        tfFirstName->setText(informerDetailWebModel->ngo_name);
    showMark(imgFirstName, !isBlank(tfFirstName->text()));
}

// Decides on an edit before it takes effect: true lets the field apply it, false leaves the text
// as it is. The marks set here guide the user; validateStep makes its own checks and does not read
// them.
bool InformerDetailsViewController::textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                                                       const QString& replacementString)
{
    // Works on a copy of the text, so the field is unchanged. With "98" in the field, an insertion
    // of "7" at position 2 gives "987".
    const QString newText = textField->text().replace(range.location, range.length, replacementString);
    if (textField == tfNGOID) {
        if (!AllowedCharacters::consistsOf(replacementString, lettersAndDigits()))
            return false;
        showMark(imgNGOID, !isBlank(newText));
        return true;
    }
    if (textField == tfNGOPanNo) {
        if (!AllowedCharacters::consistsOf(replacementString, lettersAndDigits()) || newText.size() > 10)
            return false;
        const QString upper = replacementString.toUpper();
        // Text that is already in capitals can go in the normal way, and the field applies it
        // itself.
        if (upper == replacementString)
            return acceptPan(newText);
        // Typed letters come out as capitals.
        const QString capitalised = textField->text().replace(range.location, range.length, upper);
        // The edit is carried out here, so false has to be returned or the field would insert the
        // letter a second time. Typing "d" after "ABC": the text becomes "ABCD" and the cursor
        // goes to 3 + 1 = 4. The cursor is set by hand because setText moves it to the end, which
        // is wrong for an edit in the middle.
        textField->setText(capitalised);
        textField->setCursorPosition(range.location + int(upper.size()));
        acceptPan(capitalised);
        return false;
    }
    if (textField == tfFirstName || textField == tfLastName) {
        if (!AllowedCharacters::consistsOf(replacementString, lettersAndSpace()))
            return false;
        // The mark needs three characters that are not all blanks: "Al" gets none, "Ala" does.
        showMark(textField == tfFirstName ? imgFirstName : imgLastName, newText.size() > 2 && !isBlank(newText));
        return true;
    }
    // Digits alone are refused, so hyphens, dots and letters of any script pass.
    if (textField == tfMiddleName)
        return std::none_of(replacementString.cbegin(), replacementString.cend(), [](QChar c) { return c.isDigit(); });
    if (textField == tfEmail) {
        // The whole new text is tested, so a pasted address with a blank in it is refused and not
        // shortened.
        if (newText.contains(u' ') || newText.contains(u'\n'))
            return false;
        showMark(imgEmail, LoginChecks::isValidEmail(newText));
        return true;
    }
    if (textField == tfMobile) {
        // The rule looks at the resulting text, so it covers deletions too: removing the 9 from
        // "9512345678" would leave a leading 5 and is refused. The blank test comes first because
        // at(0) needs a character to read.
        const bool accepted = AllowedCharacters::consistsOf(replacementString, kDigits) && newText.size() <= 10 &&
                              (isBlank(newText) || QStringLiteral("6789").contains(newText.at(0)));
        // After a refused edit the old text stays, so its mark has to stay as well.
        if (accepted)
            showMark(imgMobile, newText.size() == 10);
        return accepted;
    }
    if (textField == tfLandLine)
        return AllowedCharacters::consistsOf(replacementString, kDigits) && newText.size() < 9;
    return true;
}

// Sets the mark and always accepts: a number still being typed is not yet valid, and refusing it
// would make typing impossible.
bool InformerDetailsViewController::acceptPan(const QString& newText)
{
    showMark(imgNGOPanNo, StringHelpers::isValidPAN(newText));
    return true;
}

// Writes the members of the current mode and clears those of the other, so a user who switches
// from informer to NGO does not leave a landline or last name in the model.
void InformerDetailsViewController::copyFormToModel()
{
    const std::optional<LodgingGrievanceFor> mode = lodgingMode();
    if (!mode || *mode == LodgingGrievanceFor::victim)
        return;
    InformerDetailsWebserviceModel& model = *informerDetailWebModel;
    const auto text = [](const RaisePlaceholder* field) { return StepForm::trimmedOfBlanks(field->text()); };
    if (*mode == LodgingGrievanceFor::informer) {
        model.ngoId.clear();
        model.ngoPanNo.clear();
        model.ngo_name.clear();
        model.firstName = text(tfFirstName);
        model.middleName = text(tfMiddleName);
        model.lastName = text(tfLastName);
        model.landline = text(tfLandLine);
    } else {
        model.firstName.clear();
        model.middleName.clear();
        model.lastName.clear();
        model.landline.clear();
        model.ngoId = text(tfNGOID);
        model.ngoPanNo = text(tfNGOPanNo);
        model.ngo_name = text(tfFirstName);
    }
    model.email = text(tfEmail);
    model.mobileNo = text(tfMobile);
}

// The form is copied before the checks, so the model holds what was typed even when a check fails.
// The && chain stops at the first failure, so one message appears at a time, for the topmost wrong
// field.
bool InformerDetailsViewController::validateStep()
{
    loadViewIfNeeded();
    copyFormToModel();
    const std::optional<LodgingGrievanceFor> mode = lodgingMode();
    // Here isFirstNameValid checks the NGO name, which sits in the same field.
    if (mode == LodgingGrievanceFor::ngo)
        return isNGOIDValid() && isNGOPanNoValid() && isFirstNameValid() && isMobileValid() && isEmailValid();
    if (mode == LodgingGrievanceFor::informer)
        return isFirstNameValid() && isLastNameValid() && isMobileValid() && isEmailValid();
    return true;
}

bool InformerDetailsViewController::failOpening(const QString& message, RaisePlaceholder* field)
{
    // A locked value from the profile that fails its check would hold the user here for good.
    if (StepForm::isLocked(field))
        StepForm::setLocked(field, false);
    return StepForm::fail(message, field);
}

// Uses fail directly, where the name, mobile and e-mail checks use failOpening: in NGO mode this
// field is already unlocked.
bool InformerDetailsViewController::isNGOIDValid()
{
    if (isBlank(tfNGOID->text()))
        return StepForm::fail(QStringLiteral("Enter NGO ID"), tfNGOID);
    return true;
}

bool InformerDetailsViewController::isNGOPanNoValid()
{
    if (isBlank(tfNGOPanNo->text()))
        return StepForm::fail(QStringLiteral("Enter NGO Pancard No"), tfNGOPanNo);
    if (!StringHelpers::isValidPAN(tfNGOPanNo->text()))
        return StepForm::fail(QStringLiteral("Enter Valid NGO Pancard No"), tfNGOPanNo);
    return true;
}

// Tells an empty name from a short one so that each gets its own message. "  Al " counts as 2
// characters and is too short.
bool InformerDetailsViewController::checkName(RaisePlaceholder* field, const QString& emptyMessage,
                                              const QString& shortMessage)
{
    if (isBlank(field->text()))
        return failOpening(emptyMessage, field);
    // Counted as it is stored, without the blanks around it.
    if (StepForm::trimmedOfBlanks(field->text()).size() < 3)
        return failOpening(shortMessage, field);
    return true;
}

bool InformerDetailsViewController::isFirstNameValid()
{
    return checkName(tfFirstName, QStringLiteral("Enter First Name"),
                     QStringLiteral("First Name should not be less than 3 characters"));
}

bool InformerDetailsViewController::isLastNameValid()
{
    return checkName(tfLastName, QStringLiteral("Enter last Name"),
                     QStringLiteral("Last Name should not be less than 3 characters"));
}

bool InformerDetailsViewController::isMobileValid()
{
    const QString text = tfMobile->text();
    if (isBlank(text))
        return failOpening(QStringLiteral("Please Enter Mobile Number"), tfMobile);
    // The first digit is tested before the length, so "512" is reported as an invalid number and
    // "98" as one that lacks digits. The blank test above makes sure there is a character to read.
    if (!QStringLiteral("6789").contains(text.at(0)))
        return failOpening(QStringLiteral("Please Enter valid Mobile Number"), tfMobile);
    if (text.size() < 10)
        return failOpening(QStringLiteral("Please enter 10 digit valid mobile number"), tfMobile);
    return true;
}

bool InformerDetailsViewController::isEmailValid()
{
    if (isBlank(tfEmail->text()))
        return failOpening(QStringLiteral("Please Enter Email ID"), tfEmail);
    if (!LoginChecks::isValidEmail(tfEmail->text()))
        return failOpening(QStringLiteral("Please enter valid email"), tfEmail);
    return true;
}

// Hands out the live model without reading the form, so it holds the text as of the last
// copyFormToModel; validateStep has to run first for fresh values.
StepModelAndKind InformerDetailsViewController::currentStepModel()
{
    return {informerDetailWebModel, RegisterGrievanceStepKind::informerDetails};
}

// Clears what the user can type again and keeps what came from the profile. An informer keeps the
// first and last name, mobile number and e-mail; an NGO keeps just the last two, while they are
// locked.
void InformerDetailsViewController::resetStep()
{
    loadViewIfNeeded();
    InformerDetailsWebserviceModel& model = *informerDetailWebModel;
    if (lodgingMode() == LodgingGrievanceFor::informer) {
        tfNGOID->clear();
        tfNGOPanNo->clear();
        if (!StepForm::isLocked(tfMiddleName))
            tfMiddleName->clear();
        tfLandLine->clear();
        // The four fields kept here are the ones whose marks this call turns on; it also hides the
        // NGO marks.
        setMarkersVisible(true);
        model.middleName.clear();
        model.landline.clear();
        // Read back from the field because a locked middle name was not cleared above and must
        // stay in the model. An unlocked one is empty by now.
        model.middleName = StepForm::trimmedOfBlanks(tfMiddleName->text());
        return;
    }
    // The locked mobile and e-mail come from the profile and cannot be typed again.
    const bool ngo = lodgingMode() == LodgingGrievanceFor::ngo;
    // The lock decides, not the field alone: a mobile number that failOpening has unlocked can be
    // typed again, so it is cleared like the rest.
    for (RaisePlaceholder* field : std::as_const(tfValues)) {
        if (!(ngo && StepForm::isLocked(field) && (field == tfMobile || field == tfEmail)))
            field->clear();
    }
    setMarkersVisible(false);
    // All marks were just hidden, so the two fields that may have kept their text get theirs back.
    if (ngo) {
        showMark(imgMobile, !isBlank(tfMobile->text()));
        showMark(imgEmail, !isBlank(tfEmail->text()));
    }
    // The mobile number and e-mail kept in the form return to the model with the next
    // copyFormToModel.
    model.clearFields(false);
}

// Takes over the informer model from the list, or keeps the present one if the list has none. It
// does not touch the widgets: viewDidLoad moves the values into the fields, so this has to run
// before the view loads.
void InformerDetailsViewController::fillStep(const StepModelList& models)
{
    std::shared_ptr<InformerDetailsWebserviceModel> model = firstStepModel<InformerDetailsWebserviceModel>(models);
    if (!model)
        return;
    // The object is shared and not copied, so later edits to the form are written into the very
    // model the list holds.
    informerDetailWebModel = model;
    model->accessibilityHint = QString::fromLatin1(kEditedDataHint);
}
