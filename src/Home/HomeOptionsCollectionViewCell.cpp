/*
 * Builds one grid tile in the constructor and fills it from an option in configureOption. Layouts
 * centre a round gradient backdrop, with the icon inside it, above a wrapping caption. The two
 * separator lines belong to no layout, so resizeEvent places them by hand each time the tile
 * changes size. configureOption only replaces colours, text and image, so a tile can be configured
 * again.
 */
#include "Home/HomeOptionsCollectionViewCell.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Home/HomeStyle.h"
#include "Platform/ImageView.h"
#include "UI/GradientView.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A grid line; it paints its own colour, whatever palette the grid around it has.
class SeparatorLine : public QWidget {
public:
    explicit SeparatorLine(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), UIColor::customSeparator()); }
};

QWidget* makeLine(QWidget* parent, const QString& name)
{
    auto* line = new SeparatorLine(parent);
    line->setObjectName(name);
    return line;
}
} // namespace

HomeOptionsCollectionViewCell::HomeOptionsCollectionViewCell(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HomeOptionsCollectionViewCell"));
    const int iconInset = isIPad() ? 32 : 16;
    const int iconSide = isIPad() ? 56 : 44;

    auto* cell = new QVBoxLayout(this);
    cell->setContentsMargins(0, 0, 0, 0);
    viewMain = new QWidget(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    cell->addWidget(viewMain);

    auto* main = new QVBoxLayout(viewMain);
    main->setContentsMargins(8, 8, 8, 8);
    // This stretch and the equal one added last share the spare height, which keeps the icon and
    // caption vertically centred.
    main->addStretch(1);
    viewCenter = new QWidget(viewMain);
    viewCenter->setObjectName(QStringLiteral("viewCenter"));
    main->addWidget(viewCenter, 0, Qt::AlignHCenter);

    auto* center = new QVBoxLayout(viewCenter);
    center->setContentsMargins(0, 0, 0, 0);
    center->setSpacing(isIPad() ? 16 : 12);
    viewCenterGradient = new GradientView(viewCenter);
    viewCenterGradient->setObjectName(QStringLiteral("viewCenterGradient"));
    // The side is the icon plus its inset on both sides: 44 + 2 * 16 = 76, or 56 + 2 * 32 = 120 on
    // an iPad.
    viewCenterGradient->setFixedSize(iconSide + 2 * iconInset, iconSide + 2 * iconInset);
    center->addWidget(viewCenterGradient, 0, Qt::AlignHCenter);

    imgOptionsLeadingTop = new QVBoxLayout(viewCenterGradient);
    imgOptionsLeadingTop->setContentsMargins(iconInset, iconInset, iconInset, iconInset);
    imgViewOptions = new ImageView(viewCenterGradient);
    imgViewOptions->setObjectName(QStringLiteral("imgViewOptions"));
    imgOptionsLeadingTop->addWidget(imgViewOptions);

    lblOptions = new QLabel(viewCenter);
    lblOptions->setObjectName(QStringLiteral("lblOptions"));
    lblOptions->setAlignment(Qt::AlignCenter);
    lblOptions->setWordWrap(true);
    HomeStyle::styleLabel(lblOptions, UIColor::customBlack(), UIFont::scaledRegularFont(14));
    center->addWidget(lblOptions);
    main->addStretch(1);

    // Both lines are children of the cell, not of viewMain, so they can run along its outer edges
    // without the 8-pixel margins.
    viewSeparatorRight = makeLine(this, QStringLiteral("viewSeparatorRight"));
    viewSeparatorBottom = makeLine(this, QStringLiteral("viewSeparatorBottom"));

    // Round once the backdrop has its final size, as the layout settles.
    QTimer::singleShot(0, this, [this] {
        // The backdrop is square, so half its height turns it into a circle: 76 / 2 = 38.
        viewCenterGradient->setCornerRadius(viewCenterGradient->height() / 2.0, 0, Qt::transparent);
    });
}

void HomeOptionsCollectionViewCell::configureOption(const DashboardOptionsModel& model)
{
    viewCenterGradient->setColors({UIColor::fromHex(model.darkgradient), UIColor::fromHex(model.lightgradient)});
    viewCenterGradient->setGradient(QPointF(0, 1), QPointF(1, 0));
    lblOptions->setText(localizedString(model.title));
    imgViewOptions->setImageNamed(model.thumbnail, UIColor::customWhite());
}

void HomeOptionsCollectionViewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSeparators();
}

void HomeOptionsCollectionViewCell::placeSeparators()
{
    // In a tile 100 wide and 80 high, the right line fills column 99 and the bottom line row 79.
    // Raising them keeps them above viewMain, which covers the whole tile.
    viewSeparatorRight->setGeometry(width() - 1, 0, 1, height());
    viewSeparatorBottom->setGeometry(0, height() - 1, width(), 1);
    viewSeparatorRight->raise();
    viewSeparatorBottom->raise();
}
