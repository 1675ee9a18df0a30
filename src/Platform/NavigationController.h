#pragma once

#include "Platform/ViewController.h"

#include <QList>
#include <QPointer>

#include <functional>

class NavigationBar;
class QAbstractAnimation;

// A stack of screens under a navigation bar. It owns the screens it holds; a screen that
// leaves the stack is deleted later (deleteLater), once its transition is over, unless it is
// taken again before that.
class NavigationController : public ViewController {
    Q_OBJECT
    Q_PROPERTY(qreal navigationBarShown READ navigationBarShown WRITE setNavigationBarShown)
public:
    explicit NavigationController(ViewController* rootViewController = nullptr, QWidget* parent = nullptr);
    ~NavigationController() override;

    virtual void push(ViewController* screen, bool animated);
    // The screen popped (deleted later), or nullptr when only the root is left.
    ViewController* pop(bool animated);
    QList<ViewController*> popToRoot(bool animated);
    QList<ViewController*> popTo(ViewController* screen, bool animated);
    // Replaces the stack; the transition is a push when the new top is new, else a pop.
    void setViewControllers(const QList<ViewController*>& screens, bool animated);

    QList<ViewController*> viewControllers() const { return m_stack; }
    ViewController* topViewController() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }
    // The screen presented over the top screen, else the top screen.
    ViewController* visibleViewController() const;

    NavigationBar* navigationBar() const { return m_bar; }
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated);
    bool isInTransition() const { return m_transitionFinish != nullptr; }
    // Ends a running transition at once (tests, or a new transition asked for meanwhile).
    void finishTransition();

    // Light content unless the top screen presents a screen that asks for another style.
    StatusBarStyle preferredStatusBarStyle() const override;

    static constexpr int transitionDuration = 300;
    static constexpr int barDuration = 200;

signals:
    void didShowViewController(ViewController* screen);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void childViewControllerRemoved(ViewController* child) override;

private:
    qreal navigationBarShown() const { return m_barShown; }
    void setNavigationBarShown(qreal shown);
    void layoutContent();
    void updateBar();
    void transition(ViewController* from, ViewController* to, bool isPush, bool animated, std::function<void()> finish);

    NavigationBar* m_bar;
    QWidget* m_content;
    QList<ViewController*> m_stack;
    bool m_barHidden = false;
    qreal m_barShown = 1.0;
    QPointer<QAbstractAnimation> m_barAnimation;
    QPointer<QAbstractAnimation> m_transitionAnimation;
    std::function<void()> m_transitionFinish;
};
