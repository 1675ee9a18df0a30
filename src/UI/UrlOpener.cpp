#include "UI/UrlOpener.h"

#include <QDesktopServices>
#include <QStringList>

namespace {
UrlOpener::Handler& handler()
{
    static UrlOpener::Handler current;
    return current;
}
} // namespace

bool UrlOpener::isAllowed(const QUrl& url)
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel"),
                                     QStringLiteral("mailto")};
    if (!url.isValid() || !schemes.contains(url.scheme().toLower()))
        return false;
    // A web address needs a host; a phone number or a mail address needs something to call or write to.
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ||
        url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return !url.host().isEmpty();
    return !url.toString(QUrl::RemoveScheme).remove(QLatin1Char('/')).isEmpty();
}

bool UrlOpener::open(const QUrl& url)
{
    if (!isAllowed(url))
        return false;
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setHandler(Handler h)
{
    handler() = std::move(h);
}
