/*
 * Runs the wizard form for a victim's home address: a length-limited text box followed by State,
 * District, Taluka and Pincode pickers. Each pick writes a name and id (for Pincode just the
 * value) into a shared model, wipes the choices that depend on it and requests the lists below it.
 * State feeds District, and the chosen district feeds both Taluka and Pincode. Address and pincode
 * are copied from the widgets again when the step is validated. An edited grievance enters through
 * fillStep, which swaps the model and flags it, and prefillFromModel then shows it once as the
 * view loads.
 */
#include "RegisterGrievance/Steps/VictimResidentialAddressViewController.h"

#include "Base/ColorPalette.h"
#include "Base/Converters.h"
#include "Base/FontPalette.h"
#include "Base/StringHelpers.h"
#include "Platform/ImageAssets.h"
#include "RegisterGrievance/PickerRow.h"
#include "RegisterGrievance/StepCard.h"
#include "RegisterGrievance/StepForm.h"
#include "RegisterGrievance/StepLists.h"
#include "RegisterGrievance/StepTextView.h"
#include "UI/AppStoryboard.h"
#include "UI/FormStyle.h"
#include "UI/GradientView.h"
#include "UI/LocalizedLabel.h"
#include "UI/SheetHost.h"
#include "UI/ViewHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::victimResidentialAddress, VictimResidentialAddressViewController)

using StepLists::selectText;
using StepLists::showMark;

// The model exists from construction, so the other methods dereference it without a null check.
// fillStep keeps that true by replacing it only when it finds a model of this type.
VictimResidentialAddressViewController::VictimResidentialAddressViewController(QWidget* parent)
    : ViewController(parent),
      victimResidentialAddressWebServiceModel(std::make_shared<VictimResidentialAddressWebserviceModel>())
{
    setObjectName(QStringLiteral("VictimResidentialAddressViewController"));
}

void VictimResidentialAddressViewController::loadView()
{
    ViewController::loadView();
    const StepCard card = StepCard::build(this, viewMain, scrlView, viewContentScrollView, viewShadow);
    buildCard(card.face, card.form);
}

// Creates the rows and files their parts into lists such as lblTitles, lblValues and imgViewCheck.
// The setup methods, and resetStep for the marks, loop over those lists, so a widget left out of
// them is neither styled nor reset.
void VictimResidentialAddressViewController::buildCard(QWidget* face, QVBoxLayout* form)
{
    lblVictimLocation = StepCard::addTitle(QStringLiteral("Victim Residential Address"),
                                           QStringLiteral("lblVictimLocation"), face, form, true);

    const StepForm::TextViewRow address =
        StepForm::makeTextViewRow(face, QStringLiteral("Address"), QStringLiteral("tvTextAddress"),
                                  QStringLiteral("imgAddress"), QStringLiteral("lblCounter"));
    tvTextAddress = address.view;
    imgAddress = address.check;
    lblCounter = address.counter;
    lblTitles << address.caption;
    lblAsterisks << address.asterisk;
    tvValues << tvTextAddress;
    imgViewCheck << imgAddress;
    form->addWidget(address.row);

    // The double pointers let one loop fill the separate outlet members. The name also builds the
    // object names: "District" gives viewDistrict, lblDistrictStatic, btnDistrict,
    // lblValueDistrict, imgDistrictDropdown and imgDistrict.
    struct Picker {
        const char* key;
        const char* name;
        QPushButton** button;
        QLabel** value;
        QLabel** check;
    };
    const Picker pickers[] = {
        {"State", "State", &btnState, &lblValueState, &imgState},
        {"District", "District", &btnDistrict, &lblValueDistrict, &imgDistrict},
        {"Taluka", "Taluka", &btnTaluka, &lblValueTaluka, &imgTaluka},
        {"Pincode", "Pincode", &btnPincode, &lblValuePincode, &imgPincode},
    };
    for (const Picker& picker : pickers) {
        const QString name = QString::fromLatin1(picker.name);
        const PickerRow made =
            PickerRow::make(face, QString::fromLatin1(picker.key),
                            {QStringLiteral("view") + name, QStringLiteral("lbl%1Static").arg(name),
                             QStringLiteral("btn") + name, QStringLiteral("lblValue") + name,
                             QStringLiteral("img%1Dropdown").arg(name), QStringLiteral("img") + name});
        *picker.button = made.button;
        *picker.value = made.value;
        *picker.check = made.check;
        lblTitles << made.caption;
        lblAsterisks << made.asterisk;
        lblValues << made.value;
        imgDropdown << made.icon;
        imgViewCheck << made.check;
        form->addWidget(made.row);
    }
    // The buttons are null until the loop above has stored them, so these connections have to come
    // after it.
    connect(btnState, &QPushButton::clicked, this, &VictimResidentialAddressViewController::btnStateClicked);
    connect(btnDistrict, &QPushButton::clicked, this, &VictimResidentialAddressViewController::btnDistrictClicked);
    connect(btnTaluka, &QPushButton::clicked, this, &VictimResidentialAddressViewController::btnTalukaClicked);
    connect(btnPincode, &QPushButton::clicked, this, &VictimResidentialAddressViewController::btnPincodeClicked);
}

// Order matters: setupLabels puts "Select" in every value label and setupImages turns every mark
// off, so prefillFromModel has to run after both or its values would be overwritten. The state
// list depends on no earlier choice and is requested straight away.
void VictimResidentialAddressViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setupShadow();
    setupLabels();
    setupTextViews();
    setupImages();
    getStateList();
    prefillFromModel();
}

void VictimResidentialAddressViewController::setupShadow()
{
    FormStyle::styleCard(viewShadow);
}

void VictimResidentialAddressViewController::setupLabels()
{
    for (LocalizedLabel* label : std::as_const(lblTitles)) {
        StepForm::styleCaption(label);
        label->setWordWrap(false);
    }
    for (LocalizedLabel* label : std::as_const(lblAsterisks))
        StepForm::styleAsterisk(label);
    for (QLabel* label : std::as_const(lblValues)) {
        label->setFont(UIFont::regularValueFont());
        FormStyle::setTextColor(label, UIColor::customBlack());
        label->setText(selectText());
    }
    lblCounter->setFont(UIFont::regularSmallFont());
    FormStyle::setTextColor(lblCounter, UIColor::customRed());
    lblCounter->setText(StepForm::charactersLeftText(kAddressLimit));
    StepForm::styleSectionTitle(lblVictimLocation);
}

void VictimResidentialAddressViewController::setupTextViews()
{
    for (StepTextView* view : std::as_const(tvValues)) {
        view->setFont(UIFont::regularValueFont());
        FormStyle::setTextColor(view, UIColor::customBlack());
        increaseHeightConstraintsOnPad(view, 20);
    }
    tvTextAddress->shouldChange = [this](const QString& proposed) { return addressShouldChange(proposed); };
}

// Each arrow is enlarged before its pixmap is made, because the pixmap takes the arrow's current
// size. All marks start off, and prefillFromModel may turn some on again.
void VictimResidentialAddressViewController::setupImages()
{
    for (QLabel* arrow : std::as_const(imgDropdown)) {
        increaseHeightConstraintsOnPad(arrow, 20);
        arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_down_arrow"), arrow->size()));
    }
    for (QLabel* mark : std::as_const(imgViewCheck))
        showMark(mark, false);
}

// Judges the text as it would stand after the edit. Returning false refuses the edit and leaves
// the counter alone; text of exactly kAddressLimit characters is still accepted and shows 0 left.
// For example, with 3 characters left, typing 2 shows 1, while pasting 4 is refused.
bool VictimResidentialAddressViewController::addressShouldChange(const QString& proposed)
{
    imgAddress->setHidden(StringHelpers::isBlank(proposed));
    const int length = StringHelpers::characterCount(proposed);
    if (length > kAddressLimit)
        return false;
    lblCounter->setText(StepForm::charactersLeftText(kAddressLimit - length));
    return true;
}

// The request is registered against apiCallingCount before it is sent, and listReceived hands the
// same counter back with the reply. The other three list loaders follow this pattern, so all four
// requests share one count.
void VictimResidentialAddressViewController::getStateList()
{
    StepLists::started(this, apiCallingCount);
    m_states.fetch(this, [this](const MasterDataReply& reply) { listReceived(reply, stateDataModel); });
}

// Reads stateId at the moment of the call, so the chosen state must already be in the model.
// stateSelected therefore calls pickInto before this.
void VictimResidentialAddressViewController::getDistrictList()
{
    StepLists::started(this, apiCallingCount);
    m_districts.fetch({victimResidentialAddressWebServiceModel->stateId}, this,
                      [this](const MasterDataReply& reply) { listReceived(reply, districtDataModel); });
}

void VictimResidentialAddressViewController::getTalukaList()
{
    StepLists::started(this, apiCallingCount);
    m_talukas.fetch({victimResidentialAddressWebServiceModel->districtId}, this,
                    [this](const MasterDataReply& reply) { listReceived(reply, talukaDataModel); });
}

// Pincodes are looked up by state and district, in that order, and not by taluka. That is why a
// district pick loads them and a taluka pick leaves the pincode untouched.
void VictimResidentialAddressViewController::getPincodeList()
{
    StepLists::started(this, apiCallingCount);
    const VictimResidentialAddressWebserviceModel& model = *victimResidentialAddressWebServiceModel;
    m_pincodes.fetch({model.stateId, model.districtId}, this,
                     [this](const MasterDataReply& reply) { listReceived(reply, pincodeDataModel); });
}

// Common end of all four requests. The caller names the list to fill, and m_failedLists is the
// same record the show...Picker methods pass on when a picker is opened.
void VictimResidentialAddressViewController::listReceived(const MasterDataReply& reply, QList<DropDownModel>& list)
{
    StepLists::take(this, apiCallingCount, m_failedLists, list, reply);
}

// sender() is set only while a signal is being delivered, so this and the three slots below get
// the clicked button only through their connections; a direct call would pass null on.
void VictimResidentialAddressViewController::btnStateClicked()
{
    showStatePicker(qobject_cast<QWidget*>(sender()));
}

void VictimResidentialAddressViewController::btnDistrictClicked()
{
    showDistrictPicker(qobject_cast<QWidget*>(sender()));
}

void VictimResidentialAddressViewController::btnTalukaClicked()
{
    showTalukaPicker(qobject_cast<QWidget*>(sender()));
}

void VictimResidentialAddressViewController::btnPincodeClicked()
{
    showPincodePicker(qobject_cast<QWidget*>(sender()));
}

void VictimResidentialAddressViewController::showStatePicker(QWidget* sender)
{
    SheetHost::endEditing();
    StepLists::showPickerOrReload(
        this, sender, stateDataModel, m_failedLists, lblValueState, [this] { getStateList(); },
        [this](const QList<int>& rows, const QVariant& value) { stateSelected(rows, value); });
}

// Text editing ends even if no picker opens. The guard is the same check that validateStep uses,
// so tapping District before a state is chosen reports "Select state" and stops there, and no
// district request goes out without a state id.
void VictimResidentialAddressViewController::showDistrictPicker(QWidget* sender)
{
    SheetHost::endEditing();
    if (!isValidState())
        return;
    StepLists::showPickerOrReload(
        this, sender, districtDataModel, m_failedLists, lblValueDistrict, [this] { getDistrictList(); },
        [this](const QList<int>& rows, const QVariant& value) { districtSelected(rows, value); });
}

void VictimResidentialAddressViewController::showTalukaPicker(QWidget* sender)
{
    SheetHost::endEditing();
    if (!isValidState() || !isValidDistrict())
        return;
    StepLists::showPickerOrReload(
        this, sender, talukaDataModel, m_failedLists, lblValueTaluka, [this] { getTalukaList(); },
        [this](const QList<int>& rows, const QVariant& value) { talukaSelected(rows, value); });
}

// Needs state and district but not taluka, matching the two ids that getPincodeList sends.
void VictimResidentialAddressViewController::showPincodePicker(QWidget* sender)
{
    SheetHost::endEditing();
    if (!isValidState() || !isValidDistrict())
        return;
    StepLists::showPickerOrReload(
        this, sender, pincodeDataModel, m_failedLists, lblValuePincode, [this] { getPincodeList(); },
        [this](const QList<int>& rows, const QVariant& value) { pincodeSelected(rows, value); });
}

// Clears label, mark and model together, so that no stale taluka id or pincode stays behind a
// label reading "Select". Pincode has no separate id to clear.
void VictimResidentialAddressViewController::resetBelowDistrict()
{
    VictimResidentialAddressWebserviceModel& model = *victimResidentialAddressWebServiceModel;
    for (QLabel* label : {lblValueTaluka, lblValuePincode})
        label->setText(selectText());
    for (QLabel* mark : {imgTaluka, imgPincode})
        showMark(mark, false);
    model.taluka.clear();
    model.talukaId.clear();
    model.pincode.clear();
}

// Clears the district, then everything under it through resetBelowDistrict, so a change of state
// leaves no district, taluka or pincode of the former one.
void VictimResidentialAddressViewController::resetBelowState()
{
    lblValueDistrict->setText(selectText());
    showMark(imgDistrict, false);
    victimResidentialAddressWebServiceModel->district.clear();
    victimResidentialAddressWebServiceModel->districtId.clear();
    resetBelowDistrict();
}

// With no row reported, only the label changes; the model and the lower levels stay as they were.
// Otherwise the lower levels are reset without comparing old and new, so picking the same state
// again also clears district, taluka and pincode.
void VictimResidentialAddressViewController::stateSelected(const QList<int>& rows, const QVariant& value)
{
    lblValueState->setText(anyToString(value));
    if (rows.isEmpty())
        return;
    const int row = rows.first();
    VictimResidentialAddressWebserviceModel& model = *victimResidentialAddressWebServiceModel;
    StepLists::pickInto(stateDataModel, row, anyToString(value), model.state, model.stateId, imgState);
    resetBelowState();
    // Row 0 is treated as no choice: the lower levels are already reset, and no districts are
    // requested. Row 3, say, would request the districts of the id just stored.
    if (row != 0)
        getDistrictList();
}

void VictimResidentialAddressViewController::districtSelected(const QList<int>& rows, const QVariant& value)
{
    lblValueDistrict->setText(anyToString(value));
    if (rows.isEmpty())
        return;
    const int row = rows.first();
    VictimResidentialAddressWebserviceModel& model = *victimResidentialAddressWebServiceModel;
    StepLists::pickInto(districtDataModel, row, anyToString(value), model.district, model.districtId, imgDistrict);
    resetBelowDistrict();
    // Taluka and pincode both depend directly on the district, so the two requests go out together
    // and neither waits for the other.
    if (row != 0) {
        getTalukaList();
        getPincodeList();
    }
}

// Nothing lies below taluka, so there is no reset and no further request.
void VictimResidentialAddressViewController::talukaSelected(const QList<int>& rows, const QVariant& value)
{
    lblValueTaluka->setText(anyToString(value));
    if (rows.isEmpty())
        return;
    const int row = rows.first();
    VictimResidentialAddressWebserviceModel& model = *victimResidentialAddressWebServiceModel;
    StepLists::pickInto(talukaDataModel, row, anyToString(value), model.taluka, model.talukaId, imgTaluka);
}

void VictimResidentialAddressViewController::pincodeSelected(const QList<int>& rows, const QVariant& value)
{
    lblValuePincode->setText(anyToString(value));
    if (rows.isEmpty())
        return;
    const int row = rows.first();
    // Row 0 stores an empty string and turns the mark off; any other row stores the displayed text
    // itself, since a pincode serves as its own value.
    victimResidentialAddressWebServiceModel->pincode = row != 0 ? anyToString(value) : QString();
    showMark(imgPincode, row != 0);
}

// Copies just the address and pincode. State, district and taluka with their ids were written when
// picked, and a label alone could not supply the ids.
void VictimResidentialAddressViewController::copyFormToModel()
{
    VictimResidentialAddressWebserviceModel& model = *victimResidentialAddressWebServiceModel;
    model.address = StepForm::trimmedOfBlanks(tvTextAddress->text());
    const QString pincode = StepForm::trimmedOfBlanks(lblValuePincode->text());
    // The label's "Select" is no pincode.
    model.pincode = pincode == selectText() ? QString() : pincode;
}

// The view is loaded first because the copy and the checks read its widgets. The checks run top to
// bottom and stop at the first failure, so one message is raised at a time: with both address and
// district missing, only "Enter address" appears.
bool VictimResidentialAddressViewController::validateStep()
{
    loadViewIfNeeded();
    copyFormToModel();
    return isValidAddress() && isValidState() && isValidDistrict() && isValidTaluka() && isValidPincode();
}

bool VictimResidentialAddressViewController::isValidAddress()
{
    if (StringHelpers::isBlank(tvTextAddress->text()))
        return StepForm::fail(QStringLiteral("Enter address"), tvTextAddress);
    return true;
}

// Requires both a real label text and a non-blank id. A label reading "Select" fails whatever the
// id is, and a label showing a name still fails when its id is empty, as no lower list could be
// requested with it.
bool VictimResidentialAddressViewController::isValidSelection(const QLabel* valueLabel, const QString& id,
                                                              const QString& message)
{
    const QString shown = valueLabel->text().trimmed();
    if (shown.isEmpty() || shown == selectText() || id.trimmed().isEmpty())
        return StepForm::fail(message, nullptr);
    return true;
}

bool VictimResidentialAddressViewController::isValidState()
{
    return isValidSelection(lblValueState, victimResidentialAddressWebServiceModel->stateId,
                            QStringLiteral("Select state"));
}

bool VictimResidentialAddressViewController::isValidDistrict()
{
    return isValidSelection(lblValueDistrict, victimResidentialAddressWebServiceModel->districtId,
                            QStringLiteral("Select district"));
}

bool VictimResidentialAddressViewController::isValidTaluka()
{
    return isValidSelection(lblValueTaluka, victimResidentialAddressWebServiceModel->talukaId,
                            QStringLiteral("Select taluka"));
}

// Only the label can be checked here, because a pincode carries no id.
bool VictimResidentialAddressViewController::isValidPincode()
{
    const QString shown = lblValuePincode->text().trimmed();
    if (shown.isEmpty() || shown == selectText())
        return StepForm::fail(QStringLiteral("Please Select Pincode"), nullptr);
    return true;
}

// Loading the view first matters for more than the widgets: viewDidLoad may prefill from an edited
// model, and the clearing below then removes those values too. The lists already loaded are kept.
void VictimResidentialAddressViewController::resetStep()
{
    loadViewIfNeeded();
    tvTextAddress->setText(QString());
    lblCounter->setText(StepForm::charactersLeftText(kAddressLimit));
    for (QLabel* label : {lblValueState, lblValueDistrict, lblValueTaluka, lblValuePincode})
        label->setText(selectText());
    for (QLabel* mark : std::as_const(imgViewCheck))
        showMark(mark, false);
    victimResidentialAddressWebServiceModel->clearFields();
}

// Without a matching model the current one stays in place. The model found is shared, not copied,
// so later input changes the object the caller passed in. The hint set here is what
// prefillFromModel looks for, and that runs from viewDidLoad, so the model has to arrive before
// the view loads to be shown.
void VictimResidentialAddressViewController::fillStep(const StepModelList& models)
{
    const auto found = firstStepModel<VictimResidentialAddressWebserviceModel>(models);
    if (!found)
        return;
    victimResidentialAddressWebServiceModel = found;
    victimResidentialAddressWebServiceModel->accessibilityHint = QString::fromLatin1(kEditedDataHint);
}

StepModelAndKind VictimResidentialAddressViewController::currentStepModel()
{
    return {victimResidentialAddressWebServiceModel, RegisterGrievanceStepKind::victimResidentialAddress};
}

// Does nothing unless fillStep flagged the model, and clears the flag at once so the prefill
// happens a single time. The labels take the names saved in the model, so they are right before
// any list reply arrives.
void VictimResidentialAddressViewController::prefillFromModel()
{
    VictimResidentialAddressWebserviceModel& model = *victimResidentialAddressWebServiceModel;
    if (model.accessibilityHint.isEmpty())
        return;
    model.accessibilityHint.clear();
    tvTextAddress->setText(model.address);
    // A saved address may be longer than the limit; the counter then shows 0 instead of a negative
    // number. One 12 characters over would otherwise give -12.
    lblCounter->setText(
        StepForm::charactersLeftText(std::max(0, kAddressLimit - StringHelpers::characterCount(model.address))));
    imgAddress->setHidden(StringHelpers::isBlank(model.address));

    // A level without an id makes everything below it meaningless, so those fields are dropped.
    // Clearing districtId here also sends the next test into its clearing branch, so no taluka or
    // pincode request is made without a state.
    if (!model.stateId.trimmed().isEmpty()) {
        getDistrictList();
    } else {
        for (QString* field :
             {&model.state, &model.district, &model.districtId, &model.taluka, &model.talukaId, &model.pincode})
            field->clear();
    }
    if (model.districtId.trimmed().isEmpty()) {
        for (QString* field : {&model.district, &model.taluka, &model.talukaId, &model.pincode})
            field->clear();
    } else {
        getTalukaList();
        getPincodeList();
    }
    // The pincode survives a missing taluka, since it depends on state and district only.
    if (model.talukaId.trimmed().isEmpty()) {
        model.taluka.clear();
        model.talukaId.clear();
    }
    const std::pair<QLabel*, QLabel*> rows[] = {{lblValueState, imgState},
                                                {lblValueDistrict, imgDistrict},
                                                {lblValueTaluka, imgTaluka},
                                                {lblValuePincode, imgPincode}};
    // Must keep the same order as rows above, because the loop pairs them by index. With a state
    // saved but no districtId, the first row shows the state's name with its mark, and the other
    // three show "Select" without one.
    const QString* names[] = {&model.state, &model.district, &model.taluka, &model.pincode};
    for (int i = 0; i < 4; ++i) {
        const bool has = !names[i]->trimmed().isEmpty();
        rows[i].first->setText(has ? *names[i] : selectText());
        showMark(rows[i].second, has);
    }
}
