/*
 * Builds the card of one grievance and fills it from a model. The constructor's order matters:
 * buildViews creates the widgets and collects captions, values and separators in lists, then the
 * two setup methods style what those lists hold. After that the configure method can run any
 * number of times; it writes every field anew, so one widget can serve row after row with nothing
 * left of the row before. An event filter keeps the status pill's ends round when its size
 * changes.
 */
#include "Track/TrackGrievanceListCell.h"

#include "Base/ColorPalette.h"
#include "Base/Enums.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/StringHelpers.h"
#include "Track/Core/TrackGrievanceModel.h"
#include "UI/CardShadowView.h"
#include "UI/GradientView.h"
#include "UI/LabelStyle.h"
#include "UI/ViewHelpers.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The value itself unless it is blank, then "-".
QString orDash(const QString& value)
{
    return StringHelpers::isBlank(value) ? QStringLiteral("-") : value;
}

// A known value serves as its own phrase key for the translation. Any value outside the
// enumeration shows the charge sheet phrase instead of the value received.
QString relatedToText(const QString& value)
{
    if (fromRawValue<GrievanceRelatedTo>(value))
        return localizedString(value).trimmed();
    return orDash(localizedString(rawValue(GrievanceRelatedTo::chargeSheet)));
}

// Unlike relatedToText, an unknown value is shown as it came, or as a dash when blank.
QString lodgedForText(const QString& value)
{
    if (fromRawValue<LodgingGrievanceFor>(value))
        return localizedString(value).trimmed();
    return orDash(value);
}
} // namespace

TrackGrievanceListCell::TrackGrievanceListCell(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TrackGrievanceListCell"));
    buildViews();
    setupCardStyle();
    setupFonts();
}

// Returns the box for the caller's layout and sets the caller's label member through the
// reference. It also enters both labels in the collections, which is how setupFonts finds them; a
// label made elsewhere has to be added there or styled by hand.
QWidget* TrackGrievanceListCell::makeField(QWidget* parent, const QString& keyPhrase, QLabel*& value, const char* name)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto* caption = new QLabel(localizedString(keyPhrase), box);
    caption->setWordWrap(true);
    value = new QLabel(box);
    value->setObjectName(QString::fromLatin1(name));
    value->setWordWrap(true);
    // The value is shown literally: with Qt's automatic detection, text such as "<b>x</b>" would
    // be rendered as markup.
    value->setTextFormat(Qt::PlainText);
    column->addWidget(caption);
    column->addWidget(value);
    lblTitleCollection.append(caption);
    lblValueCollection.append(value);
    return box;
}

// The line is a filled widget one pixel high. It gets its colour later, when setupCardStyle walks
// viewSeparator.
QWidget* TrackGrievanceListCell::makeSeparator(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    viewSeparator.append(line);
    return line;
}

void TrackGrievanceListCell::buildViews()
{
    viewMain = new QWidget(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The list sets the cell's width; what does not fit wraps or is cut, it never widens the row.
    root->setSizeConstraint(QLayout::SetNoConstraint);
    root->addWidget(viewMain);

    auto* mainLayout = new QVBoxLayout(viewMain);
    mainLayout->setContentsMargins(10, 2, 10, 2);
    GradientView* face = nullptr;
    // makeCard hands back the face through the pointer; the contents are built on that face, not
    // on the shadow view.
    viewShadow = CardShadowView::makeCard(viewMain, &face);
    mainLayout->addWidget(viewShadow);

    auto* card = new QVBoxLayout(face);
    card->setContentsMargins(16, 14, 16, 16);
    card->setSpacing(12);

    // The status pill beside the caption, the complaint number under both.
    auto* top = new QGridLayout();
    top->setHorizontalSpacing(10);
    top->setVerticalSpacing(2);
    auto* numberCaption = new QLabel(localizedString(QStringLiteral("Complaint No.")), face);
    // This caption is made without makeField because the pill sits between it and its value, so it
    // is entered in the collection here.
    lblTitleCollection.append(numberCaption);
    top->addWidget(numberCaption, 0, 0, Qt::AlignVCenter);
    viewStatus = new GradientView(face);
    viewStatus->setObjectName(QStringLiteral("viewStatus"));
    viewStatus->setFixedHeight(28);
    // Lets eventFilter see the pill's resize events; without it the corner radius would stay at
    // its first value.
    viewStatus->installEventFilter(this);
    auto* pill = new QHBoxLayout(viewStatus);
    pill->setContentsMargins(12, 0, 12, 0);
    lblstatus = new QLabel(viewStatus);
    lblstatus->setObjectName(QStringLiteral("lblstatus"));
    lblstatus->setTextFormat(Qt::PlainText);
    lblstatus->setAlignment(Qt::AlignCenter);
    pill->addWidget(lblstatus);
    top->addWidget(viewStatus, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    lblgrievanceId = new QLabel(face);
    lblgrievanceId->setObjectName(QStringLiteral("lblgrievanceId"));
    lblgrievanceId->setTextFormat(Qt::PlainText);
    // A long number is cut at the card's edge rather than widening the card.
    lblgrievanceId->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Spans both columns, so a long number can use the width under the pill too.
    top->addWidget(lblgrievanceId, 1, 0, 1, 2);
    // The first column takes the spare width, which keeps the pill at its own width on the right.
    top->setColumnStretch(0, 1);
    card->addLayout(top);
    card->addWidget(makeSeparator(face));

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    // The label under this caption is filled with the victim's name, not the informer's.
    grid->addWidget(makeField(face, QStringLiteral("Victim Name"), lblgrievanceBy, "lblgrievanceBy"), 0, 0);
    grid->addWidget(makeField(face, QStringLiteral("Lodged On"), lbllogingGrievanceOn, "lbllogingGrievanceOn"), 0, 1);
    grid->addWidget(makeField(face, QStringLiteral("Related To"), lblgrievanceRelatedTo, "lblgrievanceRelatedTo"), 1,
                    0);
    grid->addWidget(makeField(face, QStringLiteral("Lodged As"), lbllogingGrievanceFor, "lbllogingGrievanceFor"), 1, 1);
    grid->addWidget(makeField(face, QStringLiteral("FIR No."), lblfirNo, "lblfirNo"), 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    card->addLayout(grid);
    card->addWidget(makeSeparator(face));

    card->addWidget(
        makeField(face, QStringLiteral("Nearest Police Station"), lblnearestPoliceStation, "lblnearestPoliceStation"));
    card->addWidget(makeField(face, QStringLiteral("Victim Address"), lbladdressOfVictim, "lbladdressOfVictim"));
    // The box is kept besides the label, so that hiding it removes caption and value together.
    viewProblem = makeField(face, QStringLiteral("Description"), lblproblem, "lblproblem");
    card->addWidget(viewProblem);
}

void TrackGrievanceListCell::setupCardStyle()
{
    viewShadow->styleCard(10);
    // Comes before the radius is set, because the radius is read from the pill's height: 28 gives
    // 14.
    increaseHeightConstraintsOnPad(viewStatus, 20);
    viewStatus->setColors({UIColor::customLightSkyBlue()});
    viewStatus->setCornerRadius(viewStatus->height() / 2.0);
    // The const view keeps the loop from detaching the shared list, which would copy it.
    for (QWidget* line : std::as_const(viewSeparator)) {
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, UIColor::customSeparator());
        line->setPalette(pal);
    }
}

// Only watches: the base class's answer is returned, so the resize still reaches the pill.
bool TrackGrievanceListCell::eventFilter(QObject* watched, QEvent* event)
{
    // Half the height at every size makes the status a pill.
    if (watched == viewStatus && event->type() == QEvent::Resize)
        viewStatus->setCornerRadius(viewStatus->height() / 2.0);
    return QWidget::eventFilter(watched, event);
}

// Number and status have fonts and colours of their own; the other labels are styled through the
// two collections.
void TrackGrievanceListCell::setupFonts()
{
    lblgrievanceId->setFont(UIFont::regularLargeFont());
    LabelStyle::setTextColor(lblgrievanceId, UIColor::customGreen());
    lblstatus->setFont(UIFont::regularValueFont());
    LabelStyle::setTextColor(lblstatus, UIColor::darkBlue());
    for (QLabel* caption : std::as_const(lblTitleCollection)) {
        caption->setFont(UIFont::regularSmallFont());
        LabelStyle::setTextColor(caption, QColor(142, 142, 147)); // the system grey
    }
    for (QLabel* value : std::as_const(lblValueCollection)) {
        value->setFont(UIFont::regularTitleFont());
        LabelStyle::setTextColor(value, UIColor::customBlack());
        // Calling setupFonts on a filled card empties these values too, though not the number or
        // the status, so the card must be configured again afterwards.
        value->clear();
    }
}

void TrackGrievanceListCell::configureTrackGrievanceCell(const TrackGrievanceModel& model)
{
    // Upper case is for display alone, "ab12" showing as "AB12"; the model keeps its own spelling.
    lblgrievanceId->setText(StringHelpers::isBlank(model.grievanceId) ? QStringLiteral("-")
                                                                      : model.grievanceId.toUpper());
    lblgrievanceBy->setText(orDash(model.victimName));
    lblgrievanceRelatedTo->setText(relatedToText(model.grievanceRelatedTo));
    lbllogingGrievanceFor->setText(lodgedForText(model.logingGrievanceFor));
    lbllogingGrievanceOn->setText(orDash(model.grievanceLodgedOn));
    // The description gets no dash, since its whole box is hidden when empty. The box is hidden or
    // shown on every call, so a card reused after an empty description shows it again.
    lblproblem->setText(model.problem);
    // An empty description leaves no empty caption behind.
    viewProblem->setHidden(model.problem.isEmpty());
    lblfirNo->setText(orDash(model.firNo));
    lblnearestPoliceStation->setText(orDash(model.nearestPoliceStation));
    lbladdressOfVictim->setText(orDash(model.addressOfVictim));
    // Only the exact text "1" shows the service's own status wording, untranslated. Any other
    // value, an empty one included, shows the translated draft phrase.
    lblstatus->setText(model.status == QLatin1String("1") ? model.grievancestatus
                                                          : localizedString(QStringLiteral("Saved As Draft")));
}
