#pragma once

#include "Base/Enums.h"
#include "Platform/WebPageEngine.h"
#include "UI/HeaderViewController.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class WebViewPage;

// Shows a web page under the header: the service site's About Us or Contact Us
// page, or a page given by its address (a banner's link). The web engine is
// loaded only when this screen loads, with one page per visit.
class WebViewViewController : public HeaderViewController {
    Q_OBJECT
public:
    explicit WebViewViewController(QWidget* parent = nullptr);
    ~WebViewViewController() override;

    // From the catalogue, for a site page or for an address.
    static WebViewViewController* make(webViewType type);
    static WebViewViewController* make(const QString& urlStr);

    void loadView() override;
    void viewDidLoad() override;

    virtual void setHeaderTitle();
    virtual void setupWebView();

    // The address shown: urlStr, or when it is blank the site page of typeOfWebView.
    QString pageAddress() const;
    static QString sitePageAddress(webViewType type);

    QString pageName;
    QString urlStr;
    webViewType typeOfWebView = webViewType::aboutUs;
    // The engine showing the page; none until the view loads (or when the engine is missing).
    WebPageEngine* webView() const { return m_engine.get(); }
    // The rules the page's navigations go through.
    WebViewPage* page() const { return m_page; }
    // True from the start of a navigation until it finishes or fails.
    bool isLoading() const { return m_loading; }

    static constexpr int timeoutMs = 60 * 1000;

signals:
    void pageLoadFinished(bool ok);

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QPointer<QWidget> viewForWeb;

    void didStartProvisionalNavigation();
    void didFinishNavigation(bool ok);

    std::unique_ptr<WebPageEngine> m_engine;
    WebViewPage* m_page = nullptr;
    bool m_loading = false;
};
