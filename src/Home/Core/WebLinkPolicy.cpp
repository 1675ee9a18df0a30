/*
 * Sorts an address into show, hand over or refuse by its scheme, and refuses whatever no rule
 * accepts. decideAddress parses the text and leaves the choice to decide.
 */
#include "Home/Core/WebLinkPolicy.h"

#include <QString>

namespace WebLinkPolicy {

bool isWebPage(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

Decision decide(const QUrl& url, bool isUserAction)
{
    if (!url.isValid())
        return Decision::refuse;
    if (isWebPage(url))
        return Decision::load;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("tel") || scheme == QLatin1String("mailto"))
        return isUserAction ? Decision::openInSystem : Decision::refuse;
    // Frames start out blank; a page may not send the user there itself.
    if (scheme == QLatin1String("about") && !isUserAction &&
        (url.path() == QLatin1String("blank") || url.path() == QLatin1String("srcdoc")))
        return Decision::load;
    return Decision::refuse;
}

Decision decideAddress(const QString& address, bool isUserAction)
{
    // Strict parsing does not tolerate stray spaces, so the surrounding ones are cut first.
    const QString text = address.trimmed();
    if (text.isEmpty())
        return Decision::refuse;
    return decide(QUrl(text, QUrl::StrictMode), isUserAction);
}

} // namespace WebLinkPolicy
