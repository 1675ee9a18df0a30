/*
 * Builds and runs the one-time-password login form. loadView() makes the widgets and viewDidLoad()
 * sizes, paints and fills them; viewWillAppear() then puts the form at the start of a new attempt.
 * A send tap passes the typed address through the request model to the OTP component, whose answer
 * reveals the OTP row, unlocks Login and blocks resending until the countdown ends. A successful
 * verify stores the login flag and the user, tells observers and pushes the dashboard. A stored
 * login or an earlier skip takes a shorter path from loadView() to the dashboard once the
 * credential store has settled.
 */
#include "Login/LoginViewController.h"

#include "Base/ColorPalette.h"
#include "Base/CredentialStore.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/NotificationCenter.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Login/Core/LoginChecks.h"
#include "Login/Core/OTPComponent.h"
#include "Platform/ImageAssets.h"
#include "Platform/KeyboardManager.h"
#include "Platform/NavigationController.h"
#include "UI/AppStoryboard.h"
#include "UI/FormStyle.h"
#include "UI/Global.h"
#include "UI/GradientView.h"
#include "UI/LocalizedButton.h"
#include "UI/LocalizedLabel.h"
#include "UI/OtpForm.h"
#include "UI/RaisePlaceholder.h"
#include "UI/ServiceFeedback.h"
#include "UI/ViewHelpers.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

REGISTER_SCREEN(AppStoryboard::login, LoginViewController)

namespace {

constexpr int kCardSideMargin = 20;
// How far the card reaches up into the gradient header.
constexpr int kCardOverlap = 96;

// Both the backdrop's geometry and the space above the card come from this value, so the 96-pixel
// overlap holds on either device size.
int headerHeight()
{
    return isIPad() ? 400 : 300;
}

// A plain coloured face; the screen's button backgrounds and the card are painted this way.
GradientView* makeFace(QWidget* parent, const QString& name)
{
    auto* face = new GradientView(parent);
    face->setObjectName(name);
    return face;
}

// Takes a plain QWidget because some faces are held by that type. A widget that is not a
// GradientView is left unpainted without any notice.
void setFaceColor(QWidget* view, const QColor& color)
{
    if (auto* face = qobject_cast<GradientView*>(view))
        face->setColors({color});
}

// The colour is taken by value, so the caller's palette colour keeps its own alpha.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QLabel* makeImageView(QWidget* parent, const QString& name)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setAlignment(Qt::AlignCenter);
    return image;
}

} // namespace

// The model and the OTP component are children of the screen and are deleted with it. The
// component reports the countdown through signals only; the widgets are changed in the two slots
// connected here.
LoginViewController::LoginViewController(QWidget* parent)
    : ViewController(parent), m_loginWebserviceModel(new LoginWebserviceModel(this)),
      // The login never names an OTP type.
      m_otp(new OTPComponent(&OTPComponent::maskReplyAddress, QString(), kCountdownSeconds, this))
{
    setObjectName(QStringLiteral("LoginViewController"));
    m_loginWebserviceModel->setObjectName(QStringLiteral("loginWebserviceModel"));
    m_otp->setObjectName(QStringLiteral("otp"));
    connect(m_otp, &OTPComponent::countdownChanged, this, &LoginViewController::showCountdown);
    connect(m_otp, &OTPComponent::countdownFinished, this, &LoginViewController::countdownFinished);
}

// m_otp is a child object, so the QObject base destructor deletes it only after this class's own
// members are gone. The stop has to come here, while they still exist.
LoginViewController::~LoginViewController()
{
    // The countdown dies with the screen; it must never tick into a half-destroyed one.
    m_otp->stopCountdown();
}

void LoginViewController::loadView()
{
    ViewController::loadView();
    scrlViewMain = FormStyle::makeScrollArea(this, QStringLiteral("scrlViewMain"), &viewScrlViewMain,
                                             QStringLiteral("viewScrlViewMain"));
    // Each resize of the scrolled content runs layoutHeader(), which uses viewTopLogo, so the
    // header must be built before the first resize is delivered.
    viewScrlViewMain->installEventFilter(this);

    buildHeader();
    buildCard();

    // The dashboard's first requests carry the stored token: it goes on once the keyring has
    // answered (not merely when the read's wait bound has passed).
    if (UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")) ||
        UserPreferences::boolForKey(QStringLiteral("skippedLogin")))
        CredentialStore::shared().whenSettled(this, [this] { continueStoredLogin(); });
}

// Runs when the credential store answers, which can be some time after loadView(), so both flags
// are read again rather than carried over from there.
void LoginViewController::continueStoredLogin()
{
    // A login typed meanwhile has moved on by itself.
    NavigationController* navigation = navigationController();
    // Without a navigation controller this test is passed over; a push further down then does
    // nothing, while the missing-token branch still takes effect.
    if (navigation && navigation->topViewController() != this)
        return;
    if (UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")) &&
        UserModel::loadUserDetail().token.trimmed().isEmpty()) {
        // The return matters when both flags are set: without it, skippedLogin would open the
        // dashboard right after the login had been ended.
        endLoginWithoutToken();
        return;
    }
    // Not animated, since the user did not ask for this change of screen.
    if (UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")) ||
        UserPreferences::boolForKey(QStringLiteral("skippedLogin")))
        pushDashboard(false);
}

// The flag and the stored user are removed before the notification goes out, so an observer that
// reads them finds the logged-out state. skippedLogin is left as it is.
void LoginViewController::endLoginWithoutToken()
{
    // Requests without the token would only be refused; the user logs in again here.
    UserDefaults::standard().setKeyedValue(QStringLiteral("isUserLoggedIn"), false);
    UserModel::removeUserDetail();
    notificationCenter().post(QStringLiteral("loginLogoutDone"));
    showMessage(QStringLiteral("Your saved login could not be read. Please login again."));
}

// viewTopLogo is a child of the scrolled content but is never added to its layout, which is what
// lets the card lie over it.
void LoginViewController::buildHeader()
{
    // The header is a backdrop behind the top of the card, sized in layoutHeader().
    viewTopLogo = new GradientView(viewScrlViewMain);
    viewTopLogo->setObjectName(QStringLiteral("viewTopLogo"));
    auto* layout = new QVBoxLayout(viewTopLogo);
    layout->setContentsMargins(20, isIPad() ? 64 : 44, 20, 0);
    layout->setSpacing(10);

    auto* logos = new QHBoxLayout;
    logos->setSpacing(18);
    logos->addStretch();
    imgViewEmblem = makeImageView(viewTopLogo, QStringLiteral("imgViewEmblem"));
    imgViewLogo = makeImageView(viewTopLogo, QStringLiteral("imgViewLogo"));
    // Each mark sits on a white disc, so the dark artwork reads on the dark gradient.
    for (QLabel* image : {imgViewEmblem, imgViewLogo}) {
        GradientView* disc = makeFace(viewTopLogo, image->objectName() + QStringLiteral("Disc"));
        const int size = isIPad() ? 104 : 80;
        disc->setFixedSize(size, size);
        disc->setColors({UIColor::customWhite()});
        // Half the side turns the square into a circle: a side of 80 gives a radius of 40, and 104
        // gives 52.
        disc->setCornerRadius(size / 2.0);
        auto* discLayout = new QVBoxLayout(disc);
        discLayout->setContentsMargins(0, 0, 0, 0);
        image->setParent(disc);
        discLayout->addWidget(image);
        logos->addWidget(disc);
    }
    logos->addStretch();
    layout->addLayout(logos);

    auto* appName = new LocalizedLabel(QStringLiteral("Grievance Cell"), viewTopLogo);
    appName->setObjectName(QStringLiteral("lblAppName"));
    appName->setAlignment(Qt::AlignCenter);
    appName->setFont(UIFont::boldLargeFont());
    FormStyle::setTextColor(appName, UIColor::customWhite());
    layout->addWidget(appName);
    // The stretch takes up the spare height at the bottom, keeping the logos and the name towards
    // the top, away from the strip the card covers.
    layout->addStretch();
}

void LoginViewController::buildCard()
{
    auto* content = new QVBoxLayout(viewScrlViewMain);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    // On a phone this leaves 300 - 96 = 204 pixels above the card, on a tablet 400 - 96 = 304, so
    // the card covers the last 96 pixels of the header.
    content->addSpacing(headerHeight() - kCardOverlap);

    auto* cardRow = new QHBoxLayout;
    cardRow->setObjectName(QStringLiteral("changeConstraint"));
    cardRow->setContentsMargins(kCardSideMargin, 0, kCardSideMargin, 32);
    content->addLayout(cardRow);
    content->addStretch();

    // makeCard() gives two widgets: the outer viewShadow, which goes into the row, and the inner
    // face, which holds the form. QWIDGETSIZE_MAX is Qt's value for no size limit.
    GradientView* face = FormStyle::makeCard(viewScrlViewMain, &viewShadow, isIPad() ? 520 : QWIDGETSIZE_MAX);
    cardRow->addWidget(viewShadow);

    auto* form = new QVBoxLayout(face);
    form->setContentsMargins(22, 26, 22, 26);
    form->setSpacing(14);

    viewUser = makeFace(face, QStringLiteral("viewUser"));
    viewUser->setFixedSize(100, 100);
    auto* badge = new QVBoxLayout(viewUser);
    badge->setContentsMargins(8, 12, 8, 12);
    badge->setSpacing(2);
    imgViewUser = makeImageView(viewUser, QStringLiteral("imgViewUser"));
    imgViewUser->setFixedSize(40, 40);
    lblUser = new LocalizedLabel(QStringLiteral("Citizen"), viewUser);
    lblUser->setObjectName(QStringLiteral("lblUser"));
    lblUser->setAlignment(Qt::AlignCenter);
    badge->addWidget(imgViewUser, 0, Qt::AlignHCenter);
    badge->addWidget(lblUser);
    // The badge is the citizen's choice of user kind, always selected.
    btnUser = new QPushButton(viewUser);
    btnUser->setObjectName(QStringLiteral("btnUser"));
    btnUser->setCheckable(true);
    btnUser->setFlat(true);
    btnUser->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    // The button is not in the badge's layout, so it does not follow the badge's size. Whoever
    // resizes viewUser must set this size again, as setupLayoutForPad() does.
    btnUser->setFixedSize(viewUser->size());
    form->addWidget(viewUser, 0, Qt::AlignHCenter);

    QWidget* separator = OtpForm::makeSeparator(face);
    // Kept in a list so that setupViews() can paint it later with the other colours.
    viewSeparators.append(separator);
    form->addSpacing(4);
    form->addWidget(separator);
    form->addSpacing(4);

    form->addWidget(buildMobileRow());

    // The call also sets lblOTPSent, which the font list below and the answer to a sent OTP rely
    // on.
    viewOTPSent = OtpForm::makeSentNote(face, lblOTPSent);
    form->addWidget(viewOTPSent);

    form->addWidget(buildOTPRow());
    form->addSpacing(6);
    form->addWidget(buildLoginButton());

    btnSkip = new LocalizedButton(QStringLiteral("Skip"), face);
    btnSkip->setObjectName(QStringLiteral("btnSkip"));
    btnSkip->setFlat(true);
    connect(btnSkip, &QPushButton::clicked, this, &LoginViewController::btnSkipTapped);
    form->addWidget(btnSkip, 0, Qt::AlignHCenter);

    // The lists copy the pointers as they are now, so they can be filled only after the rows above
    // have been built. setupFonts() goes through them without a null check.
    titlesFontCollection = {lblOTPSent, lblTimer, btnSkip, lblSendOTP};
    valueFontCollection = {tfMobileNo, tfOTP};
}

// The row is made without a parent; adding it to the card's form layout gives it one, and with
// that an owner.
QWidget* LoginViewController::buildMobileRow()
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("viewMobileRow"));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    tfMobileNo = new RaisePlaceholder(row);
    tfMobileNo->setObjectName(QStringLiteral("tfMobileNo"));
    tfMobileNo->setMinimumHeight(52);
    layout->addWidget(tfMobileNo);

    viewSendOTP = makeFace(row, QStringLiteral("viewSendOTP"));
    // The overlay is transparent, so what the user sees of the button's state is the colour of
    // viewSendOTP, which setSendEnabled() changes together with the button.
    btnSendOTP = FormStyle::makeOverlayButton(viewSendOTP, QStringLiteral("btnSendOTP"));
    auto* caption = new QHBoxLayout(btnSendOTP);
    caption->setContentsMargins(14, 0, 14, 0);
    lblSendOTP = new LocalizedLabel(QStringLiteral("Send OTP"), btnSendOTP);
    lblSendOTP->setObjectName(QStringLiteral("lblSendOTP"));
    lblSendOTP->setAlignment(Qt::AlignCenter);
    // The caption lies on top of the button, so mouse events are passed through it to btnSendOTP.
    lblSendOTP->setAttribute(Qt::WA_TransparentForMouseEvents);
    FormStyle::setTextColor(lblSendOTP, UIColor::customWhite());
    caption->addWidget(lblSendOTP);
    connect(btnSendOTP, &QPushButton::clicked, this, &LoginViewController::btnSendOTPTapped);
    layout->addWidget(viewSendOTP, 0, Qt::AlignRight);
    return row;
}

QWidget* LoginViewController::buildOTPRow()
{
    viewOTP = new QWidget;
    viewOTP->setObjectName(QStringLiteral("viewOTP"));
    auto* layout = new QHBoxLayout(viewOTP);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    tfOTP = new RaisePlaceholder(viewOTP);
    tfOTP->setObjectName(QStringLiteral("tfOTP"));
    tfOTP->setMinimumHeight(52);
    // With a stretch of 1 the field takes the free width, and the timer gets only what its text
    // needs.
    layout->addWidget(tfOTP, 1, Qt::AlignBottom);

    lblTimer = new QLabel(viewOTP);
    lblTimer->setObjectName(QStringLiteral("lblTimer"));
    lblTimer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FormStyle::setTextColor(lblTimer, UIColor::customSubtitle());
    layout->addWidget(lblTimer, 0, Qt::AlignBottom);
    return viewOTP;
}

QWidget* LoginViewController::buildLoginButton()
{
    viewLogin = makeFace(nullptr, QStringLiteral("viewLogin"));
    viewLogin->setFixedHeight(50);
    auto* layout = new QHBoxLayout(viewLogin);
    layout->setContentsMargins(0, 0, 0, 0);
    btnLogin = new LocalizedButton(QStringLiteral("Login"), viewLogin);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    btnLogin->setFlat(true);
    btnLogin->setCursor(Qt::PointingHandCursor);
    btnLogin->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    btnLogin->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(btnLogin);
    connect(btnLogin, &QPushButton::clicked, this, &LoginViewController::btnLoginTapped);
    return viewLogin;
}

// The event is only observed here: the base class still decides the return value, so the content
// handles its own resize as usual.
bool LoginViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewScrlViewMain && event->type() == QEvent::Resize)
        layoutHeader();
    return ViewController::eventFilter(watched, event);
}

void LoginViewController::layoutHeader()
{
    viewTopLogo->setGeometry(0, 0, viewScrlViewMain->width(), headerHeight());
    // Puts the backdrop beneath its siblings; otherwise it could cover the top of the card where
    // the two overlap.
    viewTopLogo->lower();
}

void LoginViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setupScreen();
}

// The tablet sizes must come first: setupImages() and setupViews() work out the icon size and the
// badge's radius from the heights the widgets have by then.
void LoginViewController::setupScreen()
{
    setupLayoutForPad();
    setupFonts();
    setupImages();
    setupTextFields();
    setupLabels();
    setupButtons();
    setupViews();
}

void LoginViewController::setupLayoutForPad()
{
    applyChangeConstraintOffset(viewScrlViewMain);
    for (QWidget* view : {static_cast<QWidget*>(tfMobileNo), static_cast<QWidget*>(tfOTP),
                          static_cast<QWidget*>(viewLogin), viewUser, static_cast<QWidget*>(imgViewUser)})
        increaseHeightConstraintsOnPad(view, 20);
    if (isIPad()) {
        // The badge stays round: its width follows its grown height.
        viewUser->setFixedWidth(viewUser->height());
        imgViewUser->setFixedWidth(imgViewUser->height());
        btnUser->setFixedSize(viewUser->size());
    }
}

void LoginViewController::setupFonts()
{
    for (QWidget* view : std::as_const(titlesFontCollection))
        view->setFont(UIFont::regularTitleFont());
    for (QWidget* view : std::as_const(valueFontCollection))
        view->setFont(UIFont::regularValueFont());
    lblUser->setFont(UIFont::boldSmallFont());
    const QFontMetrics metrics(lblSendOTP->font());
    // Measured after the fonts are set, since both numbers depend on them. The extra 36 covers the
    // caption's side margins of 14 + 14 and leaves 8 spare. The size is fixed once, so it has to
    // hold both "Send OTP" and "Resend OTP".
    viewSendOTP->setFixedSize(OtpForm::sendCaptionWidth(lblSendOTP->font()) + 36, metrics.height() + 18);
}

void LoginViewController::setupImages()
{
    const int logo = isIPad() ? 76 : 58;
    imgViewEmblem->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_login_emblem"), QSize(logo, logo)));
    imgViewLogo->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_login_logo"), QSize(logo, logo)));
    // The icon is drawn 6 pixels smaller than its label, so a label of 40 gives an icon of 34; a
    // label grown for the tablet gives a larger one.
    const int user = imgViewUser->height() - 6;
    imgViewUser->setPixmap(
        ImageAssets::pixmap(QStringLiteral("ic_login_user"), QSize(user, user), UIColor::customWhite()));
}

void LoginViewController::setupTextFields()
{
    OtpForm::styleFields(tfMobileNo, tfOTP, this);
}

void LoginViewController::setupLabels()
{
    FormStyle::setTextColor(lblUser, UIColor::customWhite());
    lblTimer->setText(QStringLiteral("Timer (00:00)"));
    FormStyle::setTextColor(lblOTPSent, UIColor::customSubtitle());
}

void LoginViewController::setupButtons()
{
    btnLogin->setFont(UIFont::boldMediumFont());
    FormStyle::setTextColor(btnLogin, UIColor::customWhite());
    // Takes effect only because buildCard() made the button checkable; Qt ignores the call on one
    // that is not.
    btnUser->setChecked(true);
    btnSkip->hide();
    btnSkip->setFont(UIFont::regularValueFont());
}

void LoginViewController::setupViews()
{
    viewTopLogo->applyGradient({UIColor::customDarkBlueGradient(), UIColor::customLightBlueGradient()},
                               GradientDirection::leftToRight);
    FormStyle::styleCard(viewShadow);
    setFaceColor(viewUser, UIColor::customLoginBlue());
    // The unchecked cast relies on makeFace() having created the widget; replacing it with another
    // type would make this undefined behaviour. A badge 100 high gets a radius of 50.
    static_cast<GradientView*>(viewUser)->setCornerRadius(viewUser->height() / 2.0);
    setFaceColor(viewSendOTP, UIColor::customLoginBlue());
    static_cast<GradientView*>(viewSendOTP)->setCornerRadius(8);
    // This row and the "sent" note stay hidden until an OTP has gone out. Their visibility also
    // tells other methods whether an OTP is pending.
    viewOTP->hide();
    viewOTPSent->hide();
    static_cast<GradientView*>(viewLogin)->setCornerRadius(12);
    OtpForm::paintSeparators(viewSeparators);
}

// Runs each time the screen comes up, also when the user returns from the dashboard, so the reset
// belongs here and not in viewDidLoad(). Login stays locked until an OTP has been sent in this
// attempt.
void LoginViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
    setSendEnabled(true, UIColor::customLoginBlue());
    lblSendOTP->setText(localizedString(QStringLiteral("Send OTP")));
    m_otp->startNewAttempt();
    setLoginEnabled(false);
}

// The caption keeps its colour when the button is disabled, so the half-transparent face is the
// visible sign that Login is locked.
void LoginViewController::setLoginEnabled(bool enabled)
{
    setFaceColor(viewLogin, withAlpha(UIColor::customLoginBlue(), enabled ? 1.0 : 0.5));
    btnLogin->setEnabled(enabled);
}

// State and colour are separate arguments and nothing ties them together: callers pair blue with
// enabled and the subtitle colour with disabled.
void LoginViewController::setSendEnabled(bool enabled, const QColor& background)
{
    btnSendOTP->setEnabled(enabled);
    setFaceColor(viewSendOTP, background);
}

bool LoginViewController::isEmailMobileEntered()
{
    const QString error = LoginChecks::emailOrMobileEnteredError(tfMobileNo->text());
    if (error.isEmpty())
        return true;
    showMessage(error);
    tfMobileNo->setFocus();
    return false;
}

bool LoginViewController::isValidEmail()
{
    if (LoginChecks::isValidEmail(tfMobileNo->text()))
        return true;
    showMessage(QStringLiteral("Please enter a valid Email Id / Mobile No."));
    tfMobileNo->setFocus();
    return false;
}

// Called only for text that parses as an integer, so the shared check applies its rules for a
// number here, not the e-mail pattern.
bool LoginViewController::isValidMobile()
{
    const QString error = LoginChecks::emailOrMobileError(tfMobileNo->text());
    if (error.isEmpty())
        return true;
    showMessage(error);
    tfMobileNo->setFocus();
    return false;
}

// An OTP that is empty after trimming or shorter than six characters is turned down here, before
// any request is made: "12345" fails this check.
bool LoginViewController::isValidOTP()
{
    const QString error = LoginChecks::otpError(tfOTP->text());
    if (error.isEmpty())
        return true;
    showMessage(error);
    // isVisibleTo() asks whether the row would show if this screen did, so the answer does not
    // depend on the screen being on display. A hidden field is not given the focus.
    if (viewOTP->isVisibleTo(this))
        tfOTP->setFocus();
    return false;
}

void LoginViewController::btnSendOTPTapped()
{
    if (!isEmailMobileEntered())
        return;
    // Picks the rule by the text's form: "12345" or "+12345" is checked as a mobile number, text
    // with letters as an e-mail address. Digits beyond the 64-bit range, such as twenty nines, do
    // not parse and so go to the e-mail check.
    const bool isNumber = LoginChecks::parsesAsInteger(tfMobileNo->text());
    if (isNumber ? !isValidMobile() : !isValidEmail())
        return;
    endEditing();
    m_loginWebserviceModel->email = tfMobileNo->text();
    ServiceFeedback::begin(this);
    // Capturing this is sound because the component is a child of the screen and its answers never
    // outlive it.
    m_otp->send(*m_loginWebserviceModel,
                [this](const ServiceResult& result, const std::optional<OTPComponent::Sent>& sent) {
                    // Closes the begin() above before the early return, so a failed request ends
                    // its feedback as well.
                    ServiceFeedback::end(this, result);
                    // Nothing was sent, so the form stays as it was and the user can tap again.
                    if (!sent)
                        return;
                    // After a resend the field may still hold the previous OTP.
                    tfOTP->clear();
                    setLoginEnabled(true);
                    // Sending is blocked while the countdown started by this OTP runs;
                    // countdownFinished() opens it again.
                    setSendEnabled(false, UIColor::customSubtitle());
                    lblSendOTP->setText(localizedString(QStringLiteral("Resend OTP")));
                    viewOTP->show();
                    viewOTPSent->show();
                    lblOTPSent->setText(sent->sentText);
                });
}

void LoginViewController::showCountdown(int secondsLeft)
{
    lblTimer->setText(LoginChecks::countdownText(secondsLeft));
}

void LoginViewController::timerCalled()
{
    m_otp->tick();
}

// resetOTPTimer() enables the button but does not repaint it, so setSendEnabled() is needed to
// bring back the blue. The OTP row and Login are left alone: an OTP already received can still be
// entered.
void LoginViewController::countdownFinished()
{
    resetOTPTimer();
    setSendEnabled(true, UIColor::customLoginBlue());
}

// The label is emptied after the countdown has stopped, so that no later tick writes a time into
// it.
void LoginViewController::resetOTPTimer()
{
    m_otp->stopCountdown();
    btnSendOTP->setEnabled(true);
    lblTimer->setText(QString());
}

// The two checks run in order and stop at the first failure, so one message is shown at a time.
// Here the address only has to be present: its form was checked before sending, and editing it
// while the OTP row shows locks Login again.
void LoginViewController::btnLoginTapped()
{
    if (!isEmailMobileEntered() || !isValidOTP())
        return;
    verifyOTP();
}

void LoginViewController::verifyOTP()
{
    endEditing();
    m_loginWebserviceModel->email = tfMobileNo->text();
    m_loginWebserviceModel->otp = tfOTP->text();
    ServiceFeedback::begin(this);
    m_otp->verify(*m_loginWebserviceModel,
                  [this](const ServiceResult& result, const std::optional<LoginVerifyOTPResponseModel>& reply) {
                      ServiceFeedback::end(this, result);
                      // After a failed check the row, the typed OTP and the countdown stay, so the
                      // user can correct the entry or wait for a resend.
                      if (!reply)
                          return;
                      // Stored before loginSucceeded() posts its notification, so observers
                      // already find the user logged in.
                      UserDefaults::standard().setKeyedValue(QStringLiteral("isUserLoggedIn"), true);
                      UserDefaults::standard().synchronize();
                      loginSucceeded(reply->user);
                  });
}

// The user is saved before the notification, because observers may read the stored details at
// once. The form is emptied before the push, since this screen stays beneath the dashboard and can
// be returned to.
void LoginViewController::loginSucceeded(const UserModel& user)
{
    user.saveUserDetail();
    notificationCenter().post(QStringLiteral("loginLogoutDone"));
    resetOTPTimer();
    tfMobileNo->clear();
    tfOTP->clear();
    viewOTP->hide();
    viewOTPSent->hide();
    pushDashboard(true);
}

void LoginViewController::btnSkipTapped()
{
    skipLogin();
}

// The flag is stored so that loadView() goes on to the dashboard by itself the next time this
// screen is loaded.
void LoginViewController::skipLogin()
{
    UserDefaults::standard().setKeyedValue(QStringLiteral("skippedLogin"), true);
    UserDefaults::standard().synchronize();
    pushDashboard(true);
}

// The dashboard is made only when there is a navigation controller to take it; otherwise the call
// does nothing.
void LoginViewController::pushDashboard(bool animated)
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    navigation->push(
        instantiateViewController(AppStoryboard::dashboardTab, QStringLiteral("DashboardTabViewController")), animated);
}

// Takes the form back to the state before an OTP was sent, so an OTP meant for one address cannot
// be submitted with another. The address itself is kept, as the user is in the middle of editing
// it.
void LoginViewController::undoOTPState()
{
    tfOTP->clear();
    setLoginEnabled(false);
    viewOTP->hide();
    viewOTPSent->hide();
    lblSendOTP->setText(localizedString(QStringLiteral("Send OTP")));
    m_otp->startNewAttempt();
    setSendEnabled(true, UIColor::customLoginBlue());
    resetOTPTimer();
}

bool LoginViewController::textFieldShouldBeginEditing(RaisePlaceholder* textField)
{
    return OtpForm::beginEditing(textField, tfMobileNo);
}

void LoginViewController::textFieldDidEndEditing(RaisePlaceholder* textField)
{
    OtpForm::endEditing(textField, tfMobileNo);
}

bool LoginViewController::textFieldShouldReturn(RaisePlaceholder* textField)
{
    return OtpForm::shouldReturn(textField, tfMobileNo);
}

bool LoginViewController::textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                                             const QString& replacementString)
{
    // text() returns a copy, so this works out what the field would hold without changing it. With
    // "abc", location 1, length 1 and replacement "x", the result is "axc".
    const QString result = textField->text().replace(range.location, range.length, replacementString);
    if (textField == tfMobileNo) {
        // Any edit of the address, even a refused one, asks for a new OTP.
        if (viewOTP->isVisibleTo(this))
            undoOTPState();
        // The whole result is tested, not only the new characters, so pasting text with a space
        // inside is refused too.
        return !result.contains(u' ');
    }
    if (textField == tfOTP)
        return OtpForm::acceptsOtpEdit(replacementString, result);
    return true;
}

void LoginViewController::endEditing()
{
    KeyboardManager::shared().endEditing();
}

// Callers pass the untranslated key phrase, as the LoginChecks functions return it; the
// translation happens here, once.
void LoginViewController::showMessage(const QString& keyPhrase)
{
    Global::showBanner(QString(), localizedString(keyPhrase), QString(), UIColor::customSignUpDarkPurpleGradient());
}
