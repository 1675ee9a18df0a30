#pragma once

#include "Platform/SideMenuSettings.h"

#include <QPointer>

class NavigationController;
class SideMenuNavigationController;
class ViewController;
class QWidget;

// Keeps the app's side menus for the whole run and opens them over a screen.
class SideMenuManager {
public:
    static SideMenuManager& defaultManager();

    // Takes the menu for the rest of the run (it lives in a hidden holder between showings).
    void setLeftMenuNavigationController(SideMenuNavigationController* menu);
    SideMenuNavigationController* leftMenuNavigationController() const { return m_leftMenu; }

    // Opens the left menu over `presenter`; nothing without a menu or while it shows.
    void presentLeftMenu(ViewController* presenter, bool animated);
    bool isLeftMenuShown() const;

    // Pushes `screen` on `navigation` with a menu push style. With preserve, when the stack
    // already holds a screen of the same class, its most recent one moves to the top and
    // `screen` is deleted later.
    static void push(NavigationController* navigation, ViewController* screen, SideMenuPushStyle style, bool animated);

private:
    SideMenuManager() = default;
    QWidget* holder();

    QPointer<SideMenuNavigationController> m_leftMenu;
    QPointer<QWidget> m_holder;
};
