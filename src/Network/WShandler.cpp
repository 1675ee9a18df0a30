/*
 * Sends JSON posts and multipart uploads to the web service and turns the outcome into a reply map
 * and a status for the caller's completion. request() and upload() start an exchange with the
 * bearer header of the logged-in user, and finish() and finishUpload() then part transport
 * failures from answers. An answer goes through route(), which parses it and passes it to
 * handleSuccess() or handleError(). Input that fails before anything is sent goes through
 * deliverLater() instead, so that it too is reported from the event loop.
 */
#include "Network/WShandler.h"

#include "Base/Converters.h"
#include "Base/Localization.h"
#include "Base/Log.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Network/Json.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>

#include <memory>

namespace {

// The English text when the table has no entry for it.
QString lookedUp(const QString& english)
{
    const QString text = localizedString(english);
    return text.isEmpty() ? english : text;
}

QVariantMap errorReply(const QString& text)
{
    return {{QStringLiteral("errormsg"), text}};
}

// The errors Qt derives from an HTTP status alone (400 and 418 give
// ProtocolInvalidOperationError, 407 the proxy one). A reply with one of them is a
// service answer; a connection, time-out or protocol failure is not.
bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    // Rests on Qt numbering these errors in blocks. A 404 gives ContentNotFoundError, 203, inside
    // the first range of 201 to 299; a 503 gives ServiceUnavailableError, 403, inside the second
    // of 401 to 499.
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           error == QNetworkReply::ProxyAuthenticationRequiredError;
}

// Part headers are built from user-chosen text: nothing may end the quoted value
// or the header line.
QString headerSafe(const QString& text, bool dropPathSeparators)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Dropped, not escaped: a"b becomes ab, and tabs go as well. Letters beyond ASCII stay.
        if (c == '"' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            continue;
        // Asked for by file names alone: "../a/b.pdf" becomes "..ab.pdf", while a field name keeps
        // its slashes.
        if (dropPathSeparators && (c == '/' || c == '\\'))
            continue;
        result.append(c);
    }
    return result;
}

std::optional<QByteArray> encodeImage(const QImage& image, bool png)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG is written at quality 100, the least lossy setting. PNG loses nothing, so -1 leaves its
    // compression at Qt's default.
    if (!image.save(&buffer, png ? "PNG" : "JPEG", png ? -1 : 100))
        return std::nullopt;
    return bytes;
}

QString describeParts(const QList<UploadPart>& parts)
{
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, so the text is complete
    // before it is returned.
    QDebug(&text).nospace().noquote() << parts;
    return text;
}

} // namespace

WShandler& WShandler::shared()
{
    // Turns null by itself when the handler is deleted, so the exit routine cannot delete it
    // twice.
    static QPointer<WShandler> instance;
    if (!instance) {
        Q_ASSERT_X(QCoreApplication::instance() && QThread::currentThread() == qApp->thread(), "WShandler",
                   "first used before the application exists or off the main thread");
        // The routine added below must be a plain function pointer, so its lambda captures nothing
        // and reaches the handler through the static.
        instance = new WShandler(QCoreApplication::instance());
        // Gone with the application, requests still in flight included.
        qAddPostRoutine([] { delete instance.data(); });
    }
    return *instance;
}

WShandler::WShandler(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)), uploader_(new CurlUploader(this))
{
}

void WShandler::setTimeoutsForTesting(int requestMs, int uploadMs)
{
    // The name without the trailing underscore is the class constant, so 0 brings back 60000 ms,
    // not the value set before. Exchanges already started keep their old time-out.
    requestTimeoutMs_ = requestMs > 0 ? requestMs : requestTimeoutMs;
    uploadTimeoutMs_ = uploadMs > 0 ? uploadMs : uploadTimeoutMs;
}

std::optional<QByteArray> WShandler::bearerHeader()
{
    // A stored token counts only while this flag is set; one left behind without it is not sent.
    if (!UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")))
        return std::nullopt;
    QString token = UserModel::loadUserDetail().token;
    // Trimming serves this test alone: a token of nothing but blanks counts as no login.
    if (token.trimmed().isEmpty())
        return std::nullopt;
    // Sent as stored, leading blanks included; only line breaks, which would end
    // the header line, are dropped.
    token.remove('\r');
    token.remove('\n');
    return QByteArrayLiteral("Bearer ") + token.toUtf8();
}

QNetworkRequest WShandler::makeRequest(const QString& url, int timeoutMs) const
{
    QNetworkRequest request{QUrl(url)};
    // Measures time without any data moving, not the length of the whole exchange. On expiry Qt
    // cancels the reply, which failureCode() reads as a time-out.
    request.setTransferTimeout(timeoutMs);
    // A redirect elsewhere would carry the bearer token and the user's fields to
    // another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // Without a login the request still goes out, just with no "Authorization" header.
    if (const auto bearer = bearerHeader())
        request.setRawHeader("Authorization", *bearer);
    return request;
}

void WShandler::request(const QString& url, const QVariantMap& params, QObject* context, Completion completion)
{
    bool ok = false;
    const QByteArray body = Json::serialize(params, false, &ok);
    // No reply object exists at this point, so this failure reaches the completion without
    // exchangeFinished being emitted.
    if (!ok) {
        logValues(QStringLiteral("Error(") + url + QStringLiteral("): parameters cannot be written as JSON"));
        deliverLater(errorReply(lookedUp(QStringLiteral("Unexpected problem"))), unknownError, context,
                     std::move(completion));
        return;
    }
    QNetworkRequest request = makeRequest(url, requestTimeoutMs_);
    // Qt does not work out the type of a raw byte body, so it is stated here.
    request.setRawHeader("Content-Type", "application/json");
    send(manager_->post(request, body), url, context, std::move(completion));
}

void WShandler::upload(const QString& url, const QVariantMap& params, const QList<UploadPart>& uploads,
                       QObject* context, Completion completion)
{
    QVariantMap failure;
    int failureStatus = unknownError;
    // The two out-parameters are written only when nothing comes back; on success they keep their
    // initial values.
    std::optional<std::vector<CurlUploader::Part>> parts =
        buildMultipartBody(params, uploads, &failure, &failureStatus);
    if (!parts) {
        logValues(QStringLiteral("Error(") + url + QStringLiteral("): ") + Log::describe(failure));
        deliverLater(failure, failureStatus, context, std::move(completion));
        return;
    }
    QList<QByteArray> headers;
    // The uploader takes whole header lines, so the name is put in front here, where makeRequest()
    // passes name and value apart.
    if (const auto bearer = bearerHeader())
        headers << QByteArrayLiteral("Authorization: ") + *bearer;
    // One line per whole percent: a line per report would cost more than the sending.
    auto progress = [reported = -1](qint64 sent, qint64 total) mutable {
        // The percent only decides whether to log; the value logged is the fraction. 333 and 335
        // of 1000 bytes both give 33, so the second report is skipped. Starting from -1 lets 0
        // percent be logged once.
        const int percent = int(sent * 100 / total);
        if (percent == reported)
            return;
        reported = percent;
        logValues(double(sent) / double(total));
    };
    // Bound to the caller's object: once that is gone the completion is dropped.
    QPointer<QObject> receiver = context ? context : this;
    // There is no signal connection here for Qt to cut, as there is in send(), so the QPointer is
    // tested when the result arrives.
    uploader_->post(url, headers, std::move(*parts), uploadTimeoutMs_, std::move(progress),
                    [this, receiver, url, completion = std::move(completion)](const CurlUploader::Result& result) {
                        if (receiver)
                            finishUpload(result, url, completion);
                        // Outside the test, so it is emitted even when the receiver is gone, and
                        // after the completion when it is not.
                        emit exchangeFinished();
                    });
}

void WShandler::send(QNetworkReply* reply, const QString& url, QObject* context, Completion completion)
{
    // Bound to the caller's object: once that is gone the completion is dropped.
    QObject* receiver = context ? context : this;
    // With the receiver as the connection's context, Qt drops the connection when that object is
    // destroyed.
    connect(reply, &QNetworkReply::finished, receiver,
            [this, reply, url, completion = std::move(completion)] { finish(reply, url, completion); });
    // This connection and the next do not depend on the receiver, so the reply is freed and the
    // signal emitted even when the completion is dropped. Slots run in the order they were
    // connected, so finish() reads the reply first.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, this, &WShandler::exchangeFinished);
}

void WShandler::deliverLater(const QVariantMap& reply, int status, QObject* context, Completion completion)
{
    // Never inside the caller's own call, so every completion comes from the event loop.
    QObject* receiver = context ? context : this;
    // Qt discards a queued call whose receiver is destroyed before it runs, so no completion
    // outlives its context here either.
    QMetaObject::invokeMethod(
        receiver, [reply, status, completion = std::move(completion)] { completion(reply, status); },
        Qt::QueuedConnection);
}

void WShandler::finish(QNetworkReply* reply, const QString& url, const Completion& completion) const
{
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A 404 carries both a status and a status error, so its body goes on to route(). A connection
    // lost after the status line has a status too, but its error is not one of these, so it counts
    // as a failure.
    const bool answered = error == QNetworkReply::NoError || (statusAttribute.isValid() && isHttpStatusError(error));
    if (!answered) {
        handleError(url, Failure{failureCode(error), reply->errorString(), std::nullopt}, completion);
        return;
    }
    const auto status = statusAttribute.isValid() ? std::optional<int>(statusAttribute.toInt()) : std::nullopt;
    route(url, status, reply->readAll(), completion);
}

void WShandler::finishUpload(const CurlUploader::Result& result, const QString& url, const Completion& completion) const
{
    // Zero means an answer arrived, whatever its HTTP status. Any other value is passed on
    // unmapped, and handleError() compares it directly with the FailureCode values.
    if (result.failure != 0) {
        handleError(url, Failure{result.failure, result.description, std::nullopt}, completion);
        return;
    }
    route(url, result.httpStatus, result.body, completion);
}

void WShandler::route(const QString& url, std::optional<int> httpStatus, const QByteArray& body,
                      const Completion& completion) const
{
    bool ok = false;
    const QVariant json = Json::parse(body, &ok);
    if (!ok) {
        // Handing over the body, even an empty one, is what selects the first branch of
        // handleError().
        handleError(url, Failure{cannotParseResponse, QStringLiteral("the reply is not JSON"), body}, completion);
        return;
    }
    handleSuccess(url, httpStatus, json, completion);
}

int WShandler::completionStatus(std::optional<int> httpStatus, const QVariantMap& reply)
{
    if (!httpStatus)
        return 0;
    // A 401, 404 or 500 with a JSON body reaches the caller as 200, so the caller has to judge it
    // by the fields of the reply. A 403 stays 403.
    switch (*httpStatus) {
    case 200:
    case 401:
    case 404:
    case 500:
        return 200;
    case 201:
        // A 201 whose message is "Saved" becomes 200; with a missing or blank message it stays
        // 201.
        return anyToString(reply.value(QStringLiteral("message"))).trimmed().isEmpty() ? 201 : 200;
    default:
        return *httpStatus;
    }
}

void WShandler::handleSuccess(const QString& url, std::optional<int> httpStatus, const QVariant& json,
                              const Completion& completion) const
{
    Q_UNUSED(url);
    // Valid JSON that is not a dictionary, such as an array, still takes the success path, but
    // with an empty reply.
    const QVariantMap reply = json.typeId() == QMetaType::QVariantMap ? json.toMap() : QVariantMap();
    completion(reply, completionStatus(httpStatus, reply));
}

int WShandler::failureCode(QNetworkReply::NetworkError error)
{
    // Folds many Qt errors into a few codes. One without a case of its own, such as
    // ProtocolFailure, ends as unknownError.
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return notConnectedToInternet;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return cannotFindHost;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // what the transfer time-out reports
    case QNetworkReply::ProxyTimeoutError:
        return timedOut;
    case QNetworkReply::SslHandshakeFailedError:
        return secureConnectionFailed;
    case QNetworkReply::TooManyRedirectsError:
        return tooManyRedirects;
    case QNetworkReply::ProtocolUnknownError:
        return unsupportedURL;
    default:
        return unknownError;
    }
}

void WShandler::handleError(const QString& url, const Failure& failure, const Completion& completion) const
{
    Q_UNUSED(url);
    if (failure.body) {
        // A body reaches here only once Json has refused it: nothing in it can be read.
        const QString text = lookedUp(QStringLiteral("Something strange happened"));
        completion(errorReply(text), failure.code);
        logValues(text);
        return;
    }
    QString text;
    switch (failure.code) {
    case notConnectedToInternet:
        logValues(QStringLiteral("Error Object: ") + failure.description);
        text = QStringLiteral("Connection Error");
        break;
    case cannotFindHost:
        text = QStringLiteral("Your current internet connection is slow, Please try after some time.");
        break;
    case timedOut:
        logValues(QStringLiteral("Error Object: ") + failure.description);
        text = QStringLiteral("The request timed out");
        break;
    // Redirect, address and secure-connection failures share this text with unknownError; the code
    // passed to the completion still tells them apart.
    default:
        text = QStringLiteral("Unexpected problem");
        break;
    }
    // Until here the text is the English lookup key, so rewording it above also changes which
    // table entry is found.
    completion(errorReply(lookedUp(text)), failure.code);
}

QString WShandler::formFieldText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return Json::jsonString(value);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // The field is not left out of the form: buildMultipartBody() sends it with empty text.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    default:
        return value.toString();
    }
}

QString WShandler::sanitizedPartFileName(const QString& name)
{
    return headerSafe(name, true);
}

std::optional<std::vector<CurlUploader::Part>> WShandler::buildMultipartBody(const QVariantMap& params,
                                                                             const QList<UploadPart>& uploads,
                                                                             QVariantMap* failure,
                                                                             int* failureStatus) const
{
    std::vector<CurlUploader::Part> parts;
    // A QVariantMap is walked in key order, so the fields go out sorted by key, ahead of the
    // documents.
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        CurlUploader::Part part;
        part.name = headerSafe(it.key(), false).toUtf8();
        part.data = formFieldText(it.value()).toUtf8();
        parts.push_back(std::move(part));
    }
    if (!uploads.isEmpty())
        logValues(QStringLiteral("Documents - ") + describeParts(uploads));

    // A document that cannot be sent stops the whole upload: the caller must not
    // report a grievance as sent without it.
    const auto unreadable = [&](const UploadPart& upload, int status) {
        *failure = errorReply(lookedUp(QStringLiteral("The document %1 could not be read. Please attach it again."))
                                  .arg(upload.fileName));
        *failureStatus = status;
        // Returning std::nullopt lets the loop below write the failure and leave the function in
        // one statement.
        return std::nullopt;
    };
    for (const UploadPart& upload : uploads) {
        CurlUploader::Part part;
        part.name = headerSafe(upload.key, false).toUtf8();
        part.fileName = sanitizedPartFileName(upload.fileName).toUtf8();
        part.contentType = headerSafe(upload.mimeType.toLower(), false).toUtf8();
        if (upload.source != UploadPart::Source::file) {
            // A picture is encoded in full here, in memory, before the transfer starts; only files
            // are streamed.
            const auto bytes = encodeImage(upload.image, upload.source == UploadPart::Source::pngImage);
            if (!bytes)
                return unreadable(upload, unknownError);
            part.data = *bytes;
        } else {
            const QFileInfo info(upload.filePath);
            // Missing, directory and unopenable are tested in this order so that each gets its own
            // code. An empty path counts as missing.
            if (upload.filePath.isEmpty() || !info.exists())
                return unreadable(upload, fileDoesNotExist);
            if (info.isDir())
                return unreadable(upload, fileIsDirectory);
            // Opened now, streamed from disk while the request is sent; unbuffered,
            // as the transport reads in large blocks of its own.
            auto file = std::make_shared<QFile>(info.filePath());
            // Whatever the reason the file will not open, it is reported under this one code.
            if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                return unreadable(upload, noPermissionsToReadFile);
            // The shared pointer keeps the file open for as long as a copy of the part exists.
            part.file = std::move(file);
        }
        parts.push_back(std::move(part));
    }
    return parts;
}
