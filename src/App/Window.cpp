/*
 * Holds one root screen and keeps its geometry matched to the window, less the height the keyboard
 * takes at the bottom. A new root, a resize and a change of the keyboard-height property all lead
 * to layoutRoot(). The window registers itself with WindowLookup when it is made key.
 */
#include "App/Window.h"

#include "Base/DeviceGlobals.h"
#include "Platform/KeyboardManager.h"
#include "Platform/ViewController.h"
#include "Platform/WindowLookup.h"

#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QtMath>

Window::Window(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("window"));
    setWindowTitle(QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Grievance")
                                                                 : QCoreApplication::applicationName());
    setFixedSize(qRound(screenWidth()), qRound(screenHeight()));
    setAttribute(Qt::WA_StyledBackground);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);
}

Window::~Window()
{
    // Another window may have become key since, and its registration must survive; leaving this
    // one registered would keep a pointer to a destroyed window.
    if (WindowLookup::keyWindow() == this)
        WindowLookup::setKeyWindow(nullptr);
}

void Window::setRootViewController(ViewController* root)
{
    // Without this check, setting the same root again would schedule it for deletion while it is
    // still in use.
    if (m_root == root)
        return;
    if (m_root) {
        m_root->hide();
        // Deletion waits for the event loop, so a screen can replace itself from within its own
        // code.
        m_root->deleteLater();
    }
    m_root = root;
    if (!root)
        return;
    root->setParent(this);
    layoutRoot();
    root->lower();
    // setParent() hides a widget, so in a visible window the new root must be shown again.
    if (isVisible())
        root->show();
}

void Window::makeKeyAndVisible()
{
    WindowLookup::setKeyWindow(this);
    if (m_root)
        m_root->show();
    show();
    activateWindow();
}

bool Window::isKeyWindow() const
{
    return WindowLookup::keyWindow() == this;
}

bool Window::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == KeyboardManager::keyboardHeightProperty)
        layoutRoot();
    return QWidget::event(event);
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutRoot();
}

void Window::layoutRoot()
{
    if (!m_root)
        return;
    // The bottom buttons and fields move up out of the toolbar's way, never under it.
    const int keyboard = qBound(0, property(KeyboardManager::keyboardHeightProperty).toInt(), height());
    // With a height of 800 and a keyboard of 300 the root gets 500. An unset property reads as 0
    // and leaves the full height; a value above 800 is cut to 800, so the root's height never goes
    // negative.
    m_root->setGeometry(0, 0, width(), height() - keyboard);
}
