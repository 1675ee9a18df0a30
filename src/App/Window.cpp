#include "App/Window.h"

#include "Base/DeviceGlobals.h"
#include "Platform/ViewController.h"
#include "Platform/WindowLookup.h"

#include <QCoreApplication>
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
    if (WindowLookup::keyWindow() == this)
        WindowLookup::setKeyWindow(nullptr);
}

void Window::setRootViewController(ViewController* root)
{
    if (m_root == root)
        return;
    if (m_root) {
        m_root->hide();
        m_root->deleteLater();
    }
    m_root = root;
    if (!root)
        return;
    root->setParent(this);
    root->setGeometry(rect());
    root->lower();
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

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_root)
        m_root->setGeometry(rect());
}
