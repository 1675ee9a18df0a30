#pragma once

#include <QColor>

// How the menu's navigation controller pushes a screen asked for from the menu.
enum class SideMenuPushStyle {
    defaultStyle, // push it
    preserve,     // a screen of the same class already on the stack is moved to the top instead
};

struct SideMenuPresentationStyle {
    bool menuOnTop = true;
    // Where the menu starts, in menu widths: -1 fully off-screen, 0 already in place.
    double menuTranslateFactor = -1.0;
    QColor backgroundColor = Qt::black;
    // What the screen under the menu looks like at the end: 1 untouched, 0.6 darkened to 60 %.
    double presentingEndAlpha = 1.0;
    // No status bar is drawn here; kept for the settings the app applies.
    double statusBarEndAlpha = 1.0;
};

struct SideMenuSettings {
    double menuWidth = 270.0;
    SideMenuPresentationStyle presentationStyle;
    SideMenuPushStyle pushStyle = SideMenuPushStyle::defaultStyle;
    int presentDuration = 350;
    int dismissDuration = 300;
};
