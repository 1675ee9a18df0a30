#pragma once

#include "Base/Enums.h"
#include "Platform/ViewController.h"
#include "RegisterGrievance/Core/InformerDetailsWebserviceModel.h"
#include "RegisterGrievance/Core/ValidationProtocol.h"
#include "UI/RaisePlaceholderDelegate.h"

#include <QList>

#include <memory>
#include <optional>

class GradientView;
class LocalizedLabel;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class RaisePlaceholder;

// Wizard step 2: who lodges the grievance. As an informer, the user's own profile, locked but
// for the landline (and a middle name the profile lacks); as an NGO, the NGO's id, PAN and name
// with the user's own mobile and e-mail. Nothing happens here when the victim lodges.
class InformerDetailsViewController : public ViewController,
                                      public ValidationProtocol,
                                      public RaisePlaceholderDelegate {
    Q_OBJECT
public:
    explicit InformerDetailsViewController(QWidget* parent = nullptr);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The step model; fillStep may replace it by a reopened grievance's model.
    std::shared_ptr<InformerDetailsWebserviceModel> informerDetailWebModel;

    // The lodging choice stored in the wizard; absent outside it or before step 1 is stored.
    std::optional<LodgingGrievanceFor> lodgingMode() const;

    virtual bool isNGOIDValid();
    virtual bool isNGOPanNoValid();
    virtual bool isFirstNameValid();
    virtual bool isLastNameValid();
    virtual bool isMobileValid();
    virtual bool isEmailValid();
    virtual void styleCard();
    virtual void styleTextFields();
    virtual void styleLabels();
    virtual void setMarkersVisible(bool visible);
    virtual void fillFromProfile();
    virtual void applyLodgingLocks();
    virtual void fillFromEditedModel();

    // ValidationProtocol
    bool validateStep() override;
    StepModelAndKind currentStepModel() override;
    bool isResetHidden() const override { return false; }
    void resetStep() override;
    void prepareForm() override;
    void fillStep(const StepModelList& models) override;

    // RaisePlaceholderDelegate
    bool textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                            const QString& replacementString) override;

private:
    // Outlets, named as the widgets' object names.
    QWidget* viewMain = nullptr;
    QWidget* viewContentScrollView = nullptr;
    QScrollArea* scrlView = nullptr;
    QWidget* viewShadow = nullptr;
    RaisePlaceholder* tfNGOID = nullptr;
    RaisePlaceholder* tfNGOPanNo = nullptr;
    RaisePlaceholder* tfFirstName = nullptr;
    RaisePlaceholder* tfMiddleName = nullptr;
    RaisePlaceholder* tfLastName = nullptr;
    RaisePlaceholder* tfLandLine = nullptr;
    RaisePlaceholder* tfMobile = nullptr;
    RaisePlaceholder* tfEmail = nullptr;
    LocalizedLabel* lblInformationDetail = nullptr;
    LocalizedLabel* lblNGOIDStatic = nullptr;
    LocalizedLabel* lblNGOPancardNoStatic = nullptr;
    LocalizedLabel* lblFirstNameStatic = nullptr;
    LocalizedLabel* lblMiddleNameStatic = nullptr;
    LocalizedLabel* lblLastNameStatic = nullptr;
    LocalizedLabel* lblLandlineStatic = nullptr;
    LocalizedLabel* lblMobileStatic = nullptr;
    LocalizedLabel* lblEmailStatic = nullptr;
    QLabel* lblLandLineExtention = nullptr;
    QLabel* lblCountryCode = nullptr;
    QLabel* imgNGOID = nullptr;
    QLabel* imgNGOPanNo = nullptr;
    QLabel* imgFirstName = nullptr;
    QLabel* imgMiddleName = nullptr;
    QLabel* imgLastName = nullptr;
    QLabel* imgLandLine = nullptr;
    QLabel* imgMobile = nullptr;
    QLabel* imgEmail = nullptr;
    QList<LocalizedLabel*> lblTitles;
    QList<LocalizedLabel*> lblAsterisks;
    QList<RaisePlaceholder*> tfValues;

    void buildCard(GradientView* face, QVBoxLayout* form);
    void applyLayoutForMode(LodgingGrievanceFor mode);
    void copyFormToModel();
    void showMark(QLabel* mark, bool shown);
    bool checkName(RaisePlaceholder* field, const QString& emptyMessage, const QString& shortMessage);
    bool failOpening(const QString& message, RaisePlaceholder* field);
    bool acceptPan(const QString& newText);

    // The mode the form was last shown in: an NGO name typed in that mode stays on screen.
    std::optional<LodgingGrievanceFor> m_shownMode;
};
