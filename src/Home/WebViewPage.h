#pragma once

#include <QWebEnginePage>

// The web page screen's page: it shows web pages only, hands phone and mail
// links the user taps to the system, and refuses every other address.
class WebViewPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit WebViewPage(QObject* parent = nullptr);

    // The decision for one navigation; public so that the rules can be exercised directly.
    bool decideNavigation(const QUrl& url, NavigationType type, bool isMainFrame);

signals:
    void navigationRefused(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
