#pragma once

#include <QUrl>

// Which addresses the web page screen shows. Pages come from the service and
// from banner links; only web pages are shown, phone numbers and mail addresses
// go to the system when the user picked them, and everything else (files, data,
// script and custom schemes) is refused.
namespace WebLinkPolicy {
enum class Decision {
    load,         // show it in the web view
    openInSystem, // hand it to the system (tel, mailto) and stay on the page
    refuse,       // do nothing
};

// isUserAction: a link the user activated (or a banner tapped), as opposed to a
// navigation the page started itself, a reload or a history step.
Decision decide(const QUrl& url, bool isUserAction);
// The address as the service sends it: a blank or malformed text is refused.
Decision decideAddress(const QString& address, bool isUserAction);

bool isWebPage(const QUrl& url);
} // namespace WebLinkPolicy
