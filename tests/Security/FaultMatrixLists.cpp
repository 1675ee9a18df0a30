/*
 * Looks up one of three master-data lists by its endpoint, sends the call for it, and passes the
 * outcome to the caller's report.
 */
#include "FaultMatrixLists.h"

#include "RegisterGrievance/Core/MasterDataCall.h"

void sendIdentificationList(const QString& endpoint, QObject* context, Report report)
{
    const MasterDataList* list = nullptr;
    for (const MasterDataList* candidate :
         {&MasterDataLists::victimCategory, &MasterDataLists::nationality, &MasterDataLists::documents}) {
        if (endpoint == QLatin1String(candidate->endpoint))
            list = candidate;
    }
    if (!list)
        qFatal("no identification list %s", qPrintable(endpoint));
    MasterDataCall::send(
        *list, {}, context,
        [report = std::move(report)](const ServiceResult& result, const std::optional<DropDownResponseModel>& reply) {
            // A successful result without a parsed model is reported as not ok, with whatever
            // failureText it carries.
            report(result.ok && reply.has_value(), result.failureText);
        });
}
