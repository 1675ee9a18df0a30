#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class ViewController;

// Finds the window that platform services show themselves on when no screen is named
// (banner, alerts without a presenter, keyboard toolbar).
class WindowLookup {
public:
    // The window made key last, while it is alive and visible; else the application's active
    // window; else the first visible top-level window.
    static QWidget* activeWindow();
    static void setKeyWindow(QWidget* window);
    static QWidget* keyWindow();
    // The screen at the root of a window (the default: the active one), or nullptr.
    static ViewController* rootViewController(QWidget* window = nullptr);
    // The screen on top of everything presented over that root.
    static ViewController* topPresentedViewController(QWidget* window = nullptr);

    // The root screen of the app's own window, as start-up tells it (the connected scene's
    // window, else the app delegate's); nullptr before start-up installs it or without a window.
    using AppRootProvider = std::function<ViewController*()>;
    static void setAppRootProvider(AppRootProvider provider);
    static ViewController* appRootViewController();
};
