/*
 * Turns document address text into a URL, decides whether it may be opened, shortens it for logs
 * and tells what kind of document arrived. parse repairs the text through percentEncoded when
 * needed. withoutAddress relies on forLog for its replacement text. The functions keep no state
 * between calls.
 */
#include "RegisterGrievance/Core/DocumentAddress.h"

#include "Base/AppConfig.h"

#include <QBuffer>
#include <QImageReader>

namespace DocumentAddress {

namespace {

bool isHex(QChar c)
{
    return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

} // namespace

QString percentEncoded(const QString& text)
{
    // Reserved characters keep their role; a "%" stays only as the start of an escape.
    static const QByteArray kept = QByteArrayLiteral(":/?#[]@!$&'()*+,;=~");
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Existing escapes survive while a stray percent sign is encoded: "a b%20c%" becomes
        // "a%20b%20c%25".
        if (c == QLatin1Char('%') && i + 2 < text.size() && isHex(text.at(i + 1)) && isHex(text.at(i + 2))) {
            out += c;
            continue;
        }
        out += QString::fromLatin1(QUrl::toPercentEncoding(QString(c), kept));
    }
    return out;
}

QUrl parse(const QString& text)
{
    // The text is tried as it stands first, so an address that is already valid is not altered.
    // Relative or empty text ends in an empty URL.
    for (const QString& candidate : {text, percentEncoded(text)}) {
        const QUrl url(candidate, QUrl::StrictMode);
        if (url.isValid() && !url.isRelative() && !candidate.isEmpty())
            return url;
    }
    return {};
}

bool isAllowed(const QUrl& url, const QUrl& serviceBase)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString host = url.host().toLower();
    // Without the empty check, a URL with no host would match a service base with no host.
    return !host.isEmpty() && host == serviceBase.host().toLower();
}

bool isAllowed(const QUrl& url)
{
    return isAllowed(url, QUrl(AppConfig::apiBaseURL()));
}

QString forLog(const QUrl& url)
{
    if (url.isEmpty())
        return {};
    const QString origin =
        url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    // A path such as /a/b/c.pdf is logged as /.../c.pdf after the origin; a path ending in a slash
    // has no file name and leaves the origin alone.
    const QString name = url.fileName();
    return name.isEmpty() ? origin : origin + QStringLiteral("/.../") + name;
}

QString withoutAddress(const QString& text, const QUrl& url)
{
    QString out = text;
    // Messages may quote the address encoded or in readable form, so both are replaced. An empty
    // form is skipped because replacing an empty string would insert text between all characters.
    for (const QString& form : {url.toString(QUrl::FullyEncoded), url.toString()}) {
        if (!form.isEmpty())
            out.replace(form, forLog(url));
    }
    return out;
}

Kind kindOf(const QByteArray& bytes, const QString& contentType)
{
    // The content decides before the declared type, so a PDF or image sent with a wrong header is
    // still recognised.
    if (bytes.startsWith("%PDF-"))
        return Kind::pdf;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!QImageReader::imageFormat(&buffer).isEmpty())
        return Kind::image;
    // Drops parameters: "Application/PDF; charset=binary" becomes "application/pdf".
    const QString type = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    if (type == QLatin1String("application/pdf"))
        return Kind::pdf;
    return Kind::other;
}

} // namespace DocumentAddress
