#pragma once

#include "App/AppDelegate.h"
#include "App/LaunchSequence.h"
#include "App/Window.h"
#include "Base/DeviceGlobals.h"
#include "Base/Localization.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Home/DashboardTabViewController.h"
#include "Home/DashboardViewController.h"
#include "Home/SideMenuViewController.h"
#include "Login/LoginViewController.h"
#include "Platform/AnimationSettings.h"
#include "Platform/SideMenuManager.h"
#include "Platform/SideMenuNavigationController.h"
#include "UI/AppStoryboard.h"
#include "UI/Global.h"
#include "UI/UICustomNavigationController.h"
#include "support/DevServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

// The home screens over the test environment: the app as its start-up leaves it: the window, its navigation stack with
// the login screen at the root and, for a stored login or a skip, the dashboard container on top; and the side menu as
// the start-up configures it.
class HomeShell {
public:
    explicit HomeShell(DeviceProfile profile = DeviceProfile::phone) : m_environment(QString(), profile)
    {
        delegate = ScreenTest::launch();
        navigation = Global::rootNavigationController();
        QCoreApplication::processEvents();
    }
    ~HomeShell()
    {
        if (SideMenuManager::defaultManager().isLeftMenuShown())
            SideMenuManager::defaultManager().leftMenuNavigationController()->dismiss(false);
        delegate.reset();
        flush();
    }

    static void flush() { ScreenTest::flush(); }

    DashboardTabViewController* container() const
    {
        return qobject_cast<DashboardTabViewController*>(navigation->viewControllers().value(1));
    }
    DashboardViewController* dashboard() const
    {
        DashboardTabViewController* tabs = container();
        return tabs && tabs->tabVC
                   ? qobject_cast<DashboardViewController*>(
                         tabs->tabVC->customParam.viewControllers.value(DashboardTabViewController::homeTab))
                   : nullptr;
    }
    static SideMenuViewController* menu()
    {
        SideMenuNavigationController* holder = SideMenuManager::defaultManager().leftMenuNavigationController();
        return holder ? qobject_cast<SideMenuViewController*>(holder->viewControllers().value(0)) : nullptr;
    }
    void openMenu() const { Global::presentSideMenu(container()); }
    ViewController* top() const { return navigation->topViewController(); }

    // A guest who skipped the login.
    static void beGuest()
    {
        UserModel::removeUserDetail();
        UserPreferences::setBool(QStringLiteral("isUserLoggedIn"), false);
        UserPreferences::setBool(QStringLiteral("skippedLogin"), true);
    }
    // A user known to the service, stored as a login leaves it; returns the user's id.
    static QString signIn(DevServiceFixture& service, const QVariantMap& fields = defaultUser())
    {
        return ScreenTest::signIn(service, fields);
    }
    static QVariantMap defaultUser()
    {
        return {{"first_name", "Asha"},
                {"last_name", "Patil"},
                {"email", "asha.patil@example.in"},
                {"mobile", "9876543210"},
                {"gender", "female"}};
    }

    Window* window() const { return delegate->window(); }

private:
    // First, so that it is put back last.
    TestEnvironment m_environment;

public:
    std::unique_ptr<AppDelegate> delegate;
    UICustomNavigationController* navigation = nullptr;
};
