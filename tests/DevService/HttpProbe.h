/*
 * A GET or POST is built with a transfer timeout and an optional bearer token, sent through one
 * shared manager, and waited for in a local event loop, which needs a QCoreApplication to exist.
 * Status, body, content type and error are copied out before the reply is scheduled for deletion,
 * so the returned answer outlives it.
 */
#pragma once

// Blocking HTTP calls over QNetworkAccessManager for the local service's own tests.

#include <nlohmann/json.hpp>

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

struct HttpAnswer {
    int status = 0; // 0: no HTTP reply
    QByteArray body;
    QByteArray contentType;
    nlohmann::json json; // discarded when the body is not JSON
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

inline QNetworkAccessManager& probeManager()
{
    static QNetworkAccessManager manager;
    return manager;
}

inline HttpAnswer awaitReply(QNetworkReply* reply)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished emits no second finished(), so entering the loop then
    // would hang the test.
    if (!reply->isFinished())
        loop.exec();
    HttpAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        answer.body = reply->readAll();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.json = nlohmann::json::parse(answer.body.toStdString(), nullptr, false);
    answer.error = reply->error();
    reply->deleteLater();
    return answer;
}

inline QNetworkRequest probeRequest(const QString& url, const QString& bearer, int timeoutMs)
{
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(timeoutMs);
    if (!bearer.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + bearer.toUtf8());
    return request;
}

inline HttpAnswer postJson(const QString& url, const nlohmann::json& body, const QString& bearer = {},
                           int timeoutMs = 20000)
{
    QNetworkRequest request = probeRequest(url, bearer, timeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return awaitReply(probeManager().post(request, QByteArray::fromStdString(body.dump())));
}

inline HttpAnswer postMultipart(const QString& url, QHttpMultiPart* parts, const QString& bearer = {})
{
    QNetworkReply* reply = probeManager().post(probeRequest(url, bearer, 20000), parts);
    // The manager does not take ownership of the parts, yet they must live until the upload ends.
    // As children of the reply they are deleted with it.
    parts->setParent(reply);
    return awaitReply(reply);
}

inline HttpAnswer getUrl(const QString& url)
{
    return awaitReply(probeManager().get(probeRequest(url, {}, 20000)));
}
