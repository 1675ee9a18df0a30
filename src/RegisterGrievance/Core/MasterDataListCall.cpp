/*
 * Posts the request for a list described by a MasterDataList and decodes the reply with that
 * list's own builder.
 */
#include "RegisterGrievance/Core/MasterDataListCall.h"

QVariantMap MasterDataListCall::parameters(const MasterDataList& list, const QVariantMap& extra)
{
    QVariantMap parameters = extra;
    // Inserted last, so it replaces a "language" that `extra` may carry.
    if (list.takesLanguage)
        parameters.insert(QStringLiteral("language"), QStringLiteral("default"));
    return parameters;
}

void MasterDataListCall::send(const MasterDataList& list, const QVariantMap& extra, QObject* context,
                              ServiceCall::Answer<DropDownResponseModel> answer)
{
    // Copied out so that the decoder keeps no reference to `list`.
    const auto build = list.build;
    ServiceCall::postDecoded<DropDownResponseModel>(
        QString::fromLatin1(list.endpoint), [&](const QString&) { return parameters(list, extra); }, context,
        [build](const ServiceResult& result) { return build(result.reply); }, std::move(answer));
}
