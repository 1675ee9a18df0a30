#pragma once

#include "Login/Core/LoginWebserviceModel.h"
#include "Platform/ViewController.h"
#include "UI/RaisePlaceholderDelegate.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class GradientView;
class OTPComponent;
class LocalizedButton;
class LocalizedLabel;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class RaisePlaceholder;
class UserModel;

// The window's first screen: an e-mail address or a mobile number, a one-time
// password with a 120-second resend countdown, and Login. A stored login (or an
// earlier skip) moves straight on to the dashboard tab container.
class LoginViewController : public ViewController, public RaisePlaceholderDelegate {
    Q_OBJECT
public:
    explicit LoginViewController(QWidget* parent = nullptr);
    ~LoginViewController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::lightContent; }

    static constexpr int kCountdownSeconds = 120;

    bool isEmailMobileEntered();
    bool isValidEmail();
    bool isValidMobile();
    bool isValidOTP();
    void resetOTPTimer();
    void loginSucceeded(const UserModel& user);
    void skipLogin();

    // RaisePlaceholderDelegate
    bool textFieldShouldBeginEditing(RaisePlaceholder* textField) override;
    void textFieldDidEndEditing(RaisePlaceholder* textField) override;
    bool textFieldShouldReturn(RaisePlaceholder* textField) override;
    bool textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                            const QString& replacementString) override;

public slots:
    void btnSendOTPTapped();
    void btnLoginTapped();
    void btnSkipTapped();
    // One tick of the countdown; the timer calls it every second.
    void timerCalled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QScrollArea* scrlViewMain = nullptr;
    QWidget* viewScrlViewMain = nullptr;
    GradientView* viewTopLogo = nullptr;
    QWidget* viewShadow = nullptr;
    QWidget* viewUser = nullptr;
    QWidget* viewSendOTP = nullptr;
    QWidget* viewOTP = nullptr;
    QWidget* viewOTPSent = nullptr;
    QWidget* viewLogin = nullptr;
    QLabel* imgViewLogo = nullptr;
    QLabel* imgViewEmblem = nullptr;
    QLabel* imgViewUser = nullptr;
    RaisePlaceholder* tfMobileNo = nullptr;
    RaisePlaceholder* tfOTP = nullptr;
    QList<QWidget*> viewSeparators;
    LocalizedLabel* lblUser = nullptr;
    LocalizedLabel* lblSendOTP = nullptr;
    LocalizedLabel* lblOTPSent = nullptr;
    QLabel* lblTimer = nullptr;
    QPushButton* btnUser = nullptr;
    QPushButton* btnSendOTP = nullptr;
    LocalizedButton* btnLogin = nullptr;
    LocalizedButton* btnSkip = nullptr;
    QList<QWidget*> titlesFontCollection;
    QList<QWidget*> valueFontCollection;

    void buildHeader();
    void buildCard();
    QWidget* buildMobileRow();
    QWidget* buildOTPRow();
    QWidget* buildLoginButton();
    void layoutHeader();

    void setupScreen();
    void setupLayoutForPad();
    void setupFonts();
    void setupImages();
    void setupTextFields();
    void setupLabels();
    void setupButtons();
    void setupViews();

    void verifyOTP();
    void pushDashboard(bool animated);
    // At start: on to the dashboard for a stored login or a skip, once the stored token is known.
    void continueStoredLogin();
    // A login flag whose token is gone (keyring cleared or unavailable) ends as a logout does.
    void endLoginWithoutToken();

    void setLoginEnabled(bool enabled);
    void setSendEnabled(bool enabled, const QColor& background);
    void showCountdown(int secondsLeft);
    void countdownFinished();
    void undoOTPState();
    void endEditing();
    void showMessage(const QString& keyPhrase);

    LoginWebserviceModel* m_loginWebserviceModel;
    OTPComponent* m_otp;
};
