#pragma once

#include "Platform/WebPageEngine.h"

#include <QObject>
#include <QUrl>

// The web page screen's rules for where its page may go: web pages only; phone and mail
// links the user taps go to the system; every other address is refused.
class WebViewPage : public QObject {
    Q_OBJECT
public:
    explicit WebViewPage(QObject* parent = nullptr);

    // The decision for one navigation: true lets the page go there.
    bool decideNavigation(const QUrl& url, WebPageEngine::NavigationType type, bool isMainFrame);

signals:
    void navigationRefused(const QUrl& url);
};
