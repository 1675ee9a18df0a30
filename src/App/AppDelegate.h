#pragma once

#include <QObject>

#include <memory>

class Window;

// The application's delegate: runs the start-up at launch and keeps the window for the
// whole run. One exists while the app runs (main makes it); appDelegate() reaches it.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    AppDelegate();
    ~AppDelegate() override;

    // Runs the start-up on a new window; true when the launch succeeded.
    bool didFinishLaunching();
    // The configuration a connecting scene gets.
    QString configurationForConnectingScene() const { return QStringLiteral("Default Configuration"); }

    Window* window() const { return m_window.get(); }

    static void configureKeyboardManager();
    static void configureSideMenu();

    // The delegate, or nullptr when none exists (appDelegate() stops the app then).
    static AppDelegate* current();

private:
    std::unique_ptr<Window> m_window;
};

// The app's delegate; stops the app when there is none.
AppDelegate* appDelegate();
