/*
 * Sends form fields to the service through WShandler and reduces each outcome to one
 * ServiceResult. Both senders follow the same path: check reachability, make a key, let the caller
 * build its fields with that key, then judge the reply in resultOf.
 */
#include "Network/ServiceCall.h"

#include "Base/AppConfig.h"
#include "Base/Converters.h"
#include "Base/Localization.h"
#include "Base/Reachability.h"
#include "Network/EncryptionModel.h"
#include "Network/WShandler.h"

namespace ServiceCall {

ServiceResult offlineResult()
{
    ServiceResult result;
    // The status stays 0 and the reply and key stay empty, as no request was made.
    result.offline = true;
    result.failureText = localizedString(QStringLiteral("Internet Issue"));
    return result;
}

ServiceResult resultOf(const QVariantMap& reply, int status, const QString& key)
{
    ServiceResult result;
    result.status = status;
    result.reply = reply;
    result.key = key;
    // Both conditions must hold: a 500 reply with a true flag still fails and takes its text from
    // "errormsg", while a 200 reply with a false flag takes it from "message".
    result.ok = status == 200 && anyToBool(reply.value(QStringLiteral("_resultflag")));
    if (!result.ok) {
        result.failureText =
            anyToString(reply.value(status == 200 ? QStringLiteral("message") : QStringLiteral("errormsg")));
        // An empty banner tells the user nothing: a reply without its text (a list or a
        // scalar in place of the envelope, a bare flag) reads as an unreadable one.
        if (result.failureText.trimmed().isEmpty())
            result.failureText = localizedString(QStringLiteral("Something strange happened"));
    }
    return result;
}

void post(const QString& endpoint, const Parameters& parameters, QObject* context, Completion completion)
{
    // Checked before the key is made, so the parameters callback is not run when offline.
    if (!Reachability::isReachable()) {
        completion(offlineResult());
        return;
    }
    // One key serves the fields and the result; the lambda holds its own copy because this
    // function may have returned before the reply arrives.
    const QString key = EncryptionModel::makeRequestKey();
    WShandler::shared().request(AppConfig::apiBaseURL() + endpoint, parameters(key), context,
                                [key, completion = std::move(completion)](const QVariantMap& reply, int status) {
                                    completion(resultOf(reply, status, key));
                                });
}

void upload(const QString& endpoint, const Parameters& parameters, const UploadParts& parts, QObject* context,
            Completion completion)
{
    if (!Reachability::isReachable()) {
        completion(offlineResult());
        return;
    }
    const QString key = EncryptionModel::makeRequestKey();
    // The base address and endpoint are joined as they stand, with no separator added.
    WShandler::shared().upload(AppConfig::apiBaseURL() + endpoint, parameters(key), parts, context,
                               [key, completion = std::move(completion)](const QVariantMap& reply, int status) {
                                   completion(resultOf(reply, status, key));
                               });
}

} // namespace ServiceCall
