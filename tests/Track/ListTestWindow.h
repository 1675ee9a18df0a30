#pragma once

#include "App/Window.h"
#include "Platform/ViewController.h"
#include "Screenshot.h"
#include "UI/UICustomNavigationController.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

// A window with the app's navigation controller over an empty root screen, for pushing the
// list screens on. It sets no seam: the device it is made for is the test environment's.
class ListTestWindow {
public:
    void make()
    {
        window.reset();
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
