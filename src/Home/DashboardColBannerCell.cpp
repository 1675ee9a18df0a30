/*
 * Lays out one carousel card as two layers in a single grid and fills it from a banner record. The
 * constructor builds the image and the gradient once, and configureBanner then loads the picture
 * and sets corners and colours on those same widgets.
 */
#include "Home/DashboardColBannerCell.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Platform/ImageLoader.h"
#include "Platform/ImageView.h"
#include "UI/GradientView.h"

#include <QGridLayout>
#include <QUrl>
#include <QVBoxLayout>

DashboardColBannerCell::DashboardColBannerCell(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DashboardColBannerCell"));
    auto* cell = new QVBoxLayout(this);
    const int side = isIPad() ? 24 : 16;
    cell->setContentsMargins(side, 12, side, 12);

    viewMain = new QWidget(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    cell->addWidget(viewMain);

    auto* stack = new QGridLayout(viewMain);
    stack->setContentsMargins(0, 0, 0, 0);
    imgViewBanner = new ImageView(viewMain);
    imgViewBanner->setObjectName(QStringLiteral("imgViewBanner"));
    imgViewBanner->setContentMode(ImageView::ContentMode::scaleAspectFill);
    viewGradient = new GradientView(viewMain);
    viewGradient->setObjectName(QStringLiteral("viewGradient"));
    // Presses on the lower half pass through to what lies under the gradient.
    viewGradient->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The darkening covers the lower half of the card, where a caption would sit.
    stack->setSpacing(0);
    // Equal stretch and no spacing put the split at the middle: on a card 200 high the gradient
    // runs from 100 to 200, while the image spans both rows.
    stack->setRowStretch(0, 1);
    stack->setRowStretch(1, 1);
    stack->addWidget(imgViewBanner, 0, 0, 2, 1);
    stack->addWidget(viewGradient, 1, 0);
}

void DashboardColBannerCell::configureBanner(const DashboardBannerListModel& model)
{
    ImageLoader::shared().loadImage(imgViewBanner, QUrl(model.image_url, QUrl::StrictMode),
                                    QString::fromLatin1(placeholderImage));
    // The rounded face clips the card, so no shadow shows around it.
    imgViewBanner->setCornerRadius(cornerRadius);
    viewGradient->setCornerRadius(cornerRadius);
    // The fade ends in the same blue at alpha 0. Qt::transparent is black at alpha 0 and could
    // grey the middle of the fade.
    QColor clear = UIColor::darkBlue();
    clear.setAlpha(0);
    viewGradient->setColors({UIColor::darkBlue(), clear});
    viewGradient->setGradient(QPointF(0.5, 1), QPointF(0.5, 0));
}
