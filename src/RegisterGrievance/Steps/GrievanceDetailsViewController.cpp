/*
 * Runs the wizard step that collects a grievance: its nature and description, the FIR or offence
 * details, the place of offence, the nearest police station and the attached documents. buildCard
 * makes the widgets and files them in lists that the setup methods style; the handlers then write
 * answers and picks straight into the shared model, while typed text and dates wait in the widgets
 * until copyFormToModel. The place of offence decides which police stations are fetched, so a
 * change there clears the chosen station. For a stored grievance fillStep must come before the
 * view loads, since viewDidLoad fills the form from the model once. Document rows and
 * documentModels are kept in the same order, because a row's index is used to find its document.
 */
#include "RegisterGrievance/Steps/GrievanceDetailsViewController.h"

#include "Base/Clock.h"
#include "Base/ColorPalette.h"
#include "Base/Converters.h"
#include "Base/DateConverter.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/Log.h"
#include "Base/StringHelpers.h"
#include "Platform/AlertController.h"
#include "Platform/AlertPresenter.h"
#include "Platform/ImageAssets.h"
#include "RegisterGrievance/Core/AttachmentFolder.h"
#include "RegisterGrievance/Core/DocumentRules.h"
#include "RegisterGrievance/PickerRow.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "RegisterGrievance/StepCard.h"
#include "RegisterGrievance/StepForm.h"
#include "RegisterGrievance/StepLists.h"
#include "RegisterGrievance/StepTextView.h"
#include "RegisterGrievance/Steps/DocumentView.h"
#include "UI/ActionSheetTableViewController.h"
#include "UI/ActionSheetTableViewControllerDelegate.h"
#include "UI/AppStoryboard.h"
#include "UI/DatePickerViewController.h"
#include "UI/FormStyle.h"
#include "UI/Global.h"
#include "UI/GradientView.h"
#include "UI/LocalizedLabel.h"
#include "UI/RaisePlaceholder.h"
#include "UI/SheetHost.h"
#include "UI/ShowAlert.h"
#include "UI/TablePickerViewController.h"
#include "UI/UserInteraction.h"
#include "UI/ViewHelpers.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>

REGISTER_SCREEN(AppStoryboard::grievanceDetails, GrievanceDetailsViewController)

using StepLists::selectText;
using StepLists::showMark;

namespace {

// The date labels are also where the picked dates are kept: their text is parsed back with these
// formats when a picker opens again. They have to match what applyPickedDateTime and
// applySanctionDate write, or the picker loses the earlier choice.
const QString kFIRDateFormat = QStringLiteral("dd-MM-yyyy HH:mm");
const QString kOffenceDateFormat = QStringLiteral("dd-MM-yyyy HH:mm:ss");
const QString kSanctionDateFormat = QStringLiteral("dd-MM-yyyy");

// Every row of a stack after its first (the question) shown or hidden.
void showRest(QWidget* stack, bool shown)
{
    const QList<QWidget*> rows = stack->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 1; i < rows.size(); ++i)
        rows[i]->setVisible(shown);
}

QWidget* makeStack(QWidget* parent, const QString& name)
{
    auto* stack = new QWidget(parent);
    stack->setObjectName(name);
    auto* layout = new QVBoxLayout(stack);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    return stack;
}

// Up to three natures are listed by title; from four on the label shows a count, such as "4
// Selected". Titles that join to a blank text give "Select", whatever the count is.
QString natureLabelText(const QStringList& titles, qsizetype count, const QString& separator)
{
    const QString joined = titles.join(separator);
    if (StringHelpers::isBlank(joined))
        return selectText();
    return count < 4 ? joined : QString::number(count) + QLatin1Char(' ') + localizedString(QStringLiteral("Selected"));
}

} // namespace

// The model exists from the start, so the handlers can write to it without a null check. fillStep
// may later replace it with a stored one.
GrievanceDetailsViewController::GrievanceDetailsViewController(QWidget* parent)
    : ViewController(parent), grievanceDetailsWebserviceModel(std::make_shared<GrievanceDetailsWebserviceModel>()),
      temp_selectedDate(Clock::now())
{
    setObjectName(QStringLiteral("GrievanceDetailsViewController"));
}

GrievanceDetailsViewController::~GrievanceDetailsViewController() = default;

void GrievanceDetailsViewController::loadView()
{
    ViewController::loadView();
    const StepCard card = StepCard::build(this, viewMain, scrlView, viewContentScrollView, viewShadow);
    buildCard(card.face, card.form);
}

void GrievanceDetailsViewController::addCaptionedRow(QWidget*, LocalizedLabel* caption, LocalizedLabel* asterisk,
                                                     bool required)
{
    // The lists filled here are what setupLabels walks later; a caption left out of them would
    // keep its default look.
    lblTitles << caption;
    if (asterisk) {
        // Tag 100 marks the asterisk of an optional field. The label stays in the row, and
        // setupLabels empties its text after styling.
        if (!required)
            setViewTag(asterisk, 100);
        lblAsterisks << asterisk;
    }
}

// Creates the rows from top to bottom and connects their buttons. The three lambdas do the
// repeated work: each makes a row, stores its parts in the given members and adds them to the
// lists for styling. Whether a row is seen is not decided here but by the answers, which show or
// hide whole stacks.
void GrievanceDetailsViewController::buildCard(QWidget* face, QVBoxLayout* form)
{
    lblGrievanceDetailsStatic = StepCard::addTitle(QStringLiteral("Grievance Details"),
                                                   QStringLiteral("lblGrievanceDetailsStatic"), face, form, true);

    // One name yields all the object names: "FIRDate" with a calendar gives "viewFIRDate",
    // "lblFIRDateStatic", "btnFIRDate", "lblFIRDateValue", "imgFIRDateCalendar" and
    // "imgViewCheckFIRDate". Passing nullptr for check gives the mark an empty name and leaves it
    // out of imgViewCheck.
    const auto picker = [this](QWidget* parent, const QString& key, const QString& name, QPushButton*& button,
                               QLabel*& value, QLabel** check, bool calendar, bool required) {
        const PickerRow made = PickerRow::make(
            parent, key,
            {QStringLiteral("view") + name, QStringLiteral("lbl%1Static").arg(name), QStringLiteral("btn") + name,
             QStringLiteral("lbl%1Value").arg(name),
             QStringLiteral("img%1").arg(name) + (calendar ? QStringLiteral("Calendar") : QStringLiteral("Dropdown")),
             check ? QStringLiteral("imgViewCheck") + name : QString()});
        button = made.button;
        value = made.value;
        if (check) {
            *check = made.check;
            imgViewCheck << made.check;
        }
        addCaptionedRow(made.row, made.caption, made.asterisk, required);
        lblValues << made.value;
        (calendar ? imgCalendars : imgDropdowns) << made.icon;
        return made.row;
    };
    const auto field = [this](QWidget* parent, const QString& key, const QString& fieldName, QLabel** check,
                              bool required) {
        // The marker is requested for optional fields as well; the required argument takes effect
        // in addCaptionedRow, which tags the marker so that its text is emptied.
        const StepForm::FieldRow made = StepForm::makeFieldRow(
            parent, key, fieldName, check ? QStringLiteral("imgViewCheck") + fieldName.mid(2) : QString(), true);
        if (check) {
            *check = made.check;
            imgViewCheck << made.check;
        }
        addCaptionedRow(made.row, made.caption, made.asterisk, required);
        // Being in tfValues is what gives a field its style and makes this screen its delegate,
        // and so what brings its edits to the text rules.
        tfValues << made.field;
        return std::pair{made.row, made.field};
    };
    const auto question = [this](QWidget* parent, const QString& key, const QString& name, YesNoRow& row,
                                 void (GrievanceDetailsViewController::*action)(QPushButton*)) {
        row = YesNoRow::make(parent, key, name);
        lblTitles << row.caption;
        imgViewCheck << row.check;
        StepForm::setCheckImage(row.check);
        // Both buttons lead to the same action, which receives the pressed button and compares it
        // with btnYes to learn the answer.
        for (QPushButton* button : {row.btnYes, row.btnNo})
            connect(button, &QPushButton::clicked, this, [this, button, action]() { (this->*action)(button); });
        return row.row;
    };

    form->addWidget(picker(face, QStringLiteral("Nature of Grievance"), QStringLiteral("NatureOfGrievance"),
                           btnNatureOfGrievance, lblNatureOfGrievanceValue, &imgViewCheckNatureOfGrievance, false,
                           true));
    const StepForm::TextViewRow description = StepForm::makeTextViewRow(
        face, QStringLiteral("Describe the Problem"), QStringLiteral("tvDescribeTheProblem"),
        QStringLiteral("imgViewCheckDescribeTheProblem"), QStringLiteral("lblTextViewCountLimit"));
    tvDescribeTheProblem = description.view;
    imgViewCheckDescribeTheProblem = description.check;
    lblTextViewCountLimit = description.counter;
    imgViewCheck << description.check;
    addCaptionedRow(description.row, description.caption, description.asterisk, true);
    form->addWidget(description.row);

    form->addWidget(question(face, QStringLiteral("Is FIR Registered?"), QStringLiteral("RegisteredFIR"), registeredFIR,
                             &GrievanceDetailsViewController::btnRegisteredFIRClicked));
    // The stacks of the two FIR answers are separate children of the card, so
    // btnRegisteredFIRClicked can swap them whole.
    stackViewRegisteredFIR_YES = makeStack(face, QStringLiteral("stackViewRegisteredFIR_YES"));
    auto* firYes = static_cast<QVBoxLayout*>(stackViewRegisteredFIR_YES->layout());
    const auto [firRow, firField] = field(stackViewRegisteredFIR_YES, QStringLiteral("FIR No."),
                                          QStringLiteral("tfFIRNo"), &imgViewCheckFIRNo, true);
    tfFIRNo = firField;
    firYes->addWidget(firRow);
    firYes->addWidget(picker(stackViewRegisteredFIR_YES, QStringLiteral("Date of FIR"), QStringLiteral("FIRDate"),
                             btnDateOfFIR, lblFIRDate, &imgViewCheckFIRDate, true, true));
    // The sanction stack sits inside the "yes" stack. Answering that no FIR is registered hides it
    // with its parent, while its own answer stays as it was.
    stackViewSanctionNo = makeStack(stackViewRegisteredFIR_YES, QStringLiteral("stackViewSanctionNo"));
    auto* sanction = static_cast<QVBoxLayout*>(stackViewSanctionNo->layout());
    // Created before the other rows of this stack, because showRest leaves the first child
    // visible.
    sanction->addWidget(question(stackViewSanctionNo, QStringLiteral("Is there a Sanction No.?"),
                                 QStringLiteral("SanctionNo"), sanctionNo,
                                 &GrievanceDetailsViewController::btnSanctionNoClicked));
    const auto [numberRow, numberField] =
        field(stackViewSanctionNo, QStringLiteral("Sanction No."), QStringLiteral("tfSanctionNumber"), nullptr, false);
    tfSanctionNumber = numberField;
    sanction->addWidget(numberRow);
    const auto [amountRow, amountField] = field(stackViewSanctionNo, QStringLiteral("Sanction Amount"),
                                                QStringLiteral("tfSanctionAmount"), nullptr, false);
    tfSanctionAmount = amountField;
    tfSanctionAmount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    sanction->addWidget(amountRow);
    sanction->addWidget(picker(stackViewSanctionNo, QStringLiteral("Sanction Date"), QStringLiteral("SanctionDate"),
                               btnSanctionDate, lblSanctionDate, nullptr, true, false));
    firYes->addWidget(stackViewSanctionNo);
    form->addWidget(stackViewRegisteredFIR_YES);

    stackViewRegisteredFIR_NO = makeStack(face, QStringLiteral("stackViewRegisteredFIR_NO"));
    stackViewRegisteredFIR_NO->layout()->addWidget(picker(
        stackViewRegisteredFIR_NO, QStringLiteral("Date and Time of Offence"), QStringLiteral("DateAndTimeOfOffence"),
        btnDateAndTimeOfOffence, lblDateAndTimeOfOffence, &imgViewCheckDateAndTimeOfOffence, true, true));
    form->addWidget(stackViewRegisteredFIR_NO);

    stackViewPlaceOfOffenceVictimAddress = makeStack(face, QStringLiteral("stackViewPlaceOfOffenceVictimAddress"));
    QLayout* place = stackViewPlaceOfOffenceVictimAddress->layout();
    // The question comes first here too: showRest hides the state and district rows below it when
    // the offence took place at the victim's address.
    place->addWidget(question(stackViewPlaceOfOffenceVictimAddress,
                              QStringLiteral("Is the place of offence the victim's address?"),
                              QStringLiteral("PlaceOfOffenceVictimAddress"), placeOfOffenceVictimAddress,
                              &GrievanceDetailsViewController::btnPlaceOfOffenceVictimAddressClicked));
    QLabel* stateCheck = nullptr;
    QLabel* districtCheck = nullptr;
    place->addWidget(picker(stackViewPlaceOfOffenceVictimAddress, QStringLiteral("Place of Offence State"),
                            QStringLiteral("PlaceOfOffenceState"), btnPlaceOfOffenceState, lblPlaceOfOffenceStateValue,
                            &stateCheck, false, true));
    place->addWidget(picker(stackViewPlaceOfOffenceVictimAddress, QStringLiteral("Place of Offence District"),
                            QStringLiteral("PlaceOfOffenceDistrict"), btnPlaceOfOffenceDistrict,
                            lblPlaceOfOffenceDistrictValue, &districtCheck, false, true));
    // The picker lambda names these marks after their rows, "imgViewCheckPlaceOfOffenceState" and
    // "imgViewCheckPlaceOfOffenceDistrict"; both get their shorter names here.
    imgViewCheckState = stateCheck;
    imgViewCheckState->setObjectName(QStringLiteral("imgViewCheckState"));
    imgViewCheckDistrict = districtCheck;
    imgViewCheckDistrict->setObjectName(QStringLiteral("imgViewCheckDistrict"));
    form->addWidget(stackViewPlaceOfOffenceVictimAddress);

    form->addWidget(picker(face, QStringLiteral("Nearest Police Station"), QStringLiteral("NearestPoliceStation"),
                           btnNearestPoliceStation, lblNearestPoliceStation, &imgViewCheckNearestPoliceStation, false,
                           true));
    // Replaces the name "lblNearestPoliceStationValue" that the picker lambda gave the label.
    lblNearestPoliceStation->setObjectName(QStringLiteral("lblNearestPoliceStation"));

    form->addWidget(buildUploadTile(face));
    stackViewDocument = new QWidget(face);
    stackViewDocument->setObjectName(QStringLiteral("stackViewDocument"));
    stackViewDocumentLayout = new QVBoxLayout(stackViewDocument);
    stackViewDocumentLayout->setContentsMargins(0, 0, 0, 0);
    stackViewDocumentLayout->setSpacing(0);
    // The placeholder the first row replaces.
    auto* placeholder = new QWidget(stackViewDocument);
    placeholder->setObjectName(QStringLiteral("viewDocumentPlaceholder"));
    // Takes no height, yet makes the layout's count 1, the value by which addDocumentRow and
    // reindexDocumentRows recognise a list without documents.
    placeholder->setFixedHeight(0);
    stackViewDocumentLayout->addWidget(placeholder);
    form->addWidget(stackViewDocument);

    connect(btnNatureOfGrievance, &QPushButton::clicked, this,
            &GrievanceDetailsViewController::btnNatureOfGrievanceClicked);
    connect(btnDateOfFIR, &QPushButton::clicked, this, [this]() { btnDateOfFIRClicked(btnDateOfFIR); });
    connect(btnSanctionDate, &QPushButton::clicked, this, [this]() { btnSanctionDateClicked(btnSanctionDate); });
    connect(btnDateAndTimeOfOffence, &QPushButton::clicked, this,
            [this]() { btnDateAndTimeOfOffenceClicked(btnDateAndTimeOfOffence); });
    connect(btnPlaceOfOffenceState, &QPushButton::clicked, this,
            [this]() { btnPlaceOfOffenceStateClicked(btnPlaceOfOffenceState); });
    connect(btnPlaceOfOffenceDistrict, &QPushButton::clicked, this,
            [this]() { btnPlaceOfOffenceDistrictClicked(btnPlaceOfOffenceDistrict); });
    connect(btnNearestPoliceStation, &QPushButton::clicked, this,
            [this]() { btnNearestPoliceStationClicked(btnNearestPoliceStation); });
    connect(btnUploadDocument, &QPushButton::clicked, this, [this]() { btnUploadDocumentClicked(btnUploadDocument); });
}

// The whole tile acts as one button: a button lies over the gradient and carries the texts and the
// icon as its children. viewUploadDocument keeps the tile as a plain widget, which setupShadows
// casts back to GradientView.
QWidget* GrievanceDetailsViewController::buildUploadTile(QWidget* face)
{
    auto* tile = new GradientView(face);
    tile->setObjectName(QStringLiteral("viewUploadDocument"));
    viewUploadDocument = tile;
    btnUploadDocument = FormStyle::makeOverlayButton(tile, QStringLiteral("btnUploadDocument"));
    auto* content = new QHBoxLayout(btnUploadDocument);
    content->setContentsMargins(16, 12, 16, 12);
    content->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    lblUploadDocumentTitle = new LocalizedLabel(QString(), btnUploadDocument);
    lblUploadDocumentTitle->setObjectName(QStringLiteral("lblUploadDocumentTitle"));
    lblUploadDocumentDescriptionTitle = new QLabel(btnUploadDocument);
    lblUploadDocumentDescriptionTitle->setObjectName(QStringLiteral("lblUploadDocumentDescriptionTitle"));
    lblUploadDocumentDescriptionTitle->setWordWrap(true);
    for (QLabel* label : {static_cast<QLabel*>(lblUploadDocumentTitle), lblUploadDocumentDescriptionTitle}) {
        // Lets clicks on the text fall through to the button beneath; the icon is treated the same
        // way.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(label);
    }
    content->addLayout(texts, 1);
    auto* icon = new QLabel(btnUploadDocument);
    icon->setObjectName(QStringLiteral("imgUploadDocument"));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setFixedSize(28, 28);
    icon->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_attach"), icon->size(), UIColor::customWhite()));
    content->addWidget(icon, 0, Qt::AlignVCenter);
    return tile;
}

// The order matters. setupScreen writes "Select" into the value labels and hides the marks, so the
// stored values can only be filled in after it. The natures and states are requested last, and
// their replies fill the lists without touching the labels.
void GrievanceDetailsViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setupScreen();
    prefillFromModel();
    getNatureOfGrievanceList();
    getStateList();
    // Tells the next viewWillAppear that it is the first one after loading.
    m_loadedFirstTime = true;
}

void GrievanceDetailsViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Only the first appearance after loading refreshes the stations. Later ones leave the list
    // and the chosen station alone.
    if (m_loadedFirstTime)
        refreshNearestPoliceStation();
    m_loadedFirstTime = false;
    // Tests whether the optional holds a value, not whether that value is true. Once the first
    // appearance has passed, the stored station is no longer shielded, and a change of place
    // resets it as usual.
    if (comingEditModeFor_NearestPoliceStation)
        comingEditModeFor_NearestPoliceStation = false;
}

void GrievanceDetailsViewController::setupScreen()
{
    setupShadows();
    setupTextFields();
    setupTextViews();
    setupLabels();
    setupImages();
    // An empty hint means a new grievance, which starts with FIR "yes", sanction "no" and the
    // victim's address "yes". The handlers write their answers into the model, so running them on
    // a stored grievance would overwrite its answers before prefillFromModel reads them.
    if (grievanceDetailsWebserviceModel->accessibilityHint.isEmpty()) {
        btnRegisteredFIRClicked(registeredFIR.btnYes);
        btnSanctionNoClicked(sanctionNo.btnNo);
        btnPlaceOfOffenceVictimAddressClicked(placeOfOffenceVictimAddress.btnYes);
    }
}

void GrievanceDetailsViewController::setupShadows()
{
    FormStyle::styleCard(viewShadow);
    auto* tile = static_cast<GradientView*>(viewUploadDocument);
    tile->setColors({UIColor::customBlue()});
    tile->setCornerRadius(16);
}

void GrievanceDetailsViewController::setupTextFields()
{
    StepCard::styleTextFields(tfValues, this);
}

void GrievanceDetailsViewController::setupTextViews()
{
    tvDescribeTheProblem->setFont(UIFont::regularValueFont());
    FormStyle::setTextColor(tvDescribeTheProblem, UIColor::customBlack());
    increaseHeightConstraintsOnPad(tvDescribeTheProblem, 20);
    // From here on each edit of the description passes the length rule. Text set through setText
    // does not, so prefillFromModel updates the counter and the mark itself.
    tvDescribeTheProblem->shouldChange = [this](const QString& proposed) { return descriptionShouldChange(proposed); };
}

void GrievanceDetailsViewController::setupLabels()
{
    for (LocalizedLabel* label : std::as_const(lblTitles)) {
        StepForm::styleCaption(label);
        // Field captions keep one line; only the questions may wrap.
        const bool question = label == registeredFIR.caption || label == sanctionNo.caption ||
                              label == placeOfOffenceVictimAddress.caption;
        label->setWordWrap(question);
    }
    for (LocalizedLabel* label : std::as_const(lblAsterisks)) {
        StepForm::styleAsterisk(label);
        // Has to follow styleAsterisk, which writes "*" into each label it is given.
        if (viewTag(label) == 100)
            label->setText(QString());
    }
    for (QLabel* label : std::as_const(lblValues)) {
        label->setFont(UIFont::regularValueFont());
        FormStyle::setTextColor(label, UIColor::customBlack());
    }
    StepForm::styleSectionTitle(lblGrievanceDetailsStatic);
    lblUploadDocumentTitle->setFont(UIFont::boldValueFont());
    FormStyle::setTextColor(lblUploadDocumentTitle, UIColor::customWhite());
    lblUploadDocumentTitle->setText(localizedString(QStringLiteral("Upload Documents")));
    lblUploadDocumentDescriptionTitle->setFont(UIFont::regularTitleFont());
    FormStyle::setTextColor(lblUploadDocumentDescriptionTitle, UIColor::customWhite());
    lblUploadDocumentDescriptionTitle->setText(localizedString(QStringLiteral("You can upload Documents by")) +
                                               QLatin1Char('\n') +
                                               localizedString(QStringLiteral("Importing or Scanning")));
    // "Select" in a value label stands for "nothing picked"; the validation compares the text with
    // it. prefillFromModel replaces it where a stored value exists.
    for (QLabel* label : {lblNatureOfGrievanceValue, lblDateAndTimeOfOffence, lblFIRDate, lblSanctionDate,
                          lblPlaceOfOffenceStateValue, lblPlaceOfOffenceDistrictValue, lblNearestPoliceStation})
        label->setText(selectText());
    // The counter starts at the full limit, as for an empty description.
    lblTextViewCountLimit->setText(StepForm::charactersLeftText(kDescriptionLimit));
    lblTextViewCountLimit->setFont(UIFont::regularSmallFont());
    FormStyle::setTextColor(lblTextViewCountLimit, UIColor::customRed());
}

void GrievanceDetailsViewController::setupImages()
{
    for (QLabel* arrow : std::as_const(imgDropdowns)) {
        increaseHeightConstraintsOnPad(arrow, 20);
        // Read after the height has been adjusted, so the image fits the final size. The shorter
        // side is used for both dimensions, which keeps the icon square.
        const int side = std::min(arrow->width(), arrow->height());
        arrow->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_down_arrow"), QSize(side, side)));
    }
    for (QLabel* calendar : std::as_const(imgCalendars)) {
        increaseHeightConstraintsOnPad(calendar, 20);
        const int side = std::min(calendar->width(), calendar->height());
        calendar->setPixmap(ImageAssets::pixmap(QStringLiteral("ic_calendar"), QSize(side, side)));
    }
    for (QLabel* mark : std::as_const(imgViewCheck)) {
        // The marks of the three questions are shown from the start, as each question is always
        // answered one way or the other. The other marks wait for a value.
        const bool question =
            mark == registeredFIR.check || mark == sanctionNo.check || mark == placeOfOffenceVictimAddress.check;
        showMark(mark, question);
    }
}

// The answers.

void GrievanceDetailsViewController::btnRegisteredFIRClicked(QPushButton* sender)
{
    // Any button other than btnYes counts as "no". The stored flag later decides which fields
    // copyFormToModel copies and which it clears.
    const bool yes = sender == registeredFIR.btnYes;
    stackViewRegisteredFIR_YES->setVisible(yes);
    stackViewRegisteredFIR_NO->setVisible(!yes);
    registeredFIR.showAnswer(yes);
    grievanceDetailsWebserviceModel->firRegistered = yes;
}

void GrievanceDetailsViewController::btnSanctionNoClicked(QPushButton* sender)
{
    const bool yes = sender == sanctionNo.btnYes;
    // Hides only the number, amount and date rows. Their contents stay in the widgets and return
    // when the answer changes back; copyFormToModel leaves them out of the model while the answer
    // is "no".
    showRest(stackViewSanctionNo, yes);
    sanctionNo.showAnswer(yes);
    grievanceDetailsWebserviceModel->firSanctionNo = yes;
}

void GrievanceDetailsViewController::btnPlaceOfOffenceVictimAddressClicked(QPushButton* sender)
{
    const bool yes = sender == placeOfOffenceVictimAddress.btnYes;
    // Inverted compared with the sanction question: the extra rows are needed when the offence did
    // not take place at the victim's address.
    showRest(stackViewPlaceOfOffenceVictimAddress, !yes);
    placeOfOffenceVictimAddress.showAnswer(yes);
    // Must be set before the refresh, which reads it to choose between the victim's address and
    // the picked state and district.
    grievanceDetailsWebserviceModel->fir_victim_condition = yes;
    refreshNearestPoliceStation();
}

// The dates.

void GrievanceDetailsViewController::setInputEnabled(bool enabled)
{
    UserInteraction::setEnabled(this, enabled);
}

// Ends the first stage of the date and time choice. Input is switched off so that nothing can be
// tapped between the two sheets; showTwoStagePicker's time stage turns it on again.
void GrievanceDetailsViewController::storePickedDate(const QDateTime& date)
{
    temp_selectedDate = date;
    setInputEnabled(false);
}

void GrievanceDetailsViewController::applyPickedDateTime(QLabel* label, const QDateTime& time, const QDateTime& maximum)
{
    // Takes the day and the time zone from the first stage and only the time of day from the
    // second.
    QDateTime combined(temp_selectedDate.date(), time.time(), temp_selectedDate.timeZone());
    // The time wheel carries its own day: the day from the first stage and a time from the
    // second could together pass the allowed last moment.
    if (maximum.isValid() && combined > maximum)
        combined = maximum;
    // The FIR date is kept to the minute and the offence date to the second, matching
    // kFIRDateFormat and kOffenceDateFormat.
    const QString format = label == lblFIRDate ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss");
    label->setText(DateConverter::stringFromDate(combined, QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ') +
                   DateConverter::stringFromDate(combined, format));
    showMark(label == lblFIRDate ? imgViewCheckFIRDate : imgViewCheckDateAndTimeOfOffence, true);
}

void GrievanceDetailsViewController::applySanctionDate(const QDateTime& date)
{
    lblSanctionDate->setText(DateConverter::stringFromDate(date, kSanctionDateFormat));
}

// Shows a date picker and then a time picker, and joins the two results in applyPickedDateTime.
// The day waits in temp_selectedDate between the stages, so storePickedDate has to run before the
// time is applied. The callbacks can outlive the screen, which is why they hold it through a
// QPointer; label and check belong to the screen and are used only after that pointer has been
// tested.
void GrievanceDetailsViewController::showTwoStagePicker(QLabel* label, const QString& labelFormat, const QString&,
                                                        QLabel* check, QWidget* sender)
{
    // Taken once and shared by both stages, so the bound does not move while the user is choosing.
    const QDateTime maximum = Clock::now().addSecs(-kDateMarginSeconds);
    // A label that still reads "Select" does not parse, and the picker gets an invalid date as its
    // starting point.
    const QDateTime initial = DateConverter::dateFromString(label->text(), labelFormat).value_or(QDateTime());
    QPointer<GrievanceDetailsViewController> self(this);
    QPointer<QWidget> from(sender);
    auto showTime = [self, label, check, initial, maximum, from]() {
        if (!self)
            return;
        DatePickerViewController* timePicker = DatePickerViewController::makeDatePicker(
            initial, maximum, QDateTime(), DatePickerMode::time,
            [self, label, check, maximum](const QDateTime& time) {
                if (!self)
                    return;
                // Undoes the switch-off from storePickedDate. The other callback below does the
                // same for a time stage that ends without a time.
                self->setInputEnabled(true);
                self->applyPickedDateTime(label, time, maximum);
                showMark(check, true);
            },
            true, from, {},
            [self]() {
                if (self)
                    self->setInputEnabled(true);
            });
        timePicker->presentDatePicker(self);
        // Whatever became of the sheet, the screen takes input again.
        if (self && !timePicker->vc())
            self->setInputEnabled(true);
    };
    DatePickerViewController* datePicker =
        DatePickerViewController::makeDatePicker(initial, maximum, QDateTime(), DatePickerMode::date,
                                                 [self](const QDateTime& date) {
                                                     if (self)
                                                         self->storePickedDate(date);
                                                 },
                                                 true, sender, showTime, {});
    datePicker->presentDatePicker(this);
}

void GrievanceDetailsViewController::btnDateOfFIRClicked(QPushButton* sender)
{
    // Ends any text editing before the sheet opens, as the other button handlers that open one do.
    SheetHost::endEditing();
    showTwoStagePicker(lblFIRDate, kFIRDateFormat, QStringLiteral("HH:mm"), imgViewCheckFIRDate, sender);
}

void GrievanceDetailsViewController::btnDateAndTimeOfOffenceClicked(QPushButton* sender)
{
    SheetHost::endEditing();
    showTwoStagePicker(lblDateAndTimeOfOffence, kOffenceDateFormat, QStringLiteral("HH:mm:ss"),
                       imgViewCheckDateAndTimeOfOffence, sender);
}

// One stage is enough here, since a sanction has a date but no time. The upper bound is the
// present moment, without the margin the two-stage picker subtracts, and as the field is optional
// there is no mark to show.
void GrievanceDetailsViewController::btnSanctionDateClicked(QPushButton* sender)
{
    SheetHost::endEditing();
    const QDateTime initial =
        DateConverter::dateFromString(lblSanctionDate->text(), kSanctionDateFormat).value_or(QDateTime());
    QPointer<GrievanceDetailsViewController> self(this);
    DatePickerViewController* picker = DatePickerViewController::makeDatePicker(
        initial, Clock::now(), QDateTime(), DatePickerMode::date,
        [self](const QDateTime& date) {
            if (self)
                self->applySanctionDate(date);
        },
        true, sender);
    picker->presentDatePicker(this);
}

// The text rules.

bool GrievanceDetailsViewController::descriptionShouldChange(const QString& proposed)
{
    imgViewCheckDescribeTheProblem->setHidden(StringHelpers::isBlank(proposed));
    const int length = StringHelpers::characterCount(proposed);
    if (length > kDescriptionLimit)
        return false;
    // Updated only for an accepted text, so the counter keeps matching what is in the field after
    // a refusal.
    lblTextViewCountLimit->setText(StepForm::charactersLeftText(kDescriptionLimit - length));
    return true;
}

bool GrievanceDetailsViewController::textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                                                        const QString& replacementString)
{
    // text() gives a copy, so the edit is tried out on that copy and the field itself is not
    // touched.
    const QString proposed = textField->text().replace(range.location, range.length, replacementString);
    if (textField == tfSanctionAmount) {
        // A deletion arrives as an empty replacement and is let through before the amount rules,
        // so the user can always shorten the text.
        if (StringHelpers::isBlank(replacementString))
            return true;
        // Looks at the inserted characters only, which also stops pasted text with a sign, a
        // letter or a thousands separator.
        if (!std::all_of(replacementString.cbegin(), replacementString.cend(),
                         [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; }))
            return false;
        if (proposed.count(u'.') > 1)
            return false;
        const qsizetype dot = proposed.indexOf(u'.');
        // At most two decimals. "12.34" has size 5 and its dot at 2, leaving 5 - 2 - 1 = 2, which
        // passes; "12.345" leaves 3 and is refused.
        if (dot >= 0 && proposed.size() - dot - 1 > 2)
            return false;
        // An amount may not begin with 0, so a fraction is typed as ".5" and not as "0.5".
        return !proposed.startsWith(u'0');
    }
    if (textField == tfFIRNo)
        imgViewCheckFIRNo->setHidden(StringHelpers::isBlank(proposed));
    return true;
}

// The lists.

void GrievanceDetailsViewController::getNatureOfGrievanceList()
{
    // Counted before the fetch, so even a reply that arrived at once would find its request
    // already counted. The other list requests keep the same order.
    StepLists::started(this, apiCallingCount);
    m_natures.fetch(this, [this](const MasterDataReply& reply) {
        // The multiple-choice picker has no "Select" row.
        StepLists::take(this, apiCallingCount, m_failedLists, natureOfGrievanceData, reply, true, false);
    });
}

// The false passed to take silences refusals only; being offline is still reported. A failed load
// is remembered either way, and the state picker asks for the list again when it is opened.
void GrievanceDetailsViewController::getStateList()
{
    StepLists::started(this, apiCallingCount);
    // The place of offence defaults to the victim's address: its states fail quietly.
    m_states.fetch(this, [this](const MasterDataReply& reply) {
        StepLists::take(this, apiCallingCount, m_failedLists, placeOfOffenceState, reply, false);
    });
}

// Asks for the districts of the state currently in the model, so the caller has to store the state
// id first, as stateSelected and prefillFromModel do.
void GrievanceDetailsViewController::getDistrictList()
{
    StepLists::started(this, apiCallingCount);
    m_districts.fetch({grievanceDetailsWebserviceModel->fir_victim_stateId}, this,
                      [this](const MasterDataReply& reply) {
                          StepLists::take(this, apiCallingCount, m_failedLists, placeOfOffenceDistrict, reply);
                      });
}

// Uses stateId and districtid, the pair that refreshNearestPoliceStation and prefillFromModel set
// from whichever place applies. The fir_victim_ fields hold only the user's own pick and are not
// read here.
void GrievanceDetailsViewController::getNearestPoliceStationList()
{
    StepLists::started(this, apiCallingCount);
    const GrievanceDetailsWebserviceModel& model = *grievanceDetailsWebserviceModel;
    // A list asked for an earlier place of offence would offer the wrong stations: the owner
    // marks it superseded and it changes nothing.
    m_policeStations.fetch({model.stateId, model.districtid}, this, [this](const MasterDataReply& reply) {
        StepLists::take(this, apiCallingCount, m_failedLists, nearestPoliceStationData, reply);
    });
}

void GrievanceDetailsViewController::btnNatureOfGrievanceClicked()
{
    SheetHost::endEditing();
    // After a failed load the tap starts a new request instead of opening the picker; the user
    // taps again once the list is there.
    if (m_failedLists.contains(&natureOfGrievanceData)) {
        getNatureOfGrievanceList();
        return;
    }
    // Nothing to choose from: the list has not arrived yet, or it came back without entries.
    if (natureOfGrievanceData.isEmpty())
        return;
    auto* picker = instantiateFromStoryboard<TablePickerViewController>(AppStoryboard::tablePicker);
    picker->setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    picker->strHeaderTitle = localizedString(QStringLiteral("Nature of Grievance"));
    picker->selectionType = TablePickerSelectionType::multiple;
    picker->arrayData = natureOfGrievanceData;
    // Passes the current choice along, so the picker can start from it.
    picker->arraySelectionIds = selectedNatureOfGrievanceIds;
    QPointer<GrievanceDetailsViewController> self(this);
    picker->tablePickerDoneAction1 = [self](const QStringList& ids) {
        if (self)
            self->natureOfGrievanceSelected(ids);
    };
    present(picker, false);
}

// Titles are collected in the order of the list, not in the order of picking. An id that is not in
// the list stays among the stored ids but adds no title, and the mark follows the titles.
void GrievanceDetailsViewController::natureOfGrievanceSelected(const QStringList& ids)
{
    selectedNatureOfGrievanceIds = ids;
    QStringList titles;
    for (const DropDownModel& entry : std::as_const(natureOfGrievanceData)) {
        if (ids.contains(entry.id))
            titles << entry.title;
    }
    lblNatureOfGrievanceValue->setText(natureLabelText(titles, titles.size(), QStringLiteral(", ")));
    grievanceDetailsWebserviceModel->natureOfGrievanceIds = ids;
    grievanceDetailsWebserviceModel->natureOfGrievance = titles;
    showMark(imgViewCheckNatureOfGrievance, !titles.isEmpty());
}

void GrievanceDetailsViewController::btnPlaceOfOffenceStateClicked(QPushButton* sender)
{
    SheetHost::endEditing();
    StepLists::showPickerOrReload(
        this, sender, placeOfOffenceState, m_failedLists, lblPlaceOfOffenceStateValue, [this] { getStateList(); },
        [this](const QList<int>& rows, const QVariant& value) { stateSelected(rows, value); });
}

// A new state makes everything below it out of date. The district is cleared, and so is the police
// station unless it is taken from the victim's address; after that the districts of the new state
// are requested.
void GrievanceDetailsViewController::stateSelected(const QList<int>& rows, const QVariant& value)
{
    // An empty selection counts as row 0, the "Select" row.
    const int row = rows.value(0, 0);
    GrievanceDetailsWebserviceModel& model = *grievanceDetailsWebserviceModel;
    lblPlaceOfOffenceStateValue->setText(anyToString(value));
    StepLists::pickInto(placeOfOffenceState, row, anyToString(value), model.fir_victim_state, model.fir_victim_stateId,
                        imgViewCheckState);
    showMark(imgViewCheckDistrict, false);
    // The list still holds the districts of the previous state; only its first title, "Select", is
    // used here.
    lblPlaceOfOffenceDistrictValue->setText(placeOfOffenceDistrict.isEmpty() ? selectText()
                                                                             : placeOfOffenceDistrict.first().title);
    model.fir_victim_district.clear();
    model.fir_victim_districtId.clear();
    if (!model.fir_victim_condition) {
        model.nearestPoliceStation.clear();
        model.nearestPoliceStationId.clear();
        lblNearestPoliceStation->setText(selectText());
        showMark(imgViewCheckNearestPoliceStation, false);
    }
    // Row 0 has no state to ask for. The old districts remain in the list, but
    // btnPlaceOfOffenceDistrictClicked does not open them while the state id is blank.
    if (row != 0)
        getDistrictList();
}

void GrievanceDetailsViewController::btnPlaceOfOffenceDistrictClicked(QPushButton* sender)
{
    SheetHost::endEditing();
    // Without a list of states the user could not follow a request to select one, so no banner is
    // shown.
    if (placeOfOffenceState.isEmpty())
        return;
    if (StringHelpers::isBlank(grievanceDetailsWebserviceModel->fir_victim_stateId)) {
        StepForm::showBanner(QStringLiteral("Select state"));
        return;
    }
    StepLists::showPickerOrReload(
        this, sender, placeOfOffenceDistrict, m_failedLists, lblPlaceOfOffenceDistrictValue,
        [this] { getDistrictList(); },
        [this](const QList<int>& rows, const QVariant& value) { districtSelected(rows, value); });
}

void GrievanceDetailsViewController::districtSelected(const QList<int>& rows, const QVariant& value)
{
    const int row = rows.value(0, 0);
    GrievanceDetailsWebserviceModel& model = *grievanceDetailsWebserviceModel;
    lblPlaceOfOffenceDistrictValue->setText(anyToString(value));
    StepLists::pickInto(placeOfOffenceDistrict, row, anyToString(value), model.fir_victim_district,
                        model.fir_victim_districtId, imgViewCheckDistrict);
    // A picked district completes the place of offence, so the stations can be fetched.
    // refreshNearestPoliceStation drops the earlier station first.
    if (row != 0)
        refreshNearestPoliceStation();
}

void GrievanceDetailsViewController::btnNearestPoliceStationClicked(QPushButton* sender)
{
    SheetHost::endEditing();
    const GrievanceDetailsWebserviceModel& model = *grievanceDetailsWebserviceModel;
    if (!model.firRegistered && !model.fir_victim_condition) {
        if (StringHelpers::isBlank(model.fir_victim_stateId)) {
            StepForm::showBanner(QStringLiteral("Select state"));
            return;
        }
        if (StringHelpers::isBlank(model.fir_victim_districtId)) {
            StepForm::showBanner(QStringLiteral("Select district"));
            return;
        }
    }
    StepLists::showPickerOrReload(
        this, sender, nearestPoliceStationData, m_failedLists, lblNearestPoliceStation,
        [this] { getNearestPoliceStationList(); },
        [this](const QList<int>& rows, const QVariant& value) { policeStationSelected(rows, value); });
}

void GrievanceDetailsViewController::policeStationSelected(const QList<int>& rows, const QVariant& value)
{
    lblNearestPoliceStation->setText(anyToString(value));
    // Without a row there is no id to store; the label changes but the model keeps its station.
    if (rows.isEmpty())
        return;
    const int row = rows.first();
    GrievanceDetailsWebserviceModel& model = *grievanceDetailsWebserviceModel;
    StepLists::pickInto(nearestPoliceStationData, row, anyToString(value), model.nearestPoliceStation,
                        model.nearestPoliceStationId, imgViewCheckNearestPoliceStation);
}

// The container is looked up from this widget; null means that the step is shown outside the
// wizard.
bool GrievanceDetailsViewController::isInWizard() const
{
    return RegisterGrievanceContainerViewController::of(this) != nullptr;
}

// Clears the list, the label, the mark and both model fields together, so that a station of the
// earlier place can neither be picked nor pass isValidNearestPoliceStation, which requires an id.
void GrievanceDetailsViewController::resetNearestPoliceStation()
{
    nearestPoliceStationData = {StepLists::selectRow()};
    lblNearestPoliceStation->setText(nearestPoliceStationData.first().title);
    grievanceDetailsWebserviceModel->nearestPoliceStationId.clear();
    grievanceDetailsWebserviceModel->nearestPoliceStation.clear();
    showMark(imgViewCheckNearestPoliceStation, false);
}

// Brings the stations in line with the place of offence, and has to be called when the answer or
// the district changes. Each pass that gets beyond the early returns clears the chosen station,
// since it may not belong to the new place.
void GrievanceDetailsViewController::refreshNearestPoliceStation()
{
    // While a stored grievance is being filled in, its station must survive the answer handlers
    // that end up here. Without this return, prefillFromModel's own call of the address handler
    // would erase it.
    if (comingEditModeFor_NearestPoliceStation.value_or(false))
        return;
    GrievanceDetailsWebserviceModel& model = *grievanceDetailsWebserviceModel;
    if (model.fir_victim_condition) {
        RegisterGrievanceContainerViewController* wizard = RegisterGrievanceContainerViewController::of(this);
        // Outside the wizard there is no victim's address to read, so the list and the choice stay
        // as they are.
        if (!wizard)
            return;
        // Before step 5 is stored there is no address to take the state and district from.
        const auto& address = wizard->wizard.grievance.victimResidentialAddressModel;
        model.stateId = address ? address->stateId : QString();
        model.districtid = address ? address->districtId : QString();
        resetNearestPoliceStation();
        getNearestPoliceStationList();
        return;
    }
    // Done even when the place is incomplete: with a state but no district yet, the old stations
    // must go although no new ones can be requested.
    resetNearestPoliceStation();
    if (!StringHelpers::isBlank(model.fir_victim_stateId) && !StringHelpers::isBlank(model.fir_victim_districtId)) {
        model.stateId = model.fir_victim_stateId;
        model.districtid = model.fir_victim_districtId;
        getNearestPoliceStationList();
    }
}

// Validation and the model.

void GrievanceDetailsViewController::copyFormToModel()
{
    GrievanceDetailsWebserviceModel& model = *grievanceDetailsWebserviceModel;
    model.problem = StepForm::trimmedOfBlanks(tvDescribeTheProblem->text());
    if (model.firRegistered) {
        model.firNo = StepForm::trimmedOfBlanks(tfFIRNo->text());
        model.dateOfFIR = StepForm::trimmedOfBlanks(lblFIRDate->text());
        model.dateAndTimeOfOffense.clear();
        if (model.firSanctionNo) {
            model.sanctionNo = StepForm::trimmedOfBlanks(tfSanctionNumber->text());
            model.sanctionAmount = StepForm::trimmedOfBlanks(tfSanctionAmount->text());
            const QString date = StepForm::trimmedOfBlanks(lblSanctionDate->text());
            // The sanction date is optional, so the label may still read "Select"; that text must
            // not be stored as a date.
            model.sanctionDate = date == selectText() ? QString() : date;
        } else {
            model.sanctionNo.clear();
            model.sanctionAmount.clear();
            model.sanctionDate.clear();
        }
    } else {
        for (QString* field :
             {&model.sanctionNo, &model.sanctionAmount, &model.sanctionDate, &model.firNo, &model.dateOfFIR})
            field->clear();
        model.dateAndTimeOfOffense = StepForm::trimmedOfBlanks(lblDateAndTimeOfOffence->text());
    }
    if (model.fir_victim_condition) {
        for (QString* field : {&model.fir_victim_state, &model.fir_victim_stateId, &model.fir_victim_district,
                               &model.fir_victim_districtId})
            field->clear();
        // The victim's address stands in for the place, so the picked state and district are
        // emptied and there is nothing to look up.
        return;
    }
    // Keeps a choice only if its id is found in the loaded list, and takes the title from that
    // entry so the two agree. An unknown or blank id, including that of the "Select" row, clears
    // both.
    const auto keep = [](const QList<DropDownModel>& list, QString& title, QString& id) {
        const DropDownModel* entry = StepLists::entryWithId(list, id);
        if (entry && !StringHelpers::isBlank(entry->id) && entry->title != selectText()) {
            title = entry->title;
            id = entry->id;
            return;
        }
        title.clear();
        id.clear();
    };
    keep(placeOfOffenceState, model.fir_victim_state, model.fir_victim_stateId);
    keep(placeOfOffenceDistrict, model.fir_victim_district, model.fir_victim_districtId);
}

bool GrievanceDetailsViewController::validateStep()
{
    // The checks read widgets, which do not exist before the view is loaded.
    loadViewIfNeeded();
    // Comes before the checks because several of them read the model. It also means that the model
    // is updated when the step is then refused.
    copyFormToModel();
    if (selectedNatureOfGrievanceIds.isEmpty())
        return StepForm::fail(QStringLiteral("Select nature of grivance"), nullptr);
    // && stops at the first failure, so the user sees one banner at a time, in the order of the
    // form.
    return isValidDescription() && isValidFIRDetails() && isValidPlaceOfOffenceState() &&
           isValidPlaceOfOffenceDistrict() && isValidNearestPoliceStation();
}

bool GrievanceDetailsViewController::isValidDescription()
{
    if (StringHelpers::isBlank(tvDescribeTheProblem->text()))
        return StepForm::fail(QStringLiteral("Enter describe the problem"), tvDescribeTheProblem);
    return true;
}

bool GrievanceDetailsViewController::isValidFIRDetails()
{
    const GrievanceDetailsWebserviceModel& model = *grievanceDetailsWebserviceModel;
    // A date label has no separate value behind it, so its text tells whether a date was picked.
    const auto unpicked = [](const QLabel* label) {
        return StringHelpers::isBlank(label->text()) || label->text() == selectText();
    };
    if (!model.firRegistered) {
        if (unpicked(lblDateAndTimeOfOffence))
            return StepForm::fail(QStringLiteral("Select date and time of offence"), nullptr);
        return true;
    }
    if (StringHelpers::isBlank(tfFIRNo->text()))
        return StepForm::fail(QStringLiteral("Enter FIR number"), tfFIRNo);
    if (unpicked(lblFIRDate))
        return StepForm::fail(QStringLiteral("Select date of FIR"), nullptr);
    // "greater to 0": any amount above zero passes, .5 included.
    if (model.firSanctionNo && !StringHelpers::isBlank(tfSanctionAmount->text()) &&
        anyToDouble(tfSanctionAmount->text()) <= 0)
        return StepForm::fail(QStringLiteral("Enter valid sanction amount greater to 0"), tfSanctionAmount);
    return true;
}

bool GrievanceDetailsViewController::isValidPlaceOfOffenceSelection(const QLabel* label, const QString& id,
                                                                    const QString& message)
{
    if (grievanceDetailsWebserviceModel->fir_victim_condition)
        return true;
    // Both the label and the id are checked: a text without an id would not identify a place. With
    // the victim's address chosen, neither is needed.
    if (StringHelpers::isBlank(label->text()) || label->text() == selectText() || StringHelpers::isBlank(id))
        return StepForm::fail(message, nullptr);
    return true;
}

bool GrievanceDetailsViewController::isValidPlaceOfOffenceState()
{
    return isValidPlaceOfOffenceSelection(lblPlaceOfOffenceStateValue,
                                          grievanceDetailsWebserviceModel->fir_victim_stateId,
                                          QStringLiteral("Select state"));
}

bool GrievanceDetailsViewController::isValidPlaceOfOffenceDistrict()
{
    return isValidPlaceOfOffenceSelection(lblPlaceOfOffenceDistrictValue,
                                          grievanceDetailsWebserviceModel->fir_victim_districtId,
                                          QStringLiteral("Select district"));
}

bool GrievanceDetailsViewController::isValidNearestPoliceStation()
{
    const QString shown = lblNearestPoliceStation->text();
    if (StringHelpers::isBlank(shown) || shown == selectText() ||
        StringHelpers::isBlank(grievanceDetailsWebserviceModel->nearestPoliceStationId))
        return StepForm::fail(QStringLiteral("Select nearest police station"), nullptr);
    return true;
}

// Hands out the live model, not a copy. Typed text and dates reach it only through
// copyFormToModel, so validateStep has to run before the caller reads it.
StepModelAndKind GrievanceDetailsViewController::currentStepModel()
{
    return {grievanceDetailsWebserviceModel, RegisterGrievanceStepKind::grievanceDetails};
}

void GrievanceDetailsViewController::resetStep()
{
    logValues(QStringLiteral("resetButtonClicked()"));
}

void GrievanceDetailsViewController::fillStep(const StepModelList& models)
{
    // When the list holds no model of this step's type, the screen keeps its own empty one and
    // starts as a new grievance.
    const auto found = firstStepModel<GrievanceDetailsWebserviceModel>(models);
    if (!found)
        return;
    grievanceDetailsWebserviceModel = found;
    // Protects the stored station from refreshNearestPoliceStation until the first appearance is
    // over.
    comingEditModeFor_NearestPoliceStation = true;
    // The hint is the signal to setupScreen and prefillFromModel that this model carries stored
    // data. Both run in viewDidLoad, so it has to be set before that.
    grievanceDetailsWebserviceModel->accessibilityHint = QString::fromLatin1(kEditedDataHint);
}

// Fills the form from a stored grievance. It reads the model before the answer handlers run, then
// lets them show the right stacks, and finally fills only the fields that belong to those answers,
// emptying the rest in the model.
void GrievanceDetailsViewController::prefillFromModel()
{
    GrievanceDetailsWebserviceModel& model = *grievanceDetailsWebserviceModel;
    if (model.accessibilityHint.isEmpty())
        return;
    // Clearing the hint makes the prefill a one-time step; a second call would return at the check
    // above and add no duplicate document rows.
    model.accessibilityHint.clear();
    selectedNatureOfGrievanceIds = model.natureOfGrievanceIds;
    lblNatureOfGrievanceValue->setText(
        natureLabelText(model.natureOfGrievance, model.natureOfGrievanceIds.size(), QStringLiteral(",")));
    showMark(imgViewCheckNatureOfGrievance, !model.natureOfGrievanceIds.isEmpty());

    tvDescribeTheProblem->setText(model.problem);
    lblTextViewCountLimit->setText(
        StepForm::charactersLeftText(std::max(0, kDescriptionLimit - StringHelpers::characterCount(model.problem))));
    imgViewCheckDescribeTheProblem->setHidden(StringHelpers::isBlank(model.problem));

    // A blank id, or the service's 0 for none, is no station; ids that are no number are kept.
    const QString stationId = model.nearestPoliceStationId.trimmed();
    bool isNumber = false;
    const qlonglong number = stationId.toLongLong(&isNumber);
    // "17" counts as a station, "0" and "00" do not because they read as the number 0, and "AB12"
    // does because it is no number at all.
    const bool counted = !stationId.isEmpty() && !(isNumber && number == 0);
    showMark(imgViewCheckNearestPoliceStation, counted);
    if (counted) {
        lblNearestPoliceStation->setText(model.nearestPoliceStation);
    } else {
        model.nearestPoliceStationId.clear();
        lblNearestPoliceStation->setText(selectText());
    }

    // The stations are requested directly and not through refreshNearestPoliceStation, which would
    // leave at once while the edit flag is set and without it would clear the stored station.
    if (model.fir_victim_condition) {
        if (RegisterGrievanceContainerViewController* wizard = RegisterGrievanceContainerViewController::of(this)) {
            const auto& address = wizard->wizard.grievance.victimResidentialAddressModel;
            model.stateId = address ? address->stateId : QString();
            model.districtid = address ? address->districtId : QString();
            for (QString* field : {&model.fir_victim_districtId, &model.fir_victim_district, &model.fir_victim_stateId,
                                   &model.fir_victim_state})
                field->clear();
            getNearestPoliceStationList();
        }
    } else {
        model.stateId = model.fir_victim_stateId;
        model.districtid = model.fir_victim_districtId;
        getNearestPoliceStationList();
    }

    // The handlers set the visible stacks, the buttons and the model flags in one go. Each gets
    // the button that matches the stored flag, so the flags keep their values.
    btnRegisteredFIRClicked(model.firRegistered ? registeredFIR.btnYes : registeredFIR.btnNo);
    btnSanctionNoClicked(model.firSanctionNo ? sanctionNo.btnYes : sanctionNo.btnNo);
    btnPlaceOfOffenceVictimAddressClicked(model.fir_victim_condition ? placeOfOffenceVictimAddress.btnYes
                                                                     : placeOfOffenceVictimAddress.btnNo);

    if (model.firRegistered) {
        tfFIRNo->setText(model.firNo);
        lblFIRDate->setText(StringHelpers::isBlank(model.dateOfFIR) ? selectText() : model.dateOfFIR);
        // Only one of the two dates applies, depending on the FIR answer; the other branch empties
        // the FIR and sanction fields in the same way.
        model.dateAndTimeOfOffense.clear();
        imgViewCheckFIRNo->setHidden(StringHelpers::isBlank(model.firNo));
        showMark(imgViewCheckFIRDate, !StringHelpers::isBlank(model.dateOfFIR));
        if (model.firSanctionNo) {
            tfSanctionNumber->setText(model.sanctionNo);
            tfSanctionAmount->setText(model.sanctionAmount);
            lblSanctionDate->setText(StringHelpers::isBlank(model.sanctionDate) ? selectText() : model.sanctionDate);
        } else {
            model.sanctionNo.clear();
            model.sanctionAmount.clear();
            model.sanctionDate.clear();
        }
    } else {
        for (QString* field :
             {&model.sanctionNo, &model.sanctionAmount, &model.sanctionDate, &model.firNo, &model.dateOfFIR})
            field->clear();
        lblDateAndTimeOfOffence->setText(
            StringHelpers::isBlank(model.dateAndTimeOfOffense) ? selectText() : model.dateAndTimeOfOffense);
        showMark(imgViewCheckDateAndTimeOfOffence, !StringHelpers::isBlank(model.dateAndTimeOfOffense));
    }

    if (model.fir_victim_condition) {
        for (QString* field : {&model.fir_victim_state, &model.fir_victim_stateId, &model.fir_victim_district,
                               &model.fir_victim_districtId})
            field->clear();
    } else {
        lblPlaceOfOffenceStateValue->setText(StringHelpers::isBlank(model.fir_victim_state) ? selectText()
                                                                                            : model.fir_victim_state);
        showMark(imgViewCheckState, !StringHelpers::isBlank(model.fir_victim_state));
        lblPlaceOfOffenceDistrictValue->setText(
            StringHelpers::isBlank(model.fir_victim_district) ? selectText() : model.fir_victim_district);
        showMark(imgViewCheckDistrict, !StringHelpers::isBlank(model.fir_victim_district));
        if (!StringHelpers::isBlank(model.fir_victim_stateId)) {
            // The list is needed for more than the picker: copyFormToModel keeps the stored
            // district only if it finds its id there.
            getDistrictList();
        } else {
            lblPlaceOfOffenceStateValue->setText(selectText());
            lblPlaceOfOffenceDistrictValue->setText(selectText());
        }
    }

    DocumentRules::reindexKeys(model.documentModels);
    for (const DocumentModel& document : std::as_const(model.documentModels))
        addDocumentRow(document);
}

// The documents.

AttachmentFolder& GrievanceDetailsViewController::attachments()
{
    auto& folder = grievanceDetailsWebserviceModel->attachmentCopies;
    if (!folder)
        folder = std::make_shared<AttachmentFolder>();
    return *folder;
}

void GrievanceDetailsViewController::btnUploadDocumentClicked(QWidget* sender)
{
    SheetHost::endEditing();
    auto* sheet = new ActionSheetTableViewController();
    auto* alert = new AlertController(QString(), selectText(), AlertStyle::actionSheet);
    sheet->alertController = alert;
    // The order of the texts must match the icons below and the cases in presentPicker: 0 is the
    // camera, 1 the photo library and 2 a document.
    sheet->labelTexts = {localizedString(QStringLiteral("Camera")), localizedString(QStringLiteral("Photo Library")),
                         localizedString(QStringLiteral("Document"))};
    sheet->imgNames = {QStringLiteral("ic_camera"), QStringLiteral("ic_photo_library"), QStringLiteral("ic_document")};
    sheet->imgTintColor = UIColor::customBlue();
    sheet->setupTable();
    QPointer<QWidget> from(sender);
    // Each opening makes a new delegate, so the one from the previous sheet is removed first.
    delete m_sheetDelegate;
    m_sheetDelegate = new ActionSheetTableViewControllerDelegate(
        sheet, [this, from](int row) { presentPicker(row, from); }, this);
    sheet->setDelegateAlert(m_sheetDelegate);
    sheet->setFixedHeight(sheet->preferredContentHeight());
    alert->setContentViewController(sheet);
    alert->addAction(AlertAction{localizedString(QStringLiteral("Cancel")), AlertActionStyle::destructive, {}});
    AlertPresenter::present(alert, this, true);
}

// Starts the chosen source. The result arrives in a callback, possibly after the screen has gone,
// hence the QPointer. A pick with neither content nor an error changes nothing.
void GrievanceDetailsViewController::presentPicker(int source, QWidget*)
{
    DocumentSources& sources = DocumentSources::shared();
    QPointer<GrievanceDetailsViewController> self(this);
    switch (source) {
    case 0:
        if (!sources.hasCamera()) {
            showAlert(localizedString(QStringLiteral("Camera Unavailable")),
                      localizedString(QStringLiteral("This device has no camera")), AlertStyle::alert, this,
                      {localizedString(QStringLiteral("Okay"))}, {AlertActionStyle::defaultStyle});
            return;
        }
        sources.takePhoto(this, [self](const DocumentSources::Pick& pick) {
            if (!self)
                return;
            if (!pick.image.isNull())
                self->addImageDocument(pick.image);
            else if (!pick.error.isEmpty())
                self->showDocumentFailure(pick.error);
        });
        return;
    case 1:
        sources.pickPhoto(this, [self](const DocumentSources::Pick& pick) {
            if (!self)
                return;
            // A path is preferred to an image, because addPickedPhoto can then attach the file as
            // it is. The decoded image is the second choice and the error text the last.
            if (!pick.path.isEmpty())
                self->addPickedPhoto(pick.path);
            else if (!pick.image.isNull())
                self->addImageDocument(pick.image);
            else if (!pick.error.isEmpty())
                self->showDocumentFailure(pick.error);
        });
        return;
    case 2:
        sources.pickDocument(this, [self](const DocumentSources::Pick& pick) {
            if (!self)
                return;
            if (!pick.path.isEmpty() || !pick.error.isEmpty())
                self->documentPicked(pick.path, pick.error);
        });
        return;
    default:
        return;
    }
}

// Shows the text as given, so callers pass it already localized, unlike StepForm::showBanner,
// which takes a key. A blank text is replaced by a general message.
void GrievanceDetailsViewController::showDocumentFailure(const QString& error)
{
    Global::showBanner(QString(),
                       StringHelpers::isBlank(error) ? localizedString(QStringLiteral("The file could not be attached"))
                                                     : error,
                       QString(), UIColor::customSignUpDarkPurpleGradient());
}

// Attaches a picture that has no file of its own. The document holds the image itself in place of
// a url, so closing its row later leaves no file to delete.
void GrievanceDetailsViewController::addImageDocument(const QImage& image)
{
    if (image.isNull()) {
        showDocumentFailure(localizedString(QStringLiteral("No Image selected")));
        return;
    }
    QByteArray png = DocumentRules::pngData(image);
    if (png.isEmpty())
        return;
    // The scaling is judged by the size of the encoded PNG, not by the image's dimensions alone.
    const QImage scaled = DocumentRules::scaledForUpload(image, png.size());
    if (scaled.size() != image.size())
        png = DocumentRules::pngData(scaled);
    DocumentModel document;
    // The title is worked out from the documents already attached, so this has to happen before
    // the new one is appended.
    document.title = DocumentRules::imageTitle(grievanceDetailsWebserviceModel->documentModels);
    document.type = QStringLiteral("png");
    document.document = QVariant::fromValue(scaled);
    grievanceDetailsWebserviceModel->documentModels.append(document);
    addDocumentRow(document);
}

// Attaches a photo file unchanged when it is within the size limit. The reader is asked first
// whether it can decode the file, so something that is no picture is refused before anything is
// copied.
void GrievanceDetailsViewController::addPickedPhoto(const QString& path)
{
    QImageReader reader(path);
    if (!reader.canRead()) {
        showDocumentFailure(localizedString(QStringLiteral("The file could not be read")));
        return;
    }
    const QFileInfo info(path);
    if (!DocumentRules::isWithinSizeLimit(info.size())) {
        // Too large to send as it is: the picture goes by the camera's rule instead.
        addImageDocument(reader.read());
        return;
    }
    QString error;
    // The document refers to the copy, so it does not depend on the picked file staying in place.
    // An empty result means that copying failed, with the reason in error.
    const QString copy = attachments().copyIn(path, &error);
    if (copy.isEmpty()) {
        showDocumentFailure(error);
        return;
    }
    DocumentModel document;
    document.url = QUrl::fromLocalFile(copy);
    document.title = DocumentRules::imageTitle(grievanceDetailsWebserviceModel->documentModels);
    document.type = info.suffix();
    grievanceDetailsWebserviceModel->documentModels.append(document);
    addDocumentRow(document);
}

// A path takes precedence over an error; without a path the pick has failed. The file is checked
// for being readable and then for its size before it is copied, so a refused file leaves no copy
// behind.
void GrievanceDetailsViewController::documentPicked(const QString& path, const QString& error)
{
    if (path.isEmpty()) {
        showDocumentFailure(error.isEmpty() ? localizedString(QStringLiteral("Unexpected problem")) : error);
        return;
    }
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        showDocumentFailure(localizedString(QStringLiteral("The file could not be read")));
        return;
    }
    // Unlike a photo, a document cannot be scaled down, so one above the limit is refused.
    if (!DocumentRules::isWithinSizeLimit(info.size())) {
        showDocumentFailure(DocumentRules::sizeLimitMessage());
        return;
    }
    QString copyError;
    const QString copy = attachments().copyIn(path, &copyError);
    if (copy.isEmpty()) {
        showDocumentFailure(copyError);
        return;
    }
    DocumentModel document;
    document.url = QUrl::fromLocalFile(copy);
    DocumentRules::splitFileName(info.fileName(), &document.title, &document.type);
    // The model entry goes in before its row, because adding the row ends in a reindex that covers
    // both the rows and the models.
    grievanceDetailsWebserviceModel->documentModels.append(document);
    addDocumentRow(document);
}

// Reads the rows in display order. The cast skips the title or placeholder at the top, and a
// closed row is not found since it leaves the layout before it is deleted.
QList<DocumentView*> GrievanceDetailsViewController::documentRows() const
{
    QList<DocumentView*> rows;
    for (int i = 0; i < stackViewDocumentLayout->count(); ++i) {
        if (auto* row = qobject_cast<DocumentView*>(stackViewDocumentLayout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}

// Item 0 of the layout is the placeholder or the title, and the documents follow it. The caller
// must have appended the document to the model already, so that the new last row matches the last
// entry.
void GrievanceDetailsViewController::addDocumentRow(const DocumentModel& document)
{
    QVBoxLayout* stack = stackViewDocumentLayout;
    // A count of 1 means there are no documents: item 0 is the initial placeholder, or the emptied
    // title left after the last row was closed. Either one is replaced by a new title.
    if (stack->count() == 1) {
        QWidget* only = stack->itemAt(0)->widget();
        stack->removeWidget(only);
        only->deleteLater();
        auto* title = new QLabel(localizedString(QStringLiteral("Documents")), stackViewDocument);
        title->setObjectName(QStringLiteral("lblDocumentsTitle"));
        title->setFont(UIFont::regularTitleFont());
        FormStyle::setTextColor(title, UIColor::customSubtitle());
        setViewTag(title, -1);
        stack->addWidget(title);
    } else if (auto* title = qobject_cast<QLabel*>(stack->itemAt(0)->widget())) {
        title->setText(localizedString(QStringLiteral("Documents")));
    }
    auto* row = new DocumentView(stackViewDocument);
    // The row is not in the layout yet, so the count less the title is its index: with a title and
    // two rows, 3 - 1 = 2.
    row->configureDocument(document, stack->count() - 1);
    connect(row->btnClose, &QPushButton::clicked, this, [this, row]() { btnCloseDocumentViewClicked(row->btnClose); });
    stack->addWidget(row);
    reindexDocumentRows();
}

// Restores the numbering after a row was added or removed: the row at layout position p belongs to
// document p - 1. If the second of three rows is closed, the third moves from position 3 to 2 and
// its index from 2 to 1.
void GrievanceDetailsViewController::reindexDocumentRows()
{
    QVBoxLayout* stack = stackViewDocumentLayout;
    const int count = stack->count();
    for (int p = 1; p < count; ++p) {
        if (auto* row = qobject_cast<DocumentView*>(stack->itemAt(p)->widget())) {
            row->setIndex(p - 1);
            // Only the last row goes without a separator. It is set on each row, because a row
            // that was last gets its separator back when another follows.
            row->viewSeparator->setHidden(p == count - 1);
        }
    }
    DocumentRules::reindexKeys(grievanceDetailsWebserviceModel->documentModels);
    // The gap above the title is needed only when there are documents; an empty list takes no
    // space.
    stack->setContentsMargins(0, count == 1 ? 0 : 16, 0, 0);
}

void GrievanceDetailsViewController::btnCloseDocumentViewClicked(QPushButton* sender)
{
    // The button has to sit exactly two levels below its DocumentView. At any other depth the cast
    // gives null and the click does nothing.
    auto* row = qobject_cast<DocumentView*>(sender->parentWidget() ? sender->parentWidget()->parentWidget() : nullptr);
    if (!row)
        return;
    // Read before the reindex, while it still matches the position in documentModels.
    const int index = row->index();
    QVBoxLayout* stack = stackViewDocumentLayout;
    stack->removeWidget(row);
    row->hide();
    // The row's own button is still delivering its click, so the row must not be deleted right
    // here. It is hidden at once and freed later by the event loop.
    row->deleteLater();
    QList<DocumentModel>& documents = grievanceDetailsWebserviceModel->documentModels;
    if (index >= 0 && index < documents.size()) {
        const DocumentModel removed = documents.takeAt(index);
        // A document with isEditModeOpen set is only noted by name in removeFiles. For one with a
        // local file, that file is deleted; for those attached on this screen it is the copy and
        // not the user's original. An image without a url needs neither.
        if (removed.isEditModeOpen)
            grievanceDetailsWebserviceModel->removeFiles << removed.fileLastPathName;
        else if (removed.url.isLocalFile())
            QFile::remove(removed.url.toLocalFile());
    }
    reindexDocumentRows();
    // The title stays as the only item but loses its text. That keeps the count at 1, the state in
    // which addDocumentRow puts in a new title.
    if (stack->count() == 1) {
        if (auto* title = qobject_cast<QLabel*>(stack->itemAt(0)->widget()))
            title->setText(QString());
    }
}
