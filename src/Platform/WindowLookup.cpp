/*
 * Keeps two process-wide values, the key window and the app root provider, and searches Qt's
 * widgets from them. The root lookup falls back on the active window, and the top-screen lookup
 * climbs from that root through the presented screens.
 */
#include "Platform/WindowLookup.h"

#include "Platform/ViewController.h"

#include <QApplication>

namespace {
QPointer<QWidget>& keyWindowRef()
{
    // QPointer turns null when the window is destroyed, so no caller gets a dangling key window.
    static QPointer<QWidget> window;
    return window;
}

WindowLookup::AppRootProvider& appRootProviderRef()
{
    static WindowLookup::AppRootProvider provider;
    return provider;
}
} // namespace

void WindowLookup::setAppRootProvider(AppRootProvider provider)
{
    appRootProviderRef() = std::move(provider);
}

ViewController* WindowLookup::appRootViewController()
{
    const AppRootProvider& provider = appRootProviderRef();
    return provider ? provider() : nullptr;
}

void WindowLookup::setKeyWindow(QWidget* window)
{
    keyWindowRef() = window;
}

QWidget* WindowLookup::keyWindow()
{
    return keyWindowRef();
}

QWidget* WindowLookup::activeWindow()
{
    if (QWidget* key = keyWindowRef(); key && key->isVisible())
        return key;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // Popups and tooltips are top-level widgets too, but too short-lived to host anything.
        if (window->isVisible() && !window->isHidden() && window->windowType() != Qt::Popup &&
            window->windowType() != Qt::ToolTip)
            return window;
    }
    return nullptr;
}

ViewController* WindowLookup::rootViewController(QWidget* window)
{
    if (!window)
        window = activeWindow();
    if (!window)
        return nullptr;
    if (auto* screen = qobject_cast<ViewController*>(window))
        return screen;
    const auto screens = window->findChildren<ViewController*>(QString(), Qt::FindDirectChildrenOnly);
    for (ViewController* screen : screens) {
        // Presented screens and child screens can also be direct child widgets of the window;
        // neither is its root.
        if (!screen->presentingViewController() && !screen->parentViewController())
            return screen;
    }
    return nullptr;
}

ViewController* WindowLookup::topPresentedViewController(QWidget* window)
{
    ViewController* top = rootViewController(window);
    // Stops below a screen that is being dismissed: if A presents B and B is leaving, the answer
    // is A.
    while (top && top->presentedViewController() && !top->presentedViewController()->isBeingDismissed())
        top = top->presentedViewController();
    return top;
}
