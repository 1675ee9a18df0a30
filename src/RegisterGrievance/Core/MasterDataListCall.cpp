/*
 * Sends a master-data list's parameters to its endpoint and turns the result into a reply for the
 * screen. Each fetch takes a number from a counter shared with the callbacks in flight, so a late
 * reply is still delivered but marked as superseded.
 */
#include "RegisterGrievance/Core/MasterDataListCall.h"

QVariantMap MasterDataListCall::parameters(const MasterDataList& list, const QStringList& filter)
{
    QVariantMap parameters;
    // Stops at the first null key. A missing value goes out as an empty string, not left out.
    for (qsizetype i = 0; i < qsizetype(list.filterKeys.size()) && list.filterKeys[i]; ++i)
        parameters.insert(QString::fromLatin1(list.filterKeys[i]), filter.value(i));
    if (list.emptyKey)
        parameters.insert(QString::fromLatin1(list.emptyKey), QString());
    if (list.takesLanguage)
        parameters.insert(QStringLiteral("language"), QStringLiteral("default"));
    return parameters;
}

MasterDataReply MasterDataListCall::replyOf(const MasterDataList& list, const ServiceResult& result)
{
    MasterDataReply reply;
    reply.result = result;
    if (result.ok)
        reply.response = list.read(result.reply);
    return reply;
}

void MasterDataListCall::fetch(const QStringList& filter, QObject* context, Completion completion)
{
    const quint64 sent = ++*latest_;
    const QVariantMap sending = parameters(list_, filter);
    ServiceCall::post(
        endpoint(), [&sending](const QString&) { return sending; }, context,
        [list = list_, latest = latest_, sent, completion = std::move(completion)](const ServiceResult& result) {
            MasterDataReply reply = replyOf(list, result);
            // With requests 1 and 2 sent, reply 1 finds the counter at 2 and is superseded.
            reply.superseded = *latest != sent;
            completion(reply);
        });
}
