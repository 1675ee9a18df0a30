/*
 * Runs one HTTP GET at a time on the shared network access manager and hands the outcome to a
 * callback. start() drops a request still under way before sending the new one, and the finished
 * handler builds the result. m_reply marks the running request and is cleared before the
 * completion runs, so a completion may call start() again.
 */
#include "RegisterGrievance/Core/DocumentFetch.h"

#include "Network/WShandler.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

DocumentFetch::DocumentFetch(QObject* parent) : QObject(parent) {}

DocumentFetch::~DocumentFetch()
{
    cancel();
}

void DocumentFetch::cancel()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // abort() emits finished(), so the handler has to be disconnected first; otherwise the dropped
    // request would still reach its completion.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void DocumentFetch::start(const QUrl& url, QObject* context, Completion completion, int limitMs)
{
    cancel();
    QNetworkRequest request(url);
    request.setTransferTimeout(limitMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    QNetworkReply* reply = WShandler::shared().networkAccessManager()->get(request);
    m_reply = reply;
    QPointer<QObject> guard(context);
    connect(reply, &QNetworkReply::finished, this, [this, reply, guard, completion = std::move(completion)] {
        if (m_reply == reply)
            m_reply = nullptr;
        reply->deleteLater();
        DocumentFetchResult result;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A reply without an HTTP status is a failure even when no error is set. 204 / 100 is 2
        // and passes, 304 / 100 is 3 and does not.
        result.ok = reply->error() == QNetworkReply::NoError && status.isValid() && status.toInt() / 100 == 2;
        if (result.ok) {
            result.bytes = reply->readAll();
            result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        } else {
            // The HTTP status comes first, such as 404; the network error number stands in only
            // when no status arrived.
            result.errorCode = status.isValid() ? status.toInt() : int(reply->error());
            result.errorText = reply->errorString();
        }
        if (guard)
            completion(result);
    });
}
