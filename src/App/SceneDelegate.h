#pragma once

#include <QList>
#include <QObject>

#include <memory>

class Window;

// What kind of scene connects: only a window scene gets a window.
enum class SceneKind { window, other };

// The delegate of one scene: runs the start-up again on a window of its own. The app has no
// scenes by default; connectScene() connects one (tests, or a second window).
class SceneDelegate : public QObject {
    Q_OBJECT
public:
    SceneDelegate();
    ~SceneDelegate() override;

    void sceneWillConnect(SceneKind kind);
    Window* window() const { return m_window.get(); }

    static void configureKeyboardManager();
    static void configureSideMenu();

    // Connects a scene with this delegate, as the platform would, and tells the delegate.
    static void connectScene(SceneDelegate* delegate, SceneKind kind);
    static QList<SceneDelegate*> connectedScenes();

    // Test seam: forget the connected scenes and the accessor's cached answer.
    static void resetForTesting();

private:
    std::unique_ptr<Window> m_window;
};

// The delegate of the first connected scene, worked out once on first use: used before any
// scene connects, it stays nullptr for the rest of the run.
SceneDelegate* sceneDelegate();
