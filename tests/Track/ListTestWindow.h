#pragma once

#include "App/Window.h"
#include "Base/DeviceGlobals.h"
#include "Platform/ViewController.h"
#include "Screenshot.h"
#include "UI/UICustomNavigationController.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

// The window of a device with the app's navigation controller over an empty
// root screen, for pushing the list screens on.
class ListTestWindow {
public:
    void make(DeviceProfile profile)
    {
        window.reset();
        DeviceGlobals::setOverride(profile);
        window = std::make_unique<Window>();
        nav = new UICustomNavigationController(new ViewController);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void close()
    {
        window.reset();
        nav = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Pending layout passes run before the picture is taken.
    void picture(const QString& name)
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        Screenshot::save(window.get(), name);
    }

    std::unique_ptr<Window> window;
    UICustomNavigationController* nav = nullptr;
};
