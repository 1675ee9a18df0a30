/*
 * Draws one step mark from overlapping child widgets placed by hand, without a layout. The
 * constructor creates the children and then colours them; each resize computes the disc's square
 * and derives the blue disc, both lines and the title from it. Selecting or completing a step only
 * shows the blue disc and changes the title's colour, so it needs no new geometry. The title has
 * to stay above both discs, so it is raised after each of these changes.
 */
#include "RegisterGrievance/RegisterGrievanceContainerColViewCell.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "UI/FormStyle.h"
#include "UI/GradientView.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {
// The light-blue disc leaves a white ring of this width around it.
constexpr int kRingWidth = 3;
constexpr int kSeparatorHeight = 2;

int discSide()
{
    return isIPad() ? 46 : 34;
}
} // namespace

RegisterGrievanceContainerColViewCell::RegisterGrievanceContainerColViewCell(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RegisterGrievanceContainerColViewCell"));
    viewSeparatorLeft = new QWidget(this);
    viewSeparatorLeft->setObjectName(QStringLiteral("viewSeparatorLeft"));
    viewSeparatorRight = new QWidget(this);
    viewSeparatorRight->setObjectName(QStringLiteral("viewSeparatorRight"));
    viewSeparators = {viewSeparatorLeft, viewSeparatorRight};
    viewCornerWhite = new GradientView(this);
    viewCornerWhite->setObjectName(QStringLiteral("viewCornerWhite"));
    viewCornerLightBlue = new GradientView(this);
    viewCornerLightBlue->setObjectName(QStringLiteral("viewCornerLightBlue"));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    // Comes last, since it uses the children created above.
    awakeFromNib();
}

void RegisterGrievanceContainerColViewCell::awakeFromNib()
{
    // Called during construction, this runs this class's version even if a subclass overrides it.
    setupColors();
    lblTitle->setFont(UIFont::regularValueFont());
}

void RegisterGrievanceContainerColViewCell::setupColors()
{
    viewCornerWhite->setColors({UIColor::customWhite()});
    viewCornerLightBlue->setColors({UIColor::lightBlue()});
    // The mark starts plain; configure decides whether the blue disc shows.
    viewCornerLightBlue->hide();
    for (QWidget* separator : std::as_const(viewSeparators)) {
        separator->setAutoFillBackground(true);
        QPalette palette = separator->palette();
        palette.setColor(QPalette::Window, UIColor::customSeparator());
        separator->setPalette(palette);
    }
    // Rounded once the discs have their size, as a queued call after this pass.
    QPointer<RegisterGrievanceContainerColViewCell> self(this);
    QTimer::singleShot(0, this, [self]() {
        if (self)
            self->roundDiscs();
    });
}

void RegisterGrievanceContainerColViewCell::roundDiscs()
{
    // Half the height as radius turns a square into a circle: 34 gives 17, and the blue disc's 28
    // gives 14.
    for (GradientView* disc : {viewCornerWhite, viewCornerLightBlue})
        disc->setCornerRadius(disc->height() / 2.0, 0, Qt::transparent);
}

// A strip with a single mark passes true twice and shows neither line.
void RegisterGrievanceContainerColViewCell::setPlaceInStrip(bool isFirst, bool isLast)
{
    viewSeparatorLeft->setHidden(isFirst);
    viewSeparatorRight->setHidden(isLast);
}

void RegisterGrievanceContainerColViewCell::configure(const QString& title, bool isSelected, bool isCompleted)
{
    lblTitle->setText(title);
    // A completed step looks the same as the selected one.
    const bool marked = isSelected || isCompleted;
    FormStyle::setTextColor(lblTitle, marked ? UIColor::customWhite() : UIColor::customBlack());
    viewCornerLightBlue->setVisible(marked);
    lblTitle->raise();
}

void RegisterGrievanceContainerColViewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void RegisterGrievanceContainerColViewCell::layoutSubviews()
{
    // The disc shrinks in a tight cell and keeps 4 pixels free: with a preferred side of 34, a
    // cell 30 wide and 60 high gives 26.
    const int side = std::min({discSide(), width() - 4, height() - 4});
    const QRect disc((width() - side) / 2, (height() - side) / 2, side, side);
    viewCornerWhite->setGeometry(disc);
    viewCornerLightBlue->setGeometry(disc.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth));
    const int lineY = height() / 2 - kSeparatorHeight / 2;
    viewSeparatorLeft->setGeometry(0, lineY, disc.left(), kSeparatorHeight);
    // QRect::right() is the last column inside the disc, hence the + 1. In a cell 100 wide with a
    // disc of 34, the disc covers columns 33 to 66, so this line starts at 67 and is 33 wide, like
    // the left one.
    viewSeparatorRight->setGeometry(disc.right() + 1, lineY, width() - disc.right() - 1, kSeparatorHeight);
    lblTitle->setGeometry(disc);
    // The radius depends on the height just set, so it is renewed on each resize.
    roundDiscs();
    lblTitle->raise();
}
