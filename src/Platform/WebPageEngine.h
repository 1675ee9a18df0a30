#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

// What the app asks of a web page engine. The engine lives in a module of its own that is
// loaded when the first page opens (WebPageEngineLoader), so nothing of it starts with the
// app. This header is all the module and the app share: plain virtual calls and callbacks.
class WebPageEngine {
public:
    enum class NavigationType { linkClicked, typed, formSubmitted, backForward, reload, redirect, other };

    virtual ~WebPageEngine() = default;

    // The view that shows the page; it belongs to the parent given to the factory.
    virtual QWidget* widget() = 0;
    // Where a user's clicks on the page go.
    virtual QWidget* inputWidget() = 0;

    // Loads the page; a load still running after timeoutMs is stopped.
    virtual void load(const QUrl& url, int timeoutMs) = 0;
    virtual void stop() = 0;
    virtual QUrl url() const = 0;
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
    // Pages run their scripts unless turned off before the load.
    virtual void setScriptsEnabled(bool enabled) = 0;
    // Style rules added to every page this engine loads from now on, after the page's own.
    virtual void addStyleSheet(const QString& css) = 0;

    // Called for every navigation before it happens; false cancels it. Unset: all go.
    std::function<bool(const QUrl& url, NavigationType type, bool isMainFrame)> decideNavigation;
    std::function<void()> loadStarted;
    std::function<void(bool ok)> loadFinished;
};

// The module's one entry point: a new engine whose view is a child of parent.
using WebPageEngineFactory = WebPageEngine* (*)(QWidget* parent);
inline constexpr const char* webPageEngineFactoryName = "grievanceCreateWebPageEngine";
