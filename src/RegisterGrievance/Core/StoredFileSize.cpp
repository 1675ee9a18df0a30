/*
 * Asks for a stored file with one GET and reports its size by whichever comes first: the length
 * header, the count of streamed bytes, or a failure as -1. The reply's three signals all end in
 * one finish step, which answers once and then drops the reply.
 */
#include "RegisterGrievance/Core/StoredFileSize.h"

#include "Base/AppConfig.h"
#include "Network/WShandler.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace StoredFileSize {

bool isFetchable(const QUrl& url)
{
    const QUrl service(AppConfig::apiBaseURL());
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           url.host().compare(service.host(), Qt::CaseInsensitive) == 0 && url.port(-1) == service.port(-1);
}

void fetch(const QUrl& url, QObject* context, Completion completion)
{
    if (!isFetchable(url)) {
        // Even a refusal is answered through the event loop, so the completion does not run inside
        // fetch.
        QTimer::singleShot(0, context, [completion]() { completion(-1); });
        return;
    }
    QNetworkRequest request(url);
    // A redirect is not followed, since its target would not have passed isFetchable; its status
    // is not 200 and gives -1.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply* reply = WShandler::shared().networkAccessManager()->get(request);
    auto counted = std::make_shared<qint64>(0);
    auto known = std::make_shared<qint64>(-1);
    auto done = std::make_shared<bool>(false);
    QPointer<QObject> guard(context);
    const auto finish = [reply, done, guard, completion](qint64 bytes) {
        // The flag is set before abort(), which can emit finished and come back in here.
        if (*done)
            return;
        *done = true;
        if (guard)
            completion(bytes);
        reply->abort();
        reply->deleteLater();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, known, finish]() {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) {
            finish(-1);
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) {
            *known = length.toLongLong();
            finish(*known);
        }
    });
    // Skipping discards the body as it arrives, so a large file is counted without being held in
    // memory.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, counted, finish]() {
        *counted += reply->skip(reply->bytesAvailable());
        // Exactly 67108864 bytes still count; one more gives up.
        if (*counted > kCapBytes)
            finish(-1);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, counted, finish]() {
        if (reply->error() != QNetworkReply::NoError) {
            finish(-1);
            return;
        }
        *counted += reply->skip(reply->bytesAvailable());
        finish(*counted);
    });
}

} // namespace StoredFileSize
