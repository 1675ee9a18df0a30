#include "Home/SideMenuViewController.h"

#include "App/AppStoryboard.h"

#include <QPalette>

REGISTER_SCREEN(AppStoryboard::sideMenu, SideMenuViewController)

SideMenuViewController::SideMenuViewController(QWidget* parent) : ViewController(parent)
{
    setObjectName(QStringLiteral("sideMenuViewController"));
}

void SideMenuViewController::loadView()
{
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);
}
