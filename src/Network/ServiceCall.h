#pragma once

#include "Network/UploadPart.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// What one exchange with the service came to, as an owner of a service call
// reports it to its screen.
struct ServiceResult {
    bool ok = false;
    // Nothing was sent: the network was down.
    bool offline = false;
    int status = 0;
    // The reply as it came, and the per-request key its identity fields are
    // enciphered with.
    QVariantMap reply;
    QString key;
    // When not ok: "Internet Issue", or the service's "message" (status 200) or
    // "errormsg" (other statuses), as it came.
    QString failureText;
};

// The one way an owner of a service call talks to the service: a fresh key per
// request, the reachability check before anything is sent, the POST to the
// endpoint under the configured base address, and the reply rule (status 200
// with "_resultflag" true). The completion runs once on the main thread, never
// after `context` is gone; offline, it runs before `post` returns.
namespace ServiceCall {
using Parameters = std::function<QVariantMap(const QString& key)>;
using Completion = std::function<void(const ServiceResult& result)>;

void post(const QString& endpoint, const Parameters& parameters, QObject* context, Completion completion);

// What a multipart upload carries besides its fields.
using UploadParts = QList<UploadPart>;
// The same path for a multipart upload: the fields and the parts in one form.
void upload(const QString& endpoint, const Parameters& parameters, const UploadParts& parts, QObject* context,
            Completion completion);

// An owner's answer: how the exchange went and, when it succeeded, the reply
// read into the owner's model.
template <class Reply>
using Answer = std::function<void(const ServiceResult& result, const std::optional<Reply>& reply)>;

// post, with a successful reply read by `decode(result)`.
template <class Reply, class Decode>
void postDecoded(const QString& endpoint, const Parameters& parameters, QObject* context, Decode decode,
                 Answer<Reply> answer)
{
    post(endpoint, parameters, context,
         [decode = std::move(decode), answer = std::move(answer)](const ServiceResult& result) {
             answer(result, result.ok ? std::optional<Reply>(decode(result)) : std::nullopt);
         });
}

// The reply rule, for replies that arrive by other routes (uploads).
ServiceResult resultOf(const QVariantMap& reply, int status, const QString& key);
ServiceResult offlineResult();
} // namespace ServiceCall
