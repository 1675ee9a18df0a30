#include "Home/WebViewViewController.h"

#include "App/AppStoryboard.h"
#include "App/Core/AppConfig.h"
#include "App/Core/Localization.h"
#include "App/Core/StringHelpers.h"
#include "Home/Core/WebLinkPolicy.h"
#include "Home/WebViewPage.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/HeaderView.h"
#include "UI/ViewHelpers.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineHttpRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

REGISTER_SCREEN(AppStoryboard::webView, WebViewViewController)

WebViewViewController::WebViewViewController(QWidget* parent) : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("WebViewViewController"));
}

WebViewViewController::~WebViewViewController()
{
    // No navigation call may reach a screen that is going.
    if (m_page)
        m_page->disconnect(this);
    if (webView)
        webView->disconnect(this);
    if (m_loading)
        CustomActivityIndicator::shared().hide(this);
}

WebViewViewController* WebViewViewController::make(webViewType type)
{
    auto* screen = instantiateFromStoryboard<WebViewViewController>(AppStoryboard::webView);
    screen->typeOfWebView = type;
    return screen;
}

WebViewViewController* WebViewViewController::make(const QString& urlStr)
{
    auto* screen = instantiateFromStoryboard<WebViewViewController>(AppStoryboard::webView);
    screen->urlStr = urlStr;
    return screen;
}

void WebViewViewController::loadView()
{
    HeaderViewController::loadView();
    // The page runs edge to edge, on tablets too: no layout here takes the tablet inset.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    viewForWeb = new QWidget(this);
    viewForWeb->setObjectName(QStringLiteral("viewForWeb"));
    root->addWidget(viewForWeb);
}

void WebViewViewController::viewDidLoad()
{
    HeaderViewController::viewDidLoad();
    applyChangeConstraintOffset(this);
    setHeaderTitle();
    setupWebView();
}

void WebViewViewController::setHeaderTitle()
{
    if (StringHelpers::isBlank(urlStr))
        viewHeader->lblHeaderTitle->setText(localizedString(rawValue(typeOfWebView)));
    else
        viewHeader->lblHeaderTitle->setText(pageName);
    showBackIcon();
}

QString WebViewViewController::sitePageAddress(webViewType type)
{
    const QString page = type == webViewType::aboutUs ? QStringLiteral("en/cms/about-us?mview_type=yes")
                                                      : QStringLiteral("en/cms/contact-us?mview_type=yes");
    return AppConfig::serviceRootURL() + page;
}

QString WebViewViewController::pageAddress() const
{
    return StringHelpers::isBlank(urlStr) ? sitePageAddress(typeOfWebView) : urlStr;
}

void WebViewViewController::setupWebView()
{
    if (!viewForWeb)
        return;
    webView = new QWebEngineView(viewForWeb);
    webView->setObjectName(QStringLiteral("webView"));
    m_page = new WebViewPage(webView);
    m_page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    m_page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, true);
    // Pages from the web may not reach local files.
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    webView->setPage(m_page);
    auto* fill = new QVBoxLayout(viewForWeb);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(webView);

    m_loadTimeout = new QTimer(this);
    m_loadTimeout->setSingleShot(true);
    m_loadTimeout->setInterval(timeoutMs);
    connect(m_loadTimeout, &QTimer::timeout, m_page, [this] { m_page->triggerAction(QWebEnginePage::Stop); });
    connect(m_page, &QWebEnginePage::loadStarted, this, &WebViewViewController::didStartProvisionalNavigation);
    connect(m_page, &QWebEnginePage::loadFinished, this, &WebViewViewController::didFinishNavigation);

    const QUrl url(pageAddress(), QUrl::StrictMode);
    // Only a web page is loaded; anything else leaves the page empty.
    if (WebLinkPolicy::decide(url, false) != WebLinkPolicy::Decision::load || !WebLinkPolicy::isWebPage(url))
        return;
    QWebEngineHttpRequest request(url);
    m_page->load(request);
}

void WebViewViewController::didStartProvisionalNavigation()
{
    if (m_loading)
        return;
    m_loading = true;
    CustomActivityIndicator::shared().show(this);
    // The engine has no time-out of its own: a page still loading after a minute is stopped.
    m_loadTimeout->start();
}

void WebViewViewController::didFinishNavigation(bool ok)
{
    m_loadTimeout->stop();
    if (m_loading) {
        m_loading = false;
        CustomActivityIndicator::shared().hide(this);
    }
    emit pageLoadFinished(ok);
}
