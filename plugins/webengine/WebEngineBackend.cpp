// The web page engine on Qt WebEngine: one view and its page per engine.

#include "Platform/WebPageEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Puts a Qt WebEngine view and its page behind the engine interface and reports to the owner
// through that interface's callbacks. A navigation goes from the page to decideNavigation, which
// accepts or refuses it. A request for a new window gets a throwaway page that catches the address
// and returns it to the first page, where it is judged as a tapped link. The view belongs to a
// widget tree that may delete it before the engine, so the engine holds guarded pointers and
// checks them before use.
WebPageEngine::NavigationType kindOf(QWebEnginePage::NavigationType type)
{
    switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return WebPageEngine::NavigationType::linkClicked;
    case QWebEnginePage::NavigationTypeTyped:
        return WebPageEngine::NavigationType::typed;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return WebPageEngine::NavigationType::formSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
        return WebPageEngine::NavigationType::backForward;
    case QWebEnginePage::NavigationTypeReload:
        return WebPageEngine::NavigationType::reload;
    case QWebEnginePage::NavigationTypeRedirect:
        return WebPageEngine::NavigationType::redirect;
    default:
        return WebPageEngine::NavigationType::other;
    }
}

class Page : public QWebEnginePage {
public:
    Page(WebPageEngine* engine, QObject* parent) : QWebEnginePage(parent), m_engine(engine) {}

    // A link the user tapped that asked for a window of its own: the same rules as
    // any tapped link, and a page that may be shown opens here.
    void followFromNewWindow(const QUrl& url)
    {
        // Without a callback every address is accepted, as in acceptNavigationRequest.
        if (!m_engine->decideNavigation ||
            m_engine->decideNavigation(url, WebPageEngine::NavigationType::linkClicked, true))
            load(url);
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (!m_engine->decideNavigation)
            return true;
        return m_engine->decideNavigation(url, kindOf(type), isMainFrame);
    }

    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    // Not owned. The page is a child of the view, which the engine's destructor deletes, so the
    // page does not outlive the engine.
    WebPageEngine* m_engine;
};

// Stands in for the window a link asked for: it only learns the address, hands it
// to the page the link was on, and goes.
class NewWindowProbe : public QWebEnginePage {
public:
    // Shares the origin's profile, and is its child so that a probe no address reaches is still
    // deleted with that page.
    explicit NewWindowProbe(Page* origin) : QWebEnginePage(origin->profile(), origin), m_origin(origin) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        // deleteLater leaves the probe alive until the event loop runs, so m_done stops a second
        // request from being passed on too.
        if (!isMainFrame || m_done)
            return false;
        m_done = true;
        // Queued, so that the origin starts loading only after this navigation callback has
        // returned. The lambda holds its own copy of the address and a guarded pointer, because by
        // then the probe or the origin may be gone.
        QMetaObject::invokeMethod(
            m_origin,
            [origin = QPointer<Page>(m_origin), url] {
                if (origin)
                    origin->followFromNewWindow(url);
            },
            Qt::QueuedConnection);
        deleteLater();
        // Refused in every case: the probe itself never loads anything.
        return false;
    }

private:
    QPointer<Page> m_origin;
    bool m_done = false;
};

QWebEnginePage* Page::createWindow(WebWindowType)
{
    return new NewWindowProbe(this);
}

class Engine : public WebPageEngine {
public:
    explicit Engine(QWidget* parent) : m_view(new QWebEngineView(parent))
    {
        m_view->setObjectName(QStringLiteral("webView"));
        auto* page = new Page(this, m_view);
        QWebEngineSettings* settings = page->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
        settings->setAttribute(QWebEngineSettings::ShowScrollBars, true);
        // Pages from the web may not read local files.
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        // Other schemes (tel, mailto, ...) reach the navigation decision only from a user's tap.
        settings->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
        m_view->setPage(page);
        m_page = page;

        // The timer is a child of the view and goes with it, so m_timeout may be used only while
        // the view exists.
        m_timeout = new QTimer(m_view);
        m_timeout->setSingleShot(true);
        QObject::connect(m_timeout, &QTimer::timeout, m_view, [this] { stop(); });
        QObject::connect(page, &QWebEnginePage::loadStarted, m_view, [this] {
            if (loadStarted)
                loadStarted();
        });
        QObject::connect(page, &QWebEnginePage::loadFinished, m_view, [this](bool ok) {
            // Stopped on success and failure alike; a timer left running could cut off a later
            // load.
            m_timeout->stop();
            if (loadFinished)
                loadFinished(ok);
        });
    }
    ~Engine() override
    {
        // No callback runs once the engine is gone.
        if (m_page)
            m_page->disconnect();
        // If the parent widget has already deleted the view, the guarded pointer is null and this
        // does nothing.
        delete m_view.data();
    }

    QWidget* widget() override { return m_view; }
    QWidget* inputWidget() override
    {
        if (!m_view)
            return nullptr;
        // The view hands its focus to an inner widget, which is the one that receives the keys.
        // The view itself is the answer while no such widget is set.
        return m_view->focusProxy() ? m_view->focusProxy() : m_view.data();
    }
    void load(const QUrl& url, int timeoutMs) override
    {
        if (!m_page)
            return;
        m_timeout->setInterval(timeoutMs);
        // Only loads begun here have a time limit; a followed link or an address from a new window
        // does not start the timer.
        m_timeout->start();
        m_page->load(url);
    }
    void stop() override
    {
        if (m_page)
            m_page->triggerAction(QWebEnginePage::Stop);
    }
    QUrl url() const override { return m_page ? m_page->url() : QUrl(); }
    void setScriptsEnabled(bool enabled) override
    {
        if (!m_page)
            return;
        QWebEngineSettings* settings = m_page->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, enabled);
        // Stays off even when scripts are enabled, so a script cannot open windows without a
        // user's action. Links that ask for a window still arrive in createWindow.
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    }
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        if (!m_page)
            return;
        // The result arrives later, so done is captured by value; it may be empty. When the page
        // is gone, the return above means done is not called at all.
        m_page->runJavaScript(script, [done](const QVariant& result) {
            if (done)
                done(result);
        });
    }

    void addStyleSheet(const QString& css) override
    {
        if (!m_page)
            return;
        // The rules travel as a JSON string, so nothing in them can end the script early.
        const QString text = QString::fromUtf8(QJsonDocument(QJsonArray{css}).toJson(QJsonDocument::Compact));
        QWebEngineScript script;
        // The number of scripts already present makes the name: with two inserted, the next is
        // appStyle2. Names stay distinct because nothing here removes a script.
        script.setName(QStringLiteral("appStyle%1").arg(m_page->scripts().count()));
        // The script is stored with the page and runs for each document loaded from then on, once
        // its elements exist. A document that is already past that point keeps its look until it
        // is loaded again.
        script.setInjectionPoint(QWebEngineScript::DocumentReady);
        // A world apart from the page's own scripts: it shares the document with them but not
        // their variables.
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(true);
        // For the rules p{color:red} the assignment reads style.textContent = ["p{color:red}"][0].
        // The array is there because the text was made as a JSON array, and [0] takes the string
        // back out. A document without a head gets the style on its root element.
        script.setSourceCode(QStringLiteral("(function() { var style = document.createElement('style');"
                                            " style.textContent = %1[0];"
                                            " (document.head || document.documentElement).appendChild(style); })();")
                                 .arg(text));
        m_page->scripts().insert(script);
    }

private:
    QPointer<QWebEngineView> m_view;
    QPointer<QWebEnginePage> m_page;
    QTimer* m_timeout = nullptr;
};

} // namespace

// The parent owns the view, not the engine. The engine is the caller's to delete, and deleting it
// removes the view as well.
extern "C" Q_DECL_EXPORT WebPageEngine* grievanceCreateWebPageEngine(QWidget* parent)
{
    return new Engine(parent);
}
