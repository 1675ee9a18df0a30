#pragma once

#include <QStringList>

#include <memory>

class Window;

// The start-up that the app delegate runs at launch and the scene delegate for each scene.
class LaunchSequence {
public:
    // Makes a new window into `window` (replacing any earlier one), loads the localization
    // table (a missing table stops the app), installs the login screen in the app's
    // navigation controller as the window's root, waits out the launch pause (counted from
    // the window's making, so the screen is built within it), shows the window and applies
    // the keyboard-manager and side-menu settings.
    static void run(std::unique_ptr<Window>& window);

    static void configureKeyboardManager();
    static void configureSideMenu();
    // The drop-down banner becomes the way the core shows banners.
    static void installBanner();

    // The launch pause in milliseconds: 2000. Tests set 0; there is no user setting for it.
    static int launchPause();
    static void setLaunchPauseForTesting(int ms);

    // Test seam: the steps of the last run, in order ("window", "localization", "login",
    // "navigation", "pause", "visible", "keyboardManager", "sideMenu").
    static const QStringList& lastRunSteps();
};
