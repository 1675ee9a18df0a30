/*
 * Makes one tab's record from its title, image names and badge text.
 */
#include "Home/TabBarModel.h"

TabBarModel::TabBarModel(const QString& title, const QString& img, const QString& selectedImg, const QString& badge)
    : badgeCount(badge), m_title(title), m_img(img), m_selectedImg(selectedImg)
{
}
