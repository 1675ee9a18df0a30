#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class NavigationController;
class NavigationItem;
class ModalPresentation;
class PresentationContainer;

enum class ModalPresentationStyle {
    fullScreen,         // covers the window; the screens below disappear
    overFullScreen,     // covers the window; the screens below stay visible behind it
    overCurrentContext, // as overFullScreen (the app has one context: the window)
    custom,             // placed and animated by the screen's ModalPresentation
};

enum class StatusBarStyle { defaultStyle, lightContent, darkContent };

// A screen. The view is the widget itself; it loads once (loadView, then viewDidLoad) the first
// time it is shown or asked for, and gets the appear and disappear calls each time it comes on or
// leaves the screen. Screens can hold child screens, and present one screen modally over the window.
class ViewController : public QWidget {
    Q_OBJECT
public:
    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    // Lifecycle. Subclasses build their widgets in loadView (or viewDidLoad) and call the base.
    virtual void loadView();
    virtual void viewDidLoad();
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);

    bool isViewLoaded() const { return m_viewLoaded; }
    void loadViewIfNeeded();
    // The screen's view, loaded if needed.
    QWidget* view();

    // True between viewWillAppear and viewWillDisappear.
    bool isAppearing() const { return m_appearance == Appearance::appearing; }
    bool isOnScreen() const { return m_appearance == Appearance::appeared || m_appearance == Appearance::appearing; }
    bool isBeingDismissed() const { return m_beingDismissed; }

    // Appearance transitions of containers: begin with the calls "will", end with "did".
    // Calling them twice in the same direction does nothing.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();

    // Child screens. addChild calls willMoveToParent(this); removeFromParent calls
    // didMoveToParent(nullptr). Containers call the other two around their transitions.
    void addChild(ViewController* child);
    void removeFromParent();
    virtual void willMoveToParent(ViewController* parent);
    virtual void didMoveToParent(ViewController* parent);
    ViewController* parentViewController() const { return m_parent; }
    // Hides QObject::children(): the child screens, in the order they were added.
    QList<ViewController*> children() const { return m_children; }
    QList<ViewController*> childViewControllers() const { return m_children; }

    // The nearest navigation controller among this screen and its parents.
    NavigationController* navigationController() const;
    NavigationItem* navigationItem();
    void setTitle(const QString& title);
    QString title() const;

    // Modal presentation over the window. The presented screen is owned by the presentation
    // while it shows; on dismissal it goes back to the widget parent it had, or is deleted later
    // when it had none. `done` never runs after this screen is gone.
    void present(ViewController* screen, bool animated, std::function<void()> done = {});
    // Dismisses what this screen presents; otherwise this screen (or the presented screen it sits in).
    void dismiss(bool animated, std::function<void()> done = {});
    ViewController* presentingViewController() const;
    ViewController* presentedViewController() const;

    void setModalPresentationStyle(ModalPresentationStyle style) { m_presentationStyle = style; }
    ModalPresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    // The transition a presented screen uses (style custom); kept while set.
    void setModalPresentation(std::shared_ptr<ModalPresentation> presentation);
    std::shared_ptr<ModalPresentation> modalPresentation() const { return m_presentation; }

    // Deletes the screen later (deleteLater) unless by then it has a parent screen or is presented.
    static void deleteWhenUnowned(ViewController* screen);

    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::defaultStyle; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A child screen left: removed from this parent, or deleted while still a child.
    virtual void childViewControllerRemoved(ViewController* child);

private:
    enum class Appearance { disappeared, appearing, appeared, disappearing };
    friend class PresentationContainer;

    ViewController* presentedAncestor();
    void showChildWidgetsAfterLoad();
    void finishPresentation(PresentationContainer* container, bool animated, std::function<void()> done);
    void tearDownPresentation(bool animated, std::function<void()> done);
    void detachFromContainers(PresentationContainer* presentedIn);

    bool m_viewLoaded = false;
    bool m_loading = false;
    bool m_beingDismissed = false;
    bool m_destroying = false;
    Appearance m_appearance = Appearance::disappeared;
    bool m_transitionAnimated = false;
    QList<ViewController*> m_forwarded;

    ViewController* m_parent = nullptr;
    QList<ViewController*> m_children;
    NavigationItem* m_navigationItem = nullptr;

    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    QPointer<PresentationContainer> m_container; // the container this screen is presented in
    ModalPresentationStyle m_presentationStyle = ModalPresentationStyle::fullScreen;
    std::shared_ptr<ModalPresentation> m_presentation;
};
