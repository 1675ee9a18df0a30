#include "UI/UrlOpener.h"

#include "Base/BannerPresenter.h"
#include "Base/ColorPalette.h"
#include "Base/Localization.h"

#include <QDesktopServices>
#include <QStringList>

namespace {
UrlOpener::Handler& handler()
{
    static UrlOpener::Handler current;
    return current;
}

// A desktop often has nothing for tel: or mailto:. The banner carries the number or the
// address, so the user can still call or write from elsewhere.
void sayItCannotBeOpened(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    QString text;
    if (scheme == QLatin1String("tel"))
        text = localizedString(QStringLiteral("This device cannot make calls. Call from a phone:")) + QLatin1Char(' ') +
               url.path().remove(QLatin1Char('/'));
    else if (scheme == QLatin1String("mailto"))
        text =
            localizedString(QStringLiteral("This device has no mail app. Write to:")) + QLatin1Char(' ') + url.path();
    else
        text = localizedString(QStringLiteral("This device cannot open the address:")) + QLatin1Char(' ') +
               url.toDisplayString();
    BannerPresenter::show(BannerKind::failure, text);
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
    const bool opened = handler() ? handler()(url) : QDesktopServices::openUrl(url);
    if (!opened)
        sayItCannotBeOpened(url);
    return opened;
}

void UrlOpener::setHandler(Handler h)
{
    handler() = std::move(h);
}
