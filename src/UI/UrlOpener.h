#pragma once

#include <QList>
#include <QUrl>

#include <functional>

// Opens outside URLs through the desktop. Only web pages, phone numbers and mail
// addresses leave the app: http, https, tel and mailto.
class UrlOpener {
public:
    using Handler = std::function<bool(const QUrl& url)>;

    static bool isAllowed(const QUrl& url);
    // False when the URL is not allowed or the desktop could not open it; in the second case
    // a banner tells the user, with the number, address or link.
    static bool open(const QUrl& url);

    // Test seam: receives allowed URLs instead of the desktop; empty restores it.
    static void setHandler(Handler handler);
};
