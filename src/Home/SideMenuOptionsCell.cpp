/*
 * Lays out one menu row and fills it from an option. The constructor builds the icon, the
 * stretching title and the arrow at a fixed height and then styles them. configureMenuOption sets
 * texts, images and background from the option, its selected state and the stored login flag, so a
 * change of login shows only once the row is configured again.
 */
#include "Home/SideMenuOptionsCell.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/UserPreferences.h"
#include "Home/HomeStyle.h"
#include "Platform/ImageView.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QLabel>

SideMenuOptionsCell::SideMenuOptionsCell(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SideMenuOptionsCell"));
    // The Window colour set in configureMenuOption is painted only with this on.
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 0, 16, 0);
    row->setSpacing(16);
    menuImgView = new ImageView(this);
    menuImgView->setObjectName(QStringLiteral("menuImgView"));
    menuImgView->setFixedSize(22, 22);
    row->addWidget(menuImgView);
    lblMenuTitle = new QLabel(this);
    lblMenuTitle->setObjectName(QStringLiteral("lblMenuTitle"));
    row->addWidget(lblMenuTitle, 1);
    arrowImgView = new ImageView(this);
    arrowImgView->setObjectName(QStringLiteral("arrowImgView"));
    arrowImgView->setFixedSize(14, 14);
    row->addWidget(arrowImgView);
    setFixedHeight(isIPad() ? 60 : 50);
    styleCell();
}

void SideMenuOptionsCell::styleCell()
{
    increaseHeightConstraintsOnPad(menuImgView, 20);
    // The width follows the height the icon has after the line above, which keeps it square.
    if (isIPad())
        menuImgView->setFixedWidth(menuImgView->height());
    HomeStyle::styleLabel(lblMenuTitle, UIColor::customBlack(), UIFont::regularValueFont());
}

void SideMenuOptionsCell::configureMenuOption(const SideMenuOptionsModel& option, bool isSelected)
{
    const bool isLoginLogout = option.id == QLatin1String("loginLogout");
    const bool loggedIn = UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn"));
    QString title = localizedString(option.title);
    QString image = option.menuImgView;
    // This option ignores its own title and icon and offers the opposite of the current state:
    // Logout while logged in, Login otherwise.
    if (isLoginLogout) {
        title = localizedString(loggedIn ? QStringLiteral("Logout") : QStringLiteral("Login"));
        image = loggedIn ? QStringLiteral("ic_logout") : QStringLiteral("ic_login");
    }
    lblMenuTitle->setText(title);
    menuImgView->setImageNamed(image, UIColor::customBlack());

    QPalette background = palette();
    // An option with sub-options shows its state by the arrow alone and stays white; the blue
    // highlight is for selected options without any.
    if (!option.moreOptions.isEmpty()) {
        arrowImgView->show();
        arrowImgView->setImageNamed(QStringLiteral("ic_down_arrow"), UIColor::customBlack());
        m_arrowRotation = isSelected ? 0 : -90;
        arrowImgView->setRotation(m_arrowRotation);
        background.setColor(QPalette::Window, UIColor::customWhite());
    } else {
        arrowImgView->hide();
        background.setColor(QPalette::Window, isSelected ? UIColor::customLightSkyBlue() : UIColor::customWhite());
    }
    setPalette(background);
}
