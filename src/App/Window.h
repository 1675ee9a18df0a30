#pragma once

#include <QPointer>
#include <QWidget>

#include "Platform/ViewController.h"

// The app's one top-level window, sized as the device profile's screen (one point a pixel).
// It owns its root screen, which fills it above the keyboard's toolbar while that shows.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    void setRootViewController(ViewController* root);
    ViewController* rootViewController() const { return m_root; }
    // Shows the window and makes it the one platform services use.
    void makeKeyAndVisible();
    bool isKeyWindow() const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutRoot();

    QPointer<ViewController> m_root;
};
