/*
 * Holds the form of one wizard step and the chain of lists behind its pickers. A button slot leads
 * to the matching picker, the choice comes back through the matching "Selected" method, and a
 * choice high in the chain puts the values below it out of date. List replies share one handler
 * and one count of open requests, from which the wizard learns whether lists are still loading.
 */
#pragma once

#include "Base/DropDownModel.h"
#include "Platform/ViewController.h"
#include "RegisterGrievance/Core/MasterDataListCall.h"
#include "RegisterGrievance/Core/ValidationProtocol.h"
#include "RegisterGrievance/Core/VictimResidentialAddressWebserviceModel.h"

#include <QList>
#include <QSet>
#include <QVariant>

#include <memory>

// The header uses these widgets only through pointers, so forward declarations are enough and
// files including it need not pull in their headers.
class LocalizedLabel;
class QLabel;
class QPushButton;
class QScrollArea;
class StepTextView;

// Wizard step 5: the victim's residential address, a text of at most 300 characters, and
// the state, district, taluka and pincode picked from their master-data lists. A state
// brings its districts; a district its talukas and pincodes.
class VictimResidentialAddressViewController : public ViewController, public ValidationProtocol {
    Q_OBJECT
public:
    explicit VictimResidentialAddressViewController(QWidget* parent = nullptr);

    static constexpr int kAddressLimit = 300;

    void loadView() override;
    void viewDidLoad() override;

    // Shared ownership: a change made through one holder is seen by the others. It has no
    // initialiser here, so it is null until one is assigned.
    std::shared_ptr<VictimResidentialAddressWebserviceModel> victimResidentialAddressWebServiceModel;
    // The addresses of these four lists also serve as keys in m_failedLists. Refill a list in
    // place; a copy has another address and would not be found there.
    QList<DropDownModel> stateDataModel;
    QList<DropDownModel> districtDataModel;
    QList<DropDownModel> talukaDataModel;
    QList<DropDownModel> pincodeDataModel;
    // List requests sent and not yet answered; the indicator stays up until it is 0.
    int apiCallingCount = 0;

    // ValidationProtocol
    bool validateStep() override;
    StepModelAndKind currentStepModel() override;
    bool isResetHidden() const override { return false; }
    void resetStep() override;
    // With talukas and pincodes both requested for a district the count is 2. The first answer
    // leaves 1, still loading; the second leaves 0. An answer that is not counted down would keep
    // this true for good.
    bool isLoadingLists() const override { return apiCallingCount > 0; }
    void fillStep(const StepModelList& models) override;

    virtual bool isValidAddress();
    virtual bool isValidState();
    virtual bool isValidDistrict();
    virtual bool isValidTaluka();
    virtual bool isValidPincode();
    virtual void setupShadow();
    virtual void setupTextViews();
    virtual void setupLabels();
    virtual void getStateList();
    virtual void setupImages();
    virtual void prefillFromModel();
    virtual void showStatePicker(QWidget* sender);
    virtual void showDistrictPicker(QWidget* sender);
    virtual void showTalukaPicker(QWidget* sender);
    virtual void showPincodePicker(QWidget* sender);

    // Unlike the states, these lists depend on an earlier choice, so the state or district has to
    // be stored before its list is requested.
    void getDistrictList();
    void getTalukaList();
    void getPincodeList();
    void stateSelected(const QList<int>& rows, const QVariant& value);
    void districtSelected(const QList<int>& rows, const QVariant& value);
    void talukaSelected(const QList<int>& rows, const QVariant& value);
    void pincodeSelected(const QList<int>& rows, const QVariant& value);
    // The list comes by reference, so the reply can fill the member itself and its address can be
    // matched with m_failedLists.
    void listReceived(const MasterDataReply& reply, QList<DropDownModel>& list);
    void copyFormToModel();
    // The address counter: the proposed text is taken or refused whole.
    bool addressShouldChange(const QString& proposed);

public slots:
    void btnStateClicked();
    void btnDistrictClicked();
    void btnTalukaClicked();
    void btnPincodeClicked();

private:
    // Outlets, named as the widgets' object names.
    QWidget* viewMain = nullptr;
    QScrollArea* scrlView = nullptr;
    QWidget* viewContentScrollView = nullptr;
    QWidget* viewShadow = nullptr;
    StepTextView* tvTextAddress = nullptr;
    LocalizedLabel* lblVictimLocation = nullptr;
    QLabel* lblCounter = nullptr;
    QLabel* lblValueState = nullptr;
    QLabel* lblValueDistrict = nullptr;
    QLabel* lblValueTaluka = nullptr;
    QLabel* lblValuePincode = nullptr;
    QPushButton* btnState = nullptr;
    QPushButton* btnDistrict = nullptr;
    QPushButton* btnTaluka = nullptr;
    QPushButton* btnPincode = nullptr;
    QLabel* imgAddress = nullptr;
    QLabel* imgState = nullptr;
    QLabel* imgDistrict = nullptr;
    QLabel* imgTaluka = nullptr;
    QLabel* imgPincode = nullptr;
    QList<LocalizedLabel*> lblTitles;
    QList<LocalizedLabel*> lblAsterisks;
    QList<StepTextView*> tvValues;
    QList<QLabel*> lblValues;
    QList<QLabel*> imgDropdown;
    QList<QLabel*> imgViewCheck;

    // Writing "class" in the parameter declares QVBoxLayout on the spot, in the global namespace,
    // so it needs no line among the forward declarations.
    void buildCard(QWidget* face, class QVBoxLayout* form);
    bool isValidSelection(const QLabel* valueLabel, const QString& id, const QString& message);
    // A new state outdates the district, taluka and pincode; a new district outdates just the last
    // two.
    void resetBelowState();
    void resetBelowDistrict();

    // Lists whose last load failed: opening their picker loads them again.
    QSet<const QList<DropDownModel>*> m_failedLists;
    // Each list has its own call object, which keeps the taluka and pincode requests of one
    // district apart while both are open.
    MasterDataListCall m_states{MasterDataLists::states};
    MasterDataListCall m_districts{MasterDataLists::districts};
    MasterDataListCall m_talukas{MasterDataLists::talukas};
    MasterDataListCall m_pincodes{MasterDataLists::pincodes};
};
