/*
 * Applies the link policy to each navigation and tells the engine whether the page may go there.
 */
#include "Home/WebViewPage.h"

#include "Home/Core/WebLinkPolicy.h"
#include "UI/UrlOpener.h"

WebViewPage::WebViewPage(QObject* parent) : QObject(parent) {}

bool WebViewPage::decideNavigation(const QUrl& url, WebPageEngine::NavigationType type, bool isMainFrame)
{
    Q_UNUSED(isMainFrame)
    switch (WebLinkPolicy::decide(url, type == WebPageEngine::NavigationType::linkClicked)) {
    case WebLinkPolicy::Decision::load:
        return true;
    case WebLinkPolicy::Decision::openInSystem:
        UrlOpener::open(url);
        break;
    case WebLinkPolicy::Decision::refuse:
        break;
    }
    // An address handed to the system is also refused to the page, so it is announced here too.
    emit navigationRefused(url);
    return false;
}
