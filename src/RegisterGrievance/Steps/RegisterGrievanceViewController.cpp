#include "RegisterGrievance/Steps/RegisterGrievanceViewController.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/NotificationCenter.h"
#include "Base/StringHelpers.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Login/Core/LoginChecks.h"
#include "Login/Core/OTPComponent.h"
#include "Platform/ImageAssets.h"
#include "Platform/KeyboardManager.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "RegisterGrievance/StepCard.h"
#include "RegisterGrievance/StepForm.h"
#include "UI/AppStoryboard.h"
#include "UI/FormStyle.h"
#include "UI/GradientView.h"
#include "UI/LocalizedLabel.h"
#include "UI/OtpForm.h"
#include "UI/RaisePlaceholder.h"
#include "UI/ServiceFeedback.h"
#include "UI/ViewHelpers.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

REGISTER_SCREEN(AppStoryboard::registerGrievance, RegisterGrievanceViewController)

namespace {

constexpr int kTickSide = 18;
// buildTileRow stores the asset name on the label under this property, so setIcon can draw the
// same image again in another colour without a table of its own.
const char* const iconProperty = "iconName";

QColor tileBorder(bool selected)
{
    return selected ? UIColor::customBlue() : UIColor::customShadow();
}

void setIcon(QLabel* icon, const QColor& tint)
{
    if (!icon)
        return;
    icon->setPixmap(ImageAssets::pixmap(icon->property(iconProperty).toString(), icon->size(), tint));
}

// Clears the picture instead of hiding the label, so the tick's fixed square keeps its place in
// the tile.
void setTick(QLabel* tick, bool shown)
{
    if (shown)
        tick->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_reg_check_selected"), tick->size()));
    else
        tick->setPixmap(QPixmap());
}

// Mouse events pass through the image to the button beneath it; otherwise a tap on an icon or tick
// would not select the tile.
QLabel* makeImageView(QWidget* parent, const QString& name, int side)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setFixedSize(side, side);
    image->setAlignment(Qt::AlignCenter);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return image;
}

// Leaves a widget that is not a GradientView unchanged.
void paintBackground(QWidget* view, const QColor& color)
{
    if (auto* face = qobject_cast<GradientView*>(view))
        face->setColors({color});
}

} // namespace

RegisterGrievanceViewController::RegisterGrievanceViewController(QWidget* parent)
    : ViewController(parent), registerGrievanceWebserviceModel(std::make_shared<LoginWebserviceModel>()),
      // The wizard's OTP is of the grievance kind and has no countdown.
      m_otp(new OTPComponent(&OTPComponent::maskTypedAddress, QStringLiteral("complaints"), 0, this))
{
    setObjectName(QStringLiteral("RegisterGrievanceViewController"));
}

void RegisterGrievanceViewController::loadView()
{
    ViewController::loadView();
    const StepCard card = StepCard::build(this);
    viewMain = card.viewMain;
    scrlViewMain = card.scrlView;
    // The card's scroll view and content have other outlet names in this class, and their object
    // names are set to match those.
    scrlViewMain->setObjectName(QStringLiteral("scrlViewMain"));
    viewScrollViewMain = card.viewContentScrollView;
    viewScrollViewMain->setObjectName(QStringLiteral("viewScrollViewMain"));
    viewShadow = card.viewShadow;
    buildCard(card.face, card.form);
}

void RegisterGrievanceViewController::buildCard(GradientView* face, QVBoxLayout* form)
{
    form->setSpacing(12);
    lblTitle = StepCard::addTitle(QStringLiteral("Lodge Grievance"), QStringLiteral("lblTitle"), face, form, false);

    auto* relatedCaption = new LocalizedLabel(QStringLiteral("Grievance Related To"), face);
    relatedCaption->setObjectName(QStringLiteral("lblGrievanceRelatedTo"));
    titlesFontCollection.append(relatedCaption);
    form->addWidget(relatedCaption);
    stackViewGrievanceRelatedTo =
        buildTileRow(face, QStringLiteral("stackViewGrievanceRelatedTo"),
                     {QStringLiteral("FIR"), QStringLiteral("Relief"), QStringLiteral("Charge Sheet")},
                     {QStringLiteral("FIR"), QStringLiteral("Relief"), QStringLiteral("ChargeSheet")}, {}, false);
    form->addLayout(stackViewGrievanceRelatedTo);

    form->addSpacing(4);
    auto* lodgingCaption = new LocalizedLabel(QStringLiteral("Lodging Grievance As"), face);
    lodgingCaption->setObjectName(QStringLiteral("lblLodgingGrievanceAs"));
    titlesFontCollection.append(lodgingCaption);
    form->addWidget(lodgingCaption);
    stackViewLodgingGrievanceAs = buildTileRow(
        face, QStringLiteral("stackViewLodgingGrievanceAs"),
        {QStringLiteral("Informer"), QStringLiteral("Victim"), QStringLiteral("NGO")},
        {QStringLiteral("Informer"), QStringLiteral("Victim"), QStringLiteral("NGO")},
        {QStringLiteral("ic_reg_informer"), QStringLiteral("ic_reg_victim"), QStringLiteral("ic_reg_ngo")}, true);
    form->addLayout(stackViewLodgingGrievanceAs);

    QWidget* separator = OtpForm::makeSeparator(face);
    viewSeparators.append(separator);
    form->addSpacing(6);
    form->addWidget(separator);
    form->addSpacing(2);

    form->addWidget(buildOTPArea(face));
}

// Builds the tiles of one row and stores their widgets in the outlets of the group chosen by
// lodging. names must be as long as titles, and icons either as long or empty, as all three are
// read by the same index. Each tile is a face with an overlay button that holds tick, icon and
// caption, so a tap on any of them is a click on that button.
QHBoxLayout* RegisterGrievanceViewController::buildTileRow(QWidget* parent, const QString& rowName,
                                                           const QList<QString>& titles, const QList<QString>& names,
                                                           const QList<QString>& icons, bool lodging)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(rowName);
    row->setSpacing(10);
    for (int index = 0; index < titles.size(); ++index) {
        const QString& name = names.at(index);
        auto* tile = new GradientView(parent);
        tile->setObjectName(QStringLiteral("view") + name);
        tile->setColors({UIColor::customWhite()});
        // A phone's narrow related-to tile wraps "Charge Sheet" to two lines; the tile is tall
        // enough for those to sit centred below the tick's corner.
        tile->setFixedHeight(lodging ? (isIPad() ? 112 : 92) : (isIPad() ? 72 : 84));
        QPushButton* button = FormStyle::makeOverlayButton(tile, QStringLiteral("btn") + name);
        // The tag carries the tile's index to the tap handler, which subtracts kFirstTileTag
        // again. Both rows use the same tags, so each row needs its own handler.
        setViewTag(button, kFirstTileTag + index);

        // The tick sits in the tile's corner, over the centred icon and caption.
        auto* cell = new QGridLayout(button);
        cell->setContentsMargins(4, 4, 4, 4);
        QLabel* tick = makeImageView(button, QStringLiteral("imgView%1Tick").arg(name), kTickSide);
        auto* content = new QVBoxLayout;
        content->setContentsMargins(2, 0, 2, 0);
        content->setSpacing(4);
        content->addStretch();
        QLabel* icon = nullptr;
        if (!icons.isEmpty()) {
            icon = makeImageView(button, QStringLiteral("imgView") + name, isIPad() ? 40 : 32);
            icon->setProperty(iconProperty, icons.at(index));
            content->addWidget(icon, 0, Qt::AlignHCenter);
        }
        auto* caption = new LocalizedLabel(titles.at(index), button);
        caption->setObjectName(QStringLiteral("lbl") + name);
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        valueFontCollection.append(caption);
        content->addWidget(caption);
        content->addStretch();
        // Content and tick share grid cell 0,0. The content fills it and the tick is aligned to
        // the top right, so a tick appearing does not shift the caption.
        cell->addLayout(content, 0, 0);
        cell->addWidget(tick, 0, 0, Qt::AlignTop | Qt::AlignRight);
        row->addWidget(tile, 1);

        // Indexes 0 and 1 pick the first two outlets and any other index the third, so a fourth
        // tile would overwrite the third one's outlets. The button is captured so that one handler
        // can serve the whole row and still know which tile was tapped.
        if (lodging) {
            connect(button, &QPushButton::clicked, this, [this, button]() { btnLodgingGrievanceAsTypeTapped(button); });
            (index == 0 ? viewInformer : index == 1 ? viewVictim : viewNGO) = tile;
            (index == 0 ? btnInformer : index == 1 ? btnVictim : btnNGO) = button;
            (index == 0 ? imgViewInformer : index == 1 ? imgViewVictim : imgViewNGO) = icon;
            (index == 0 ? imgViewInformerTick : index == 1 ? imgViewVictimTick : imgViewNGOTick) = tick;
        } else {
            connect(button, &QPushButton::clicked, this, [this, button]() { btnGrievanceRelatedToTypeTapped(button); });
            (index == 0 ? viewFIR : index == 1 ? viewRelief : viewChargeSheet) = tile;
            (index == 0 ? btnFIR : index == 1 ? btnRelief : btnChargeSheet) = button;
            (index == 0 ? imgViewFIRTick : index == 1 ? imgViewReliefTick : imgViewChargeSheetTick) = tick;
        }
    }
    return row;
}

// Returns the coloured face and hands back the button and caption through the reference
// parameters, which is how buildOTPArea sets those outlets. The caption lets mouse events through
// to the button under it.
GradientView* RegisterGrievanceViewController::makeActionButton(QWidget* parent, const QString& name,
                                                                const QString& keyPhrase, QPushButton*& button,
                                                                LocalizedLabel*& caption)
{
    auto* face = new GradientView(parent);
    face->setObjectName(QStringLiteral("view") + name);
    // The button's name departs from the pattern in one case: VerifyOTP gives viewVerifyOTP and
    // lblVerifyOTP but btnVerify.
    button = FormStyle::makeOverlayButton(
        face, QStringLiteral("btn") + (name == QStringLiteral("VerifyOTP") ? QStringLiteral("Verify") : name));
    auto* captionLayout = new QHBoxLayout(button);
    captionLayout->setContentsMargins(14, 0, 14, 0);
    caption = new LocalizedLabel(keyPhrase, button);
    caption->setObjectName(QStringLiteral("lbl") + name);
    caption->setAlignment(Qt::AlignCenter);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    FormStyle::setTextColor(caption, UIColor::customWhite());
    captionLayout->addWidget(caption);
    return face;
}

QWidget* RegisterGrievanceViewController::buildOTPArea(QWidget* parent)
{
    auto* area = new QWidget(parent);
    area->setObjectName(QStringLiteral("viewOTPArea"));
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto* mobileLine = new QHBoxLayout;
    mobileLine->setSpacing(6);
    tfMobileNo = new RaisePlaceholder(area);
    tfMobileNo->setObjectName(QStringLiteral("tfMobileNo"));
    tfMobileNo->setFixedHeight(52);
    mobileLine->addWidget(tfMobileNo, 1);
    imgViewTfMobileTick = makeImageView(area, QStringLiteral("imgViewTfMobileTick"), 20);
    mobileLine->addWidget(imgViewTfMobileTick, 0, Qt::AlignBottom);
    layout->addLayout(mobileLine);

    viewOTPSent = OtpForm::makeSentNote(area, lblOTPSent);
    layout->addWidget(viewOTPSent);

    viewOTP = new QWidget(area);
    viewOTP->setObjectName(QStringLiteral("viewOTP"));
    auto* otpLayout = new QHBoxLayout(viewOTP);
    otpLayout->setContentsMargins(0, 0, 0, 0);
    tfOTP = new RaisePlaceholder(viewOTP);
    tfOTP->setObjectName(QStringLiteral("tfOTP"));
    tfOTP->setFixedHeight(52);
    otpLayout->addWidget(tfOTP);
    layout->addWidget(viewOTP);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    viewSendOTP = makeActionButton(area, QStringLiteral("SendOTP"), QStringLiteral("Send OTP"), btnSendOTP, lblSendOTP);
    connect(btnSendOTP, &QPushButton::clicked, this, &RegisterGrievanceViewController::btnSendOTPTapped);
    buttons->addWidget(viewSendOTP);
    viewVerifyOTP =
        makeActionButton(area, QStringLiteral("VerifyOTP"), QStringLiteral("Verify"), btnVerify, lblVerifyOTP);
    connect(btnVerify, &QPushButton::clicked, this, &RegisterGrievanceViewController::btnVerifyOTPTapped);
    buttons->addWidget(viewVerifyOTP);
    layout->addLayout(buttons);
    return area;
}

void RegisterGrievanceViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    increaseHeightConstraintsOnPad(tfMobileNo, 20);
    increaseHeightConstraintsOnPad(tfOTP, 20);
    styleScreen();
    // The defaults are painted before refreshSelection runs, so the choices of a reopened
    // grievance replace them and not the other way round.
    showDefaultSelection();
    styleLabels();
    styleTextFields();
    // A model handed over before the view existed is shown now.
    refreshSelection();
}

void RegisterGrievanceViewController::styleScreen()
{
    FormStyle::styleCard(viewShadow);
    setTileSelected({viewInformer, imgViewInformerTick, imgViewInformer}, true);
    setTileSelected({viewFIR, imgViewFIRTick, nullptr}, true);
    setTileSelected({viewRelief, imgViewReliefTick, nullptr}, false);
    setTileSelected({viewChargeSheet, imgViewChargeSheetTick, nullptr}, false);
    deselectNGOTile();
    deselectVictimTile();
    for (GradientView* button : {viewSendOTP, viewVerifyOTP}) {
        paintBackground(button, UIColor::customLoginBlue());
        setCornerRadius(button, 8, 0, Qt::transparent);
    }
    viewOTP->hide();
    // Shown once an OTP is out.
    viewOTPSent->hide();
    viewVerifyOTP->hide();
    OtpForm::paintSeparators(viewSeparators);
}

void RegisterGrievanceViewController::showDefaultSelection()
{
    setIcon(imgViewInformer, UIColor::customBlue());
    setTick(imgViewInformerTick, true);
    setTick(imgViewFIRTick, true);
    // This tick gets its picture once and is shown or hidden from then on, unlike the tile ticks,
    // whose picture is set and cleared.
    imgViewTfMobileTick->setPixmap(
        ImageAssets::pixmap(QStringLiteral("ic_reg_check_selected"), imgViewTfMobileTick->size()));
    imgViewTfMobileTick->hide();
}

void RegisterGrievanceViewController::styleLabels()
{
    for (QLabel* label : std::as_const(titlesFontCollection)) {
        label->setFont(UIFont::regularMediumFont());
        FormStyle::setTextColor(label, UIColor::customSubtitle());
    }
    for (LocalizedLabel* label : std::as_const(valueFontCollection)) {
        label->setFont(UIFont::regularValueFont());
        FormStyle::setTextColor(label, UIColor::customBlack());
    }
    StepForm::styleSectionTitle(lblTitle);
    lblSendOTP->setFont(UIFont::regularValueFont());
    lblVerifyOTP->setFont(UIFont::regularValueFont());
    lblOTPSent->setFont(UIFont::regularTitleFont());
    FormStyle::setTextColor(lblOTPSent, UIColor::customSubtitle());
    const QFontMetrics metrics(lblSendOTP->font());
    viewSendOTP->setFixedSize(OtpForm::sendCaptionWidth(lblSendOTP->font()) + 36, metrics.height() + 20);
    viewVerifyOTP->setFixedSize(metrics.horizontalAdvance(lblVerifyOTP->text()) + 44, metrics.height() + 20);
}

void RegisterGrievanceViewController::styleTextFields()
{
    OtpForm::styleFields(tfMobileNo, tfOTP, this);
    for (RaisePlaceholder* field : {tfMobileNo, tfOTP})
        FormStyle::setTextColor(field, UIColor::customBlack());
}

// The order has to match the values of GrievanceRelatedTo, which showRelatedTo compares with the
// index. The list is built from the outlets at each call, so it is of use once loadView has set
// them.
QList<RegisterGrievanceViewController::Tile> RegisterGrievanceViewController::relatedToTiles() const
{
    return {{viewFIR, imgViewFIRTick, nullptr},
            {viewRelief, imgViewReliefTick, nullptr},
            {viewChargeSheet, imgViewChargeSheetTick, nullptr}};
}

// The same rule holds for LodgingGrievanceFor: showLodgingAs and the three deselect methods reach
// the tiles by index, with Informer at 0, Victim at 1 and NGO at 2.
QList<RegisterGrievanceViewController::Tile> RegisterGrievanceViewController::lodgingTiles() const
{
    return {{viewInformer, imgViewInformerTick, imgViewInformer},
            {viewVictim, imgViewVictimTick, imgViewVictim},
            {viewNGO, imgViewNGOTick, imgViewNGO}};
}

// Border, tick and icon colour change together here, so a tile cannot end up half selected. The
// related-to tiles pass a null icon, which setIcon skips.
void RegisterGrievanceViewController::setTileSelected(const Tile& tile, bool selected)
{
    setCornerRadius(tile.view, 8, 1, tileBorder(selected));
    setTick(tile.tick, selected);
    setIcon(tile.icon, tileBorder(selected));
}

void RegisterGrievanceViewController::deselectNGOTile()
{
    setTileSelected(lodgingTiles().at(2), false);
}

void RegisterGrievanceViewController::deselectInformerTile()
{
    setTileSelected(lodgingTiles().at(0), false);
}

void RegisterGrievanceViewController::deselectVictimTile()
{
    setTileSelected(lodgingTiles().at(1), false);
}

// Repaints all three tiles, so one is left selected: value 1 ticks Relief and clears the other
// two. The choice is kept in the member; the model gets it later, when an OTP is sent or the step
// is stored.
void RegisterGrievanceViewController::showRelatedTo(GrievanceRelatedTo value)
{
    const QList<Tile> tiles = relatedToTiles();
    for (int index = 0; index < tiles.size(); ++index)
        setTileSelected(tiles.at(index), index == static_cast<int>(value));
    grievanceRelatedToType = value;
}

// Clears the two other tiles and then paints the chosen one. For value 2 that means Informer and
// Victim off, NGO on. The value is used as a list index, so it has to lie between 0 and 2.
void RegisterGrievanceViewController::showLodgingAs(LodgingGrievanceFor value)
{
    const int chosen = static_cast<int>(value);
    if (chosen != 0)
        deselectInformerTile();
    if (chosen != 1)
        deselectVictimTile();
    if (chosen != 2)
        deselectNGOTile();
    setTileSelected(lodgingTiles().at(chosen), true);
    lodgingGrievanceAsType = value;
}

void RegisterGrievanceViewController::btnGrievanceRelatedToTypeTapped(QWidget* sender)
{
    selectGrievanceRelatedTo(sender);
}

void RegisterGrievanceViewController::btnLodgingGrievanceAsTypeTapped(QWidget* sender)
{
    selectLodgingGrievanceAs(sender);
}

// Turns the button's tag back into an index: kFirstTileTag + 2 gives 2, the Charge Sheet tile. A
// widget whose tag lies outside the three tiles is ignored, so the cast cannot produce a value
// without a tile.
void RegisterGrievanceViewController::selectGrievanceRelatedTo(QWidget* sender)
{
    const int index = viewTag(sender) - kFirstTileTag;
    if (index < 0 || index > 2)
        return;
    showRelatedTo(static_cast<GrievanceRelatedTo>(index));
}

void RegisterGrievanceViewController::selectLodgingGrievanceAs(QWidget* sender)
{
    const int index = viewTag(sender) - kFirstTileTag;
    if (index < 0 || index > 2)
        return;
    showLodgingAs(static_cast<LodgingGrievanceFor>(index));
}

// Has to pass before isMobileValid runs, which reads the first character without testing for an
// empty text.
bool RegisterGrievanceViewController::isEmailOrMobileEntered()
{
    if (!StringHelpers::isBlank(tfMobileNo->text()))
        return true;
    return StepForm::fail(QStringLiteral("Please enter email address / Mobile No."), tfMobileNo);
}

// The first digit is tested before the length, so 12345 gets the general message and 98765 the one
// about ten digits.
bool RegisterGrievanceViewController::isMobileValid()
{
    const QString text = tfMobileNo->text();
    if (!QStringLiteral("6789").contains(text.at(0)))
        return StepForm::fail(QStringLiteral("Please enter a valid email address / Mobile No."), tfMobileNo);
    if (text.size() != 10)
        return StepForm::fail(QStringLiteral("Please enter 10 digit valid mobile number"), tfMobileNo);
    return true;
}

bool RegisterGrievanceViewController::isEmailValid()
{
    if (LoginChecks::isValidEmail(tfMobileNo->text()))
        return true;
    return StepForm::fail(QStringLiteral("Please enter a valid email address / Mobile No."), tfMobileNo);
}

bool RegisterGrievanceViewController::isOTPValid()
{
    const QString error = LoginChecks::otpError(tfOTP->text());
    if (error.isEmpty())
        return true;
    // While the OTP field is hidden there is nothing on screen to point at, so the message goes
    // out without a field.
    return StepForm::fail(error, viewOTP->isHidden() ? nullptr : tfOTP);
}

void RegisterGrievanceViewController::btnSendOTPTapped()
{
    if (!isEmailOrMobileEntered())
        return;
    // Text that reads as an integer is treated as a mobile number, anything else as an e-mail
    // address. The conditional below runs one of the two checks, so the user gets one message for
    // the kind of contact typed.
    const bool isNumber = LoginChecks::parsesAsInteger(tfMobileNo->text());
    if (isNumber ? !isMobileValid() : !isEmailValid())
        return;
    sendOTP();
}

// Serves the first OTP and a resend alike. The tile choices go into the model too, so the request
// is made with what is on screen. If sent comes back empty, the OTP area stays as it was.
void RegisterGrievanceViewController::sendOTP()
{
    KeyboardManager::shared().endEditing();
    LoginWebserviceModel& model = *registerGrievanceWebserviceModel;
    model.email = tfMobileNo->text();
    model.grievanceRelatedToType = grievanceRelatedToType;
    model.setLogingGrievanceForType(lodgingGrievanceAsType);
    ServiceFeedback::begin(this);
    m_otp->send(model, [this](const ServiceResult& result, const std::optional<OTPComponent::Sent>& sent) {
        // Ends the feedback whether or not an OTP went out; it pairs with the begin above.
        ServiceFeedback::end(this, result);
        if (sent)
            onOTPSent(sent->sentText);
    });
}

// Clears the field so that a code typed for an earlier OTP is not submitted for the new one.
// Showing viewOTP is also what lets checkBeforeVerifying submit a code and what makes a later edit
// of the contact call resetOTPArea.
void RegisterGrievanceViewController::onOTPSent(const QString& sentText)
{
    tfOTP->clear();
    paintBackground(viewSendOTP, UIColor::customLoginBlue());
    lblSendOTP->setText(localizedString(QStringLiteral("Resend OTP")));
    viewOTP->show();
    viewOTPSent->show();
    viewVerifyOTP->show();
    lblOTPSent->setText(sentText);
}

void RegisterGrievanceViewController::btnVerifyOTPTapped()
{
    if (isOTPValid())
        verifyOTP();
}

void RegisterGrievanceViewController::verifyOTP()
{
    KeyboardManager::shared().endEditing();
    LoginWebserviceModel& model = *registerGrievanceWebserviceModel;
    // Written again, as saveStepSelections may have put a different contact into the model since
    // the OTP was sent.
    model.email = tfMobileNo->text();
    model.otp = tfOTP->text();
    ServiceFeedback::begin(this);
    m_otp->verify(model, [this](const ServiceResult& result, const std::optional<LoginVerifyOTPResponseModel>& reply) {
        ServiceFeedback::end(this, result);
        onOTPVerified(reply);
    });
}

// Without a reply nothing is stored and the wizard stays where it is. The lines from the caption
// change down run in both cases and end the attempt: Send OTP is offered again, and Verify stays
// hidden until onOTPSent shows it.
void RegisterGrievanceViewController::onOTPVerified(const std::optional<LoginVerifyOTPResponseModel>& reply)
{
    // Taken from the model, which verifyOTP filled with the contact it submitted, and set before
    // goToNextStep, because contactToStore reads it there.
    if (reply)
        m_verifiedContact = registerGrievanceWebserviceModel->email;
    if (reply) {
        if (UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn"))) {
            goToNextStep();
        } else {
            // Saved first: the user-detail request takes the stored user's id, and
            // nothing may read the flag without a user behind it.
            reply->user.saveUserDetail();
            UserDefaults::standard().setKeyedValue(QStringLiteral("isUserLoggedIn"), true);
            UserDefaults::standard().synchronize();
            fetchUserDetail();
        }
    }
    lblSendOTP->setText(localizedString(QStringLiteral("Send OTP")));
    m_otp->startNewAttempt();
    btnSendOTP->setEnabled(true);
    paintBackground(viewSendOTP, UIColor::customLoginBlue());
    viewVerifyOTP->hide();
}

// Called once the login flag is set. If no reply comes, the user stays on this step but is logged
// in, so validateStep lets them go on from there.
void RegisterGrievanceViewController::fetchUserDetail()
{
    KeyboardManager::shared().endEditing();
    ServiceFeedback::begin(this);
    UserDetailCall::send(*registerGrievanceWebserviceModel, this,
                         [this](const ServiceResult& result, const std::optional<GetUserDetailsResponseModel>& reply) {
                             ServiceFeedback::end(this, result);
                             // Logged in either way: the side menu shows the verified user, not a guest.
                             if (reply)
                                 reply->user.saveUserDetail();
                             // Posted after the fetched user is saved, so that observers reading
                             // the stored user get the new record, and before the move to the next
                             // step.
                             notificationCenter().post(QStringLiteral("loginLogoutDone"));
                             if (reply)
                                 goToNextStep();
                         });
}

// Does nothing outside the wizard. The current step is removed first, completeLodging then hands
// the model, both choices and the verified contact to the wizard, and showSelectedStep runs on the
// state that results.
void RegisterGrievanceViewController::goToNextStep()
{
    RegisterGrievanceContainerViewController* container = RegisterGrievanceContainerViewController::of(this);
    if (!container)
        return;
    container->removeCurrentStep();
    container->wizard.completeLodging(registerGrievanceWebserviceModel, grievanceRelatedToType, lodgingGrievanceAsType,
                                      contactToStore());
    container->showSelectedStep();
}

// Inside the wizard, takeLodgingChoices is given the model and does the storing; the lines after
// that branch serve a screen that has no container around it.
void RegisterGrievanceViewController::saveStepSelections()
{
    LoginWebserviceModel& model = *registerGrievanceWebserviceModel;
    if (RegisterGrievanceContainerViewController* container = RegisterGrievanceContainerViewController::of(this)) {
        container->wizard.takeLodgingChoices(model, grievanceRelatedToType, lodgingGrievanceAsType, contactToStore());
        return;
    }
    model.grievanceRelatedToType = grievanceRelatedToType;
    // The setter is called for a real change of the choice, so storing the same choice again does
    // not go through it.
    if (model.logingGrievanceForType() != lodgingGrievanceAsType)
        model.setLogingGrievanceForType(lodgingGrievanceAsType);
    model.email = contactToStore();
}

// With 9876543210 verified and another number typed afterwards, the result is still 9876543210; a
// new contact replaces it once its own OTP is verified.
QString RegisterGrievanceViewController::contactToStore() const
{
    // Only an address or number whose OTP was verified here is the lodging contact.
    const QString typed = tfMobileNo->text();
    return typed == m_verifiedContact ? typed : m_verifiedContact;
}

// The view is loaded first because both branches read its fields. For a logged-in user the choices
// are stored and the step passes, whatever the OTP area holds.
bool RegisterGrievanceViewController::validateStep()
{
    loadViewIfNeeded();
    if (!UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")))
        return checkBeforeVerifying();
    saveStepSelections();
    return true;
}

// Returns false on each path, even when all checks pass: the verification answers later, and
// onOTPVerified then moves the wizard on. Contact and OTP are checked in that order, stopping at
// the first that fails.
bool RegisterGrievanceViewController::checkBeforeVerifying()
{
    // Someone not logged in leaves this step only through a verified OTP, which moves the wizard on.
    if (!isEmailOrMobileEntered())
        return false;
    const bool isNumber = LoginChecks::parsesAsInteger(tfMobileNo->text());
    if (isNumber ? !isMobileValid() : !isEmailValid())
        return false;
    if (!isOTPValid())
        return false;
    if (!viewOTP->isHidden())
        verifyOTP();
    else
        StepForm::fail(QStringLiteral("Enter OTP"), nullptr);
    return false;
}

// The pointer is shared, so its holder sees later writes to the model, until applyEditedData swaps
// in another one.
StepModelAndKind RegisterGrievanceViewController::currentStepModel()
{
    return {registerGrievanceWebserviceModel, RegisterGrievanceStepKind::lodging};
}

void RegisterGrievanceViewController::resetStep()
{
    resetStepForm();
}

// Resets screen and model together. showRelatedTo and showLodgingAs change the tiles and the
// selection members alone, so the model's fields are set separately at the end; otherwise it would
// keep the old contact and choices.
void RegisterGrievanceViewController::resetStepForm()
{
    loadViewIfNeeded();
    showRelatedTo(GrievanceRelatedTo::fir);
    showLodgingAs(LodgingGrievanceFor::informer);
    tfMobileNo->clear();
    tfOTP->clear();
    lblSendOTP->setText(localizedString(QStringLiteral("Send OTP")));
    m_otp->startNewAttempt();
    paintBackground(viewSendOTP, UIColor::customLoginBlue());
    viewOTP->hide();
    viewOTPSent->hide();
    imgViewTfMobileTick->hide();
    LoginWebserviceModel& model = *registerGrievanceWebserviceModel;
    model.email.clear();
    model.otp.clear();
    model.grievanceRelatedToType = GrievanceRelatedTo::fir;
    model.setLogingGrievanceForType(LodgingGrievanceFor::informer);
}

void RegisterGrievanceViewController::fillStep(const StepModelList& models)
{
    applyEditedData(models);
}

// Replaces the model and marks it through accessibilityHint. The tiles do not change here;
// refreshSelection looks for the mark and shows the choices. Without a matching model in the list
// the current one stays.
void RegisterGrievanceViewController::applyEditedData(const StepModelList& models)
{
    std::shared_ptr<LoginWebserviceModel> model = firstStepModel<LoginWebserviceModel>(models);
    if (!model)
        return;
    registerGrievanceWebserviceModel = model;
    model->isChangeLogingGrievanceForType_ForVictimDetails = false;
    model->isChangeLogingGrievanceForType_ForVictimIdentification = false;
    model->accessibilityHint = QString::fromLatin1(kEditedDataHint);
}

// Shows the choices of a model taken over by applyEditedData, once. Clearing the mark keeps a
// later call from undoing what the user has selected since.
void RegisterGrievanceViewController::refreshSelection()
{
    LoginWebserviceModel& model = *registerGrievanceWebserviceModel;
    if (model.accessibilityHint.isEmpty())
        return;
    // Before the view exists the mark stays, and the view shows the choices when it loads.
    if (!isViewLoaded())
        return;
    model.accessibilityHint.clear();
    showRelatedTo(model.grievanceRelatedToType);
    showLodgingAs(model.logingGrievanceForType());
}

// Withdraws an OTP that is out but keeps the typed contact and the tile choices, unlike
// resetStepForm. The model is left alone too.
void RegisterGrievanceViewController::resetOTPArea()
{
    tfOTP->clear();
    viewOTP->hide();
    viewOTPSent->hide();
    imgViewTfMobileTick->hide();
    lblSendOTP->setText(localizedString(QStringLiteral("Send OTP")));
    m_otp->startNewAttempt();
    paintBackground(viewSendOTP, UIColor::customLoginBlue());
    btnSendOTP->setEnabled(true);
}

bool RegisterGrievanceViewController::textFieldShouldBeginEditing(RaisePlaceholder* textField)
{
    return OtpForm::beginEditing(textField, tfMobileNo);
}

void RegisterGrievanceViewController::textFieldDidEndEditing(RaisePlaceholder* textField)
{
    OtpForm::endEditing(textField, tfMobileNo);
}

bool RegisterGrievanceViewController::textFieldShouldReturn(RaisePlaceholder* textField)
{
    return OtpForm::shouldReturn(textField, tfMobileNo);
}

bool RegisterGrievanceViewController::textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                                                         const QString& replacementString)
{
    const QString result = textField->text().replace(range.location, range.length, replacementString);
    if (textField == tfMobileNo) {
        if (result.contains(u' '))
            return false;
        // Any edit of the address asks for a new OTP.
        if (!viewOTP->isHidden())
            resetOTPArea();
        if (LoginChecks::parsesAsInteger(result)) {
            if (result.size() > 10)
                return false;
            imgViewTfMobileTick->setVisible(result.size() == 10);
            return true;
        }
        imgViewTfMobileTick->setVisible(LoginChecks::isValidEmail(result));
        return true;
    }
    if (textField == tfOTP)
        return OtpForm::acceptsOtpEdit(replacementString, result);
    return true;
}
