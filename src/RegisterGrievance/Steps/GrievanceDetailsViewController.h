/*
 * Declares the wizard step that gathers the grievance and keeps its answers in one model shared
 * with other holders. The wizard drives it through ValidationProtocol: fillStep brings stored
 * answers in, validateStep checks the form, and currentStepModel hands the model out. Four option
 * lists have their own load method and their own call object, while apiCallingCount tells the
 * wizard whether loading is still going on. Picks come back through the "Selected" and "apply"
 * methods, and picked documents through the document methods further down.
 */
#pragma once

#include "Base/DropDownModel.h"
#include "Platform/ViewController.h"
#include "RegisterGrievance/Core/GrievanceDetailsWebserviceModel.h"
#include "RegisterGrievance/Core/MasterDataListCall.h"
#include "RegisterGrievance/Core/ValidationProtocol.h"
#include "RegisterGrievance/DocumentSources.h"
#include "RegisterGrievance/YesNoRow.h"
#include "UI/RaisePlaceholderDelegate.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <memory>
#include <optional>

// Forward declarations are enough here because these types appear only behind pointers. Code that
// calls into them, or assigns to the QPointer below, needs the full headers.
class ActionSheetTableViewControllerDelegate;
class DocumentView;
class LocalizedLabel;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class RaisePlaceholder;
class StepTextView;

// Wizard step 6: the grievance itself. The natures of grievance, a description of at most
// 300 characters, the FIR (number and date) or the date and time of the offence, an
// optional sanction, the place of offence (the victim's address, or a state and district),
// the nearest police station, and the documents attached from the camera, the photo
// library or any file. Picked files are copied into the wizard's private folder.
class GrievanceDetailsViewController : public ViewController,
                                       public ValidationProtocol,
                                       public RaisePlaceholderDelegate {
    Q_OBJECT
public:
    explicit GrievanceDetailsViewController(QWidget* parent = nullptr);
    ~GrievanceDetailsViewController() override;

    static constexpr int kDescriptionLimit = 300;
    // How far before the moment of the tap an FIR or an offence may be dated.
    static constexpr int kDateMarginSeconds = 14400;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Held by shared pointer: a change made through it is seen by the other holders of the same
    // model, and the model outlives this screen while one of them remains.
    std::shared_ptr<GrievanceDetailsWebserviceModel> grievanceDetailsWebserviceModel;
    QDateTime temp_selectedDate;
    // Has three states: unset, false and true. Testing the optional itself tells only whether it
    // is set, so a stored false still passes a plain if; compare the value when the answer
    // matters.
    std::optional<bool> comingEditModeFor_NearestPoliceStation;
    // A count and not a flag, because loads can overlap: with two running and one finished it goes
    // from 2 to 1, and isLoadingLists still reports true. A raise needs its matching drop on
    // failure too, or the step would count as loading for good.
    int apiCallingCount = 0;
    // The address of such a list is its key in m_failedLists, so the member itself has to be
    // passed around. A copy with equal contents would be a different key.
    QList<DropDownModel> natureOfGrievanceData;
    QStringList selectedNatureOfGrievanceIds;
    QList<DropDownModel> placeOfOffenceState;
    QList<DropDownModel> placeOfOffenceDistrict;
    QList<DropDownModel> nearestPoliceStationData;

    // ValidationProtocol
    bool validateStep() override;
    StepModelAndKind currentStepModel() override;
    bool isResetHidden() const override { return true; }
    void resetStep() override;
    bool isLoadingLists() const override { return apiCallingCount > 0; }
    void fillStep(const StepModelList& models) override;

    // Virtual, so a subclass can replace a single check. A call made from this class's constructor
    // would still reach this class's version.
    virtual bool isValidDescription();
    virtual bool isValidPlaceOfOffenceState();
    virtual bool isValidPlaceOfOffenceDistrict();
    virtual bool isValidFIRDetails();
    virtual bool isValidNearestPoliceStation();
    virtual void setupScreen();
    virtual void refreshNearestPoliceStation();
    virtual void prefillFromModel();

    // The answers, as their buttons give them.
    void btnRegisteredFIRClicked(QPushButton* sender);
    void btnSanctionNoClicked(QPushButton* sender);
    void btnPlaceOfOffenceVictimAddressClicked(QPushButton* sender);
    void btnDateOfFIRClicked(QPushButton* sender);
    void btnSanctionDateClicked(QPushButton* sender);
    void btnDateAndTimeOfOffenceClicked(QPushButton* sender);
    void btnNatureOfGrievanceClicked();
    void btnPlaceOfOffenceStateClicked(QPushButton* sender);
    void btnPlaceOfOffenceDistrictClicked(QPushButton* sender);
    void btnNearestPoliceStationClicked(QPushButton* sender);
    void btnUploadDocumentClicked(QWidget* sender);
    void btnCloseDocumentViewClicked(QPushButton* sender);

    void getNatureOfGrievanceList();
    void getStateList();
    void getDistrictList();
    void getNearestPoliceStationList();
    // Takes ids, where the three selection handlers after it take rows and a value, so an answer
    // here does not depend on the order of natureOfGrievanceData.
    void natureOfGrievanceSelected(const QStringList& ids);
    void stateSelected(const QList<int>& rows, const QVariant& value);
    void districtSelected(const QList<int>& rows, const QVariant& value);
    void policeStationSelected(const QList<int>& rows, const QVariant& value);
    void copyFormToModel();

    // The dates' steps, in the order a pick runs them.
    void storePickedDate(const QDateTime& date);
    void applyPickedDateTime(QLabel* label, const QDateTime& time, const QDateTime& maximum);
    void applySanctionDate(const QDateTime& date);

    // The documents.
    void presentPicker(int source, QWidget* sender);
    void addImageDocument(const QImage& image);
    void addPickedPhoto(const QString& path);
    void documentPicked(const QString& path, const QString& error);
    void addDocumentRow(const DocumentModel& document);
    void reindexDocumentRows();
    QList<DocumentView*> documentRows() const;

    // Receives the whole text as it would stand after the edit, unlike the text field hook below,
    // which gets a range and its replacement and must work the result out from the field's current
    // text.
    bool descriptionShouldChange(const QString& proposed);
    bool textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                            const QString& replacementString) override;

private:
    // Outlets, named as the widgets' object names, but for the picker rows' parts: those
    // are named after their row ("btnFIRDate", "lblFIRDateValue"; the police station's value label
    // keeps its own name).
    QWidget* viewMain = nullptr;
    // These pointers start null, so nothing may follow them before the view has been built. They
    // are plain pointers and do not turn null when a widget is deleted.
    QScrollArea* scrlView = nullptr;
    QWidget* viewContentScrollView = nullptr;
    QWidget* viewShadow = nullptr;
    QWidget* viewUploadDocument = nullptr;
    QWidget* stackViewRegisteredFIR_YES = nullptr;
    QWidget* stackViewRegisteredFIR_NO = nullptr;
    QWidget* stackViewSanctionNo = nullptr;
    QWidget* stackViewPlaceOfOffenceVictimAddress = nullptr;
    QWidget* stackViewDocument = nullptr;
    QVBoxLayout* stackViewDocumentLayout = nullptr;
    LocalizedLabel* lblGrievanceDetailsStatic = nullptr;
    LocalizedLabel* lblUploadDocumentTitle = nullptr;
    QLabel* lblUploadDocumentDescriptionTitle = nullptr;
    QLabel* lblNatureOfGrievanceValue = nullptr;
    QLabel* lblFIRDate = nullptr;
    QLabel* lblSanctionDate = nullptr;
    QLabel* lblTextViewCountLimit = nullptr;
    QLabel* lblDateAndTimeOfOffence = nullptr;
    QLabel* lblPlaceOfOffenceStateValue = nullptr;
    QLabel* lblPlaceOfOffenceDistrictValue = nullptr;
    QLabel* lblNearestPoliceStation = nullptr;
    StepTextView* tvDescribeTheProblem = nullptr;
    RaisePlaceholder* tfFIRNo = nullptr;
    RaisePlaceholder* tfSanctionNumber = nullptr;
    RaisePlaceholder* tfSanctionAmount = nullptr;
    YesNoRow registeredFIR;
    YesNoRow sanctionNo;
    YesNoRow placeOfOffenceVictimAddress;
    QPushButton* btnNatureOfGrievance = nullptr;
    QPushButton* btnDateOfFIR = nullptr;
    QPushButton* btnSanctionDate = nullptr;
    QPushButton* btnDateAndTimeOfOffence = nullptr;
    QPushButton* btnPlaceOfOffenceState = nullptr;
    QPushButton* btnPlaceOfOffenceDistrict = nullptr;
    QPushButton* btnNearestPoliceStation = nullptr;
    QPushButton* btnUploadDocument = nullptr;
    QLabel* imgViewCheckNatureOfGrievance = nullptr;
    QLabel* imgViewCheckDescribeTheProblem = nullptr;
    QLabel* imgViewCheckFIRNo = nullptr;
    QLabel* imgViewCheckFIRDate = nullptr;
    QLabel* imgViewCheckDateAndTimeOfOffence = nullptr;
    QLabel* imgViewCheckNearestPoliceStation = nullptr;
    QLabel* imgViewCheckState = nullptr;
    QLabel* imgViewCheckDistrict = nullptr;
    // These lists refer to widgets and do not own them. A widget destroyed early has to be taken
    // out first, or a loop over the list would follow a dangling pointer.
    QList<LocalizedLabel*> lblTitles;
    QList<LocalizedLabel*> lblAsterisks;
    QList<RaisePlaceholder*> tfValues;
    QList<QLabel*> lblValues;
    QList<QLabel*> imgDropdowns;
    QList<QLabel*> imgCalendars;
    QList<QLabel*> imgViewCheck;

    void buildCard(QWidget* face, QVBoxLayout* form);
    QWidget* buildUploadTile(QWidget* face);
    void addCaptionedRow(QWidget* row, LocalizedLabel* caption, LocalizedLabel* asterisk, bool required);
    void setupShadows();
    void setupTextFields();
    void setupTextViews();
    void setupLabels();
    void setupImages();
    void showTwoStagePicker(QLabel* label, const QString& labelFormat, const QString& timeFormat, QLabel* check,
                            QWidget* sender);
    void resetNearestPoliceStation();
    void showDocumentFailure(const QString& error);
    // The label, the id and the message are parameters, so the check is tied to neither the state
    // nor the district.
    bool isValidPlaceOfOffenceSelection(const QLabel* label, const QString& id, const QString& message);
    void setInputEnabled(bool enabled);
    bool isInWizard() const;
    // The class keyword in the return type introduces AttachmentFolder without a declaration
    // further up. A reference is returned, so callers have no null case to handle.
    class AttachmentFolder& attachments();

    // Lists whose last load failed: opening their picker loads them again.
    QSet<const QList<DropDownModel>*> m_failedLists;
    // One call object per list, each bound at construction to its own entry of MasterDataLists, so
    // the loads do not have to share one.
    MasterDataListCall m_natures{MasterDataLists::natureOfGrievance};
    MasterDataListCall m_states{MasterDataLists::states};
    MasterDataListCall m_districts{MasterDataLists::districts};
    MasterDataListCall m_policeStations{MasterDataLists::policeStations};
    // QPointer turns null by itself when the delegate is destroyed, so test it before use and do
    // not assume that an earlier sheet still exists.
    QPointer<ActionSheetTableViewControllerDelegate> m_sheetDelegate;
    bool m_loadedFirstTime = false;
};
