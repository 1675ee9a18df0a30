/*
 * Fetches one grievance by its id and boils the exchange down to a ComplaintDetailsResult.
 * getComplaintDetails hands ServiceCall a builder that runs complaintDetailsParameters once a key
 * is supplied, and passes the reply to handleComplaintDetailsResponse. That last step is static
 * and sends nothing, so it works on whatever ServiceResult it is given.
 */
#include "RegisterGrievance/Core/GrievancePreviewWebServiceModel.h"

#include "Base/Localization.h"
#include "Network/EncryptionModel.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"

#include <QVariantList>

QVariantMap GrievancePreviewWebServiceModel::complaintDetailsParameters(const QString& key) const
{
    // The id is encrypted under the same key that travels beside it as "access_token", so the two
    // must come from one exchange.
    return {{"language", "default"}, {"id", EncryptionModel::shared().encrypt(id, key)}, {"access_token", key}};
}

void GrievancePreviewWebServiceModel::getComplaintDetails(QObject* context, Completion completion) const
{
    // The lambdas hold copies and not `this`, so the model may be destroyed or given another id
    // while the request is out.
    const GrievancePreviewWebServiceModel request = *this;
    ServiceCall::post(
        QString::fromLatin1(endpoint),
        [request](const QString& key) { return request.complaintDetailsParameters(key); }, context,
        [id = id, completion = std::move(completion)](const ServiceResult& result) {
            completion(handleComplaintDetailsResponse(result, id));
        });
}

ComplaintDetailsResult GrievancePreviewWebServiceModel::handleComplaintDetailsResponse(const ServiceResult& result,
                                                                                       const QString& id)
{
    ComplaintDetailsResult details;
    details.id = id;
    details.offline = result.offline;
    if (!result.ok) {
        details.failureText = result.failureText;
        return details;
    }
    QVariantMap record;
    const QVariant list = result.reply.value(QStringLiteral("complantdetails"));
    // A list of another type or a first entry that is no map leaves `record` empty and ends in the
    // "No Record Found" branch.
    if (list.typeId() == QMetaType::QVariantList) {
        const QVariantList entries = list.toList();
        if (!entries.isEmpty() && entries.first().typeId() == QMetaType::QVariantMap)
            record = entries.first().toMap();
    }
    // A success without a record would show a grievance of blanks that edit-all reopens as a new one.
    if (record.isEmpty()) {
        details.failureText = localizedString(QStringLiteral("No Record Found"));
        return details;
    }
    details.record = std::make_shared<GrievanceDetailsModel>(record, result.key);
    return details;
}
