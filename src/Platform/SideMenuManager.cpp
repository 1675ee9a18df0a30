/*
 * Holds one left menu, parents it to a hidden widget while it is not presented, and hands it to
 * ViewController::present() to open. The static push() brings a screen onto a navigation stack,
 * either as a new entry or by reusing one of the same class.
 */
#include "Platform/SideMenuManager.h"

#include "Platform/SideMenuNavigationController.h"

#include <QCoreApplication>

#include <typeinfo>

SideMenuManager& SideMenuManager::defaultManager()
{
    // Never destroyed: the menu's widgets must go before the application object, not after.
    static SideMenuManager* manager = new SideMenuManager();
    return *manager;
}

QWidget* SideMenuManager::holder()
{
    if (!m_holder) {
        m_holder = new QWidget;
        m_holder->setObjectName(QStringLiteral("sideMenuHolder"));
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, m_holder, &QObject::deleteLater);
    }
    return m_holder;
}

void SideMenuManager::setLeftMenuNavigationController(SideMenuNavigationController* menu)
{
    if (m_leftMenu == menu)
        return;
    // A menu still on screen is not deleted here, as its presentation container is using it.
    if (m_leftMenu && !m_leftMenu->presentingViewController())
        m_leftMenu->deleteLater();
    m_leftMenu = menu;
    if (!menu)
        return;
    menu->setLeftSide(true);
    if (!menu->presentingViewController())
        menu->setParent(holder());
}

bool SideMenuManager::isLeftMenuShown() const
{
    return m_leftMenu && m_leftMenu->presentingViewController();
}

void SideMenuManager::presentLeftMenu(ViewController* presenter, bool animated)
{
    if (!presenter || !m_leftMenu || isLeftMenuShown())
        return;
    presenter->present(m_leftMenu, animated);
}

void SideMenuManager::push(NavigationController* navigation, ViewController* screen, SideMenuPushStyle style,
                           bool animated)
{
    if (!navigation || !screen)
        return;
    if (style == SideMenuPushStyle::preserve) {
        QList<ViewController*> stack = navigation->viewControllers();
        // Searched from the top so the most recent match wins. typeid on the dereferenced pointers
        // compares the run-time classes: with Home, List, Detail on the stack, a new List gives
        // Home, Detail and the old List.
        for (qsizetype i = stack.size() - 1; i >= 0; --i) {
            ViewController* existing = stack.at(i);
            if (existing == screen || typeid(*existing) != typeid(*screen))
                continue;
            stack.removeAt(i);
            stack.append(existing);
            navigation->setViewControllers(stack, animated);
            ViewController::deleteWhenUnowned(screen);
            return;
        }
    }
    navigation->push(screen, animated);
}
