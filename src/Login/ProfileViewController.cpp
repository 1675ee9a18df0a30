/*
 * Builds the Profile form in code, fills it from the stored user and sends the edited values back.
 * loadView creates the widgets and outlets, then viewDidLoad styles them and loads data, so the
 * setup methods rely on every outlet being set. The chosen gender lives in two places that must
 * agree: the text of lblValueGender, which is validated, and the isSelected flags in
 * genderModelData, which supply the id to send. Saving runs as a chain: checks, copy to the
 * request model, edit call, fetch of the user, storing it, a notification, and the signal for the
 * home tab.
 */
#include "Login/ProfileViewController.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/DropDownResponseModel.h"
#include "Base/Enums.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/NotificationCenter.h"
#include "Base/UserModel.h"
#include "Login/Core/LoginCalls.h"
#include "Login/Core/LoginChecks.h"
#include "Platform/ImageAssets.h"
#include "Platform/KeyboardManager.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/FormStyle.h"
#include "UI/Global.h"
#include "UI/GradientView.h"
#include "UI/HeaderView.h"
#include "UI/HeaderViewController.h"
#include "UI/LocalizedButton.h"
#include "UI/LocalizedLabel.h"
#include "UI/RaisePlaceholder.h"
#include "UI/RequestGate.h"
#include "UI/ServiceFeedback.h"
#include "UI/StringPickerViewController.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

REGISTER_SCREEN(AppStoryboard::profile, ProfileViewController)

namespace {

// Kept as a translation key, not as display text. Both the label and the comparison in
// isGenderSelected pass it through localizedString, so they match in whatever language is active.
const QString kSelect = QStringLiteral("Select");

// The save copies names and addresses without the blanks and tabs around them; line ends stay.
QString trimmedOfSpacesAndTabs(const QString& text)
{
    auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    // Two indexes close in from both ends. For a space, a tab, "Ann" and a space (6 characters),
    // start stops at 2 and end at 5, so mid(2, 3) gives "Ann". For blank-only text start reaches
    // end, the second loop does not run and the result is empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// Gives null when the screen has no parent controller or sits in another kind of container, so
// callers have to test the result.
HeaderViewController* hostOf(ViewController* screen)
{
    return qobject_cast<HeaderViewController*>(screen->parentViewController());
}

} // namespace

ProfileViewController::ProfileViewController(QWidget* parent)
    : ViewController(parent), m_profileWebServicesModel(new ProfileWebServicesModel(this)),
      m_loginWebserviceModel(new LoginWebserviceModel(this))
{
    setObjectName(QStringLiteral("ProfileViewController"));
}

// The id is the raw enum value and goes to the server untranslated; the display name is the same
// text with its first letter raised and then localized. An id of "male" would look up the key
// "Male", so each gender needs a translation under its capitalised form.
QVariantList ProfileViewController::genderList()
{
    QVariantList list;
    for (const Gender gender : {Gender::male, Gender::female, Gender::transgender}) {
        const QString id = rawValue(gender);
        const QString name = id.left(1).toUpper() + id.mid(1);
        list.append(QVariantMap{{"value", localizedString(name)}, {"id", id}});
    }
    return list;
}

void ProfileViewController::loadView()
{
    ViewController::loadView();
    viewMain = new QWidget(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(viewMain);
    // This call fills both scrlView and viewContentScrollView. It has to come before the layout
    // below and before buildCard, which uses viewContentScrollView as the parent of the card.
    scrlView = FormStyle::makeScrollArea(viewMain, QStringLiteral("scrlView"), &viewContentScrollView,
                                         QStringLiteral("viewContentScrollView"));

    auto* content = new QVBoxLayout(viewContentScrollView);
    content->setContentsMargins(0, 0, 0, 0);
    auto* cardRow = new QHBoxLayout;
    cardRow->setObjectName(QStringLiteral("changeConstraint"));
    cardRow->setContentsMargins(16, 20, 16, 28);
    cardRow->addWidget(buildCard());
    content->addLayout(cardRow);
    content->addStretch();
}

QWidget* ProfileViewController::buildCard()
{
    // The face receives the contents, while viewShadow is filled through the pointer and is the
    // outer widget returned at the end. On a pad the width is capped at 560; elsewhere
    // QWIDGETSIZE_MAX means no cap.
    GradientView* face = FormStyle::makeCard(viewContentScrollView, &viewShadow, isIPad() ? 560 : QWIDGETSIZE_MAX);

    auto* faceLayout = new QVBoxLayout(face);
    faceLayout->setContentsMargins(20, 22, 20, 24);
    faceLayout->setSpacing(16);

    // The user's round badge opens the card, as on the login screen.
    auto* badge = new GradientView(face);
    badge->setObjectName(QStringLiteral("viewUserBadge"));
    const int badgeSize = isIPad() ? 96 : 76;
    badge->setFixedSize(badgeSize, badgeSize);
    badge->setColors({UIColor::customLoginBlue()});
    // Half the side length turns the square into a circle: 76 gives a radius of 38, and 96 gives
    // 48. Width, height and radius therefore all come from badgeSize.
    badge->setCornerRadius(badgeSize / 2.0);
    auto* badgeLayout = new QVBoxLayout(badge);
    auto* badgeImage = new QLabel(badge);
    badgeImage->setObjectName(QStringLiteral("imgViewUser"));
    badgeImage->setAlignment(Qt::AlignCenter);
    badgeImage->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_login_user"), QSize(badgeSize / 2, badgeSize / 2),
                                              UIColor::customWhite()));
    badgeLayout->addWidget(badgeImage);
    faceLayout->addWidget(badge, 0, Qt::AlignHCenter);

    lblPersonalInfromation = new LocalizedLabel(QStringLiteral("Personal Information"), face);
    lblPersonalInfromation->setObjectName(QStringLiteral("lblPersonalInfromation"));
    lblPersonalInfromation->setFont(UIFont::boldMediumFont());
    FormStyle::setTextColor(lblPersonalInfromation, UIColor::darkBlue());
    faceLayout->addWidget(lblPersonalInfromation);

    viewDetail = new QWidget(face);
    viewDetail->setObjectName(QStringLiteral("viewDetail"));
    auto* detail = new QVBoxLayout(viewDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setSpacing(14);
    detail->addWidget(addTextRow(viewDetail, lblFirstNameStatic, QStringLiteral("First Name"), tfFirstName,
                                 QStringLiteral("tfFirstName"), true));
    detail->addWidget(addTextRow(viewDetail, lblMiddleNameStatic, QStringLiteral("Middle Name"), tfMiddleName,
                                 QStringLiteral("tfMiddleName"), false));
    detail->addWidget(addTextRow(viewDetail, lblLastNameStatic, QStringLiteral("Last Name"), tfLastName,
                                 QStringLiteral("tfLastName"), true));
    detail->addWidget(addGenderRow(viewDetail));
    detail->addWidget(addTextRow(viewDetail, lblMobileStatic, QStringLiteral("Mobile No."), tfMobile,
                                 QStringLiteral("tfMobile"), true));
    detail->addWidget(
        addTextRow(viewDetail, lblEmailStatic, QStringLiteral("Email Id"), tfEmail, QStringLiteral("tfEmail"), true));
    faceLayout->addWidget(viewDetail);
    faceLayout->addSpacing(8);

    viewSave = new GradientView(face);
    viewSave->setObjectName(QStringLiteral("viewSave"));
    viewSave->setFixedHeight(50);
    auto* saveLayout = new QHBoxLayout(viewSave);
    saveLayout->setContentsMargins(0, 0, 0, 0);
    btnSave = new LocalizedButton(QStringLiteral("Save"), viewSave);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setFlat(true);
    btnSave->setCursor(Qt::PointingHandCursor);
    btnSave->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    // A push button is fixed in height by default. Expanding both ways makes it fill the 50-pixel
    // bar, so a click anywhere on the coloured area counts as Save.
    btnSave->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    saveLayout->addWidget(btnSave);
    connect(btnSave, &QPushButton::clicked, this, &ProfileViewController::btnSaveTapped);
    faceLayout->addWidget(viewSave);
    return viewShadow;
}

// Registers the caption in lblTitles and, for a required field, an asterisk in lblAsterisks. The
// asterisk is created without text; setupLabels walks the two lists later to set fonts, colours
// and the "*" itself. A caption made elsewhere and not added to the list would miss that styling.
LocalizedLabel* ProfileViewController::makeCaption(QWidget* parent, const QString& key, const QString& name,
                                                   bool required)
{
    auto* caption = new LocalizedLabel(key, parent);
    caption->setObjectName(name);
    lblTitles.append(caption);
    if (required) {
        auto* asterisk = new LocalizedLabel(QString(), parent);
        asterisk->setObjectName(name + QStringLiteral("Asterisk"));
        lblAsterisks.append(asterisk);
    }
    return caption;
}

QWidget* ProfileViewController::makeRow(QWidget* parent, LocalizedLabel*& caption, const QString& key,
                                        const QString& captionName, bool required)
{
    auto* row = new QWidget(parent);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* captionRow = new QHBoxLayout;
    captionRow->setSpacing(2);
    caption = makeCaption(row, key, captionName, required);
    captionRow->addWidget(caption);
    // makeCaption has just appended this row's asterisk, so last() is the right one. Creating
    // another required caption between the two steps would put the wrong asterisk here, and
    // without the required test last() could run on an empty list.
    if (required)
        captionRow->addWidget(lblAsterisks.last());
    captionRow->addStretch();
    layout->addLayout(captionRow);
    return row;
}

QWidget* ProfileViewController::addTextRow(QWidget* parent, LocalizedLabel*& caption, const QString& key,
                                           RaisePlaceholder*& field, const QString& fieldName, bool required)
{
    // The caption's object name is derived from the field's by dropping the two-letter prefix:
    // "tfFirstName" becomes "FirstName" and then "lblFirstNameStatic". A field name without such a
    // prefix would lose its first two real letters.
    QWidget* row = makeRow(parent, caption, key, QStringLiteral("lbl%1Static").arg(fieldName.mid(2)), required);
    field = new RaisePlaceholder(row);
    field->setObjectName(fieldName);
    field->setFixedHeight(42);
    tfValues.append(field);
    row->layout()->addWidget(field);
    return row;
}

QWidget* ProfileViewController::addGenderRow(QWidget* parent)
{
    QWidget* row = makeRow(parent, lblGenderStatic, QStringLiteral("Gender"), QStringLiteral("lblGenderStatic"), true);
    // The static cast is valid because makeRow installs a QVBoxLayout on every row it returns. If
    // makeRow changes its layout type, this line has to change with it.
    auto* layout = static_cast<QVBoxLayout*>(row->layout());
    btnGender = new QPushButton(row);
    btnGender->setObjectName(QStringLiteral("btnGender"));
    btnGender->setFlat(true);
    btnGender->setCursor(Qt::PointingHandCursor);
    btnGender->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    btnGender->setFixedHeight(42);
    auto* buttonLayout = new QHBoxLayout(btnGender);
    buttonLayout->setContentsMargins(2, 0, 2, 0);
    lblValueGender = new QLabel(btnGender);
    lblValueGender->setObjectName(QStringLiteral("lblValueGender"));
    // The label covers most of the button. Letting mouse events pass through it, and through the
    // arrow below, is what makes a click on the text or the arrow reach btnGender.
    lblValueGender->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblValues.append(lblValueGender);
    imgViewDropdown = new QLabel(btnGender);
    imgViewDropdown->setObjectName(QStringLiteral("imgViewDropdown"));
    imgViewDropdown->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgViewDropdown->setFixedSize(16, 16);
    buttonLayout->addWidget(lblValueGender, 1);
    buttonLayout->addWidget(imgViewDropdown);
    connect(btnGender, &QPushButton::clicked, this, &ProfileViewController::btnGenderTapped);
    layout->addWidget(btnGender);

    auto* underline = new QWidget(row);
    underline->setObjectName(QStringLiteral("viewGenderSeparator"));
    underline->setFixedHeight(1);
    // A plain child widget does not paint its own background by default, so without this the
    // palette colour set below would not show and the line would be invisible.
    underline->setAutoFillBackground(true);
    QPalette palette = underline->palette();
    palette.setColor(QPalette::Window, UIColor::customSeparator());
    underline->setPalette(palette);
    layout->addWidget(underline);
    return row;
}

// The order matters. setupLabels writes "Select" into the gender label, genderListReceived
// replaces it while marking the stored gender, and fillFromStoredUser writes the final text.
// Running setupLabels last would wipe the stored gender from the label.
void ProfileViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    applyChangeConstraintOffset(viewContentScrollView);
    setupViews();
    setupTextFields();
    setupLabels();
    imgViewDropdown->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_down_arrow"), imgViewDropdown->size()));
    increaseHeightConstraintsOnPad(imgViewDropdown, 20);
    btnSave->setFont(UIFont::boldMediumFont());
    FormStyle::setTextColor(btnSave, UIColor::customWhite());
    increaseHeightConstraintsOnPad(viewSave, 20);

    // Balanced by the RequestGate::end call at the top of genderListReceived, which hides the
    // indicator again. The list is built locally, so both happen within this method.
    CustomActivityIndicator::shared().show(this);
    genderListReceived(DropDownResponseModel::fromList(QVariantMap{{"list", genderList()}}));
    fillFromStoredUser();
}

void ProfileViewController::setupViews()
{
    FormStyle::styleCard(viewShadow);
    viewSave->setCornerRadius(12);
    viewSave->setColors({UIColor::customLoginBlue(), UIColor::customLoginBlue()});
    viewSave->setGradient(QPointF(0, 0.5), QPointF(1, 0.5));
}

void ProfileViewController::setupTextFields()
{
    for (RaisePlaceholder* field : std::as_const(tfValues)) {
        field->setFont(UIFont::regularValueFont());
        field->setRaisePlaceholderDelegate(this);
        FormStyle::setTextColor(field, UIColor::customBlack());
        field->setUnderLineColor(UIColor::customSeparator());
        increaseHeightConstraintsOnPad(field, 20);
    }
    // Input hints only steer on-screen keyboards and do not stop other input. The mobile number is
    // enforced by textField1ShouldChangeCharactersIn, and the e-mail address is checked when
    // saving.
    tfMobile->setInputMethodHints(Qt::ImhDigitsOnly);
    tfEmail->setInputMethodHints(Qt::ImhEmailCharactersOnly);
}

void ProfileViewController::setupLabels()
{
    for (LocalizedLabel* label : std::as_const(lblTitles)) {
        FormStyle::setTextColor(label, UIColor::customSubtitle());
        label->setFont(UIFont::regularTitleFont());
    }
    for (LocalizedLabel* label : std::as_const(lblAsterisks)) {
        FormStyle::setTextColor(label, UIColor::customRed());
        label->setFont(UIFont::regularTitleFont());
        label->setText(QStringLiteral("*"));
    }
    for (QLabel* label : std::as_const(lblValues)) {
        FormStyle::setTextColor(label, UIColor::customBlack());
        label->setFont(UIFont::regularValueFont());
        label->setText(localizedString(kSelect));
        increaseHeightConstraintsOnPad(label, 20);
    }
    increaseHeightConstraintsOnPad(btnGender, 20);
}

// Ends the wait first, so the indicator goes away even when no list came. In that case
// genderModelData stays as it was.
void ProfileViewController::genderListReceived(const std::optional<DropDownResponseModel>& list)
{
    RequestGate::end(this);
    if (!list)
        return;
    // The "Select" entry with an empty id takes index 0 and the genders follow. With three genders
    // the list holds four entries, and the picker's row numbers are indexes into this same list.
    genderModelData = {DropDownModel(QVariantMap{{"value", localizedString(kSelect)}, {"id", QString()}})};
    genderModelData.append(list->list);
    const QString stored = rawValue(UserModel::loadUserDetail().gender);
    for (DropDownModel& entry : genderModelData)
        entry.isSelected = entry.id == stored;
    const auto marked = std::find_if(genderModelData.begin(), genderModelData.end(),
                                     [](const DropDownModel& entry) { return entry.isSelected; });
    // A stored gender that matches no entry falls back to "Select", so after a received list one
    // entry is marked. genderPicked and copyFormToModel build on that mark.
    if (marked == genderModelData.end()) {
        genderModelData.first().isSelected = true;
        lblValueGender->setText(genderModelData.first().title);
    } else {
        lblValueGender->setText(marked->title);
    }
}

// Overwrites whatever is in the form with the stored values. The gender text is built by the same
// capitalise-and-localize rule as in genderList, so it equals the matching entry's display name;
// the marks in genderModelData are not touched here.
void ProfileViewController::fillFromStoredUser()
{
    const UserModel user = UserModel::loadUserDetail();
    tfFirstName->setText(user.firstname);
    tfMiddleName->setText(user.middlename);
    tfLastName->setText(user.lastname);
    tfMobile->setText(user.mobileNo);
    tfEmail->setText(user.email);
    const QString id = rawValue(user.gender);
    lblValueGender->setText(localizedString(id.left(1).toUpper() + id.mid(1)));
}

// The title belongs to the shared header of the host, so it is written on each appearance; another
// screen may have changed it in between.
void ProfileViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (HeaderViewController* host = hostOf(this))
        host->viewHeader->lblHeaderTitle->setText(localizedString(QStringLiteral("Profile")));
}

void ProfileViewController::btnGenderTapped()
{
    showGenderPicker();
}

void ProfileViewController::showGenderPicker()
{
    QVariantList titles;
    for (const DropDownModel& entry : std::as_const(genderModelData))
        titles.append(entry.title);
    // The picker's callback can arrive after this screen has been destroyed. QPointer becomes null
    // then, and the callback does nothing instead of using a dead object. A confirmation without
    // rows is ignored as well.
    QPointer<ProfileViewController> self(this);
    StringPickerViewController::showPicker(
        PickerType::single, lblValueGender->text(), {titles},
        [self](const QList<int>& rows, const QVariant& value) {
            if (self && !rows.isEmpty())
                self->genderPicked(rows.first(), value.toString());
        },
        true, btnGender);
}

// Moves label and mark together. Picking row 2 clears all flags and marks the entry at index 2,
// which is the second gender because index 0 is "Select". A row outside the list leaves nothing
// marked, and copyFormToModel then falls back to the stored gender.
void ProfileViewController::genderPicked(int row, const QString& value)
{
    lblValueGender->setText(value);
    for (DropDownModel& entry : genderModelData)
        entry.isSelected = false;
    if (row >= 0 && row < genderModelData.size())
        genderModelData[row].isSelected = true;
    // The shown text is held here only until a save: copyFormToModel replaces it with the id of
    // the marked entry before anything is sent.
    m_profileWebServicesModel->gender = row == 0 ? QString() : value;
}

// Returns false in every case, so a check can show its message, move the focus and report failure
// in a single return statement. Pass null for focus when there is no field to type in, as the
// gender check does.
bool ProfileViewController::fail(const QString& keyPhrase, QWidget* focus)
{
    Global::showBanner(QString(), localizedString(keyPhrase), QString(), UIColor::customSignUpDarkPurpleGradient());
    if (focus)
        focus->setFocus();
    return false;
}

// Blank-only text counts as empty and gets the first message. "Jo" has 2 characters and gets the
// second, while "Ann" with 3 passes.
bool ProfileViewController::checkName(RaisePlaceholder* field, const QString& emptyMessage, const QString& shortMessage)
{
    if (field->text().trimmed().isEmpty())
        return fail(emptyMessage, field);
    if (field->text().size() < 3)
        return fail(shortMessage, field);
    return true;
}

bool ProfileViewController::isFirstNameValid()
{
    return checkName(tfFirstName, QStringLiteral("Enter First Name"),
                     QStringLiteral("First Name should not be less than 3 characters"));
}

bool ProfileViewController::isLastNameValid()
{
    return checkName(tfLastName, QStringLiteral("Enter last Name"),
                     QStringLiteral("Last Name should not be less than 3 characters"));
}

// Judges the label, not the flags: an empty text or the localized "Select" means no choice. This
// is why anything that changes the selection has to update the label too.
bool ProfileViewController::isGenderSelected()
{
    const QString shown = lblValueGender->text().trimmed();
    if (shown.isEmpty() || shown == localizedString(kSelect))
        return fail(QStringLiteral("Select Gender"), nullptr);
    return true;
}

// Tests only for missing and too short input. The limit of 10 characters and the rule for the
// first digit are applied during typing, in textField1ShouldChangeCharactersIn.
bool ProfileViewController::isMobileValid()
{
    if (tfMobile->text().trimmed().isEmpty())
        return fail(QStringLiteral("Please Enter Mobile Number"), tfMobile);
    if (tfMobile->text().size() < 10)
        return fail(QStringLiteral("Please Enter valid Mobile Number"), tfMobile);
    return true;
}

bool ProfileViewController::isEmailValid()
{
    if (tfEmail->text().trimmed().isEmpty())
        return fail(QStringLiteral("Please Enter Email ID"), tfEmail);
    if (!LoginChecks::isValidEmail(tfEmail->text()))
        return fail(QStringLiteral("Please enter valid email"), tfEmail);
    return true;
}

void ProfileViewController::btnSaveTapped()
{
    // The checks show banners, and || stops at the first failure, so the user sees one message at
    // a time, in the order of the form. With an empty first name and a bad e-mail address, only
    // the first name is reported. The middle name is optional and has no check.
    if (!isFirstNameValid() || !isLastNameValid() || !isGenderSelected() || !isMobileValid() || !isEmailValid())
        return;
    copyFormToModel();
    saveProfile();
}

void ProfileViewController::copyFormToModel()
{
    ProfileWebServicesModel& model = *m_profileWebServicesModel;
    model.firstName = trimmedOfSpacesAndTabs(tfFirstName->text());
    model.middleName = trimmedOfSpacesAndTabs(tfMiddleName->text());
    model.lastName = trimmedOfSpacesAndTabs(tfLastName->text());
    model.email = trimmedOfSpacesAndTabs(tfEmail->text());
    model.mobileNo = trimmedOfSpacesAndTabs(tfMobile->text());
    const auto marked = std::find_if(genderModelData.cbegin(), genderModelData.cend(),
                                     [](const DropDownModel& entry) { return entry.isSelected; });
    // Sends the id, not the translated text on screen. With nothing marked, the stored gender is
    // sent again, so a save does not blank it.
    model.gender = marked != genderModelData.cend() ? marked->id : rawValue(UserModel::loadUserDetail().gender);
}

// Sends the model as it stands, so copyFormToModel must have run before. Offline, the result goes
// to ServiceFeedback::end and the chain stops. Otherwise the notice is shown for success and
// failure alike, and only a successful save goes on to fetch the user.
void ProfileViewController::saveProfile()
{
    ServiceFeedback::begin(this);
    EditProfileCall::send(*m_profileWebServicesModel, this, [this](const ServiceResult& result, const QString& notice) {
        if (result.offline) {
            ServiceFeedback::end(this, result);
            return;
        }
        ServiceFeedback::showText(notice);
        CustomActivityIndicator::shared().hide(this);
        if (result.ok)
            fetchUserDetail();
    });
}

void ProfileViewController::fetchUserDetail()
{
    KeyboardManager::shared().endEditing();
    ServiceFeedback::begin(this);
    UserDetailCall::send(*m_loginWebserviceModel, this,
                         [this](const ServiceResult& result, const std::optional<GetUserDetailsResponseModel>& reply) {
                             ServiceFeedback::end(this, result);
                             if (!reply)
                                 return;
                             // Stored before the notification goes out, so that observers which
                             // load the stored user on "profileUpdated" read the new data. Without
                             // a reply none of these steps happen: the old stored user remains and
                             // the screen stays open.
                             reply->user.saveUserDetail();
                             notificationCenter().post(QStringLiteral("profileUpdated"));
                             showHomeTab();
                         });
}

void ProfileViewController::showHomeTab()
{
    emit homeTabRequested();
}

// Decides on an edit before it is applied; returning false leaves the field unchanged. Fields not
// named here, such as the e-mail address, accept everything.
bool ProfileViewController::textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                                               const QString& replacementString)
{
    if (textField == tfFirstName || textField == tfMiddleName || textField == tfLastName) {
        // Deleting text arrives as an empty replacement and has to pass. Blanks pass as well, for
        // names made of several words.
        if (replacementString.trimmed().isEmpty())
            return true;
        return std::none_of(replacementString.cbegin(), replacementString.cend(), [](QChar c) { return c.isDigit(); });
    }
    if (textField == tfMobile) {
        static const QString digits = QStringLiteral("1234567890");
        // all_of is true for an empty replacement, so a deletion passes this part. A pasted "98765
        // 43210" is refused as a whole because of the space.
        const bool onlyDigits = std::all_of(replacementString.cbegin(), replacementString.cend(),
                                            [](QChar c) { return digits.contains(c); });
        // The edit is tried on a copy of the text, so the rules judge the outcome and not just the
        // new characters. Adding "4" at the end of "98765" gives "987654" and passes; an eleventh
        // digit is refused, and so is a 5 in first place. Deleting the 9 from "9123" is refused
        // too, because "123" would start with 1.
        const QString result = textField->text().replace(range.location, range.length, replacementString);
        return onlyDigits && result.size() <= 10 && (result.isEmpty() || QStringLiteral("6789").contains(result.at(0)));
    }
    return true;
}
