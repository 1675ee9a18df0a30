#include "App/AppDelegate.h"

#include "App/LaunchSequence.h"
#include "App/Window.h"

#include <QPointer>

namespace {
QPointer<AppDelegate>& currentRef()
{
    static QPointer<AppDelegate> delegate;
    return delegate;
}
} // namespace

AppDelegate::AppDelegate()
{
    setObjectName(QStringLiteral("appDelegate"));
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
