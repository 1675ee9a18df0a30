/*
 * Start-up is passed on to LaunchSequence, which fills the window this delegate owns. The newest
 * delegate is remembered in a function-local pointer that current() and appDelegate() read. While
 * statics are initialized, a root-screen lookup is also registered with WindowLookup, so it is in
 * place before main runs any launch code.
 */
#include "App/AppDelegate.h"

#include "App/LaunchSequence.h"
#include "App/SceneDelegate.h"
#include "App/Window.h"
#include "Platform/WindowLookup.h"

#include <QPointer>

namespace {
QPointer<AppDelegate>& currentRef()
{
    static QPointer<AppDelegate> delegate;
    return delegate;
}

// The app's window for the layers below that must reach it without knowing start-up: the
// connected scene's window comes first, then the delegate's.
ViewController* appRootViewController()
{
    if (SceneDelegate* scene = sceneDelegate(); scene && scene->window() && scene->window()->rootViewController())
        return scene->window()->rootViewController();
    if (AppDelegate* app = AppDelegate::current(); app && app->window())
        return app->window()->rootViewController();
    return nullptr;
}

// The comma expression makes the registration call for its effect and yields true, giving the
// constant a value.
const bool appRootInstalled = (WindowLookup::setAppRootProvider(&appRootViewController), true);
} // namespace

AppDelegate::AppDelegate()
{
    setObjectName(QStringLiteral("appDelegate"));
    // A QPointer clears itself when its object is destroyed, so the destructor has nothing to
    // reset.
    currentRef() = this;
}

AppDelegate::~AppDelegate() = default;

AppDelegate* AppDelegate::current()
{
    return currentRef();
}

bool AppDelegate::didFinishLaunching()
{
    LaunchSequence::installBanner();
    LaunchSequence::run(m_window);
    return true;
}

void AppDelegate::configureKeyboardManager()
{
    LaunchSequence::configureKeyboardManager();
}

void AppDelegate::configureSideMenu()
{
    LaunchSequence::configureSideMenu();
}

AppDelegate* appDelegate()
{
    AppDelegate* delegate = AppDelegate::current();
    if (!delegate)
        qFatal("The application has no AppDelegate");
    return delegate;
}
