#pragma once

#include "Network/CurlUploader.h"
#include "Network/UploadPart.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class CurlUploader;
class QNetworkAccessManager;
class QNetworkRequest;

// The one way to the web service: JSON POST over one QNetworkAccessManager and
// multipart upload through libcurl, both on the main thread. Every exchange ends
// in exactly one completion on the main thread, and none once `context` is destroyed.
class WShandler : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const QVariantMap& reply, int status)>;

    // Failure codes, numbered as the phone platform's URL-loading errors.
    enum FailureCode {
        unknownError = -1,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        tooManyRedirects = -1007,
        notConnectedToInternet = -1009,
        cannotParseResponse = -1017,
        fileDoesNotExist = -1100,
        fileIsDirectory = -1101,
        noPermissionsToReadFile = -1102,
        secureConnectionFailed = -1200,
    };

    // What the failure handler reads: the code and, when a reply arrived that
    // could not be accepted, its body.
    struct Failure {
        int code = unknownError;
        QString description;
        std::optional<QByteArray> body;
    };

    static constexpr int requestTimeoutMs = 60 * 1000;
    static constexpr int uploadTimeoutMs = 120 * 1000;

    // Created on first use, on the main thread; lives as long as the application.
    static WShandler& shared();

    // A null context binds the completion to the handler itself.
    void request(const QString& url, const QVariantMap& params, QObject* context, Completion completion);
    void upload(const QString& url, const QVariantMap& params, const QList<UploadPart>& parts, QObject* context,
                Completion completion);

    // A reply that could be read as JSON; no HTTP status (a non-HTTP reply) gives status 0.
    void handleSuccess(const QString& url, std::optional<int> httpStatus, const QVariant& json,
                       const Completion& completion) const;
    void handleError(const QString& url, const Failure& failure, const Completion& completion) const;

    // The status handed to the caller for an HTTP status and its reply dictionary.
    static int completionStatus(std::optional<int> httpStatus, const QVariantMap& reply);
    static int failureCode(QNetworkReply::NetworkError error);
    // The "Authorization" value of the logged-in user, or nothing.
    static std::optional<QByteArray> bearerHeader();
    // The text of a form field: dictionaries and lists as compact JSON, Booleans
    // as "true"/"false", numbers as their digits.
    static QString formFieldText(const QVariant& value);
    // A name or file name fit for a part header: no quotes, line breaks or path separators.
    static QString sanitizedPartFileName(const QString& name);

    // Test seam: shorter time-outs; values <= 0 restore the defaults.
    void setTimeoutsForTesting(int requestMs, int uploadMs);

    QNetworkAccessManager* networkAccessManager() const { return manager_; }

signals:
    // An exchange's transfer is over, whether or not its completion was still wanted.
    void exchangeFinished();

private:
    explicit WShandler(QObject* parent);

    QNetworkRequest makeRequest(const QString& url, int timeoutMs) const;
    void send(QNetworkReply* reply, const QString& url, QObject* context, Completion completion);
    void finish(QNetworkReply* reply, const QString& url, const Completion& completion) const;
    void finishUpload(const CurlUploader::Result& result, const QString& url, const Completion& completion) const;
    // A reply that arrived: JSON goes to the success handler, anything else to the failure one.
    void route(const QString& url, std::optional<int> httpStatus, const QByteArray& body,
               const Completion& completion) const;
    void deliverLater(const QVariantMap& reply, int status, QObject* context, Completion completion);
    // Builds the form; nothing (and the failure's reply and status set) when a
    // document cannot be read.
    std::optional<std::vector<CurlUploader::Part>> buildMultipartBody(const QVariantMap& params,
                                                                      const QList<UploadPart>& parts,
                                                                      QVariantMap* failure, int* failureStatus) const;

    QNetworkAccessManager* manager_ = nullptr;
    CurlUploader* uploader_ = nullptr;
    int requestTimeoutMs_ = requestTimeoutMs;
    int uploadTimeoutMs_ = uploadTimeoutMs;
};
