#pragma once

#include "Base/Enums.h"
#include "Login/Core/LoginWebserviceModel.h"
#include "Platform/ViewController.h"
#include "RegisterGrievance/Core/ValidationProtocol.h"
#include "UI/RaisePlaceholderDelegate.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class GradientView;
class OTPComponent;
class LocalizedLabel;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class RaisePlaceholder;

// Wizard step 1: what the grievance relates to (FIR, Relief, Charge Sheet) and as whom it
// is lodged (Informer, Victim, NGO), each a row of three tiles, and an e-mail address or
// mobile number with an OTP check that logs a guest in and moves the wizard on.
class RegisterGrievanceViewController : public ViewController,
                                        public ValidationProtocol,
                                        public RaisePlaceholderDelegate {
    Q_OBJECT
public:
    explicit RegisterGrievanceViewController(QWidget* parent = nullptr);

    void loadView() override;
    void viewDidLoad() override;

    // The tiles' tags, per row: the first, second and third case.
    static constexpr int kFirstTileTag = 100;

    // The step model; fillStep may replace it by a reopened grievance's model.
    std::shared_ptr<LoginWebserviceModel> registerGrievanceWebserviceModel;
    // The tiles selected on screen; the model takes them at saveStepSelections and sendOTP.
    GrievanceRelatedTo grievanceRelatedToType = GrievanceRelatedTo::fir;
    LodgingGrievanceFor lodgingGrievanceAsType = LodgingGrievanceFor::informer;

    virtual bool isEmailOrMobileEntered();
    virtual bool isEmailValid();
    virtual bool isMobileValid();
    virtual bool isOTPValid();
    virtual void styleScreen();
    virtual void styleTextFields();
    virtual void showDefaultSelection();
    virtual void styleLabels();
    virtual void deselectNGOTile();
    virtual void deselectInformerTile();
    virtual void deselectVictimTile();
    virtual void goToNextStep();
    // Shows the choices of a model marked "editedData" once, then clears the mark.
    virtual void refreshSelection();
    virtual void selectGrievanceRelatedTo(QWidget* sender);
    virtual void selectLodgingGrievanceAs(QWidget* sender);

    // ValidationProtocol
    bool validateStep() override;
    StepModelAndKind currentStepModel() override;
    bool isResetHidden() const override { return false; }
    void resetStep() override;
    void fillStep(const StepModelList& models) override;

    // RaisePlaceholderDelegate
    bool textFieldShouldBeginEditing(RaisePlaceholder* textField) override;
    void textFieldDidEndEditing(RaisePlaceholder* textField) override;
    bool textFieldShouldReturn(RaisePlaceholder* textField) override;
    bool textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                            const QString& replacementString) override;

public slots:
    void btnGrievanceRelatedToTypeTapped(QWidget* sender);
    void btnLodgingGrievanceAsTypeTapped(QWidget* sender);
    void btnSendOTPTapped();
    void btnVerifyOTPTapped();

private:
    // Outlets, named as the widgets' object names.
    QWidget* viewMain = nullptr;
    // The scrolling content that holds the card.
    QWidget* viewScrollViewMain = nullptr;
    QScrollArea* scrlViewMain = nullptr;
    QWidget* viewShadow = nullptr;
    GradientView* viewFIR = nullptr;
    GradientView* viewRelief = nullptr;
    GradientView* viewChargeSheet = nullptr;
    QPushButton* btnFIR = nullptr;
    QPushButton* btnRelief = nullptr;
    QPushButton* btnChargeSheet = nullptr;
    QLabel* imgViewFIRTick = nullptr;
    QLabel* imgViewReliefTick = nullptr;
    QLabel* imgViewChargeSheetTick = nullptr;
    QHBoxLayout* stackViewGrievanceRelatedTo = nullptr;
    GradientView* viewInformer = nullptr;
    GradientView* viewVictim = nullptr;
    GradientView* viewNGO = nullptr;
    QPushButton* btnInformer = nullptr;
    QPushButton* btnVictim = nullptr;
    QPushButton* btnNGO = nullptr;
    QLabel* imgViewInformer = nullptr;
    QLabel* imgViewVictim = nullptr;
    QLabel* imgViewNGO = nullptr;
    QLabel* imgViewInformerTick = nullptr;
    QLabel* imgViewVictimTick = nullptr;
    QLabel* imgViewNGOTick = nullptr;
    QHBoxLayout* stackViewLodgingGrievanceAs = nullptr;
    RaisePlaceholder* tfMobileNo = nullptr;
    RaisePlaceholder* tfOTP = nullptr;
    QLabel* imgViewTfMobileTick = nullptr;
    GradientView* viewSendOTP = nullptr;
    QPushButton* btnSendOTP = nullptr;
    LocalizedLabel* lblSendOTP = nullptr;
    GradientView* viewVerifyOTP = nullptr;
    QPushButton* btnVerify = nullptr;
    LocalizedLabel* lblVerifyOTP = nullptr;
    QWidget* viewOTP = nullptr;
    QWidget* viewOTPSent = nullptr;
    LocalizedLabel* lblOTPSent = nullptr;
    LocalizedLabel* lblTitle = nullptr;
    QList<QWidget*> viewSeparators;
    QList<QLabel*> titlesFontCollection;
    QList<LocalizedLabel*> valueFontCollection;

    QString contactToStore() const;
    bool checkBeforeVerifying();
    struct Tile {
        GradientView* view;
        QLabel* tick;
        QLabel* icon; // null on the related-to row
    };

    void buildCard(GradientView* face, QVBoxLayout* form);
    QHBoxLayout* buildTileRow(QWidget* parent, const QString& rowName, const QList<QString>& titles,
                              const QList<QString>& names, const QList<QString>& icons, bool lodging);
    QWidget* buildOTPArea(QWidget* parent);
    GradientView* makeActionButton(QWidget* parent, const QString& name, const QString& keyPhrase, QPushButton*& button,
                                   LocalizedLabel*& caption);

    QList<Tile> relatedToTiles() const;
    QList<Tile> lodgingTiles() const;
    void setTileSelected(const Tile& tile, bool selected);
    void showRelatedTo(GrievanceRelatedTo value);
    void showLodgingAs(LodgingGrievanceFor value);
    void resetOTPArea();

    void saveStepSelections();
    void applyEditedData(const StepModelList& models);
    void resetStepForm();

    void sendOTP();
    void onOTPSent(const QString& sentText);
    void verifyOTP();
    void onOTPVerified(const std::optional<LoginVerifyOTPResponseModel>& reply);
    void fetchUserDetail();

    OTPComponent* m_otp;
    // The address or number whose OTP was last verified on this step.
    QString m_verifiedContact;
};
