#include "Home/WebViewPage.h"

#include "Home/Core/WebLinkPolicy.h"
#include "UI/UrlOpener.h"

WebViewPage::WebViewPage(QObject* parent) : QWebEnginePage(parent) {}

bool WebViewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    return decideNavigation(url, type, isMainFrame);
}

bool WebViewPage::decideNavigation(const QUrl& url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(isMainFrame)
    switch (WebLinkPolicy::decide(url, type == NavigationTypeLinkClicked)) {
    case WebLinkPolicy::Decision::load:
        return true;
    case WebLinkPolicy::Decision::openInSystem:
        UrlOpener::open(url);
        break;
    case WebLinkPolicy::Decision::refuse:
        break;
    }
    emit navigationRefused(url);
    return false;
}
