/*
 * Builds the web page screen in steps: loadView makes an empty container, then viewDidLoad sets
 * the header and puts the engine into that container. The type, address and page name must be set
 * before the view loads, because they are read only then. After that the engine drives the screen
 * through callbacks, which show and hide the shared activity indicator and report the end of a
 * load.
 */
#include "Home/WebViewViewController.h"

#include "Base/AppConfig.h"
#include "Base/ColorPalette.h"
#include "Base/Localization.h"
#include "Base/StringHelpers.h"
#include "Home/Core/WebLinkPolicy.h"
#include "Home/WebViewPage.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/HeaderView.h"
#include "UI/ViewHelpers.h"

#include "Platform/WebPageEngineLoader.h"

#include <QLabel>
#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::webView, WebViewViewController)

WebViewViewController::WebViewViewController(QWidget* parent) : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("WebViewViewController"));
}

WebViewViewController::~WebViewViewController()
{
    // The page goes first, so that no navigation call reaches a screen that is going.
    m_engine.reset();
    // With the engine gone no finish callback will come, so a screen closed in mid-load has to
    // take down the shared indicator itself.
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
    // A page given by address is titled with pageName, which the caller sets; a site page is
    // titled by its type.
    if (StringHelpers::isBlank(urlStr))
        viewHeader->lblHeaderTitle->setText(localizedString(rawValue(typeOfWebView)));
    else
        viewHeader->lblHeaderTitle->setText(pageName);
    showBackIcon();
}

QString WebViewViewController::sitePageAddress(webViewType type)
{
    // Every type but aboutUs gets the contact page. The path is joined as it stands, so the root
    // URL has to end with a slash.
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
    // Null until loadView has run, or once the container is destroyed.
    if (!viewForWeb)
        return;
    m_page = new WebViewPage(this);
    m_engine = WebPageEngineLoader::create(viewForWeb);
    if (!m_engine)
        return;
    auto* fill = new QVBoxLayout(viewForWeb);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_engine->widget());
    // The guarded pointer turns into a refusal if the page object goes before the engine does.
    m_engine->decideNavigation =
        [page = QPointer<WebViewPage>(m_page)](const QUrl& url, WebPageEngine::NavigationType type, bool isMainFrame) {
            return page && page->decideNavigation(url, type, isMainFrame);
        };
    // The engine's own focus ring is orange; a focused link takes the app's blue instead.
    m_engine->addStyleSheet(QStringLiteral(":focus, :focus-visible { outline: 2px solid %1; outline-offset: 2px; }")
                                .arg(UIColor::customBlue().name()));
    // Both callbacks are set before load is called, so the first navigation is reported as well.
    m_engine->loadStarted = [this] { didStartProvisionalNavigation(); };
    m_engine->loadFinished = [this](bool ok) { didFinishNavigation(ok); };

    // Strict mode makes a malformed address invalid instead of repairing it.
    const QUrl url(pageAddress(), QUrl::StrictMode);
    // Only a web page is loaded; anything else leaves the page empty.
    if (!WebLinkPolicy::isWebPage(url))
        return;
    m_engine->load(url, timeoutMs);
}

void WebViewViewController::didStartProvisionalNavigation()
{
    // A second start before a finish is ignored, so each show of the shared indicator is matched
    // by one hide.
    if (m_loading)
        return;
    m_loading = true;
    CustomActivityIndicator::shared().show(this);
}

void WebViewViewController::didFinishNavigation(bool ok)
{
    if (m_loading) {
        m_loading = false;
        CustomActivityIndicator::shared().hide(this);
    }
    // Sent even when no start was seen, so listeners hear of every finish.
    emit pageLoadFinished(ok);
}
