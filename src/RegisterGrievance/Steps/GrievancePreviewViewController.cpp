/*
 * Shows a read-only summary of a grievance as six collapsible cards plus a card of attached
 * documents. sectionSpecs() is the table the cards are built from, and the object names in it link
 * the labels to the fills: GrievancePreviewFill returns text and visibility keyed by name, and
 * applyContent() puts them in place. In preview mode the data comes from the surrounding wizard on
 * each appearance; otherwise it is fetched by id, with viewMain hidden until a record arrives.
 * loadView() has to run before anything that styles or fills, since it creates the widgets and the
 * lists those methods walk.
 */
#include "RegisterGrievance/Steps/GrievancePreviewViewController.h"

#include "Base/ColorPalette.h"
#include "Base/DateConverter.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/Log.h"
#include "Base/StringHelpers.h"
#include "Platform/ImageAssets.h"
#include "Platform/NavigationController.h"
#include "RegisterGrievance/Core/DocumentAddress.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "RegisterGrievance/Steps/ShowDocumentViewController.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/FormStyle.h"
#include "UI/GradientView.h"
#include "UI/HeaderView.h"
#include "UI/LabelStyle.h"
#include "UI/LocalizedLabel.h"
#include "UI/ServiceFeedback.h"
#include "UI/ViewHelpers.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::grievancePreview, GrievancePreviewViewController)

namespace {

// The plus/minus and edit icons use this side; the attachment icon in a document row is 4 larger,
// so 22 by 22.
constexpr int kIconSide = 18;
constexpr int kEditSide = 30;
constexpr int kHeaderHeight = 48;

// One caption and value pair in a card. The value string is the object name of the value label,
// not its text, and applyContent() finds the label by it. Renaming one here without the fills
// makes that field silently keep its old text, because names that match nothing are skipped.
struct RowSpec {
    const char* caption;
    const char* value;
    const char* view = nullptr;        // the row's own name, where the fills show or hide it
    const char* captionName = nullptr; // a caption the fills rewrite
};

// One collapsible card. The suffix is appended to prefixes such as "viewDetails" and "btnEdit" to
// name the card's widgets, so it has to be unique among the sections or section() would return
// parts of another card.
struct SectionSpec {
    const char* title;
    const char* suffix;
    QList<RowSpec> rows;
};

// The order of the entries matters beyond layout: an entry's index is added to firstSectionTag to
// give the section's tag, and btnEditClickHandler() passes the same index to the wizard as the
// step to open. The list is built once, and its pointers refer to string literals, so they stay
// valid for the whole run.
const QList<SectionSpec>& sectionSpecs()
{
    static const QList<SectionSpec> specs = {
        {"Lodge Grievance",
         "ComplaintBifurcation",
         {{"Grievance Related To", "lblComplaintRelatedTo"},
          {"Lodging Grievance As", "lblLodgeComplaintAs"},
          {"Email Id/Mobile No.", "lblEmailMobileNo"}}},
        {"Informer Details",
         "InformerDetails",
         {{"NGO ID", "lblInformerDetailsNGOID"},
          {"NGO Pancard No", "lblInformerDetailsNGOPanNo"},
          {"First Name", "lblInformerDetailsFirstName", nullptr, "lblInformerDetailsFirstNameStatic"},
          {"Middle Name", "lblInformerDetailsMiddleName"},
          {"Last Name", "lblInformerDetailsLastName"},
          {"Landline No.", "lblInformerDetailsLandline"},
          {"Mobile No.", "lblInformerDetailsMobileNumber"},
          {"Email Id", "lblInformerDetailsEmail"}}},
        {"Victim Details",
         "VictimDetails",
         {{"Victim Name", "lblVictimDetailsFirstName"},
          {"Middle Name", "lblVictimDetailsMiddleName"},
          {"Last Name", "lblVictimDetailsLastName"},
          {"Date of Birth", "lblVictimDetailsDOB"},
          {"Age", "lblVictimDetailsAge"},
          {"Father/Husband Name", "lblVictimDetailsFatherHusbandName"},
          {"Gender", "lblVictimDetailsGender"}}},
        {"Victim Identification",
         "VictimIdentification",
         {{"Mobile No.", "lblVictimDetailsMobileNumber"},
          {"Category", "lblVictimDetailsCategory"},
          {"Email Id", "lblVictimDetailsEmail"},
          {"Nationality", "lblVictimDetailsNationality"},
          {"Identity Document", "lblVictimDetailsOtherId"},
          {"Document Number", "lblVictimDetailsIDProof", "viewVictimDetailsIDProof"},
          {"Place of Issue", "lblVictimDetailsIssuePlace", "viewVictimDetailsIssuePlace"}}},
        {"Victim Residential Address",
         "VictimResidentialAddress",
         {{"Address", "lblVictimDetailsAddress"},
          {"State", "lblVictimDetailsState"},
          {"District", "lblVictimDetailsDistrict"},
          {"Taluka", "lblVictimDetailsTaluka"},
          {"Pincode", "lblVictimDetailsPincode"}}},
        {"Grievance Details",
         "GrievanceDetails",
         {{"Nature of Grievance", "lblGrievanceDetailsNatureOfGrievance"},
          {"Describe the Problem", "lblGrievanceDetailsDescribeTheProblem"},
          {"Have you registered FIR?", "lblGrievanceDetailsHaveYouRegisteredFIR"},
          {"Date and Time of Offence", "lblGrievanceDetailsDateTimeOfOffence"},
          {"FIR No.", "lblGrievanceDetailsFIRNo", "viewGrievanceDetailsFIRNo"},
          {"Date of FIR", "lblGrievanceDetailsDateOfFIR", "viewGrievanceDetailsDateOfFIR"},
          {"Do you have a Sanction Number?", "lblGrievanceDetailsHaveASanctionNumber",
           "viewGrievanceDetailsHaveASanctionNumber"},
          {"Sanction Number", "lblGrievanceDetailsSanctionNumber", "viewGrievanceDetailsSanctionNumber"},
          {"Sanction Amount", "lblGrievanceDetailsSanctionAmount", "viewGrievanceDetailsSanctionAmount"},
          {"Sanction Date", "lblGrievanceDetailsSactionDate", "viewGrievanceDetailsSanctionDate"},
          {"Is the place of offence the victim's address?", "lblGrievanceDetailsIsPlaceOfOffenceVictim",
           "viewGrievanceDetailsIsPlaceOfOffenceVictim"},
          {"State", "lblGrievanceDetailsState", "viewGrievanceDetailsState"},
          {"District", "lblGrievanceDetailsDistrict", "viewGrievanceDetailsDistrict"},
          {"Nearest Police Station", "lblGrievanceDetailsNearestPoliceStation"}}},
    };
    return specs;
}

// Builds the object name of a section's widget from its tag. With the prefix "viewDetails" and the
// tag firstSectionTag + 1 the index is 1, which gives "viewDetailsInformerDetails". A tag outside
// the table gives an empty string.
QString sectionName(const char* prefix, int tag)
{
    const int index = tag - GrievancePreviewViewController::firstSectionTag;
    if (index < 0 || index >= sectionSpecs().size())
        return {};
    return QString::fromLatin1(prefix) + QString::fromLatin1(sectionSpecs().at(index).suffix);
}

void paintBackground(QWidget* view, const QColor& color)
{
    // A plain child QWidget does not fill its own background by default, so the palette colour
    // would not show without this.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}

// A borderless, transparent button: what shows is what lies under or in it.
QPushButton* makeClearButton(QWidget* parent, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    return button;
}

// On a section header, selected means collapsed. The state lives in a dynamic property on the
// button, and a button that never had it set reads as false, that is, as expanded.
bool isSelected(const QPushButton* button)
{
    return button->property("isSelected").toBool();
}

void setSelected(QPushButton* button, bool selected)
{
    button->setProperty("isSelected", selected);
}

// "1.50 KB", "3.50 MB", or "" for nothing.
QString sizeText(qint64 bytes)
{
    const double k = double(bytes) / 1024.0;
    if (k <= 0)
        return {};
    if (k < 1024)
        return QString::asprintf("%.2f KB", k);
    return QString::asprintf("%.2f MB", k / 1024.0);
}

// The size of what the row shows: a local file or an image in memory. Stored files
// are not fetched just to be measured.
QString documentSize(const DocumentModel& model)
{
    // An image in memory has no file size, so it is encoded as PNG into a buffer and that is
    // measured. The result is the size of this encoding, which can differ from the file the image
    // came from. The image is tried before the url, so a document with both shows the PNG size.
    if (model.document.canConvert<QImage>() && !model.document.value<QImage>().isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        model.document.value<QImage>().save(&buffer, "PNG");
        return sizeText(png.size());
    }
    if (model.url.isLocalFile())
        return sizeText(QFileInfo(model.url.toLocalFile()).size());
    return {};
}

// Joins title and type with a dot, so "receipt" and "pdf" give "receipt.pdf". A blank part is left
// out together with its dot, and two blank parts give an empty name.
QString documentName(const DocumentModel& model)
{
    QStringList parts;
    for (const QString& part : {model.title, model.type}) {
        if (!StringHelpers::isBlank(part))
            parts.append(part);
    }
    return parts.join(QLatin1Char('.'));
}

} // namespace

GrievancePreviewViewController::GrievancePreviewViewController(QWidget* parent) : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("GrievancePreviewViewController"));
}

GrievancePreviewViewController::~GrievancePreviewViewController()
{
    // The activity indicator is shared, so a screen destroyed in the middle of a fetch has to take
    // its own down. The late reply cannot do it, because its callback returns as soon as it finds
    // the screen gone.
    if (m_fetching)
        CustomActivityIndicator::shared().hide(this);
}

// Creates the whole widget tree but leaves colours, fonts and the initial collapsed state to
// viewDidLoad(). viewMain wraps everything except the no-data view, so hiding it blanks the screen
// in one step while a fetch runs.
void GrievancePreviewViewController::loadView()
{
    HeaderViewController::loadView();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    viewMain = new QWidget(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    root->addWidget(viewMain, 1);

    auto* main = new QVBoxLayout(viewMain);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    auto* scrollHost = new QWidget(viewMain);
    QWidget* content = nullptr;
    scrlView = FormStyle::makeScrollArea(scrollHost, QStringLiteral("scrlView"), &content,
                                         QStringLiteral("viewContentScrollView"));
    main->addWidget(scrollHost, 1);

    auto* cards = new QVBoxLayout(content);
    // On a tablet the cards keep clear of the sides.
    cards->setObjectName(QStringLiteral("changeConstraint"));
    cards->setContentsMargins(16, 16, 16, 24);
    cards->setSpacing(14);
    lblTitle = new LocalizedLabel(QStringLiteral("Grievance Summary"), content);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    cards->addWidget(lblTitle);
    // Each index is looked up with at() in sectionSpecs(), so sectionCount must not exceed the six
    // entries there.
    for (int index = 0; index < sectionCount; ++index)
        cards->addWidget(buildSection(content, index));
    cards->addWidget(buildDocumentsCard(content));
    cards->addStretch();

    main->addWidget(buildEditArea(viewMain));
}

// Builds one card and records its parts twice: in member lists, so the styling methods can walk
// all cards, and under names made from the suffix, so section() can find the parts of a single
// card later. Returns the outer shadow widget, which is what the caller adds to its layout.
QWidget* GrievancePreviewViewController::buildSection(QWidget* parent, int index)
{
    const SectionSpec& spec = sectionSpecs().at(index);
    const int tag = firstSectionTag + index;
    const QString suffix = QString::fromLatin1(spec.suffix);
    QWidget* shadow = nullptr;
    // makeCard() yields two widgets: the contents go into face, while shadow is the outer one that
    // is named, listed in viewShadows and shown or hidden as the card.
    GradientView* face = FormStyle::makeCard(parent, &shadow, QWIDGETSIZE_MAX);
    // Informer Details is at index 1, so the literal 101 picks it out only while firstSectionTag
    // is 100. That card and its title have names of their own instead of the usual prefix and
    // suffix.
    shadow->setObjectName(tag == 101 ? QStringLiteral("viewInformerDetails") : QStringLiteral("viewShadow") + suffix);
    if (tag == 101)
        viewInformerDetails = shadow;
    viewShadows.append(shadow);

    auto* card = new QVBoxLayout(face);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(0);

    // The whole header toggles the section; the edit button sits above it.
    auto* header = new QWidget(face);
    header->setFixedHeight(kHeaderHeight);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* toggle = makeClearButton(header, QStringLiteral("btnSelection") + suffix);
    setViewTag(toggle, tag);
    // The toggle and the line of title, edit button and icon share grid cell 0,0. Siblings created
    // later are stacked higher, so creating the toggle first keeps it underneath and leaves the
    // edit button clickable.
    grid->addWidget(toggle, 0, 0);
    btnsSelection.append(toggle);
    connect(toggle, &QPushButton::clicked, this, [this, toggle] { btnPlusMinusClickHandler(toggle); });

    auto* line = new QHBoxLayout;
    line->setContentsMargins(16, 0, 12, 0);
    line->setSpacing(8);
    auto* title = new LocalizedLabel(QString::fromLatin1(spec.title), header);
    title->setObjectName(tag == 101 ? QStringLiteral("lblInformerNGODetailsStatic")
                                    : QStringLiteral("lblSection") + suffix);
    // Lets clicks on the title pass through to the toggle beneath it; the icon gets the same
    // treatment. The edit button does not, since it has to take its own clicks.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (tag == 101)
        lblInformerNGODetailsStatic = title;
    lblSubTitles.append(title);
    line->addWidget(title, 1);
    auto* edit = makeClearButton(header, QStringLiteral("btnEdit") + suffix);
    edit->setFixedSize(kEditSide, kEditSide);
    edit->setIconSize(QSize(kIconSide, kIconSide));
    setViewTag(edit, tag);
    btnsEdit.append(edit);
    connect(edit, &QPushButton::clicked, this, [this, edit] { btnEditClickHandler(edit); });
    line->addWidget(edit);
    auto* icon = new QLabel(header);
    icon->setObjectName(QStringLiteral("imgViewShowHide") + suffix);
    icon->setFixedSize(kIconSide, kIconSide);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(icon);
    grid->addLayout(line, 0, 0);
    card->addWidget(header);

    auto* separator = new QWidget(face);
    separator->setObjectName(QStringLiteral("viewSeparator") + suffix);
    separator->setFixedHeight(1);
    viewSeparators.append(separator);
    card->addWidget(separator);

    auto* details = new QWidget(face);
    details->setObjectName(QStringLiteral("viewDetails") + suffix);
    auto* rows = new QVBoxLayout(details);
    rows->setContentsMargins(16, 12, 16, 16);
    rows->setSpacing(12);
    for (const RowSpec& rowSpec : spec.rows) {
        auto* row = new QWidget(details);
        // Only rows that the table names get an object name. applyContent() can still reach an
        // unnamed row, by going from its value label to the parent widget, so the label has to
        // stay a direct child of the row.
        if (rowSpec.view)
            row->setObjectName(QString::fromLatin1(rowSpec.view));
        auto* rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(3);
        auto* caption = new LocalizedLabel(QString::fromLatin1(rowSpec.caption), row);
        if (rowSpec.captionName)
            caption->setObjectName(QString::fromLatin1(rowSpec.captionName));
        if (caption->objectName() == QLatin1String("lblInformerDetailsFirstNameStatic"))
            lblInformerDetailsFirstNameStatic = caption;
        lblTitles.append(caption);
        rowLayout->addWidget(caption);
        // The dash stands in until a fill supplies text, and it remains for fields the fill does
        // not mention.
        auto* value = new QLabel(QStringLiteral("-"), row);
        value->setObjectName(QString::fromLatin1(rowSpec.value));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lblValues.append(value);
        rowLayout->addWidget(value);
        rows->addWidget(row);
    }
    card->addWidget(details);
    return shadow;
}

// Builds the empty documents card; rows are added later by addDocumentView(). makeCard() stores
// the outer widget straight into viewDocuments, which showDocuments() hides when there is nothing
// to list.
QWidget* GrievancePreviewViewController::buildDocumentsCard(QWidget* parent)
{
    GradientView* face = FormStyle::makeCard(parent, &viewDocuments, QWIDGETSIZE_MAX);
    viewDocuments->setObjectName(QStringLiteral("viewDocuments"));
    viewShadows.append(viewDocuments);
    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(16, 12, 16, 12);
    stackViewDocument = new QWidget(face);
    stackViewDocument->setObjectName(QStringLiteral("stackViewDocument"));
    auto* stack = new QVBoxLayout(stackViewDocument);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    // The heading is the one arranged view until the first row comes.
    auto* heading = new QLabel(stackViewDocument);
    heading->setObjectName(QStringLiteral("lblDocuments"));
    // Document rows tag their open buttons from 0 upwards, so -1 keeps the heading's tag apart
    // from theirs. The heading has no text yet; addDocumentView() sets it.
    setViewTag(heading, -1);
    stack->addWidget(heading);
    layout->addWidget(stackViewDocument);
    return viewDocuments;
}

QWidget* GrievancePreviewViewController::buildEditArea(QWidget* parent)
{
    viewEditScrollview = new QWidget(parent);
    viewEditScrollview->setObjectName(QStringLiteral("viewEditScrollview"));
    auto* layout = new QHBoxLayout(viewEditScrollview);
    layout->setObjectName(QStringLiteral("changeConstraint"));
    layout->setContentsMargins(16, 2, 16, 8);
    btnEditSaveAsDraft = new QPushButton(viewEditScrollview);
    btnEditSaveAsDraft->setObjectName(QStringLiteral("btnEditSaveAsDraft"));
    btnEditSaveAsDraft->setCursor(Qt::PointingHandCursor);
    btnEditSaveAsDraft->setText(localizedString(QStringLiteral("Edit Grievance")));
    // The layout's margins are 2 above and 8 below, so a button 10 shorter than the area fills it
    // exactly. Changing either the margins or this number means changing the other.
    btnEditSaveAsDraft->setFixedHeight(editAreaHeight - 10);
    layout->addWidget(btnEditSaveAsDraft);
    connect(btnEditSaveAsDraft, &QPushButton::clicked, this,
            &GrievancePreviewViewController::btnEditWholeRegistrationClicked);
    return viewEditScrollview;
}

// isFromType has to be set before this runs, because the tablet offsets and the visibility of the
// edit buttons are decided from it here. The initial collapsed state is spread over
// styleSections(), setupEditButtons() and setupSectionIcons(), which must agree that just the
// first section is open.
void GrievancePreviewViewController::viewDidLoad()
{
    HeaderViewController::viewDidLoad();
    viewHeader->lblHeaderTitle->setText(localizedString(QStringLiteral("Track Grievance Detail")));
    showBackIcon();
    // Inside the wizard the step area is already narrowed on tablets.
    if (isFromType == GrievancePreviewScreenType::detail) {
        applyChangeConstraintOffset(scrlView->widget());
        applyChangeConstraintOffset(viewEditScrollview);
    }
    paintBackground(this, UIColor::customLightBackground());
    styleSections();
    setupEditButtons();
    setupSectionIcons();
    setupFonts();
}

void GrievancePreviewViewController::viewWillAppear(bool animated)
{
    HeaderViewController::viewWillAppear(animated);
    // Preview mode refills on every appearance, so changes made in other wizard steps show when
    // the user comes back to this one.
    if (isFromType == GrievancePreviewScreenType::preview) {
        fillFromRegistration();
        return;
    }
    paintBackground(this, UIColor::customLightBackground());
    // Coming back from the document viewer must not fetch again, so openDoc() sets the flag and
    // this appearance uses it up. Clearing it below makes the next appearance fetch as usual.
    if (!isDocumentViewOpen)
        fetchGrievanceDetails();
    isDocumentViewOpen = false;
}

// Looks up a section's widgets by the names buildSection() gave them, so the prefixes in the two
// methods have to match. A tag out of range returns a default Section, and callers that take a tag
// from a button check a part before using it.
GrievancePreviewViewController::Section GrievancePreviewViewController::section(int tag) const
{
    Section parts;
    if (tag < firstSectionTag || tag >= firstSectionTag + sectionCount)
        return parts;
    parts.separator = findChild<QWidget*>(sectionName("viewSeparator", tag));
    parts.details = findChild<QWidget*>(sectionName("viewDetails", tag));
    parts.icon = findChild<QLabel*>(sectionName("imgViewShowHide", tag));
    parts.edit = findChild<QPushButton*>(sectionName("btnEdit", tag));
    parts.header = findChild<QPushButton*>(sectionName("btnSelection", tag));
    return parts;
}

// Searches just the value labels, so a caption or row name never matches here. Returns null for an
// unknown name, which applyContent() relies on to try other widgets.
QLabel* GrievancePreviewViewController::valueLabel(const QString& name) const
{
    for (QLabel* label : lblValues) {
        if (label->objectName() == name)
            return label;
    }
    return nullptr;
}

// Returns the document rows in layout order, without the heading, whose object name differs.
// Before loadView() has created the stack the list is empty.
QList<QWidget*> GrievancePreviewViewController::documentRows() const
{
    QList<QWidget*> rows;
    QLayout* stack = stackViewDocument ? stackViewDocument->layout() : nullptr;
    for (int i = 0; stack && i < stack->count(); ++i) {
        QWidget* view = stack->itemAt(i)->widget();
        if (view && view->objectName() == QLatin1String("viewDocumentRow"))
            rows.append(view);
    }
    return rows;
}

void GrievancePreviewViewController::styleSections()
{
    for (QWidget* shadow : viewShadows)
        FormStyle::styleCard(shadow);
    for (QWidget* separator : viewSeparators)
        paintBackground(separator, UIColor::customSeparator());
    // Starts at the second section, leaving the first one open. The headers' selected state and
    // the icons set up afterwards follow the same rule.
    for (int tag = firstSectionTag + 1; tag < firstSectionTag + sectionCount; ++tag) {
        const Section parts = section(tag);
        parts.separator->hide();
        parts.details->hide();
    }
    viewEditScrollview->hide();
    viewEditScrollview->setAutoFillBackground(false);
}

void GrievancePreviewViewController::setupEditButtons()
{
    const bool detail = isFromType == GrievancePreviewScreenType::detail;
    // Every header but the first is marked as collapsed, matching the details that styleSections()
    // hid. If the two disagreed, the first click on a header would appear to do nothing.
    for (QPushButton* header : btnsSelection)
        setSelected(header, viewTag(header) != firstSectionTag);
    for (QPushButton* edit : btnsEdit) {
        edit->setIcon(ImageAssets::icon(QStringLiteral("ic_edit"), UIColor::customBlue()));
        // The edit button is visible only on an open section and never in detail mode, where
        // editing goes through the single button at the bottom. btnPlusMinusClickHandler() repeats
        // this condition.
        edit->setHidden(detail || viewTag(edit) != firstSectionTag);
    }
    btnEditSaveAsDraft->setFont(UIFont::boldValueFont());
    // The radius is half the button's height, which rounds its ends fully. The height is already
    // right here because loadView() fixed it.
    btnEditSaveAsDraft->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; "
                                                     "border-radius: %3px; }")
                                          .arg(UIColor::customBlue().name(), UIColor::customWhite().name())
                                          .arg(btnEditSaveAsDraft->height() / 2));
    // The bottom button and its area stay hidden with zero height until a fetched record allows
    // editing; applyEditArea() then opens them.
    btnEditSaveAsDraft->hide();
    btbnEditConstraint = 0;
    viewEditScrollview->setFixedHeight(btbnEditConstraint);
}

void GrievancePreviewViewController::setSectionIcon(int tag, bool expanded)
{
    if (QLabel* icon = section(tag).icon)
        icon->setPixmap(ImageAssets::pixmap(expanded ? QStringLiteral("ic_minus") : QStringLiteral("ic_plus"),
                                            QSize(kIconSide, kIconSide), UIColor::customBlue()));
}

void GrievancePreviewViewController::setupSectionIcons()
{
    for (int tag = firstSectionTag; tag < firstSectionTag + sectionCount; ++tag)
        setSectionIcon(tag, tag == firstSectionTag);
}

void GrievancePreviewViewController::setupFonts()
{
    lblTitle->setFont(UIFont::scaledBoldFont(24));
    LabelStyle::setTextColor(lblTitle, UIColor::darkBlue());
    for (QLabel* label : lblSubTitles) {
        label->setFont(UIFont::regularMediumFont());
        LabelStyle::setTextColor(label, UIColor::customBlue());
        label->setWordWrap(true);
    }
    for (QLabel* label : lblTitles) {
        label->setFont(UIFont::regularTitleFont());
        LabelStyle::setTextColor(label, UIColor::customSubtitle());
        label->setWordWrap(true);
    }
    for (QLabel* label : lblValues) {
        label->setFont(UIFont::regularValueFont());
        LabelStyle::setTextColor(label, UIColor::customBlack());
        label->setWordWrap(true);
    }
}

// Flips a section using the state from before the click. For a collapsed header wasCollapsed is
// true, so separator and details are shown, the icon becomes a minus and the header ends
// unselected. The edit button follows the details except in detail mode, where it stays hidden.
void GrievancePreviewViewController::btnPlusMinusClickHandler(QPushButton* sender)
{
    const bool wasCollapsed = isSelected(sender);
    const Section parts = section(viewTag(sender));
    if (parts.details) {
        parts.separator->setHidden(!wasCollapsed);
        parts.details->setHidden(!wasCollapsed);
        parts.edit->setHidden(isFromType == GrievancePreviewScreenType::detail || !wasCollapsed);
        setSectionIcon(viewTag(sender), wasCollapsed);
    }
    setSelected(sender, !wasCollapsed);
}

void GrievancePreviewViewController::btnEditClickHandler(QPushButton* sender)
{
    RegisterGrievanceContainerViewController* wizard = RegisterGrievanceContainerViewController::of(this);
    if (!wizard)
        return;
    const int tag = viewTag(sender);
    const bool known = tag >= firstSectionTag && tag < firstSectionTag + sectionCount;
    // The section's index is the step number: the card at index 3, Victim Identification, opens
    // step 3. A tag outside the sections leaves the wizard on its current step.
    wizard->moveTo(known ? tag - firstSectionTag : wizard->wizard.currentStep());
}

void GrievancePreviewViewController::btnEditWholeRegistrationClicked()
{
    NavigationController* navigation = navigationController();
    // A record exists only after a successful fetch, so in preview mode this does nothing.
    if (!grievanceDetailsModel || !navigation)
        return;
    auto* wizard =
        instantiateFromStoryboard<RegisterGrievanceContainerViewController>(AppStoryboard::registerGrievanceContainer);
    // Handed over before the push, so the wizard already has the record when it appears.
    wizard->grievanceDetailsModel = *grievanceDetailsModel;
    navigation->push(wizard, true);
}

// Applies one fill by object name, ignoring names that match no widget. Fields the fill leaves out
// keep their earlier text and visibility, so a fill meant to clear a value or bring a row back has
// to say so.
void GrievancePreviewViewController::applyContent(const GrievancePreviewContent& content)
{
    for (auto it = content.values.cbegin(); it != content.values.cend(); ++it) {
        if (QLabel* label = valueLabel(it.key()))
            label->setText(it.value());
    }
    for (auto it = content.captions.cbegin(); it != content.captions.cend(); ++it) {
        if (auto* label = findChild<QLabel*>(it.key()))
            label->setText(it.value());
    }
    for (auto it = content.shown.cbegin(); it != content.shown.cend(); ++it) {
        // A key in shown may name a value label or any other widget. For a value label the whole
        // row is toggled, so its caption does not stay behind alone: "lblVictimDetailsAge" hides
        // both "Age" and its value. Other keys, such as "viewGrievanceDetailsFIRNo", are looked up
        // as they stand.
        QWidget* view = valueLabel(it.key());
        view = view ? view->parentWidget() : findChild<QWidget*>(it.key());
        if (view)
            view->setHidden(!it.value());
    }
}

void GrievancePreviewViewController::fillFromRegistration()
{
    RegisterGrievanceContainerViewController* wizard = RegisterGrievanceContainerViewController::of(this);
    if (!wizard)
        return;
    const GrievancePreviewContent content = GrievancePreviewFill::fromRegistration(wizard->wizard.grievance);
    applyContent(content);
    showDocuments(content.documents, false);
}

void GrievancePreviewViewController::fillFromDetails(const GrievanceDetailsModel& record)
{
    const GrievancePreviewContent content = GrievancePreviewFill::fromDetails(record);
    // Without an explicit permission in the record, editing counts as not allowed and the bottom
    // area stays closed.
    applyEditArea(content.editAllowed.value_or(false));
    applyContent(content);
    showDocuments(content.documents, true);
}

void GrievancePreviewViewController::applyEditArea(bool shown)
{
    viewEditScrollview->setVisible(shown);
    btnEditSaveAsDraft->setVisible(shown);
    btbnEditConstraint = shown ? editAreaHeight : 0;
    viewEditScrollview->setFixedHeight(btbnEditConstraint);
}

// Replaces the document rows with the given list and hides the card when the list is empty. With
// canOpen false the rows are display only, which is how preview mode uses them.
void GrievancePreviewViewController::showDocuments(const QList<DocumentModel>& documents, bool canOpen)
{
    // Rows of an earlier fill go; the heading stays first.
    for (QWidget* row : documentRows())
        delete row;
    stackViewDocument->setHidden(documents.isEmpty());
    viewDocuments->setHidden(documents.isEmpty());
    for (int i = 0; i < documents.size(); ++i) {
        addDocumentView(i + 1 == documents.size(), documents.at(i));
        // addDocumentView() appends at the end of the stack, so the last row is the one just made.
        QWidget* row = documentRows().last();
        auto* open = row->findChild<QPushButton*>(QStringLiteral("btnDocument"));
        if (!canOpen) {
            open->hide();
            continue;
        }
        const QUrl url = documents.at(i).url;
        // The row carries its address as a property for openDoc() to read on a click. An empty url
        // leaves the property unset, which reads back as an empty string.
        row->setProperty("accessibilityHint", url.isEmpty() ? QVariant() : QVariant(url.toString(QUrl::FullyEncoded)));
        // The button belongs to the row, so deleting the row also removes this connection and the
        // captured pointer is not used afterwards.
        connect(open, &QPushButton::clicked, this, [this, row] { openDoc(row); });
    }
}

// Appends one row to the stack. isLast hides the separator under the final row, so the caller has
// to know the length of the list in advance.
void GrievancePreviewViewController::addDocumentView(bool isLast, const DocumentModel& model)
{
    auto* stack = static_cast<QVBoxLayout*>(stackViewDocument->layout());
    if (auto* heading = qobject_cast<QLabel*>(stack->itemAt(0)->widget())) {
        heading->setFont(UIFont::regularTitleFont());
        LabelStyle::setTextColor(heading, UIColor::customSubtitle());
        heading->setText(localizedString(QStringLiteral("Documents")));
    }
    // Counted before the new row is added, so the first row gets index 0 and the third gets 2.
    const int index = int(documentRows().size());

    auto* row = new QWidget(stackViewDocument);
    row->setObjectName(QStringLiteral("viewDocumentRow"));
    row->setProperty("index", index);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* open = makeClearButton(row, QStringLiteral("btnDocument"));
    setViewTag(open, index);
    // As in the section headers, the button and the visible content share one grid cell, with the
    // button created first and so lying underneath.
    grid->addWidget(open, 0, 0);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 4, 0, 0);
    content->setSpacing(6);
    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    auto* labels = new QVBoxLayout;
    labels->setSpacing(2);
    auto* name = new QLabel(documentName(model), row);
    name->setObjectName(QStringLiteral("lblDocumentName"));
    name->setFont(UIFont::regularValueFont());
    LabelStyle::setTextColor(name, UIColor::customBlack());
    name->setWordWrap(true);
    labels->addWidget(name);
    auto* infoLine = new QHBoxLayout;
    auto* info = new QLabel(localizedString(QStringLiteral("Attached")), row);
    info->setObjectName(QStringLiteral("lblDocumentInfo"));
    auto* size = new QLabel(documentSize(model), row);
    size->setObjectName(QStringLiteral("lblDocumentSize"));
    for (QLabel* label : {info, size}) {
        label->setFont(UIFont::regularTitleFont());
        LabelStyle::setTextColor(label, UIColor::customSubtitle());
    }
    infoLine->addWidget(info);
    infoLine->addStretch();
    infoLine->addWidget(size);
    labels->addLayout(infoLine);
    line->addLayout(labels, 1);
    auto* attach = new QLabel(row);
    attach->setObjectName(QStringLiteral("imgViewClose"));
    attach->setFixedSize(kIconSide + 4, kIconSide + 4);
    attach->setPixmap(
        ImageAssets::pixmap(QStringLiteral("ic_attach"), QSize(kIconSide + 4, kIconSide + 4), UIColor::customBlue()));
    line->addWidget(attach);
    // A stored grievance's documents are never removed from here.
    auto* close = new QPushButton(row);
    close->setObjectName(QStringLiteral("btnClose"));
    close->hide();
    line->addWidget(close);
    content->addLayout(line);
    auto* separator = new QWidget(row);
    separator->setObjectName(QStringLiteral("viewSeparator"));
    separator->setFixedHeight(1);
    paintBackground(separator, UIColor::customSeparator());
    separator->setHidden(isLast);
    content->addWidget(separator);
    grid->addLayout(content, 0, 0);
    // These widgets cover the button, so they have to let clicks through for the whole row to
    // react.
    for (QWidget* child : {static_cast<QWidget*>(name), static_cast<QWidget*>(info), static_cast<QWidget*>(size),
                           static_cast<QWidget*>(attach), separator})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    stack->addWidget(row);
}

void GrievancePreviewViewController::openDoc(QWidget* row)
{
    const QString address = row ? row->property("accessibilityHint").toString() : QString();
    // What is logged is the form forLog() returns, not the raw address.
    logValues(DocumentAddress::forLog(QUrl(address)));
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    auto* viewer = instantiateFromStoryboard<ShowDocumentViewController>(AppStoryboard::showDocument);
    viewer->documentURLStr = address;
    // Set before the push, so the viewWillAppear() that follows the viewer's closing finds it and
    // keeps the present content.
    isDocumentViewOpen = true;
    navigation->push(viewer, true);
}

// Starts loading the record for the current id. Content is hidden and the indicator shown first;
// grievanceDetailsReceived() undoes both on success, but on failure it leaves the content hidden.
void GrievancePreviewViewController::fetchGrievanceDetails()
{
    grievancePreviewWebServiceModel.id = id;
    viewMain->hide();
    CustomActivityIndicator::shared().show(this);
    m_fetching = true;
    // Each fetch gets a new number and its callback keeps a copy. If fetch 1 is still running when
    // fetch 2 starts, the member is 2, so reply 1 is dropped even when it arrives last.
    const quint64 ticket = ++m_fetchTicket;
    // The guarded pointer becomes null when the screen is destroyed, so a late reply can be
    // recognised without touching freed memory.
    QPointer<GrievancePreviewViewController> self(this);
    grievancePreviewWebServiceModel.getComplaintDetails(this, [self, ticket](const ComplaintDetailsResult& result) {
        // A later fetch, or another grievance, came since: this reply is no longer the one shown.
        if (!self || ticket != self->m_fetchTicket || result.id != self->id)
            return;
        self->grievanceDetailsReceived(result);
    });
}

void GrievancePreviewViewController::removeNoDataView()
{
    // Deleting the view also takes it out of the root layout, which leaves the full height to
    // viewMain.
    if (viewNoData)
        delete viewNoData.data();
}

// Handles an accepted reply. A record is kept for the edit button and shown; otherwise any failure
// text is reported and the no-data view takes the place of the content. A reply with neither
// record nor text just shows the no-data view.
void GrievancePreviewViewController::grievanceDetailsReceived(const ComplaintDetailsResult& result)
{
    // Cleared before anything else, so the destructor does not hide the indicator a second time.
    m_fetching = false;
    CustomActivityIndicator::shared().hide(this);
    if (result.record) {
        removeNoDataView();
        viewMain->show();
        grievanceDetailsModel = result.record;
        fillFromDetails(*result.record);
        return;
    }
    if (!result.failureText.isEmpty())
        ServiceFeedback::showText(result.failureText);
    // Repeated failures reuse the view already in the layout instead of stacking another one.
    if (!viewNoData) {
        viewNoData = makeNoDataView(localizedString(QStringLiteral("No Record Found")), width(), height(), this);
        viewNoData->setObjectName(QStringLiteral("viewNoData"));
        // The cast relies on loadView() having installed a QVBoxLayout as the root layout.
        static_cast<QVBoxLayout*>(layout())->addWidget(viewNoData, 1);
    }
    viewNoData->show();
}
