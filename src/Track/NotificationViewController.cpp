/*
 * Registers the notification screen and gives it a title, a back icon and a light background. The
 * base viewDidLoad runs first, as the header is used right after it.
 */
#include "Track/NotificationViewController.h"

#include "App/AppStoryboard.h"
#include "App/Core/Localization.h"
#include "UI/Core/ColorPalette.h"

#include <QLabel>

REGISTER_SCREEN(AppStoryboard::notification, NotificationViewController)

NotificationViewController::NotificationViewController(QWidget* parent) : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("NotificationViewController"));
}

void NotificationViewController::viewDidLoad()
{
    HeaderViewController::viewDidLoad();
    viewHeader->lblHeaderTitle->setText(localizedString(QStringLiteral("Notifications")));
    showBackIcon();
    // Without auto fill the Window colour set below would not be painted for this plain child
    // widget.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, UIColor::customLightBackground());
    setPalette(pal);
}
