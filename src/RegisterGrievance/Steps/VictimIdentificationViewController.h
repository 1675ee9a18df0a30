#pragma once

#include "Base/DropDownModel.h"
#include "Base/DropDownResponseModel.h"
#include "Platform/ViewController.h"
#include "RegisterGrievance/Core/MasterDataListCall.h"
#include "RegisterGrievance/Core/ValidationProtocol.h"
#include "RegisterGrievance/Core/VictimIdentificationWebserviceModel.h"
#include "UI/RaisePlaceholderDelegate.h"

#include <QList>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class GradientView;
class LocalizedLabel;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class RaisePlaceholder;

// Wizard step 4: how the victim is reached (nearest mobile number, e-mail) and identified
// (category, nationality, and optionally one identity document with its number and place of
// issue). The category, nationality, document-type and state lists load when the view loads.
class VictimIdentificationViewController : public ViewController,
                                           public ValidationProtocol,
                                           public RaisePlaceholderDelegate {
    Q_OBJECT
public:
    explicit VictimIdentificationViewController(QWidget* parent = nullptr);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // An asterisk label with this tag marks an optional row: it gets no text.
    static constexpr int kOptionalAsteriskTag = 100;

    // The step model; the container's grievance holds the same object once it is stored.
    std::shared_ptr<VictimIdentificationWebserviceModel> victimIdentificationWebserviceModel;
    // List requests sent and not yet applied; the indicator stays up until it is 0.
    int apiCallingCount = 0;
    QList<DropDownModel> categoryModelData;
    QList<DropDownModel> nationalityModelData;
    QList<DropDownModel> otherIdsModelData;
    QList<DropDownModel> placeOfIssueModelData;
    MasterDataListCall m_categories{MasterDataLists::victimCategory};
    MasterDataListCall m_nationalities{MasterDataLists::nationality};
    MasterDataListCall m_documents{MasterDataLists::documents};
    MasterDataListCall m_placesOfIssue{MasterDataLists::states};

    // ValidationProtocol
    bool validateStep() override;
    StepModelAndKind currentStepModel() override;
    bool isResetHidden() const override { return false; }
    void resetStep() override;
    bool isLoadingLists() const override { return apiCallingCount > 0; }
    void prepareForm() override;
    void fillStep(const StepModelList& models) override;

    virtual bool isMobileValid();
    virtual bool isEmailValid();
    virtual bool isCategoryValid();
    virtual bool isNationalityValid();
    virtual bool isOtherIdNumberValid();
    virtual bool isPlaceOfIssueValid();
    virtual void styleCard();
    virtual void styleTextFields();
    virtual void styleLabels();
    virtual void styleImages();
    virtual void applyLodgingLocks();
    virtual void fillFromEditedModel();
    virtual void showCategoryPicker(QWidget* sender);
    virtual void showNationalityPicker(QWidget* sender);
    virtual void showOtherIdPicker(QWidget* sender);
    virtual void showPlaceOfIssuePicker(QWidget* sender);

    void copyFormToModel();

    void loadCategoryList(std::function<void()> then = {});
    void loadNationalityList(std::function<void()> then = {});
    void loadDocumentList(std::function<void()> then = {});
    void loadPlaceOfIssueList(std::function<void()> then = {});
    using ListReply = std::optional<DropDownResponseModel>;
    void applyListReply(const ListReply& reply, QList<DropDownModel>& list, const QString& modelId, QLabel* valueLabel,
                        QLabel* checkMark);
    void applyDocumentListReply(const ListReply& reply);
    void applyPlaceOfIssueListReply(const ListReply& reply);

    using PickerCompletion = std::function<void(const QList<int>& selectedRows, const QVariant& selectedValue)>;
    void showListPicker(QWidget* sender, const QList<DropDownModel>& list, QLabel* valueLabel,
                        PickerCompletion completion);
    void categoryPicked(const QList<int>& selectedRows, const QVariant& selectedValue);
    void nationalityPicked(const QList<int>& selectedRows, const QVariant& selectedValue);
    void otherIdPicked(const QList<int>& selectedRows, const QVariant& selectedValue);
    void placeOfIssuePicked(const QList<int>& selectedRows, const QVariant& selectedValue);

    bool textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                            const QString& replacementString) override;

public slots:
    void btnCategoryClicked();
    void btnNationalityClicked();
    void btnOtherIdClicked();
    void btnPlaceOfIssueClicked();

private:
    // Outlets, named as the widgets' object names.
    QWidget* viewMain = nullptr;
    QScrollArea* scrlView = nullptr;
    QWidget* viewContentScrollView = nullptr;
    QWidget* viewShadow = nullptr;
    LocalizedLabel* lblVictimIdentificationStatic = nullptr;
    LocalizedLabel* lblMobileNoStatic = nullptr;
    LocalizedLabel* lblEmailIdStatic = nullptr;
    LocalizedLabel* lblCategoryStatic = nullptr;
    LocalizedLabel* lblNationalityStatic = nullptr;
    LocalizedLabel* lblOtherIdStatic = nullptr;
    LocalizedLabel* lblOtherIdNumberStatic = nullptr;
    LocalizedLabel* lblPlaceOfIssueStatic = nullptr;
    QLabel* lblCategoryValue = nullptr;
    QLabel* lblNationalityValue = nullptr;
    QLabel* lblOtherIdValue = nullptr;
    QLabel* lblPlaceOfIssueValue = nullptr;
    QPushButton* btnCategory = nullptr;
    QPushButton* btnNationality = nullptr;
    QPushButton* btnOtherId = nullptr;
    QPushButton* btnPlaceOfIssue = nullptr;
    RaisePlaceholder* tfMobileNo = nullptr;
    RaisePlaceholder* tfEmailId = nullptr;
    RaisePlaceholder* tfOtherIdNumber = nullptr;
    QLabel* imgViewCheckNearestMobileNo = nullptr;
    QLabel* imgViewCheckCategory = nullptr;
    QLabel* imgViewCheckNationality = nullptr;
    QLabel* imgViewCheckPassportNo = nullptr;
    QLabel* imgViewCheckPlaceOfIssue = nullptr;
    // The number row (superview of lblOtherIdNumberStatic) and the place row.
    QWidget* viewOtherIdNumber = nullptr;
    QWidget* viewPlaceOfIssue = nullptr;
    QList<QWidget*> viewSeparators;
    QList<LocalizedLabel*> lblTitles;
    QList<LocalizedLabel*> lblAsterisks;
    QList<RaisePlaceholder*> tfValues;
    QList<QLabel*> lblValues;
    QList<QLabel*> imgDropdown;
    QList<QLabel*> imgViewCheck;

    void buildCard(GradientView* face, QVBoxLayout* form);
    QWidget* addTextRow(QWidget* parent, const QString& key, RaisePlaceholder*& field, const QString& fieldName,
                        LocalizedLabel*& caption, QLabel** check, const QString& checkName, bool required);
    QWidget* addPickerRow(QWidget* parent, const QString& key, const QString& name, QPushButton*& button,
                          QLabel*& value, LocalizedLabel*& caption, QLabel** check, const QString& checkName,
                          bool required);

    // `then` runs once the reply has been applied (or the failure shown); a superseded reply
    // leaves both to the later one.
    void loadList(MasterDataListCall& call, std::function<void(const ListReply&)> apply,
                  std::function<void()> then = {});
    // Asks again for a list holding only "Select", then opens; false when the list is as loaded.
    bool reloadBeforeOpening(const QList<DropDownModel>& list,
                             void (VictimIdentificationViewController::*load)(std::function<void()>),
                             std::function<void()> open);
    // Whether text matches the type's pattern; absent when there is no usable pattern
    // (none, blank, not compiling, or out of time), and the length rule applies.
    static std::optional<bool> matchesTypePattern(const DropDownModel* type, const QString& text);
    void startApply(QList<DropDownModel>& list, const ListReply& reply);
    // The document type of the model's otherId in the loaded list, or null.
    const DropDownModel* chosenDocumentType() const;
    void setRowsShown(bool shown);
    void showMark(QLabel* mark, bool shown);
    bool checkPicked(QLabel* valueLabel, const QString& modelId, const QString& message);
    bool isVictimLodging() const;

    // The wizard's view while the states request keeps it from taking input.
    QPointer<QWidget> m_blockedContainerView;
};
